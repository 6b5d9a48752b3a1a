#ifndef PELLMARK_LMS_QUESTION_TYPE_TABLE_H_
#define PELLMARK_LMS_QUESTION_TYPE_TABLE_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "response/item_rule.h"

namespace pellmark {

// Draws one response of an item of the row's type and returns true, or
// returns false to leave it to the standard rendering (having changed the
// form around it, perhaps).
using RenderTypeResponse = bool (*)(FormBuilder& form, int response);
// Appends what the form needs after the presentation.
using FinishTypeForm = void (*)(FormBuilder& form);
// Sets the outcome as the LMS scores the type and returns true, or returns
// false to let the literal outcome stand.
using ScoreType = bool (*)(ResponseProcessor& processor);

// Answers the LMS takes as right that the item's conditions do not spell
// (ItemRule::KeyAnswers).
using KeyTypeAnswers = std::vector<KeyAnswer> (*)(const ResponseProcessor& processor);

// One question type of an LMS and all that its rule does differently for it.
struct QuestionTypeRow {
  std::string_view name;  // as the item's metadata writes it
  RenderTypeResponse render = nullptr;  // null: the standard form
  ScoreType score = nullptr;            // null: the literal outcome
  // The line under the score; "" for "Scored as <LMS> scores <type>".
  std::string_view scoredAs = {};
  bool takesAnswers = true;
  // Scored from the item's own metadata, resprocessing or not.
  bool scoresWithoutResprocessing = false;
  FinishTypeForm finish = nullptr;
  KeyTypeAnswers key = nullptr;  // null: the key comes from the conditions
};

// An LMS rule whose question types are the rows of one table: each answer
// it gives about a type is read from that type's row. A type without a row
// is left to the literal reading.
class TabledItemRule : public ItemRule {
 public:
  bool RenderResponse(FormBuilder& form, const std::string& type, int response) const override;
  void FinishForm(FormBuilder& form, const std::string& type) const override;
  bool Score(ResponseProcessor& processor, const std::string& type) const override;
  std::string ScoredAsLine(const std::string& type) const override;
  bool TakesAnswers(const std::string& type) const override;
  bool ScoresWithoutResprocessing(const std::string& type) const override;
  std::vector<KeyAnswer> KeyAnswers(const ResponseProcessor& processor,
                                    const std::string& type) const override;

 protected:
  // `types` must outlive the rule (a table at namespace scope).
  explicit TabledItemRule(std::span<const QuestionTypeRow> types) : types_(types) {}

  // `type` when the table has a row for it, else "".
  std::string Known(std::string type) const;

 private:
  const QuestionTypeRow* Find(std::string_view type) const;

  std::span<const QuestionTypeRow> types_;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_QUESTION_TYPE_TABLE_H_
