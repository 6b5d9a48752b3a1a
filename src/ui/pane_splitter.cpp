#include "ui/pane_splitter.h"

namespace pellmark {

PaneSplitter::PaneSplitter(SplitterPane& pane)
    : pane_(pane), columnCount_(pane.ColumnCount()) {
  (void)hiddenRow_;
}

void PaneSplitter::HideColumn(int column) {
  if (column < 0 || column >= pane_.ColumnCount() || hiddenColumn_ != -1) {
    return;
  }
  hiddenColumn_ = column;
  if (pane_.FocusedColumn() == column) {
    int next = column + 1 < pane_.ColumnCount() ? column + 1 : 0;
    pane_.FocusColumn(next);
  }
  hiddenWidth_ = pane_.ColumnWidth(column);
  pane_.SetColumnVisible(column, false);
  --columnCount_;
  pane_.RecalcLayout();
}

void PaneSplitter::ShowColumn() {
  if (hiddenColumn_ == -1) return;
  int column = hiddenColumn_;
  hiddenColumn_ = -1;
  ++columnCount_;
  pane_.SetColumnVisible(column, true);
  pane_.SetColumnInfo(column, hiddenWidth_, 0);
  pane_.RecalcLayout();
}

void PaneSplitter::ActivateNextPane(bool previous) {
  int count = pane_.ColumnCount();
  if (count == 0) return;
  int start = pane_.FocusedColumn();
  if (start < 0) start = previous ? 0 : count - 1;
  for (int step = 1; step <= count; ++step) {
    int column = ((previous ? start - step : start + step) % count + count) % count;
    if (pane_.IsColumnVisible(column)) {
      pane_.FocusColumn(column);
      return;
    }
  }
}

}  // namespace pellmark
