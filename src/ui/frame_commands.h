#ifndef PELLMARK_UI_FRAME_COMMANDS_H_
#define PELLMARK_UI_FRAME_COMMANDS_H_

#include <span>
#include <string>
#include <string_view>

namespace pellmark {

// The commands of the main window, with the numbers they have always had.
enum CommandId : int {
  CommandNone = 0,
  CommandNew = 57600,
  CommandOpen = 57601,
  CommandSave = 57603,
  CommandSaveAs = 57604,
  CommandPrint = 57607,
  CommandRecentFirst = 57616,
  CommandRecentLast = 57631,
  CommandCopy = 57634,
  CommandCut = 57635,
  CommandPaste = 57637,
  CommandUndo = 57643,
  CommandAbout = 57664,
  CommandExit = 57665,
  CommandNextPane = 57680,
  CommandPreviousPane = 57681,
  CommandToggleToolBar = 59392,
  CommandToggleStatusBar = 59393,
  // Keys without a menu item, for what a desktop user reaches for first.
  CommandBack = 59500,
  CommandForward = 59501,
  CommandReload = 59502,
  CommandFind = 59503,
  CommandZoomIn = 59504,
  CommandZoomOut = 59505,
  CommandZoomReset = 59506,
  CommandClose = 59507,
  CommandExportPdf = 59508,
  CommandTakeTest = 59509,
};

// One row of the command table: the action that carries out a command, and
// the string that gives its status-bar prompt and tool tip ("prompt\ntip").
struct CommandInfo {
  CommandId id;
  const char* actionName;  // without the "win." group
  const char* promptAndTip;
};

std::span<const CommandInfo> CommandTable();
const CommandInfo* FindCommand(CommandId id);
// The part before "\n" ("" for an unknown command); every recent-file
// command has "Open this document".
std::string CommandPrompt(CommandId id);
// The part after "\n"; "" when there is none.
std::string CommandToolTip(CommandId id);

// Menu 128, in order. A row with `item` null is a separator; a row with
// `menu` set opens a new top-level menu.
struct MenuRow {
  const char* menu;  // "&File"
  const char* item;  // "&Open...\tCtrl+O"
  CommandId id;
};
std::span<const MenuRow> MainMenu();

// Tool bar 128, in order; CommandNone is a separator. `picture` is the
// button's place in the tool bar strip.
struct ToolBarButton {
  CommandId id;
  int picture;  // -1: the desktop's icon `iconName` instead
  const char* iconName = nullptr;
};
std::span<const ToolBarButton> MainToolBar();

// Accelerators 128 and the keys added to them, in GTK's notation ("<Control>o").
struct Accelerator {
  const char* keys;
  CommandId id;
};
std::span<const Accelerator> MainAccelerators();

// "&Open...\tCtrl+O" -> "_Open...": the mnemonic marked GTK's way, "&&"
// kept as one "&", an existing "_" doubled, the accelerator text dropped
// (GTK shows the real accelerator itself).
std::string GtkMenuLabel(std::string_view label);

// The status texts of the frame.
inline constexpr std::string_view IdleStatusText = "Ready";
inline constexpr std::string_view StatusIndicators[] = {"CAP", "NUM", "SCRL"};
inline constexpr std::string_view ApplicationTitle = "Pellmark";
// The open dialog's filters, in order: every kind of file the viewer
// opens, then one row per kind, then every file. Extensions match in any
// letter case (OpenFilterPattern).
struct OpenFilterRow {
  std::string_view name;
  std::string_view extensions;  // space-separated, without the dot
};
inline constexpr OpenFilterRow OpenFilterRows[] = {
    {"Content packages and QTI files (*.xml *.qti *.zip *.imscc *.dat)", "xml qti zip imscc dat"},
    {"XML files: QTI and manifests (*.xml)", "xml"},
    {"QTI exports (*.qti)", "qti"},
    {"Packages in a ZIP file (*.zip)", "zip"},
    {"Common Cartridges (*.imscc)", "imscc"},
    {"QTI data files (*.dat)", "dat"},
};
inline constexpr std::string_view AllFilesFilterName = "All files";
// "xml" -> "*.[xX][mM][lL]": a file name pattern for the extension in any
// letter case.
std::string OpenFilterPattern(std::string_view extension);

// Commands that are never available in this viewer (it writes nothing).
bool IsCommandAlwaysDisabled(CommandId id);

}  // namespace pellmark

#endif  // PELLMARK_UI_FRAME_COMMANDS_H_
