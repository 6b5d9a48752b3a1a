/*
 * Checks the score models on four fixed scored objects and on an empty list. Model names must be
 * read whatever their letter case, and the Parameter-prefixed spellings must name the weighted
 * models. Each model's value and maximum must match sums worked out by hand.
 */
#include "response/score_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace pellmark {
namespace {

TEST(ScoreModelTest, NamesReadInAnyCaseAndParameterSpellingsWeigh) {
  EXPECT_EQ(ScoreModelNamed("SumofScores"), ScoreModel::SumOfScores);
  EXPECT_EQ(ScoreModelNamed("SumOfScores"), ScoreModel::SumOfScores);
  EXPECT_EQ(ScoreModelNamed("bestKfromN"), ScoreModel::BestKFromN);
  EXPECT_EQ(ScoreModelNamed("ParameterWeightedSumofScores"), ScoreModel::WeightedSumOfScores);
  EXPECT_EQ(ScoreModelNamed("ParameterWeightedNumberCorrect"), ScoreModel::WeightedNumberCorrect);
  // Unknown names and the empty string give no model rather than a default.
  EXPECT_EQ(ScoreModelNamed("MedianOfScores"), std::nullopt);
  EXPECT_EQ(ScoreModelNamed(""), std::nullopt);
}

// Four items: right (2 of 2, weight 3), half right (1 of 2, weight 1),
// wrong (0 of 4, weight 2, penalty 1/3), unanswered (0 of 1, weight 1,
// penalty 1/2).
std::vector<ScoredObject> FourItems() {
  std::vector<ScoredObject> items(4);
  // Fields in the order the comment above uses: the -1 element, score, maximum, answered, right,
  // weight, penalty.
  items[0] = {-1, 2, 2, true, true, 3, 1.0};
  items[1] = {-1, 1, 2, true, false, 1, 1.0};
  items[2] = {-1, 0, 4, true, false, 2, 1.0 / 3};
  items[3] = {-1, 0, 1, false, false, 1, 0.5};
  return items;
}

TEST(ScoreModelTest, EachModelScoresTheSameAnswers) {
  struct Case {
    ScoreModel model;
    int bestK;
    double value;
    double maximum;
  };
  // WeightedSumOfScores scores 2·3 + 1·1 = 7 against 17. The weighted NumberCorrect cases count
  // weight 3 of 7, or 3 of 6 once the unanswered item drops out. The half-right item counts as
  // wrong for both penalty models and costs its full penalty of 1.0.
  const Case cases[] = {
      {ScoreModel::SumOfScores, 0, 3, 9},
      {ScoreModel::WeightedSumOfScores, 0, 3 * 2 + 1 * 1, 3 * 2 + 1 * 2 + 2 * 4 + 1 * 1},
      {ScoreModel::NumberCorrect, 0, 1, 4},
      // The unanswered item counts neither way.
      {ScoreModel::NumberCorrectAttempted, 0, 1, 3},
      {ScoreModel::WeightedNumberCorrect, 0, 3, 7},
      {ScoreModel::WeightedNumberCorrectAttempted, 0, 3, 6},
      // The two best scores (2 and 1) against the two largest maxima (4, 2).
      {ScoreModel::BestKFromN, 2, 3, 6},
      {ScoreModel::BestKFromN, 0, 3, 9},
      // One right, two answered wrong at their penalties, one left alone.
      {ScoreModel::GuessingPenalty, 0, 1 - 1.0 - 1.0 / 3, 4},
      {ScoreModel::WeightedGuessingPenalty, 0, 3 - 1.0 - 2.0 / 3, 7},
  };
  const std::vector<ScoredObject> items = FourItems();
  for (const Case& c : cases) {
    const ModelValue result = ApplyScoreModel(c.model, items, c.bestK);
    // The model's integer value in the message tells which case failed.
    EXPECT_DOUBLE_EQ(result.value, c.value) << static_cast<int>(c.model) << " K=" << c.bestK;
    EXPECT_DOUBLE_EQ(result.maximum, c.maximum) << static_cast<int>(c.model) << " K=" << c.bestK;
  }
}

TEST(ScoreModelTest, NoObjectsScoreNothing) {
  for (ScoreModel model : {ScoreModel::SumOfScores, ScoreModel::BestKFromN,
                           ScoreModel::NumberCorrectAttempted, ScoreModel::GuessingPenalty}) {
    // A nonzero K on an empty list still gives zero for both value and maximum.
    const ModelValue result = ApplyScoreModel(model, {}, 3);
    EXPECT_EQ(result.value, 0);
    EXPECT_EQ(result.maximum, 0);
  }
}

}  // namespace
}  // namespace pellmark
