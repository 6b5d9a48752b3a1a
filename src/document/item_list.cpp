#include "document/item_list.h"

#include "response/form_text.h"

namespace pellmark {

std::vector<int> ListedItems(const XmlDocument& qti) {
  std::vector<int> items;
  // The search starts after block 0, so a document whose very first block
  // is an item does not list it (it can still be looked up by ident).
  for (int i = qti.FindNext("item", 0); i != -1; i = qti.FindNext("item", i))
    items.push_back(i);
  return items;
}

std::string ItemListHtml(const XmlDocument& qti) {
  std::string html;
  for (int i : ListedItems(qti)) {
    std::string ident = qti.Attribute(i, "ident");
    std::string title = qti.Attribute(i, "title");
    html += "<a href='#";
    html += EscapeApostrophes(ident);
    html += "'>";
    html += title.empty() ? ident : title;
    html += "</a><br>\n";
  }
  return html;
}

}  // namespace pellmark
