#include "support/fifo_wait.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace pellmark::testing_files {

bool ReturnsWithoutAWriter(const std::string& fifo, const std::function<void()>& read) {
  std::future<void> done = std::async(std::launch::async, read);
  if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return true;
  // Each attempt lets a reader stuck in open() or read() go on; a reader
  // that opens the FIFO once more after that is released by the next one.
  do {
    const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) close(writer);
  } while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
  return false;
}

}  // namespace pellmark::testing_files
