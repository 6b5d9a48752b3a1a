#include "lms/question_type_table.h"

namespace pellmark {

const QuestionTypeRow* TabledItemRule::Find(std::string_view type) const {
  for (const QuestionTypeRow& row : types_)
    if (row.name == type) return &row;
  return nullptr;
}

std::string TabledItemRule::Known(std::string type) const {
  return Find(type) != nullptr ? type : std::string();
}

bool TabledItemRule::RenderResponse(FormBuilder& form, const std::string& type,
                                    int response) const {
  const QuestionTypeRow* row = Find(type);
  return row != nullptr && row->render != nullptr && row->render(form, response);
}

void TabledItemRule::FinishForm(FormBuilder& form, const std::string& type) const {
  const QuestionTypeRow* row = Find(type);
  if (row != nullptr && row->finish != nullptr) row->finish(form);
}

bool TabledItemRule::Score(ResponseProcessor& processor, const std::string& type) const {
  const QuestionTypeRow* row = Find(type);
  return row != nullptr && row->score != nullptr && row->score(processor);
}

std::string TabledItemRule::ScoredAsLine(const std::string& type) const {
  const QuestionTypeRow* row = Find(type);
  if (row != nullptr && !row->scoredAs.empty()) return std::string(row->scoredAs);
  return ItemRule::ScoredAsLine(type);
}

bool TabledItemRule::TakesAnswers(const std::string& type) const {
  const QuestionTypeRow* row = Find(type);
  return row == nullptr || row->takesAnswers;
}

bool TabledItemRule::ScoresWithoutResprocessing(const std::string& type) const {
  const QuestionTypeRow* row = Find(type);
  return row != nullptr && row->scoresWithoutResprocessing;
}

std::vector<KeyAnswer> TabledItemRule::KeyAnswers(const ResponseProcessor& processor,
                                                  const std::string& type) const {
  const QuestionTypeRow* row = Find(type);
  if (row == nullptr || row->key == nullptr) return {};
  return row->key(processor);
}

}  // namespace pellmark
