/*
 * Wraps the document's answer-key HTML, for all items or for one, in a full page made of the
 * standard head, a centred white framed table and a back link.
 */
#include "document/answer_key_pages.h"

#include "document/pellmark_doc.h"
#include "pages/page_head.h"

namespace pellmark {

namespace {

constexpr std::string_view kKeyFrameOpen =
    "<table width='90%' border='2' align='center'><tr><td bgcolor='white'>";

}  // namespace

std::string BuildAnswerKeyPage(CPellmarkDoc& doc) {
  // The document records which kind of page is shown; with ItemList, the key's item numbers link
  // to the items' previews.
  doc.SetPageMode(ItemList);
  std::string page = PageHead(CPellmarkDoc::GetModulePath()) + "\n";
  page += "<body><h2>Answer key</h2>";
  page += kKeyFrameOpen;
  page += doc.GetAnswerKeyListHtml();
  page += "</td></tr></table>\n<p/><b><a href='#back'>back</a></b></body></html>";
  return page;
}

std::string BuildItemAnswerKeyPage(CPellmarkDoc& doc, const std::string& ident) {
  doc.SetPageMode(ItemResult);
  const std::string modulePath = CPellmarkDoc::GetModulePath();
  std::string page = PageHead(modulePath) + "\n";
  page += "<body><h2>Answer key</h2>";
  page += kKeyFrameOpen;
  page += doc.GetItemAnswerKeyHtml(ident);
  page += "</td></tr></table>\n<p/><b><a href='#back'>back</a></b>";
  // Only the single-item page carries the logo, found from the module path.
  page += "<p><img src='" + LogoAddress(modulePath) + "'></p></body></html>";
  return page;
}

}  // namespace pellmark
