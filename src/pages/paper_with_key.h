#ifndef PELLMARK_PAGES_PAPER_WITH_KEY_H_
#define PELLMARK_PAGES_PAPER_WITH_KEY_H_

#include <optional>
#include <string_view>

#include "pages/question_paper.h"

namespace pellmark {

inline constexpr std::string_view NoAnswerKeyText =
    "This build cannot print the answer key yet; print the paper without it.";

// The options that print `source`'s paper with each item's answer key
// under it; nothing when the key cannot be printed (NoAnswerKeyText says
// why). The window's "with answer key" and the command line's --key both
// come here.
std::optional<PaperOptions> AnswerKeyPaperOptions(const PaperSource& source);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_PAPER_WITH_KEY_H_
