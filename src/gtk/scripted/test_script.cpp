#include "gtk/test_script.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gdk/gdkx.h>

#include "gtk/gobject_ptr.h"

namespace pellmark {

namespace {

constexpr guint kPollMilliseconds = 100;
constexpr gint64 kWaitMicroseconds = 20 * G_USEC_PER_SEC;
constexpr const char* kPageText = "document.body ? document.body.innerText : ''";

class TestScript {
 public:
  TestScript(MainWindow& window, std::vector<std::string> steps)
      : window_(window), steps_(std::move(steps)) {}

  void Schedule(guint delay) { g_timeout_add(delay, step_cb, this); }

 private:
  static gboolean step_cb(gpointer self) {
    static_cast<TestScript*>(self)->Step();
    return G_SOURCE_REMOVE;
  }

  void Print(const std::string& prefix, const std::string& text) {
    std::printf("%s%s\n", prefix.c_str(), text.c_str());
    std::fflush(stdout);
  }

  void PrintTime(const std::string& label) {
    Print("time " + label + ": ", std::to_string(g_get_real_time() / 1000));
  }

  void Next() {
    ++current_;
    waitStarted_ = 0;
    Schedule(0);
  }

  bool TimedOut() {
    if (waitStarted_ == 0) waitStarted_ = g_get_monotonic_time();
    if (g_get_monotonic_time() - waitStarted_ < kWaitMicroseconds) return false;
    Print("timeout: ", steps_[current_]);
    std::exit(3);
  }

  void Step() {
    if (current_ >= steps_.size()) return;
    const std::string& line = steps_[current_];
    size_t space = line.find(' ');
    std::string verb = line.substr(0, space);
    std::string argument = space == std::string::npos ? "" : line.substr(space + 1);

    if (verb.empty() || verb[0] == '#') {
      Next();
    } else if (verb == "wait") {
      window_.browser().RunScript(kPageText, [this, argument](std::string text) {
        if (text.find(argument) != std::string::npos) {
          Next();
        } else if (!TimedOut()) {
          Schedule(kPollMilliseconds);
        }
      });
    } else if (verb == "wait-url") {
      if (window_.browser().CurrentUrl().find(argument) != std::string::npos) {
        Next();
      } else if (!TimedOut()) {
        Schedule(kPollMilliseconds);
      }
    } else if (verb == "js") {
      window_.browser().RunScript(argument, [this](std::string) { Next(); });
    } else if (verb == "print") {
      window_.browser().RunScript(kPageText, [this](std::string text) {
        Print("text: ", text);
        Next();
      });
    } else if (verb == "print-js") {
      window_.browser().RunScript(argument, [this](std::string text) {
        Print("js: ", text);
        Next();
      });
    } else if (verb == "print-state") {
      CMainFrame& frame = window_.app().frame();
      Print("title: ", gtk_window_get_title(window_.window()));
      Print("tree: ", frame.treeShown() ? "shown" : "hidden");
      Print("tree-width: ",
            std::to_string(frame.splitter().pane().ColumnWidth(CMainFrame::TreeColumn)));
      Print("url: ", window_.browser().CurrentUrl());
      Print("focus: ", std::to_string(frame.splitter().pane().FocusedColumn()));
      Print("status: ", window_.statusText());
      Print("bars: ", std::string(window_.toolBarVisible() ? "toolbar " : "") +
                          (window_.statusBarVisible() ? "statusbar" : ""));
      Print("content: ", window_.app().document().GetContentDirectory());
      Next();
    } else if (verb == "print-commands") {
      window_.UpdateEditCommands([this] {
        std::string names;
        for (const CommandInfo& command : CommandTable()) {
          if (window_.IsCommandEnabled(command.id)) names += std::string(command.actionName) + " ";
        }
        Print("enabled: ", names);
        Next();
      });
    } else if (verb == "highlight") {
      bool leave = !argument.empty() && argument[0] == '-';
      std::string name = leave ? argument.substr(1) : argument;
      for (const CommandInfo& command : CommandTable()) {
        if (name == command.actionName) window_.HighlightMenuItem(command.id, !leave);
      }
      Next();
    } else if (verb == "point") {
      CommandId id = CommandNone;
      for (const CommandInfo& command : CommandTable()) {
        if (argument == command.actionName) id = command.id;
      }
      if ((argument == "-" || id != CommandNone) && window_.PointAt(id)) {
        Next();
      } else {
        Print("cannot point at: ", argument);
        std::exit(3);
      }
    } else if (verb == "command") {
      for (const CommandInfo& command : CommandTable()) {
        if (argument == command.actionName) window_.RunCommand(command.id);
      }
      Next();
    } else if (verb == "open") {
      window_.OpenFile(argument);
      Next();
    } else if (verb == "open-later") {
      using Request = std::pair<MainWindow*, std::string>;
      g_idle_add(
          [](gpointer data) -> gboolean {
            std::unique_ptr<Request> request(static_cast<Request*>(data));
            request->first->OpenFile(request->second);
            return G_SOURCE_REMOVE;
          },
          new Request(&window_, argument));
      Next();
    } else if (verb == "wait-status") {
      if (window_.statusText().find(argument) != std::string::npos) {
        Next();
      } else if (!TimedOut()) {
        Schedule(kPollMilliseconds);
      }
    } else if (verb == "close") {
      gtk_window_close(window_.window());
      Next();
    } else if (verb == "spawn") {
      std::string command = argument;
      for (size_t at; (at = command.find("{pid}")) != std::string::npos;)
        command.replace(at, 5, std::to_string(getpid()));
      if (!g_spawn_command_line_async(command.c_str(), nullptr)) Print("spawn failed: ", command);
      Next();
    } else if (verb == "select") {
      TreeNode node = window_.tree().FindNodeByText(argument);
      if (node == NoTreeNode) Print("no tree node: ", argument);
      window_.tree().Select(node);
      Next();
    } else if (verb == "about") {
      g_timeout_add(300, describe_about_cb, this);
      window_.RunCommand(CommandAbout);  // returns once the box is closed
      Print("about: closed", "");
      Next();
    } else if (verb == "screenshot") {
      Screenshot(argument);
      Next();
    } else if (verb == "cancel-open") {
      window_.CancelOpen();
      Next();
    } else if (verb == "sleep") {
      ++current_;
      waitStarted_ = 0;
      Schedule(static_cast<guint>(std::atoi(argument.c_str())));
    } else if (verb == "print-time") {
      PrintTime(argument);
      Next();
    } else if (verb == "quit") {
      window_.Exit();
    } else if (verb == "print-window") {
      // For a caller that watches the window from outside.
      GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(window_.window()));
      bool x11 = gdkWindow != nullptr && GDK_IS_X11_WINDOW(gdkWindow);
      Print("window: ", x11 ? std::to_string(gdk_x11_window_get_xid(gdkWindow)) : "none");
      Next();
    } else if (verb == "quit-timed") {
      PrintTime("quit");
      window_.Exit();
    } else {
      Print("unknown step: ", line);
      std::exit(3);
    }
  }

  // Describes the open About box and closes it with its default button, as
  // Enter would.
  static gboolean describe_about_cb(gpointer self) {
    auto* script = static_cast<TestScript*>(self);
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
      if (!GTK_IS_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
      GtkWindow* dialog = GTK_WINDOW(w->data);
      std::string labels;
      CollectLabels(GTK_WIDGET(dialog), labels);
      GtkWidget* focus = gtk_window_get_focus(dialog);
      bool defaultFocused = focus != nullptr && gtk_widget_has_default(focus);
      script->Print("about: ", std::string(gtk_window_get_title(dialog)) + labels +
                                   (defaultFocused ? " [default focused]" : ""));
      gtk_window_activate_default(dialog);
    }
    g_list_free(windows);
    return G_SOURCE_REMOVE;
  }

  static void CollectLabels(GtkWidget* widget, std::string& labels) {
    if (GTK_IS_LABEL(widget)) {
      labels += std::string(" | ") + gtk_label_get_text(GTK_LABEL(widget));
    } else if (GTK_IS_IMAGE(widget)) {
      labels += " | (picture)";
    }
    if (GTK_IS_CONTAINER(widget)) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
      for (GList* c = children; c != nullptr; c = c->next) {
        CollectLabels(GTK_WIDGET(c->data), labels);
      }
      g_list_free(children);
    }
  }

  void Screenshot(const std::string& path) {
    GtkWidget* widget = GTK_WIDGET(window_.window());
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    if (gdkWindow == nullptr) return;
    GObjectPtr<GdkPixbuf> picture(gdk_pixbuf_get_from_window(
        gdkWindow, 0, 0, gdk_window_get_width(gdkWindow), gdk_window_get_height(gdkWindow)));
    if (!picture || !gdk_pixbuf_save(picture.get(), path.c_str(), "png", nullptr, nullptr)) {
      Print("screenshot failed: ", path);
    }
  }

  MainWindow& window_;
  std::vector<std::string> steps_;
  size_t current_ = 0;
  gint64 waitStarted_ = 0;
};

}  // namespace

void StartTestScript(MainWindow& window, const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "pellmark: cannot read test script %s\n", path.c_str());
    std::exit(2);
  }
  std::vector<std::string> steps;
  for (std::string line; std::getline(in, line);) steps.push_back(line);
  // Lives until the process ends: the script decides when that is.
  static std::unique_ptr<TestScript> script;
  script = std::make_unique<TestScript>(window, std::move(steps));
  script->Schedule(0);
}

}  // namespace pellmark
