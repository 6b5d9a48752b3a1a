#ifndef PELLMARK_TESTS_SUPPORT_FIFO_WAIT_H_
#define PELLMARK_TESTS_SUPPORT_FIFO_WAIT_H_

#include <functional>
#include <string>

namespace pellmark::testing_files {

// Runs `read`, which reads the FIFO at `fifo`, on a thread of its own and
// gives it a generous ten seconds. When it has not returned by then, it is
// stuck waiting for a writer: a writer then opens the FIFO and closes it
// again, so that the read comes back with nothing and the test fails
// instead of hanging. True when `read` returned by itself.
bool ReturnsWithoutAWriter(const std::string& fifo, const std::function<void()>& read);

}  // namespace pellmark::testing_files

#endif  // PELLMARK_TESTS_SUPPORT_FIFO_WAIT_H_
