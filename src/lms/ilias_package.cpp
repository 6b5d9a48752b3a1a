#include "lms/ilias_package.h"

#include "package/qti_head.h"
#include "render/text_references.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

constexpr std::string_view kQtiMark = "__qti_";
constexpr std::string_view kExtension = ".xml";

// The first Title element of the ILIAS file `href`, references decoded.
std::string FirstTitleOf(const std::string& root, const std::string& href) {
  const std::string head = FileHeadInFolder(root, href);
  if (head.empty()) return "";
  SilentHost quiet;
  XmlDocument file(&quiet);
  file.Parse(head);
  const int title = file.FindNext("Title", -1);
  if (title == -1) return "";
  return DecodeTextReferences(file.ElementText(title), TextUse::Markup, true);
}

}  // namespace

std::string IliasPackageRule::QtiTitle(const std::string& root, const std::string& href) const {
  if (!href.ends_with(kExtension)) return "";
  const size_t mark = href.rfind(kQtiMark);
  const size_t slash = href.rfind('/');
  if (mark == std::string::npos || (slash != std::string::npos && mark < slash)) return "";
  const std::string before = href.substr(0, mark);
  const std::string after = href.substr(mark + kQtiMark.size());
  for (const char* kind : {"__qpl_", "__tst_"}) {
    std::string title = FirstTitleOf(root, before + kind + after);
    if (!title.empty()) return title;
  }
  return "";
}

}  // namespace pellmark
