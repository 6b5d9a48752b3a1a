#ifndef PELLMARK_DOCUMENT_ZIP_EXTRACTION_H_
#define PELLMARK_DOCUMENT_ZIP_EXTRACTION_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
// a large one, so a window can show progress and repaint.
using ExtractProgressCallback = std::function<void(const ExtractProgress&)>;

// A ZIP archive open for reading. Entry names come back as the ZIP library
// reports them: UTF-8, or converted to UTF-8 from code page 437 when the
// archive does not mark them as UTF-8 and they are not valid UTF-8.
class ZipReader {
 public:
  ZipReader() = default;
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;
  ~ZipReader();

  // Opens the archive at `path`. On failure returns false and sets `error`
  // to the reason (a sentence without the path).
  bool Open(const std::string& path, std::string* error);

  // The index of the entry whose whole name equals `name`, letter case
  // included; -1 when there is none.
  int64_t FindEntry(const std::string& name) const;
  int64_t EntryCount() const;
  std::string EntryName(int64_t index) const;
  // The sum of the entries' declared uncompressed sizes (saturating).
  uint64_t DeclaredSize() const;

  // Extracts every entry below the existing directory `directory`, keeping
  // the entries' folder paths, and appends every entry's name to `names`,
  // whether extracted or not. Entries are passed over, not extracted, when
  // their name would lead outside `directory`, collides with what an
  // earlier entry made (the first one wins), or when they are encrypted.
  // Symbolic-link entries become regular files holding the link's text.
  // Returns "" on success, otherwise the reason the extraction stopped
  // (damaged data, disk full...), naming the entry.
  std::string ExtractAll(const std::string& directory,
                         std::vector<std::string>* names,
                         const ExtractProgressCallback& progress) const;

 private:
  struct zip* archive_ = nullptr;
};

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_ZIP_EXTRACTION_H_
