#include "package/qti_head.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/folder_file.h"
#include "common/unique_fd.h"
#include "common/utf16_text.h"
#include "common/white_space.h"
#include "render/text_references.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

constexpr std::string_view kQtiRoots[] = {"questestinterop", "item", "section", "assessment",
                                          "objectbank"};
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The end of the markup declaration that starts at `at` ("<!DOCTYPE ..."),
// whose internal subset in brackets may hold ">" of its own, in quotes,
// comments and processing instructions too; npos when the head ends first.
size_t DeclarationEnd(std::string_view text, size_t at) {
  int brackets = 0;
  char quote = 0;
  for (size_t i = at + 2; i < text.size(); ++i) {
    const char c = text[i];
    const std::string_view rest = text.substr(i);
    if (quote == 0 && (rest.starts_with("<!--") || rest.starts_with("<?"))) {
      const bool comment = rest.starts_with("<!--");
      const size_t end = text.find(comment ? "-->" : "?>", i + 2);
      if (end == std::string_view::npos) return end;
      i = end + (comment ? 2 : 1);
      continue;
    }
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++brackets;
    } else if (c == ']') {
      --brackets;
    } else if (c == '>' && brackets <= 0) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// The title of the first assessment or objectbank whose start tag lies
// whole within the head.
std::string TitleInHead(std::string_view head) {
  SilentHost quiet;
  XmlDocument qti(&quiet);
  qti.Parse(std::string(head));
  for (int i = 0; i < qti.BlockCount(); ++i) {
    const int16_t kind = qti.blocks()[static_cast<size_t>(i)].kind;
    if (kind != StartTag && kind != EmptyTag) continue;
    const std::string name = qti.ElementName(i);
    if (name != "assessment" && name != "objectbank") continue;
    return DecodeTextReferences(qti.Attribute(i, "title"), TextUse::Markup, true);
  }
  return "";
}

std::string HeadOf(const UniqueFd& fd, size_t bytes) {
  if (!fd.valid()) return "";
  std::string head(bytes, '\0');
  size_t filled = 0;
  while (filled < head.size()) {
    const ssize_t got = read(fd.get(), head.data() + filled, head.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    filled += static_cast<size_t>(got);
  }
  head.resize(filled);
  ConvertMarkedUtf16(&head);
  return head;
}

}  // namespace

std::string_view RootElementName(std::string_view text) {
  if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
  size_t at = 0;
  for (;;) {
    at = SkipWhiteSpace(text, at);
    if (at >= text.size() || text[at] != '<') return {};
    const std::string_view rest = text.substr(at);
    size_t end;
    if (rest.starts_with("<?")) {
      end = text.find("?>", at + 2);
      if (end != std::string_view::npos) end += 2;
    } else if (rest.starts_with("<!--")) {
      end = text.find("-->", at + 4);
      if (end != std::string_view::npos) end += 3;
    } else if (rest.starts_with("<!")) {
      end = DeclarationEnd(text, at);
    } else {
      break;
    }
    if (end == std::string_view::npos) return {};
    at = end;
  }
  const size_t name = at + 1;
  size_t stop = name;
  while (stop < text.size() && !IsWhiteSpace(text[stop]) && text[stop] != '>' &&
         text[stop] != '/')
    ++stop;
  if (stop >= text.size()) return {};
  return text.substr(name, stop - name);
}

QtiHead ReadQtiHead(std::string_view head) {
  std::string converted;
  if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
    converted = head;
    if (ConvertMarkedUtf16(&converted)) head = converted;
  }
  QtiHead result;
  const std::string_view root = RootElementName(head);
  for (std::string_view name : kQtiRoots)
    if (root == name) result.isQti = true;
  if (result.isQti) result.title = TitleInHead(head);
  return result;
}

QtiHead QtiHeadOfFile(const std::string& folder, std::string_view relative) {
  return ReadQtiHead(HeadOf(OpenFileInFolder(folder, relative), kQtiHeadBytes));
}

QtiHead QtiHeadOfPath(const std::string& path) {
  UniqueFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info;
  if (!fd.valid() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return ReadQtiHead(HeadOf(fd, kQtiHeadBytes));
}

std::string FileHeadInFolder(const std::string& folder, std::string_view relative,
                             size_t bytes) {
  return HeadOf(OpenFileInFolder(folder, relative), bytes);
}

}  // namespace pellmark
