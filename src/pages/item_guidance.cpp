#include "pages/item_guidance.h"

#include <optional>
#include <string_view>
#include <vector>

#include "common/ascii.h"
#include "common/html_tags.h"
#include "form/form_text.h"

namespace pellmark {

namespace {

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Folded(const char* kind, const std::string& summary, const std::string& content) {
  return std::string("<details class='") + kind + "'><summary>" + summary + "</summary>" +
         content + "</details>\n";
}

// The material of each `piece` (hintmaterial, solutionmaterial) of each
// `holder` (hint, solution) child of the itemfeedback.
std::vector<std::string> PiecesOf(ItemRenderer& renderer, int feedback, const char* holder,
                                  const char* piece) {
  const XmlDocument& document = renderer.Document();
  std::vector<std::string> pieces;
  for (int h = document.FindChild(feedback, holder); h != -1; h = document.FindSibling(h, holder))
    for (int m = document.FindChild(h, piece); m != -1; m = document.FindSibling(m, piece))
      pieces.push_back(renderer.ContentHtml(m));
  return pieces;
}

}  // namespace

std::string GuidanceAboveForm(ItemRenderer& renderer) {
  const XmlDocument& document = renderer.Document();
  const int item = document.FindNext("item", -1);
  if (item == -1) return "";
  std::string html;
  for (int o = document.FindChild(item, "objectives"); o != -1;
       o = document.FindSibling(o, "objectives")) {
    if (!ViewedByCandidate(document.Attribute(o, "view"))) continue;
    html += "<div class='objectives'><b>Objectives</b><br>\n" + renderer.ContentHtml(o) +
            "</div>\n";
  }
  const int duration = document.FindChild(item, "duration");
  const std::string allowed = duration == -1 ? "" : Trimmed(document.ElementText(duration));
  if (!allowed.empty()) html += "<p><i>Time allowed: " + EscapeHtml(allowed) + "</i></p>\n";
  return html;
}

std::string HelpBelowForm(ItemRenderer& renderer, ItemControl control) {
  const XmlDocument& document = renderer.Document();
  const int item = document.FindNext("item", -1);
  control.ReadFrom(document, item);
  std::vector<std::string> hints, solutions;
  for (int f = document.FindNext("itemfeedback", -1); f != -1;
       f = document.FindSibling(f, "itemfeedback")) {
    for (std::string& h : PiecesOf(renderer, f, "hint", "hintmaterial")) hints.push_back(h);
    std::string solution;
    for (const std::string& s : PiecesOf(renderer, f, "solution", "solutionmaterial"))
      solution += s;
    if (!solution.empty()) solutions.push_back(solution);
  }
  std::string html;
  if (control.Shows(FeedbackKind::Hint)) {
    for (std::size_t i = 0; i < hints.size(); ++i) {
      std::string summary = "Show hint";
      if (hints.size() > 1) summary += " " + std::to_string(i + 1);
      html += Folded("hint", summary, hints[i]);
    }
  }
  if (control.Shows(FeedbackKind::Solution)) {
    for (const std::string& s : solutions) html += Folded("solution", "Show solution", s);
  }
  return html;
}

namespace {

// The elements that hold `item`, innermost first. Blocks come in document
// order, so the nearest earlier element one level up is the parent, and so
// on to the root.
std::vector<int> ElementsAround(const XmlDocument& document, int item) {
  std::vector<int> around;
  if (item < 0 || item >= document.BlockCount()) return around;
  const std::vector<XmlBlock>& blocks = document.blocks();
  int32_t depth = blocks[static_cast<std::size_t>(item)].depth;
  for (int i = item - 1; i >= 0 && depth > 0; --i) {
    const XmlBlock& block = blocks[static_cast<std::size_t>(i)];
    if (block.depth != depth - 1 || (block.kind != StartTag && block.kind != EmptyTag))
      continue;
    around.push_back(i);
    depth = block.depth;
  }
  return around;
}

// Whether HTML shows nothing: no text outside its tags and no tag that
// shows something by itself (a picture, a player, a frame, a field).
bool ShowsNothing(const std::string& html) {
  static constexpr std::string_view kShowing[] = {"img",    "audio", "video", "iframe", "object",
                                                   "embed",  "input", "svg",   "canvas", "select",
                                                   "textarea"};
  size_t at = 0;
  while (at < html.size()) {
    const std::optional<HtmlTag> tag = NextHtmlTag(html, at);
    const size_t textEnd = tag ? tag->open : html.size();
    if (html.find_first_not_of(" \t\r\n", at) < textEnd) return false;
    if (!tag) break;
    for (std::string_view name : kShowing)
      if (EqualsIgnoringAsciiCase(tag->name, name)) return false;
    at = tag->close + 1;
  }
  return true;
}

}  // namespace

std::string ElementContentHtml(const XmlDocument& document, int element, Host* host,
                               std::string_view baseLocation, bool utf8Page,
                               const ItemFiles& files) {
  ItemRenderer renderer(host);
  renderer.LoadItem(ItemSource(document, element));
  renderer.SetBaseLocation(baseLocation);
  renderer.SetItemFiles(files);
  renderer.SetUtf8Page(utf8Page);
  const std::string content =
      renderer.ContentHtml(renderer.Document().FindNext(document.ElementName(element), -1));
  return ShowsNothing(content) ? std::string() : content;
}

std::string MaterialOfContainer(const XmlDocument& document, int container, Host* host,
                                std::string_view baseLocation, bool utf8Page,
                                const ItemFiles& files) {
  std::string html;
  for (int child = document.FindChild(container, ""); child != -1;
       child = document.FindSibling(child, "")) {
    const std::string kind = document.ElementName(child);
    const bool shown = kind == "presentation_material" ||
                       (kind == "rubric" && ViewedByCandidate(document.Attribute(child, "view")));
    if (!shown) continue;
    const std::string content = ElementContentHtml(document, child, host, baseLocation, utf8Page, files);
    if (content.empty()) continue;
    html += "<table border='1'><tr><td>" + content + "</td></tr></table>\n";
  }
  return html;
}

std::vector<int> ContainersAround(const XmlDocument& document, int item) {
  std::vector<int> containers;
  const std::vector<int> around = ElementsAround(document, item);
  for (auto it = around.rbegin(); it != around.rend(); ++it) {
    const std::string name = document.ElementName(*it);
    if (name == "section" || name == "assessment") containers.push_back(*it);
  }
  return containers;
}

std::string MaterialAroundItem(const XmlDocument& document, int item, Host* host,
                               std::string_view baseLocation, bool utf8Page,
                               const ItemFiles& files) {
  std::string html;
  for (int container : ContainersAround(document, item))
    html += MaterialOfContainer(document, container, host, baseLocation, utf8Page, files);
  return html;
}

ItemControl ControlAroundItem(const XmlDocument& document, int item) {
  const std::vector<int> around = ElementsAround(document, item);
  ItemControl control;
  for (auto it = around.rbegin(); it != around.rend(); ++it) control.ReadFrom(document, *it);
  return control;
}

}  // namespace pellmark
