#include "ui/frame_commands.h"

#include <gtest/gtest.h>

#include <set>

namespace pellmark {
namespace {

TEST(FrameCommandsTest, GtkMenuLabels) {
  struct Case {
    const char* label;
    const char* expected;
  };
  const Case cases[] = {
      {"&Open...\tCtrl+O", "_Open..."},
      {"Save &As...", "Save _As..."},
      {"E&xit", "E_xit"},
      {"Recent File", "Recent File"},
      {"Fish && &Chips", "Fish & _Chips"},
      {"snake_case", "snake__case"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(GtkMenuLabel(c.label), c.expected);
  }
}

TEST(FrameCommandsTest, PromptsAndToolTips) {
  struct Case {
    CommandId id;
    const char* prompt;
    const char* tip;
  };
  const Case cases[] = {
      {CommandOpen, "Open an existing document", "Open"},
      {CommandExit, "Quit the application; prompts to save documents", "Exit"},
      {CommandToggleStatusBar, "Show or hide the status bar", "Toggle StatusBar"},
      {CommandRecentFirst, "Open this document", ""},
      {CommandRecentLast, "Open this document", ""},
      {CommandPreviousPane, "Switch back to the previous window pane", "Previous Pane"},
      {CommandNone, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(CommandPrompt(c.id), c.prompt);
    EXPECT_EQ(CommandToolTip(c.id), c.tip);
  }
}

TEST(FrameCommandsTest, EveryTableRowNamesAKnownCommand) {
  std::set<std::string> actions;
  for (const CommandInfo& command : CommandTable()) {
    EXPECT_TRUE(actions.insert(command.actionName).second) << command.actionName;
  }
  for (const MenuRow& row : MainMenu()) {
    if (row.item != nullptr) {
      EXPECT_NE(FindCommand(row.id), nullptr) << row.item;
    }
  }
  for (const ToolBarButton& button : MainToolBar()) {
    if (button.id != CommandNone) {
      EXPECT_NE(FindCommand(button.id), nullptr);
    }
  }
  for (const Accelerator& accelerator : MainAccelerators()) {
    EXPECT_NE(FindCommand(accelerator.id), nullptr) << accelerator.keys;
  }
}

}  // namespace
}  // namespace pellmark
