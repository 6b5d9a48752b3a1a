#ifndef PELLMARK_PACKAGE_QTI_HEAD_H_
#define PELLMARK_PACKAGE_QTI_HEAD_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace pellmark {

// What the first bytes of a file say about it as QTI text. LMSs store QTI
// under any extension (".xml", ".qti", Blackboard's ".dat") and under
// manifest types that do not say QTI, so the text itself decides.
struct QtiHead {
  // The root element is questestinterop, or a lone item, section,
  // assessment or objectbank as LMSs export single questions and banks.
  // Names compare exactly, prefix included.
  bool isQti = false;
  // The title attribute of the first assessment or objectbank, references
  // decoded; "" when there is none within the head.
  std::string title;
};

// The name of the root element of the text that starts with `head`, past
// what may stand before it (a byte order mark, the XML declaration,
// processing instructions, comments, a document type declaration); ""
// when something else comes first or the head ends before the name does.
std::string_view RootElementName(std::string_view head);

// How many bytes of a file are read to tell its root element and title.
inline constexpr size_t kQtiHeadBytes = 8192;

// Reads `head`, the beginning of a text (it may be cut anywhere), in
// UTF-8 or in UTF-16 with a byte order mark. A UTF-8 byte order mark, the
// XML declaration, processing instructions, comments and a
// document type declaration may stand before the root; a root that does
// not end within the head is no root at all.
QtiHead ReadQtiHead(std::string_view head);

// The same for the first kQtiHeadBytes of the regular file `relative`
// below `folder`, opened as OpenFileInFolder opens it (nothing outside the
// folder is read). A file that cannot be read is no QTI text.
QtiHead QtiHeadOfFile(const std::string& folder, std::string_view relative);

// The same for the file at `path`, which must be a regular file.
QtiHead QtiHeadOfPath(const std::string& path);

// The first `bytes` bytes of the regular file `relative` below `folder`
// (fewer when the file is shorter), a text saved as UTF-16 turned into
// UTF-8; "" when it cannot be read inside the folder.
std::string FileHeadInFolder(const std::string& folder, std::string_view relative,
                             size_t bytes = kQtiHeadBytes);

}  // namespace pellmark

#endif  // PELLMARK_PACKAGE_QTI_HEAD_H_
