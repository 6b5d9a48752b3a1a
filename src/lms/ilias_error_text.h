#ifndef PELLMARK_LMS_ILIAS_ERROR_TEXT_H_
#define PELLMARK_LMS_ILIAS_ERROR_TEXT_H_

namespace pellmark {

class FormBuilder;
class ResponseProcessor;

// ILIAS's error text question has no response element: its metadata gives
// the text ("errortext", a wrong word marked #word, a wrong passage
// ((several words))), each error's points ("errordata", PHP-serialised
// [right text, wrong text, points] lists) and the points for marking a
// word that is right ("points_wrong", usually below 0). Each word of the
// text is a box to tick. An error earns its points when all its words are
// ticked; each other word ticked earns points_wrong; the total is never
// below 0.
void FinishIliasErrorText(FormBuilder& form);
bool ScoreIliasErrorText(ResponseProcessor& processor);

}  // namespace pellmark

#endif  // PELLMARK_LMS_ILIAS_ERROR_TEXT_H_
