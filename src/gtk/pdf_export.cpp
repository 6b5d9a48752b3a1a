#include "gtk/pdf_export.h"

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>

#include "gtk/gobject_ptr.h"
#include "gtk/gtk_panes.h"

namespace pellmark {

namespace {

// A page that has not loaded, or a print that has not ended, by then never
// will: a hung web process must not hang the program.
constexpr guint kLoadSeconds = 60;
constexpr guint kPrintSeconds = 120;

// The page, laid out as the pane lays it out, in a window of its own that
// is never shown. Waits run the main loop until their event or their time
// is up.
class HiddenPage {
 public:
  HiddenPage(const Resources& resources, const std::string& modulePath)
      : pane_(CreateWebKitBrowserPane(resources, modulePath)),
        window_(gtk_offscreen_window_new()) {
    // About an A4 page's width at the screen's resolution, so the page is
    // laid out as on screen before printing scales it.
    gtk_window_set_default_size(GTK_WINDOW(window_), 800, 1100);
    gtk_container_add(GTK_CONTAINER(window_), pane_->widget());
    gtk_widget_show_all(window_);
    g_signal_connect(view(), "load-changed", G_CALLBACK(load_changed_cb), this);
    g_signal_connect(view(), "load-failed", G_CALLBACK(load_failed_cb), this);
  }
  ~HiddenPage() {
    g_signal_handlers_disconnect_by_data(view(), this);
    pane_.reset();
    gtk_widget_destroy(window_);
  }
  HiddenPage(const HiddenPage&) = delete;
  HiddenPage& operator=(const HiddenPage&) = delete;

  WebKitWebView* view() const { return WEBKIT_WEB_VIEW(pane_->widget()); }

  // Loads the page and waits until it and its pictures have loaded.
  bool Load(const PrintedPage& page, std::string* error) {
    pane_->ConfineFileAccess(page.scope);
    pane_->LoadHtml(page.html, page.charset);
    if (!Wait(kLoadSeconds) || !loaded_) {
      *error = failure_.empty() ? "The page did not load in time." : failure_;
      return false;
    }
    return true;
  }

  // Prints with `operation`: `start` starts it and says whether it did;
  // then waits until it ends.
  bool Print(WebKitPrintOperation* operation, const std::function<bool()>& start,
             std::string* error) {
    g_signal_connect(operation, "finished", G_CALLBACK(print_finished_cb), this);
    g_signal_connect(operation, "failed", G_CALLBACK(print_failed_cb), this);
    done_ = false;
    const bool started = start();
    const bool ended = !started || Wait(kPrintSeconds);
    g_signal_handlers_disconnect_by_data(operation, this);
    if (!ended) {
      *error = "Printing did not end in time.";
      return false;
    }
    if (!failure_.empty()) {
      *error = failure_;
      return false;
    }
    return true;
  }

 private:
  // True when the event came before the time was up.
  bool Wait(guint seconds) {
    if (done_) return true;
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    loop_ = loop;
    bool timedOut = false;
    struct Timer {
      GMainLoop* loop;
      bool* timedOut;
    } timer{loop, &timedOut};
    const guint source = g_timeout_add_seconds(
        seconds,
        [](gpointer data) -> gboolean {
          auto* t = static_cast<Timer*>(data);
          *t->timedOut = true;
          g_main_loop_quit(t->loop);
          return G_SOURCE_REMOVE;
        },
        &timer);
    g_main_loop_run(loop);
    if (!timedOut) g_source_remove(source);
    loop_ = nullptr;
    g_main_loop_unref(loop);
    return !timedOut;
  }

  void Done() {
    done_ = true;
    if (loop_ != nullptr) g_main_loop_quit(loop_);
  }

  static void load_changed_cb(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    auto* page = static_cast<HiddenPage*>(self);
    if (event != WEBKIT_LOAD_FINISHED) return;
    // A failed load ends with a finished one too; the failure stands.
    if (page->failure_.empty()) page->loaded_ = true;
    page->Done();
  }

  static gboolean load_failed_cb(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error,
                                 gpointer self) {
    auto* page = static_cast<HiddenPage*>(self);
    if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED))
      return FALSE;
    page->failure_ = std::string("The page could not be laid out: ") + error->message;
    return FALSE;
  }

  static void print_finished_cb(WebKitPrintOperation*, gpointer self) {
    static_cast<HiddenPage*>(self)->Done();
  }

  static void print_failed_cb(WebKitPrintOperation*, GError* error, gpointer self) {
    auto* page = static_cast<HiddenPage*>(self);
    page->failure_ = std::string("Printing failed: ") + error->message;
  }

  std::unique_ptr<GtkBrowserPane> pane_;
  GtkWidget* window_;
  GMainLoop* loop_ = nullptr;
  bool done_ = false;
  bool loaded_ = false;
  std::string failure_;
};

// GTK's printer that writes a file; its name is translated.
const char* FilePrinterName() { return g_dgettext("gtk30", "Print to File"); }

}  // namespace

bool ExportPdf(const Resources& resources, const std::string& modulePath,
               const PrintedPage& page, const std::string& path, std::string* error) {
  GCharPtr uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
  if (!uri) {
    *error = "Cannot write to " + path + ": it is not an absolute path.";
    return false;
  }
  HiddenPage hidden(resources, modulePath);
  if (!hidden.Load(page, error)) return false;

  GObjectPtr<GtkPrintSettings> settings(gtk_print_settings_new());
  gtk_print_settings_set_printer(settings.get(), FilePrinterName());
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
  GObjectPtr<GtkPageSetup> setup(gtk_page_setup_new());
  GObjectPtr<WebKitPrintOperation> operation(webkit_print_operation_new(hidden.view()));
  webkit_print_operation_set_print_settings(operation.get(), settings.get());
  webkit_print_operation_set_page_setup(operation.get(), setup.get());
  const bool printed = hidden.Print(
      operation.get(),
      [&operation] {
        webkit_print_operation_print(operation.get());
        return true;
      },
      error);
  if (!printed) return false;
  if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) {
    *error = "Printing ended, but " + path + " was not written.";
    return false;
  }
  return true;
}

bool PrintWithDialog(const Resources& resources, const std::string& modulePath,
                     const PrintedPage& page, GtkWindow* parent, std::string* error) {
  HiddenPage hidden(resources, modulePath);
  if (!hidden.Load(page, error)) return false;
  GObjectPtr<WebKitPrintOperation> operation(webkit_print_operation_new(hidden.view()));
  // The dialog is modal; printing goes on after it closes, unless cancelled.
  return hidden.Print(
      operation.get(),
      [&operation, parent] {
        return webkit_print_operation_run_dialog(operation.get(), parent) ==
               WEBKIT_PRINT_OPERATION_RESPONSE_PRINT;
      },
      error);
}

}  // namespace pellmark
