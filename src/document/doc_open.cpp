#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/text_file.h"
#include "common/unique_fd.h"
#include "common/file_url.h"
#include "common/path_names.h"
#include "document/pellmark_doc.h"
#include "document/qti_text.h"
#include "document/qti2_item_text.h"
#include "archive/entry_path.h"
#include "archive/temp_directory.h"
#include "document/xml_read_ahead.h"
#include "lms/lms_registry.h"
#include "package/qti_head.h"
#include "package/qti_resources.h"
#include "qti2/qti2_item_file.h"
#include "qti2/qti2_test_file.h"

namespace pellmark {

namespace {

// The first bytes of the file at `path` (absolute), as a QTI head is read.
std::string HeadOfPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return FileHeadInFolder(slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1));
}

// The check the framework makes before a document reads a file: it must
// open for reading. Only regular files count: a folder cannot be read, and
// a pipe or a device would block the window or never end.
bool CanOpenForReading(const std::string& path, std::string* reason) {
  const UniqueFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) {
    *reason = std::strerror(errno);
    return false;
  }
  struct stat info;
  if (fstat(fd.get(), &info) != 0) {
    *reason = std::strerror(errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    *reason = std::strerror(EISDIR);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    *reason = "This is not a regular file.";
    return false;
  }
  return true;
}

// Bytes that this user may still write in `folder`; UINT64_MAX when the
// system cannot say.
uint64_t FreeSpaceIn(const std::string& folder) {
  struct statvfs info;
  if (statvfs(folder.c_str(), &info) != 0) return UINT64_MAX;
  uint64_t blocks = info.f_bavail;
  uint64_t size = info.f_frsize;
  if (size != 0 && blocks > UINT64_MAX / size) return UINT64_MAX;
  return blocks * size;
}

// The files of `zip` that hold QTI text, as paths below the extraction
// folder, each once, in the archive's order.
std::vector<std::string> QtiEntriesOf(const ZipReader& zip) {
  std::vector<std::string> files;
  for (int64_t i = 0; i < zip.EntryCount(); ++i) {
    const std::optional<EntryPath> path = SafeEntryPath(zip.EntryName(i));
    if (!path || path->fileName.empty()) continue;
    std::string relative;
    for (const std::string& folder : path->folders) relative += folder + "/";
    relative += path->fileName;
    if (std::find(files.begin(), files.end(), relative) != files.end()) continue;
    if (ReadQtiHead(zip.EntryHead(i, kQtiHeadBytes)).isQti) files.push_back(std::move(relative));
  }
  return files;
}

// Of `files`, those that hold QTI text as extracted below `folder`: a
// later entry of the same name may have replaced one.
std::vector<std::string> ExtractedQtiFiles(const std::string& folder,
                                           std::vector<std::string> files) {
  std::erase_if(files, [&folder](const std::string& file) {
    return !QtiHeadOfFile(folder, file).isQti;
  });
  return files;
}

}  // namespace

bool CPellmarkDoc::OnOpenDocument(const std::string& requested) {
  std::string path = AbsolutePath(requested);
  std::string reason;
  if (!CanOpenForReading(path, &reason)) {
    ShowMessage("Cannot open the file " + path + "\r\n" + reason);
    return false;
  }

  std::string extension = LowerCaseExtension(path);
  bool opened = true;
  // Common Cartridges are ZIP packages; LMSs name QTI exports ".qti".
  if (extension == "zip" || extension == "imscc") {
    opened = OpenZipPackage(path);
  } else if (extension == "xml" || extension == "qti") {
    opened = OpenXmlFile(path);
  } else if (extension == "dat" && QtiHeadOfPath(path).isQti) {
    // Blackboard keeps its tests and pools in ".dat" files.
    opened = OpenXmlFile(path);
  } else {
    // Blackboard's own pool format says which it is.
    const std::string unread = extension == "dat" ? UnreadLmsFormat(HeadOfPath(path)) : "";
    ShowMessage(unread.empty() ? std::string(kCannotDisplay)
                               : std::string(kCannotDisplay) + "\r\n" + unread);
  }
  if (opened) {
    pathName_ = path;
    title = FileNameOf(path);
  }
  return opened;
}

bool CPellmarkDoc::OpenZipPackage(const std::string& path) {
  // Whatever fails before the new package is in leaves the document as it
  // was: the earlier package and its extracted copy stay whole.
  ZipReader zip;
  if (Status opened = zip.Open(path); !opened.ok()) {
    ShowMessage("Cannot read the ZIP archive " + path + "\r\n" + opened.message());
    return false;
  }
  const std::string manifestName = zip.RootManifestName();
  // Without a manifest, the QTI files it holds make the package (ILIAS
  // exports tests and pools so).
  const std::vector<std::string> qtiFiles =
      manifestName.empty() ? QtiEntriesOf(zip) : std::vector<std::string>();
  if (manifestName.empty() && qtiFiles.empty()) {
    ShowMessage(kManifestNotFound);
    ReleaseContentDirectory(true);
    contentDirectory.clear();
    documentKind = NoContent;
    return true;
  }

  std::string folder = TemporaryFolder();
  uint64_t needed = zip.DeclaredSize();
  uint64_t available = FreeSpaceIn(folder);
  if (needed > available) {
    ShowMessage("Not enough free space to extract " + path + "\r\nIt holds " +
                std::to_string(needed) + " bytes; " + std::to_string(available) +
                " bytes are free in " + folder + ".");
    return false;
  }

  std::string directory;
  if (!MakeTemporaryDirectory(&directory).ok()) {
    ShowMessage(kNoTemporaryDirectory);
    ReleaseContentDirectory(true);
    contentDirectory.clear();
    documentKind = NoContent;
    return true;
  }

  std::vector<std::string> names;
  std::string manifest;
  if (!ExtractPackage(zip, path, directory, manifestName, &names, &manifest)) {
    // A half-extracted copy is of no use and may fill the disk: it goes now
    // rather than when the program ends.
    RemoveDirectoryTree(directory);
    rmdir(directory.c_str());
    return false;
  }
  ReplaceContentDirectory(directory, std::move(names));
  documentKind = PackageInZip;
  if (manifestName.empty()) {
    package = PackageOfQtiFiles(contentDirectory, ExtractedQtiFiles(contentDirectory, qtiFiles),
                                PackageRules());
  } else {
    ReadManifest(manifest);
  }
  FindQuestionBanks();
  return true;
}

void CPellmarkDoc::ReadManifest(const std::string& text) {
  package.Read(text, host_, PackageRules());
  MarkQtiResources(contentDirectory, PackageRules(), &package);
}

bool CPellmarkDoc::ExtractPackage(const ZipReader& zip, const std::string& path,
                                  const std::string& directory,
                                  const std::string& manifestName,
                                  std::vector<std::string>* names, std::string* manifest) {
  const Status extracted = zip.ExtractAll(directory, names, extractProgress_);
  if (extracted.cancelled()) return false;
  if (!extracted.ok()) {
    ShowMessage("Cannot extract the ZIP archive " + path + "\r\n" + extracted.message());
    return false;
  }
  if (manifestName.empty()) return true;
  std::string error;
  if (!ReadTextFile(directory + "/" + manifestName, manifest, &error)) {
    ShowMessage("Cannot read the manifest of the package " + path + "\r\n" + error);
    return false;
  }
  return true;
}

bool CPellmarkDoc::OpenXmlFile(const std::string& path) {
  // The probe takes the text over, so a large file is held once.
  XmlDocument probe(&host_);
  std::string qti2Text;
  if (ReadQti2ItemText(FolderOf(path), FileNameOf(path), &qti2Text)) {
    probe.Parse(std::move(qti2Text));
  } else if (!TakeXmlReadAhead(path, &probe)) {
    std::string text, error;
    if (!ReadTextFile(path, &text, &error)) {
      ShowMessage("Cannot read the file.\r\n" + error);
      return false;
    }
    probe.Parse(std::move(text));
  }
  ReleaseContentDirectory(true);
  contentDirectory = FolderOf(path);

  if (probe.FindNext("manifest", -1) != -1) {
    documentKind = PackageInDirectory;
    SetFileText("");
    ReadManifest(probe.text());
    FindQuestionBanks();
  } else if (IsQtiText(probe) || qti2::ItemRootOf(probe) != -1 ||
             qti2::TestRootOf(probe) != -1) {
    itemBaseUrl = FileUrlOfPath(contentDirectory);
    itemFolder_ = contentDirectory;
    documentKind = QtiFile;
    // The probe already holds the text split into blocks; parsing it again
    // would double the cost of opening a large QTI file.
    qtiDocument = std::move(probe);
    fileText.clear();
    fileTextIsQtiText_ = true;
    RequestItemList(nullptr);
  } else {
    SetFileText(probe.ReleaseText());
    ShowSourceText(nullptr, fileText);
    documentKind = NoContent;
  }
  return true;
}

}  // namespace pellmark
