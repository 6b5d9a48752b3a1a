#include "archive/termination_watchdog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "archive/temp_directory.h"

namespace pellmark {

namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The end of the pipe that the handler writes the signal's number to.
int signalPipeWrite = -1;

// Runs in the handler: write() is async-signal-safe, and the pipe does not
// block, so a second signal while the first is pending is simply dropped.
void OnTerminationSignal(int signalNumber) {
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signalNumber);
  [[maybe_unused]] const ssize_t written = write(signalPipeWrite, &number, 1);
  errno = savedErrno;
}

void Watch(int pipeRead, std::function<void(int)> askToQuit, std::chrono::milliseconds grace) {
  unsigned char number = 0;
  ssize_t got;
  do {
    got = read(pipeRead, &number, 1);
  } while (got < 0 && errno == EINTR);
  if (got != 1) return;
  askToQuit(number);
  std::this_thread::sleep_for(grace);
  // The main loop did not end the program in time.
  RemoveOwnTemporaryDirectories();
  _exit(128 + number);
}

}  // namespace

bool StartTerminationWatchdog(std::function<void(int)> askToQuit,
                              std::chrono::milliseconds grace) {
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  if (signalPipeWrite >= 0) return true;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
  try {
    // Never joined: it waits for a signal as long as the program runs.
    std::thread(Watch, ends[0], std::move(askToQuit), grace).detach();
  } catch (const std::system_error&) {
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  signalPipeWrite = ends[1];
  struct sigaction action{};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : kTerminationSignals) sigaction(signalNumber, &action, nullptr);
  return true;
}

}  // namespace pellmark
