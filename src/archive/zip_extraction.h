#ifndef PELLMARK_ARCHIVE_ZIP_EXTRACTION_H_
#define PELLMARK_ARCHIVE_ZIP_EXTRACTION_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/status.h"

struct zip;

namespace pellmark {

// How far an extraction has come. Totals are known before the first entry;
// byte counts are the entries' uncompressed sizes as declared.
struct ExtractProgress {
  int64_t entriesDone = 0;
  int64_t entriesTotal = 0;
  uint64_t bytesDone = 0;
  uint64_t bytesTotal = 0;
};

// Called on the extracting thread after each entry and after each chunk of
// a large one, so a window can show progress, repaint and let the user
// cancel. Returns false to stop the extraction.
using ExtractProgressCallback = std::function<bool(const ExtractProgress&)>;

// An entry may inflate to this many times its compressed size once it is
// larger than kSuspectEntrySize; no real content comes near it, while an
// archive made to fill the disk goes far beyond.
inline constexpr uint64_t kMaxInflationRatio = 1000;
inline constexpr uint64_t kSuspectEntrySize = 100ull * 1024 * 1024;
// The same for the whole archive: its entries together may declare this
// many times the archive's own size once they declare more than
// kSuspectArchiveSize, so that a bomb split into many entries, each below
// kSuspectEntrySize, is refused too.
inline constexpr uint64_t kMaxArchiveInflationRatio = 200;
inline constexpr uint64_t kSuspectArchiveSize = 1ull << 30;

// A ZIP archive open for reading. Entry names come back as the ZIP library
// reports them: UTF-8, or converted to UTF-8 from code page 437 when the
// archive does not mark them as UTF-8 and they are not valid UTF-8.
class ZipReader {
 public:
  ZipReader() = default;
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;
  ~ZipReader();

  // Opens the archive at `path`. A failure's message is the reason alone,
  // a sentence without the path.
  Status Open(const std::string& path);

  // Where ExtractAll leaves the package's manifest, relative to the
  // extraction directory: an entry that extracts to "imsmanifest.xml" in
  // the top folder, in any letter case and whatever its spelling
  // ("./imsmanifest.xml"). The exact name wins over other letter cases.
  // "" when there is none.
  std::string RootManifestName() const;
  int64_t EntryCount() const;
  std::string EntryName(int64_t index) const;
  // The sum of the entries' declared uncompressed sizes (saturating).
  uint64_t DeclaredSize() const;
  // The first `bytes` bytes of entry `index` once inflated (fewer when it
  // is shorter), read without extracting anything; "" for an encrypted
  // entry or one that cannot be read.
  std::string EntryHead(int64_t index, size_t bytes) const;

  // Extracts every entry below the existing directory `directory`, keeping
  // the entries' folder paths, and appends every entry's name to `names`,
  // whether extracted or not. A later entry of the same name replaces the
  // file an earlier one made (never through a link). Entries are passed
  // over, not extracted, when their name would lead outside `directory` or
  // collides with a folder, or when they are encrypted. Symbolic-link
  // entries become regular files holding the link's text. Returns
  // cancelled when the callback stopped it, and a failure naming the entry
  // when damaged data, a full disk or an entry inflating past
  // kMaxInflationRatio stopped it. An archive whose entries together
  // declare more than kMaxArchiveInflationRatio times its size (above
  // kSuspectArchiveSize) is refused before anything is written. What was
  // extracted before a stop stays for the caller to remove.
  Status ExtractAll(const std::string& directory, std::vector<std::string>* names,
                    const ExtractProgressCallback& progress) const;

 private:
  struct zip* archive_ = nullptr;
  uint64_t archiveSize_ = 0;  // the file's size in bytes when opened
};

}  // namespace pellmark

#endif  // PELLMARK_ARCHIVE_ZIP_EXTRACTION_H_
