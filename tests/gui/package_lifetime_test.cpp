// End to end: what happens to an opened package's extracted copy when an
// open fails, and when the program is told to end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gui_run.h"

namespace {

using namespace pellmark_gui;

class PackageLifetimeTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    tmp_ = folder_ + "/tmp";
    std::filesystem::create_directories(tmp_);
  }
  bool TmpIsEmpty() const { return std::filesystem::is_empty(tmp_); }

  std::string tmp_;
  const std::string sample_ = kExamples + "/sample-package.zip";
};

TEST_F(PackageLifetimeTest, FailedOpenLeavesTheEarlierPackageWorking) {
  std::ifstream in(sample_, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(folder_ + "/truncated.zip", std::ios::binary) << bytes.substr(0, 4000);
  ProgramRun run = RunPellmark(sample_, R"(wait IMS Content Package in a ZIP file.
open )" + folder_ + R"(/truncated.zip
select Welcome
wait This short lesson
wait-js Array.from(document.images).every(function (i) { return i.complete; })
print-js 'picture ' + document.querySelector('img').naturalWidth
print-state
quit
)",
                               "TMPDIR=" + tmp_);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Contains(run.out, "pellmark message: Cannot read the ZIP archive " + folder_ +
                                    "/truncated.zip"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "js: picture 160\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "sample-package.zip")) << run.out;  // the title stays
  EXPECT_TRUE(TmpIsEmpty());
}

TEST_F(PackageLifetimeTest, TerminationSignalsEndInOrderAndLeftoversGoAtStart) {
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  for (const char* signal : {"TERM", "INT", "HUP"}) {
    SCOPED_TRACE(signal);
    // What a viewer killed outright left behind.
    const std::string leftover = tmp_ + "/imscp" + std::to_string(ended) + "-abcdef";
    std::filesystem::create_directories(leftover + "/pages");
    std::ofstream(leftover + "/pages/a.html") << "x";
    ProgramRun run = RunPellmark(sample_, std::string(R"(wait IMS Content Package in a ZIP file.
print-state
spawn kill -)") + signal + R"( {pid}
sleep 20000
print-js 'still running'
)",
                                 "TMPDIR=" + tmp_);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Contains(run.out, "content: " + tmp_ + "/imscp")) << run.out;
    EXPECT_FALSE(Contains(run.out, "still running")) << run.out;
    EXPECT_TRUE(TmpIsEmpty());
  }
}

TEST_F(PackageLifetimeTest, LongExtractionStopsOnCancelOrASignalAndLeavesNothing) {
  // 160 MiB to inflate, made when the tests were built.
  const std::string large = PELLMARK_SLOW_PACKAGE;
  const struct {
    const char* name;
    std::string stop;
    int status;
  } ways[] = {
      {"Cancel", "cancel-open\nwait-status Ready\nprint-state\nquit", 0},
      {"a signal", "spawn kill -TERM {pid}\nsleep 20000\nprint-js 'still running'", 0},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    ProgramRun run = RunPellmark(sample_, R"(wait IMS Content Package in a ZIP file.
open-later )" + large + R"(
wait-status Extracting
)" + way.stop + "\n",
                                 "TMPDIR=" + tmp_);
    EXPECT_EQ(run.status, way.status) << run.out;
    EXPECT_FALSE(Contains(run.out, "still running")) << run.out;
    EXPECT_FALSE(Contains(run.out, "pellmark message:")) << run.out;
    if (way.stop.rfind("cancel", 0) == 0) {
      // The earlier package is still the one shown.
      EXPECT_TRUE(Contains(run.out, "(sample-package.zip) - Pellmark")) << run.out;
    }
    EXPECT_TRUE(TmpIsEmpty());
  }
}

}  // namespace
