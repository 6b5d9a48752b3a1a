#ifndef PELLMARK_RENDER_FREE_SLOTS_H_
#define PELLMARK_RENDER_FREE_SLOTS_H_

#include <cstddef>
#include <vector>

namespace pellmark {

// A set of slot indexes that answers "which is the n-th free slot" and
// takes it, each in logarithmic time, so that shuffling a long choice list
// stays far from quadratic.
class FreeSlots {
 public:
  // `isFree[i]` says whether slot i starts free.
  explicit FreeSlots(const std::vector<bool>& isFree);

  size_t FreeCount() const { return freeCount_; }

  // Returns the index of the free slot with rank `n` (0 = the lowest free
  // index) and marks it taken. Precondition: n < FreeCount().
  size_t TakeNth(size_t n);

 private:
  std::vector<size_t> tree_;  // Fenwick tree of free counts, 1-based
  size_t freeCount_ = 0;
  size_t topBit_ = 0;
};

}  // namespace pellmark

#endif  // PELLMARK_RENDER_FREE_SLOTS_H_
