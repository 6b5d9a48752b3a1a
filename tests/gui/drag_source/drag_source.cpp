// Drags one URI from a window of its own to a point of the screen, as a
// file manager would, by driving the pointer through the XTest extension:
//   gui_drag_source URI X Y
// Exits once the drop is over. For the end-to-end tests of dropping files.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kStartX = 1050;
constexpr int kStartY = 150;
constexpr int kMoves = 10;

std::string uri;
int targetX = 0;
int targetY = 0;

void drag_data_get_cb(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint,
                      gpointer) {
  gchar* uris[] = {const_cast<gchar*>(uri.c_str()), nullptr};
  gtk_selection_data_set_uris(data, uris);
}

// One pointer event every tick: move onto the source, press, move to the
// target in steps (GTK starts the drag after the first few pixels),
// release, and give the drop time to finish.
gboolean tick_cb(gpointer) {
  static int tick = 0;
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
  if (tick == 0) {
    XTestFakeMotionEvent(display, -1, kStartX, kStartY, 0);
  } else if (tick == 1) {
    XTestFakeButtonEvent(display, 1, True, 0);
  } else if (tick <= kMoves + 1) {
    int step = tick - 1;
    XTestFakeMotionEvent(display, -1, kStartX + (targetX - kStartX) * step / kMoves,
                         kStartY + (targetY - kStartY) * step / kMoves, 0);
  } else if (tick == kMoves + 3) {
    XTestFakeButtonEvent(display, 1, False, 0);
  } else if (tick > kMoves + 30) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
  }
  XFlush(display);
  ++tick;
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || !gtk_init_check(&argc, &argv)) return 2;
  uri = argv[1];
  targetX = std::atoi(argv[2]);
  targetY = std::atoi(argv[3]);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_move(GTK_WINDOW(window), kStartX - 50, kStartY - 50);
  gtk_window_set_default_size(GTK_WINDOW(window), 100, 100);
  GtkWidget* source = gtk_event_box_new();
  gtk_container_add(GTK_CONTAINER(window), source);
  GtkTargetEntry target = {const_cast<gchar*>("text/uri-list"), 0, 0};
  gtk_drag_source_set(source, GDK_BUTTON1_MASK, &target, 1, GDK_ACTION_COPY);
  g_signal_connect(source, "drag-data-get", G_CALLBACK(drag_data_get_cb), nullptr);
  gtk_widget_show_all(window);
  g_timeout_add(100, tick_cb, nullptr);
  gtk_main();
  return 0;
}
