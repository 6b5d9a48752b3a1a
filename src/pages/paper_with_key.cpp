#include "pages/paper_with_key.h"

namespace pellmark {

std::optional<PaperOptions> AnswerKeyPaperOptions(const PaperSource&) {
  return std::nullopt;
}

}  // namespace pellmark
