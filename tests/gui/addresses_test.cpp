// End to end: file and item addresses with characters that mean something
// in an address ("#", blanks, letters beyond ASCII).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gui_run.h"

namespace {

using namespace pellmark_gui;

const std::string kFixtures = PELLMARK_FIXTURES;

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// An item that shows map.gif and scores 1 for choice A.
std::string Item(const std::string& ident, const std::string& question) {
  return "<item ident='" + ident + "' title='" + question +
         "'><presentation><material><matimage imagtype='image/gif' uri='map.gif'/>"
         "<mattext>" + question + "</mattext></material>"
         "<response_lid ident='R' rcardinality='Single'><render_choice>"
         "<response_label ident='A'><material><mattext>Yes</mattext></material></response_label>"
         "<response_label ident='B'><material><mattext>No</mattext></material></response_label>"
         "</render_choice></response_lid></presentation>"
         "<resprocessing><outcomes><decvar varname='SCORE' vartype='Integer'/></outcomes>"
         "<respcondition><conditionvar><varequal respident='R'>A</varequal></conditionvar>"
         "<setvar action='Set' varname='SCORE'>1</setvar></respcondition></resprocessing></item>";
}

// A "#" in the folder's name would end the pictures' path; the browser
// hands an item link back with its blank and its "é" percent-encoded.
TEST_F(GuiTest, FolderAndIdentsThatNeedEscapingInAddressesStillWork) {
  const std::string items = folder_ + "/a#b c";
  std::filesystem::create_directories(items);
  std::filesystem::copy_file(kFixtures + "/encoding/map.gif", items + "/map.gif");
  std::ofstream(items + "/quiz.xml")
      << "<?xml version='1.0' encoding='UTF-8'?><questestinterop>"
      << Item("two words", "First question") << Item("caf\xC3\xA9", "Second question")
      << "</questestinterop>";
  const std::string answerItem = R"(wait QTI Item preview
wait-js Array.from(document.images).every(function (i) { return i.complete; })
print-js 'map ' + (document.querySelector("img[src$='map.gif']").naturalWidth > 0)
js document.querySelector("input[value='A']").click(); document.querySelector("input[type='submit']").click()
wait SCORE =
print
)";
  ProgramRun run = RunPellmark(items + "/quiz.xml", R"(wait QTI Items
js document.querySelector("a[href='#two words']").click()
)" + answerItem + R"(js document.querySelector("a[href='#list']").click()
wait QTI Items
js document.querySelector("a[href='#café']").click()
)" + answerItem + "quit\n");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find("timeout:"), std::string::npos) << run.out;
  // Each item's picture showed, and each result names its own question.
  EXPECT_EQ(Occurrences(run.out, "js: map true\n"), 2u) << run.out;
  EXPECT_EQ(Occurrences(run.out, "SCORE = 1\n"), 2u) << run.out;
  EXPECT_TRUE(Contains(run.out, "First question")) << run.out;
  EXPECT_TRUE(Contains(run.out, "Second question")) << run.out;
  EXPECT_FALSE(Contains(run.out, "was not found")) << run.out;
}

}  // namespace
