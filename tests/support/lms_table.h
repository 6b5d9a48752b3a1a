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

}  // namespace pellmark::lms_test

#endif  // PELLMARK_TESTS_SUPPORT_LMS_TABLE_H_
