#ifndef PELLMARK_UI_PANE_SPLITTER_H_
#define PELLMARK_UI_PANE_SPLITTER_H_

#include "platform/splitter_pane.h"

namespace pellmark {

// A splitter that can hide one column and bring it back at the width it
// had. The panes live in the SplitterPane widget; this keeps the column
// bookkeeping.
class PaneSplitter {
 public:
  // `pane` must outlive this object.
  explicit PaneSplitter(SplitterPane& pane);

  // Hides `column`; the focus leaves it for the next column (the first,
  // when it was the last).
  void HideColumn(int column);

  // Brings back the column hidden last at its former width; does nothing
  // when none is hidden.
  void ShowColumn();

  // Moves the focus to the next (or previous) visible column, wrapping.
  void ActivateNextPane(bool previous);

  int hiddenColumn() const { return hiddenColumn_; }
  int visibleColumnCount() const { return columnCount_; }
  SplitterPane& pane() { return pane_; }
  const SplitterPane& pane() const { return pane_; }

 private:
  SplitterPane& pane_;
  int hiddenColumn_ = -1;
  int hiddenRow_ = -1;  // kept for symmetry with rows; never used
  int columnCount_;
  int hiddenWidth_ = -1;
};

}  // namespace pellmark

#endif  // PELLMARK_UI_PANE_SPLITTER_H_
