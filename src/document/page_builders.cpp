/*
 * Assembles the HTML pages of the item and test views as strings. Each builder first sets the
 * document's page mode. It then wraps the document's own HTML (item list, item form, item result,
 * test form or test result) in the page head, a heading and the bordered white frame that
 * kFrameOpen opens, and ends with navigation links. Posted form data reaches the result builders
 * as raw bytes with one terminating byte, which FormBodyOfPostedData strips. The links are
 * fragments such as "#back", "#list" and the take-test fragment.
 */
#include "document/page_builders.h"

#include "form/form_text.h"
#include "document/answer_key_pages.h"
#include "pages/page_head.h"
#include "pages/test_page.h"
#include "document/pellmark_doc.h"

namespace pellmark {

namespace {

// Every builder closes this table itself, either right after the content or after an extra row
// holding Submit or Finish.
constexpr std::string_view kFrameOpen =
    "<table width='90%' border='2' align='center'><tr><td bgcolor='white'>";

std::string ItemPageHead(std::string_view modulePath) {
  return PageHead(modulePath) + "\n";
}

}  // namespace

std::string BuildItemListPage(CPellmarkDoc& doc) {
  doc.SetPageMode(ItemList);
  std::string page = ItemPageHead(CPellmarkDoc::GetModulePath());
  page += "<body><h2>QTI Items in current XML file</h2>";
  page += kFrameOpen;
  doc.AppendItemListHtml(page);
  page += "</td></tr></table><p><b><a href='";
  page += kAnswerKeyLink;
  page += "'>Answer key</a></b></p></body></html>";
  return page;
}

std::string BuildItemPreviewPage(CPellmarkDoc& doc, const std::string& ident) {
  doc.SetPageMode(ItemPreview);
  const std::string modulePath = CPellmarkDoc::GetModulePath();
  std::string page = ItemPageHead(modulePath);
  page += "<body><h2>QTI Item preview</h2>";
  page += "<form action='' method='POST'>";
  page += kFrameOpen;
  // ItemTakesAnswers is asked twice: once for the Submit row and once for the answer-key link, so
  // both appear or neither does.
  page += doc.GetItemPreviewHtml(ident);
  // An item that only shows text has nothing to hand in.
  page += doc.ItemTakesAnswers(ident)
              ? "</td></tr><tr><td align='center'><input type='Submit' "
                "name='Submit'></td></tr></table>\n"
              : "</td></tr></table>\n";
  page += "</form><p/><b><a href='#back'>back</a></b>";
  if (doc.ItemTakesAnswers(ident)) {
    page += " <b><a href='";
    page += kItemKeyLink;
    page += "'>Show the answer key</a></b>";
  }
  page += "<p><img src='" + LogoAddress(modulePath) + "'></p>";
  page += "</body></html>";
  return page;
}

std::string FormBodyOfPostedData(std::string_view postedData) {
  // For example "a=1\0" (4 bytes) gives "a=1"; one byte or none gives "".
  if (postedData.size() < 2) return std::string();
  return std::string(postedData.substr(0, postedData.size() - 1));
}

std::string BuildItemResultPage(CPellmarkDoc& doc, std::string_view postedData,
                                const std::string& currentItemIdent) {
  doc.SetPageMode(ItemResult);
  const std::string formBody = FormBodyOfPostedData(postedData);
  const std::string modulePath = CPellmarkDoc::GetModulePath();
  std::string page = ItemPageHead(modulePath);
  page += "<body><h2>QTI Item preview</h2>";
  page += kFrameOpen;
  page += doc.GetItemResultHtml(formBody, currentItemIdent);
  page +=
      "</td></tr><tr><td align='center'><h3><a "
      "href='#list'>Finish</a></h3></td></tr></table>\n";
  page += "<p><img src='" + LogoAddress(modulePath) + "'><br/>";
  page += "</body></html>";
  return page;
}

// "~take-test" gives true with seed nullopt, "~take-test-42" gives true if ReadTestSeed reads
// "42", and "~take-testx" gives false. The seed is cleared before the '-' check.
bool IsTakeTestFragment(std::string_view fragment, std::optional<uint32_t>* seed) {
  if (!fragment.starts_with(kTakeTestFragment)) return false;
  const std::string_view rest = fragment.substr(kTakeTestFragment.size());
  *seed = std::nullopt;
  if (rest.empty()) return true;
  if (rest.front() != '-') return false;
  *seed = ReadTestSeed(rest.substr(1));
  // A seed text that does not read gives false, so a malformed seed is not taken as a new draw.
  return seed->has_value();
}

std::string BuildTestPage(CPellmarkDoc& doc, uint32_t seed) {
  doc.SetPageMode(TestForm);
  const std::string modulePath = CPellmarkDoc::GetModulePath();
  std::string page = ItemPageHead(modulePath);
  // The test title comes from the file and is passed through EscapeTagOpen.
  page += "<body><h2>" + EscapeTagOpen(doc.TestTitle()) + "</h2>";
  page += "<form action='' method='POST'>";
  page += kFrameOpen;
  page += doc.GetTestHtml(seed);
  page +=
      "</td></tr><tr><td align='center'><input type='Submit' "
      "name='Submit'></td></tr></table>\n";
  page += "</form><p/><b><a href='#back'>back</a></b>";
  page += "<p><img src='" + LogoAddress(modulePath) + "'></p>";
  page += "</body></html>";
  return page;
}

std::string BuildTestResultPage(CPellmarkDoc& doc, std::string_view postedData) {
  doc.SetPageMode(TestResult);
  const std::string formBody = FormBodyOfPostedData(postedData);
  const std::string modulePath = CPellmarkDoc::GetModulePath();
  std::string page = ItemPageHead(modulePath);
  page += "<body><h2>" + EscapeTagOpen(doc.TestTitle()) + "</h2>";
  page += kFrameOpen;
  page += doc.GetTestResultHtml(formBody);
  page += "</td></tr><tr><td align='center'><h3><a href='#";
  page += kTakeTestFragment;
  // The "Take it again" link carries the seed recovered from the posted form, so following it
  // draws the same test again; seed 42 gives "#~take-test-42".
  page += "-" + std::to_string(SeedOfPostedTest(formBody)) +
          "'>Take it again</a> &nbsp; <a href='#list'>Finish</a></h3></td></tr></table>\n";
  page += "<p><img src='" + LogoAddress(modulePath) + "'><br/>";
  page += "</body></html>";
  return page;
}

std::string BuildItemResultPage(CPellmarkDoc& doc,
                                const std::vector<unsigned char>& postedData,
                                const std::string& currentItemIdent) {
  // The bytes are viewed as characters without a copy, then handed to the string_view builder.
  return BuildItemResultPage(
      doc,
      std::string_view(reinterpret_cast<const char*>(postedData.data()),
                       postedData.size()),
      currentItemIdent);
}

}  // namespace pellmark
