#ifndef PELLMARK_LMS_STATEMENT_JUDGEMENTS_H_
#define PELLMARK_LMS_STATEMENT_JUDGEMENTS_H_

// Questions of four (or so) statements, each judged true or false, which
// some LMSs write as one multiple-choice response with a label per
// statement.

#include <string>
#include <string_view>

namespace pellmark {

class FormBuilder;

// What the pair of buttons beside a statement posts and shows.
struct JudgementChoices {
  std::string_view trueSuffix;   // posted as the label's ident + suffix
  std::string_view falseSuffix;
  std::string trueText;          // shown beside the button, as HTML
  std::string falseText;
};

// The field that posts the judgement of the statement `labelIdent` of the
// response whose field name is `responseName`.
std::string JudgementField(const std::string& responseName, const std::string& labelIdent);

// Draws each response_label of `response` as its statement with a pair of
// radio buttons; the response's values are the judgements posted.
void RenderStatementJudgements(FormBuilder& form, int response, const JudgementChoices& choices);

}  // namespace pellmark

#endif  // PELLMARK_LMS_STATEMENT_JUDGEMENTS_H_
