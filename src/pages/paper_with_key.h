#ifndef PELLMARK_PAGES_PAPER_WITH_KEY_H_
#define PELLMARK_PAGES_PAPER_WITH_KEY_H_

#include "pages/question_paper.h"

namespace pellmark {

// The options that print `source`'s paper with each item's answer key
// under it, kept on the item's page. The window's "with answer key" and
// the command line's --key both come here. `source` must outlive them.
PaperOptions AnswerKeyPaperOptions(const PaperSource& source);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_PAPER_WITH_KEY_H_
