#include "archive/termination_watchdog.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

#include "archive/temp_directory.h"
#include "support/scratch_folder.h"

namespace pellmark {
namespace {

using testing_files::ListFolder;
using testing_files::ScopedTmpdir;
using testing_files::ScratchFolder;

// A viewer in a child process: it extracts into a temporary directory,
// starts the watchdog and then either never returns to its main loop, or
// ends in order as soon as the watchdog asks it to.
[[noreturn]] void RunChild(bool endsInOrder, int readyPipe, int askedPipe) {
  std::string directory;
  if (!MakeTemporaryDirectory(&directory).ok()) _exit(90);
  std::ofstream(directory + "/page.html") << "<p>extracted</p>";
  int quitPipe[2];
  if (pipe(quitPipe) != 0) _exit(91);
  const bool started = StartTerminationWatchdog([=](int signalNumber) {
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    if (write(askedPipe, &number, 1) != 1 || (endsInOrder && write(quitPipe[1], &number, 1) != 1))
      _exit(92);
  });
  if (!started) _exit(93);
  if (write(readyPipe, "r", 1) != 1) _exit(94);
  if (endsInOrder) {
    unsigned char number = 0;
    while (read(quitPipe[0], &number, 1) != 1) {
    }
    RemoveOwnTemporaryDirectories();
    _exit(0);
  }
  for (;;) pause();  // a main loop that never comes back
}

TEST(TerminationWatchdogTest, EndsTheProgramAndRemovesItsFoldersWhenItsLoopIsStuck) {
  struct Case {
    const char* name;
    int signalNumber;
    bool endsInOrder;
    int expectedStatus;
  };
  const Case cases[] = {
      {"TERM, stuck", SIGTERM, false, 128 + SIGTERM},
      {"INT, stuck", SIGINT, false, 128 + SIGINT},
      {"HUP, stuck", SIGHUP, false, 128 + SIGHUP},
      {"TERM, ending in order in time", SIGTERM, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    ScopedTmpdir tmpdir(folder.path());
    int ready[2], asked[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(asked), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) RunChild(c.endsInOrder, ready[1], asked[1]);
    close(ready[1]);
    close(asked[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(ListFolder(folder.path()).size(), 1u);
    ASSERT_EQ(kill(child, c.signalNumber), 0);
    // A generous bound, so that only a program that never ends fails.
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; waited < 200 && ended == 0; ++waited) {
      ended = waitpid(child, &status, WNOHANG);
      if (ended == 0) usleep(50000);
    }
    if (ended == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "still running ten seconds after the signal";
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << status;
      EXPECT_EQ(WEXITSTATUS(status), c.expectedStatus);
    }
    unsigned char number = 0;
    EXPECT_EQ(read(asked[0], &number, 1), 1);
    EXPECT_EQ(number, c.signalNumber);
    EXPECT_EQ(ListFolder(folder.path()), std::vector<std::string>());
    close(ready[0]);
    close(asked[0]);
  }
}

}  // namespace
}  // namespace pellmark
