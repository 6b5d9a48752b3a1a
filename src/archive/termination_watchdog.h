#ifndef PELLMARK_ARCHIVE_TERMINATION_WATCHDOG_H_
#define PELLMARK_ARCHIVE_TERMINATION_WATCHDOG_H_

#include <chrono>
#include <functional>

namespace pellmark {

// Makes the termination signals (TERM, INT, HUP) end the program even when
// its main loop is stuck. The signal handler only wakes a thread of the
// watchdog's own; that thread passes the signal to `askToQuit`, so the
// program can end in order, and if it is still running `grace` later,
// removes the temporary directories this process made
// (RemoveOwnTemporaryDirectories) and ends it with status 128 + signal.
//
// `askToQuit` runs on the watchdog's thread, so it may only hand the
// request on to the main loop; it is called once, for the first signal.
// Starts once per process: later calls change nothing and return true.
// Returns false, leaving the signals as they were, when the thread or its
// pipe cannot be had.
bool StartTerminationWatchdog(std::function<void(int signalNumber)> askToQuit,
                              std::chrono::milliseconds grace = std::chrono::seconds(1));

}  // namespace pellmark

#endif  // PELLMARK_ARCHIVE_TERMINATION_WATCHDOG_H_
