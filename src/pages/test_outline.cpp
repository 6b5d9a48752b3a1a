/*
 * Lists a file's items under the section headings of its assessment's test plan, then lists any
 * items the plan did not place. Each item entry of the plan links every address whose block is
 * that entry's element and marks those addresses as listed. Unmarked items are appended at the
 * end. They get a "Not in the test" heading only when the file has an assessment.
 */
#include "pages/test_outline.h"

#include <vector>

#include "form/form_text.h"
#include "pages/item_address.h"
#include "pages/item_list.h"
#include "pages/test_plan.h"

namespace pellmark {

std::string TestOutlineHtml(const XmlDocument& qti, bool utf8Page,
                            std::string_view takeTestFragment) {
  const std::vector<ItemAddress> items = ItemAddresses(qti);
  const std::vector<std::string> labels = ItemLinkLabels(qti, items, utf8Page);
  // Unlike the QTI 2 outline, this writes the link unconditionally, even when takeTestFragment is
  // empty.
  std::string html = "<p class='take-test'><b><a href='#";
  html += takeTestFragment;
  html += "'>Take the test</a></b></p>\n";
  std::vector<bool> listed(items.size());
  const int assessment = FindAssessment(qti);
  if (assessment != -1) {
    const TestPlan plan = PlanTest(qti, assessment);
    for (size_t e = 0; e < plan.entries.size(); ++e) {
      const TestEntry& entry = plan.entries[e];
      const std::string indent = std::to_string(entry.depth * 2) + "em";
      if (entry.section) {
        const std::string title = SectionHeadingText(qti, plan, e);
        // A section whose heading text is empty writes nothing. The items inside it are still
        // indented by their own depth.
        if (!title.empty())
          html += "<h4 class='test-section' style='margin-left:" + indent + "'>" +
                  EscapeTagOpen(title) + "</h4>\n";
        continue;
      }
      for (size_t n = 0; n < items.size(); ++n) {
        if (items[n].block != entry.element) continue;
        html += "<div style='margin-left:" + indent + "'>";
        AppendItemLink(items[n], labels[n], html);
        html += "</div>";
        listed[n] = true;
      }
    }
  }
  // With no assessment, headed starts true, so every item is unlisted and goes out plainly with no
  // heading.
  bool headed = assessment == -1;
  for (size_t n = 0; n < items.size(); ++n) {
    if (listed[n]) continue;
    if (!headed) html += "<h4 class='test-section'>Not in the test</h4>\n";
    headed = true;
    // Items that follow the plan are written without an indenting div, at the left margin.
    AppendItemLink(items[n], labels[n], html);
  }
  return html;
}

}  // namespace pellmark
