#ifndef PELLMARK_LMS_ILIAS_LONG_MENU_H_
#define PELLMARK_LMS_ILIAS_LONG_MENU_H_

namespace pellmark {

class FormBuilder;
class ResponseProcessor;

// ILIAS's long menu question: a text whose gaps are marked "[Longmenu n]",
// a response_str "LongMenu_n" a gap whose labels hold the menu's entries
// (each a fieldentry in its material), and a condition per entry adding
// its points. The metadata's "gapTypes" (a JSON list, 0 a drop-down, 1 a
// text field) says how each gap is answered; the gap stands at its mark.
bool RenderIliasLongMenu(FormBuilder& form, int response);

// The conditions as written, the points read as decimals (ILIAS declares a
// bare decvar and gives half points).
bool ScoreIliasLongMenu(ResponseProcessor& processor);

}  // namespace pellmark

#endif  // PELLMARK_LMS_ILIAS_LONG_MENU_H_
