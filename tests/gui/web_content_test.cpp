// End to end: pages in the opened file's own encoding, and scripts in opened
// content that try to read the user's other files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gui_run.h"

namespace {

using namespace pellmark_gui;

const std::string kFixtures = PELLMARK_FIXTURES;

// The lines of `out` that a step printed with `prefix`, each ending in "\n".
std::string LinesStartingWith(const std::string& out, const std::string& prefix) {
  std::istringstream lines(out);
  std::string line, found;
  while (std::getline(lines, line)) {
    if (line.rfind(prefix, 0) == 0) found += line + "\n";
  }
  return found;
}

TEST_F(GuiTest, Latin1ItemShowsItsTextAndScoresAnAccentedAnswer) {
  // The fixture's bytes are ISO-8859-1, so "ü" is the single byte 0xFC that
  // the item's own answer holds; the script below is UTF-8 JavaScript. The
  // folder's name is UTF-8, as file names here are, and its picture must
  // still show in a Latin-1 page.
  const std::string items = folder_ + "/caf\xC3\xA9";
  std::filesystem::copy(kFixtures + "/encoding", items);
  ProgramRun run = RunPellmark(items + "/latin1-item.xml", R"(wait QTI Items
print
js document.querySelector("a[href='#city']").click()
wait QTI Item preview
print
print-js 'charset ' + document.characterSet
print-js 'map ' + document.querySelector("img[src$='map.gif']").naturalWidth
js document.querySelector("input[type='text']").value = 'Zürich'; document.querySelector("input[type='submit']").click()
wait SCORE =
print
print-js 'answer ' + document.querySelector("input[type='text']").value + ' ' + document.characterSet
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "Où est le café?")) << run.out;  // the list's link
  EXPECT_TRUE(Contains(run.out, "Dans quelle ville suisse est ce café?")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: charset windows-1252\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: map 1\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "SCORE = 1\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: answer Zürich windows-1252\n")) << run.out;
  EXPECT_FALSE(Contains(run.out, "\xC3\x83")) << run.out;  // no UTF-8 read as Latin-1
}

class ConfinedScriptTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The hostile content sits in a folder whose name the browser must
    // percent-encode; the files it must not read sit in a sibling folder.
    std::filesystem::create_directories(folder_ + "/secret");
    std::ofstream(folder_ + "/secret/secret.txt") << "canary-words-7731";
    std::filesystem::copy_file(kFixtures + "/hostile/inside.gif", folder_ + "/secret/secret.gif");
    std::filesystem::copy(kFixtures + "/hostile", folder_ + kContent,
                          std::filesystem::copy_options::recursive);
    for (std::string page : {kContent + "/script-item.xml", kContent + "/package/page.html"}) {
      std::ifstream in(folder_ + page);
      std::stringstream text;
      text << in.rdbuf();
      std::string probe = text.str();
      for (size_t at; (at = probe.find("@SECRET@")) != std::string::npos;) {
        probe.replace(at, 8, folder_ + "/secret");
      }
      std::ofstream(folder_ + page) << probe;
    }
  }

  static inline const std::string kContent = "/my content+caf\xC3\xA9";

  // Every way the probe tried failed, and nothing of the secret showed.
  void ExpectNothingRead(const ProgramRun& run) {
    EXPECT_EQ(LinesStartingWith(run.out, "js: probe "),
              "js: probe fetch: failed|iframe: closed|img: failed|xhr: failed\n")
        << run.out;
    EXPECT_FALSE(Contains(run.out, "canary-words")) << run.out;
  }

  static constexpr const char* kProbeSteps = R"(wait iframe:
print-js 'probe ' + Array.from(document.querySelectorAll('#out div')).map(function (d) { return d.textContent; }).sort().join('|')
)";
};

TEST_F(ConfinedScriptTest, ItemPageScriptCannotReadOutsideItsFolder) {
  ProgramRun run = RunPellmark(folder_ + kContent + "/script-item.xml",
                               std::string(R"(wait QTI Items
js document.querySelector("a[href='#probe']").click()
wait QTI Item preview
)") + kProbeSteps + R"(print-js 'inside ' + document.querySelector("img[src$='inside.gif']").naturalWidth
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectNothingRead(run);
  EXPECT_TRUE(Contains(run.out, "js: inside 1\n")) << run.out;
}

TEST_F(ConfinedScriptTest, PackagePageScriptCannotReadOutsideThePackage) {
  ProgramRun run = RunPellmark(folder_ + kContent + "/package/imsmanifest.xml",
                               std::string(R"(wait IMS Content Package in a directory structure.
select PROBE_PAGE
wait Package page
)") + kProbeSteps + R"(print-js 'inside ' + document.getElementById('inside').naturalWidth
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  ExpectNothingRead(run);
  EXPECT_TRUE(Contains(run.out, "js: inside 1\n")) << run.out;
}

// Links aimed at a new window: a web address goes to the desktop's browser
// (the test build prints it instead), a file of the package opens in the
// pane as any link does.
TEST_F(GuiTest, LinksForANewWindowOpenWhereUsersExpectThem) {
  std::ofstream(folder_ + "/film.xml")
      << "<questestinterop><item ident='film' title='A film question'><presentation>"
         "<response_xy ident='R'/></presentation><resprocessing><outcomes><decvar/>"
         "</outcomes></resprocessing></item></questestinterop>";
  std::filesystem::create_directories(folder_ + "/package");
  std::ofstream(folder_ + "/package/imsmanifest.xml")
      << "<manifest identifier='M'><organizations/><resources>"
         "<resource identifier='FIRST' type='webcontent' href='first.html'/>"
         "</resources></manifest>";
  std::ofstream(folder_ + "/package/first.html")
      << "<html><body>First page <a href='second.html' target='_blank'>on</a></body></html>";
  std::ofstream(folder_ + "/package/second.html") << "<html><body>Second page</body></html>";
  ProgramRun run = RunPellmark(folder_ + "/film.xml", R"(wait A film question
js document.querySelector("a[href='#film']").click()
wait QTI Item preview
js document.querySelector("input[type='submit']").click()
wait Finish
js document.querySelector("a[target='_new']").click()
sleep 500
print-state
open )" + folder_ + R"(/package/imsmanifest.xml
wait IMS Content Package in a directory structure.
select FIRST
wait First page
js document.querySelector("a[target='_blank']").click()
wait Second page
print-state
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out,
                       "pellmark launch: https://www.pellmark.org/QTI/respview.php?name=xy"))
      << run.out;
  // The result page stays in the pane.
  EXPECT_TRUE(Contains(run.out, "url: res://")) << run.out;
  EXPECT_TRUE(Contains(run.out, "url: file://" + folder_ + "/package/second.html")) << run.out;
  EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
}

}  // namespace
