#include "archive/temp_directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/unique_fd.h"

namespace pellmark {

std::string TemporaryFolder() {
  const char* env = std::getenv("TMPDIR");
  std::string folder = (env != nullptr && *env != '\0') ? env : "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

Status MakeTemporaryDirectory(std::string* path) {
  const std::string folder = TemporaryFolder();
  std::string pattern = folder;
  if (pattern.back() != '/') pattern += '/';
  pattern += "imscp" + std::to_string(getpid()) + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr)
    return Status::FromErrno("Cannot make a folder in " + folder, errno);
  *path = std::move(pattern);
  return Status::Ok();
}

namespace {

// One directory on the way down: how to find it from its parent, how to
// recognise that parent again, and the subfolders still to be emptied.
struct Level {
  std::string name;
  dev_t parentDevice = 0;
  ino_t parentInode = 0;
  std::vector<std::string> pendingFolders;
};

// Deletes the files and links of the directory open at `fd` and returns
// the names of its real subfolders.
std::vector<std::string> DeleteFilesIn(int fd) {
  std::vector<std::string> folders;
  UniqueFd listFd(dup(fd));
  if (!listFd.valid()) return folders;
  DIR* dir = fdopendir(listFd.get());
  if (dir == nullptr) return folders;
  listFd.release();  // closedir closes it
  std::vector<std::string> files;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat info;
      isFolder = fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                 S_ISDIR(info.st_mode);
    }
    (isFolder ? folders : files).push_back(std::move(name));
  }
  closedir(dir);
  for (const std::string& name : files) unlinkat(fd, name.c_str(), 0);
  return folders;
}

UniqueFd OpenFolderAt(int parent, const char* name) {
  return UniqueFd(openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool SameDirectory(int fd, dev_t device, ino_t inode) {
  struct stat info;
  return fstat(fd, &info) == 0 && info.st_dev == device &&
         info.st_ino == inode;
}

}  // namespace

namespace {

// The process id in a name that MakeTemporaryDirectory wrote; 0 for any
// other name.
pid_t OwnerOfTemporaryName(const std::string& name) {
  constexpr std::string_view kPrefix = "imscp";
  if (!name.starts_with(kPrefix)) return 0;
  size_t at = kPrefix.size();
  pid_t pid = 0;
  while (at < name.size() && name[at] >= '0' && name[at] <= '9' && pid < 100000000) {
    pid = pid * 10 + (name[at] - '0');
    ++at;
  }
  if (at == kPrefix.size() || name.size() != at + 7 || name[at] != '-') return 0;
  return pid;
}

bool ProcessIsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

namespace {

// Removes this user's directories in the temporary folder that
// MakeTemporaryDirectory made in a process `ownerWanted` accepts.
template <typename OwnerWanted>
int RemoveTemporaryDirectoriesOf(OwnerWanted ownerWanted) {
  const std::string folder = TemporaryFolder();
  const UniqueFd folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folderFd.valid()) return 0;
  std::vector<std::string> abandoned;
  UniqueFd listFd(dup(folderFd.get()));
  if (DIR* dir = listFd.valid() ? fdopendir(listFd.get()) : nullptr) {
    listFd.release();  // closedir closes it
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      const pid_t pid = OwnerOfTemporaryName(name);
      if (pid <= 0 || !ownerWanted(pid)) continue;
      struct stat info;
      if (fstatat(folderFd.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
          !S_ISDIR(info.st_mode) || info.st_uid != getuid())
        continue;
      abandoned.push_back(name);
    }
    closedir(dir);
  }
  int removed = 0;
  for (const std::string& name : abandoned) {
    const std::string path = (folder == "/" ? "" : folder) + "/" + name;
    RemoveDirectoryTree(path);
    if (rmdir(path.c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace

int RemoveAbandonedTemporaryDirectories() {
  return RemoveTemporaryDirectoriesOf([](pid_t pid) { return !ProcessIsRunning(pid); });
}

int RemoveOwnTemporaryDirectories() {
  const pid_t self = getpid();
  return RemoveTemporaryDirectoriesOf([self](pid_t pid) { return pid == self; });
}

void RemoveDirectoryTree(const std::string& directory) {
  UniqueFd fd = OpenFolderAt(AT_FDCWD, directory.c_str());
  if (!fd.valid()) return;
  // Walks down and back up with one descriptor, going up through "..".
  // Each level remembers its parent's identity, so that a folder moved
  // away meanwhile stops the walk instead of sending it somewhere else.
  std::vector<Level> levels(1);
  levels[0].pendingFolders = DeleteFilesIn(fd.get());
  while (true) {
    Level& level = levels.back();
    if (!level.pendingFolders.empty()) {
      std::string name = std::move(level.pendingFolders.back());
      level.pendingFolders.pop_back();
      struct stat here;
      if (fstat(fd.get(), &here) != 0) break;
      UniqueFd child = OpenFolderAt(fd.get(), name.c_str());
      if (!child.valid()) continue;
      fd = std::move(child);
      Level next;
      next.name = std::move(name);
      next.parentDevice = here.st_dev;
      next.parentInode = here.st_ino;
      next.pendingFolders = DeleteFilesIn(fd.get());
      levels.push_back(std::move(next));
      continue;
    }
    if (levels.size() == 1) break;
    UniqueFd parent = OpenFolderAt(fd.get(), "..");
    if (!parent.valid() || !SameDirectory(parent.get(), level.parentDevice, level.parentInode))
      break;
    fd = std::move(parent);
    unlinkat(fd.get(), level.name.c_str(), AT_REMOVEDIR);
    levels.pop_back();
  }
}

}  // namespace pellmark
