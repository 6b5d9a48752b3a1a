#ifndef PELLMARK_COMMON_HUGE_PAGES_H_
#define PELLMARK_COMMON_HUGE_PAGES_H_

#include <cstddef>

namespace pellmark {

// Asks the system to back the whole 2 MB stretches of [data, data + size)
// with huge pages. A large buffer that is filled once (a file's text, its
// list of blocks) then takes one page fault per 2 MB instead of one per
// 4 KB, which is most of the cost of reading a large file. A hint only:
// small buffers and systems that do not allow it are left as they are.
void AdviseHugePages(void* data, size_t size);

}  // namespace pellmark

#endif  // PELLMARK_COMMON_HUGE_PAGES_H_
