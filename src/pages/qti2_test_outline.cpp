/*
 * Builds the HTML outline of a QTI 2 test. It writes an optional take-the-test link, then headings
 * for test parts and sections, then one indented link per item reference. It walks the test's
 * entries in order alongside the package's item addresses. Each item reference is paired with the
 * next unused address whose block is that reference's element. Each label takes the title from
 * titleOf, else the item's ident, else its position.
 */
#include "pages/qti2_test_outline.h"

#include <vector>

#include "form/form_text.h"
#include "pages/item_address.h"
#include "pages/item_list.h"

namespace pellmark {

namespace {

// Two em per level of depth: depth 0 gives "0em" and depth 2 gives "4em".
std::string Indent(int depth) { return std::to_string(depth * 2) + "em"; }

std::string Heading(const qti2::TestEntry& entry) {
  switch (entry.kind) {
    case qti2::TestEntry::Part:
      return "Part " + entry.identifier;
    case qti2::TestEntry::SectionRef:
      return "Section " + entry.identifier + " (kept in " + entry.href + ", not read)";
    default:
      if (!entry.title.empty()) return entry.title;
      return entry.identifier.empty() ? "Section" : entry.identifier;
  }
}

std::string ItemLabel(const ItemAddress& item, const std::optional<std::string>& title) {
  std::string label;
  if (title && !title->empty()) {
    label = EscapeHtml(*title);
  } else if (!item.ident.empty()) {
    label = EscapeHtml(item.ident);
  } else {
    label = "Item " + std::to_string(item.position);
  }
  // Only a missing title (nullopt) adds the note about the absent file, even when the ident or
  // position supplies the label. An empty title gets no note.
  if (!title) label += " <i>(its file is not in the package)</i>";
  return label;
}

}  // namespace

std::string Qti2TestOutlineHtml(const XmlDocument& qti, int root, const TestItemTitle& titleOf,
                                 std::string_view takeTestFragment) {
  std::string html;
  if (!takeTestFragment.empty()) {
    html += "<p class='take-test'><b><a href='#";
    html += takeTestFragment;
    html += "'>Take the test</a></b></p>\n";
  }
  const std::vector<ItemAddress> items = ItemAddresses(qti);
  size_t next = 0;
  for (const qti2::TestEntry& entry : qti2::ReadTestEntries(qti, root)) {
    if (entry.kind != qti2::TestEntry::ItemRef) {
      const char* type = entry.kind == qti2::TestEntry::Part ? "test-part" : "test-section";
      // The heading text is escaped here. ItemLabel escapes its own parts, because it appends HTML
      // markup to them.
      html += "<h4 class='" + std::string(type) + "' style='margin-left:" +
              Indent(entry.depth) + "'>" + EscapeHtml(Heading(entry)) + "</h4>\n";
      continue;
    }
    // The addresses list the item references in the same order.
    if (next >= items.size() || items[next].block != entry.element) continue;
    const ItemAddress& item = items[next++];
    html += "<div style='margin-left:" + Indent(entry.depth) + "'>";
    AppendItemLink(item, ItemLabel(item, titleOf(entry)), html);
    html += "</div>";
  }
  // The note depends on the package's addresses alone, not on how many references were matched and
  // linked.
  if (items.empty()) html += "<p>The test refers to no item.</p>\n";
  return html;
}

}  // namespace pellmark
