#ifndef PELLMARK_RESPONSE_RESPONSE_PROCESSOR_H_
#define PELLMARK_RESPONSE_RESPONSE_PROCESSOR_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/host.h"
#include "render/item_renderer.h"
#include "response/item_control.h"
#include "response/item_rule.h"
#include "response/outcome_variable.h"
#include "response/processing_kind.h"

namespace pellmark {

// Evaluates an item's resprocessing against the answers of a posted form
// and lists the outcome. Being a renderer (and so a submitted form) itself,
// one object decodes the answers, renders the item again with them, judges
// them and builds the result section. One processor serves one evaluation:
//   Decode, SetBaseLocation, LoadItem, SetItemRule, SetReviewMode, Render,
//   ProcessResponses, ResultSection.
// Nothing here stops on bad input: every problem becomes a message in
// `errors`, each ending in "<br>", and processing goes on.
class ResponseProcessor : public ItemRenderer {
 public:
  // `host` hears the XML reader's debug box; null means DefaultHost().
  explicit ResponseProcessor(Host* host = nullptr);
  ~ResponseProcessor() override;

  // The rule of the item's question type (an LMS's, see src/lms), which
  // renders and scores the item with the literal reading; for the item
  // loaded last.
  void SetItemRule(RuledItem item);

  // Runs the whole resprocessing element: declares the variables of every
  // outcomes element and evaluates respconditions in document order until
  // one matches without continue="Yes". Call after Render, which sets the
  // item prefix the comparisons use. Returns whether `errors` is empty.
  // An item whose question type an LMS rule answers is then scored by that
  // rule, which says so in the result section.
  bool ProcessResponses();

  // The literal walk of ProcessResponses, from fresh variables, feedback and
  // errors; LMS rules run it again when they read comparisons otherwise.
  void RunResprocessing();
  // The same walk with each conditionvar read as the group `readingOf`
  // gives for it (ProcessingAnd is the literal reading).
  void RunResprocessing(const std::function<int(int conditionvar)>& readingOf);

  // When set, comparisons whose submitted value and text both read as
  // whole numbers compare as numbers ("4.0" equals 4); others as before.
  void SetNumericComparisons(bool numeric) { numericComparisons_ = numeric; }

  // Evaluates one respcondition and, when its conditionvar holds, runs the
  // setvar and displayfeedback actions that follow the conditionvar.
  // Returns whether later respconditions are still to be evaluated.
  bool EvaluateRespcondition(int respcondition, int conditionReading = ProcessingAnd);

  // A conditionvar or and (ProcessingAnd), or (ProcessingOr) or not
  // (ProcessingNot) over all its children, without early exit. An empty
  // group is false, so an empty not is true. Unsupported children, and
  // groups nested deeper than kMaxConditionNesting, add a message and keep
  // the previous child's value.
  bool EvaluateGroup(int group, int groupKind);

  // One varequal/vargt/vargte/varlt/varlte against the submitted response
  // named by its respident; false when the form carried no such response.
  // An `index` (from 1) compares the value at that place of an ordered or
  // multiple response only.
  bool EvaluateComparison(int comparison, int comparisonKind);

  // A condition's text as the answer it stands for: its character and
  // entity references decoded ("A &amp; B" asks for "A & B"), characters
  // beyond ASCII written as the page writes them.
  std::string ConditionText(int condition) const;

  // varinside (a posted point inside the area), varsubset (all chosen
  // values among the listed ones, something chosen; with setmatch="Partial"
  // one of them), varsubstring, unanswered (nothing posted for the
  // response), the duration conditions and var_extension (never met, with a
  // note); nullopt for any other kind.
  std::optional<bool> EvaluateFurtherCondition(int condition, int kind);

  // durequal/durlt/durlte/durgt/durgte: the seconds the page measured
  // between showing the item and sending it, against the condition's
  // number. Not met, with a note, when the form carried no time.
  bool EvaluateDuration(int condition, int kind);

  // Adds a line to `notes` unless it is there already.
  void AddNote(std::string_view line);

  // Appends the variable a decvar declares, also when the name is taken.
  void DeclareVariable(int decvar);
  // Index of the first variable named exactly `name`, or -1.
  int FindVariable(std::string_view name) const;
  // Changes the named variable (SCORE when unnamed) by the action (Set when
  // none); an undeclared variable is ignored, a refused action is reported.
  void ExecuteSetvar(int setvar);

  // The shown feedback, the variables with their values, and the error
  // block when there were errors. Feedback is shown as the item's
  // itemcontrol (over `inheritedControl`) allows: response feedback bare,
  // hints and solutions each under its heading, and the solutions no
  // displayfeedback named after the rest. Beside each variable: whether it
  // reaches its cut value, and its interpretvar material for the candidate.
  std::string ResultSection();

  // Condition groups nested deeper than this are not evaluated, so that a
  // hostile item cannot exhaust the stack.
  static constexpr int kMaxConditionNesting = 128;

  std::vector<OutcomeVariable> variables;
  // The outcomes of each resprocessing after the first, with its scoremodel.
  struct ScoringModel {
    std::string name;
    std::vector<OutcomeVariable> variables;
  };
  std::vector<ScoringModel> furtherModels;
  // The linkrefid of each displayfeedback run, each followed by "\n".
  std::string feedbackIds;
  // The kind of each feedback in feedbackIds, in the same order (its
  // feedbacktype or what the itemfeedback holds); missing entries are
  // Response.
  std::vector<FeedbackKind> feedbackKinds;
  // What the item's section and assessment let the candidate see; the item's
  // own itemcontrol applies over it.
  ItemControl inheritedControl;
  std::string errors;
  // What the evaluation could not judge and took as not met (a response time
  // the page did not send, an extension condition), each line ending in
  // "<br>". Shown under the outcome; never an error.
  std::string notes;
  bool conditionMatched = false;
  // The line under the score of an item an LMS rule scored; "" otherwise.
  std::string scoredAs;

 private:
  bool EvaluateGroupAt(int group, int groupKind, int nesting);
  // Declares the outcomes of one resprocessing and runs its conditions;
  // interpretations are kept for the first only.
  void RunBlock(int block, const std::function<int(int conditionvar)>& readingOf, bool first);

  RuledItem ruled_;
  void ReportUnsupported(int element);

  // result_section.cpp: the pieces of ResultSection and what processing
  // keeps for them.
  void RecordFeedback(int displayfeedback);
  void NoteInterpretation(int interpretvar);
  std::string FeedbackHtml(const ItemControl& control);
  std::string VariableNotes(const OutcomeVariable& variable, std::size_t index);
  // The interpretvar elements met, each with the variable it names.
  std::vector<std::pair<std::string, int>> interpretations_;

  bool numericComparisons_ = false;
};

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_RESPONSE_PROCESSOR_H_
