#ifndef PELLMARK_COMMON_UNIQUE_FD_H_
#define PELLMARK_COMMON_UNIQUE_FD_H_

#include <unistd.h>

#include <cerrno>

namespace pellmark {

// Owns one file descriptor and closes it when it goes, so that no path
// out of a function leaks one or closes it twice. Move-only; -1 when it
// owns nothing.
//
// Closing never changes errno: code that failed on a call reads errno
// after its descriptors were cleaned up, and must see that call's error.
class UniqueFd {
 public:
  UniqueFd() = default;
  // Takes `fd` over; -1 (or any negative value, as open() returns) for none.
  explicit UniqueFd(int fd) : fd_(fd < 0 ? -1 : fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }

  bool valid() const { return fd_ >= 0; }
  // The descriptor, still owned here; -1 when there is none.
  int get() const { return fd_; }
  // Hands the descriptor over to the caller, who closes it; -1 when there
  // is none.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes the descriptor owned so far and takes `fd` over.
  void reset(int fd = -1) {
    if (fd_ >= 0) {
      const int saved = errno;
      close(fd_);
      errno = saved;
    }
    fd_ = fd < 0 ? -1 : fd;
  }

 private:
  int fd_ = -1;
};

}  // namespace pellmark

#endif  // PELLMARK_COMMON_UNIQUE_FD_H_
