#include "response/item_pages.h"

#include "response/form_text.h"
#include "response/item_address.h"
#include "response/item_drivers.h"

namespace pellmark {

namespace {

// The item form is posted, not this field's value; it only names the item.
std::string ItemIdentField(std::string_view ident) {
  std::string html = "<input type='hidden' name='itemident' value='";
  html += EscapeApostrophes(ident);
  html += "'>";
  return html;
}

std::string BaseLocation(std::string_view itemBaseUrl) {
  std::string location(itemBaseUrl);
  location += '/';
  return location;
}

}  // namespace

namespace {
std::string ItemNotFound(std::string_view ident) {
  std::string text = "ERROR - item ";
  text += ident;
  text += " was not found!";
  return text;
}
}  // namespace

int FindItemByIdent(const XmlDocument& qti, std::string_view ident) {
  int item = qti.FindNext("item", -1);
  while (item != -1 && qti.Attribute(item, "ident") != ident)
    item = qti.FindNext("item", item);
  return item;
}

std::string ItemPreviewHtml(const XmlDocument& qti, std::string_view ident,
                            std::string_view itemBaseUrl, Host* host,
                            bool utf8Page) {
  std::string html = ItemIdentField(ident);
  int item = FindItemByAddress(qti, ident);
  if (item == -1) {
    return html + ItemNotFound(ident);
  }
  html += PreviewItem(qti.ElementXml(item), BaseLocation(itemBaseUrl), 0, host,
                      utf8Page);
  return html;
}

std::string ItemResultHtml(const XmlDocument& qti, std::string_view formBody,
                           std::string_view ident,
                           std::string_view itemBaseUrl, Host* host,
                           bool utf8Page) {
  std::string html = ItemIdentField(ident);
  int item = FindItemByAddress(qti, ident);
  if (item == -1) {
    return html + ItemNotFound(ident);
  }
  if (qti.FindChild(item, "resprocessing") == -1) {
    html += "ERROR - resprocessing block of item ";
    html += ident;
    html += " was not found!";
    return html;
  }
  html += EvaluateItem(formBody, qti.ElementXml(item),
                       BaseLocation(itemBaseUrl), 0, host, utf8Page);
  return html;
}

}  // namespace pellmark
