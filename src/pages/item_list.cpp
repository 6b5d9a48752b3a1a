#include "pages/item_list.h"

#include <cstdint>
#include <vector>

#include "common/white_space.h"
#include "render/text_element.h"
#include "form/form_text.h"
#include "pages/first_of_equal.h"
#include "pages/item_address.h"

namespace pellmark {

namespace {

// A text element's content as HTML text, decoded as the renderer decodes
// it: HTML texts keep their markup, others come back escaped.
std::string TextAsHtml(const XmlDocument& qti, int element, bool utf8Page) {
  return ShownElementText(qti, element,
                          HoldsHtmlText(qti, element) ? TextUse::Markup : TextUse::Plain,
                          utf8Page);
}

// `html` without its tags, "&nbsp;" as a blank, white space collapsed.
std::string VisibleText(const std::string& html) {
  std::string out;
  bool blank = true;  // drops leading blanks
  for (size_t i = 0; i < html.size(); ++i) {
    char c = html[i];
    if (c == '<') {
      const size_t close = html.find('>', i);
      i = close == std::string::npos ? html.size() : close;
      c = ' ';
    } else if (html.compare(i, 6, "&nbsp;") == 0) {
      i += 5;
      c = ' ';
    }
    if (IsHtmlSpace(c)) {
      if (!blank) out += ' ';
      blank = true;
    } else {
      out += c;
      blank = false;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The length in bytes of the character that starts at `at`: a reference
// "&...;" or a UTF-8 sequence counts as one character.
size_t CharacterLength(const std::string& text, size_t at) {
  if (text[at] == '&') {
    const size_t end = text.find(';', at);
    if (end != std::string::npos && end - at <= 10) return end - at + 1;
  }
  size_t length = 1;
  while (at + length < text.size() &&
         (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
    ++length;
  return length;
}

std::string CutAfterWord(const std::string& text, size_t limit) {
  size_t at = 0, count = 0, lastBlank = std::string::npos;
  while (at < text.size() && count < limit) {
    if (text[at] == ' ') lastBlank = at;
    at += CharacterLength(text, at);
    ++count;
  }
  if (at >= text.size()) return text;
  const size_t cut = lastBlank != std::string::npos && lastBlank > 0 ? lastBlank : at;
  return text.substr(0, cut) + "...";
}

bool IsTextElement(const std::string& name) {
  return name == "mattext" || name == "matemtext" || name == "mat_formattedtext";
}

}  // namespace

std::vector<int> ListedItems(const XmlDocument& qti) {
  std::vector<int> items;
  for (const ItemAddress& item : ItemAddresses(qti)) items.push_back(item.block);
  return items;
}

std::string FirstWordsOfItem(const XmlDocument& qti, int item, bool utf8Page,
                             size_t limit) {
  const int presentation = qti.FindDescendant(item, item, "presentation");
  if (presentation == -1) return "";
  return FirstWordsWithin(qti, presentation, utf8Page, limit);
}

std::string FirstWordsWithin(const XmlDocument& qti, int element, bool utf8Page, size_t limit) {
  for (int i = qti.FindDescendant(element, element, ""); i != -1;
       i = qti.FindDescendant(element, i, "")) {
    if (!IsTextElement(qti.ElementName(i))) continue;
    const std::string words = VisibleText(TextAsHtml(qti, i, utf8Page));
    if (!words.empty()) return CutAfterWord(words, limit);
  }
  return "";
}

std::vector<std::string> ItemLinkLabels(const XmlDocument& qti, const std::vector<ItemAddress>& items,
                                        bool utf8Page) {
  std::vector<std::string> titles;
  titles.reserve(items.size());
  for (const ItemAddress& item : items) {
    // Exports that must fill in a title write the ident into it: that
    // names nothing, and the item's first words are wanted as for none.
    std::string title = qti.Attribute(item.block, "title");
    if (title == item.ident) title.clear();
    titles.push_back(std::move(title));
  }
  // Whether another item has the same title.
  const std::vector<uint32_t> first = FirstOfEqual(
      static_cast<uint32_t>(items.size()),
      [&titles](uint32_t n) { return std::string_view(titles[n]); });
  std::vector<bool> shared(items.size());
  for (uint32_t n = 0; n < items.size(); ++n)
    if (first[n] != n) shared[n] = shared[first[n]] = true;

  std::vector<std::string> labels;
  labels.reserve(items.size());
  for (size_t n = 0; n < items.size(); ++n) {
    const ItemAddress& item = items[n];
    const std::string& title = titles[n];
    // Title and ident are attributes as written: shown as text, they must
    // not open a tag.
    std::string label = EscapeTagOpen(title);
    if (label.empty())
      label = item.positional ? "Item " + std::to_string(item.position)
                              : EscapeTagOpen(item.ident);
    if (title.empty() || shared[n]) {
      const std::string words = FirstWordsOfItem(qti, item.block, utf8Page);
      if (!words.empty()) label += (label.empty() ? "" : " - ") + words;
    }
    labels.push_back(std::move(label));
  }
  return labels;
}

void AppendItemLink(const ItemAddress& item, const std::string& label, std::string& html) {
  html += "<a href='#";
  html += EscapeApostrophes(item.address);
  html += "'>";
  html += label;
  html += "</a><br>\n";
}

void AppendItemListHtml(const XmlDocument& qti, bool utf8Page, std::string& html) {
  const std::vector<ItemAddress> items = ItemAddresses(qti);
  const std::vector<std::string> labels = ItemLinkLabels(qti, items, utf8Page);
  // About the size of a short entry, so that a long list grows its text
  // once rather than by doubling.
  html.reserve(html.size() + items.size() * 48);
  for (size_t n = 0; n < items.size(); ++n) AppendItemLink(items[n], labels[n], html);
}

std::string ItemListHtml(const XmlDocument& qti, bool utf8Page) {
  std::string html;
  AppendItemListHtml(qti, utf8Page, html);
  return html;
}

}  // namespace pellmark
