#include "ui/window_settings.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "support/scripted_platform.h"
#include "ui/pellmark_app.h"

namespace pellmark {
namespace {

TEST(WindowSettingsTest, PlacementComesBackWholeOrAsTheDefault) {
  struct Case {
    const char* name;
    const char* width;
    const char* height;
    const char* maximized;
    WindowPlacement expected;
  };
  const Case cases[] = {
      {"kept", "1200", "800", "1", {1200, 800, true}},
      {"nothing kept", nullptr, nullptr, nullptr, {}},
      {"half a size", "1200", nullptr, "0", {}},
      {"too small", "1200", "20", nullptr, {}},
      {"too large", "99999", "800", nullptr, {}},
      {"not a number", "12O0", "800", "yes", {}},
      {"trailing junk", "1200px", "800", nullptr, {}},
      {"negative", "-1200", "800", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySettings settings;
    if (c.width) settings.SetString("Window", "width", c.width);
    if (c.height) settings.SetString("Window", "height", c.height);
    if (c.maximized) settings.SetString("Window", "maximized", c.maximized);
    EXPECT_EQ(LoadWindowPlacement(settings), c.expected);
  }
  MemorySettings settings;
  SaveWindowPlacement(settings, {1024, 700, true});
  EXPECT_EQ(LoadWindowPlacement(settings), (WindowPlacement{1024, 700, true}));
}

// The tree column comes back at the width the user left it at in the run
// before, instead of the first showing's 220 pixels.
TEST(WindowSettingsTest, TreeWidthOutlivesTheRun) {
  const std::string package = std::string(PELLMARK_FIXTURES) + "/ui/package.zip";
  RecordingHost host;
  MemorySettings settings;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ScriptedBrowserPane browser;
    MemoryTreePane tree;
    ScriptedSplitterPane splitter{2};
    CPellmarkApp app(AppPlatform{host, browser, tree, splitter, settings, "/opt/p/pellmark"});
    ASSERT_TRUE(app.InitInstance(CommandLine{package, ""}));
    ASSERT_TRUE(app.frame().treeShown());
    EXPECT_EQ(splitter.ColumnWidth(0), run == 0 ? CMainFrame::FirstTreeWidth : 263);
    splitter.widths[0] = 263;  // the user drags the bar
    app.ExitInstance();
    EXPECT_EQ(settings.GetString("Window", "treeWidth"), "263");
  }
  // A width below the tree's minimum is passed over.
  settings.SetString("Window", "treeWidth", "12");
  ScriptedBrowserPane browser;
  MemoryTreePane tree;
  ScriptedSplitterPane splitter{2};
  CPellmarkApp app(AppPlatform{host, browser, tree, splitter, settings, "/opt/p/pellmark"});
  ASSERT_TRUE(app.InitInstance(CommandLine{package, ""}));
  EXPECT_EQ(splitter.ColumnWidth(0), CMainFrame::FirstTreeWidth);
}

}  // namespace
}  // namespace pellmark
