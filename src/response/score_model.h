#ifndef PELLMARK_RESPONSE_SCORE_MODEL_H_
#define PELLMARK_RESPONSE_SCORE_MODEL_H_

#include <optional>
#include <span>
#include <string_view>

namespace pellmark {

// The ways a test or section turns the outcomes of its items into one
// value (the scoremodel of its outcomes_processing).
enum class ScoreModel {
  SumOfScores,
  WeightedSumOfScores,
  NumberCorrect,
  NumberCorrectAttempted,
  WeightedNumberCorrect,
  WeightedNumberCorrectAttempted,
  BestKFromN,
  GuessingPenalty,
  WeightedGuessingPenalty,
};

// The model a scoremodel attribute names, in any letter case
// ("SumofScores" and "SumOfScores" alike). The "ParameterWeighted..."
// spellings name the weighted models, their weights coming from the
// objects_parameter of the condition an item meets. nullopt for a name
// this reader does not know.
std::optional<ScoreModel> ScoreModelNamed(std::string_view name);

// What one item (or section) brings to the model.
struct ScoredObject {
  int element = -1;      // the item element, for the conditions that pick it
  double score = 0;      // its score, in test points
  double maxScore = 0;   // what it can earn; 0 when unknown
  bool attempted = false;
  bool correct = false;  // earned all it can
  double weight = 1;
  // What a wrong answer costs under a guessing penalty (before weight).
  double penalty = 0;
};

struct ModelValue {
  double value = 0;
  double maximum = 0;  // the most the objects could give
};

// `objects` scored by `model`. BestKFromN sums the `bestK` highest scores
// (all of them when bestK is 0 or more than there are). The *Attempted
// models count only the attempted objects, also in the maximum.
ModelValue ApplyScoreModel(ScoreModel model, std::span<const ScoredObject> objects,
                           int bestK = 0);

}  // namespace pellmark

#endif  // PELLMARK_RESPONSE_SCORE_MODEL_H_
