// The keys, mouse buttons and remembered settings a desktop user expects,
// on the real window (see src/gtk/scripted/test_script.h for the steps).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gui_run.h"

namespace {

using namespace pellmark_gui;

const char kSettingsFile[] = "/config/Local AppWizard-Generated Applications/Pellmark.ini";

class DesktopTest : public GuiTest {
 protected:
  std::string SettingsText() {
    std::ifstream in(folder_ + kSettingsFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// Alt+Left/Right and the mouse's thumb buttons step through the pages;
// a result comes back as it was shown (an evaluation without the posted
// answer would score 0), F5 on it shows the item's form, and the item
// pages' own links keep their meaning.
TEST_F(DesktopTest, BackForwardAndReloadThroughTheItemPages) {
  ProgramRun run = RunPellmark(kExamples + "/sample-qti.xml", R"(wait How many stones?
js document.querySelector("a[href='#island']").click()
wait QTI Item preview
js document.querySelector("input[value='LEWIS']").click(); document.querySelector("input[type='submit']").click()
wait SCORE = 1
key <Alt>Left
wait QTI Item preview
print-state
key <Alt>Left
wait QTI Items in current XML file
print-state
key <Alt>Right
key <Alt>Right
wait SCORE = 1
print-state
mouse-button 8
wait QTI Item preview
mouse-button 9
wait SCORE = 1
print-state
js document.querySelector("a[href='#list']").click()
wait QTI Items in current XML file
key <Alt>Left
wait SCORE = 1
print-state
key F5
wait-js document.body.innerText.indexOf('SCORE') < 0 && !!document.querySelector("input[type='submit']")
print-state
js document.querySelector("input[type='submit']").click()
wait SCORE = 0
key <Alt>Right
key <Alt>Left
wait-js document.body.innerText.indexOf('SCORE') < 0 && !!document.querySelector("input[type='submit']")
key <Alt>Right
wait SCORE = 0
print
quit
)");
  EXPECT_EQ(run.status, 0) << run.out;
  // Page modes: 5 list, 6 form, 7 result.
  EXPECT_EQ(Lines(run.out, "mode: "), "mode: 6\nmode: 5\nmode: 7\nmode: 7\nmode: 7\nmode: 6\n")
      << run.out;
  // Nothing lies ahead of a new result: the list the result's Finish link
  // led to is gone. (Had Alt+Right gone to it, Alt+Left would have come
  // back to the result rather than to the form before it.)
  const size_t lastPage = run.out.rfind("text: ");
  ASSERT_NE(lastPage, std::string::npos) << run.out;
  EXPECT_TRUE(Contains(run.out.substr(lastPage), "SCORE = 0")) << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
  EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
}

// A package's pages step too: the summary, a web page of the package and
// back.
TEST_F(DesktopTest, BackAndForwardThroughPackagePages) {
  ProgramRun run = RunPellmark(kExamples + "/sample-package.zip",
                               R"(wait IMS Content Package in a ZIP file.
select Welcome
wait This short lesson
key <Alt>Left
wait IMS Content Package in a ZIP file.
print-state
key <Alt>Right
wait This short lesson
print-state
quit
)");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(Lines(run.out, "mode: "), "mode: 2\nmode: 1\n") << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

TEST_F(DesktopTest, ZoomFindPrintAndQuitKeys) {
  std::ofstream(folder_ + "/alphas.xml") << R"(<questestinterop>
<item ident="a1" title="alpha one"/><item ident="a2" title="alpha two"/>
<item ident="a3" title="alpha three"/></questestinterop>
)";
  ProgramRun run = RunPellmark(folder_ + "/alphas.xml", R"(wait alpha three
print-js 'width ' + window.innerWidth
key <Control>plus
key <Control>plus
print-state
print-js 'width ' + window.innerWidth
key <Control>minus
print-state
key <Control>0
print-state
key <Control>f
find ALPHA
wait-find matches
print-find
wait-js window.getSelection().toString() == 'alpha'
print-js 'selected ' + window.getSelection().anchorNode.parentNode.textContent
key Return
wait-js window.getSelection().anchorNode.parentNode.textContent == 'alpha two'
key Return
wait-js window.getSelection().anchorNode.parentNode.textContent == 'alpha three'
key <Shift>Return
wait-js window.getSelection().anchorNode.parentNode.textContent == 'alpha two'
print-js 'selected ' + window.getSelection().anchorNode.parentNode.textContent
find no such words
wait-find Not found
print-find
key Escape
print-find
answer-dialog
key <Control>p
print-state
key <Control>q
print this step is never reached
)");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(Lines(run.out, "zoom: "), "zoom: 1.25\nzoom: 1.10\nzoom: 1.00\nzoom: 1.00\n")
      << run.out;
  // The page is laid out larger: fewer CSS pixels fit the pane.
  const std::string widths = Lines(run.out, "js: width ");
  const size_t second = widths.find('\n') + 1;
  EXPECT_GT(std::stoi(widths.substr(10)), std::stoi(widths.substr(second + 10))) << widths;
  // Ctrl+F puts the focus in the bar; Enter and Shift+Enter step through
  // the matches, Escape closes the bar.
  EXPECT_TRUE(Contains(run.out, "find: shown | ALPHA | 3 matches | typing\n")) << run.out;
  // (each step waits for the selection to move; "timeout:" otherwise)
  EXPECT_EQ(Lines(run.out, "js: selected "), "js: selected alpha one\njs: selected alpha two\n")
      << run.out;
  EXPECT_TRUE(Contains(run.out, "find: shown | no such words | Not found | typing\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "find: hidden | no such words | \n")) << run.out;
  // Ctrl+P is the tool bar's Print: the print dialog.
  EXPECT_TRUE(Contains(run.out, "dialog: Print\n")) << run.out;
  // Ctrl+Q is Exit: the program ends in order, the settings written.
  EXPECT_FALSE(Contains(run.out, "never reached")) << run.out;
  EXPECT_TRUE(Contains(SettingsText(), "File1=" + folder_ + "/alphas.xml")) << SettingsText();
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

// A long item list shows its first rows at once and the rest after the
// first paint; printing or searching straight away sees the last item, and
// in the end the page holds every row, in order, as the list page has them.
TEST_F(DesktopTest, ALongItemListShowsEveryRowToSearchAndPrint) {
  const int count = 3000;
  {
    std::ofstream out(folder_ + "/long.xml");
    out << "<questestinterop>";
    for (int n = 1; n <= count; ++n)
      out << "<item ident='i" << n << "' title='entry " << n << (n == count ? " omega" : "")
          << "'/>";
    out << "</questestinterop>";
  }
  ProgramRun run = RunPellmark(folder_ + "/long.xml", R"(wait entry 1
print-js 'before print ' + (window.dispatchEvent(new Event('beforeprint')), document.querySelectorAll('td a').length)
key <Control>f
find omega
wait-find match
print-find
wait-js document.querySelectorAll('td a').length == 3000 && !document.querySelector('template, script')
print-js 'in order ' + Array.from(document.querySelectorAll('td a')).every((a, n) => a.textContent.startsWith('entry ' + (n + 1)) && a.getAttribute('href') == '#i' + (n + 1))
print-js 'lines ' + document.querySelector('td').innerHTML.split('<br>').length
quit
)");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: before print 3000\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "find: shown | omega | 1 match")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: in order true\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: lines 3001\n")) << run.out;
  EXPECT_FALSE(Contains(run.out, "timeout:")) << run.out;
}

// The window's size, the tree column's width and the Open dialog's folder
// come back at the next start.
TEST_F(DesktopTest, SizeTreeWidthAndOpenFolderOutliveARestart) {
  std::filesystem::create_directories(folder_ + "/exports");
  std::filesystem::copy_file(kExamples + "/sample-qti.xml", folder_ + "/exports/quiz.xml");
  const std::string package = kExamples + "/sample-package.zip";
  ProgramRun first = RunPellmark(package, R"(wait IMS Content Package in a ZIP file.
js window.heightBefore = window.innerHeight
resize 760 540
tree-width 230
wait-js window.innerWidth <= 760 - 230 && window.innerHeight <= window.heightBefore - (650 - 540)
print-state
answer-dialog )" + folder_ + R"(/exports/quiz.xml
key <Control>o
wait QTI Items in current XML file
quit
)");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_TRUE(Contains(first.out, "dialog: Open | folder: " + folder_ + "\n")) << first.out;
  const std::string settings = SettingsText();
  // The keys stand in the order they were first written.
  EXPECT_TRUE(Contains(settings, "[Window]\n")) << settings;
  const std::string lines[] = {"height=540", "maximized=0", "treeWidth=230", "width=760",
                               "openFolder=" + folder_ + "/exports"};
  for (const std::string& line : lines) {
    EXPECT_TRUE(Contains(settings, "\n" + line + "\n")) << line << "\n" << settings;
  }

  ProgramRun second = RunPellmark(package, R"(wait IMS Content Package in a ZIP file.
print-state
answer-dialog
key <Control>o
quit
)");
  ASSERT_EQ(second.status, 0) << second.out;
  EXPECT_TRUE(Contains(second.out, "tree-width: 230\n")) << second.out;
  EXPECT_TRUE(Contains(second.out, "size: 760x540\n")) << second.out;
  EXPECT_TRUE(Contains(second.out, "dialog: Open | folder: " + folder_ + "/exports\n"))
      << second.out;
}

// A window left maximised starts maximised, and its size for when it is
// not stays as it was.
TEST_F(DesktopTest, AMaximisedWindowStartsMaximised) {
  std::filesystem::create_directories(folder_ + "/config/Local AppWizard-Generated Applications");
  std::ofstream(folder_ + kSettingsFile) << "[Window]\nwidth=640\nheight=480\nmaximized=1\n";
  ProgramRun run = RunPellmark("", R"(wait Public Preview Build 2
print-state
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, " maximized\n")) << run.out;
  EXPECT_TRUE(Contains(SettingsText(), "height=480\nmaximized=1\n")) << SettingsText();
  EXPECT_TRUE(Contains(SettingsText(), "width=640\n")) << SettingsText();
}

// Recent files show narrow in the File menu; the status bar and the
// settings keep the whole path.
TEST_F(DesktopTest, RecentFileEntriesAreShortenedButTheirPromptIsNot) {
  const std::string deep = folder_ + "/department-of-natural-sciences/archive/2023/autumn";
  std::filesystem::create_directories(deep);
  std::filesystem::copy_file(kExamples + "/sample-qti.xml", deep + "/final-exam.xml");
  ProgramRun run = RunPellmark(deep + "/final-exam.xml", R"(wait How many stones?
print-recent
highlight recent-file
print-state
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  std::string label = Lines(run.out, "recent: _1 ");
  ASSERT_FALSE(label.empty()) << run.out;
  label = label.substr(std::string("recent: _1 ").size(), label.size() - 12);
  EXPECT_TRUE(label.ends_with("\u2026/final-exam.xml")) << run.out;
  EXPECT_TRUE((deep + "/final-exam.xml").starts_with(label.substr(0, label.find("\u2026"))))
      << label;
  EXPECT_LE(label.size(), 40u + 2) << label;  // the ellipsis takes three bytes
  EXPECT_TRUE(Contains(run.out, "status: Open this document: " + deep + "/final-exam.xml\n"))
      << run.out;
  EXPECT_TRUE(Contains(SettingsText(), "File1=" + deep + "/final-exam.xml\n")) << SettingsText();
}

}  // namespace
