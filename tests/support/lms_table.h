#ifndef PELLMARK_TESTS_SUPPORT_LMS_TABLE_H_
#define PELLMARK_TESTS_SUPPORT_LMS_TABLE_H_

// Helpers for the per-LMS table tests: answer one fixture item the way a
// person would and read back what the result page says.

#include <map>
#include <string>
#include <vector>

namespace pellmark::lms_test {

// The text of item `ident` of the fixture file `file` (below the fixtures).
std::string FixtureItem(const std::string& file, const std::string& ident);

// The body a browser posts from the preview form of `itemXml` (item 0):
// every hidden field as rendered (those named in `answers` aside, which
// the page fills in itself), then `answers` (field name without the
// "itm0_" prefix -> value), form-encoded.
std::string PostedBody(const std::string& itemXml,
                       const std::vector<std::pair<std::string, std::string>>& answers);

// What the result page of `itemXml` for `body` shows.
struct Outcome {
  std::string score;     // the value of SCORE; "" when not listed
  std::string scoredAs;  // the line under the score; "" when none
  std::string page;
};
Outcome Evaluate(const std::string& itemXml, const std::string& body);

// One row of an LMS table: an item of the fixture file (its ident, or
// "~itemN" by place), the answers posted, and what the result must show.
struct ScoreRow {
  const char* name;
  std::string item;
  std::vector<std::pair<std::string, std::string>> answers;
  const char* score;     // as listed ("0" when never set), "" for none
  const char* scoredAs;  // the line under the score, "" for none
};

// Answers each row's item of `file` and checks its score and the line
// under it, naming the row on failure.
void ExpectScores(const std::string& file, const std::vector<ScoreRow>& rows);

}  // namespace pellmark::lms_test

#endif  // PELLMARK_TESTS_SUPPORT_LMS_TABLE_H_
