#include "archive/zip_extraction.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "support/zip_writer.h"

namespace pellmark {
namespace {

using testing_files::ListFolder;
using testing_files::ScratchFolder;
using testing_files::WriteZip;
using testing_files::ZipEntry;
using Names = std::vector<std::string>;

// What opening and extracting archives report, as the viewer's messages
// show it: a failure's text, a cancellation, or success.
class ZipExtractionTest : public ::testing::Test {
 protected:
  std::string Zip(const std::string& name, const std::vector<ZipEntry>& entries) {
    const std::string path = scratch_.path() + "/" + name;
    EXPECT_TRUE(WriteZip(path, entries));
    return path;
  }

  ScratchFolder scratch_;
};

TEST_F(ZipExtractionTest, OpenSaysWhyWithoutThePath) {
  const std::string folder = scratch_.Folder("folder");
  const std::string text = scratch_.Write("text.zip", "not an archive at all");
  const std::string pipe = scratch_.path() + "/pipe.zip";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string path;
    std::string status;
  };
  const Case cases[] = {
      {"an archive", Zip("a.zip", {{"a.txt", "a"}}), "OK"},
      {"missing", scratch_.path() + "/none.zip", "Failed: No such file or directory"},
      {"a folder", folder, "Failed: Is a directory"},
      {"a pipe, never waited on", pipe, "Failed: This is not a regular file."},
      {"not a ZIP archive", text, "Failed: Not a zip archive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZipReader zip;
    EXPECT_EQ(zip.Open(c.path).ToString(), c.status);
  }
}

TEST_F(ZipExtractionTest, ExtractAllTellsACancellationFromAFailure) {
  // Larger than one chunk of extraction, so that a callback can stop it
  // inside the entry as well as after it.
  const std::string large(3 << 20, 'x');
  const std::string path =
      Zip("pack.zip", {{"first.txt", "1"}, {"large.bin", large}, {"last.txt", "3"}});
  struct Case {
    const char* name;
    int callsAllowed;  // the callback's answers before it says stop; -1: none
    std::string status;
    Names files;
  };
  const Case cases[] = {
      {"no callback", -1, "OK", {"first.txt", "large.bin", "last.txt"}},
      {"never stopped", 1000, "OK", {"first.txt", "large.bin", "last.txt"}},
      {"stopped after the first entry", 0, "Cancelled", {"first.txt"}},
      {"stopped inside the large entry", 1, "Cancelled", {"first.txt", "large.bin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZipReader zip;
    ASSERT_TRUE(zip.Open(path).ok());
    const std::string into = scratch_.Folder("out-" + std::to_string(&c - cases));
    int calls = 0;
    ExtractProgressCallback callback;
    if (c.callsAllowed >= 0)
      callback = [&](const ExtractProgress&) { return calls++ < c.callsAllowed; };
    Names names;
    EXPECT_EQ(zip.ExtractAll(into, &names, callback).ToString(), c.status);
    EXPECT_EQ(ListFolder(into), c.files);
  }
}

TEST_F(ZipExtractionTest, ExtractAllFailsWithoutAnArchiveOrADirectory) {
  Names names;
  ZipReader notOpen;
  EXPECT_EQ(notOpen.ExtractAll(scratch_.path(), &names, {}).ToString(),
            "Failed: No archive is open.");
  ZipReader zip;
  ASSERT_TRUE(zip.Open(Zip("pack.zip", {{"a.txt", "a"}})).ok());
  const std::string missing = scratch_.path() + "/missing";
  EXPECT_EQ(zip.ExtractAll(missing, &names, {}).ToString(),
            "Failed: Cannot open " + missing + ": No such file or directory");
}

}  // namespace
}  // namespace pellmark
