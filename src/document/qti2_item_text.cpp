#include "document/qti2_item_text.h"

#include <sys/stat.h>

#include "common/folder_file.h"
#include "common/host.h"
#include "common/unique_fd.h"
#include "package/qti_head.h"
#include "qti2/qti2_item_file.h"
#include "qti2/qti2_test_file.h"
#include "xml/xml_document.h"

namespace pellmark {

bool ReadQti2ItemText(const std::string& folder, std::string_view relative,
                      std::string* text) {
  // The head may end inside a tag, which must not ask the user anything.
  SilentHost quiet;
  XmlDocument head(&quiet);
  head.Parse(FileHeadInFolder(folder, relative));
  if (qti2::ItemRootOf(head) == -1 && qti2::TestRootOf(head) == -1) return false;
  const UniqueFd fd = OpenFileInFolder(folder, relative);
  struct stat info;
  if (!fd.valid() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
    return false;
  const auto size = static_cast<size_t>(info.st_size);
  *text = FileHeadInFolder(folder, relative,
                           size < kMaxXmlTextLength ? size : kMaxXmlTextLength);
  return true;
}

}  // namespace pellmark
