#ifndef PELLMARK_RENDER_SHUFFLE_RANDOM_H_
#define PELLMARK_RENDER_SHUFFLE_RANDOM_H_

#include <cstdint>

namespace pellmark {

// The small linear congruential generator that orders shuffled choices:
// the classic C run-time recurrence, giving numbers from 0 to 32767. It is
// ours rather than rand() so that no other code's draws disturb a list and
// a fixed seed always gives the same order.
class ShuffleRandom {
 public:
  explicit ShuffleRandom(uint32_t seed) : state_(seed) {}

  uint32_t Next() {
    state_ = state_ * 214013u + 2531011u;
    return (state_ >> 16) & 0x7FFFu;
  }

 private:
  uint32_t state_;
};

}  // namespace pellmark

#endif  // PELLMARK_RENDER_SHUFFLE_RANDOM_H_
