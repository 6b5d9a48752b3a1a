#include "common/folder_file.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace pellmark {

namespace {

bool forceStepByStep = false;

UniqueFd OpenBeneath(int root, const std::string& relative) {
  open_how how{};
  how.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  int fd;
  do {
    fd = static_cast<int>(syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how));
  } while (fd < 0 && errno == EINTR);
  return UniqueFd(fd);
}

// Without openat2 the steps are walked one by one and no link is followed
// at all: links that would stay inside stop working, none leads out.
UniqueFd OpenStepByStep(int root, const std::string& relative) {
  UniqueFd folder(dup(root));
  if (!folder.valid()) return folder;
  size_t begin = 0;
  for (;;) {
    size_t end = relative.find('/', begin);
    const bool last = end == std::string::npos;
    const std::string step = relative.substr(begin, last ? std::string::npos : end - begin);
    if (step == "..") {
      errno = EXDEV;
      return UniqueFd();
    }
    const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (last ? 0 : O_DIRECTORY);
    UniqueFd next(openat(folder.get(), step.empty() ? "." : step.c_str(), flags));
    if (!next.valid()) {
      int saved = errno;
      // A link where a folder should be fails as "not a folder"; it is a
      // way out like any other link.
      struct stat stepInfo{};
      if (saved == ENOTDIR &&
          fstatat(folder.get(), step.c_str(), &stepInfo, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISLNK(stepInfo.st_mode)) {
        saved = ELOOP;
      }
      errno = saved == ELOOP ? EXDEV : saved;
      return next;
    }
    if (last) return next;
    folder = std::move(next);
    begin = end + 1;
  }
}

}  // namespace

UniqueFd OpenFileInFolder(const std::string& folder, std::string_view relative) {
  if (relative.empty() || relative.front() == '/') {
    errno = ENOENT;
    return UniqueFd();
  }
  const UniqueFd root(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!root.valid()) return UniqueFd();
  const std::string path(relative);
  UniqueFd fd = forceStepByStep ? UniqueFd() : OpenBeneath(root.get(), path);
  if (forceStepByStep || (!fd.valid() && (errno == ENOSYS || errno == EPERM))) {
    fd = OpenStepByStep(root.get(), path);
  }
  if (!fd.valid()) {
    if (errno == EXDEV || errno == ELOOP) errno = ENOENT;
    return fd;
  }
  struct stat info{};
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    return UniqueFd();
  }
  // Reads of a regular file never wait; later readers expect a plain one.
  fcntl(fd.get(), F_SETFL, fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  return fd;
}

void ForceStepByStepFolderWalk(bool force) { forceStepByStep = force; }

bool FileOpensInFolder(const std::string& folder, std::string_view relative) {
  return OpenFileInFolder(folder, relative).valid();
}

bool PathBelowFolder(std::string_view folder, std::string_view path,
                     std::string* relative) {
  if (folder.empty() || path.size() <= folder.size() + 1 ||
      path.substr(0, folder.size()) != folder || path[folder.size()] != '/') {
    return false;
  }
  *relative = std::string(path.substr(folder.size() + 1));
  return true;
}

}  // namespace pellmark
