#include <cairo-gobject.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <map>
#include <vector>

#include "gtk/gobject_ptr.h"
#include "gtk/gtk_panes.h"
#include "gtk/picture_strip.h"

namespace pellmark {

namespace {

enum Column { ColumnPicture, ColumnText, ColumnData, ColumnHandle, ColumnCount };

class GtkTreePaneImpl final : public GtkTreePane {
 public:
  explicit GtkTreePaneImpl(const Resources& resources);
  ~GtkTreePaneImpl() override;

  void SetListener(TreePaneListener* listener) override { listener_ = listener; }
  void DeleteAll() override;
  TreeNode InsertNode(TreeNode parent, const std::string& text, int picture,
                      uint32_t data) override;
  TreeNode Parent(TreeNode node) const override;
  uint32_t Data(TreeNode node) const override;
  void Expand(TreeNode node) override;
  void Select(TreeNode node) override;
  bool SetImageStrip(const std::string& resourceName, int pictureWidth) override;

  GtkWidget* widget() const override { return scrolled_.get(); }
  GtkWidget* focusWidget() const override { return GTK_WIDGET(tree_.get()); }
  TreeNode FindNodeByText(const std::string& text) const override;
  std::string ToolTipFor(TreeNode node) const override;
  std::string SelectedText() const override;

 private:
  static gboolean query_tooltip_cb(GtkWidget* widget, gint x, gint y, gboolean keyboard,
                                   GtkTooltip* tooltip, gpointer self);
  std::string ToolTipAt(GtkTreePath* path, GtkTreeIter* iter) const;
  static void selection_changed_cb(GtkTreeSelection* selection, gpointer self);
  void SelectionChanged();
  const GtkTreeIter* FindIter(TreeNode node) const;

  const Resources& resources_;
  TreePaneListener* listener_ = nullptr;
  GObjectPtr<GtkTreeStore> store_;
  // References of the pane's own (floating ones sunk), so that neither
  // widget goes before the pane, whoever destroys the widgets.
  GObjectPtr<GtkWidget> scrolled_;
  GObjectPtr<GtkTreeView> tree_;
  // Tree store iterators stay valid while their row exists.
  std::map<TreeNode, GtkTreeIter> rows_;
  std::vector<CairoSurfacePtr> pictures_;
  GtkTreeViewColumn* column_ = nullptr;  // the only one, owned by the tree
  TreeNode nextHandle_ = 1;
  bool clearing_ = false;
};

GtkTreePaneImpl::GtkTreePaneImpl(const Resources& resources) : resources_(resources) {
  store_.reset(gtk_tree_store_new(ColumnCount, CAIRO_GOBJECT_TYPE_SURFACE, G_TYPE_STRING,
                                  G_TYPE_UINT, G_TYPE_UINT64));
  GtkTreeView* tree = GTK_TREE_VIEW(gtk_tree_view_new_with_model(GTK_TREE_MODEL(store_.get())));
  tree_.reset(GTK_TREE_VIEW(g_object_ref_sink(tree)));
  gtk_tree_view_set_headers_visible(tree_.get(), FALSE);
  gtk_tree_view_set_enable_tree_lines(tree_.get(), TRUE);
  GtkTreeViewColumn* column = gtk_tree_view_column_new();
  GtkCellRenderer* picture = gtk_cell_renderer_pixbuf_new();
  gtk_tree_view_column_pack_start(column, picture, FALSE);
  gtk_tree_view_column_add_attribute(column, picture, "surface", ColumnPicture);
  GtkCellRenderer* text = gtk_cell_renderer_text_new();
  gtk_tree_view_column_pack_start(column, text, TRUE);
  gtk_tree_view_column_add_attribute(column, text, "text", ColumnText);
  gtk_tree_view_append_column(tree_.get(), column);
  GtkTreeSelection* selection = gtk_tree_view_get_selection(tree_.get());
  gtk_tree_selection_set_mode(selection, GTK_SELECTION_BROWSE);
  g_signal_connect(selection, "changed", G_CALLBACK(selection_changed_cb), this);
  gtk_widget_set_has_tooltip(GTK_WIDGET(tree_.get()), TRUE);
  g_signal_connect(tree_.get(), "query-tooltip", G_CALLBACK(query_tooltip_cb), this);
  column_ = column;

  scrolled_.reset(GTK_WIDGET(g_object_ref_sink(gtk_scrolled_window_new(nullptr, nullptr))));
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled_.get()), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  gtk_container_add(GTK_CONTAINER(scrolled_.get()), GTK_WIDGET(tree_.get()));
}

GtkTreePaneImpl::~GtkTreePaneImpl() {
  g_signal_handlers_disconnect_by_data(tree_.get(), this);
  g_signal_handlers_disconnect_by_data(gtk_tree_view_get_selection(tree_.get()), this);
  gtk_widget_destroy(scrolled_.get());
}

void GtkTreePaneImpl::selection_changed_cb(GtkTreeSelection*, gpointer self) {
  static_cast<GtkTreePaneImpl*>(self)->SelectionChanged();
}

void GtkTreePaneImpl::SelectionChanged() {
  if (clearing_) return;
  GtkTreeIter iter;
  GtkTreeSelection* selection = gtk_tree_view_get_selection(tree_.get());
  if (!gtk_tree_selection_get_selected(selection, nullptr, &iter)) {
    return;
  }
  guint64 handle = 0;
  gtk_tree_model_get(GTK_TREE_MODEL(store_.get()), &iter, ColumnHandle, &handle, -1);
  if (listener_ != nullptr) listener_->OnSelectionChanged(handle);
}

const GtkTreeIter* GtkTreePaneImpl::FindIter(TreeNode node) const {
  auto found = rows_.find(node);
  return found == rows_.end() ? nullptr : &found->second;
}

void GtkTreePaneImpl::DeleteAll() {
  clearing_ = true;
  gtk_tree_store_clear(store_.get());
  clearing_ = false;
  rows_.clear();
}

TreeNode GtkTreePaneImpl::InsertNode(TreeNode parent, const std::string& text, int picture,
                                     uint32_t data) {
  const GtkTreeIter* parentIter = nullptr;
  if (parent != NoTreeNode) {
    parentIter = FindIter(parent);
    if (parentIter == nullptr) return NoTreeNode;
  }
  cairo_surface_t* surface = nullptr;
  if (picture >= 0 && static_cast<size_t>(picture) < pictures_.size()) {
    surface = pictures_[static_cast<size_t>(picture)].get();
  }
  TreeNode handle = nextHandle_++;
  GtkTreeIter iter;
  gtk_tree_store_insert_with_values(store_.get(), &iter, const_cast<GtkTreeIter*>(parentIter), -1,
                                    ColumnPicture, surface, ColumnText, text.c_str(), ColumnData,
                                    static_cast<guint>(data), ColumnHandle,
                                    static_cast<guint64>(handle), -1);
  rows_[handle] = iter;
  return handle;
}

TreeNode GtkTreePaneImpl::Parent(TreeNode node) const {
  const GtkTreeIter* iter = FindIter(node);
  if (iter == nullptr) return NoTreeNode;
  GtkTreeIter parent;
  if (!gtk_tree_model_iter_parent(GTK_TREE_MODEL(store_.get()), &parent,
                                  const_cast<GtkTreeIter*>(iter))) {
    return NoTreeNode;
  }
  guint64 handle = 0;
  gtk_tree_model_get(GTK_TREE_MODEL(store_.get()), &parent, ColumnHandle, &handle, -1);
  return handle;
}

uint32_t GtkTreePaneImpl::Data(TreeNode node) const {
  const GtkTreeIter* iter = FindIter(node);
  if (iter == nullptr) return 0;
  guint data = 0;
  gtk_tree_model_get(GTK_TREE_MODEL(store_.get()), const_cast<GtkTreeIter*>(iter), ColumnData,
                     &data, -1);
  return data;
}

TreeNode GtkTreePaneImpl::FindNodeByText(const std::string& text) const {
  for (const auto& [handle, iter] : rows_) {
    gchar* rowText = nullptr;
    gtk_tree_model_get(GTK_TREE_MODEL(store_.get()), const_cast<GtkTreeIter*>(&iter), ColumnText,
                       &rowText, -1);
    GCharPtr owned(rowText);
    if (owned && text == owned.get()) return handle;
  }
  return NoTreeNode;
}

// A label is cut when it runs past the visible part of the column (or
// starts before it, scrolled away).
std::string GtkTreePaneImpl::ToolTipAt(GtkTreePath* path, GtkTreeIter* iter) const {
  gchar* raw = nullptr;
  gtk_tree_model_get(GTK_TREE_MODEL(store_.get()), iter, ColumnText, &raw, -1);
  GCharPtr text(raw);
  if (!text || *text.get() == '\0') return "";
  GdkRectangle cell, visible;
  gtk_tree_view_get_cell_area(tree_.get(), path, column_, &cell);
  gtk_tree_view_get_visible_rect(tree_.get(), &visible);
  int textX = 0, textWidth = 0;
  GList* renderers = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column_));
  GtkCellRenderer* textRenderer = renderers != nullptr && renderers->next != nullptr
                                      ? GTK_CELL_RENDERER(renderers->next->data)
                                      : nullptr;
  g_list_free(renderers);
  if (textRenderer == nullptr ||
      !gtk_tree_view_column_cell_get_position(column_, textRenderer, &textX, nullptr)) {
    textX = 0;
  }
  GObjectPtr<PangoLayout> layout(gtk_widget_create_pango_layout(GTK_WIDGET(tree_.get()), text.get()));
  pango_layout_get_pixel_size(layout.get(), &textWidth, nullptr);
  int xpad = 0;
  if (textRenderer != nullptr) gtk_cell_renderer_get_padding(textRenderer, &xpad, nullptr);
  // The cell's place is given where the tree has scrolled to.
  const int start = cell.x + textX + xpad;
  const bool cut = start < 0 || start + textWidth > visible.width;
  return cut ? text.get() : "";
}

std::string GtkTreePaneImpl::SelectedText() const {
  GtkTreeIter iter;
  if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(tree_.get()), nullptr, &iter)) {
    return "";
  }
  gchar* raw = nullptr;
  gtk_tree_model_get(GTK_TREE_MODEL(store_.get()), &iter, ColumnText, &raw, -1);
  GCharPtr text(raw);
  return text ? text.get() : "";
}

std::string GtkTreePaneImpl::ToolTipFor(TreeNode node) const {
  const GtkTreeIter* iter = FindIter(node);
  if (iter == nullptr) return "";
  GtkTreePath* path =
      gtk_tree_model_get_path(GTK_TREE_MODEL(store_.get()), const_cast<GtkTreeIter*>(iter));
  std::string tip = ToolTipAt(path, const_cast<GtkTreeIter*>(iter));
  gtk_tree_path_free(path);
  return tip;
}

gboolean GtkTreePaneImpl::query_tooltip_cb(GtkWidget* widget, gint x, gint y, gboolean keyboard,
                                           GtkTooltip* tooltip, gpointer self) {
  auto* pane = static_cast<GtkTreePaneImpl*>(self);
  GtkTreeModel* model = nullptr;
  GtkTreePath* path = nullptr;
  GtkTreeIter iter;
  if (!gtk_tree_view_get_tooltip_context(GTK_TREE_VIEW(widget), &x, &y, keyboard, &model, &path,
                                         &iter)) {
    return FALSE;
  }
  const std::string tip = pane->ToolTipAt(path, &iter);
  if (!tip.empty()) {
    gtk_tooltip_set_text(tooltip, tip.c_str());
    gtk_tree_view_set_tooltip_row(GTK_TREE_VIEW(widget), tooltip, path);
  }
  gtk_tree_path_free(path);
  return !tip.empty();
}

void GtkTreePaneImpl::Expand(TreeNode node) {
  const GtkTreeIter* iter = FindIter(node);
  if (iter == nullptr) return;
  GtkTreePath* path =
      gtk_tree_model_get_path(GTK_TREE_MODEL(store_.get()), const_cast<GtkTreeIter*>(iter));
  gtk_tree_view_expand_row(tree_.get(), path, FALSE);
  gtk_tree_path_free(path);
}

void GtkTreePaneImpl::Select(TreeNode node) {
  const GtkTreeIter* iter = FindIter(node);
  if (iter == nullptr) return;
  // A row inside a collapsed parent cannot be selected; selecting shows it,
  // as a tree control does.
  GtkTreePath* path =
      gtk_tree_model_get_path(GTK_TREE_MODEL(store_.get()), const_cast<GtkTreeIter*>(iter));
  if (gtk_tree_path_up(path) && gtk_tree_path_get_depth(path) > 0) {
    gtk_tree_view_expand_to_path(tree_.get(), path);
  }
  gtk_tree_path_free(path);
  gtk_tree_selection_select_iter(gtk_tree_view_get_selection(tree_.get()),
                                 const_cast<GtkTreeIter*>(iter));
}

bool GtkTreePaneImpl::SetImageStrip(const std::string& resourceName, int pictureWidth) {
  std::vector<CairoSurfacePtr> pictures = LoadPictureStrip(
      resources_, resourceName, pictureWidth,
      gtk_widget_get_scale_factor(GTK_WIDGET(tree_.get())));
  if (pictures.empty()) return false;
  pictures_ = std::move(pictures);
  return true;
}

}  // namespace

std::unique_ptr<GtkTreePane> CreateGtkTreePane(const Resources& resources) {
  return std::make_unique<GtkTreePaneImpl>(resources);
}

}  // namespace pellmark
