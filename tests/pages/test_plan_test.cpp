#include "pages/test_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "support/recording_host.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

const std::string kSmallTest = std::string(PELLMARK_FIXTURES) + "/test/small_test.xml";

// Each entry as "ident" for an item, "[ident]" for a section, indented by
// its depth.
std::vector<std::string> Shape(const XmlDocument& qti, const TestPlan& plan) {
  std::vector<std::string> shape;
  for (const TestEntry& entry : plan.entries) {
    const std::string ident = qti.Attribute(entry.element, "ident");
    shape.push_back(std::string(static_cast<size_t>(entry.depth) * 2, ' ') +
                    (entry.section ? "[" + ident + "]" : ident));
  }
  return shape;
}

class TestPlanTest : public ::testing::Test {
 protected:
  void Load(std::string text) { qti_.Parse(std::move(text)); }
  void LoadSmallTest() {
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(kSmallTest, &text, &error)) << error;
    Load(std::move(text));
  }
  TestPlan Plan(std::optional<uint32_t> seed) {
    return PlanTest(qti_, FindAssessment(qti_), seed);
  }

  RecordingHost host_;
  XmlDocument qti_{&host_};
};

TEST_F(TestPlanTest, WithoutASeedTheWholeStructureInFileOrder) {
  LoadSmallTest();
  const TestPlan plan = Plan(std::nullopt);
  EXPECT_EQ(Shape(qti_, plan), (std::vector<std::string>{"[S1]", "  q1", "  q9", "[S2]", "  d1",
                                                         "  d2", "  d3"}));
  EXPECT_FALSE(plan.drawsAtRandom);
  // Each entry knows the section that holds it.
  EXPECT_EQ(plan.entries[2].parent, 0);
  EXPECT_EQ(plan.entries[4].parent, 3);
}

TEST_F(TestPlanTest, SectionHeadingsAreTitlesAndALoneUntitledWrapperHasNone) {
  struct Case {
    const char* sections;
    std::vector<std::string> headings;
  };
  const Case cases[] = {
      {"<section ident='root_section'><item ident='i'/></section>", {""}},
      {"<section ident='root_section' title='Week 1'><item ident='i'/></section>", {"Week 1"}},
      {"<section ident='a'><item ident='i'/></section><section><item ident='j'/></section>",
       {"a", "Section"}},
      {"<section ident='outer'><section ident='inner'><item ident='i'/></section></section>",
       {"", "inner"}},
  };
  for (const Case& c : cases) {
    Load(std::string("<questestinterop><assessment ident='A'>") + c.sections +
         "</assessment></questestinterop>");
    const TestPlan plan = Plan(std::nullopt);
    std::vector<std::string> headings;
    for (size_t n = 0; n < plan.entries.size(); ++n)
      if (plan.entries[n].section) headings.push_back(SectionHeadingText(qti_, plan, n));
    EXPECT_EQ(headings, c.headings) << c.sections;
  }
}

TEST_F(TestPlanTest, ASeedDrawsTheSelectionTheSameWayEachTime) {
  LoadSmallTest();
  std::set<std::vector<std::string>> draws;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    const TestPlan plan = Plan(seed);
    const std::vector<std::string> shape = Shape(qti_, plan);
    EXPECT_TRUE(plan.drawsAtRandom);
    ASSERT_EQ(shape.size(), 6u) << seed;  // two of the three drawn
    EXPECT_EQ(std::vector<std::string>(shape.begin(), shape.begin() + 4),
              (std::vector<std::string>{"[S1]", "  q1", "  q9", "[S2]"}));
    EXPECT_NE(shape[4], shape[5]);
    EXPECT_EQ(Shape(qti_, Plan(seed)), shape) << seed;
    draws.insert(shape);
  }
  // Different seeds draw different questions or orders.
  EXPECT_GT(draws.size(), 2u);
}

TEST_F(TestPlanTest, SelectionsReadTheirBankMetadataAndSequentialOrder) {
  struct Case {
    const char* name;
    std::string section;
    std::vector<std::string> shape;
  };
  const std::string bank =
      "<objectbank ident='B'>"
      "<item ident='b1'><itemmetadata><qmd_topic>sea</qmd_topic></itemmetadata></item>"
      "<item ident='b2'><itemmetadata><qmd_topic>land</qmd_topic></itemmetadata></item>"
      "<item ident='b3'><itemmetadata><qmd_topic>sea</qmd_topic></itemmetadata></item>"
      "</objectbank>";
  const Case cases[] = {
      {"a bank's items that meet the metadata, all of them in file order",
       "<section ident='S'><selection_ordering><selection><sourcebank_ref>B</sourcebank_ref>"
       "<selection_number>5</selection_number>"
       "<selection_metadata mdname='qmd_topic' mdoperator='EQ'>sea</selection_metadata>"
       "</selection><order order_type='Sequential'/></selection_ordering></section>",
       {"[S]", "  b1", "  b3"}},
      {"no selection keeps everything",
       "<section ident='S'><selection_ordering><order order_type='Sequential'/>"
       "</selection_ordering><item ident='x'/><item ident='y'/></section>",
       {"[S]", "  x", "  y"}},
      {"a section inside itself by reference is not entered again",
       "<section ident='S'><item ident='x'/><sectionref linkrefid='S'/></section>",
       {"[S]", "  x"}},
      {"a reference to nothing is left out",
       "<section ident='S'><itemref linkrefid='none'/><item ident='x'/></section>",
       {"[S]", "  x"}},
  };
  for (const Case& c : cases) {
    Load("<questestinterop><assessment ident='A'>" + c.section + "</assessment>" + bank +
         "</questestinterop>");
    EXPECT_EQ(Shape(qti_, Plan(7)), c.shape) << c.name;
  }
}

TEST_F(TestPlanTest, AD2lRandomSectionDrawsItsNumberOfItems) {
  struct Case {
    const char* name;
    std::string root;     // the questestinterop start tag
    std::string section;  // the section's start tag and metadata
    size_t drawn;         // of the four items
  };
  const auto numberOfItems = [](const std::string& number) {
    return "<qtimetadata><qti_metadatafield><fieldlabel>qmd_numberofitems</fieldlabel>"
           "<fieldentry>" + number + "</fieldentry></qti_metadatafield>"
           "<qti_metadatafield><fieldlabel>qmd_weighting</fieldlabel>"
           "<fieldentry>1.000000000</fieldentry></qti_metadatafield></qtimetadata>";
  };
  const std::string d2lRoot =
      "<questestinterop xmlns:d2l_2p0='http://desire2learn.com/xsd/d2lcp_v2p0'>";
  const std::string extension =
      "<sectionproc_extension><d2l_2p0:display_section_name>no"
      "</d2l_2p0:display_section_name></sectionproc_extension>";
  const Case cases[] = {
      {"two of four", d2lRoot,
       "<section ident='R' d2l_2p0:page='1'>" + numberOfItems("2") + extension, 2},
      {"marked by its extension alone", "<questestinterop>",
       "<section ident='R'>" + numberOfItems(" 2 ") + extension, 2},
      {"marked by the root's namespace alone", d2lRoot,
       "<section ident='R'>" + numberOfItems("3") , 3},
      {"more than the pool holds", d2lRoot,
       "<section ident='R' d2l_2p0:page='1'>" + numberOfItems("9") + extension, 4},
      {"no number", d2lRoot, "<section ident='R' d2l_2p0:page='1'>" + extension, 4},
      {"not a number", d2lRoot,
       "<section ident='R' d2l_2p0:page='1'>" + numberOfItems("two") + extension, 4},
      {"another system's section", "<questestinterop>",
       "<section ident='R'>" + numberOfItems("2"), 4},
  };
  // An item's own qmd_numberofitems (as Blackboard writes it) is not the
  // section's.
  std::string items;
  for (const char* ident : {"i1", "i2", "i3", "i4"})
    items += std::string("<item ident='") + ident + "'><itemmetadata>" + numberOfItems("1") +
             "</itemmetadata></item>";
  for (const Case& c : cases) {
    Load(c.root + "<assessment ident='A'><section ident='C'>" + c.section + items +
         "</section></section></assessment></questestinterop>");
    for (uint32_t seed = 1; seed <= 5; ++seed) {
      const TestPlan plan = Plan(seed);
      const std::vector<std::string> shape = Shape(qti_, plan);
      ASSERT_EQ(shape.size(), 2 + c.drawn) << c.name;
      EXPECT_EQ(plan.drawsAtRandom, c.drawn < 4) << c.name;
      // Drawn without repeats, in file order.
      EXPECT_TRUE(std::is_sorted(shape.begin() + 2, shape.end())) << c.name;
      EXPECT_EQ(std::adjacent_find(shape.begin() + 2, shape.end()), shape.end()) << c.name;
    }
    // Without a seed the whole pool is the test's structure.
    EXPECT_EQ(Shape(qti_, Plan(std::nullopt)).size(), 6u) << c.name;
  }
}

TEST_F(TestPlanTest, ABankWithoutAssessmentIsATestOfAllItsItems) {
  Load("<questestinterop><objectbank ident='B'><item ident='a'/><item ident='b'/>"
       "</objectbank></questestinterop>");
  EXPECT_TRUE(HoldsTest(qti_));
  EXPECT_EQ(Shape(qti_, PlanDocumentTest(qti_, 3)), (std::vector<std::string>{"a", "b"}));
  Load("<questestinterop><item ident='a'/></questestinterop>");
  EXPECT_FALSE(HoldsTest(qti_));
}

}  // namespace
}  // namespace pellmark
