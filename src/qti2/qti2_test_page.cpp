/*
 * Writes a whole QTI test as one form, and its result page once the form is posted. Both pages
 * draw the same plan from the test seed and walk it with ForEachItem, numbering questions in the
 * same order. As a result, question N's fields carry the prefix qN- on the form and are found
 * again by that prefix on the result. The result page scores each readable item and gathers its
 * record, then runs the test's outcome processing over those records.
 */
#include "qti2/qti2_test_page.h"

#include <charconv>
#include <vector>

#include "qti2/qti2_body_writer.h"
#include "qti2/qti2_evaluation.h"
#include "qti2/qti2_item_file.h"
#include "qti2/qti2_item_page.h"
#include "qti2/qti2_posted_form.h"
#include "qti2/qti2_result_page.h"
#include "qti2/qti2_stimulus.h"
#include "qti2/qti2_test_outcomes.h"
#include "qti2/qti2_test_plan.h"
#include "qti2/qti2_test_references.h"

namespace pellmark::qti2 {

namespace {

// Question 3 gets "q3-".
std::string QuestionPrefix(unsigned number) { return "q" + std::to_string(number) + "-"; }

// Each question shuffles from its own stream of the test's seed.
uint32_t QuestionSeed(uint32_t seed, unsigned number) { return seed * 2654435761u + number; }

// `html` with the prefix put before the name of every field an item page
// writes: its responses, its points and its seed.
std::string WithFieldPrefix(const std::string& html, const std::string& prefix) {
  std::string out;
  out.reserve(html.size());
  size_t from = 0;
  constexpr std::string_view kName = "name=\"";
  // Copies the text up to and including each name=" and adds the prefix when a known field name
  // follows: in question 2, name="response:A" becomes name="q2-response:A". The seed field must
  // match the whole name up to the closing quote; other fields keep their names.
  for (size_t at; (at = html.find(kName, from)) != std::string::npos; from = at + kName.size()) {
    out.append(html, from, at + kName.size() - from);
    const std::string_view rest = std::string_view(html).substr(at + kName.size());
    if (rest.starts_with("response:") || rest.starts_with("point-x:") ||
        rest.starts_with("point-y:") || rest.starts_with(std::string(kSeedField) + "\""))
      out += prefix;
  }
  out.append(html, from);
  return out;
}

// The fields of `formBody` whose names carry `prefix`, the prefix taken
// off: the body that question's own page would have posted. The prefix
// holds no character a form body escapes.
std::string FieldsOfQuestion(std::string_view formBody, std::string_view prefix) {
  std::string body;
  size_t at = 0;
  // The loop runs while at <= size, so the last field after the final & is visited; for
  // "q1-x=1&q2-x=2" and prefix "q2-" the result is "x=2".
  while (at <= formBody.size()) {
    size_t end = formBody.find('&', at);
    if (end == std::string_view::npos) end = formBody.size();
    const std::string_view field = formBody.substr(at, end - at);
    at = end + 1;
    if (!field.starts_with(prefix)) continue;
    if (!body.empty()) body += '&';
    body += field.substr(prefix.size());
  }
  return body;
}

uint64_t SeedOf(std::string_view body) {
  const std::string written = PostedField(body, kSeedField);
  uint64_t seed = 0;
  // When the field is missing or not a number, from_chars leaves the seed at 0.
  std::from_chars(written.data(), written.data() + written.size(), seed);
  return seed;
}

std::string Heading(const XmlDocument& test, const TestEntry& entry) {
  if (entry.kind == TestEntry::Part) return "";
  if (entry.kind == TestEntry::SectionRef)
    return "<p><i>The section kept in " + Escaped(entry.href) + " is not read.</i></p>\n";
  // A section marked visible="false" gets no heading; otherwise it shows its title, or its
  // identifier when the title is empty.
  if (test.Attribute(entry.element, "visible") == "false") return "";
  const std::string& title = entry.title.empty() ? entry.identifier : entry.title;
  return "<h4 class='test-section'>" + Escaped(title) + "</h4>\n";
}

// The file of each item the plan holds, read in turn: `visit` hears the
// item's number, entry, file and root element, and the page hears the
// headings and the items that cannot be read.
template <typename Visit>
void ForEachItem(const XmlDocument& test, const Qti2TestPlan& plan, const ItemFiles& files,
                 std::string& html, Visit visit) {
  unsigned number = 0;
  for (const TestEntry& entry : plan.entries) {
    if (entry.kind != TestEntry::ItemRef) {
      html += Heading(test, entry);
      continue;
    }
    // Unreadable items still take a number, so later questions keep the numbers and prefixes they
    // had on the form.
    html += "<h3 class='test-question'>Question " + std::to_string(++number) + "</h3>\n";
    ReferencedFile file;
    const int item = ReadReferencedFile(files, entry.href, &file) ? ItemRootOf(file.xml) : -1;
    if (item == -1) {
      html += "<p>The item file " + Escaped(entry.href) +
              " is not in the package, or holds no QTI item.</p>\n";
      continue;
    }
    visit(number, entry, file, item);
  }
}

}  // namespace

std::string Qti2TestFormHtml(const XmlDocument& test, int root, const ItemFiles& files,
                             uint32_t seed) {
  const Qti2TestPlan plan = PlanQti2Test(test, root, seed);
  // The seed travels in a hidden field, so the post carries the seed the form was drawn with.
  std::string html = "<input type='hidden' name='" + std::string(kTestSeedField) + "' value='" +
                     std::to_string(seed) + "'>\n";
  if (plan.random) {
    html += "<p class='test-seed'>Drawn with seed " + std::to_string(seed) +
            "; the same seed gives the same test.</p>\n";
  }
  ForEachItem(test, plan, files, html,
              [&](unsigned number, const TestEntry&, const ReferencedFile& file, int item) {
                html += StimuliHtml(file.xml, item, file.files);
                // Each question previews with its own seed, and the prefix keeps its fields apart
                // from the other questions' fields on the one form.
                html += WithFieldPrefix(PreviewItemHtml(file.xml, item, file.baseLocation,
                                                        QuestionSeed(seed, number)),
                                        QuestionPrefix(number));
              });
  return html;
}

std::string Qti2TestResultHtml(const XmlDocument& test, int root, const ItemFiles& files,
                               uint32_t seed, std::string_view formBody) {
  const Qti2TestPlan plan = PlanQti2Test(test, root, seed);
  std::string html;
  if (plan.random) html += "<p class='test-seed'>Drawn with seed " + std::to_string(seed) + ".</p>\n";
  std::vector<TestItemRecord> records;
  ForEachItem(test, plan, files, html,
              [&](unsigned number, const TestEntry& entry, const ReferencedFile& file, int item) {
                const std::string body = FieldsOfQuestion(formBody, QuestionPrefix(number));
                html += ItemResultHtml(file.xml, item, body, file.files);
                // Response processing templates are read beside the item and capped at
                // kMostTextFileBytes; a failed read gives no text.
                const TemplateReader reader =
                    [&file](std::string_view href) -> std::optional<std::string> {
                  std::string text;
                  if (!ReadTextBesideItem(file.files, href, kMostTextFileBytes, &text))
                    return std::nullopt;
                  return text;
                };
                // The processor is seeded from the seed the question's preview posted, so a cloned
                // item is scored with the values it showed; a missing seed gives 0.
                const ItemProcessor processor(file.xml, item, SeedOf(body), reader);
                const PostedResponses posted = ReadPostedForm(body);
                // Records follow plan order and exist only for readable items.
                records.push_back(RecordOfItem(entry, processor, processor.Respond(posted), posted));
              });
  // Test outcomes run only after every item is scored, since the test-level operators read all the
  // records.
  const TestOutcomes outcomes = ProcessTestOutcomes(test, root, records);
  html += "<h3 class='test-outcomes'>The test's outcomes</h3>";
  html += "<table class=\"qti-outcomes\"><tr><th>Outcome</th><th>Value</th></tr>";
  for (const VariableValue& outcome : outcomes.outcomes) {
    html += "<tr><td>" + Escaped(outcome.identifier) + "</td><td>" +
            Escaped(FormatValue(outcome.value)) + "</td></tr>";
  }
  html += "</table>";
  for (const std::string& notice : outcomes.notices) html += "<p><i>" + Escaped(notice) + "</i></p>";
  return html;
}

}  // namespace pellmark::qti2
