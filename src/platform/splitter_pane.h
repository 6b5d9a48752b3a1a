#ifndef PELLMARK_PLATFORM_SPLITTER_PANE_H_
#define PELLMARK_PLATFORM_SPLITTER_PANE_H_

namespace pellmark {

// The widget behind the main window's splitter: one row of columns, each
// holding one pane. Columns are numbered by their fixed place, whether
// shown or not.
class SplitterPane {
 public:
  virtual ~SplitterPane();

  virtual int ColumnCount() const = 0;

  // The column's width on screen; negative before the first layout.
  virtual int ColumnWidth(int column) const = 0;

  virtual void SetColumnVisible(int column, bool visible) = 0;
  virtual bool IsColumnVisible(int column) const = 0;

  // The width the column should take at the next layout, and the least
  // the user may drag it to.
  virtual void SetColumnInfo(int column, int idealWidth, int minimumWidth) = 0;

  virtual void RecalcLayout() = 0;

  // The column whose pane has the keyboard focus, -1 for none.
  virtual int FocusedColumn() const = 0;
  virtual void FocusColumn(int column) = 0;
};

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_SPLITTER_PANE_H_
