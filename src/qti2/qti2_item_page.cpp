/*
 * Builds the HTML of an item page and of a table of posted responses. PreviewItemHtml draws the
 * item's template variables with the page seed and hands them to ItemHtml. ItemHtml reads the item
 * into a tree and then uses one BodyWriter to write the style sheets, the seed field, the title,
 * the body and whatever modal feedback IsShown lets through. Markup is appended straight to the
 * writer's buffer between writer calls, so the page comes out in call order.
 */
#include "qti2/qti2_item_page.h"

#include "qti2/qti2_body_writer.h"
#include "qti2/qti2_evaluation.h"
#include "qti2/qti2_tree.h"

namespace pellmark::qti2 {

std::string PreviewItemHtml(const XmlDocument& xml, int root,
                            std::string_view baseLocation, uint32_t seed) {
  // The drawn result lives only for this call; state borrows it, which holds because ItemHtml
  // returns before it goes out of scope.
  const ItemResult drawn = ItemProcessor(xml, root, seed).Start();
  PageState state;
  state.variables = &drawn;
  // Only the exact text "true" marks the item as adaptive.
  state.adaptive = xml.Attribute(root, "adaptive") == "true";
  return ItemHtml(xml, root, baseLocation, seed, state);
}

std::string ItemHtml(const XmlDocument& xml, int root, std::string_view baseLocation,
                     uint32_t seed, const PageState& state) {
  const BodyNode item = ReadTree(xml, root);
  BodyWriter writer{std::string(baseLocation), seed, state};
  writer.SubstituteTemplateVariables(item);
  std::string& out = writer.out();
  out += "<style>";
  out += SharedStyleSheet();
  out += "</style>";
  for (const BodyNode* sheet : item.Children("stylesheet"))
    out += "<link rel=\"stylesheet\" href=\"" +
           writer.Address(sheet->Attribute("href")) + "\">";
  out += "<input type=\"hidden\" name=\"" + std::string(kSeedField) +
         "\" value=\"" + std::to_string(seed) + "\">";
  writer.OpenTag(item, "div", "qti-item");
  const std::string title = item.Attribute("title");
  if (!title.empty())
    out += "<h3 class=\"qti-item-title\">" + Escaped(title) + "</h3>";
  if (const BodyNode* body = item.Child("itemBody")) writer.Write(*body);
  // Feedback the candidate reads once the attempt's responses are processed.
  for (const BodyNode* feedback : item.Children("modalFeedback")) {
    if (!IsShown(*feedback, state)) continue;
    writer.OpenTag(*feedback, "div", "qti-modal-feedback");
    const std::string heading = feedback->Attribute("title");
    if (!heading.empty()) out += "<h4>" + Escaped(heading) + "</h4>";
    writer.WriteChildren(*feedback);
    out += "</div>";
  }
  out += "</div>";
  return writer.TakeHtml();
}

std::string ResponsesReceivedHtml(const PostedResponses& responses) {
  // An empty set gives a one-line message instead of an empty table; the values of one response
  // are joined with "; ", so "A" and "B" show as "A; B".
  if (responses.empty()) return "<p>No response was given.</p>";
  std::string html =
      "<table class=\"qti-responses\"><tr><th>Response</th><th>Values</th></tr>";
  for (const auto& [identifier, values] : responses) {
    html += "<tr><td>" + Escaped(identifier) + "</td><td>";
    for (size_t n = 0; n < values.size(); ++n)
      html += (n == 0 ? "" : "; ") + Escaped(values[n]);
    html += "</td></tr>";
  }
  html += "</table>";
  return html;
}

}  // namespace pellmark::qti2
