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
wait-js Array.from(document.images).every(function (i) { return i.complete; })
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
    // percent-encode; the files it must not read sit in a folder beside
    // the one above it (pictures right beside a QTI file's folder may show,
    // see SharedPicturesTest).
    std::filesystem::create_directories(folder_ + "/secret");
    std::ofstream(folder_ + "/secret/secret.txt") << "canary-words-7731";
    std::filesystem::copy_file(kFixtures + "/hostile/inside.gif", folder_ + "/secret/secret.gif");
    std::filesystem::create_directories(folder_ + "/outer");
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

  static inline const std::string kContent = "/outer/my content+caf\xC3\xA9";

  // Opens `file`, goes to the probing page with `openSteps`, lets the probe
  // run and checks that every way it tried failed, that nothing of the
  // secret showed, and that the content's own picture (`insidePicture`, a
  // script expression) loaded. Once with the normal $TMPDIR and once with
  // none to be had (full or read-only): the rule needs no temporary space.
  void ExpectConfined(const std::string& file, const std::string& openSteps,
                      const std::string& insidePicture) {
    for (const char* environment : {"", "TMPDIR=/nonexistent/no-space"}) {
      SCOPED_TRACE(environment);
      ProgramRun run = RunPellmark(folder_ + kContent + file,
                                   openSteps + kProbeSteps + "print-js 'inside ' + " +
                                       insidePicture + "\nquit\n",
                                   environment);
      ASSERT_EQ(run.status, 0) << run.out;
      EXPECT_EQ(LinesStartingWith(run.out, "js: probe "),
                "js: probe file fetch: failed|file iframe: closed|file img: failed|"
                "file xhr: failed|pellmark-file fetch: failed|pellmark-file iframe: closed|"
                "pellmark-file img: failed|pellmark-file xhr: failed\n")
          << run.out;
      EXPECT_FALSE(Contains(run.out, "canary-words")) << run.out;
      EXPECT_TRUE(Contains(run.out, "js: inside 1\n")) << run.out;
    }
  }

  static constexpr const char* kProbeSteps = R"(wait file iframe:
wait pellmark-file iframe:
print-js 'probe ' + Array.from(document.querySelectorAll('#out div')).map(function (d) { return d.textContent; }).sort().join('|')
)";
};

TEST_F(ConfinedScriptTest, ItemPageScriptCannotReadOutsideItsFolder) {
  ExpectConfined("/script-item.xml", R"(wait QTI Items
js document.querySelector("a[href='#probe']").click()
wait QTI Item preview
)",
                 R"(document.querySelector("img[src$='inside.gif']").naturalWidth)");
}

TEST_F(ConfinedScriptTest, PackagePageScriptCannotReadOutsideThePackage) {
  ExpectConfined("/package/imsmanifest.xml", R"(wait IMS Content Package in a directory structure.
select PROBE_PAGE
wait Package page
)",
                 "document.getElementById('inside').naturalWidth");
}

// Items often sit in a folder beside a shared pictures folder. Those
// pictures show; a script can neither read them nor reach other files there.
TEST_F(GuiTest, ItemPicturesFromTheFolderAboveShowButStayUnreadable) {
  namespace fs = std::filesystem;
  fs::create_directories(folder_ + "/course/items");
  fs::create_directories(folder_ + "/course/images");
  fs::copy_file(kFixtures + "/hostile/inside.gif", folder_ + "/course/images/shared.gif");
  std::ofstream(folder_ + "/course/images/notes.txt") << "canary-words-7731";
  std::ofstream(folder_ + "/course/items/item.xml") << R"(<questestinterop><item ident="pic" title="Picture">
<presentation><material><matimage imagtype="image/gif" uri="../images/shared.gif"/>
<mattext texttype="text/html"><![CDATA[<div id='out'></div><script>
function say(t) { var d = document.createElement('div'); d.textContent = t; document.getElementById('out').appendChild(d); }
fetch('../images/notes.txt').then(function (r) { return r.text(); }).then(function (t) { say('fetch: read ' + t); }, function () { say('fetch: failed'); });
var i = new Image();
i.onload = function () {
  var c = document.createElement('canvas'); c.width = 1; c.height = 1;
  var g = c.getContext('2d'); g.drawImage(i, 0, 0);
  try { g.getImageData(0, 0, 1, 1); say('pixels: read'); } catch (e) { say('pixels: refused'); }
};
i.src = document.querySelector('img').src;
</script>]]></mattext></material></presentation></item></questestinterop>)";
  ProgramRun run = RunPellmark(folder_ + "/course/items/item.xml", R"(wait QTI Items
js document.querySelector("a[href='#pic']").click()
wait pixels:
wait fetch:
print-js 'shown ' + document.querySelector("img[src$='shared.gif']").naturalWidth
print
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: shown 1\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "pixels: refused")) << run.out;
  EXPECT_TRUE(Contains(run.out, "fetch: failed")) << run.out;
  EXPECT_FALSE(Contains(run.out, "canary-words")) << run.out;
}

// Links in an unpacked package: the file system would follow them out of
// the package; what the pane shows stays inside.
class LinkedPackageTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    namespace fs = std::filesystem;
    fs::create_directories(folder_ + "/secret");
    std::ofstream(folder_ + "/secret/secret.txt") << "canary-words-7731";
    fs::copy_file(kFixtures + "/hostile/inside.gif", folder_ + "/secret/secret.gif");
    fs::create_directories(folder_ + "/pkg/pages");
    fs::copy_file(kFixtures + "/hostile/inside.gif", folder_ + "/pkg/pages/inside.gif");
    std::ofstream(folder_ + "/pkg/imsmanifest.xml") << R"(<manifest identifier="LINKS"><organizations/><resources>
<resource identifier="LINKED_FILE" type="webcontent" href="pages/link.html"/>
<resource identifier="LINKED_FOLDER" type="webcontent" href="sd/secret.txt"/>
<resource identifier="INSIDE_LINK" type="webcontent" href="pages/same.html"/>
<resource identifier="JUMP" type="webcontent" href="pages/jump.html"/>
</resources></manifest>)";
    std::ofstream(folder_ + "/pkg/pages/real.html")
        << "<html><body><p>Real page</p><img id='in' src='inside.gif'>"
           "<img id='out' src='../sd/secret.gif'></body></html>";
    std::ofstream(folder_ + "/pkg/pages/jump.html")
        << "<html><body><p>Jumping</p><script>location = 'link.html';</script></body></html>";
    fs::create_symlink(folder_ + "/secret/secret.txt", folder_ + "/pkg/pages/link.html");
    fs::create_directory_symlink(folder_ + "/secret", folder_ + "/pkg/sd");
    fs::create_symlink("real.html", folder_ + "/pkg/pages/same.html");
  }
};

TEST_F(LinkedPackageTest, LinksLeadingOutShowNothingAndLinksInsideWork) {
  ProgramRun run = RunPellmark(folder_ + "/pkg/imsmanifest.xml", R"(wait IMS Content Package
select LINKED_FILE
wait Cannot show
print
select LINKED_FOLDER
wait Cannot show file://)" + folder_ + R"(/pkg/sd/
print
select JUMP
wait-message Error navigating to
print
select INSIDE_LINK
wait Real page
print-js 'pictures ' + document.getElementById('in').naturalWidth + ' ' + document.getElementById('out').naturalWidth
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_FALSE(Contains(run.out, "canary-words")) << run.out;
  // Chosen in the tree, each stands in the pane as the failure; the
  // jumping script's try is told in a message, its page staying.
  const struct {
    std::string failure;
    size_t times;
  } failures[] = {{"text: Cannot show file://" + folder_ + "/pkg/pages/link.html\n", 1},
                  {"text: Cannot show file://" + folder_ + "/pkg/sd/secret.txt\n", 1},
                  {"Error navigating to \nfile://" + folder_ + "/pkg/pages/link.html\n", 1},
                  {"Error navigating to \nfile://" + folder_ + "/pkg/sd/secret.txt\n", 0}};
  for (const auto& failure : failures) {
    size_t times = 0;
    for (size_t at = run.out.find(failure.failure); at != std::string::npos;
         at = run.out.find(failure.failure, at + 1)) {
      ++times;
    }
    EXPECT_EQ(times, failure.times) << failure.failure << "\n" << run.out;
  }
  EXPECT_TRUE(Contains(run.out, "js: pictures 1 0\n")) << run.out;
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
js document.querySelector("a[href='#list']").click()
wait QTI Items in current XML file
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
  // The result page stays in the pane: its Finish link, clicked after the
  // other, still leads to the list.
  EXPECT_TRUE(Contains(run.out, "url: res://")) << run.out;
  EXPECT_TRUE(Contains(run.out, "url: file://" + folder_ + "/package/second.html")) << run.out;
  EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
}

}  // namespace
