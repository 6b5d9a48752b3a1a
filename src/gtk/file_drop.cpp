#include "gtk/file_drop.h"

#include <utility>

#include "gtk/gobject_ptr.h"

namespace pellmark {

namespace {

constexpr const char* kUriList = "text/uri-list";
constexpr const char* kStateKey = "pellmark-file-drop";

struct FileDrop {
  std::function<void(const std::string&)> open;
  std::string pending;
  guint idle = 0;
};

void free_state_cb(gpointer data) {
  auto* drop = static_cast<FileDrop*>(data);
  if (drop->idle != 0) g_source_remove(drop->idle);
  delete drop;
}

gboolean open_pending_cb(gpointer data) {
  auto* drop = static_cast<FileDrop*>(data);
  drop->idle = 0;
  std::string path = std::move(drop->pending);
  drop->pending.clear();
  if (!path.empty()) drop->open(path);
  return G_SOURCE_REMOVE;
}

// The first local file of a URI list; "" when it names none.
std::string FirstLocalFile(GtkSelectionData* data) {
  gchar** uris = gtk_selection_data_get_uris(data);
  std::string path;
  for (gchar** uri = uris; uri != nullptr && *uri != nullptr && path.empty(); ++uri) {
    GCharPtr file(g_filename_from_uri(*uri, nullptr, nullptr));
    if (file) path = file.get();
  }
  g_strfreev(uris);
  return path;
}

void drag_data_received_cb(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* data,
                           guint, guint, gpointer user) {
  auto* drop = static_cast<FileDrop*>(user);
  std::string path = FirstLocalFile(data);
  if (path.empty()) return;
  drop->pending = std::move(path);
  if (drop->idle == 0) drop->idle = g_idle_add(open_pending_cb, drop);
}

bool OffersUriList(GdkDragContext* context) {
  GdkAtom uriList = gdk_atom_intern_static_string(kUriList);
  for (GList* target = gdk_drag_context_list_targets(context); target != nullptr;
       target = target->next) {
    if (GDK_POINTER_TO_ATOM(target->data) == uriList) return true;
  }
  return false;
}

// Returning FALSE without the browser's own handler makes GTK offer the
// drag to the widgets above it, up to the window.
gboolean browser_drag_motion_cb(GtkWidget* widget, GdkDragContext* context, gint, gint, guint,
                                gpointer) {
  if (gtk_drag_get_source_widget(context) != nullptr || !OffersUriList(context)) return FALSE;
  g_signal_stop_emission_by_name(widget, "drag-motion");
  return FALSE;
}

gboolean browser_drag_drop_cb(GtkWidget* widget, GdkDragContext* context, gint, gint, guint,
                              gpointer) {
  if (gtk_drag_get_source_widget(context) != nullptr || !OffersUriList(context)) return FALSE;
  g_signal_stop_emission_by_name(widget, "drag-drop");
  return FALSE;
}

}  // namespace

void AcceptFileDrops(GtkWidget* window, GtkWidget* browser,
                     std::function<void(const std::string&)> open) {
  auto* drop = new FileDrop{std::move(open), "", 0};
  g_object_set_data_full(G_OBJECT(window), kStateKey, drop, free_state_cb);
  GtkTargetEntry target = {const_cast<gchar*>(kUriList), 0, 0};
  gtk_drag_dest_set(window, GTK_DEST_DEFAULT_ALL, &target, 1, GDK_ACTION_COPY);
  g_signal_connect(window, "drag-data-received", G_CALLBACK(drag_data_received_cb), drop);
  if (browser != nullptr) {
    g_signal_connect(browser, "drag-motion", G_CALLBACK(browser_drag_motion_cb), nullptr);
    g_signal_connect(browser, "drag-drop", G_CALLBACK(browser_drag_drop_cb), nullptr);
  }
}

}  // namespace pellmark
