/*
 * Holds the main window's fixed command data, that is the command rows with prompts and tips, the
 * menu, the tool bar and the key bindings, as constant arrays handed out as spans. FindCommand
 * resolves a command id to its row, folding the whole recent-file range into one row, and
 * CommandPrompt and CommandToolTip split that row's text at its first newline. GtkMenuLabel and
 * OpenFilterPattern turn menu labels and file extensions into the forms GTK expects.
 */
#include "ui/frame_commands.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace pellmark {

namespace {

// Each command's action name and prompt text; the recent-file ids all share the one "recent-file"
// row, whose text has no newline, and CommandNone has no row.
constexpr CommandInfo kCommands[] = {
    {CommandNew, "new", "Create a new document\nNew"},
    {CommandOpen, "open", "Open an existing document\nOpen"},
    {CommandSave, "save", "Save the active document\nSave"},
    {CommandSaveAs, "save-as", "Save the active document with a new name\nSave As"},
    {CommandPrint, "print", "Print the active document\nPrint"},
    {CommandRecentFirst, "recent-file", "Open this document"},
    {CommandExit, "exit", "Quit the application; prompts to save documents\nExit"},
    {CommandUndo, "undo", "Undo the last action\nUndo"},
    {CommandCut, "cut", "Cut the selection and put it on the Clipboard\nCut"},
    {CommandCopy, "copy", "Copy the selection and put it on the Clipboard\nCopy"},
    {CommandPaste, "paste", "Insert Clipboard contents\nPaste"},
    {CommandToggleToolBar, "toolbar", "Show or hide the toolbar\nToggle ToolBar"},
    {CommandToggleStatusBar, "statusbar", "Show or hide the status bar\nToggle StatusBar"},
    {CommandAbout, "about",
     "Display program information, version number and copyright\nAbout"},
    {CommandNextPane, "next-pane", "Switch to the next window pane\nNext Pane"},
    {CommandPreviousPane, "previous-pane",
     "Switch back to the previous window pane\nPrevious Pane"},
    {CommandBack, "back", "Go back to the page shown before\nBack"},
    {CommandForward, "forward", "Go forward to the page shown next\nForward"},
    {CommandReload, "reload", "Show the page again\nReload"},
    {CommandFind, "find", "Find text in the page\nFind"},
    {CommandZoomIn, "zoom-in", "Show the page larger\nZoom In"},
    {CommandZoomOut, "zoom-out", "Show the page smaller\nZoom Out"},
    {CommandZoomReset, "zoom-reset", "Show the page at its normal size\nNormal Size"},
    {CommandClose, "close", "Close the open document\nClose"},
    {CommandExportPdf, "export-pdf",
     "Write the question paper, or the paper with its answer key, to a PDF file\nExport as PDF"},
    {CommandTakeTest, "take-test",
     "Take the open test, quiz or question bank on one page, then see its score\nTake the Test"},
};

// A row with `menu` set starts that top-level menu and is also its first item; rows with both
// strings null are separators.
constexpr MenuRow kMenu[] = {
    {"&File", "&New\tCtrl+N", CommandNew},
    {nullptr, "&Open...\tCtrl+O", CommandOpen},
    {nullptr, "&Save\tCtrl+S", CommandSave},
    {nullptr, "Save &As...", CommandSaveAs},
    {nullptr, "&Close\tCtrl+W", CommandClose},
    {nullptr, nullptr, CommandNone},
    {nullptr, "&Print...\tCtrl+P", CommandPrint},
    {nullptr, "Export as P&DF...", CommandExportPdf},
    {nullptr, nullptr, CommandNone},
    {nullptr, "Recent File", CommandRecentFirst},
    {nullptr, nullptr, CommandNone},
    {nullptr, "E&xit", CommandExit},
    {"&Edit", "&Undo\tCtrl+Z", CommandUndo},
    {nullptr, nullptr, CommandNone},
    {nullptr, "Cu&t\tCtrl+X", CommandCut},
    {nullptr, "&Copy\tCtrl+C", CommandCopy},
    {nullptr, "&Paste\tCtrl+V", CommandPaste},
    {"&View", "&Back\tAlt+Left", CommandBack},
    {nullptr, "&Forward\tAlt+Right", CommandForward},
    {nullptr, "&Reload\tF5", CommandReload},
    {nullptr, nullptr, CommandNone},
    {nullptr, "Zoom &In\tCtrl++", CommandZoomIn},
    {nullptr, "Zoom &Out\tCtrl+-", CommandZoomOut},
    {nullptr, "&Normal Size\tCtrl+0", CommandZoomReset},
    {nullptr, nullptr, CommandNone},
    {nullptr, "&Find...\tCtrl+F", CommandFind},
    {nullptr, nullptr, CommandNone},
    {nullptr, "Take the &Test", CommandTakeTest},
    {nullptr, nullptr, CommandNone},
    {nullptr, "&Toolbar", CommandToggleToolBar},
    {nullptr, "&Status Bar", CommandToggleStatusBar},
    {"&Help", "&About Pellmark...", CommandAbout},
};

// Back and Forward use desktop icons named by iconName with picture -1; the other buttons index
// the tool bar strip from 0 to 7, and CommandNone rows with -1 are separators.
constexpr ToolBarButton kToolBar[] = {
    {CommandBack, -1, "go-previous"}, {CommandForward, -1, "go-next"}, {CommandNone, -1},
    {CommandNew, 0},   {CommandOpen, 1},  {CommandSave, 2},
    {CommandNone, -1}, {CommandCut, 3},   {CommandCopy, 4},
    {CommandPaste, 5}, {CommandNone, -1}, {CommandPrint, 6},
    {CommandAbout, 7},
};

// Several keys may lead to one command, such as Ctrl+Z and Alt+BackSpace for Undo; Back, Forward
// and Reload alone are GTK key names of their own.
constexpr Accelerator kAccelerators[] = {
    {"<Control>n", CommandNew},
    {"<Control>o", CommandOpen},
    {"<Control>s", CommandSave},
    {"<Control>z", CommandUndo},
    {"<Alt>BackSpace", CommandUndo},
    {"<Control>x", CommandCut},
    {"<Shift>Delete", CommandCut},
    {"<Control>c", CommandCopy},
    {"<Control>Insert", CommandCopy},
    {"<Control>v", CommandPaste},
    {"<Shift>Insert", CommandPaste},
    {"F6", CommandNextPane},
    {"<Shift>F6", CommandPreviousPane},
    // What desktop programs have taught users; none replaces a key above.
    {"<Control>q", CommandExit},
    {"<Control>w", CommandClose},
    {"<Control>p", CommandPrint},
    {"<Alt>Left", CommandBack},
    {"<Alt>KP_Left", CommandBack},
    {"Back", CommandBack},
    {"<Alt>Right", CommandForward},
    {"<Alt>KP_Right", CommandForward},
    {"Forward", CommandForward},
    {"F5", CommandReload},
    {"<Control>r", CommandReload},
    {"Reload", CommandReload},
    {"<Control>f", CommandFind},
    {"<Control>plus", CommandZoomIn},
    {"<Control>equal", CommandZoomIn},
    {"<Control>KP_Add", CommandZoomIn},
    {"<Control>minus", CommandZoomOut},
    {"<Control>KP_Subtract", CommandZoomOut},
    {"<Control>0", CommandZoomReset},
    {"<Control>KP_0", CommandZoomReset},
};

}  // namespace

std::span<const CommandInfo> CommandTable() { return kCommands; }

const CommandInfo* FindCommand(CommandId id) {
  // Any recent-file id maps to the first one, so CommandRecentFirst + 4 finds the "recent-file"
  // row; other ids need an exact match in a linear search, and ids without a row, such as
  // CommandNone, give null.
  if (id >= CommandRecentFirst && id <= CommandRecentLast) id = CommandRecentFirst;
  auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                            [id](const CommandInfo& c) { return c.id == id; });
  return found == std::end(kCommands) ? nullptr : &*found;
}

std::string CommandPrompt(CommandId id) {
  const CommandInfo* command = FindCommand(id);
  if (command == nullptr) return "";
  std::string_view text = command->promptAndTip;
  // Without a newline, find gives npos and substr keeps the whole text, so the recent-file row's
  // prompt is all of "Open this document".
  return std::string(text.substr(0, text.find('\n')));
}

std::string CommandToolTip(CommandId id) {
  const CommandInfo* command = FindCommand(id);
  if (command == nullptr) return "";
  std::string_view text = command->promptAndTip;
  size_t newline = text.find('\n');
  // The tip starts after the first newline, so a row without one, such as the recent-file row, has
  // no tip.
  return newline == std::string_view::npos ? "" : std::string(text.substr(newline + 1));
}

std::span<const MenuRow> MainMenu() { return kMenu; }
std::span<const ToolBarButton> MainToolBar() { return kToolBar; }
std::span<const Accelerator> MainAccelerators() { return kAccelerators; }

// Stops at the first tab, which drops the accelerator text; "Cu&t" gives "Cu_t" and "A_B && C"
// gives "A__B & C".
std::string GtkMenuLabel(std::string_view label) {
  std::string out;
  for (size_t i = 0; i < label.size(); ++i) {
    char c = label[i];
    if (c == '\t') break;
    if (c == '&') {
      if (i + 1 < label.size() && label[i + 1] == '&') {
        out += '&';
        ++i;
      } else {
        // A lone "&", even as the last character, becomes GTK's underscore mnemonic marker.
        out += '_';
      }
    } else if (c == '_') {
      // GTK reads a single underscore as a mnemonic marker, so a literal one is doubled.
      out += "__";
    } else {
      out += c;
    }
  }
  return out;
}

std::string OpenFilterPattern(std::string_view extension) {
  std::string pattern = "*.";
  for (char c : extension) {
    // The casts through unsigned char keep bytes above 127 valid arguments for tolower and
    // toupper.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Characters without case, such as digits, go in as they are: "7z" gives "*.7[zZ]".
    if (lower == upper) {
      pattern += c;
    } else {
      pattern += std::string("[") + lower + upper + "]";
    }
  }
  return pattern;
}

bool IsCommandAlwaysDisabled(CommandId id) {
  // Decided by the id alone, whatever document is open.
  return id == CommandNew || id == CommandSave || id == CommandSaveAs ||
         id == CommandUndo;
}

}  // namespace pellmark
