/*
 * Checks QTI 2 item evaluation: standard processing templates in both versions, correct responses
 * taken from a key or a mapping, outcomes carried across adaptive attempts, seeded template draws,
 * and external templates read through a reader or reported as notices. LoadedItem parses a fixture
 * or inline text and finds its first element, which EvaluateItem and ItemProcessor take as the
 * item index. Outcome turns one variable into text, or "(absent)", so every check compares
 * strings.
 */
#include "qti2/qti2_evaluation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/text_file.h"

namespace pellmark::qti2 {
namespace {

// The first element of the fixture, which is the item.
class LoadedItem {
 public:
  // A failed read fails the expectation but still constructs the object. Empty text parses to no
  // elements, which leaves item_ at -1.
  explicit LoadedItem(const std::string& name) {
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(std::string(PELLMARK_FIXTURES) + "/qti2/" + name, &text, &error))
        << error;
    FromText(std::move(text));
  }
  // The unused int only selects the private constructor, since both constructors take a
  // std::string: a fixture name here, XML text there.
  static LoadedItem OfText(std::string text) { return LoadedItem(std::move(text), 0); }

  const XmlDocument& document() const { return document_; }
  int item() const { return item_; }

 private:
  LoadedItem(std::string text, int) { FromText(std::move(text)); }
  void FromText(std::string text) {
    document_.Parse(std::move(text));
    // item_ doubles as the loop counter, so returning at the first start or empty tag leaves it
    // pointing at that element. Anything before that element is skipped.
    for (item_ = 0; item_ < document_.BlockCount(); ++item_) {
      const int16_t kind = document_.blocks()[static_cast<size_t>(item_)].kind;
      if (kind == StartTag || kind == EmptyTag) return;
    }
    // No element was found, so the item index is -1.
    item_ = -1;
  }

  XmlDocument document_;
  int item_ = -1;
};

std::string Outcome(const ItemResult& result, const char* identifier) {
  const Value* value = result.Find(identifier);
  return value == nullptr ? "(absent)" : FormatValue(*value);
}

TEST(Qti2EvaluationTest, StandardTemplatesScoreBothVersions) {
  struct Case {
    const char* fixture;
    PostedResponses posted;
    const char* score;
  };
  // An empty response set scores 0 in both fixtures. In the mapped fixture, "two" and "three"
  // score 2, "three" alone scores 1, and adding "four" drops the score to 0.
  const Case cases[] = {
      {"choice_match_correct.xml", {{"RESPONSE", {"paris"}}}, "1"},
      {"choice_match_correct.xml", {{"RESPONSE", {"lyon"}}}, "0"},
      {"choice_match_correct.xml", {}, "0"},
      {"choice_map_response_v3.xml", {{"RESPONSE", {"two", "three"}}}, "2"},
      {"choice_map_response_v3.xml", {{"RESPONSE", {"two", "four"}}}, "0"},
      {"choice_map_response_v3.xml", {{"RESPONSE", {"three"}}}, "1"},
      {"choice_map_response_v3.xml", {}, "0"},
  };
  for (const Case& c : cases) {
    LoadedItem loaded(c.fixture);
    const ItemResult result = EvaluateItem(loaded.document(), loaded.item(), c.posted, 1);
    // The posted-response count tells apart the failing cases of one fixture.
    EXPECT_EQ(Outcome(result, "SCORE"), c.score) << c.fixture << " " << c.posted.size();
    // Even an empty response counts as an attempt: the status is completed and numAttempts is 1.
    EXPECT_EQ(Outcome(result, "completionStatus"), "completed") << c.fixture;
    EXPECT_EQ(Outcome(result, "numAttempts"), "1") << c.fixture;
    EXPECT_TRUE(result.notices.empty()) << c.fixture << ": " << result.notices.front();
  }
}

TEST(Qti2EvaluationTest, CorrectResponsesComeFromTheKeyOrTheMapping) {
  LoadedItem keyed("choice_match_correct.xml");
  ItemProcessor choice(keyed.document(), keyed.item(), 1);
  EXPECT_EQ(choice.CorrectResponses(), (PostedResponses{{"RESPONSE", {"paris"}}}));
  // Start reports outcomes before any response: SCORE 0 and not_attempted. Contrast this with the
  // completed status after Respond.
  EXPECT_EQ(Outcome(choice.Start(), "SCORE"), "0");
  EXPECT_EQ(Outcome(choice.Start(), "completionStatus"), "not_attempted");

  LoadedItem mapped("choice_map_response_v3.xml");
  ItemProcessor primes(mapped.document(), mapped.item(), 1);
  // With no correctResponse, the answer is built from the mapping, and it earns the same 2 as the
  // posted case above.
  EXPECT_EQ(primes.CorrectResponses(), (PostedResponses{{"RESPONSE", {"two", "three"}}}));
  EXPECT_EQ(Outcome(primes.Respond(primes.CorrectResponses()), "SCORE"), "2");
}

TEST(Qti2EvaluationTest, AdaptiveItemCarriesOutcomesAcrossAttempts) {
  LoadedItem loaded("adaptive_attempts.xml");
  ItemProcessor guess(loaded.document(), loaded.item(), 1);
  ASSERT_TRUE(guess.adaptive());
  // The first wrong guess gives TRIES 1 with the status unknown, so the adaptive item has not
  // ended yet.
  const ItemResult first = guess.Respond({{"RESPONSE", {"3"}}});
  EXPECT_EQ(Outcome(first, "TRIES"), "1");
  EXPECT_EQ(Outcome(first, "SCORE"), "0");
  EXPECT_EQ(Outcome(first, "completionStatus"), "unknown");
  // Passing the earlier result continues from its outcomes, so TRIES and numAttempts both reach 2
  // and the right answer completes the item.
  const ItemResult second = guess.Respond({{"RESPONSE", {"7"}}}, &first);
  EXPECT_EQ(Outcome(second, "TRIES"), "2");
  EXPECT_EQ(Outcome(second, "numAttempts"), "2");
  EXPECT_EQ(Outcome(second, "SCORE"), "1");
  EXPECT_EQ(Outcome(second, "GRADE"), "good");
  EXPECT_EQ(Outcome(second, "completionStatus"), "completed");
  // Straight away right: the interpolation table's first band.
  EXPECT_EQ(Outcome(guess.Respond({{"RESPONSE", {"7"}}}), "GRADE"), "excellent");
}

// Across seeds 1 to 12, two processors with the same seed must draw the same A and B, and calling
// Start twice must also give the same values. The set of drawings must hold more than one pair, so
// the seed really changes the draw.
TEST(Qti2EvaluationTest, ClonedItemDrawsTheSameValuesForTheSameSeed) {
  LoadedItem loaded("cloned_sum.xml");
  std::set<std::string> drawings;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    ItemProcessor first(loaded.document(), loaded.item(), seed);
    ItemProcessor again(loaded.document(), loaded.item(), seed);
    const ItemResult start = first.Start();
    const std::string a = Outcome(start, "A"), b = Outcome(start, "B");
    EXPECT_EQ(a + "+" + b, Outcome(again.Start(), "A") + "+" + Outcome(again.Start(), "B"));
    EXPECT_NE(a, b) << "the constraint keeps A and B apart, seed " << seed;
    drawings.insert(a + "+" + b);

    const PostedResponses correct = first.CorrectResponses();
    ASSERT_EQ(correct.count("RESPONSE"), 1u) << seed;
    // The drawn key is the sum, e.g. A 3 and B 4 give "7".
    EXPECT_EQ(correct.at("RESPONSE").front(), std::to_string(std::stoi(a) + std::stoi(b)));
    EXPECT_EQ(Outcome(first.Respond(correct), "SCORE"), "1") << seed;
    EXPECT_EQ(Outcome(first.Respond({{"RESPONSE", {"0"}}}), "SCORE"), "0") << seed;
  }
  EXPECT_GT(drawings.size(), 1u);
}

// A custom template with a templateLocation: the reader is asked for the location "rp/bonus.xml",
// not the URI, and its text scores 5. Without a reader, the score stays 0 and one notice names the
// template URI.
TEST(Qti2EvaluationTest, TemplateFilesComeFromTheReaderOrNotice) {
  const std::string item = R"(<assessmentItem identifier="t" adaptive="false">
      <responseDeclaration identifier="RESPONSE" cardinality="single" baseType="identifier">
        <correctResponse><value>A</value></correctResponse></responseDeclaration>
      <outcomeDeclaration identifier="SCORE" cardinality="single" baseType="integer"/>
      <responseProcessing template="http://example.org/rp/bonus" templateLocation="rp/bonus.xml"/>
    </assessmentItem>)";
  const std::string bonus = R"(<responseProcessing><responseCondition><responseIf>
      <match><variable identifier="RESPONSE"/><correct identifier="RESPONSE"/></match>
      <setOutcomeValue identifier="SCORE"><baseValue baseType="integer">5</baseValue></setOutcomeValue>
      </responseIf></responseCondition></responseProcessing>)";
  LoadedItem loaded = LoadedItem::OfText(item);
  std::string asked;
  const TemplateReader reader = [&](std::string_view href) -> std::optional<std::string> {
    asked = std::string(href);
    return bonus;
  };
  const PostedResponses right{{"RESPONSE", {"A"}}};
  EXPECT_EQ(Outcome(EvaluateItem(loaded.document(), loaded.item(), right, 0, reader), "SCORE"), "5");
  EXPECT_EQ(asked, "rp/bonus.xml");

  const ItemResult unread = EvaluateItem(loaded.document(), loaded.item(), right, 0);
  EXPECT_EQ(Outcome(unread, "SCORE"), "0");
  ASSERT_EQ(unread.notices.size(), 1u);
  EXPECT_NE(unread.notices[0].find("http://example.org/rp/bonus"), std::string::npos);

  // A templateLocation naming a standard template is built in.
  std::string local = item;
  // 27 and 12 are the lengths of the URI and of "rp/bonus.xml". The result is an empty template
  // attribute and a location naming match_correct, which scores 1 with no reader at all.
  local.replace(local.find("http://example.org/rp/bonus"), 27, "");
  local.replace(local.find("rp/bonus.xml"), 12, "../rptemplates/match_correct.xml");
  LoadedItem standard = LoadedItem::OfText(local);
  EXPECT_EQ(Outcome(EvaluateItem(standard.document(), standard.item(), right, 0), "SCORE"), "1");

  std::string bare = item;
  // Erases from "<responseProcessing" up to "</assessmentItem>", removing the processing element
  // entirely. This yields SCORE 0 and a single "no response processing" notice.
  bare.erase(bare.find("<responseProcessing"), bare.find("</assessmentItem>") - bare.find("<responseProcessing"));
  LoadedItem unprocessed = LoadedItem::OfText(bare);
  const ItemResult none = EvaluateItem(unprocessed.document(), unprocessed.item(), right, 0);
  EXPECT_EQ(Outcome(none, "SCORE"), "0");
  ASSERT_EQ(none.notices.size(), 1u);
  EXPECT_NE(none.notices[0].find("no response processing"), std::string::npos);
}

}  // namespace
}  // namespace pellmark::qti2
