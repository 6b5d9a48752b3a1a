// What a new user of the window runs into first: the open dialog, the
// links of a course's pages, Back after a failure, clicking a choice's
// text, editing keys in text fields, the tree's labels, the tool bar and
// menus, the status bar's link addresses and the window title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gui_run.h"

namespace {

using namespace pellmark_gui;
namespace fs = std::filesystem;

const std::string kFixtures = PELLMARK_FIXTURES;

// A point of the page: the middle of the first text of the element CODE
// finds, as "X Y".
std::string TextPoint(const std::string& element) {
  return "(function () { var e = " + element +
         "; var r = document.createRange(); var t = e.firstChild;"
         " while (t && (t.nodeType !== 3 || !t.textContent.trim())) t = t.nextSibling;"
         " r.selectNodeContents(t || e); var b = r.getBoundingClientRect();"
         " return (b.left + b.width / 2) + ' ' + (b.top + b.height / 2); })()";
}

// The text node of a choice ("Lewis") in an item's form.
std::string ChoiceTextPoint(const std::string& text) {
  return "(function () { var w = document.createTreeWalker(document.forms[0], NodeFilter.SHOW_TEXT);"
         " while (w.nextNode()) { if (w.currentNode.textContent.trim() === '" + text + "') {"
         " var r = document.createRange(); r.selectNodeContents(w.currentNode);"
         " var b = r.getBoundingClientRect();"
         " return (b.left + b.width / 2) + ' ' + (b.top + b.height / 2); } } return 'none'; })()";
}

class WindowHabitsTest : public GuiTest {
 protected:
  // A small Canvas course: an assignment linking to a picture, a wiki page,
  // a discussion topic and a quiz through Canvas's placeholders, the topic
  // with an attachment; the course is named only in the metadata.
  void WriteCanvasCourse() {
    const std::string root = folder_ + "/course";
    fs::create_directories(root + "/a1");
    fs::create_directories(root + "/web_resources");
    fs::create_directories(root + "/wiki_content");
    fs::copy_file(kFixtures + "/hostile/inside.gif", root + "/web_resources/photo.gif");
    std::ofstream(root + "/web_resources/notes.txt") << "attached notes";
    std::ofstream(root + "/imsmanifest.xml") << R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="COURSE" xmlns="http://www.imsglobal.org/xsd/imsccv1p1/imscp_v1p1"
 xmlns:lom="http://ltsc.ieee.org/xsd/imsccv1p1/LOM/resource"
 xmlns:lomimscc="http://ltsc.ieee.org/xsd/imsccv1p1/LOM/manifest">
<metadata><schema>IMS Common Cartridge</schema><schemaversion>1.1.0</schemaversion>
<lomimscc:lom><lomimscc:general><lomimscc:title><lomimscc:string>Stones &amp; Circles</lomimscc:string></lomimscc:title></lomimscc:general></lomimscc:lom></metadata>
<organizations><organization identifier="ORG" structure="rooted-hierarchy"><item identifier="LearningModules">
<item identifier="M1"><title>A module title long enough to be cut off in the tree</title></item>
</item></organization></organizations>
<resources>
<resource identifier="a1" type="assignment_xmlv1p0" href="a1/assignment.xml"><file href="a1/assignment.xml"/></resource>
<resource identifier="t1" type="imsdt_xmlv1p1"><file href="t1.xml"/></resource>
<resource identifier="w1" type="webcontent" href="wiki_content/intro.html"><file href="wiki_content/intro.html"/></resource>
</resources></manifest>)";
    std::ofstream(root + "/a1/assignment.xml") << R"(<?xml version="1.0" encoding="UTF-8"?>
<assignment identifier="a1"><title>Field trip</title>
<text texttype="text/html">&lt;p&gt;Look: &lt;img id="photo" src="%24IMS-CC-FILEBASE%24/photo.gif"&gt;&lt;/p&gt;
&lt;p&gt;&lt;a id="wiki" href="%24WIKI_REFERENCE%24/pages/intro"&gt;the intro&lt;/a&gt;
&lt;a id="topic" href="%24CANVAS_OBJECT_REFERENCE%24/discussion_topics/t1"&gt;the talk&lt;/a&gt;
&lt;a id="quiz" href="%24CANVAS_OBJECT_REFERENCE%24/quizzes/q9"&gt;the quiz&lt;/a&gt;
&lt;a id="broken" href="missing.html"&gt;a broken link&lt;/a&gt;
&lt;a id="mail" href="mailto:teacher@example.org"&gt;mail the teacher&lt;/a&gt;&lt;/p&gt;</text>
</assignment>)";
    std::ofstream(root + "/t1.xml") << R"(<?xml version="1.0" encoding="UTF-8"?>
<topic xmlns="http://www.imsglobal.org/xsd/imsccv1p1/imsdt_v1p1"><title>Talk about stones</title>
<text texttype="text/html">&lt;p&gt;Say what you saw.&lt;/p&gt;</text>
<attachments><attachment href="%24IMS-CC-FILEBASE%24/notes.txt"/></attachments></topic>)";
    std::ofstream(root + "/wiki_content/intro.html")
        << "<html><body><p>Intro page of the course</p></body></html>";
  }
};

// The first filter shows every file the viewer opens, whatever the letter
// case of its extension; one filter per kind follows, all files last.
TEST_F(WindowHabitsTest, OpenDialogShowsEveryExportInAnyLetterCase) {
  fs::copy_file(kExamples + "/sample-package.zip", folder_ + "/Course.IMSCC");
  for (const char* name : {"quiz.QTI", "items.xml", "pack.Zip", "bank.dat", "notes.txt"}) {
    std::ofstream(folder_ + "/" + name) << "x";
  }
  ProgramRun run = RunPellmark("", R"(wait Public Preview Build 2
answer-dialog )" + folder_ + R"(/Course.IMSCC
key <Control>o
wait IMS Content Package in a ZIP file.
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(ValueAfter(run.out, "filtered: "), "Course.IMSCC bank.dat items.xml pack.Zip quiz.QTI")
      << run.out;
  const std::string filters = ValueAfter(run.out, "filters: ");
  EXPECT_TRUE(filters.starts_with("Content packages and QTI files (*.xml *.qti *.zip *.imscc *.dat); "))
      << filters;
  EXPECT_TRUE(filters.ends_with("; All files")) << filters;
  for (const char* single : {"(*.xml)", "(*.qti)", "(*.zip)", "(*.imscc)", "(*.dat)"}) {
    EXPECT_TRUE(Contains(filters, single)) << single << "\n" << filters;
  }
}

// Canvas's placeholders lead to the course's files and objects from a
// cartridge page: the picture shows, the wiki page opens, an object opens
// as its tree node does (the tree follows), a missing one says so, and a
// broken link's page is one step that Back leaves for the page it was on.
// The window is named after the course.
TEST_F(WindowHabitsTest, CanvasLinksOfACartridgePageLeadIntoThePackage) {
  WriteCanvasCourse();
  ProgramRun run = RunPellmark(folder_ + "/course/imsmanifest.xml", R"(wait IMS Content Package
print-state
select a1
wait Field trip
wait-js document.getElementById('photo').complete
print-js 'photo ' + document.getElementById('photo').naturalWidth
click-at )" + TextPoint("document.getElementById('wiki')") + R"(
wait Intro page of the course
key <Alt>Left
wait Field trip
click-at )" + TextPoint("document.getElementById('topic')") + R"(
wait Say what you saw.
print-state
print-js 'attachment ' + document.querySelector('li a').href
click-at )" + TextPoint("document.querySelector('li a')") + R"(
wait attached notes
key <Alt>Left
wait Say what you saw.
key <Alt>Left
wait Field trip
print-state
click-at )" + TextPoint("document.getElementById('quiz')") + R"(
wait not in this package
print
key <Alt>Left
wait Field trip
click-at )" + TextPoint("document.getElementById('broken')") + R"(
wait Cannot show
print
key <Alt>Left
wait Field trip
print-js 'back on ' + document.querySelector('h2').textContent
click-at )" + TextPoint("document.getElementById('mail')") + R"(
sleep 300
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "title: Stones & Circles (imsmanifest.xml) - Pellmark\n"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "js: photo 1\n")) << run.out;
  EXPECT_EQ(Lines(run.out, "node: "), "node: imsmanifest.xml\nnode: t1\nnode: a1\n") << run.out;
  EXPECT_TRUE(Contains(run.out, "This link leads to $CANVAS_OBJECT_REFERENCE$/quizzes/q9, which is "
                                "not in this package."))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "text: Cannot show file://" + folder_ + "/course/missing.html"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "js: back on Field trip\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "pellmark launch: mailto:teacher@example.org")) << run.out;
  // One error, on the page: no message box as well.
  EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
  EXPECT_FALSE(Contains(run.out, std::string(PELLMARK_EXE).substr(0, 12) + "/")) << run.out;
}

// A click on a choice's words ticks it as a click on its button does; text
// outside the choices ticks nothing. Back to the form shows the answers
// that were sent from it.
TEST_F(WindowHabitsTest, ClickingAChoicesTextTicksItAndBackKeepsTheAnswers) {
  ProgramRun run = RunPellmark(kExamples + "/sample-qti.xml", R"(wait How many stones?
js document.querySelector("a[href='#island']").click()
wait QTI Item preview
click-at )" + TextPoint("Array.from(document.querySelectorAll('form p, form div')).find(function (e) { return e.textContent.indexOf('Callanish') >= 0 && !e.querySelector('input'); })") + R"(
sleep 500
print-js 'after the question: ' + (document.querySelector('input:checked') || {value: 'none'}).value
click-at )" + ChoiceTextPoint("Arran") + R"(
wait-js !!document.querySelector('input:checked')
print-js 'after Arran: ' + document.querySelector('input:checked').value
click-at )" + ChoiceTextPoint("Lewis") + R"(
wait-js document.querySelector('input:checked').value !== 'ARRAN'
print-js 'after Lewis: ' + document.querySelector('input:checked').value
js document.querySelector("input[type='submit']").click()
wait SCORE = 1
key <Alt>Left
wait QTI Item preview
wait-js !!document.querySelector('input:checked')
print-js 'back: ' + document.querySelector('input:checked').value
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: after the question: none\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: after Arran: ARRAN\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: after Lewis: LEWIS\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: back: LEWIS\n")) << run.out;
}

// Undo, paste and select all reach a page's answer field and the find
// bar's entry instead of the window's commands. The match found is
// selected in the theme's selection colour, which shows even while the
// find bar has the focus.
TEST_F(WindowHabitsTest, EditingKeysGoToTheFocusedTextField) {
  ProgramRun run = RunPellmark(kExamples + "/sample-qti.xml", R"(wait How many stones?
clipboard stones
key <Control>f
key <Control>v
print-find
key <Control>a
clipboard stone
key <Shift>Insert
print-find
wait-find match
print-js 'match shown in ' + getComputedStyle(document.body, '::selection').backgroundColor
key Escape
js document.querySelector("a[href='#name']").click()
wait QTI Item preview
focus-page
js document.querySelector("input[type='text']").focus()
key L
key e
wait-js document.querySelector("input[type='text']").value.length === 2
key <Control>z
sleep 500
print-js 'after undo: [' + document.querySelector("input[type='text']").value + ']'
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string finds = Lines(run.out, "find: ");
  EXPECT_TRUE(Contains(finds, "find: shown | stones | ")) << run.out;
  EXPECT_TRUE(Contains(finds, "find: shown | stone | ")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: after undo: []\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: match shown in rgb(")) << run.out;
}

// The tree starts wide enough for common titles and shows a cut label
// whole in its tool tip; the tool bar starts with Back and Forward and
// shows disabled buttons greyed; the View menu holds the page commands;
// Ctrl+wheel zooms; a link's address shows in the status bar; Ctrl+W
// closes the file.
TEST_F(WindowHabitsTest, TreeToolBarMenusAndStatusBar) {
  WriteCanvasCourse();
  ProgramRun run = RunPellmark(folder_ + "/course/imsmanifest.xml", R"(wait IMS Content Package
print-state
print-tip A module title long enough to be cut off in the tree
print-tip a1
print-toolbar
select a1
wait Field trip
print-toolbar
highlight zoom-in
print-state
highlight -zoom-in
highlight back
print-state
highlight -back
highlight find
print-state
highlight -find
zoom-scroll up
print-state
zoom-scroll down
point-at )" + TextPoint("document.getElementById('wiki')") + R"(
wait-status WIKI_REFERENCE
print-state
key <Control>w
wait Public Preview Build 2
print-state
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "tree-width: 220\n")) << run.out;
  EXPECT_EQ(Lines(run.out, "tip: "),
            "tip: A module title long enough to be cut off in the tree\ntip: \n")
      << run.out;
  const std::string toolbars = Lines(run.out, "toolbar: ");
  EXPECT_TRUE(Contains(toolbars, "toolbar: back- forward- | new-dimmed open save-dimmed ")) << run.out;
  EXPECT_TRUE(Contains(toolbars, "toolbar: back forward- | new-dimmed open save-dimmed ")) << run.out;
  for (const char* prompt : {"status: Show the page larger\n", "status: Go back to the page shown before\n",
                             "status: Find text in the page\n"}) {
    EXPECT_TRUE(Contains(run.out, prompt)) << prompt << run.out;
  }
  EXPECT_TRUE(Contains(run.out, "zoom: 1.10\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "status: file://" + folder_ +
                                    "/course/$WIKI_REFERENCE$/pages/intro\n"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "title: Untitled - Pellmark\ntree: hidden")) << run.out;
}

// A web link on a package page with no web browser on the computer says
// so rather than doing nothing.
TEST_F(WindowHabitsTest, AWebLinkWithoutABrowserSaysSo) {
  fs::create_directories(folder_ + "/links");
  // The desktop's data without its programs: no browser is known.
  fs::create_directories(folder_ + "/data");
  for (const char* shared : {"mime", "icons", "glib-2.0", "themes"}) {
    if (fs::exists(std::string("/usr/share/") + shared)) {
      fs::create_directory_symlink(std::string("/usr/share/") + shared,
                                   folder_ + "/data/" + shared);
    }
  }
  std::ofstream(folder_ + "/links/imsmanifest.xml") << R"(<manifest identifier="L"><organizations/><resources>
<resource identifier="web" type="imswl_xmlv1p1"><file href="web.xml"/></resource>
</resources></manifest>)";
  std::ofstream(folder_ + "/links/web.xml")
      << R"(<webLink><title>The stones online</title><url href="https://stones.example/"/></webLink>)";
  ProgramRun run = RunPellmark(folder_ + "/links/imsmanifest.xml", R"(wait IMS Content Package
select web
wait The stones online
click-at )" + TextPoint("document.querySelector('a')") + R"(
wait-message No program on this computer opens this address
quit
)",
                               "XDG_DATA_DIRS=" + folder_ + "/data XDG_DATA_HOME=" + folder_ +
                                   "/data BROWSER=");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "https://stones.example/")) << run.out;
}

}  // namespace
