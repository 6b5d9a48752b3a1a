#include "ui/main_frame.h"

namespace pellmark {

CMainFrame::CMainFrame(SplitterPane& splitter) : splitter_(splitter) {
  ShowTreePane(false);
}

bool CMainFrame::ShowTreePane(bool show) {
  if (show == treeShown_) return false;
  SplitterPane& pane = splitter_.pane();
  if (show) {
    splitter_.ShowColumn();
    treeShown_ = true;
    // The first hiding came before any layout, when the width was unknown.
    if (treeWidth_ <= 0) treeWidth_ = FirstTreeWidth;
    pane.SetColumnInfo(TreeColumn, treeWidth_, MinimumTreeWidth);
    pane.RecalcLayout();
  } else {
    treeWidth_ = pane.ColumnWidth(TreeColumn);
    splitter_.HideColumn(TreeColumn);
    treeShown_ = false;
  }
  return true;
}

void CMainFrame::RestoreTreeWidth(int width) {
  if (width < MinimumTreeWidth) return;
  treeWidth_ = width;
  if (treeShown_) {
    splitter_.pane().SetColumnInfo(TreeColumn, width, MinimumTreeWidth);
    splitter_.pane().RecalcLayout();
  }
}

int CMainFrame::CurrentTreeWidth() const {
  if (treeShown_) {
    const int width = splitter_.pane().ColumnWidth(TreeColumn);
    if (width > 0) return width;
  }
  return treeWidth_ > 0 ? treeWidth_ : 0;
}

}  // namespace pellmark
