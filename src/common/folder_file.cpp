#include "common/folder_file.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace pellmark {

namespace {

bool forceStepByStep = false;

int OpenBeneath(int root, const std::string& relative) {
  open_how how{};
  how.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  int fd;
  do {
    fd = static_cast<int>(syscall(SYS_openat2, root, relative.c_str(), &how, sizeof how));
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Without openat2 the steps are walked one by one and no link is followed
// at all: links that would stay inside stop working, none leads out.
int OpenStepByStep(int root, const std::string& relative) {
  int folder = dup(root);
  if (folder < 0) return -1;
  size_t begin = 0;
  for (;;) {
    size_t end = relative.find('/', begin);
    const bool last = end == std::string::npos;
    const std::string step = relative.substr(begin, last ? std::string::npos : end - begin);
    if (step == "..") {
      close(folder);
      errno = EXDEV;
      return -1;
    }
    int next = openat(folder, step.empty() ? "." : step.c_str(),
                      O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (last ? 0 : O_DIRECTORY));
    int saved = errno;
    // A link where a folder should be fails as "not a folder"; it is a
    // way out like any other link.
    struct stat stepInfo{};
    if (next < 0 && saved == ENOTDIR &&
        fstatat(folder, step.c_str(), &stepInfo, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(stepInfo.st_mode)) {
      saved = ELOOP;
    }
    close(folder);
    if (next < 0) {
      errno = saved == ELOOP ? EXDEV : saved;
      return -1;
    }
    if (last) return next;
    folder = next;
    begin = end + 1;
  }
}

}  // namespace

int OpenFileInFolder(const std::string& folder, std::string_view relative) {
  if (relative.empty() || relative.front() == '/') {
    errno = ENOENT;
    return -1;
  }
  const int root = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) return -1;
  const std::string path(relative);
  int fd = forceStepByStep ? -1 : OpenBeneath(root, path);
  if (forceStepByStep || (fd < 0 && (errno == ENOSYS || errno == EPERM))) {
    fd = OpenStepByStep(root, path);
  }
  const int saved = errno;
  close(root);
  if (fd < 0) {
    errno = saved == EXDEV || saved == ELOOP ? ENOENT : saved;
    return -1;
  }
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const bool folderFound = S_ISDIR(info.st_mode);
    close(fd);
    errno = folderFound ? EISDIR : EINVAL;
    return -1;
  }
  // Reads of a regular file never wait; later readers expect a plain one.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

void ForceStepByStepFolderWalk(bool force) { forceStepByStep = force; }

bool FileOpensInFolder(const std::string& folder, std::string_view relative) {
  const int fd = OpenFileInFolder(folder, relative);
  if (fd < 0) return false;
  close(fd);
  return true;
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
