#include "platform/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pellmark {
namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pellmark-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string folder_;
};

TEST(SettingsFilePathTest, FollowsXdgRules) {
  struct Case {
    const char* name;
    const char* xdg;
    const char* home;
    std::string expected;
  };
  const std::string leaf = "/Local AppWizard-Generated Applications/Pellmark.ini";
  const Case cases[] = {
      {"xdg wins", "/x/config", "/home/u", "/x/config" + leaf},
      {"home fallback", nullptr, "/home/u", "/home/u/.config" + leaf},
      {"relative xdg ignored", "rel/config", "/home/u", "/home/u/.config" + leaf},
      {"empty xdg ignored", "", "/home/u", "/home/u/.config" + leaf},
      {"nothing usable", nullptr, "relative", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SettingsFilePath(c.xdg, c.home), c.expected);
  }
}

TEST_F(SettingsFileTest, ValuesSurviveAWriteAndARead) {
  std::string path = folder_ + "/deep/er/Pellmark.ini";
  {
    SettingsFile settings(path);
    settings.SetString("Recent File List", "File1", "/a b/c.zip");
    settings.SetString("Recent File List", "File2", "odd\\name\nwith=break\r");
    settings.SetString("Recent File List", "File3", " /caf\xE9 \t.zip");  // not UTF-8
    settings.SetString("Settings", "splashUrl", "http://h/p?a=b");
    settings.SetString("Settings", "gone", "x");
    settings.RemoveKey("Settings", "gone");
    std::string error;
    ASSERT_TRUE(settings.Flush(error)) << error;
  }
  SettingsFile again(path);
  EXPECT_EQ(again.GetString("Recent File List", "File1"), "/a b/c.zip");
  EXPECT_EQ(again.GetString("Recent File List", "File2"), "odd\\name\nwith=break\r");
  EXPECT_EQ(again.GetString("Recent File List", "File3"), " /caf\xE9 \t.zip");
  EXPECT_EQ(again.GetString("Settings", "splashUrl"), "http://h/p?a=b");
  EXPECT_EQ(again.GetString("Settings", "gone"), std::nullopt);
  EXPECT_EQ(again.GetString("Other", "File1"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(SettingsFileTest, ReadsHandWrittenFileAndSkipsJunk) {
  std::string path = folder_ + "/hand.ini";
  std::ofstream(path) << "junk line\r\n=novalue\r\n[S]\r\nk=v=w\r\n[T]\nk=\n";
  SettingsFile settings(path);
  EXPECT_EQ(settings.GetString("S", "k"), "v=w");
  EXPECT_EQ(settings.GetString("T", "k"), "");
  EXPECT_EQ(settings.GetString("", "junk line"), std::nullopt);
}

// A file the user edited by hand keeps its comments and its order when the
// program writes it again; new keys go to the end of their section.
TEST_F(SettingsFileTest, CommentsAndOrderOfTheFileSurviveASave) {
  const std::string path = folder_ + "/Pellmark.ini";
  std::ofstream(path) << "# my settings\n[Window]\nwidth=900\n# keep it small\nheight=650\n"
                         "[Recent File List]\nFile2=/b.zip\nFile1=/a.zip\n";
  SettingsFile settings(path);
  settings.SetString("Window", "height", "700");
  settings.RemoveKey("Window", "width");
  settings.SetString("Recent File List", "File3", "/c.zip");
  std::string error;
  ASSERT_TRUE(settings.Flush(error)) << error;

  std::istringstream written(ReadAll(path));
  std::string line, lines;
  while (std::getline(written, line)) {
    if (!line.empty()) lines += line + "|";
  }
  EXPECT_EQ(lines,
            "# my settings|[Window]|# keep it small|height=700|"
            "[Recent File List]|File2=/b.zip|File1=/a.zip|File3=/c.zip|");
}

TEST_F(SettingsFileTest, FlushReportsAFolderThatCannotBeMade) {
  std::string blocker = folder_ + "/file";
  std::ofstream(blocker) << "x";
  SettingsFile settings(blocker + "/sub/Pellmark.ini");
  settings.SetString("S", "k", "v");
  std::string error;
  EXPECT_FALSE(settings.Flush(error));
  EXPECT_NE(error.find(blocker), std::string::npos) << error;

  SettingsFile nowhere("");
  EXPECT_FALSE(nowhere.Flush(error));
}

// Whatever stands where the settings file should be, the start neither
// hangs nor fills the memory: the defaults are taken instead.
TEST_F(SettingsFileTest, AnythingButASmallRegularFileGivesTheDefaults) {
  const std::string fifo = folder_ + "/fifo.ini";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zeros = folder_ + "/zeros.ini";
  std::filesystem::create_symlink("/dev/zero", zeros);
  const std::string huge = folder_ + "/huge.ini";
  std::ofstream(huge) << "[Settings]\nsplashUrl=x\n" << std::string(kMaxSettingsFileSize, '#');
  const std::string fine = folder_ + "/fine.ini";
  std::ofstream(fine) << "[Settings]\nsplashUrl=x\n";
  for (const std::string& path : {fifo, zeros, huge, folder_}) {
    SCOPED_TRACE(path);
    SettingsFile settings(path);
    EXPECT_EQ(settings.GetString("Settings", "splashUrl"), std::nullopt);
  }
  EXPECT_EQ(SettingsFile(fine).GetString("Settings", "splashUrl"), "x");
}

}  // namespace
}  // namespace pellmark
