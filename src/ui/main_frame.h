#ifndef PELLMARK_UI_MAIN_FRAME_H_
#define PELLMARK_UI_MAIN_FRAME_H_

#include "ui/pane_splitter.h"

namespace pellmark {

// The main window's logic: the tree column on the left of the splitter,
// hidden while no content package is loaded. The window itself (menus,
// bars) is the platform's.
class CMainFrame {
 public:
  static constexpr int TreeColumn = 0;
  static constexpr int FirstTreeWidth = 220;
  static constexpr int MinimumTreeWidth = 100;

  // `splitter` must outlive the frame. The tree column starts hidden.
  explicit CMainFrame(SplitterPane& splitter);

  // Shows or hides the tree column. Returns whether anything changed. The
  // first showing gives it 220 pixels; later ones the width it was left at.
  bool ShowTreePane(bool show);

  // The width the tree column had in an earlier run; it replaces the
  // first showing's 220 pixels. Widths below the minimum are ignored.
  void RestoreTreeWidth(int width);
  // The tree column's width now when it shows and is laid out, else the
  // width it will come back with; 0 while neither is known.
  int CurrentTreeWidth() const;

  // F6 and Shift+F6.
  void ActivateNextPane(bool previous) { splitter_.ActivateNextPane(previous); }

  bool treeShown() const { return treeShown_; }
  int treeWidth() const { return treeWidth_; }
  PaneSplitter& splitter() { return splitter_; }

 private:
  PaneSplitter splitter_;
  bool treeShown_ = true;
  int treeWidth_ = 0;
};

}  // namespace pellmark

#endif  // PELLMARK_UI_MAIN_FRAME_H_
