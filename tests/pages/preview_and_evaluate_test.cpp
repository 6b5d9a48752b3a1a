#include "pages/preview_and_evaluate.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text_file.h"
#include "pages/item_address.h"
#include "pages/item_guidance.h"
#include "support/recording_host.h"
#include "support/response_items.h"
#include "support/scratch_folder.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

const std::string kFixture =
    std::string(PELLMARK_FIXTURES) + "/response/items.xml";
const char kBase[] = "file:///items/";
const char kPictureFolder[] = "file:///items";
const std::string kNoResponses = "<input type='hidden' name='itm0_respidents' value=''/>";

class PreviewAndEvaluateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(kFixture, &text, &error)) << error;
    qti_.Parse(std::move(text));
  }

  std::string ItemXml(const std::string& ident) {
    int item = FindItemByAddress(qti_, ident);
    EXPECT_NE(item, -1) << ident;
    return qti_.ElementXml(item);
  }

  RecordingHost host_;
  XmlDocument qti_{&host_};
};

std::string ChoiceBody(const std::string& choice) {
  std::string body =
      "itemident=q1&itm0_R_rcode=lidscm&itm0_R_rinputs=itm0_R";
  if (!choice.empty()) body += "&itm0_R=" + choice;
  return body + "&itm0_respidents=itm0_R+&Submit=Submit";
}

TEST_F(PreviewAndEvaluateTest, EvaluateItemRendersReadOnlyThenResultSection) {
  struct Case {
    const char* name;
    std::string ident;
    std::string body;
    std::string rendering;  // the item, read-only
    std::string section;
  };
  auto capital = [](const std::string& checked) {
    return CapitalItemHtml(kPictureFolder, checked, true);
  };
  const Case cases[] = {
      {"right choice", "q1", ChoiceBody("B"), capital("B"), "Yes!<p>SCORE = 1<br>\n</p>\n"},
      {"wrong choice", "q1", ChoiceBody("A"), capital("A"), "No.<p>SCORE = 0<br>\n</p>\n"},
      {"no choice", "q1", ChoiceBody(""), capital(""), "No.<p>SCORE = 0<br>\n</p>\n"},
      {"empty body", "q1", "", capital(""), "No.<p>SCORE = 0<br>\n</p>\n"},
      {"form of another item", "q1",
       "itm0_respidents=itm0_X+&itm0_X_rcode=lidscm&itm0_X_rinputs=itm0_X"
       "&itm0_X=B",
       capital(""), "No.<p>SCORE = 0<br>\n</p>\n"},
      {"feedback in the order run, unknown id adds nothing", "fb", "", kNoResponses,
       "secondfirst<p></p>\n"},
      {"unanswered holds when nothing was posted; variables as stored", "unans", "", kNoResponses,
       "<p>D = 2.000000<br>\nD = 0<br>\n</p>\n"},
      {"no resprocessing", "noproc", "", "<p>Nothing to score</p>" + kNoResponses,
       "<p></p>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string xml = ItemXml(c.ident);
    std::string page = EvaluateItem(c.body, xml, kBase, 0, &host_);
    EXPECT_EQ(page, c.rendering + c.section);
  }
}

TEST_F(PreviewAndEvaluateTest, EvaluatedItemShowsTheAnswerDisabled) {
  std::string page = EvaluateItem(ChoiceBody("B"), ItemXml("q1"), kBase, 0,
                                  &host_);
  EXPECT_NE(page.find("value='B' checked disabled"), std::string::npos);
  EXPECT_NE(page.find("value='A' disabled"), std::string::npos);
  EXPECT_NE(page.find("src='file:///items/img/map.png'"), std::string::npos);
}

TEST_F(PreviewAndEvaluateTest, PreviewIsAFreshEnabledRendering) {
  const std::string xml = ItemXml("q1");
  const std::string expected = CapitalItemHtml(kPictureFolder, "", false);
  // Each call renders afresh: the second page equals the first.
  EXPECT_EQ(PreviewItem(xml, kBase, 0, &host_), expected);
  EXPECT_EQ(PreviewItem(xml, kBase, 0, &host_), expected);
  EXPECT_NE(PreviewItem(xml, kBase, 3, &host_).find("itm3_respidents"),
            std::string::npos);
}

// What a preview shows around the form: objectives and the time allowed
// above it, hints and solutions folded below it, as the item and the
// controls around it allow.
TEST(PreviewGuidanceTest, ObjectivesDurationHintsAndSolutions) {
  const std::string form = kNoResponses;
  const std::string hint =
      "<itemfeedback ident='H'><hint feedbackstyle='Incremental'><hintmaterial><material>"
      "<mattext>first</mattext></material></hintmaterial><hintmaterial><material>"
      "<mattext>second</mattext></material></hintmaterial></hint></itemfeedback>";
  const std::string solution =
      "<itemfeedback ident='S'><solution><solutionmaterial><material><mattext>worked"
      "</mattext></material></solutionmaterial></solution></itemfeedback>";
  const std::string hints =
      "<details class='hint'><summary>Show hint 1</summary>first</details>\n"
      "<details class='hint'><summary>Show hint 2</summary>second</details>\n";
  const std::string shownSolution =
      "<details class='solution'><summary>Show solution</summary>worked</details>\n";
  ItemControl hintsOff;
  hintsOff.hints = false;
  ItemControl allOff;
  allOff.feedback = false;
  struct Case {
    const char* name;
    std::string inside;  // children of the item
    ItemControl around;
    std::string page;
  };
  const Case cases[] = {
      {"nothing extra", "<itemfeedback ident='R'><material><mattext>r</mattext>"
                        "</material></itemfeedback>",
       {}, form},
      {"objectives for the candidate, not the tutor",
       "<objectives view='candidate'><material><mattext>Know A</mattext></material>"
       "</objectives><objectives view='Tutor'><material><mattext>secret</mattext>"
       "</material></objectives>",
       {}, "<div class='objectives'><b>Objectives</b><br>\nKnow A</div>\n" + form},
      {"duration as written", "<duration>\n PT10M </duration>", {},
       "<p><i>Time allowed: PT10M</i></p>\n" + form},
      {"hint pieces one control each, then the solution", hint + solution, {},
       form + hints + shownSolution},
      {"one hint unnumbered",
       "<itemfeedback><hint><hintmaterial><flow_mat><material><mattext>only</mattext>"
       "</material></flow_mat></hintmaterial></hint></itemfeedback>",
       {},
       form + "<details class='hint'><summary>Show hint</summary><div "
              "style=\"margin-left:5\">only</div>\n</details>\n"},
      {"item switches hints off", "<itemcontrol hintswitch='no'/>" + hint + solution, {},
       form + shownSolution},
      {"item switches solutions off", "<itemcontrol solutionswitch='NO'/>" + hint + solution,
       {}, form + hints},
      {"item switches feedback off", "<itemcontrol feedbackswitch='No'/>" + hint + solution,
       {}, form},
      {"section switches hints off", hint + solution, hintsOff, form + shownSolution},
      {"section off, item on again", "<itemcontrol feedbackswitch='Yes'/>" + solution,
       allOff, form + shownSolution},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingHost host;
    EXPECT_EQ(PreviewItem("<item ident='x'>" + c.inside + "</item>", kBase, 0, &host, true,
                          nullptr, c.around),
              c.page);
  }
}

TEST(PreviewGuidanceTest, ControlsOfTheSectionsAroundAnItem) {
  RecordingHost host;
  XmlDocument qti(&host);
  qti.Parse(
      "<questestinterop><assessment><assessmentcontrol feedbackswitch='No' hintswitch='No'/>"
      "<section><sectioncontrol view='Candidate' feedbackswitch='Yes'/>"
      "<item ident='inner'/></section><item ident='outer'/>"
      "<section><sectioncontrol view='Tutor' solutionswitch='No'/><item ident='tutor'/>"
      "</section></assessment><item ident='alone'/></questestinterop>");
  struct Case {
    const char* ident;
    bool feedback, hints, solutions;
  };
  const Case cases[] = {
      {"inner", true, false, true},
      {"outer", false, false, true},
      {"tutor", false, false, true},
      {"alone", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ident);
    const ItemControl control = ControlAroundItem(qti, FindItemByAddress(qti, c.ident));
    EXPECT_EQ(control.feedback, c.feedback);
    EXPECT_EQ(control.hints, c.hints);
    EXPECT_EQ(control.solutions, c.solutions);
  }
}

// The files an item keeps its texts in are read for the section's rubric
// above it, its preview and its result page alike.
TEST(PreviewGuidanceTest, TextsKeptInFilesReachEveryPart) {
  testing_files::ScratchFolder scratch;
  const std::string root = scratch.Folder("package");
  scratch.Write("package/qti/rubric.txt", "Read the rubric.");
  scratch.Write("package/qti/question.txt", "What is 2 + 2?");
  scratch.Write("package/qti/well.txt", "Well done.");
  const ItemFiles files{root, root + "/qti"};
  RecordingHost host;
  XmlDocument qti(&host);
  qti.Parse(
      "<questestinterop><section><rubric><material><mattext uri='rubric.txt'/></material>"
      "</rubric><item ident='q'><presentation><material><mattext uri='question.txt'/>"
      "</material></presentation><resprocessing><outcomes><decvar/></outcomes>"
      "<respcondition><conditionvar><other/></conditionvar>"
      "<displayfeedback linkrefid='f'/></respcondition></resprocessing>"
      "<itemfeedback ident='f'><material><mattext uri='well.txt'/></material></itemfeedback>"
      "</item></section></questestinterop>");
  const int item = FindItemByAddress(qti, "q");
  EXPECT_NE(MaterialAroundItem(qti, item, &host, kBase, true, files).find("Read the rubric."),
            std::string::npos);
  const std::string itemXml = qti.ElementXml(item);
  EXPECT_NE(PreviewItem(itemXml, kBase, 0, &host, true, nullptr, ItemControl(), files)
                .find("What is 2 + 2?"),
            std::string::npos);
  const std::string result = EvaluateItem("itm0_respidents=", itemXml, kBase, 0, &host, true,
                                          nullptr, ItemControl(), files);
  EXPECT_NE(result.find("Well done."), std::string::npos) << result;
  EXPECT_NE(PreviewItem(itemXml, kBase, 0, &host).find("could not be read"), std::string::npos)
      << "without the item's files nothing is read";
}

}  // namespace
}  // namespace pellmark
