#include "pages/question_paper.h"

#include <set>

#include "form/form_text.h"
#include "lms/lms_registry.h"
#include "pages/item_guidance.h"
#include "pages/page_head.h"
#include "render/item_renderer.h"

namespace pellmark {

namespace {

// Each item starts a page of its own and is not cut in two where it fits on
// one. The controls are there to show the kind of answer, not to take one.
constexpr std::string_view kPaperStyle =
    "<style>\n"
    ".paper-item { break-inside: avoid; page-break-inside: avoid; }\n"
    ".paper-item + .paper-item { break-before: page; page-break-before: always; }\n"
    ".paper-number { margin-top: 0; }\n"
    "@media print { body.paper { background: white; } }\n"
    "fieldset.paper-answers { border: 0; margin: 0; padding: 0; min-width: 0; }\n"
    "</style>\n";

// Shuffled choice lists come out the same on every print of a paper.
constexpr uint32_t kPaperShuffleSeed = 1;

std::string ItemHeading(const XmlDocument& qti, const ItemAddress& item, unsigned number) {
  std::string title = qti.Attribute(item.block, "title");
  // An export that writes the ident into the title names nothing by it.
  if (title == item.ident) title.clear();
  std::string html = "<h3 class='paper-number'>" + std::to_string(number) + ".";
  if (!title.empty()) html += " " + EscapeTagOpen(title);
  return html + "</h3>\n";
}

// The item as its preview shows it, without the help that would give the
// answers away. The controls are disabled as a whole by their fieldset.
std::string ItemQuestion(const PaperSource& source, const ItemAddress& item, unsigned number) {
  ItemRenderer renderer(source.host);
  renderer.SetShuffleSeedSource([] { return kPaperShuffleSeed; });
  renderer.LoadItem(source.qti.ElementXml(item.block));
  const RuledItem ruled = RecogniseLmsItem(source.qti, item.block);
  renderer.SetFormRule(ruled.rule, ruled.type);
  renderer.SetBaseLocation(source.baseLocation);
  renderer.SetUtf8Page(source.utf8Page);
  std::string html = GuidanceAboveForm(renderer);
  html += "<fieldset class='paper-answers' disabled>";
  html += renderer.Render(number);
  html += "</fieldset>\n";
  return html;
}

// What the sections and assessment around `item` show before their first
// item: a section's title (when it has one besides its ident) and the
// rubrics and material meant for the candidate. Each is printed once.
std::string MaterialOpenedBy(const PaperSource& source, const ItemAddress& item,
                             std::set<int>& printed) {
  std::string html;
  for (int container : ContainersAround(source.qti, item.block)) {
    if (!printed.insert(container).second) continue;
    const std::string title = source.qti.Attribute(container, "title");
    if (source.qti.ElementName(container) == "section" && !title.empty() &&
        title != source.qti.Attribute(container, "ident")) {
      html += "<h2 class='paper-section'>" + EscapeTagOpen(title) + "</h2>\n";
    }
    html += MaterialOfContainer(source.qti, container, source.host, source.baseLocation,
                                source.utf8Page);
  }
  return html;
}

}  // namespace

std::string PaperTitle(const XmlDocument& qti, std::string_view fallback) {
  for (const char* holder : {"assessment", "objectbank", "section"}) {
    const int element = qti.FindNext(holder, -1);
    if (element == -1) continue;
    std::string title = qti.Attribute(element, "title");
    if (!title.empty()) return title;
  }
  return std::string(fallback);
}

std::string QuestionPaperHtml(const PaperSource& source, const std::vector<ItemAddress>& items,
                              const PaperOptions& options) {
  const std::vector<ItemAddress> all = items.empty() ? ItemAddresses(source.qti) : items;
  std::string html = PageHead(source.modulePath) + "\n";
  html += kPaperStyle;
  html += "<body class='paper'>\n<h1 class='paper-title'>" +
          EscapeTagOpen(PaperTitle(source.qti, source.fallbackTitle)) + "</h1>\n";
  unsigned number = 0;
  std::set<int> printed;
  for (const ItemAddress& item : all) {
    ++number;
    html += "<div class='paper-item'>\n";
    // Inside the item's block, so that a section starts the page of its
    // first item.
    html += MaterialOpenedBy(source, item, printed);
    html += ItemHeading(source.qti, item, number);
    html += ItemQuestion(source, item, number);
    if (options.afterItem) html += options.afterItem(item);
    html += "</div>\n";
  }
  html += "</body></html>";
  return html;
}

}  // namespace pellmark
