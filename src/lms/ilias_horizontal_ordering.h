#ifndef PELLMARK_LMS_ILIAS_HORIZONTAL_ORDERING_H_
#define PELLMARK_LMS_ILIAS_HORIZONTAL_ORDERING_H_

namespace pellmark {

class FormBuilder;
class ResponseProcessor;

// ILIAS's horizontal ordering question has no response element: its
// metadata gives the elements in their right order ("ordertext", split at
// the "separator", by default "::", or at white space when the text holds
// no separator) and the item's "points". The elements are shown in
// alphabetical order, each with a drop-down of the places 1 to n; all in
// their places earn the points, anything else nothing, as in ILIAS.
void FinishIliasHorizontalOrdering(FormBuilder& form);
bool ScoreIliasHorizontalOrdering(ResponseProcessor& processor);

}  // namespace pellmark

#endif  // PELLMARK_LMS_ILIAS_HORIZONTAL_ORDERING_H_
