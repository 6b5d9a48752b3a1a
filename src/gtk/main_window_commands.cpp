// What each command of the main window does.
#include <string>

#include "gtk/gobject_ptr.h"
#include "document/page_builders.h"
#include "gtk/main_window.h"
#include "ui/recent_file_label.h"
#include "ui/zoom_steps.h"

namespace pellmark {

namespace {

// Underscores in a path would otherwise mark mnemonics.
std::string EscapeUnderscores(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '_') out += '_';
  }
  return out;
}

}  // namespace

void MainWindow::RunCommand(CommandId id) {
  if (opening_ || printing_) return;
  GSimpleAction* action = Action(id);
  // Back and Forward show whether there is a page to go to; at either end
  // they do nothing anyway.
  if (action != nullptr && !g_action_get_enabled(G_ACTION(action)) && id != CommandBack &&
      id != CommandForward) {
    return;
  }
  switch (id) {
    case CommandOpen:
      OpenWithDialog();
      break;
    case CommandExit:
      Exit();
      break;
    case CommandCut:
      browser_->ExecuteEditCommand(EditCommand::Cut);
      break;
    case CommandCopy:
      browser_->ExecuteEditCommand(EditCommand::Copy);
      break;
    case CommandPaste:
      browser_->ExecuteEditCommand(EditCommand::Paste);
      break;
    case CommandPrint:
      PrintShownPage();
      break;
    case CommandExportPdf:
      ExportPaperPdf();
      break;
    case CommandTakeTest:
      TakeTest();
      break;
    case CommandToggleToolBar:
    case CommandToggleStatusBar:
      ToggleBar(id);
      break;
    case CommandAbout:
      ShowAboutBox();
      break;
    case CommandNextPane:
      app_->frame().ActivateNextPane(false);
      break;
    case CommandPreviousPane:
      app_->frame().ActivateNextPane(true);
      break;
    case CommandBack:
      app_->view().GoBack();
      UpdateHistoryCommands();
      break;
    case CommandForward:
      app_->view().GoForward();
      UpdateHistoryCommands();
      break;
    case CommandClose:
      WhileOpening([this] { app_->CloseDocumentFile(); });
      break;
    case CommandReload:
      app_->view().Reload();
      break;
    case CommandFind:
      ShowFindBar();
      break;
    case CommandZoomIn:
    case CommandZoomOut:
    case CommandZoomReset:
      Zoom(id);
      break;
    default:
      // New, Save, Save As and Undo: the viewer writes nothing.
      break;
  }
}

void MainWindow::TakeTest() {
  // The command reaches a question bank too, whose item list keeps its
  // plain rows and so offers no link.
  if (!app_->view().ShowTestPageFor(kTakeTestFragment)) {
    host_.ShowMessage("There is no test to take: the QTI text shown holds no assessment or "
                      "question bank.",
                      MessageButtons::Ok);
  }
}

void MainWindow::OpenWithDialog() {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      "Open", GTK_WINDOW(window_.get()), GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
      GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  for (const OpenFilterRow& row : OpenFilterRows) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, std::string(row.name).c_str());
    std::string_view rest = row.extensions;
    while (!rest.empty()) {
      const size_t space = rest.find(' ');
      gtk_file_filter_add_pattern(filter, OpenFilterPattern(rest.substr(0, space)).c_str());
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);
  }
  GtkFileFilter* all = gtk_file_filter_new();
  gtk_file_filter_set_name(all, std::string(AllFilesFilterName).c_str());
  gtk_file_filter_add_pattern(all, "*");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), all);

  // The dialog opens in the folder it was last left in, else in the
  // working folder (GTK's own choice would be its list of recent files).
  std::string folder =
      settings_.GetString(SettingsWindowSection, SettingsOpenFolderKey).value_or("");
  if (folder.empty() || !g_file_test(folder.c_str(), G_FILE_TEST_IS_DIR)) {
    GCharPtr current(g_get_current_dir());
    folder = current.get();
  }
  gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder.c_str());

  std::string path;
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    GCharPtr chosen(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
    if (chosen) {
      path = chosen.get();
      GCharPtr chosenFolder(g_path_get_dirname(chosen.get()));
      settings_.SetString(SettingsWindowSection, SettingsOpenFolderKey, chosenFolder.get());
    }
  }
  gtk_widget_destroy(dialog);
  if (!path.empty()) OpenFile(path);
}

void MainWindow::OpenFile(const std::string& path) {
  WhileOpening([this, path] { app_->OpenDocumentFile(path); });
}

void MainWindow::OpenRecent(size_t index) {
  WhileOpening([this, index] { app_->OpenRecentFile(index); });
}

void MainWindow::WhileOpening(std::function<void()> open) {
  if (opening_) {
    queuedOpen_ = std::move(open);
    return;
  }
  opening_ = true;
  cancelOpen_ = false;
  // The panes still show the document being replaced; they stay out of
  // reach until the new one is in.
  gtk_widget_set_sensitive(splitter_->widget(), FALSE);
  open();
  gtk_widget_set_sensitive(splitter_->widget(), TRUE);
  gtk_widget_hide(cancelButton_);
  opening_ = false;
  ShowIdle();
  RebuildRecentFiles();
  UpdateTitle();
  if (queuedOpen_ && !exitAfterOpening_) {
    g_idle_add(
        [](gpointer self) -> gboolean {
          auto* window = static_cast<MainWindow*>(self);
          std::function<void()> next = std::move(window->queuedOpen_);
          window->queuedOpen_ = nullptr;
          if (next) window->WhileOpening(std::move(next));
          return G_SOURCE_REMOVE;
        },
        this);
  }
  if (exitAfterOpening_) {
    // From the main loop: the command line's file opens before it runs.
    queuedOpen_ = nullptr;
    exitAfterOpening_ = false;
    g_idle_add(
        [](gpointer self) -> gboolean {
          static_cast<MainWindow*>(self)->Exit();
          return G_SOURCE_REMOVE;
        },
        this);
  }
}

void MainWindow::CancelOpen() {
  if (opening_) cancelOpen_ = true;
}

gboolean MainWindow::window_key_press_cb(GtkWidget*, GdkEventKey* event, gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  if (event->keyval == GDK_KEY_Escape && window->opening_) {
    window->CancelOpen();
    return TRUE;
  }
  return window->SendEditingKeyToField(event);
}

namespace {

// Undo, redo, cut, copy, paste and select all, in their usual keys.
bool IsEditingKey(const GdkEventKey* event) {
  const guint modifiers = event->state & (GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK);
  const guint key = gdk_keyval_to_lower(event->keyval);
  if (modifiers == GDK_CONTROL_MASK) {
    return key == GDK_KEY_z || key == GDK_KEY_x || key == GDK_KEY_c || key == GDK_KEY_v ||
           key == GDK_KEY_a || key == GDK_KEY_y || key == GDK_KEY_Insert;
  }
  if (modifiers == (GDK_CONTROL_MASK | GDK_SHIFT_MASK)) return key == GDK_KEY_z;
  if (modifiers == GDK_SHIFT_MASK) {
    return event->keyval == GDK_KEY_Insert || event->keyval == GDK_KEY_KP_Insert ||
           event->keyval == GDK_KEY_Delete || event->keyval == GDK_KEY_KP_Delete;
  }
  return false;
}

}  // namespace

// The window's accelerators would take these keys before the focused
// widget sees them: a text field (the find bar's, or a page's form field,
// which the page reports back when it leaves a key alone) gets them first.
bool MainWindow::SendEditingKeyToField(GdkEventKey* event) {
  if (!IsEditingKey(event)) return false;
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window_.get()));
  if (focus == nullptr || (!GTK_IS_EDITABLE(focus) && focus != browser_->widget())) return false;
  if (focus == browser_->widget()) {
    // The page's fields know no keys for undo and redo of their own.
    const guint key = gdk_keyval_to_lower(event->keyval);
    const bool control = (event->state & GDK_CONTROL_MASK) != 0;
    const bool shift = (event->state & GDK_SHIFT_MASK) != 0;
    if (control && key == GDK_KEY_z) {
      browser_->ExecuteEditCommand(shift ? EditCommand::Redo : EditCommand::Undo);
      return true;
    }
    if (control && key == GDK_KEY_y) {
      browser_->ExecuteEditCommand(EditCommand::Redo);
      return true;
    }
    // A key the page left alone comes back to the window, the same event
    // again: it goes on to the accelerators then.
    const KeySeen seen{event->time, event->keyval, event->state, event->hardware_keycode};
    if (seen == lastPageKey_) {
      lastPageKey_ = {};
      return false;
    }
    lastPageKey_ = seen;
  }
  return gtk_window_propagate_key_event(GTK_WINDOW(window_.get()), event) != FALSE;
}

void MainWindow::ShowAboutBox() { RunAboutDialog(GTK_WINDOW(window_.get()), resources_); }

void MainWindow::Exit() {
  if (exited_) return;
  exited_ = true;
  // The window leaves the screen first, at once rather than whenever the
  // X connection is next flushed; closing the document (which removes an
  // extracted package) and taking WebKit down follow out of sight.
  gtk_widget_hide(window_.get());
  gdk_display_flush(gtk_widget_get_display(window_.get()));
  // The application writes the settings file as it ends.
  SaveWindowPlacement(settings_, placement_);
  app_->ExitInstance();
  if (gtk_main_level() > 0) gtk_main_quit();
}

void MainWindow::ToggleBar(CommandId id) {
  GtkWidget* bar = id == CommandToggleToolBar ? toolBar_ : statusBar_;
  bool show = !gtk_widget_get_visible(bar);
  gtk_widget_set_visible(bar, show);
  g_simple_action_set_state(Action(id), g_variant_new_boolean(show));
}

void MainWindow::ShowFindBar() {
  gtk_widget_show(findBar_);
  gtk_widget_grab_focus(findEntry_);  // selects the text there, to type over it
  if (!findText().empty()) browser_->FindText(findText());
}

void MainWindow::CloseFindBar() {
  if (!findBarVisible()) return;
  gtk_widget_hide(findBar_);
  browser_->FindText("");
  gtk_widget_grab_focus(browser_->widget());
}

void MainWindow::Zoom(CommandId id) {
  const double factor =
      id == CommandZoomReset ? 1.0 : NextZoomFactor(browser_->Zoom(), id == CommandZoomIn);
  browser_->SetZoom(factor);
}

void MainWindow::UpdateTitle() {
  gtk_window_set_title(GTK_WINDOW(window_.get()), app_->WindowTitle().c_str());
}

void MainWindow::RebuildRecentFiles() {
  for (GtkWidget* item : recentItems_) gtk_widget_destroy(item);
  recentItems_.clear();
  const std::vector<std::string>& files = app_->recentFiles().files();
  if (files.empty()) {
    GtkWidget* item = MakeMenuItem({nullptr, "Recent File", CommandRecentFirst});
    gtk_widget_set_sensitive(item, FALSE);
    recentItems_.push_back(item);
  }
  for (size_t i = 0; i < files.size(); ++i) {
    std::string label =
        "_" + std::to_string(i + 1) + " " + EscapeUnderscores(RecentFileLabel(files[i]));
    GtkWidget* item = MakeMenuItem({nullptr, "", static_cast<CommandId>(CommandRecentFirst + i)});
    gtk_menu_item_set_label(GTK_MENU_ITEM(item), label.c_str());
    gtk_menu_item_set_use_underline(GTK_MENU_ITEM(item), TRUE);
    gtk_actionable_set_action_name(GTK_ACTIONABLE(item), "win.recent-file");
    gtk_actionable_set_action_target_value(GTK_ACTIONABLE(item),
                                           g_variant_new_int32(static_cast<gint32>(i)));
    recentItems_.push_back(item);
  }
  int position = recentInsertAt_;
  for (GtkWidget* item : recentItems_) {
    gtk_menu_shell_insert(GTK_MENU_SHELL(fileMenu_), item, position++);
    gtk_widget_show(item);
  }
}

void MainWindow::UpdateEditCommands(std::function<void()> done) {
  browser_->QueryEditState([this, done](GtkBrowserPane::EditState state) {
    g_simple_action_set_enabled(Action(CommandCut), state.cut);
    g_simple_action_set_enabled(Action(CommandCopy), state.copy);
    g_simple_action_set_enabled(Action(CommandPaste), state.paste);
    if (done) done();
  });
}

bool MainWindow::IsCommandEnabled(CommandId id) const {
  GSimpleAction* action = Action(id);
  return action != nullptr && g_action_get_enabled(G_ACTION(action));
}

}  // namespace pellmark
