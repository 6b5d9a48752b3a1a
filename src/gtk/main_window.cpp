#include "gtk/main_window.h"

#include <cstring>
#include <utility>

#include "gtk/file_drop.h"
#include "gtk/gobject_ptr.h"
#include "gtk/open_progress.h"
#include "gtk/picture_strip.h"

namespace pellmark {

namespace {

constexpr int kToolBarPictureWidth = 16;
constexpr const char* kToolBarStrip = "TOOLBAR.PNG";
constexpr const char* kAppIcon = "PELLMARK.PNG";
constexpr const char* kCommandKey = "pellmark-command";
constexpr const char* kPictureKey = "pellmark-picture";

// `picture` greyed and faded, as a disabled button shows it.
CairoSurfacePtr DimmedPicture(cairo_surface_t* picture) {
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  double scaleX = 1, scaleY = 1;
  cairo_surface_get_device_scale(picture, &scaleX, &scaleY);
  CairoSurfacePtr dimmed(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  cairo_surface_set_device_scale(dimmed.get(), scaleX, scaleY);
  cairo_t* cr = cairo_create(dimmed.get());
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(dimmed.get());
  unsigned char* data = cairo_image_surface_get_data(dimmed.get());
  const int stride = cairo_image_surface_get_stride(dimmed.get());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t pixel = row[x];
      // Premultiplied: fading scales every channel alike.
      const uint32_t a = pixel >> 24, r = (pixel >> 16) & 255, g = (pixel >> 8) & 255,
                     b = pixel & 255;
      const uint32_t grey = (r * 30 + g * 59 + b * 11) / 100;
      constexpr uint32_t kFade = 40;  // percent
      const uint32_t fadedGrey = grey * kFade / 100;
      row[x] = ((a * kFade / 100) << 24) | (fadedGrey << 16) | (fadedGrey << 8) | fadedGrey;
    }
  }
  cairo_surface_mark_dirty(dimmed.get());
  return dimmed;
}

CommandId CommandOf(gpointer object) {
  return static_cast<CommandId>(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(object), kCommandKey)));
}

void SetCommand(gpointer object, CommandId id) {
  g_object_set_data(G_OBJECT(object), kCommandKey, GINT_TO_POINTER(static_cast<int>(id)));
}

std::string DetailedActionName(CommandId id) {
  const CommandInfo* command = FindCommand(id);
  return command == nullptr ? "" : std::string("win.") + command->actionName;
}

}  // namespace

GdkPixbuf* LoadResourcePixbuf(const Resources& resources, std::string_view name) {
  std::optional<Resource> resource = resources.Find(name);
  if (!resource) return nullptr;
  GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
  if (!gdk_pixbuf_loader_write(loader.get(),
                               reinterpret_cast<const guchar*>(resource->bytes.data()),
                               resource->bytes.size(), nullptr) ||
      !gdk_pixbuf_loader_close(loader.get(), nullptr)) {
    return nullptr;
  }
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  return pixbuf == nullptr ? nullptr : GDK_PIXBUF(g_object_ref(pixbuf));
}

MainWindow::MainWindow(GtkHost& host, const Resources& resources, Settings& settings,
                       std::string modulePath)
    : host_(host), resources_(resources), settings_(settings), modulePath_(std::move(modulePath)) {
  window_.reset(GTK_WIDGET(g_object_ref_sink(gtk_window_new(GTK_WINDOW_TOPLEVEL))));
  placement_ = LoadWindowPlacement(settings_);
  gtk_window_set_default_size(GTK_WINDOW(window_.get()), placement_.width, placement_.height);
  if (placement_.maximized) gtk_window_maximize(GTK_WINDOW(window_.get()));
  g_signal_connect(window_.get(), "configure-event", G_CALLBACK(configure_event_cb), this);
  g_signal_connect(window_.get(), "window-state-event", G_CALLBACK(window_state_event_cb), this);
  GObjectPtr<GdkPixbuf> icon(LoadResourcePixbuf(resources_, kAppIcon));
  if (icon) gtk_window_set_icon(GTK_WINDOW(window_.get()), icon.get());
  host_.SetParent(GTK_WINDOW(window_.get()));
  g_signal_connect(window_.get(), "delete-event", G_CALLBACK(delete_event_cb), this);

  browser_ = CreateWebKitBrowserPane(resources_, modulePath_);
  tree_ = CreateGtkTreePane(resources_);
  splitter_ = CreateGtkSplitterPane(tree_->widget(), tree_->focusWidget(), browser_->widget(),
                                    browser_->widget());

  BuildActions();
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_start(GTK_BOX(box), BuildMenuBar(), FALSE, FALSE, 0);
  toolBar_ = BuildToolBar();
  gtk_box_pack_start(GTK_BOX(box), toolBar_, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), splitter_->widget(), TRUE, TRUE, 0);
  findBar_ = BuildFindBar();
  gtk_box_pack_start(GTK_BOX(box), findBar_, FALSE, FALSE, 0);
  statusBar_ = BuildStatusBar();
  gtk_box_pack_start(GTK_BOX(box), statusBar_, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window_.get()), box);
  gtk_widget_show_all(box);
  InstallAccelerators();

  g_signal_connect(browser_->widget(), "button-release-event", G_CALLBACK(browser_input_cb), this);
  g_signal_connect(browser_->widget(), "key-release-event", G_CALLBACK(browser_input_cb), this);
  // The mouse's back and forward buttons, over the page (before WebKit
  // sees them) and anywhere else in the window.
  g_signal_connect(browser_->widget(), "button-press-event", G_CALLBACK(mouse_button_cb), this);
  g_signal_connect(window_.get(), "button-press-event", G_CALLBACK(mouse_button_cb), this);
  browser_->SetFindListener([this](unsigned matches) { ShowMatches(matches); });
  GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
  g_signal_connect(keymap, "state-changed", G_CALLBACK(keymap_state_changed_cb), this);

  app_ = std::make_unique<CPellmarkApp>(
      AppPlatform{host_, *browser_, *tree_, *splitter_, settings_, modulePath_});
  app_->SetExtractProgressCallback(MakeOpenProgressDisplay(
      window_.get(), [this](const std::string& text) { SetStatusText(text); },
      [this](bool shown) { gtk_widget_set_visible(cancelButton_, shown); },
      [this] { return cancelOpen_; }));
  g_signal_connect(window_.get(), "key-press-event", G_CALLBACK(window_key_press_cb), this);
  g_signal_connect(browser_->widget(), "scroll-event", G_CALLBACK(browser_scroll_cb), this);
  g_signal_connect_swapped(browser_->widget(), "load-changed",
                           G_CALLBACK(+[](gpointer self) {
                             static_cast<MainWindow*>(self)->UpdateHistoryCommands();
                           }),
                           this);
  browser_->SetLinkHoverListener([this](const std::string& address) {
    if (address.empty() || !app_ || !app_->hasView()) {
      ShowIdle();
    } else {
      SetStatusText(app_->view().ShownAddress(address));
    }
  });
  UpdateHistoryCommands();
  AcceptFileDrops(window_.get(), browser_->widget(),
                  [this](const std::string& path) { OpenFile(path); });
}

MainWindow::~MainWindow() {
  g_source_remove_by_user_data(this);  // an exit put off by an open
  GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
  g_signal_handlers_disconnect_by_data(keymap, this);
  Exit();
  app_.reset();
  g_signal_handlers_disconnect_by_data(browser_->widget(), this);
  browser_->SetFindListener(nullptr);
  browser_->SetLinkHoverListener(nullptr);
  // The panes take their widgets out of the window before it goes.
  browser_.reset();
  tree_.reset();
  splitter_.reset();
  gtk_widget_destroy(window_.get());
  // The last reference goes while every member is still alive.
  window_.reset();
}

bool MainWindow::Start(const CommandLine& commandLine) {
  // The frame hides the tree column before the window is first laid out,
  // so the column's width is still unknown then and its first showing
  // takes the standard width; the command line's file opens before the
  // window shows, too.
  bool started = false;
  WhileOpening([&] { started = app_->InitInstance(commandLine); });
  if (!started) return false;
  gtk_widget_show(window_.get());
  RebuildRecentFiles();
  UpdateTitle();
  UpdateIndicators();
  ShowIdle();
  return true;
}

std::string MainWindow::statusText() const { return gtk_label_get_text(GTK_LABEL(promptLabel_)); }

GSimpleAction* MainWindow::Action(CommandId id) const {
  const CommandInfo* command = FindCommand(id);
  if (command == nullptr) return nullptr;
  return G_SIMPLE_ACTION(
      g_action_map_lookup_action(G_ACTION_MAP(actions_.get()), command->actionName));
}

void MainWindow::BuildActions() {
  actions_.reset(g_simple_action_group_new());
  for (const CommandInfo& command : CommandTable()) {
    GSimpleAction* action = nullptr;
    if (command.id == CommandToggleToolBar || command.id == CommandToggleStatusBar) {
      action =
          g_simple_action_new_stateful(command.actionName, nullptr, g_variant_new_boolean(TRUE));
    } else if (command.id == CommandRecentFirst) {
      action = g_simple_action_new(command.actionName, G_VARIANT_TYPE_INT32);
    } else {
      action = g_simple_action_new(command.actionName, nullptr);
    }
    SetCommand(action, command.id);
    g_signal_connect(action, "activate", G_CALLBACK(action_activate_cb), this);
    g_simple_action_set_enabled(action, !IsCommandAlwaysDisabled(command.id));
    g_action_map_add_action(G_ACTION_MAP(actions_.get()), G_ACTION(action));
    g_object_unref(action);
  }
  // The browser reports these once it has a page and a selection.
  for (CommandId id : {CommandCut, CommandCopy, CommandPaste}) {
    g_simple_action_set_enabled(Action(id), FALSE);
  }
  gtk_widget_insert_action_group(window_.get(), "win", G_ACTION_GROUP(actions_.get()));
}

GtkWidget* MainWindow::MakeMenuItem(const MenuRow& row) {
  if (row.item == nullptr) return gtk_separator_menu_item_new();
  std::string label = GtkMenuLabel(row.item);
  GtkWidget* item = (row.id == CommandToggleToolBar || row.id == CommandToggleStatusBar)
                        ? gtk_check_menu_item_new_with_mnemonic(label.c_str())
                        : gtk_menu_item_new_with_mnemonic(label.c_str());
  SetCommand(item, row.id);
  if (row.id != CommandRecentFirst) {
    gtk_actionable_set_action_name(GTK_ACTIONABLE(item), DetailedActionName(row.id).c_str());
  }
  for (const Accelerator& accelerator : MainAccelerators()) {
    if (accelerator.id != row.id) continue;
    guint key = 0;
    GdkModifierType modifiers;
    gtk_accelerator_parse(accelerator.keys, &key, &modifiers);
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(gtk_bin_get_child(GTK_BIN(item))), key, modifiers);
    break;  // the first accelerator is the one a menu shows
  }
  g_signal_connect(item, "select", G_CALLBACK(menu_item_select_cb), this);
  g_signal_connect(item, "deselect", G_CALLBACK(menu_item_deselect_cb), this);
  return item;
}

GtkWidget* MainWindow::BuildMenuBar() {
  GtkWidget* bar = gtk_menu_bar_new();
  GtkWidget* menu = nullptr;
  int position = 0;
  for (const MenuRow& row : MainMenu()) {
    if (row.menu != nullptr) {
      GtkWidget* top = gtk_menu_item_new_with_mnemonic(GtkMenuLabel(row.menu).c_str());
      menu = gtk_menu_new();
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), menu);
      gtk_menu_shell_append(GTK_MENU_SHELL(bar), top);
      position = 0;
      if (std::strcmp(row.menu, "&File") == 0) fileMenu_ = menu;
      if (std::strcmp(row.menu, "&Edit") == 0) {
        g_signal_connect(menu, "show", G_CALLBACK(edit_menu_show_cb), this);
      }
    }
    GtkWidget* item = MakeMenuItem(row);
    if (row.id == CommandRecentFirst) {
      // The recent files take this place in the menu.
      recentInsertAt_ = position;
      recentItems_.push_back(item);
      gtk_widget_set_sensitive(item, FALSE);
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    if (row.item != nullptr && row.id != CommandRecentFirst) menuItems_.push_back(item);
    ++position;
  }
  return bar;
}

GtkWidget* MainWindow::BuildToolBar() {
  GtkWidget* bar = gtk_toolbar_new();
  gtk_toolbar_set_style(GTK_TOOLBAR(bar), GTK_TOOLBAR_ICONS);
  toolPictures_ = LoadPictureStrip(resources_, kToolBarStrip, kToolBarPictureWidth,
                                   gtk_widget_get_scale_factor(window_.get()));
  dimmedToolPictures_.clear();
  for (const CairoSurfacePtr& picture : toolPictures_) {
    dimmedToolPictures_.push_back(DimmedPicture(picture.get()));
  }
  for (const ToolBarButton& button : MainToolBar()) {
    if (button.id == CommandNone) {
      gtk_toolbar_insert(GTK_TOOLBAR(bar), gtk_separator_tool_item_new(), -1);
      continue;
    }
    GtkWidget* image = nullptr;
    const bool fromStrip =
        button.picture >= 0 && static_cast<size_t>(button.picture) < toolPictures_.size();
    if (fromStrip) {
      image = gtk_image_new_from_surface(toolPictures_[static_cast<size_t>(button.picture)].get());
    } else if (button.iconName != nullptr) {
      // The desktop's own icons are drawn disabled by the theme.
      image = gtk_image_new_from_icon_name(button.iconName, GTK_ICON_SIZE_SMALL_TOOLBAR);
    }
    std::string tip = CommandToolTip(button.id);
    GtkToolItem* item = gtk_tool_button_new(image, tip.c_str());
    SetCommand(item, button.id);
    // The action enables the button inside the tool item.
    GtkWidget* inner = gtk_bin_get_child(GTK_BIN(item));
    if (fromStrip) {
      // The strip's pictures are drawn as they are, enabled or not: a
      // disabled button gets its picture greyed and faded.
      g_object_set_data(G_OBJECT(inner), kPictureKey, GINT_TO_POINTER(button.picture + 1));
      g_signal_connect(inner, "notify::sensitive", G_CALLBACK(tool_sensitive_cb), this);
    }
    gtk_tool_item_set_tooltip_text(item, tip.c_str());
    gtk_actionable_set_action_name(GTK_ACTIONABLE(item), DetailedActionName(button.id).c_str());
    // The pointer's crossings reach the button inside the tool item: the
    // item has no window of its own, so it never hears them.
    SetCommand(inner, button.id);
    g_signal_connect(inner, "enter-notify-event", G_CALLBACK(tool_enter_cb), this);
    g_signal_connect(inner, "leave-notify-event", G_CALLBACK(tool_leave_cb), this);
    gtk_toolbar_insert(GTK_TOOLBAR(bar), item, -1);
    if (fromStrip) tool_sensitive_cb(G_OBJECT(inner), nullptr, this);
  }
  return bar;
}

void MainWindow::tool_sensitive_cb(GObject* button, GParamSpec*, gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  const int picture = GPOINTER_TO_INT(g_object_get_data(button, kPictureKey)) - 1;
  if (picture < 0 || static_cast<size_t>(picture) >= window->toolPictures_.size()) return;
  GtkWidget* image = gtk_tool_button_get_icon_widget(
      GTK_TOOL_BUTTON(gtk_widget_get_parent(GTK_WIDGET(button))));
  if (image == nullptr) return;
  const bool sensitive = gtk_widget_get_sensitive(GTK_WIDGET(button));
  const auto& pictures = sensitive ? window->toolPictures_ : window->dimmedToolPictures_;
  gtk_image_set_from_surface(GTK_IMAGE(image), pictures[static_cast<size_t>(picture)].get());
}

std::string MainWindow::ToolBarState() const {
  std::string state;
  GList* items = gtk_container_get_children(GTK_CONTAINER(toolBar_));
  for (GList* i = items; i != nullptr; i = i->next) {
    const CommandInfo* command = FindCommand(CommandOf(i->data));
    if (command == nullptr) {
      state += "| ";
      continue;
    }
    state += command->actionName;
    GtkWidget* inner = gtk_bin_get_child(GTK_BIN(i->data));
    if (!gtk_widget_is_sensitive(inner)) {
      state += "-";
      const int picture = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(inner), kPictureKey)) - 1;
      GtkWidget* image = gtk_tool_button_get_icon_widget(GTK_TOOL_BUTTON(i->data));
      if (picture >= 0 && image != nullptr &&
          gtk_image_get_storage_type(GTK_IMAGE(image)) == GTK_IMAGE_SURFACE) {
        cairo_surface_t* shown = nullptr;
        g_object_get(image, "surface", &shown, nullptr);
        if (shown == dimmedToolPictures_[static_cast<size_t>(picture)].get()) state += "dimmed";
        if (shown != nullptr) cairo_surface_destroy(shown);
      }
    }
    state += " ";
  }
  g_list_free(items);
  return state;
}

void MainWindow::UpdateHistoryCommands() {
  if (!app_ || !app_->hasView()) return;
  const PageHistory& history = app_->view().history();
  g_simple_action_set_enabled(Action(CommandBack), history.size() > 0 && history.position() > 0);
  g_simple_action_set_enabled(Action(CommandForward),
                              history.size() > 0 && history.position() + 1 < history.size());
}

gboolean MainWindow::browser_scroll_cb(GtkWidget*, GdkEventScroll* event, gpointer self) {
  if ((event->state & GDK_CONTROL_MASK) == 0) return FALSE;
  auto* window = static_cast<MainWindow*>(self);
  double dy = 0;
  if (event->direction == GDK_SCROLL_UP) {
    dy = -1;
  } else if (event->direction == GDK_SCROLL_DOWN) {
    dy = 1;
  } else if (event->direction == GDK_SCROLL_SMOOTH) {
    dy = event->delta_y;
  }
  if (dy != 0) window->RunCommand(dy < 0 ? CommandZoomIn : CommandZoomOut);
  return TRUE;
}

GtkWidget* MainWindow::BuildStatusBar() {
  GtkWidget* bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
  gtk_container_set_border_width(GTK_CONTAINER(bar), 2);
  promptLabel_ = gtk_label_new(std::string(IdleStatusText).c_str());
  gtk_label_set_xalign(GTK_LABEL(promptLabel_), 0.0f);
  gtk_label_set_ellipsize(GTK_LABEL(promptLabel_), PANGO_ELLIPSIZE_END);
  gtk_box_pack_start(GTK_BOX(bar), promptLabel_, TRUE, TRUE, 2);
  // Shown while a long extraction runs; Escape does the same.
  cancelButton_ = gtk_button_new_with_label("Cancel");
  gtk_widget_set_no_show_all(cancelButton_, TRUE);
  g_signal_connect_swapped(
      cancelButton_, "clicked",
      G_CALLBACK(+[](gpointer self) { static_cast<MainWindow*>(self)->CancelOpen(); }), this);
  gtk_box_pack_start(GTK_BOX(bar), cancelButton_, FALSE, FALSE, 2);
  for (int i = 0; i < 3; ++i) {
    GtkWidget* frame = gtk_frame_new(nullptr);
    gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_IN);
    indicatorLabels_[i] = gtk_label_new("");
    gtk_label_set_width_chars(GTK_LABEL(indicatorLabels_[i]), 5);
    gtk_container_add(GTK_CONTAINER(frame), indicatorLabels_[i]);
    gtk_box_pack_start(GTK_BOX(bar), frame, FALSE, FALSE, 0);
  }
  return bar;
}

namespace {

struct AcceleratorTarget {
  MainWindow* window;
  CommandId id;
};

}  // namespace

gboolean MainWindow::accelerator_cb(GtkAccelGroup*, GObject*, guint, GdkModifierType,
                                    gpointer data) {
  auto* target = static_cast<AcceleratorTarget*>(data);
  target->window->RunCommand(target->id);
  return TRUE;
}

void MainWindow::InstallAccelerators() {
  GObjectPtr<GtkAccelGroup> accelGroup(gtk_accel_group_new());
  for (const Accelerator& accelerator : MainAccelerators()) {
    guint key = 0;
    GdkModifierType modifiers;
    gtk_accelerator_parse(accelerator.keys, &key, &modifiers);
    if (key == 0) continue;
    GClosure* closure = g_cclosure_new(
        G_CALLBACK(accelerator_cb), new AcceleratorTarget{this, accelerator.id},
        [](gpointer data, GClosure*) { delete static_cast<AcceleratorTarget*>(data); });
    gtk_accel_group_connect(accelGroup.get(), key, modifiers, GTK_ACCEL_VISIBLE, closure);
  }
  gtk_window_add_accel_group(GTK_WINDOW(window_.get()), accelGroup.get());
}

void MainWindow::action_activate_cb(GSimpleAction* action, GVariant* parameter, gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  CommandId id = CommandOf(action);
  if (id == CommandRecentFirst && parameter != nullptr) {
    window->OpenRecent(static_cast<size_t>(g_variant_get_int32(parameter)));
    return;
  }
  window->RunCommand(id);
}

void MainWindow::menu_item_select_cb(GtkMenuItem* item, gpointer self) {
  static_cast<MainWindow*>(self)->ShowPrompt(CommandOf(item));
}

void MainWindow::menu_item_deselect_cb(GtkMenuItem*, gpointer self) {
  static_cast<MainWindow*>(self)->ShowIdle();
}

gboolean MainWindow::tool_enter_cb(GtkWidget* widget, GdkEvent*, gpointer self) {
  static_cast<MainWindow*>(self)->ShowPrompt(CommandOf(widget));
  return FALSE;
}

gboolean MainWindow::tool_leave_cb(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<MainWindow*>(self)->ShowIdle();
  return FALSE;
}

gboolean MainWindow::delete_event_cb(GtkWidget*, GdkEvent*, gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  if (window->opening_) {
    window->exitAfterOpening_ = true;
    return TRUE;
  }
  window->Exit();
  return TRUE;
}

void MainWindow::QuitWhenAsked() {
  if (opening_) {
    // The extraction stops at its next refresh; the exit follows its end.
    cancelOpen_ = true;
    exitAfterOpening_ = true;
    return;
  }
  Exit();
}

void MainWindow::keymap_state_changed_cb(GdkKeymap*, gpointer self) {
  static_cast<MainWindow*>(self)->UpdateIndicators();
}

void MainWindow::edit_menu_show_cb(GtkWidget*, gpointer self) {
  static_cast<MainWindow*>(self)->UpdateEditCommands(nullptr);
}

gboolean MainWindow::browser_input_cb(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<MainWindow*>(self)->UpdateEditCommands(nullptr);
  return FALSE;
}

void MainWindow::ShowPrompt(CommandId id) {
  std::string prompt = CommandPrompt(id);
  // A recent file's entry shows its name shortened; the prompt names it
  // whole.
  const auto& files = app_->recentFiles().files();
  if (id >= CommandRecentFirst && id <= CommandRecentLast &&
      static_cast<size_t>(id - CommandRecentFirst) < files.size()) {
    prompt += ": " + files[static_cast<size_t>(id - CommandRecentFirst)];
  }
  gtk_label_set_text(GTK_LABEL(promptLabel_), prompt.c_str());
}

GtkWidget* MainWindow::BuildFindBar() {
  GtkWidget* bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
  gtk_container_set_border_width(GTK_CONTAINER(bar), 2);
  findEntry_ = gtk_search_entry_new();
  gtk_entry_set_width_chars(GTK_ENTRY(findEntry_), 30);
  g_signal_connect(findEntry_, "key-press-event", G_CALLBACK(find_key_press_cb), this);
  g_signal_connect(findEntry_, "changed", G_CALLBACK(find_changed_cb), this);
  gtk_box_pack_start(GTK_BOX(bar), findEntry_, FALSE, FALSE, 0);
  const struct {
    const char* icon;
    const char* tip;
    bool previous;
  } steps[] = {{"go-up-symbolic", "Previous match (Shift+Enter)", true},
               {"go-down-symbolic", "Next match (Enter)", false}};
  for (const auto& step : steps) {
    GtkWidget* button = gtk_button_new_from_icon_name(step.icon, GTK_ICON_SIZE_BUTTON);
    gtk_widget_set_tooltip_text(button, step.tip);
    g_object_set_data(G_OBJECT(button), "pellmark-previous", GINT_TO_POINTER(step.previous));
    g_signal_connect(button, "clicked", G_CALLBACK(+[](GtkButton* clicked, gpointer self) {
                       static_cast<MainWindow*>(self)->browser_->FindNext(
                           g_object_get_data(G_OBJECT(clicked), "pellmark-previous") != nullptr);
                     }),
                     this);
    gtk_box_pack_start(GTK_BOX(bar), button, FALSE, FALSE, 0);
  }
  findStatus_ = gtk_label_new("");
  gtk_label_set_xalign(GTK_LABEL(findStatus_), 0.0f);
  gtk_box_pack_start(GTK_BOX(bar), findStatus_, TRUE, TRUE, 4);
  GtkWidget* close = gtk_button_new_from_icon_name("window-close-symbolic", GTK_ICON_SIZE_BUTTON);
  gtk_button_set_relief(GTK_BUTTON(close), GTK_RELIEF_NONE);
  gtk_widget_set_tooltip_text(close, "Close (Escape)");
  g_signal_connect_swapped(
      close, "clicked",
      G_CALLBACK(+[](gpointer self) { static_cast<MainWindow*>(self)->CloseFindBar(); }), this);
  gtk_box_pack_end(GTK_BOX(bar), close, FALSE, FALSE, 0);
  gtk_widget_show_all(bar);
  gtk_widget_set_no_show_all(bar, TRUE);
  gtk_widget_hide(bar);
  return bar;
}

void MainWindow::ShowMatches(unsigned matches) {
  std::string text;
  if (findBarVisible() && !findText().empty()) {
    text = matches == 0           ? "Not found"
           : matches == 1         ? "1 match"
           : matches == G_MAXUINT ? "Many matches"
                                  : std::to_string(matches) + " matches";
  }
  gtk_label_set_text(GTK_LABEL(findStatus_), text.c_str());
}

void MainWindow::SetFindText(const std::string& text) {
  gtk_entry_set_text(GTK_ENTRY(findEntry_), text.c_str());
}

void MainWindow::find_changed_cb(GtkEditable*, gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  window->browser_->FindText(window->findText());
}

gboolean MainWindow::find_key_press_cb(GtkWidget*, GdkEventKey* event, gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  switch (event->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
      window->browser_->FindNext((event->state & GDK_SHIFT_MASK) != 0);
      return TRUE;
    case GDK_KEY_Escape:
      window->CloseFindBar();
      return TRUE;
    default:
      return FALSE;
  }
}

gboolean MainWindow::configure_event_cb(GtkWidget*, GdkEventConfigure*, gpointer self) {
  auto* window = static_cast<MainWindow*>(self);
  // The size to come back to is the one the window has when not maximised.
  GdkWindow* gdkWindow = gtk_widget_get_window(window->window_.get());
  const bool tiledOrFull =
      gdkWindow != nullptr &&
      (gdk_window_get_state(gdkWindow) &
       (GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_TILED)) != 0;
  if (!tiledOrFull) {
    gtk_window_get_size(GTK_WINDOW(window->window_.get()), &window->placement_.width,
                        &window->placement_.height);
  }
  return FALSE;
}

gboolean MainWindow::window_state_event_cb(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  static_cast<MainWindow*>(self)->placement_.maximized =
      (event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
  return FALSE;
}

gboolean MainWindow::mouse_button_cb(GtkWidget*, GdkEventButton* event, gpointer self) {
  // Buttons 8 and 9 are the thumb buttons: back and forward.
  if (event->type != GDK_BUTTON_PRESS || (event->button != 8 && event->button != 9)) {
    return FALSE;
  }
  static_cast<MainWindow*>(self)->RunCommand(event->button == 8 ? CommandBack : CommandForward);
  return TRUE;
}

std::vector<std::string> MainWindow::RecentFileLabels() const {
  std::vector<std::string> labels;
  for (GtkWidget* item : recentItems_)
    labels.push_back(gtk_menu_item_get_label(GTK_MENU_ITEM(item)));
  return labels;
}

void MainWindow::HighlightMenuItem(CommandId id, bool highlight) {
  std::vector<GtkWidget*> items = menuItems_;
  items.insert(items.end(), recentItems_.begin(), recentItems_.end());
  for (GtkWidget* item : items) {
    if (CommandOf(item) != id) continue;
    if (highlight) {
      gtk_menu_item_select(GTK_MENU_ITEM(item));
    } else {
      gtk_menu_item_deselect(GTK_MENU_ITEM(item));
    }
  }
}

bool MainWindow::PointAt(CommandId id) {
  GtkWidget* target = nullptr;
  GList* items = gtk_container_get_children(GTK_CONTAINER(toolBar_));
  for (GList* i = items; i != nullptr; i = i->next) {
    if (id != CommandNone && CommandOf(i->data) == id) target = gtk_bin_get_child(GTK_BIN(i->data));
  }
  g_list_free(items);
  if (id == CommandNone) target = browser_->widget();
  GdkWindow* window = target == nullptr ? nullptr : gtk_widget_get_window(target);
  if (window == nullptr) return false;
  GtkAllocation box;
  gtk_widget_get_allocation(target, &box);
  int x = box.width / 2, y = box.height / 2;
  // A widget without a window of its own lies inside its parent's window.
  if (!gtk_widget_get_has_window(target)) {
    x += box.x;
    y += box.y;
  }
  gdk_window_get_root_coords(window, x, y, &x, &y);
  GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
  gdk_device_warp(gdk_seat_get_pointer(seat), gtk_widget_get_screen(target), x, y);
  return true;
}

void MainWindow::SetStatusText(const std::string& text) {
  gtk_label_set_text(GTK_LABEL(promptLabel_), text.c_str());
}

void MainWindow::ShowIdle() {
  gtk_label_set_text(GTK_LABEL(promptLabel_), std::string(IdleStatusText).c_str());
}

void MainWindow::UpdateIndicators() {
  GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
  const bool on[3] = {gdk_keymap_get_caps_lock_state(keymap) != FALSE,
                      gdk_keymap_get_num_lock_state(keymap) != FALSE,
                      gdk_keymap_get_scroll_lock_state(keymap) != FALSE};
  for (int i = 0; i < 3; ++i) {
    gtk_label_set_text(GTK_LABEL(indicatorLabels_[i]),
                       on[i] ? std::string(StatusIndicators[i]).c_str() : "");
  }
}

}  // namespace pellmark
