#include "render/text_beside_item.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "common/folder_file.h"
#include "common/percent_decoding.h"
#include "common/unique_fd.h"
#include "common/utf16_text.h"

namespace pellmark {

namespace {

bool HasScheme(std::string_view address) {
  const size_t colon = address.find(':');
  return colon != std::string_view::npos && address.find('/') > colon;
}

// `relative` joined to `folder` step by step, "." and empty steps dropped
// and ".." taking the step before it away; false when a ".." would climb
// above the start.
bool JoinSteps(std::string_view folder, std::string_view relative, std::string* joined) {
  std::vector<std::string_view> steps;
  auto walk = [&steps](std::string_view path) {
    while (!path.empty()) {
      const size_t slash = path.find('/');
      const std::string_view step = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      if (step.empty() || step == ".") continue;
      if (step == "..") {
        if (steps.empty()) return false;
        steps.pop_back();
      } else {
        steps.push_back(step);
      }
    }
    return true;
  };
  if (!walk(folder) || !walk(relative)) return false;
  joined->clear();
  for (std::string_view step : steps) {
    if (!joined->empty()) *joined += '/';
    *joined += step;
  }
  return !joined->empty();
}

}  // namespace

bool PathBesideItem(const ItemFiles& files, std::string_view address, std::string* relative) {
  relative->clear();
  if (files.root.empty()) return false;
  const size_t end = address.find_first_of("?#");
  if (end != std::string_view::npos) address = address.substr(0, end);
  if (address.empty() || address.front() == '/' || HasScheme(address)) return false;
  const std::string decoded = PercentDecoded(address);
  if (decoded.find('\0') != std::string::npos || decoded.front() == '/') return false;
  std::string folder;
  if (files.folder != files.root && !PathBelowFolder(files.root, files.folder, &folder)) return false;
  return JoinSteps(folder, decoded, relative);
}

bool ReadTextBesideItem(const ItemFiles& files, std::string_view address, size_t mostBytes,
                        std::string* text) {
  text->clear();
  std::string relative;
  if (!PathBesideItem(files, address, &relative)) return false;
  const UniqueFd file = OpenFileInFolder(files.root, relative);
  if (!file.valid()) return false;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = read(file.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    if (text->size() + static_cast<size_t>(got) > mostBytes) {
      text->clear();
      return false;
    }
    text->append(chunk, static_cast<size_t>(got));
  }
  if (!ConvertMarkedUtf16(text) && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
  return true;
}

}  // namespace pellmark
