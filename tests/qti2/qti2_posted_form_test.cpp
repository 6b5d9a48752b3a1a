#include "qti2/qti2_posted_form.h"

#include <gtest/gtest.h>

namespace pellmark::qti2 {
namespace {

// Bodies as the item page's fields post them, and the responses read.
TEST(Qti2PostedFormTest, FieldsTurnIntoResponses) {
  struct Case {
    std::string_view body;
    PostedResponses responses;
  };
  const Case cases[] = {
      {"itemident=i1&seed=7&response%3AR=A&Submit=Submit", {{"R", {"A"}}}},
      // Several ticks or places of one response keep the page's order.
      {"response%3AR=B&response%3AR=A", {{"R", {"B", "A"}}}},
      // A pair is one value: a blank (encoded as "+") between the two.
      {"response%3AR=W+G1&response%3AR=S%20G2", {{"R", {"W G1", "S G2"}}}},
      // Drop-downs left empty and blank fields answer nothing.
      {"response%3AR=&response%3AR=C&response%3AT=", {{"R", {"C"}}}},
      {"response%3AT=&itemident=x", {}},
      // A typed text comes as typed, spaces and "&" included.
      {"response%3AT=+a+%26+b", {{"T", {" a & b"}}}},
      // A point is its x then its y; one without the other is no point.
      {"point-x%3AP=10&point-y%3AP=20&point-x%3AP=&point-y%3AP=5&point-x%3AP=3&point-y%3AP=4",
       {{"P", {"10 20", "3 4"}}}},
      {"point-y%3AP=20", {}},
      // An identifier with the form's own separators still reads whole.
      {"response%3AR.1=true", {{"R.1", {"true"}}}},
      {"", {}},
      {"&&=&response%3A=x", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadPostedForm(c.body), c.responses) << c.body;
}

}  // namespace
}  // namespace pellmark::qti2
