#include "gtk/gobject_ptr.h"
#include "gtk/gtk_panes.h"

namespace pellmark {

namespace {

class GtkPanedSplitter final : public GtkSplitterPane {
 public:
  GtkPanedSplitter(GtkWidget* left, GtkWidget* leftFocus, GtkWidget* right,
                   GtkWidget* rightFocus)
      : columns_{left, right}, focusTargets_{leftFocus, rightFocus} {
    paned_.reset(GTK_WIDGET(g_object_ref_sink(gtk_paned_new(GTK_ORIENTATION_HORIZONTAL))));
    gtk_paned_pack1(GTK_PANED(paned_.get()), left, FALSE, FALSE);
    gtk_paned_pack2(GTK_PANED(paned_.get()), right, TRUE, FALSE);
  }
  GtkWidget* widget() const override { return paned_.get(); }
  int ColumnCount() const override { return 2; }

  int ColumnWidth(int column) const override {
    if (!Valid(column)) return -1;
    // GTK gives a widget that was never laid out the allocation -1, -1,
    // 1 by 1: its width is not known yet.
    GtkAllocation allocation;
    gtk_widget_get_allocation(columns_[column], &allocation);
    if (allocation.x < 0 || allocation.width <= 1) return -1;
    if (column == 0) return gtk_paned_get_position(GTK_PANED(paned_.get()));
    return allocation.width;
  }

  void SetColumnVisible(int column, bool visible) override {
    if (Valid(column)) gtk_widget_set_visible(columns_[column], visible);
  }

  bool IsColumnVisible(int column) const override {
    return Valid(column) && gtk_widget_get_visible(columns_[column]);
  }

  void SetColumnInfo(int column, int idealWidth, int minimumWidth) override {
    // Only the left column's width is ours to set; the right one takes the
    // rest of the window.
    if (column != 0) return;
    pendingWidth_ = idealWidth;
    gtk_widget_set_size_request(columns_[0], minimumWidth > 0 ? minimumWidth : -1, -1);
  }

  void RecalcLayout() override {
    if (pendingWidth_ > 0) gtk_paned_set_position(GTK_PANED(paned_.get()), pendingWidth_);
    pendingWidth_ = -1;
    gtk_widget_queue_resize(paned_.get());
  }

  int FocusedColumn() const override {
    GtkWidget* toplevel = gtk_widget_get_toplevel(paned_.get());
    if (!GTK_IS_WINDOW(toplevel)) return -1;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(toplevel));
    for (int c = 0; c < 2; ++c) {
      if (focus != nullptr &&
          (focus == columns_[c] || gtk_widget_is_ancestor(focus, columns_[c]))) {
        return c;
      }
    }
    return -1;
  }

  void FocusColumn(int column) override {
    if (Valid(column)) gtk_widget_grab_focus(focusTargets_[column]);
  }

 private:
  static bool Valid(int column) { return column == 0 || column == 1; }

  GObjectPtr<GtkWidget> paned_;  // sunk: the splitter's own reference
  GtkWidget* columns_[2];
  GtkWidget* focusTargets_[2];
  int pendingWidth_ = -1;
};

}  // namespace

std::unique_ptr<GtkSplitterPane> CreateGtkSplitterPane(GtkWidget* left, GtkWidget* leftFocus,
                                                       GtkWidget* right,
                                                       GtkWidget* rightFocus) {
  return std::make_unique<GtkPanedSplitter>(left, leftFocus, right, rightFocus);
}

}  // namespace pellmark
