#ifndef PELLMARK_QTI2_QTI2_PAGE_STATE_H_
#define PELLMARK_QTI2_QTI2_PAGE_STATE_H_

#include "qti2/qti2_evaluation.h"
#include "qti2/qti2_posted_form.h"
#include "qti2/qti2_tree.h"

namespace pellmark::qti2 {

// What an item page shows of the item's session besides its body: the
// values of its variables and, on a result page, the fields as posted.
// The pointers are borrowed and must outlive the page being written.
struct PageState {
  // The item's variables: template values and outcome defaults on a
  // preview, the values after processing on a result page. Null shows
  // every template block and printed variable as if nothing was drawn.
  const ItemResult* variables = nullptr;
  // Response processing has run: feedback takes part only then, since
  // the candidate sees none before the first attempt ends.
  bool processed = false;
  // An adaptive item: its feedback in the body (not modal feedback)
  // follows the outcomes' values from the start, since such an item may
  // build its first screen from it (a story chosen by an outcome's
  // default value).
  bool adaptive = false;
  // The fields the page posted, to be filled in again; null on a fresh page.
  const PostedFields* answers = nullptr;
  // The fields show the answers but take no more (the attempt is over).
  bool locked = false;
};

// Whether a feedback element (feedbackBlock, feedbackInline,
// modalFeedback) or a template element (templateBlock, templateInline)
// shows: with showHide "show" when its variable has the element's
// identifier (a single value equal to it, a container holding it), with
// "hide" when it has not. Feedback shows only after processing, but for
// the body feedback of an adaptive item.
bool IsShown(const BodyNode& element, const PageState& state);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_PAGE_STATE_H_
