#ifndef PELLMARK_LMS_LMS_SCORING_H_
#define PELLMARK_LMS_LMS_SCORING_H_

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellmark {

class FormBuilder;
class ResponseProcessor;
class XmlDocument;

// Pieces that LMS rules share when they score an item themselves.

// An answer that a scoring condition asks for, with what it is worth.
struct ScoredValue {
  std::string value;  // the varequal text, trimmed
  double points = 0;  // the Set or Add of its respcondition
};

// For each respident: the varequal texts (outside any not) of the
// respconditions that raise the item's score variable, in document order.
std::map<std::string, std::vector<ScoredValue>> ScoringValues(const ResponseProcessor& processor);

// The amount `respcondition` sets or adds to the score variable; 0 when it
// raises nothing.
double ScoreRaise(const ResponseProcessor& processor, int respcondition);

// The largest amount any respcondition sets or adds to the score variable;
// 0 when none does.
double LargestRaise(const ResponseProcessor& processor);

// `text` without surrounding white space and with ASCII letters in lower
// case, as LMSs compare typed answers.
std::string NormalisedAnswer(std::string_view text);

// The first value the form posted for the response with this ident (not a
// field name); nullopt when the form carried no such response.
std::optional<std::string> PostedValue(const ResponseProcessor& processor,
                                       std::string_view respident);

// Every value posted for the response with this ident, without the white
// space around it; empty ones left out.
std::set<std::string> PostedValues(const ResponseProcessor& processor, std::string_view respident);

// The score variable's declared maxvalue; nullopt when it declares none.
std::optional<double> MaxScore(const ResponseProcessor& processor);

// Sets the score variable (the first declared) to `points`, within its
// limits and in its own number format.
void SetScore(ResponseProcessor& processor, double points);

// The direct response elements of the item's presentation, at any depth,
// in document order.
std::vector<int> ResponseElements(const XmlDocument& document, int presentation);

// The response_label elements of `response`, at any depth, in document order.
std::vector<int> ResponseLabels(const XmlDocument& document, int response);

// Declares the decvars of every outcomes of `resprocessing`, taking a
// variable as Decimal when `readAsDecimal` accepts its vartype (LMSs that
// write a type of their own, or none, for decimal scores).
void DeclareOutcomesOf(ResponseProcessor& processor, int resprocessing,
                       bool (*readAsDecimal)(std::string_view vartype));

// Forgets what the item's processing scored so far and runs `resprocessing`
// again, its outcomes declared as DeclareOutcomesOf does; with
// ConditionsRun::Every, each condition is evaluated whatever its continue
// says.
enum class ConditionsRun { UntilOneStops, Every };
void RescoreWithDecimalOutcomes(ResponseProcessor& processor, int resprocessing,
                                bool (*readAsDecimal)(std::string_view vartype),
                                ConditionsRun run = ConditionsRun::UntilOneStops);

// A vartype LMSs leave out when they mean decimal scores.
bool IsUntyped(std::string_view vartype);

// Each response_label of `response` as a drop-down option: its ident, and
// the HTML of every material inside it.
std::vector<std::pair<std::string, std::string>> LabelOptions(FormBuilder& form, int response);

}  // namespace pellmark

#endif  // PELLMARK_LMS_LMS_SCORING_H_
