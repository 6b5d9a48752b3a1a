// Taking a whole QTI 2.x or 3.0 test: every item of the drawn test on one
// page, each question's fields apart from the others', one submission
// scored item by item and then by the test's own outcome processing.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "document/pellmark_doc.h"
#include "qti2/qti2_test_file.h"
#include "qti2/qti2_test_plan.h"
#include "support/recording_host.h"

namespace pellmark {
namespace {

const std::string kPackage = std::string(PELLMARK_FIXTURES) + "/qti2/test_package";

void ShowTest(CPellmarkDoc& doc, const std::string& identifier) {
  ASSERT_TRUE(doc.OnOpenDocument(kPackage + "/imsmanifest.xml"));
  const PackageResource* test = doc.GetPackage().FindResource(identifier);
  ASSERT_NE(test, nullptr);
  doc.ShowResource(nullptr, test);
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

TEST(Qti2TestPageTest, EveryItemIsAQuestionWithFieldsOfItsOwn) {
  RecordingHost host;
  CPellmarkDoc doc(host);
  ShowTest(doc, "geo21");
  ASSERT_TRUE(doc.HoldsTest());
  EXPECT_EQ(doc.TestTitle(), "Geography");
  const std::string page = doc.GetTestHtml(5);
  EXPECT_NE(page.find("<input type='hidden' name='testseed' value='5'>"), std::string::npos);
  // Nothing is drawn at random in this test: the seed is not shown.
  EXPECT_EQ(page.find("Drawn with seed"), std::string::npos);
  for (int n = 1; n <= 4; ++n)
    EXPECT_NE(page.find("Question " + std::to_string(n) + "<"), std::string::npos) << n;
  EXPECT_NE(page.find(R"(name="q1-response:RESPONSE" value="PARIS")"), std::string::npos) << page;
  EXPECT_NE(page.find(R"(name="q2-response:RESPONSE")"), std::string::npos) << page;
  EXPECT_EQ(Count(page, R"(name="q1-seed")"), 1u);
  EXPECT_EQ(Count(page, R"(name="response:)"), 0u) << page;
  EXPECT_EQ(Count(page, "is not in the package, or holds no QTI item"), 2u) << page;
}

TEST(Qti2TestPageTest, ASubmissionScoresEachItemThenTheTest) {
  RecordingHost host;
  CPellmarkDoc doc(host);
  ShowTest(doc, "geo21");
  const struct {
    const char* body;
    const char* score;
  } cases[] = {
      {"testseed=5&q1-seed=1&q1-response%3ARESPONSE=PARIS&q2-seed=2&q2-response%3ARESPONSE=Seine",
       "<tr><td>SCORE</td><td>2</td></tr></table>"},
      {"testseed=5&q1-seed=1&q1-response%3ARESPONSE=LYON&q2-seed=2&q2-response%3ARESPONSE=Seine",
       "<tr><td>SCORE</td><td>1</td></tr></table>"},
      // Another question's answer does not count for this one.
      {"testseed=5&q2-response%3ARESPONSE=PARIS&response%3ARESPONSE=PARIS",
       "<tr><td>SCORE</td><td>0</td></tr></table>"},
  };
  for (const auto& c : cases) {
    const std::string result = doc.GetTestResultHtml(c.body);
    const size_t outcomes = result.find("The test's outcomes");
    ASSERT_NE(outcomes, std::string::npos) << result;
    EXPECT_NE(result.find(c.score, outcomes), std::string::npos) << c.body << "\n" << result;
  }
  const std::string right = doc.GetTestResultHtml(
      "testseed=5&q1-seed=1&q1-response%3ARESPONSE=PARIS&q2-response%3ARESPONSE=Seine");
  EXPECT_NE(right.find("<td>RESPONSE</td><td>PARIS</td>"), std::string::npos) << right;
}

std::vector<std::string> PlannedItems(const XmlDocument& qti, uint32_t seed) {
  std::vector<std::string> items;
  for (const qti2::TestEntry& entry : qti2::PlanQti2Test(qti, qti2::TestRootOf(qti), seed).entries)
    if (entry.kind == qti2::TestEntry::ItemRef) items.push_back(entry.identifier);
  return items;
}

TEST(Qti2TestPageTest, SelectionAndOrderingFollowTheSeed) {
  RecordingHost host;
  CPellmarkDoc doc(host);
  ASSERT_TRUE(doc.OnOpenDocument(kPackage + "/tests/drawn_v2p2.xml"));
  const XmlDocument& qti = doc.GetQtiDocument();
  std::set<std::vector<std::string>> draws;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const std::vector<std::string> items = PlannedItems(qti, seed);
    EXPECT_EQ(PlannedItems(qti, seed), items) << seed;
    ASSERT_EQ(items.size(), 5u) << seed;
    // The required item is always selected, and selection keeps the order.
    EXPECT_EQ(items[0], "capital") << seed;
    EXPECT_NE(items[1], "capital") << seed;
    // The fixed item keeps its place.
    EXPECT_EQ(items[2], "first") << seed;
    draws.insert(items);
  }
  // Both others are selected some time, and both orders of the shuffled
  // pair drawn: four different tests.
  EXPECT_EQ(draws.size(), 4u);
  EXPECT_NE(doc.GetTestHtml(7).find("Drawn with seed 7;"), std::string::npos);
}

}  // namespace
}  // namespace pellmark
