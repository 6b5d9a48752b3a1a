#include "qti2/qti2_result_page.h"

#include <charconv>
#include <cstdint>

#include "qti2/qti2_body_writer.h"
#include "qti2/qti2_evaluation.h"
#include "qti2/qti2_item_page.h"
#include "qti2/qti2_posted_form.h"

namespace pellmark::qti2 {

namespace {

uint64_t SeedOf(std::string_view formBody) {
  const std::string written = PostedField(formBody, kSeedField);
  uint64_t seed = 0;
  std::from_chars(written.data(), written.data() + written.size(), seed);
  return seed;
}

std::string OutcomesHtml(const ItemResult& result) {
  std::string html = "<table class=\"qti-outcomes\"><tr><th>Outcome</th><th>Value</th></tr>";
  for (const VariableValue& outcome : result.outcomes) {
    html += "<tr><td>" + Escaped(outcome.identifier) + "</td><td>" +
            Escaped(FormatValue(outcome.value)) +
            "</td></tr>";
  }
  return html + "</table>";
}

}  // namespace

std::string ItemResultHtml(const XmlDocument& xml, int root, std::string_view formBody,
                           const ItemFiles& files) {
  const PostedResponses posted = ReadPostedForm(formBody);
  const TemplateReader reader = [&files](std::string_view href) -> std::optional<std::string> {
    std::string text;
    if (!ReadTextBesideItem(files, href, kMostTextFileBytes, &text)) return std::nullopt;
    return text;
  };
  const ItemResult result = EvaluateItem(xml, root, posted, SeedOf(formBody), reader);
  std::string html = ResponsesReceivedHtml(posted);
  html += OutcomesHtml(result);
  for (const std::string& notice : result.notices) html += "<p><i>" + Escaped(notice) + "</i></p>";
  return html;
}

}  // namespace pellmark::qti2
