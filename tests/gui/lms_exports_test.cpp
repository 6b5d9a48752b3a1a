// End to end on real LMS exports (when the corpus is present): their
// question texts show as formatted HTML and their pictures load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gui_run.h"

namespace {

using namespace pellmark_gui;

const std::string kCorpus = PELLMARK_CORPUS;

class LmsExportTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << "no corpus at " << kCorpus;
  }
};

TEST_F(LmsExportTest, CanvasQuizShowsItsFullCopyAsFormattedHtml) {
  ProgramRun run = RunPellmark(kCorpus + "/canvas/commonsyllabi/test_01.imscc", R"(wait IMS Content Package in a ZIP file.
select Multiple Attempt Quiz
wait QTI Items
print-js 'items ' + document.querySelectorAll("td a[href^='#']").length
js document.querySelector('td a[href^="#"]:not([href^="#~"])').click()
wait QTI Item preview
print-js 'tags shown as text ' + /<\/?(p|div|span|strong|br)\b/.test(document.body.innerText)
print-js 'html elements ' + (document.querySelectorAll('form p, form div, form span, form strong').length > 0)
quit
)",
                               "TMPDIR=" + folder_);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: tags shown as text false\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: html elements true\n")) << run.out;
  EXPECT_FALSE(Contains(run.out, "js: items 0\n")) << run.out;
}

TEST_F(LmsExportTest, CanvasPagePictureThroughTheFileBasePlaceholderLoads) {
  ProgramRun run = RunPellmark(
      kCorpus + "/canvas/common-cartridge-viewer/rich-content-cc-file/imsmanifest.xml",
      R"(wait IMS Content Package in a directory structure.
select i6ab9ae55d99ff454428a39b06d3ac5dc
wait-url front-page.html
sleep 1500
wait-js Array.from(document.images).every(function (i) { return i.complete; })
print-js 'picture ' + Array.from(document.images).filter(function (i) { return i.src.indexOf('border%20copy.png') >= 0; }).map(function (i) { return i.naturalWidth > 0; }).join()
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "js: picture true")) << run.out;
}

TEST_F(LmsExportTest, BlackboardMatchingItemShowsItsTexts) {
  ProgramRun run = RunPellmark(kCorpus + "/blackboard/via-canvas-fixtures/bb8/matching.xml", R"(wait QTI Items
js document.querySelector("a[href^='#']").click()
wait QTI Item preview
print
quit
)");
  ASSERT_EQ(run.status, 0) << run.out;
  for (const char* text : {"Match these.", "left 1", "left 4"}) {
    EXPECT_TRUE(Contains(run.out, text)) << text << "\n" << run.out;
  }
}

}  // namespace
