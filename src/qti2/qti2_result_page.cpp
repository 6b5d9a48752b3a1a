/*
 * Builds the page shown after an item's form is posted. It reads the posted responses and fields,
 * marks end-attempt buttons that were not pressed as false, rebuilds the item with the posted
 * seed, and scores the responses; an adaptive item starts from the previous attempt carried in
 * hidden fields. The page lists the responses, outcomes and notices, then the item with its
 * results filled in. An adaptive item that is not yet completed is returned inside a new form that
 * carries the attempt count and outcomes forward, so each post continues from the last one.
 */
#include "qti2/qti2_result_page.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "common/white_space.h"
#include "qti2/qti2_body_writer.h"
#include "qti2/qti2_evaluation.h"
#include "qti2/qti2_item_page.h"
#include "qti2/qti2_posted_form.h"

namespace pellmark::qti2 {

namespace {

constexpr std::string_view kNumAttempts = "numAttempts";
constexpr std::string_view kCompletionStatus = "completionStatus";
// More attempts than anyone makes by hand; a larger number was not posted
// by our page.
constexpr int64_t kMostAttempts = 1000000;

// Only a string made entirely of decimal digits is read: " 7", "7x" and "-1" all give nothing.
std::optional<uint64_t> NumberIn(std::string_view written) {
  uint64_t number = 0;
  const auto [end, error] =
      std::from_chars(written.data(), written.data() + written.size(), number);
  if (error != std::errc() || end != written.data() + written.size())
    return std::nullopt;
  return number;
}

uint64_t SeedOf(std::string_view formBody) {
  // A missing or unreadable seed falls back to 0.
  return NumberIn(PostedField(formBody, kSeedField)).value_or(0);
}

std::string OutcomesHtml(const ItemResult& result) {
  std::string html =
      "<table class=\"qti-outcomes\"><tr><th>Outcome</th><th>Value</th></tr>";
  for (const VariableValue& outcome : result.outcomes) {
    html += "<tr><td>" + Escaped(outcome.identifier) + "</td><td>" +
            Escaped(FormatValue(outcome.value)) + "</td></tr>";
  }
  return html + "</table>";
}

// An end-attempt button that was not the one pressed leaves its response
// false, not unanswered.
void SetEndAttemptsNotPressed(const BodyNode& node, PostedResponses& posted) {
  // A text node has no elements to search.
  if (node.isText) return;
  if (node.name == "endAttemptInteraction") {
    const std::string identifier = node.Attribute("responseIdentifier");
    // Only an identifier that was not posted is set, so the pressed button's own value stands. The
    // search does not go below an end-attempt element.
    if (!identifier.empty() && !posted.contains(identifier))
      posted[identifier] = {"false"};
    return;
  }
  for (const BodyNode& child : node.children)
    SetEndAttemptsNotPressed(child, posted);
}

// The attempt before this post, as the hidden fields of the last result
// page carry it, read again against the item's own declarations; nothing
// on a first attempt or when the fields are not ones our page writes.
std::optional<ItemResult> PreviousAttempt(const PostedFields& fields,
                                          const ItemProcessor& processor) {
  // There must be exactly one attempt field; none, or two copies, means there is no previous
  // attempt.
  const auto attempt = fields.find(std::string(kAttemptField));
  if (attempt == fields.end() || attempt->second.size() != 1)
    return std::nullopt;
  const std::optional<uint64_t> number =
      NumberIn(TrimmedText(attempt->second.front()));
  // Only counts from 1 to kMostAttempts are accepted.
  if (!number || *number < 1 || *number > static_cast<uint64_t>(kMostAttempts))
    return std::nullopt;
  ItemResult previous;
  previous.seed = processor.seed();
  // The attempt count is stored as the numAttempts response, where Respond can build on it.
  previous.responses.push_back({std::string(kNumAttempts),
                                Value::Integer(static_cast<int64_t>(*number))});
  // Outcomes are taken only by the identifiers the item declares. A hidden field whose name
  // matches no declared outcome is ignored, and a declared outcome with no field becomes NULL.
  for (const Declaration& declaration : processor.drawn().declarations()) {
    if (declaration.kind != VariableKind::Outcome) continue;
    const auto carried =
        fields.find(std::string(kOutcomeFieldPrefix) + declaration.identifier);
    previous.outcomes.push_back(
        {declaration.identifier,
         carried == fields.end()
             ? Value::Null()
             : ValueFromStrings(declaration.cardinality, declaration.type,
                                carried->second)});
  }
  return previous;
}

// The hidden fields that carry `result` to the next attempt.
std::string AttemptFields(const ItemResult& result) {
  // Both name and value are escaped because they are written inside attribute quotes.
  auto field = [](std::string_view name, std::string_view value) {
    return "<input type=\"hidden\" name=\"" + Escaped(name) + "\" value=\"" +
           Escaped(value) + "\">";
  };
  const Value* attempts = result.Find(kNumAttempts);
  const Atom* number = attempts != nullptr ? attempts->SingleAtom() : nullptr;
  // A numAttempts that is missing or not a single value is written as 1.
  std::string html = field(
      kAttemptField, std::to_string(number != nullptr ? number->integer : 1));
  for (const VariableValue& outcome : result.outcomes) {
    // A multi-valued outcome writes one field per value under the same name, and PreviousAttempt
    // reads them back in the same order as that name's list.
    for (const std::string& value : ValueToStrings(outcome.value))
      html +=
          field(std::string(kOutcomeFieldPrefix) + outcome.identifier, value);
  }
  return html;
}

std::string CompletionOf(const ItemResult& result) {
  const Value* status = result.Find(kCompletionStatus);
  const Atom* atom = status != nullptr ? status->SingleAtom() : nullptr;
  // A missing or non-single completionStatus shows as "unknown", which also keeps an adaptive item
  // open for another answer.
  return atom != nullptr ? FormatAtom(*atom) : "unknown";
}

}  // namespace

std::string ItemResultHtml(const XmlDocument& xml, int root,
                           std::string_view formBody, const ItemFiles& files,
                           std::string_view baseLocation) {
  // posted drops empty values, while fields keeps every field, including the seed and the carried
  // attempt fields.
  PostedResponses posted = ReadPostedForm(formBody);
  const PostedFields fields = ReadPostedFields(formBody);
  // This must run before Respond so that each unpressed end-attempt response is scored as false
  // rather than as unanswered.
  SetEndAttemptsNotPressed(ReadTree(xml, root), posted);
  // Files that the item's template rules refer to are read from beside the item, up to
  // kMostTextFileBytes; a file that cannot be read gives nothing.
  const TemplateReader reader =
      [&files](std::string_view href) -> std::optional<std::string> {
    std::string text;
    if (!ReadTextBesideItem(files, href, kMostTextFileBytes, &text))
      return std::nullopt;
    return text;
  };
  const uint64_t seed = SeedOf(formBody);
  const ItemProcessor processor(xml, root, seed, reader);
  // Only an adaptive item continues from an earlier attempt; other items are scored from scratch
  // on every post.
  const std::optional<ItemResult> previous =
      processor.adaptive() ? PreviousAttempt(fields, processor) : std::nullopt;
  const ItemResult result =
      processor.Respond(posted, previous ? &*previous : nullptr);
  std::string html = ResponsesReceivedHtml(posted);
  html += OutcomesHtml(result);
  for (const std::string& notice : result.notices)
    html += "<p><i>" + Escaped(notice) + "</i></p>";

  const std::string completion = CompletionOf(result);
  // An adaptive item is answered again until its completion status reads exactly "completed";
  // every other item is locked after one post.
  const bool answerAgain = processor.adaptive() && completion != "completed";
  // state points at the local result and fields, which outlive the ItemHtml call that reads them.
  PageState state;
  state.variables = &result;
  state.processed = true;
  state.answers = &fields;
  state.locked = !answerAgain;
  const std::string item =
      ItemHtml(xml, root, baseLocation, static_cast<uint32_t>(seed), state);
  if (processor.adaptive()) {
    const Value* attempts = result.Find(kNumAttempts);
    html += "<p class=\"qti-attempt\">Attempt " +
            Escaped(attempts != nullptr ? FormatValue(*attempts) : "1") +
            ", completion status: " + Escaped(completion) + "</p>";
  }
  // A finished item is shown without a form, so it cannot be posted again.
  if (!answerAgain) return html + item;
  // The empty action posts back to the same address, and the hidden attempt fields go inside the
  // form so the next post carries them.
  return html + "<form action=\"\" method=\"POST\">" + item +
         AttemptFields(result) +
         "<p><input type=\"submit\" name=\"Submit\" value=\"Answer again\"></p></form>";
}

}  // namespace pellmark::qti2
