/* The yardstick for start-up time: the least a WebKitGTK program does to
 * show one page. It loads one HTML string and, like the viewer's test
 * script, polls the page's text every 100 ms until it holds the marker, then
 * prints "time shown: " and the wall clock in milliseconds, as the viewer's
 * "print-time" step does, and exits with status 0 (with MINIMAL_WINDOW_STAY
 * set it stays until its 20 seconds are over).
 * Given an HTML file and its marker text, it shows that file instead: the
 * time a bare window takes for the same page as the viewer. */
#include <gtk/gtk.h>
#include <stdio.h>
#include <string.h>
#include <webkit2/webkit2.h>

static const char* marker = "Public Preview Build 2";

static void text_cb(GObject* source, GAsyncResult* result, gpointer data) {
  (void)data;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(
      WEBKIT_WEB_VIEW(source), result, NULL);
  if (value != NULL) {
    char* text = jsc_value_to_string(value);
    gboolean found = text != NULL && strstr(text, marker) != NULL;
    g_free(text);
    g_object_unref(value);
    static gboolean shown = FALSE;
    if (found && !shown) {
      shown = TRUE;
      printf("time shown: %" G_GINT64_FORMAT "\n", g_get_real_time() / 1000);
      fflush(stdout);
      /* bench/memory.sh measures the window while it shows the page. */
      if (getenv("MINIMAL_WINDOW_STAY") == NULL) exit(0);
    }
  }
}

static gboolean poll_cb(gpointer view) {
  webkit_web_view_evaluate_javascript(
      WEBKIT_WEB_VIEW(view), "document.body ? document.body.innerText : ''",
      -1, NULL, NULL, NULL, text_cb, NULL);
  return G_SOURCE_CONTINUE;
}

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 900, 650);
  GtkWidget* view = webkit_web_view_new();
  gtk_container_add(GTK_CONTAINER(window), view);
  if (argc == 3) {
    gchar* html = NULL;
    GError* error = NULL;
    if (!g_file_get_contents(argv[1], &html, NULL, &error)) {
      fprintf(stderr, "minimal_webkit_window: %s\n", error->message);
      return 1;
    }
    marker = argv[2];
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), html, NULL);
    g_free(html);
  } else {
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view),
                              "<html><body><h1>Pellmark</h1>"
                              "<p>Public Preview Build 2</p></body></html>",
                              NULL);
  }
  gtk_widget_show_all(window);
  g_timeout_add(100, poll_cb, view);
  g_timeout_add_seconds(20, (GSourceFunc)gtk_main_quit, NULL);
  gtk_main();
  return 1;
}
