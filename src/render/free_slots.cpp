#include "render/free_slots.h"

namespace pellmark {

FreeSlots::FreeSlots(const std::vector<bool>& isFree)
    : tree_(isFree.size() + 1, 0) {
  const size_t size = isFree.size();
  for (size_t i = 1; i <= size; ++i) {
    if (isFree[i - 1]) {
      tree_[i] += 1;
      ++freeCount_;
    }
    const size_t parent = i + (i & (~i + 1));
    if (parent <= size) tree_[parent] += tree_[i];
  }
  topBit_ = 1;
  while (topBit_ * 2 <= size) topBit_ *= 2;
}

size_t FreeSlots::TakeNth(size_t n) {
  // Descend the tree for the smallest position whose prefix count exceeds n.
  size_t position = 0;
  size_t remaining = n;
  for (size_t step = topBit_; step != 0 && !tree_.empty(); step /= 2) {
    const size_t next = position + step;
    if (next < tree_.size() && tree_[next] <= remaining) {
      position = next;
      remaining -= tree_[next];
    }
  }
  const size_t slot = position;  // 0-based index of the found slot
  for (size_t i = slot + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] -= 1;
  --freeCount_;
  return slot;
}

}  // namespace pellmark
