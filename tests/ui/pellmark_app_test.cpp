#include "ui/pellmark_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/recording_host.h"
#include "support/scripted_platform.h"

namespace pellmark {
namespace {

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/ui";

class PellmarkAppTest : public ::testing::Test {
 protected:
  AppPlatform Platform() {
    return AppPlatform{host_, browser_, tree_, splitter_, settings_, "/opt/p/pellmark"};
  }

  RecordingHost host_;
  ScriptedBrowserPane browser_;
  MemoryTreePane tree_;
  ScriptedSplitterPane splitter_{2};
  MemorySettings settings_;
};

TEST_F(PellmarkAppTest, StartsOnTheSplashPageWithTheTreeHidden) {
  settings_.SetString("Settings", "splashUrl", "http://configured/pellmark/zid2_splash.html");
  CPellmarkApp app(Platform());
  ASSERT_TRUE(app.InitInstance(CommandLine{}));
  EXPECT_EQ(browser_.calls,
            std::vector<std::string>{"Navigate http://configured/pellmark/zid2_splash.html"});
  EXPECT_FALSE(app.frame().treeShown());
  EXPECT_FALSE(splitter_.IsColumnVisible(0));
  EXPECT_EQ(app.WindowTitle(), "Untitled - Pellmark");
}

TEST_F(PellmarkAppTest, DefaultSplashAddressHasTheFixedPath) {
  CPellmarkApp app(Platform());
  app.InitInstance(CommandLine{});
  const std::string& splash = app.view().splashUrl();
  EXPECT_EQ(splash.rfind("http://", 0), 0u);
  EXPECT_EQ(splash.substr(splash.size() - SplashUrlPath.size()), SplashUrlPath);
}

TEST_F(PellmarkAppTest, FileOnTheCommandLineOpensAtOnceAndIsRemembered) {
  CPellmarkApp app(Platform());
  ASSERT_TRUE(app.InitInstance(CommandLine{kFixtures + "/quiz.xml", ""}));
  EXPECT_EQ(app.document().GetPageMode(), ItemList);
  EXPECT_NE(browser_.shownHtml.find("href='#colour'"), std::string::npos);
  EXPECT_EQ(app.WindowTitle(), "quiz.xml - Pellmark");
  EXPECT_EQ(settings_.GetString("Recent File List", "File1"), kFixtures + "/quiz.xml");
  EXPECT_GE(settings_.flushes, 1);
}

TEST_F(PellmarkAppTest, TreeComesBackAtTheWidthItWasLeft) {
  CPellmarkApp app(Platform());
  app.InitInstance(CommandLine{});
  ASSERT_TRUE(app.OpenDocumentFile(kFixtures + "/package/imsmanifest.xml"));
  EXPECT_EQ(splitter_.ColumnWidth(0), 220);
  splitter_.widths[0] = 180;
  ASSERT_TRUE(app.OpenDocumentFile(kFixtures + "/quiz.xml"));
  EXPECT_FALSE(app.frame().treeShown());
  ASSERT_TRUE(app.OpenDocumentFile(kFixtures + "/package/imsmanifest.xml"));
  EXPECT_TRUE(app.frame().treeShown());
  EXPECT_EQ(splitter_.ColumnWidth(0), 180);
}

TEST_F(PellmarkAppTest, PackageOpensOnItsSummaryWithTheRootSelected) {
  CPellmarkApp app(Platform());
  ASSERT_TRUE(app.InitInstance(CommandLine{kFixtures + "/package/imsmanifest.xml", ""}));
  ASSERT_FALSE(tree_.nodes.empty());
  EXPECT_EQ(tree_.selected, tree_.nodes.front().first);
  EXPECT_EQ(app.document().GetPageMode(), BodyHtml);
  EXPECT_NE(browser_.shownHtml.find("IMS Content Package in a directory structure."),
            std::string::npos)
      << browser_.shownHtml;
  // The summary replaces the start page: no splash navigation at all.
  for (const std::string& call : browser_.calls) {
    EXPECT_NE(call.rfind("Navigate", 0), 0u) << call;
  }
  ASSERT_TRUE(app.OpenDocumentFile(kFixtures + "/quiz.xml"));
  EXPECT_TRUE(tree_.nodes.empty());
}

TEST_F(PellmarkAppTest, ExitRemovesTheExtractedPackageAndKeepsTheList) {
  std::string folder;
  {
    CPellmarkApp app(Platform());
    app.InitInstance(CommandLine{kFixtures + "/package.zip", ""});
    folder = app.document().GetContentDirectory();
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(std::filesystem::exists(folder + "/imsmanifest.xml"));
    app.ExitInstance();
    EXPECT_FALSE(std::filesystem::exists(folder));
    app.ExitInstance();  // a second exit changes nothing
  }
  CPellmarkApp again(Platform());
  again.InitInstance(CommandLine{});
  ASSERT_EQ(again.recentFiles().files().size(), 1u);
  EXPECT_EQ(again.recentFiles().files()[0], kFixtures + "/package.zip");
}

TEST_F(PellmarkAppTest, RecentFileThatNoLongerOpensLeavesTheList) {
  char pattern[] = "/tmp/pellmark-app-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string gone = std::string(pattern) + "/gone.xml";
  std::filesystem::copy_file(kFixtures + "/quiz.xml", gone);
  settings_.SetString("Recent File List", "File1", gone);
  settings_.SetString("Recent File List", "File2", kFixtures + "/quiz.xml");
  std::filesystem::remove_all(pattern);

  CPellmarkApp app(Platform());
  app.InitInstance(CommandLine{});
  EXPECT_FALSE(app.OpenRecentFile(0));
  EXPECT_EQ(app.recentFiles().files(), std::vector<std::string>{kFixtures + "/quiz.xml"});
  EXPECT_EQ(settings_.GetString("Recent File List", "File2"), std::nullopt);
  EXPECT_TRUE(app.OpenRecentFile(0));
  EXPECT_FALSE(app.OpenRecentFile(5));
}

TEST_F(PellmarkAppTest, UnusableCommandLineFileEndsTheStart) {
  CPellmarkApp app(Platform());
  EXPECT_FALSE(app.InitInstance(CommandLine{kFixtures + "/missing.xml", ""}));
  EXPECT_FALSE(host_.messages.empty());
  EXPECT_EQ(app.document().GetPageMode(), NoPage);
  EXPECT_TRUE(browser_.calls.empty());
  EXPECT_TRUE(app.recentFiles().files().empty());
}

}  // namespace
}  // namespace pellmark
