#ifndef PELLMARK_PAGES_ITEM_GUIDANCE_H_
#define PELLMARK_PAGES_ITEM_GUIDANCE_H_

#include <string>
#include <string_view>
#include <vector>

#include "render/item_renderer.h"
#include "response/item_control.h"
#include "xml/xml_document.h"

namespace pellmark {

// What an item's preview shows besides its form, for the item `renderer`
// loaded last.

// Above the form: the item's objectives meant for the candidate (no view,
// Candidate or All, in any letter case) and the time its duration allows.
// "" when the item has neither.
std::string GuidanceAboveForm(ItemRenderer& renderer);

// Below the form, as `control` and the item's own itemcontrol allow: a
// "Show hint" control per hintmaterial of each itemfeedback holding a hint
// (numbered when there are several), and a "Show solution" control per
// itemfeedback holding a solution. The material stays folded until asked
// for. "" when the item offers neither.
std::string HelpBelowForm(ItemRenderer& renderer, ItemControl control);

// The rubrics meant for the candidate and the presentation_material of the
// sections and assessment around `item` in `document`, outermost first,
// each in a one-cell table as an item's own rubric is shown; one that
// shows nothing (an export's empty placeholder) is left out. Texts kept in
// files are read from `files`.
std::string MaterialAroundItem(const XmlDocument& document, int item, Host* host,
                               std::string_view baseLocation, bool utf8Page,
                               const ItemFiles& files = ItemFiles());

// The sections and the assessment that hold `item`, the outermost first.
std::vector<int> ContainersAround(const XmlDocument& document, int item);

// The switches of the sectioncontrol and assessmentcontrol around `item` in
// `document`, the outermost first, so an inner one overrides.
// The rubrics meant for the candidate and the presentation_material of one
// section or assessment, shown as MaterialAroundItem shows them.
std::string MaterialOfContainer(const XmlDocument& document, int container, Host* host,
                                std::string_view baseLocation, bool utf8Page,
                                const ItemFiles& files = ItemFiles());

// What the material inside `element` (a rubric, a feedback, ...) shows;
// "" when it shows nothing.
std::string ElementContentHtml(const XmlDocument& document, int element, Host* host,
                               std::string_view baseLocation, bool utf8Page,
                               const ItemFiles& files = ItemFiles());

ItemControl ControlAroundItem(const XmlDocument& document, int item);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_ITEM_GUIDANCE_H_
