#ifndef PELLMARK_PLATFORM_GTK_MAIN_WINDOW_H_
#define PELLMARK_PLATFORM_GTK_MAIN_WINDOW_H_

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gtk/gobject_ptr.h"
#include "gtk/gtk_host.h"
#include "gtk/gtk_panes.h"
#include "gtk/picture_strip.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "ui/frame_commands.h"
#include "ui/pellmark_app.h"
#include "ui/window_settings.h"

namespace pellmark {

// The main window: menu bar, tool bar, the splitter with the tree and the
// browser, and the status bar; it carries out the commands of the command
// table (main_window_commands.cpp). All on the GTK main thread.
class MainWindow {
 public:
  // `host`, `resources` and `settings` must outlive the window.
  MainWindow(GtkHost& host, const Resources& resources, Settings& settings,
             std::string modulePath);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Opens the command line's file and shows the window. False, with the
  // window never shown, when the file could not be opened.
  bool Start(const CommandLine& commandLine);

  GtkWindow* window() const { return GTK_WINDOW(window_.get()); }
  const GtkHost& host() const { return host_; }
  GtkBrowserPane& browser() { return *browser_; }
  GtkTreePane& tree() { return *tree_; }
  CPellmarkApp& app() { return *app_; }
  bool toolBarVisible() const { return gtk_widget_get_visible(toolBar_); }
  bool statusBarVisible() const { return gtk_widget_get_visible(statusBar_); }
  std::string statusText() const;

  // Opens `path` into the document as File, Open does, then refreshes the
  // title and the recent-file menu. For every way a file arrives.
  void OpenFile(const std::string& path);
  // Puts `text` in the status bar's message pane until the next prompt.
  void SetStatusText(const std::string& text);
  // Ends the program in order, as Exit does, from a termination signal: an
  // extraction under way is cancelled first.
  void QuitWhenAsked();
  // Stops the ZIP extraction under way, if any; the open is then
  // abandoned and the earlier document stays.
  void CancelOpen();

  // The find bar under the page (Ctrl+F): what it searches and what it
  // says about the matches; for the test script too.
  bool findBarVisible() const { return gtk_widget_get_visible(findBar_); }
  std::string findText() const { return gtk_entry_get_text(GTK_ENTRY(findEntry_)); }
  std::string findStatus() const { return gtk_label_get_text(GTK_LABEL(findStatus_)); }
  void SetFindText(const std::string& text);
  // The size the window has when not maximised, and whether it is.
  const WindowPlacement& placement() const { return placement_; }

  // Commands (main_window_commands.cpp).
  void RunCommand(CommandId id);
  void OpenWithDialog();
  // The question paper of the QTI text shown, to a PDF file chosen in a
  // save dialog (paper_commands.cpp).
  void ExportPaperPdf();
  // The whole test of the QTI text shown, on one page, newly drawn.
  void TakeTest();
  // Print: the question paper when an item list is shown, else the page.
  void PrintShownPage();
  void OpenRecent(size_t index);
  void ShowAboutBox();
  void Exit();
  void ToggleBar(CommandId id);
  void ShowFindBar();
  void CloseFindBar();
  void Zoom(CommandId id);
  void UpdateTitle();
  void RebuildRecentFiles();
  // Asks the browser which clipboard commands apply and enables them;
  // `done`, when given, runs once they are set.
  void UpdateEditCommands(std::function<void()> done = nullptr);
  bool IsCommandEnabled(CommandId id) const;
  // The recent-file entries' labels as the File menu shows them, mnemonic
  // marks included; for the test script.
  std::vector<std::string> RecentFileLabels() const;
  // Highlights (or leaves) the menu item of `id` (a recent file's too) as
  // the pointer would; for the test script.
  void HighlightMenuItem(CommandId id, bool highlight);
  // Moves the pointer over the tool bar button of `id`, or over the
  // browser pane for CommandNone, as the user's mouse would; for the test
  // script. False when there is no such button on screen.
  bool PointAt(CommandId id);
  // The tool bar's buttons in order, by action name, a disabled one marked
  // "-" after it and "-dimmed" when its picture shows so; for the test
  // script.
  std::string ToolBarState() const;
  // Enables Back and Forward as the pages shown allow.
  void UpdateHistoryCommands();

 private:
  static void action_activate_cb(GSimpleAction* action, GVariant* parameter, gpointer self);
  static void menu_item_select_cb(GtkMenuItem* item, gpointer self);
  static void menu_item_deselect_cb(GtkMenuItem* item, gpointer self);
  static gboolean tool_enter_cb(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean tool_leave_cb(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean delete_event_cb(GtkWidget* widget, GdkEvent* event, gpointer self);
  static void keymap_state_changed_cb(GdkKeymap* keymap, gpointer self);
  static void edit_menu_show_cb(GtkWidget* menu, gpointer self);
  static gboolean browser_input_cb(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean window_key_press_cb(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static gboolean accelerator_cb(GtkAccelGroup* group, GObject* acceleratable, guint key,
                                 GdkModifierType modifiers, gpointer self);
  static gboolean configure_event_cb(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
  static gboolean window_state_event_cb(GtkWidget* widget, GdkEventWindowState* event,
                                        gpointer self);
  static gboolean mouse_button_cb(GtkWidget* widget, GdkEventButton* event, gpointer self);
  static gboolean find_key_press_cb(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static void find_changed_cb(GtkEditable* editable, gpointer self);
  static void tool_sensitive_cb(GObject* item, GParamSpec* property, gpointer self);
  static gboolean browser_scroll_cb(GtkWidget* widget, GdkEventScroll* event, gpointer self);
  // Gives the editing keys to a focused text field first.
  bool SendEditingKeyToField(GdkEventKey* event);
  struct KeySeen {
    guint32 time = 0;
    guint keyval = 0;
    guint state = 0;
    guint16 keycode = 0;
    bool operator==(const KeySeen&) const = default;
  };
  KeySeen lastPageKey_;

  void WhileOpening(std::function<void()> open);
  void BuildActions();
  GtkWidget* BuildMenuBar();
  GtkWidget* BuildToolBar();
  GtkWidget* BuildStatusBar();
  GtkWidget* BuildFindBar();
  void ShowMatches(unsigned matches);
  void InstallAccelerators();
  GtkWidget* MakeMenuItem(const MenuRow& row);
  void ShowPrompt(CommandId id);
  void ShowIdle();
  void UpdateIndicators();
  GSimpleAction* Action(CommandId id) const;

  GtkHost& host_;
  const Resources& resources_;
  Settings& settings_;
  std::string modulePath_;

  std::unique_ptr<GtkBrowserPane> browser_;
  std::unique_ptr<GtkTreePane> tree_;
  std::unique_ptr<GtkSplitterPane> splitter_;
  std::unique_ptr<CPellmarkApp> app_;

  GObjectPtr<GtkWidget> window_;  // sunk: the window's own reference
  GtkWidget* toolBar_ = nullptr;
  GtkWidget* statusBar_ = nullptr;
  GtkWidget* promptLabel_ = nullptr;
  GtkWidget* cancelButton_ = nullptr;
  GtkWidget* findBar_ = nullptr;
  GtkWidget* findEntry_ = nullptr;
  GtkWidget* findStatus_ = nullptr;
  WindowPlacement placement_;
  GtkWidget* indicatorLabels_[3] = {};
  GtkWidget* fileMenu_ = nullptr;
  // The tool bar's pictures, and the same drawn disabled.
  std::vector<CairoSurfacePtr> toolPictures_;
  std::vector<CairoSurfacePtr> dimmedToolPictures_;
  GObjectPtr<GSimpleActionGroup> actions_;
  std::vector<GtkWidget*> recentItems_;
  std::vector<GtkWidget*> menuItems_;  // the fixed items, in menu order
  int recentInsertAt_ = 0;
  bool exited_ = false;
  // A ZIP extraction lets the main loop run: commands wait for its end,
  // and closing the window is put off until then.
  bool opening_ = false;
  bool exitAfterOpening_ = false;
  // A page is being laid out for printing; commands wait for its end.
  bool printing_ = false;
  // The user asked to stop the extraction under way.
  bool cancelOpen_ = false;
  // An open asked for while another runs waits for it; the last one wins.
  std::function<void()> queuedOpen_;
};

// The About box: caption "About Pellmark", the icon, the product line and
// an OK button that is the default. Modal; returns when closed.
void RunAboutDialog(GtkWindow* parent, const Resources& resources);

// Pictures from the built-in resources; null when missing.
GdkPixbuf* LoadResourcePixbuf(const Resources& resources, std::string_view name);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_MAIN_WINDOW_H_
