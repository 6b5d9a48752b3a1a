#include "archive/zip_extraction.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "archive/entry_path.h"
#include "common/unique_fd.h"

namespace pellmark {

namespace {

// Large reads and writes: with small ones the extraction is dominated by
// calls into the ZIP library and the kernel, not by inflating.
constexpr size_t kChunkSize = 1 << 20;

constexpr const char* kSizeMismatch =
    "its data does not have the size that the archive declares";

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Errors that belong to one entry's name rather than to the disk: the
// entry is passed over and the extraction goes on.
bool IsNameError(int error) {
  return error == EEXIST || error == ENOTDIR || error == EISDIR ||
         error == ELOOP || error == ENAMETOOLONG || error == EINVAL ||
         error == EILSEQ;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t done = write(fd, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

// The folders of the extraction directory, made on demand. Keeps the last
// folder open, since archives list a folder's files together.
class FolderMaker {
 public:
  explicit FolderMaker(int root) : root_(root) {}
  FolderMaker(const FolderMaker&) = delete;
  FolderMaker& operator=(const FolderMaker&) = delete;

  // The descriptor of the folder `steps` below the root, made if needed,
  // valid until the next call; -1 with errno set when it cannot be had.
  // Never follows a link.
  int Open(const std::vector<std::string>& steps) {
    if (steps.empty()) return root_;
    if (cached_.valid() && steps == cachedSteps_) return cached_.get();
    cached_.reset();
    cachedSteps_.clear();
    UniqueFd reached;  // the last step made, once below the root
    for (const std::string& step : steps) {
      const int parent = reached.valid() ? reached.get() : root_;
      if (mkdirat(parent, step.c_str(), 0700) != 0 && errno != EEXIST) return -1;
      UniqueFd next(openat(parent, step.c_str(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!next.valid()) return -1;
      reached = std::move(next);
    }
    cached_ = std::move(reached);
    cachedSteps_ = steps;
    return cached_.get();
  }

 private:
  int root_;  // borrowed
  UniqueFd cached_;
  std::vector<std::string> cachedSteps_;
};

std::string EntryContext(const std::string& name) { return "Cannot extract the entry " + name; }

Status EntryError(const std::string& name, const std::string& reason) {
  return Status::Failed(EntryContext(name) + ": " + reason);
}

// An entry under way: its name, its declared and compressed sizes and what
// has been written of it.
struct EntryLimits {
  std::optional<uint64_t> declared;
  uint64_t compressed = 0;
  uint64_t written = 0;
};

bool InflatesSuspiciously(uint64_t size, uint64_t compressed) {
  return size > kSuspectEntrySize &&
         (compressed == 0 || size / compressed >= kMaxInflationRatio);
}

Status SuspiciousEntryError(const std::string& name, uint64_t compressed) {
  return EntryError(name, "it inflates to more than " + std::to_string(kMaxInflationRatio) +
                              " times its compressed size of " + std::to_string(compressed) +
                              " bytes, as no real content does; the archive may be made to "
                              "fill the disk");
}

// Whether entries declaring `declared` bytes in all are too many for an
// archive of `archiveSize` bytes.
bool ArchiveInflatesSuspiciously(uint64_t declared, uint64_t archiveSize) {
  return declared > kSuspectArchiveSize &&
         (archiveSize > UINT64_MAX / kMaxArchiveInflationRatio ||
          declared > archiveSize * kMaxArchiveInflationRatio);
}

Status SuspiciousArchiveError(uint64_t declared, uint64_t archiveSize) {
  return Status::Failed(
      "Cannot extract the archive: its entries inflate to " + std::to_string(declared) +
      " bytes, more than " + std::to_string(kMaxArchiveInflationRatio) + " times its size of " +
      std::to_string(archiveSize) +
      " bytes, as no real content does; the archive may be made to fill the disk");
}

// A buffer left as the allocator gives it: only the pages that an entry
// fills are ever touched, where a zero-filled one would touch them all for
// every package.
class Chunk {
 public:
  explicit Chunk(size_t size) : data_(new char[size]), size_(size) {}
  char* data() { return data_.get(); }
  size_t size() const { return size_; }

 private:
  std::unique_ptr<char[]> data_;
  size_t size_;
};

// The room an archive's entries need at most, inflated and raw, up to one
// chunk each: a package of small files gets small buffers. An entry whose
// sizes are not declared gets a whole chunk.
struct ChunkSizes {
  size_t inflated = 1;
  size_t compressed = 1;
};

ChunkSizes ChunkSizesFor(zip_t* archive, int64_t entries) {
  ChunkSizes sizes;
  for (int64_t i = 0; i < entries; ++i) {
    zip_stat_t info;
    zip_stat_init(&info);
    const bool known = zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &info) == 0;
    const uint64_t inflated = known && (info.valid & ZIP_STAT_SIZE) ? info.size : kChunkSize;
    const uint64_t compressed =
        known && (info.valid & ZIP_STAT_COMP_SIZE) ? info.comp_size : kChunkSize;
    sizes.inflated = static_cast<size_t>(std::clamp<uint64_t>(inflated, sizes.inflated, kChunkSize));
    sizes.compressed =
        static_cast<size_t>(std::clamp<uint64_t>(compressed, sizes.compressed, kChunkSize));
  }
  return sizes;
}

struct ExtractionRun {
  zip_t* archive;
  FolderMaker* folders;
  Chunk* buffer;       // inflated data
  Chunk* compressed;   // raw data of deflated entries
  ExtractProgress* progress;
  const ExtractProgressCallback* callback;
};


bool IsEncrypted(zip_t* archive, zip_uint64_t index) {
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat_index(archive, index, 0, &info) != 0) return false;
  return (info.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
         info.encryption_method != ZIP_EM_NONE;
}

uint64_t CompressedSizeOf(zip_t* archive, zip_uint64_t index) {
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat_index(archive, index, 0, &info) != 0 ||
      (info.valid & ZIP_STAT_COMP_SIZE) == 0)
    return 0;
  return info.comp_size;
}

std::optional<uint64_t> DeclaredSizeOf(zip_t* archive, zip_uint64_t index) {
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat_index(archive, index, 0, &info) != 0 ||
      (info.valid & ZIP_STAT_SIZE) == 0)
    return std::nullopt;
  return info.size;
}

// Hands inflated bytes on: counts them against the declared size and the
// inflation limit, reports progress and writes them.
Status Deliver(const ExtractionRun& run, const std::string& name, int fd,
               const char* data, size_t size, EntryLimits* limits) {
  limits->written += size;
  if (limits->declared && limits->written > *limits->declared)
    return EntryError(name, kSizeMismatch);
  if (InflatesSuspiciously(limits->written, limits->compressed))
    return SuspiciousEntryError(name, limits->compressed);
  if (!WriteAll(fd, data, size)) return Status::FromErrno(EntryContext(name), errno);
  run.progress->bytesDone += size;
  if (size == kChunkSize && *run.callback && !(*run.callback)(*run.progress))
    return Status::Cancelled();
  return Status::Ok();
}

// Copies entry `index` into the already created file `fd` through the ZIP
// library's own reading. The library inflates past an entry's declared
// size, so the size is held to here: a small archive must not fill the
// disk beyond what it declares.
Status CopyEntry(const ExtractionRun& run, zip_uint64_t index,
                 const std::string& name, int fd) {
  EntryLimits limits;
  limits.declared = DeclaredSizeOf(run.archive, index);
  limits.compressed = CompressedSizeOf(run.archive, index);
  zip_file_t* file = zip_fopen_index(run.archive, index, 0);
  if (file == nullptr)
    return EntryError(name, zip_error_strerror(zip_get_error(run.archive)));
  Status failure;
  while (failure.ok()) {
    zip_int64_t got = zip_fread(file, run.buffer->data(), run.buffer->size());
    if (got < 0) {
      failure = EntryError(name, zip_error_strerror(zip_file_get_error(file)));
      break;
    }
    if (got == 0) break;
    failure = Deliver(run, name, fd, run.buffer->data(),
                      static_cast<size_t>(got), &limits);
  }
  int closed = zip_fclose(file);
  if (failure.ok() && closed != 0)
    failure = EntryError(name, ZipErrorText(closed));
  if (failure.ok() && limits.declared && limits.written != *limits.declared)
    failure = EntryError(name, kSizeMismatch);
  return failure;
}

// The sizes and checksum that inflating an entry ourselves relies on, when
// the entry is deflated and all of them are known.
std::optional<zip_stat_t> DeflatedEntryInfo(zip_t* archive, zip_uint64_t index) {
  zip_stat_t info;
  zip_stat_init(&info);
  constexpr zip_uint64_t kNeeded =
      ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
  if (zip_stat_index(archive, index, 0, &info) != 0 ||
      (info.valid & kNeeded) != kNeeded || info.comp_method != ZIP_CM_DEFLATE)
    return std::nullopt;
  return info;
}

// Copies a deflated entry by inflating its raw data with zlib. The ZIP
// library feeds zlib 8 KiB of input at a time, which makes zlib copy every
// inflated byte once more into its window; given a whole small entry and
// Z_FINISH, zlib keeps no window at all. Checks the size and the CRC.
Status InflateEntry(const ExtractionRun& run, zip_uint64_t index,
                    const std::string& name, int fd, const zip_stat_t& info) {
  zip_file_t* file = zip_fopen_index(run.archive, index, ZIP_FL_COMPRESSED);
  if (file == nullptr)
    return EntryError(name, zip_error_strerror(zip_get_error(run.archive)));
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
    zip_fclose(file);
    return EntryError(name, "cannot start inflating");
  }
  Chunk& in = *run.compressed;
  Chunk& out = *run.buffer;
  uint64_t readSoFar = 0;
  EntryLimits limits{info.size, info.comp_size, 0};
  uLong crc = crc32(0, nullptr, 0);
  bool ended = false;
  Status failure;
  while (!ended && failure.ok()) {
    if (stream.avail_in == 0 && readSoFar < info.comp_size) {
      uint64_t left = info.comp_size - readSoFar;
      size_t want = left < in.size() ? static_cast<size_t>(left) : in.size();
      zip_int64_t got = zip_fread(file, in.data(), want);
      if (got < 0) {
        failure = EntryError(name, zip_error_strerror(zip_file_get_error(file)));
        break;
      }
      if (got == 0) {
        failure = EntryError(name, "its compressed data ends too early");
        break;
      }
      readSoFar += static_cast<uint64_t>(got);
      stream.next_in = reinterpret_cast<Bytef*>(in.data());
      stream.avail_in = static_cast<uInt>(got);
    }
    int flush = readSoFar == info.comp_size ? Z_FINISH : Z_NO_FLUSH;
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    uInt inputBefore = stream.avail_in;
    int result = inflate(&stream, flush);
    size_t produced = out.size() - stream.avail_out;
    if (result == Z_STREAM_END) {
      ended = true;
    } else if (result == Z_BUF_ERROR) {
      // Z_FINISH reports an unfinished stream this way too; only a call
      // that moved nothing means the data is cut short.
      if (produced == 0 && stream.avail_in == inputBefore)
        failure = EntryError(name, "its compressed data ends too early");
    } else if (result != Z_OK) {
      failure = EntryError(
          name, stream.msg != nullptr ? stream.msg : "its data is damaged");
    }
    if (produced > 0 && failure.ok()) {
      crc = crc32_z(crc, reinterpret_cast<const Bytef*>(out.data()), produced);
      failure = Deliver(run, name, fd, out.data(), produced, &limits);
    }
  }
  inflateEnd(&stream);
  zip_fclose(file);
  if (failure.ok() && limits.written != info.size)
    failure = EntryError(name, kSizeMismatch);
  if (failure.ok() && crc != info.crc)
    failure = EntryError(name, ZipErrorText(ZIP_ER_CRC));
  return failure;
}

// Extracts one entry; an entry that cannot be extracted under its name
// (see IsNameError), or is encrypted, is passed over and gives ok.
Status ExtractEntry(const ExtractionRun& run, zip_uint64_t index, const std::string& name) {
  std::optional<EntryPath> path = SafeEntryPath(name);
  if (!path) return Status::Ok();
  int folder = run.folders->Open(path->folders);
  if (folder < 0)
    return IsNameError(errno) ? Status::Ok() : Status::FromErrno(EntryContext(name), errno);
  if (path->fileName.empty()) return Status::Ok();
  if (IsEncrypted(run.archive, index)) return Status::Ok();
  // Refused before a byte is written when the header already says so.
  std::optional<uint64_t> declared = DeclaredSizeOf(run.archive, index);
  const uint64_t compressed = CompressedSizeOf(run.archive, index);
  if (declared && InflatesSuspiciously(*declared, compressed))
    return SuspiciousEntryError(name, compressed);

  // A later entry of the same name replaces the file, as extracting every
  // entry in order does; O_NOFOLLOW keeps it from writing through a link.
  UniqueFd file(openat(folder, path->fileName.c_str(),
                       O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!file.valid())
    return IsNameError(errno) ? Status::Ok() : Status::FromErrno(EntryContext(name), errno);
  std::optional<zip_stat_t> deflated = DeflatedEntryInfo(run.archive, index);
  Status failure = deflated ? InflateEntry(run, index, name, file.get(), *deflated)
                            : CopyEntry(run, index, name, file.get());
  // Closed by hand: on some file systems a full disk shows only here.
  if (close(file.release()) != 0 && failure.ok())
    failure = Status::FromErrno(EntryContext(name), errno);
  return failure;
}

}  // namespace

ZipReader::~ZipReader() {
  if (archive_ != nullptr) zip_discard(archive_);
}

Status ZipReader::Open(const std::string& path) {
  if (archive_ != nullptr) zip_discard(archive_);
  archive_ = nullptr;
  // A pipe or a device in the archive's place would block the open or the
  // reads: the open does not wait, and only a regular file is read.
  UniqueFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return Status::Failed(std::strerror(errno));
  struct stat info{};
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
    return Status::Failed(S_ISDIR(info.st_mode) ? std::strerror(EISDIR)
                                                : "This is not a regular file.");
  fcntl(fd.get(), F_SETFL, fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  archiveSize_ = static_cast<uint64_t>(info.st_size);
  int code = 0;
  archive_ = zip_fdopen(fd.get(), 0, &code);
  if (archive_ == nullptr) return Status::Failed(ZipErrorText(code));
  // The archive closes the descriptor from now on.
  fd.release();
  return Status::Ok();
}

std::string ZipReader::RootManifestName() const {
  std::string found;
  for (int64_t i = 0; i < EntryCount(); ++i) {
    std::optional<EntryPath> path = SafeEntryPath(EntryName(i));
    if (!path || !path->folders.empty() || path->fileName.size() != 15) continue;
    if (path->fileName == "imsmanifest.xml") return path->fileName;
    if (found.empty() && strncasecmp(path->fileName.c_str(), "imsmanifest.xml", 15) == 0)
      found = path->fileName;
  }
  return found;
}

int64_t ZipReader::EntryCount() const {
  if (archive_ == nullptr) return 0;
  return zip_get_num_entries(archive_, 0);
}

std::string ZipReader::EntryName(int64_t index) const {
  if (archive_ == nullptr || index < 0) return "";
  const char* name =
      zip_get_name(archive_, static_cast<zip_uint64_t>(index), 0);
  return name == nullptr ? std::string() : std::string(name);
}

uint64_t ZipReader::DeclaredSize() const {
  uint64_t total = 0;
  for (int64_t i = 0; i < EntryCount(); ++i) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &info) != 0 ||
        (info.valid & ZIP_STAT_SIZE) == 0)
      continue;
    total = info.size > UINT64_MAX - total ? UINT64_MAX : total + info.size;
  }
  return total;
}

std::string ZipReader::EntryHead(int64_t index, size_t bytes) const {
  if (archive_ == nullptr || index < 0 || index >= EntryCount()) return "";
  const auto entry = static_cast<zip_uint64_t>(index);
  if (IsEncrypted(archive_, entry)) return "";
  zip_file_t* file = zip_fopen_index(archive_, entry, 0);
  if (file == nullptr) return "";
  std::string head(bytes, '\0');
  size_t filled = 0;
  while (filled < bytes) {
    const zip_int64_t got = zip_fread(file, head.data() + filled, bytes - filled);
    if (got <= 0) break;
    filled += static_cast<size_t>(got);
  }
  zip_fclose(file);
  head.resize(filled);
  return head;
}

Status ZipReader::ExtractAll(const std::string& directory, std::vector<std::string>* names,
                             const ExtractProgressCallback& callback) const {
  if (archive_ == nullptr) return Status::Failed("No archive is open.");
  const uint64_t declared = DeclaredSize();
  if (ArchiveInflatesSuspiciously(declared, archiveSize_))
    return SuspiciousArchiveError(declared, archiveSize_);
  const UniqueFd root(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!root.valid()) return Status::FromErrno("Cannot open " + directory, errno);

  ExtractProgress progress;
  progress.entriesTotal = EntryCount();
  progress.bytesTotal = declared;
  const ChunkSizes sizes = ChunkSizesFor(archive_, progress.entriesTotal);
  Chunk buffer(sizes.inflated);
  Chunk compressed(sizes.compressed);
  FolderMaker folders(root.get());
  ExtractionRun run{archive_, &folders, &buffer, &compressed, &progress, &callback};
  for (int64_t i = 0; i < progress.entriesTotal; ++i) {
    names->push_back(EntryName(i));
    Status entry = ExtractEntry(run, static_cast<zip_uint64_t>(i), names->back());
    if (!entry.ok()) return entry;
    ++progress.entriesDone;
    if (callback && !callback(progress)) return Status::Cancelled();
  }
  return Status::Ok();
}

}  // namespace pellmark
