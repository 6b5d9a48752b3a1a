#include "ui/main_frame.h"

#include <gtest/gtest.h>

#include "support/scripted_platform.h"

namespace pellmark {
namespace {

class MainFrameTest : public ::testing::Test {
 protected:
  ScriptedSplitterPane splitter_{2};
  CMainFrame frame_{splitter_};
};

TEST_F(MainFrameTest, StartsWithTheTreeColumnHidden) {
  EXPECT_FALSE(frame_.treeShown());
  EXPECT_FALSE(splitter_.IsColumnVisible(CMainFrame::TreeColumn));
  EXPECT_TRUE(splitter_.IsColumnVisible(1));
  EXPECT_EQ(frame_.splitter().hiddenColumn(), 0);
  EXPECT_EQ(frame_.splitter().visibleColumnCount(), 1);
  EXPECT_FALSE(frame_.ShowTreePane(false));
}

TEST_F(MainFrameTest, FirstShowingIs220ThenTheWidthTheUserLeft) {
  ASSERT_TRUE(frame_.ShowTreePane(true));
  EXPECT_TRUE(splitter_.IsColumnVisible(0));
  EXPECT_EQ(splitter_.ColumnWidth(0), 220);
  EXPECT_EQ(splitter_.minimumWidths[0], CMainFrame::MinimumTreeWidth);
  EXPECT_EQ(frame_.splitter().hiddenColumn(), -1);
  EXPECT_FALSE(frame_.ShowTreePane(true));

  splitter_.widths[0] = 233;  // the user drags the bar
  ASSERT_TRUE(frame_.ShowTreePane(false));
  EXPECT_EQ(frame_.treeWidth(), 233);
  EXPECT_FALSE(splitter_.IsColumnVisible(0));

  ASSERT_TRUE(frame_.ShowTreePane(true));
  EXPECT_EQ(splitter_.ColumnWidth(0), 233);
}

TEST_F(MainFrameTest, HidingMovesTheFocusOutOfTheTree) {
  frame_.ShowTreePane(true);
  splitter_.focused = 0;
  frame_.ShowTreePane(false);
  EXPECT_EQ(splitter_.focused, 1);
}

TEST_F(MainFrameTest, NextPaneVisitsOnlyVisibleColumns) {
  struct Case {
    const char* name;
    bool treeShown;
    int focusedBefore;
    bool previous;
    int expected;
  };
  const Case cases[] = {
      {"tree hidden, forward stays", false, 1, false, 1},
      {"tree hidden, backward stays", false, 1, true, 1},
      {"forward from tree", true, 0, false, 1},
      {"forward wraps", true, 1, false, 0},
      {"backward wraps", true, 0, true, 1},
      {"no focus, forward takes first", true, -1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame_.ShowTreePane(c.treeShown);
    splitter_.focused = c.focusedBefore;
    frame_.ActivateNextPane(c.previous);
    EXPECT_EQ(splitter_.focused, c.expected);
  }
}

}  // namespace
}  // namespace pellmark
