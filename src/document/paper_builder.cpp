/*
 * Builds a printable question paper from the loaded QTI document, with or without the answer key.
 * BuildQuestionPaper reports a failure when the caller passes no items and the document has none,
 * and otherwise fills a PaperSource and renders it with QuestionPaperHtml. The page's charset is
 * chosen from the file's text.
 */
#include "document/paper_builder.h"


#include "common/text_encoding.h"
#include "document/pellmark_doc.h"
#include "pages/paper_with_key.h"
#include "pages/question_paper.h"

namespace pellmark {

namespace {

std::string FileNameOf(const std::string& path) {
  // "a/b/c.xml" gives "c.xml"; a path with no slash is returned whole.
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

BuiltPaper BuildQuestionPaper(const CPellmarkDoc& doc, const std::vector<ItemAddress>& items,
                              bool withKey) {
  BuiltPaper paper;
  const XmlDocument& qti = doc.GetQtiDocument();
  // An empty selection is still rendered when the document has items of its own.
  if (items.empty() && ItemAddresses(qti).empty()) {
    paper.failure = "There are no questions to print: open a QTI file, or show a quiz or "
                    "question bank of the package.";
    return paper;
  }
  const PaperSource source{.qti = qti,
                           .baseLocation = doc.GetItemBaseUrl() + "/",
                           .utf8Page = doc.ItemPagesAreUtf8(),
                           .modulePath = CPellmarkDoc::GetModulePath(),
                           .fallbackTitle = FileNameOf(doc.GetPathName()),
                           .host = nullptr};
  const PaperOptions options = withKey ? AnswerKeyPaperOptions(source) : PaperOptions();
  paper.html = QuestionPaperHtml(source, items, options);
  paper.charset = PageCharsetForText(doc.GetFileText());
  return paper;
}

}  // namespace pellmark
