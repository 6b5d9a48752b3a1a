#include "archive/entry_path.h"

#include "common/ascii.h"

namespace pellmark {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// A ".." step between any two separators, either kind.
bool HasParentStep(std::string_view name) {
  size_t begin = 0;
  while (begin <= name.size()) {
    size_t end = begin;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    if (name.substr(begin, end - begin) == "..") return true;
    begin = end + 1;
  }
  return false;
}

}  // namespace

std::optional<EntryPath> SafeEntryPath(std::string_view name) {
  if (name.empty() || IsSeparator(name[0])) return std::nullopt;
  if (name.size() >= 2 && IsAsciiLetter(name[0]) && name[1] == ':')
    return std::nullopt;
  if (HasParentStep(name)) return std::nullopt;

  EntryPath path;
  bool isFolder = IsSeparator(name.back());
  std::vector<std::string> steps;
  size_t begin = 0;
  while (begin < name.size()) {
    size_t end = name.find_first_of("/\\", begin);
    if (end == std::string_view::npos) end = name.size();
    std::string_view step = name.substr(begin, end - begin);
    if (!step.empty() && step != ".") steps.emplace_back(step);
    begin = end + 1;
  }
  if (steps.empty()) return std::nullopt;
  if (!isFolder) {
    path.fileName = std::move(steps.back());
    steps.pop_back();
  }
  path.folders = std::move(steps);
  return path;
}

}  // namespace pellmark
