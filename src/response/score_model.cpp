#include "response/score_model.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/ascii.h"

namespace pellmark {

std::optional<ScoreModel> ScoreModelNamed(std::string_view name) {
  std::string lowered = AsciiLowered(name);
  // The parameter-weighted models weigh by objects_parameter, which the
  // caller reads for every model; they score as the weighted ones.
  if (lowered.starts_with("parameterweighted")) lowered.erase(0, 9);
  struct Named {
    std::string_view name;
    ScoreModel model;
  };
  static constexpr Named kModels[] = {
      {"sumofscores", ScoreModel::SumOfScores},
      {"weightedsumofscores", ScoreModel::WeightedSumOfScores},
      {"numbercorrect", ScoreModel::NumberCorrect},
      {"numbercorrectattempted", ScoreModel::NumberCorrectAttempted},
      {"weightednumbercorrect", ScoreModel::WeightedNumberCorrect},
      {"weightednumbercorrectattempted", ScoreModel::WeightedNumberCorrectAttempted},
      {"bestkfromn", ScoreModel::BestKFromN},
      {"guessingpenalty", ScoreModel::GuessingPenalty},
      {"weightedguessingpenalty", ScoreModel::WeightedGuessingPenalty},
  };
  for (const Named& entry : kModels)
    if (entry.name == lowered) return entry.model;
  return std::nullopt;
}

namespace {

// Adds up `part` and `most` over the objects that `counts` keeps.
ModelValue Total(std::span<const ScoredObject> objects,
                 const std::function<bool(const ScoredObject&)>& counts,
                 const std::function<double(const ScoredObject&)>& part,
                 const std::function<double(const ScoredObject&)>& most) {
  ModelValue total;
  for (const ScoredObject& object : objects) {
    if (!counts(object)) continue;
    total.value += part(object);
    total.maximum += most(object);
  }
  return total;
}

ModelValue BestK(std::span<const ScoredObject> objects, int bestK) {
  std::vector<const ScoredObject*> ranked;
  for (const ScoredObject& object : objects) ranked.push_back(&object);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const ScoredObject* a, const ScoredObject* b) { return a->score > b->score; });
  if (bestK > 0 && static_cast<size_t>(bestK) < ranked.size())
    ranked.resize(static_cast<size_t>(bestK));
  // The maximum is that of the K objects worth most, whichever were best.
  std::vector<double> maxima;
  for (const ScoredObject& object : objects) maxima.push_back(object.maxScore);
  std::sort(maxima.rbegin(), maxima.rend());
  ModelValue total;
  for (size_t n = 0; n < ranked.size(); ++n) {
    total.value += ranked[n]->score;
    total.maximum += maxima[n];
  }
  return total;
}

}  // namespace

ModelValue ApplyScoreModel(ScoreModel model, std::span<const ScoredObject> objects, int bestK) {
  const auto all = [](const ScoredObject&) { return true; };
  const auto attempted = [](const ScoredObject& o) { return o.attempted; };
  const auto one = [](const ScoredObject&) { return 1.0; };
  const auto weight = [](const ScoredObject& o) { return o.weight; };
  const auto correct = [](const ScoredObject& o) { return o.correct ? 1.0 : 0.0; };
  const auto weightedCorrect = [](const ScoredObject& o) { return o.correct ? o.weight : 0.0; };
  // A wrong answer costs its penalty; an unanswered item costs nothing.
  const auto guessed = [](const ScoredObject& o) {
    if (o.correct) return 1.0;
    return o.attempted ? -o.penalty : 0.0;
  };
  switch (model) {
    case ScoreModel::SumOfScores:
      return Total(objects, all, [](const ScoredObject& o) { return o.score; },
                   [](const ScoredObject& o) { return o.maxScore; });
    case ScoreModel::WeightedSumOfScores:
      return Total(objects, all, [](const ScoredObject& o) { return o.weight * o.score; },
                   [](const ScoredObject& o) { return o.weight * o.maxScore; });
    case ScoreModel::NumberCorrect:
      return Total(objects, all, correct, one);
    case ScoreModel::NumberCorrectAttempted:
      return Total(objects, attempted, correct, one);
    case ScoreModel::WeightedNumberCorrect:
      return Total(objects, all, weightedCorrect, weight);
    case ScoreModel::WeightedNumberCorrectAttempted:
      return Total(objects, attempted, weightedCorrect, weight);
    case ScoreModel::BestKFromN:
      return BestK(objects, bestK);
    case ScoreModel::GuessingPenalty:
      return Total(objects, all, guessed, one);
    case ScoreModel::WeightedGuessingPenalty:
      return Total(objects, all, [&](const ScoredObject& o) { return o.weight * guessed(o); },
                   weight);
  }
  return {};
}

}  // namespace pellmark
