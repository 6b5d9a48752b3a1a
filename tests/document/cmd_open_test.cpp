/*
 * Runs the built command-line tool's open command in a shell with TMPDIR pointed at a scratch
 * folder, and checks its printed summary, its exit status and that the temporary folder is empty
 * afterwards, both for a good package and for a file that is not an archive.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "document/test_files.h"

namespace pellmark {
namespace {

using testing_files::ListFolder;
using testing_files::ScratchFolder;
using testing_files::WriteZip;
using testing_files::ZipEntry;

struct CliRun {
  int status;
  std::string output;  // stdout and stderr
};

CliRun RunOpen(const std::string& tmpdir, const std::string& file) {
  // Each path is single-quoted for the shell, and 2>&1 merges stderr into the pipe, so output
  // holds both streams.
  std::string command = "TMPDIR='" + tmpdir + "' '" + PELLMARK_CLI +
                        "' open '" + file + "' 2>&1";
  CliRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
    run.output.append(buffer, got);
  int status = pclose(pipe);
  // A child ended by a signal has no exit code and counts as -1, like a pipe that never opened.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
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
  CliRun run = RunOpen(tmp, zip);
  EXPECT_EQ(run.status, 0);
  // extractedFiles counts the folder entry a/ along with imsmanifest.xml and a/b.html.
  EXPECT_EQ(run.output,
            "documentKind: 18\npageMode: 0\norganizations: 1\nresources: 2\n"
            "extractedFiles: 3\n");
  EXPECT_EQ(ListFolder(tmp), std::vector<std::string>{});
}

TEST(CliOpen, ReportsABrokenArchiveOnStderrAndFails) {
  ScratchFolder scratch;
  std::string tmp = scratch.Folder("tmp");
  std::string zip = scratch.Write("broken.zip", "not an archive");
  CliRun run = RunOpen(tmp, zip);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Cannot read the ZIP archive " + zip),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ListFolder(tmp), std::vector<std::string>{});
}

}  // namespace
}  // namespace pellmark
