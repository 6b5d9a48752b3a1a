// Runs the real program under the test's X server and drives it with a
// script of steps (see src/gtk/scripted/test_script.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gui_run.h"
#include "local_http_server.h"

namespace {

using namespace pellmark_gui;

TEST_F(GuiTest, QtiFileFromListToPreviewToResultAndBack) {
  ProgramRun run = RunPellmark(kExamples + "/sample-qti.xml", R"(wait How many stones?
print-state
js document.querySelector("a[href='#island']").click()
wait QTI Item preview
wait-js Array.from(document.images).every(function (i) { return i.complete; })
print-js 'picture ' + document.querySelector("img[src$='stones.gif']").naturalWidth
print-js 'logo ' + document.querySelector("img[src$='lorvane_c_logo.gif']").naturalWidth
js document.querySelector("input[value='LEWIS']").click(); document.querySelector("input[type='submit']").click()
wait SCORE =
print
js document.querySelector("a[href='#list']").click()
wait QTI Items in current XML file
js document.querySelector("a[href='#name']").click()
wait Type the name
js var f = document.querySelector("input[type='text']"); f.value = 'Lewis'; f.focus(); f.select()
print-commands
js document.querySelector("a[href='#back']").click()
wait QTI Items in current XML file
print-state
quit
)");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "title: sample-qti.xml - Pellmark")) << run.out;
  EXPECT_TRUE(Contains(run.out, "tree: hidden")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: picture 120")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: logo 123")) << run.out;
  EXPECT_TRUE(Contains(run.out, "SCORE = 1")) << run.out;
  EXPECT_TRUE(Contains(run.out, " cut copy ")) << run.out;  // text selected in a field
  EXPECT_TRUE(Contains(run.out, "Right: they stand on the west coast of Lewis.")) << run.out;
  EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

TEST_F(GuiTest, EveryRenderedResponseTypeScores) {
  // Each row answers one item and expects its score line.
  struct Case {
    const char* ident;
    const char* answer;  // JavaScript run on the form
    const char* score;
  };
  const Case cases[] = {
      {"months",
       "document.querySelector(\"input[value='JUN']\").click();"
       "document.querySelector(\"input[value='JUL']\").click()",
       "SCORE = 2"},
      {"months", "document.querySelector(\"input[value='JAN']\").click()", "SCORE = 0"},
      {"months",
       "document.querySelector(\"input[value='JUL']\").click();"
       "document.querySelector(\"input[value='JAN']\").click()",
       "SCORE = 1"},
      {"name", "document.querySelector(\"input[type='text']\").value = 'lewis'", "SCORE = 1"},
      {"count", "document.querySelector(\"input[type='text']\").value = '13'",
       "SCORE = 1.500000"},
  };
  std::string steps = "wait How many stones?\n";
  for (const Case& c : cases) {
    steps += std::string("js document.querySelector(\"a[href='#") + c.ident + "']\").click()\n";
    steps += "wait QTI Item preview\n";
    steps += std::string("js ") + c.answer + "\n";
    steps += "js document.querySelector(\"input[type='submit']\").click()\n";
    steps += "wait Finish\nprint\n";
    steps += "js document.querySelector(\"a[href='#list']\").click()\n";
    steps += "wait QTI Items in current XML file\n";
  }
  steps += "quit\n";
  ProgramRun run = RunPellmark(kExamples + "/sample-qti.xml", steps);
  ASSERT_EQ(run.status, 0) << run.out;
  size_t from = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ident + std::string(" ") + c.score);
    size_t text = run.out.find("text: ", from);
    ASSERT_NE(text, std::string::npos) << run.out;
    size_t end = run.out.find("text: ", text + 1);
    std::string page = run.out.substr(text, end == std::string::npos ? std::string::npos : end - text);
    EXPECT_TRUE(Contains(page, std::string(c.score) + "\n")) << page;
    from = text + 1;
  }
}

TEST_F(GuiTest, StartsOnTheBuiltInPageWithoutNetworkOrMessages) {
  ProgramRun run = RunPellmark("", R"(wait Public Preview Build 2
print-state
print-js 'style ' + getComputedStyle(document.body).backgroundColor
wait-js Array.from(document.images).every(function (i) { return i.complete; })
print-js 'photo ' + document.querySelector('img').naturalWidth + 'x' + document.querySelector('img').naturalHeight
print-js 'title ' + document.title
print-commands
about
highlight open
print-state
highlight -open
highlight statusbar
print-state
highlight -statusbar
point open
wait-status Open an existing document
point -
wait-status Ready
point about
wait-status Display program information
command new
command save
command toolbar
command statusbar
print-state
quit
)");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "title: Untitled - Pellmark")) << run.out;
  EXPECT_TRUE(Contains(run.out, "tree: hidden")) << run.out;
  EXPECT_TRUE(Contains(run.out, "/130\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: style rgb(255, 251, 222)")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: photo 449x281")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: title Home")) << run.out;
  EXPECT_TRUE(Contains(run.out, "status: Ready")) << run.out;
  // The About box, closed by its default button.
  EXPECT_TRUE(Contains(run.out, "about: About Pellmark | (picture) | Pellmark - Public Preview "
                                "Build 2 |  | OK [default focused]\nabout: closed"))
      << run.out;
  // A highlighted menu item's prompt stands in the status bar meanwhile.
  EXPECT_TRUE(Contains(run.out, "status: Open an existing document\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "status: Show or hide the status bar\n")) << run.out;
  // So does a tool bar button's while the pointer is over it; "Ready"
  // comes back when it leaves (each wait-status step times out otherwise).
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
  EXPECT_TRUE(Contains(run.out, "bars: toolbar statusbar\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "bars: \n")) << run.out;
  // New, Save, Save As and Undo never; Cut and Paste not on a page that
  // holds nothing editable.
  std::string names = " " + ValueAfter(run.out, "enabled: ") + " ";
  for (const char* name : {" open ", " exit ", " about ", " toolbar ", " print "}) {
    EXPECT_TRUE(Contains(names, name)) << names;
  }
  for (const char* name : {" new ", " save ", " save-as ", " undo ", " cut ", " paste "}) {
    EXPECT_FALSE(Contains(names, name)) << names;
  }
  EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
}

// A splash address that answers with an error page counts as unreachable.
TEST_F(GuiTest, ASplashAddressAnsweringWithAnErrorShowsTheBuiltInPage) {
  for (const char* status : {"404 Not Found", "500 Internal Server Error"}) {
    SCOPED_TRACE(status);
    LocalHttpServer server(status, "<html><body>The server's own error page</body></html>");
    ASSERT_NE(server.port(), 0);
    std::filesystem::create_directories(folder_ + "/config/Local AppWizard-Generated Applications");
    std::ofstream(folder_ + "/config/Local AppWizard-Generated Applications/Pellmark.ini")
        << "[Settings]\nsplashUrl=" << server.Url("/pellmark/zid2_splash.html") << "\n";
    // GLib's plain network monitor reports a network, so the address is
    // tried even on a machine without a default route.
    ProgramRun run = RunPellmark("", R"(wait Public Preview Build 2
print
print-state
quit
)", "GIO_USE_NETWORK_MONITOR=base");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_GE(server.requests(), 1) << run.out;
    EXPECT_TRUE(Contains(run.out, "/130\n")) << run.out;
    EXPECT_FALSE(Contains(run.out, "The server's own error page")) << run.out;
    EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
  }
}

TEST_F(GuiTest, PackageShowsTheTreeAndExitRemovesItsFolder) {
  ProgramRun run = RunPellmark(kExamples + "/sample-package.zip", R"(wait IMS Content Package in a ZIP file.
print
print-state
command next-pane
print-state
command next-pane
print-state
open )" + kExamples + R"(/sample-qti.xml
wait QTI Items in current XML file
print-state
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "title: Standing stones (sample-package.zip) - Pellmark\ntree: shown\ntree-width: 220\n"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "Contains 1 organization(s), 4 resources and 9 files.")) << run.out;
  EXPECT_TRUE(Contains(run.out, "title: sample-qti.xml - Pellmark\ntree: hidden")) << run.out;
  // F6 moves the focus between the two visible panes.
  EXPECT_TRUE(Contains(run.out, "focus: 0\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "focus: 1\n")) << run.out;
  std::string folder = ValueAfter(run.out, "content: ");
  ASSERT_EQ(folder.rfind('/', 0), 0u) << run.out;
  EXPECT_FALSE(std::filesystem::exists(folder)) << folder;

  // The recent-file list was kept for the next start, newest first.
  std::ifstream settings(folder_ +
                         "/config/Local AppWizard-Generated Applications/Pellmark.ini");
  std::stringstream text;
  text << settings.rdbuf();
  EXPECT_TRUE(Contains(text.str(), "File1=" + kExamples + "/sample-qti.xml\nFile2=" +
                                       kExamples + "/sample-package.zip\n"))
      << text.str();
}

TEST_F(GuiTest, TreeSelectionOpensResourcesAndReportsMissingFiles) {
  std::filesystem::create_directories(folder_ + "/package");
  std::ofstream(folder_ + "/package/imsmanifest.xml")
      << "<manifest identifier='M'><organizations><organization identifier='O'>"
         "<item identifier='I' identifierref='NOWHERE'><title>Dangling</title></item>"
         "</organization></organizations><resources>"
         "<resource identifier='GONE' type='webcontent' href='missing.html'/>"
         "<resource identifier='GONEQTI' type='imsqti_xmlv1p2' href='missing.xml'/>"
         "</resources></manifest>";
  ProgramRun run = RunPellmark(kExamples + "/sample-package/imsmanifest.xml", R"(wait IMS Content Package in a directory structure.
select Welcome
wait This short lesson
wait-js Array.from(document.images).every(function (i) { return i.complete; })
print-js 'circle ' + document.querySelector('img').naturalWidth
print-state
select Test yourself
wait How many stones?
js document.querySelector("a[href='#name']").click()
wait QTI Item preview
print-state
open )" + folder_ + R"(/package/imsmanifest.xml
wait IMS Content Package in a directory structure.
select GONE
wait Cannot show
print
select GONEQTI
wait Cannot read the file
print
select Dangling
wait NOWHERE
print
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: circle 160")) << run.out;
  EXPECT_TRUE(Contains(run.out, "url: file://" + kExamples + "/sample-package/pages/welcome.html"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "title: Standing stones (imsmanifest.xml) - Pellmark\ntree: shown")) << run.out;
  EXPECT_FALSE(Contains(run.out, "tree: hidden")) << run.out;
  // Each failure stands in the pane, where the earlier page was, and
  // nowhere else: a page that cannot show raises no message box as well.
  EXPECT_FALSE(Contains(run.out, "pellmark message: Error navigating to")) << run.out;
  EXPECT_TRUE(Contains(run.out, "text: Cannot show file://" + folder_ + "/package/missing.html\n"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "pellmark message: Cannot read the file.\ncannot read '" +
                                    folder_ + "/package/missing.xml'"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "\nCannot read the file.\ncannot read '" + folder_ +
                                    "/package/missing.xml': No such file or directory"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "\nThe package has no resource NOWHERE.")) << run.out;
  EXPECT_FALSE(Contains(run.out, "no tree node:")) << run.out;
}

TEST_F(GuiTest, ALargeZipShowsProgressAndHoldsCommandsUntilItIsOpen) {
  // 20,000 small pages, made when the tests were built.
  const std::string zip = PELLMARK_LARGE_PACKAGE;
  struct Case {
    const char* name;
    const char* during;  // steps while the package extracts
    const char* after;   // steps once it is open
    const char* expected;
  };
  const Case cases[] = {
      // Exit from the menu is not taken while the file opens.
      {"command", "command exit\n",
       "wait IMS Content Package in a ZIP file.\nprint-state\nquit\n",
       "title: large-package.zip - Pellmark\ntree: shown"},
      // Closing the window waits for the open to end, then exits.
      {"close", "close\n", "sleep 20000\nprint-state\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder of our own for the extraction, to see that nothing stays.
    const std::string temporary = folder_ + "/tmp-" + c.name;
    std::filesystem::create_directories(temporary);
    ProgramRun run = RunPellmark("", "wait Public Preview Build 2\nopen-later " + zip +
                                         "\nwait-status Extracting\nprint-state\n" + c.during +
                                         c.after,
                                 "TMPDIR=" + temporary);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Contains(run.out, "status: Extracting ")) << run.out;
    EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
    if (c.expected != nullptr) {
      EXPECT_TRUE(Contains(run.out, c.expected)) << run.out;
    } else {
      // The program ended on its own after the open, before the script did.
      EXPECT_FALSE(Contains(run.out, "title: large-package.zip")) << run.out;
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporary)) << temporary;
  }
}

TEST_F(GuiTest, DroppingAFileOnEitherPaneOpensIt) {
#ifndef PELLMARK_DRAG_SOURCE
  GTEST_SKIP() << "built without XTest: no drag source";
#else
  struct Case {
    const char* name;
    std::string start;  // the file opened first, "" for none
    const char* shown;  // text of its first page
    std::string dropped;
    int x, y;  // where it is dropped: the browser, or the tree once shown
    const char* opened;  // text of the dropped file's first page
    const char* expected;
  };
  const Case cases[] = {
      {"package on the browser", "", "Public Preview Build 2",
       kExamples + "/sample-package.zip", 500, 300, "IMS Content Package in a ZIP file.",
       "title: Standing stones (sample-package.zip) - Pellmark\ntree: shown"},
      {"QTI file on the tree", kExamples + "/sample-package.zip",
       "IMS Content Package in a ZIP file.", kExamples + "/sample-qti.xml", 60, 300,
       "QTI Items in current XML file", "title: sample-qti.xml - Pellmark\ntree: hidden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run = RunPellmark(
        c.start, std::string("wait ") + c.shown + "\nspawn " + PELLMARK_DRAG_SOURCE +
                     " file://" + c.dropped + " " + std::to_string(c.x) + " " +
                     std::to_string(c.y) + "\nwait " + c.opened + "\nprint-state\nquit\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Contains(run.out, c.expected)) << run.out;
    EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
  }
#endif
}

TEST_F(GuiTest, NoDisplayIsAClearError) {
  ProgramRun run = RunPellmark("", "quit\n", "-u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_TRUE(Contains(run.out, "cannot open the display")) << run.out;
}

TEST_F(GuiTest, CommandLinesThatEndTheProgram) {
  struct Case {
    const char* name;
    std::string file;
    int status;
    const char* text;
  };
  const Case cases[] = {
      {"two files", "a.xml' 'b.xml", 2, "usage: pellmark [FILE]"},
      {"unreadable file", "/nonexistent/quiz.xml", 1, "pellmark message: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run = RunPellmark(c.file, "print-state\nquit\n");
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_TRUE(Contains(run.out, c.text)) << run.out;
    EXPECT_FALSE(Contains(run.out, "title: ")) << run.out;  // no window ran
  }
}

}  // namespace
