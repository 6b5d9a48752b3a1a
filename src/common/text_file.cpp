#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/folder_file.h"
#include "common/huge_pages.h"
#include "common/unique_fd.h"
#include "common/utf16_text.h"

namespace pellmark {

namespace {

std::string ReadError(const std::string& path, int errorNumber) {
  return "cannot read '" + path + "': " + std::strerror(errorNumber);
}

// Drops every CR and LF of data[0, size) in place; returns the bytes kept.
size_t DropLineBreaksIn(char* data, size_t size) {
  size_t kept = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time while they hold no break. A chunk is stored only
  // after it was loaded and only to `kept` <= `i`, so it never overwrites
  // bytes not yet read.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  while (size - i >= 16) {
    // Measured: without reading ahead the loads wait on memory, and the
    // pass costs twice the read() before it.
    __builtin_prefetch(data + std::min(i + 1024, size - 1));
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const unsigned breaks = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))));
    if (breaks == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(data + kept), chunk);
      kept += 16;
      i += 16;
      continue;
    }
    const size_t before = static_cast<size_t>(std::countr_zero(breaks));
    std::memmove(data + kept, data + i, before);
    kept += before;
    i += before + 1;
  }
#endif
  for (; i < size; ++i) {
    const char c = data[i];
    if (c != '\r' && c != '\n') data[kept++] = c;
  }
  return kept;
}

// Reads until end of file rather than trusting the size from fstat, so
// files whose size is unknown or changing (/proc) still read whole.
// Each chunk loses its line breaks while it is still in the cache and is
// then appended, so the text is written once and never zero-filled first.
bool ReadWholeFile(int fd, std::string* text, int* errorNumber) {
  constexpr size_t kChunk = 256 * 1024;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    text->reserve(static_cast<size_t>(info.st_size));
    AdviseHugePages(text->data(), text->capacity());
  }
  std::unique_ptr<char[]> chunk(new char[kChunk]);
  bool utf16 = false;
  for (;;) {
    ssize_t got = read(fd, chunk.get(), kChunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      *errorNumber = errno;
      return false;
    }
    if (got == 0) break;
    const size_t size = static_cast<size_t>(got);
    if (text->empty() && size >= 2) {
      const auto first = static_cast<unsigned char>(chunk[0]);
      const auto second = static_cast<unsigned char>(chunk[1]);
      utf16 = (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
    }
    text->append(chunk.get(), utf16 ? size : DropLineBreaksIn(chunk.get(), size));
  }
  return true;
}

}  // namespace

void DropLineBreaks(std::string* text) {
  text->resize(DropLineBreaksIn(text->data(), text->size()));
}

namespace {

// Reads the open file `fd` by the text-file rule and closes it; messages
// name `path`.
bool ReadOpenedTextFile(UniqueFd fd, const std::string& path, std::string* text,
                        std::string* error) {
  int errorNumber = 0;
  bool ok;
  try {
    ok = ReadWholeFile(fd.get(), text, &errorNumber);
  } catch (const std::bad_alloc&) {
    ok = false;
    errorNumber = ENOMEM;
  }
  fd.reset();
  if (!ok) {
    text->clear();
    text->shrink_to_fit();
    *error = ReadError(path, errorNumber);
    return false;
  }
  // UTF-16 text kept its breaks while it was read: there a CR or LF byte
  // may be half of any character. They go once it is UTF-8.
  if (ConvertMarkedUtf16(text)) DropLineBreaks(text);
  return true;
}

}  // namespace

bool ReadTextFile(const std::string& path, std::string* text,
                  std::string* error) {
  text->clear();
  // A pipe or a device named by the user would block the open, or the
  // reads, for ever: the open does not wait, and only a regular file is
  // read.
  UniqueFd fd;
  do {
    fd.reset(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  } while (!fd.valid() && errno == EINTR);
  if (!fd.valid()) {
    *error = ReadError(path, errno);
    return false;
  }
  struct stat info{};
  const bool known = fstat(fd.get(), &info) == 0;
  const int statError = errno;
  if (!known || !S_ISREG(info.st_mode)) {
    if (!known) *error = ReadError(path, statError);
    else if (S_ISDIR(info.st_mode)) *error = ReadError(path, EISDIR);
    else *error = "cannot read '" + path + "': not a regular file";
    return false;
  }
  fcntl(fd.get(), F_SETFL, fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  return ReadOpenedTextFile(std::move(fd), path, text, error);
}

bool ReadTextFileInFolder(const std::string& folder, std::string_view relative,
                          std::string* text, std::string* error) {
  text->clear();
  const std::string path = folder + "/" + std::string(relative);
  UniqueFd fd = OpenFileInFolder(folder, relative);
  if (!fd.valid()) {
    *error = ReadError(path, errno);
    return false;
  }
  return ReadOpenedTextFile(std::move(fd), path, text, error);
}

}  // namespace pellmark
