#include "gtk/scripted/test_script.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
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

  using Verb = void (TestScript::*)(const std::string& argument);
  static const std::map<std::string, Verb, std::less<>>& Verbs() {
    static const std::map<std::string, Verb, std::less<>> verbs = {
        {"wait", &TestScript::WaitForText},
        {"wait-url", &TestScript::WaitForUrl},
        {"wait-js", &TestScript::WaitForJs},
        {"wait-find", &TestScript::WaitForFind},
        {"wait-status", &TestScript::WaitForStatus},
        {"wait-message", &TestScript::WaitForMessage},
        {"js", &TestScript::RunJs},
        {"print", &TestScript::PrintText},
        {"print-js", &TestScript::PrintJs},
        {"print-state", &TestScript::PrintState},
        {"print-commands", &TestScript::PrintCommands},
        {"print-time", &TestScript::PrintTimeStep},
        {"print-window", &TestScript::PrintWindow},
        {"highlight", &TestScript::Highlight},
        {"point", &TestScript::Point},
        {"command", &TestScript::Command},
        {"open", &TestScript::Open},
        {"open-later", &TestScript::OpenLater},
        {"close", &TestScript::Close},
        {"spawn", &TestScript::Spawn},
        {"select", &TestScript::Select},
        {"about", &TestScript::About},
        {"screenshot", &TestScript::ScreenshotStep},
        {"cancel-open", &TestScript::CancelOpen},
        {"sleep", &TestScript::Sleep},
        {"quit", &TestScript::Quit},
        {"quit-timed", &TestScript::QuitTimed},
        {"key", &TestScript::Key},
        {"mouse-button", &TestScript::MouseButton},
        {"find", &TestScript::Find},
        {"print-find", &TestScript::PrintFind},
        {"print-recent", &TestScript::PrintRecent},
        {"resize", &TestScript::Resize},
        {"tree-width", &TestScript::TreeWidth},
        {"answer-dialog", &TestScript::AnswerDialog},
        {"print-toolbar", &TestScript::PrintToolBar},
        {"print-tip", &TestScript::PrintTip},
        {"click-at", &TestScript::ClickAt},
        {"point-at", &TestScript::PointAtPage},
        {"focus-page", &TestScript::FocusPage},
        {"clipboard", &TestScript::SetClipboard},
        {"zoom-scroll", &TestScript::ZoomScroll},
    };
    return verbs;
  }

  void Step() {
    if (current_ >= steps_.size()) return;
    const std::string& line = steps_[current_];
    size_t space = line.find(' ');
    std::string verb = line.substr(0, space);
    std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
    if (verb.empty() || verb[0] == '#') {
      Next();
      return;
    }
    auto found = Verbs().find(verb);
    if (found == Verbs().end()) {
      Print("unknown step: ", line);
      std::exit(3);
    }
    (this->*found->second)(argument);
  }

  // Goes on when `done`, polls again while the wait lasts.
  void NextOrPoll(bool done) {
    if (done) {
      Next();
    } else if (!TimedOut()) {
      Schedule(kPollMilliseconds);
    }
  }

  void WaitForText(const std::string& argument) {
    window_.browser().RunScript(kPageText, [this, argument](std::string text) {
      NextOrPoll(text.find(argument) != std::string::npos);
    });
  }

  void WaitForJs(const std::string& argument) {
    window_.browser().RunScript(argument,
                                [this](std::string result) { NextOrPoll(result == "true"); });
  }

  void WaitForFind(const std::string& argument) {
    NextOrPoll(window_.findStatus().find(argument) != std::string::npos);
  }

  void WaitForUrl(const std::string& argument) {
    NextOrPoll(window_.browser().CurrentUrl().find(argument) != std::string::npos);
  }

  void WaitForStatus(const std::string& argument) {
    NextOrPoll(window_.statusText().find(argument) != std::string::npos);
  }

  // Until a message box shown since the last wait-message step contains
  // the text; the messages before it count once only.
  void WaitForMessage(const std::string& argument) {
    const std::vector<std::string>& shown = window_.host().shownMessages();
    for (; messagesSeen_ < shown.size(); ++messagesSeen_) {
      if (shown[messagesSeen_].find(argument) != std::string::npos) {
        ++messagesSeen_;
        Next();
        return;
      }
    }
    NextOrPoll(false);
  }

  void RunJs(const std::string& argument) {
    window_.browser().RunScript(argument, [this](std::string) { Next(); });
  }

  void PrintText(const std::string&) {
    window_.browser().RunScript(kPageText, [this](std::string text) {
      Print("text: ", text);
      Next();
    });
  }

  void PrintJs(const std::string& argument) {
    window_.browser().RunScript(argument, [this](std::string text) {
      Print("js: ", text);
      Next();
    });
  }

  void PrintState(const std::string&) {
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
    char zoom[32];
    std::snprintf(zoom, sizeof zoom, "%.2f", window_.browser().Zoom());
    Print("zoom: ", zoom);
    int width = 0, height = 0;
    gtk_window_get_size(window_.window(), &width, &height);
    Print("size: ", std::to_string(width) + "x" + std::to_string(height) +
                        (gtk_window_is_maximized(window_.window()) ? " maximized" : ""));
    Print("mode: ", std::to_string(window_.app().document().GetPageMode()));
    if (frame.treeShown()) Print("node: ", window_.tree().SelectedText());
    Next();
  }

  // Presses and releases the keys in GTK's notation ("<Control>p", "F5"),
  // as the keyboard would with the main window focused.
  void Key(const std::string& argument) {
    guint keyval = 0;
    GdkModifierType modifiers;
    gtk_accelerator_parse(argument.c_str(), &keyval, &modifiers);
    GdkWindow* target = gtk_widget_get_window(GTK_WIDGET(window_.window()));
    if (keyval == 0 || target == nullptr) {
      Print("cannot press: ", argument);
      std::exit(3);
    }
    GdkDisplay* display = gdk_window_get_display(target);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    guint16 keycode = 0;
    guint8 group = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys,
                                          &count) &&
        count > 0) {
      keycode = static_cast<guint16>(keys[0].keycode);
      group = static_cast<guint8>(keys[0].group);
      // A key's second level ("plus" over "equal") needs Shift.
      if (keys[0].level == 1) modifiers = GdkModifierType(modifiers | GDK_SHIFT_MASK);
    }
    g_free(keys);
    GdkDevice* keyboard = gdk_seat_get_keyboard(gdk_display_get_default_seat(display));
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
      GdkEvent* event = gdk_event_new(type);
      event->key.window = GDK_WINDOW(g_object_ref(target));
      event->key.send_event = TRUE;
      event->key.time = GDK_CURRENT_TIME;
      event->key.state = modifiers;
      event->key.keyval = keyval;
      event->key.hardware_keycode = keycode;
      event->key.group = group;
      gdk_event_set_device(event, keyboard);
      gtk_main_do_event(event);
      gdk_event_free(event);
    }
    Next();
  }

  // Presses and releases mouse button `button` at (x, y) of the page, as
  // the mouse would.
  void ClickPage(guint button, double x, double y) {
    GtkWidget* widget = window_.browser().widget();
    GdkWindow* target = gtk_widget_get_window(widget);
    if (target == nullptr) {
      Print("cannot click: ", std::to_string(button));
      std::exit(3);
    }
    GdkDevice* pointer =
        gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(target)));
    for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
      GdkEvent* event = gdk_event_new(type);
      event->button.window = GDK_WINDOW(g_object_ref(target));
      event->button.send_event = TRUE;
      event->button.time = GDK_CURRENT_TIME;
      event->button.button = button;
      event->button.x = x;
      event->button.y = y;
      gdk_event_set_device(event, pointer);
      gtk_main_do_event(event);
      gdk_event_free(event);
    }
  }

  // Presses and releases a mouse button over the middle of the page.
  void MouseButton(const std::string& argument) {
    GtkWidget* widget = window_.browser().widget();
    ClickPage(static_cast<guint>(std::atoi(argument.c_str())),
              gtk_widget_get_allocated_width(widget) / 2.0,
              gtk_widget_get_allocated_height(widget) / 2.0);
    Next();
  }

  void PrintToolBar(const std::string&) {
    Print("toolbar: ", window_.ToolBarState());
    Next();
  }

  void PrintTip(const std::string& argument) {
    TreeNode node = window_.tree().FindNodeByText(argument);
    if (node == NoTreeNode) Print("no tree node: ", argument);
    Print("tip: ", window_.tree().ToolTipFor(node));
    Next();
  }

  // Runs CODE in the page; its result "X Y" is a point of the page (in CSS
  // pixels of the viewport), which `then` gets in the pane's pixels.
  void PagePoint(const std::string& code, std::function<void(int, int)> then) {
    window_.browser().RunScript(code, [this, code, then](std::string result) {
      double x = 0, y = 0;
      if (std::sscanf(result.c_str(), "%lf %lf", &x, &y) != 2) {
        Print("no point: ", result);
        std::exit(3);
      }
      const double zoom = window_.browser().Zoom();
      then(static_cast<int>(x * zoom), static_cast<int>(y * zoom));
    });
  }

  // Clicks the first mouse button at the point CODE gives, as the mouse
  // would.
  void ClickAt(const std::string& argument) {
    PagePoint(argument, [this](int x, int y) {
      ClickPage(1, x, y);
      Next();
    });
  }

  // Moves the pointer to the point CODE gives.
  void PointAtPage(const std::string& argument) {
    PagePoint(argument, [this](int x, int y) {
      GtkWidget* widget = window_.browser().widget();
      int rootX = 0, rootY = 0;
      gdk_window_get_root_coords(gtk_widget_get_window(widget), x, y, &rootX, &rootY);
      GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
      gdk_device_warp(gdk_seat_get_pointer(seat), gtk_widget_get_screen(widget), rootX, rootY);
      Next();
    });
  }

  void FocusPage(const std::string&) {
    gtk_widget_grab_focus(window_.browser().widget());
    Next();
  }

  void SetClipboard(const std::string& argument) {
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), argument.c_str(), -1);
    Next();
  }

  // Turns the mouse wheel over the page with Ctrl held: "up" or "down".
  void ZoomScroll(const std::string& argument) {
    GtkWidget* widget = window_.browser().widget();
    GdkWindow* target = gtk_widget_get_window(widget);
    GdkEvent* event = gdk_event_new(GDK_SCROLL);
    event->scroll.window = GDK_WINDOW(g_object_ref(target));
    event->scroll.send_event = TRUE;
    event->scroll.time = GDK_CURRENT_TIME;
    event->scroll.direction = argument == "up" ? GDK_SCROLL_UP : GDK_SCROLL_DOWN;
    event->scroll.state = GDK_CONTROL_MASK;
    event->scroll.x = gtk_widget_get_allocated_width(widget) / 2.0;
    event->scroll.y = gtk_widget_get_allocated_height(widget) / 2.0;
    gdk_event_set_device(
        event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(target))));
    gtk_main_do_event(event);
    gdk_event_free(event);
    Next();
  }

  // Puts TEXT in the find bar's entry, as typing would.
  void Find(const std::string& argument) {
    window_.SetFindText(argument);
    Next();
  }

  void PrintFind(const std::string&) {
    GtkWidget* focus = gtk_window_get_focus(window_.window());
    Print("find: ", std::string(window_.findBarVisible() ? "shown" : "hidden") + " | " +
                        window_.findText() + " | " + window_.findStatus() +
                        (focus != nullptr && GTK_IS_ENTRY(focus) ? " | typing" : ""));
    Next();
  }

  void PrintRecent(const std::string&) {
    for (const std::string& label : window_.RecentFileLabels()) Print("recent: ", label);
    Next();
  }

  void Resize(const std::string& argument) {
    int width = 0, height = 0;
    if (std::sscanf(argument.c_str(), "%d %d", &width, &height) == 2) {
      gtk_window_resize(window_.window(), width, height);
    }
    Next();
  }

  // Drags the bar between the columns to WIDTH pixels.
  void TreeWidth(const std::string& argument) {
    SplitterPane& pane = window_.app().frame().splitter().pane();
    pane.SetColumnInfo(CMainFrame::TreeColumn, std::atoi(argument.c_str()),
                       CMainFrame::MinimumTreeWidth);
    pane.RecalcLayout();
    Next();
  }

  // The next dialog to show (File, Open's, the print dialog) is described
  // and answered: "answer-dialog PATH" chooses PATH in a file dialog,
  // "answer-dialog" alone cancels. Comes before the step that opens it.
  void AnswerDialog(const std::string& argument) {
    answer_ = argument;
    answerAsked_ = false;
    g_timeout_add(300, answer_dialog_cb, this);
    Next();
  }

  static gboolean answer_dialog_cb(gpointer self) {
    auto* script = static_cast<TestScript*>(self);
    GList* windows = gtk_window_list_toplevels();
    bool answered = false;
    for (GList* w = windows; w != nullptr && !answered; w = w->next) {
      if (!GTK_IS_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
      GtkDialog* dialog = GTK_DIALOG(w->data);
      std::string description = gtk_window_get_title(GTK_WINDOW(dialog));
      int response = GTK_RESPONSE_CANCEL;
      if (GTK_IS_FILE_CHOOSER(dialog)) {
        auto* chooser = GTK_FILE_CHOOSER(dialog);
        GCharPtr folder(gtk_file_chooser_get_current_folder(chooser));
        if (!folder) {  // not read yet
          g_list_free(windows);
          return G_SOURCE_CONTINUE;
        }
        description += std::string(" | folder: ") + (folder ? folder.get() : "(none)");
        if (!script->answerAsked_) script->DescribeFilters(chooser, folder.get());
        if (!script->answer_.empty()) {
          // The dialog takes the choice only once it has read the folder;
          // until then it swallows the answer, so ask again until then.
          GCharPtr chosen(gtk_file_chooser_get_filename(chooser));
          if (!chosen || script->answer_ != chosen.get()) {
            if (!script->answerAsked_) script->Print("dialog: ", description);
            script->answerAsked_ = true;
            if (gtk_file_chooser_get_action(chooser) == GTK_FILE_CHOOSER_ACTION_SAVE) {
              // A file to be written need not exist: its folder and name
              // are typed in.
              GCharPtr wanted(g_path_get_dirname(script->answer_.c_str()));
              GCharPtr name(g_path_get_basename(script->answer_.c_str()));
              if (g_strcmp0(folder.get(), wanted.get()) != 0)
                gtk_file_chooser_set_current_folder(chooser, wanted.get());
              gtk_file_chooser_set_current_name(chooser, name.get());
            } else {
              gtk_file_chooser_select_filename(chooser, script->answer_.c_str());
            }
            g_list_free(windows);
            return G_SOURCE_CONTINUE;
          }
          response = GTK_RESPONSE_ACCEPT;
        }
      }
      if (!script->answerAsked_) script->Print("dialog: ", description);
      gtk_dialog_response(dialog, response);
      answered = true;
    }
    g_list_free(windows);
    // The dialog may not be up yet.
    return answered ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
  }

  // The file dialog's filters ("filters: " their names in order) and the
  // files of `folder` that the chosen one lets through ("filtered: ").
  void DescribeFilters(GtkFileChooser* chooser, const char* folder) {
    std::string names;
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    for (GSList* f = filters; f != nullptr; f = f->next) {
      names += std::string(names.empty() ? "" : "; ") + gtk_file_filter_get_name(GTK_FILE_FILTER(f->data));
    }
    g_slist_free(filters);
    Print("filters: ", names);
    std::vector<std::string> shown;
    GtkFileFilter* chosen = gtk_file_chooser_get_filter(chooser);
    if (GDir* dir = g_dir_open(folder, 0, nullptr)) {
      while (const char* name = g_dir_read_name(dir)) {
        GCharPtr path(g_build_filename(folder, name, nullptr));
        GtkFileFilterInfo info = {};
        info.contains = GtkFileFilterFlags(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_DISPLAY_NAME);
        info.filename = path.get();
        info.display_name = name;
        if (chosen == nullptr || gtk_file_filter_filter(chosen, &info)) shown.push_back(name);
      }
      g_dir_close(dir);
    }
    std::sort(shown.begin(), shown.end());
    std::string list;
    for (const std::string& name : shown) list += (list.empty() ? "" : " ") + name;
    Print("filtered: ", list);
  }

  void PrintCommands(const std::string&) {
    window_.UpdateEditCommands([this] {
      std::string names;
      for (const CommandInfo& command : CommandTable()) {
        if (window_.IsCommandEnabled(command.id)) names += std::string(command.actionName) + " ";
      }
      Print("enabled: ", names);
      Next();
    });
  }

  void PrintTimeStep(const std::string& argument) {
    PrintTime(argument);
    Next();
  }

  // For a caller that watches the window from outside.
  void PrintWindow(const std::string&) {
    GdkWindow* gdkWindow = gtk_widget_get_window(GTK_WIDGET(window_.window()));
    bool x11 = gdkWindow != nullptr && GDK_IS_X11_WINDOW(gdkWindow);
    Print("window: ", x11 ? std::to_string(gdk_x11_window_get_xid(gdkWindow)) : "none");
    Next();
  }

  static CommandId CommandNamed(const std::string& name) {
    for (const CommandInfo& command : CommandTable()) {
      if (name == command.actionName) return command.id;
    }
    return CommandNone;
  }

  void Highlight(const std::string& argument) {
    bool leave = !argument.empty() && argument[0] == '-';
    CommandId id = CommandNamed(leave ? argument.substr(1) : argument);
    if (id != CommandNone) window_.HighlightMenuItem(id, !leave);
    Next();
  }

  void Point(const std::string& argument) {
    CommandId id = CommandNamed(argument);
    if ((argument == "-" || id != CommandNone) && window_.PointAt(id)) {
      Next();
    } else {
      Print("cannot point at: ", argument);
      std::exit(3);
    }
  }

  void Command(const std::string& argument) {
    CommandId id = CommandNamed(argument);
    if (id != CommandNone) window_.RunCommand(id);
    Next();
  }

  void Open(const std::string& argument) {
    window_.OpenFile(argument);
    Next();
  }

  void OpenLater(const std::string& argument) {
    using Request = std::pair<MainWindow*, std::string>;
    g_idle_add(
        [](gpointer data) -> gboolean {
          std::unique_ptr<Request> request(static_cast<Request*>(data));
          request->first->OpenFile(request->second);
          return G_SOURCE_REMOVE;
        },
        new Request(&window_, argument));
    Next();
  }

  void Close(const std::string&) {
    gtk_window_close(window_.window());
    Next();
  }

  void Spawn(const std::string& argument) {
    std::string command = argument;
    for (size_t at; (at = command.find("{pid}")) != std::string::npos;)
      command.replace(at, 5, std::to_string(getpid()));
    if (!g_spawn_command_line_async(command.c_str(), nullptr)) Print("spawn failed: ", command);
    Next();
  }

  void Select(const std::string& argument) {
    TreeNode node = window_.tree().FindNodeByText(argument);
    if (node == NoTreeNode) Print("no tree node: ", argument);
    window_.tree().Select(node);
    Next();
  }

  void About(const std::string&) {
    g_timeout_add(300, describe_about_cb, this);
    window_.RunCommand(CommandAbout);  // returns once the box is closed
    Print("about: closed", "");
    Next();
  }

  // Waits until the page has loaded and painted (two animation frames
  // after), so that the picture shows it.
  void ScreenshotStep(const std::string& argument) {
    static constexpr const char* kPainted = R"((function () {
  if (window.pellmarkPainted === undefined) {
    window.pellmarkPainted = false;
    requestAnimationFrame(function () {
      requestAnimationFrame(function () { window.pellmarkPainted = true; });
    });
  }
  return document.readyState === 'complete' && window.pellmarkPainted === true;
})())";
    window_.browser().RunScript(kPainted, [this, argument](std::string painted) {
      if (painted != "true") {
        if (!TimedOut()) Schedule(kPollMilliseconds);
        return;
      }
      gdk_display_sync(gdk_display_get_default());
      while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
      Screenshot(argument);
      Next();
    });
  }

  void CancelOpen(const std::string&) {
    window_.CancelOpen();
    Next();
  }

  void Sleep(const std::string& argument) {
    ++current_;
    waitStarted_ = 0;
    Schedule(static_cast<guint>(std::atoi(argument.c_str())));
  }

  void Quit(const std::string&) { window_.Exit(); }

  void QuitTimed(const std::string&) {
    PrintTime("quit");
    window_.Exit();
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
  size_t messagesSeen_ = 0;   // of the host's shown messages
  std::string answer_;        // for the next dialog
  bool answerAsked_ = false;  // its description is out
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
