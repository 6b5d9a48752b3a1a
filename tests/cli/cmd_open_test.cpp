#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/scratch_folder.h"
#include "support/zip_writer.h"

#include "support/command_run.h"

namespace pellmark {
namespace {

using testing_files::ListFolder;
using testing_files::ScratchFolder;
using testing_files::WriteZip;
using testing_files::ZipEntry;

// Output holds stdout and stderr.
CommandRun RunOpen(const std::string& tmpdir, const std::string& file) {
  return RunCommand("TMPDIR='" + tmpdir + "' '" + PELLMARK_CLI + "' open '" +
                  file + "' 2>&1");
}

TEST(CliOpen, PrintsTheDocumentAndLeavesNoTemporaryDirectory) {
  ScratchFolder scratch;
  std::string tmp = scratch.Folder("tmp");
  std::string zip = scratch.path() + "/pack.zip";
  ASSERT_TRUE(WriteZip(
      zip, {{"imsmanifest.xml",
             "<manifest><organizations><organization identifier='O'/>"
             "</organizations><resources><resource identifier='R'/>"
             "<resource identifier='S'/></resources></manifest>"},
            {"a/", "", ZipEntry::Folder},
            {"a/b.html", "b"}}));
  CommandRun run = RunOpen(tmp, zip);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "documentKind: 18\npageMode: 0\norganizations: 1\nresources: 2\n"
            "extractedFiles: 3\n");
  EXPECT_EQ(ListFolder(tmp), std::vector<std::string>{});
}

TEST(CliOpen, ReportsWhatWentWrongOnStderrAndFails) {
  ScratchFolder scratch;
  std::string tmp = scratch.Folder("tmp");
  std::string good = scratch.path() + "/pack.zip";
  ASSERT_TRUE(WriteZip(good, {{"imsmanifest.xml", "<manifest/>"}}));
  struct Case {
    const char* name;
    std::string tmpdir;
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {"a broken archive", tmp, scratch.Write("broken.zip", "not an archive"),
       "Cannot read the ZIP archive " + scratch.path() + "/broken.zip"},
      {"no temporary directory", scratch.path() + "/missing", good,
       "Unable to create temporary directory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandRun run = RunOpen(c.tmpdir, c.file);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_EQ(ListFolder(tmp), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace pellmark
