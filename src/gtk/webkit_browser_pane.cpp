#include <gio/gunixinputstream.h>
#include <sys/stat.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gtk/gobject_ptr.h"
#include "gtk/gtk_panes.h"
#include "gtk/uri_launcher.h"
#include "pages/item_list_deferral.h"
#include "platform/content_files.h"
#include "platform/load_deferral.h"

namespace pellmark {

namespace {

bool IsMailAddress(const std::string& uri) {
  GCharPtr scheme(g_uri_parse_scheme(uri.c_str()));
  return scheme && g_ascii_strcasecmp(scheme.get(), "mailto") == 0;
}

bool IsWebAddress(const std::string& uri) {
  GCharPtr scheme(g_uri_parse_scheme(uri.c_str()));
  return scheme && (g_ascii_strcasecmp(scheme.get(), "http") == 0 ||
                    g_ascii_strcasecmp(scheme.get(), "https") == 0);
}

// The scheme handler outlives the pane inside WebKit; it reaches the pane
// through this, which the pane clears when it goes.
struct SchemeTarget {
  class WebKitBrowserPane* pane = nullptr;
};

class WebKitBrowserPane final : public GtkBrowserPane {
 public:
  WebKitBrowserPane(const Resources& resources, std::string modulePath);
  ~WebKitBrowserPane() override;

  void SetListener(BrowserPaneListener* listener) override { listener_ = listener; }
  void Navigate(const std::string& url) override;
  void Stop() override;
  bool LoadHtml(const std::string& html, const std::string& charset) override;
  void ConfineFileAccess(const ContentScope& scope) override;
  bool IsOffline() const override;
  std::string CurrentUrl() const override;
  void ExecuteEditCommand(EditCommand command) override;
  void Print() override;

  GtkWidget* widget() const override { return GTK_WIDGET(view_.get()); }
  void QueryEditState(std::function<void(EditState)> done) override;
  void RunScript(const std::string& script,
                 std::function<void(std::string)> done) override;

  void SetZoom(double factor) override { webkit_web_view_set_zoom_level(view_.get(), factor); }
  double Zoom() const override { return webkit_web_view_get_zoom_level(view_.get()); }
  void FindText(const std::string& text) override;
  void FindNext(bool previous) override;
  // A long item list holds rows back until after its first paint; a search
  // or a print must see them all (item_list_deferral.h).
  void CompleteHeldRows();
  void SetFindListener(std::function<void(unsigned)> found) override { found_ = std::move(found); }
  void SetLinkHoverListener(std::function<void(const std::string&)> hover) override {
    hover_ = std::move(hover);
  }

  void HandleSchemeRequest(WebKitURISchemeRequest* request);

 private:
  static gboolean decide_policy_cb(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static gboolean load_failed_cb(WebKitWebView* view, WebKitLoadEvent event,
                                 gchar* uri, GError* error, gpointer self);
  static void scheme_request_cb(WebKitURISchemeRequest* request, gpointer target);
  static void scheme_target_free_cb(gpointer target);
  static void load_changed_cb(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
  static void found_text_cb(WebKitFindController* finder, guint matches, gpointer self);
  static void failed_to_find_text_cb(WebKitFindController* finder, gpointer self);

  gboolean DecidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
  gboolean DecideResponse(WebKitResponsePolicyDecision* decision);
  void RunHeldLoad(std::optional<HeldLoad> load);
  gboolean LoadFailed(const char* uri, GError* error);
  void ShowLoadError(const std::string& address, const std::string& reason);
  void LoadBytes(const std::string& html, const std::string& charset,
                 const std::string& base);
  void ServeResource(WebKitURISchemeRequest* request, const std::string& uri);
  void ServeContentFile(WebKitURISchemeRequest* request, const std::string& uri);
  // False for a content address that a page may not go to: one that
  // ServeContentFile would refuse, or one off the open document's origin.
  bool MayGoTo(const std::string& uri) const;
  std::string BaseForHtml() const;

  const Resources& resources_;
  std::string modulePath_;
  BrowserPaneListener* listener_ = nullptr;
  GObjectPtr<WebKitWebContext> context_;
  // The pane's own reference (the floating one, sunk), so the view lives as
  // long as the pane whichever container holds it.
  GObjectPtr<WebKitWebView> view_;
  SchemeTarget* schemeTarget_ = nullptr;
  GObjectPtr<GCancellable> cancellable_{g_cancellable_new()};

  // Loads the listener asks for while WebKit waits on a decision or a post.
  LoadDeferral deferral_;
  // The address of a form submission let through to the scheme handler.
  std::string pendingFormUrl_;
  // Our own HTML loads pass the policy check without troubling the
  // listener: WebKit asks about each of them as a navigation of type
  // "other" to the base address.
  // The base addresses of the loads still to be asked about, oldest
  // first: a load may be replaced by one with another base (a new origin)
  // before WebKit asks about it.
  std::vector<std::string> ownLoadBases_;
  // The address of the last Navigate() call.
  std::string requestedAddress_;
  // The last navigation let through, and who started it.
  std::string lastAddress_;
  NavigationStart lastStart_ = NavigationStart::Page;
  NavigationStart StartOf(const std::string& uri) const {
    if (uri == requestedAddress_) return NavigationStart::User;
    return uri == lastAddress_ ? lastStart_ : NavigationStart::Page;
  }

  // The only local files the pane serves; see content_files.h.
  ContentScope scope_;

  std::function<void(unsigned)> found_;
  std::function<void(const std::string&)> hover_;
  std::string hoveredLink_;
  static void mouse_target_changed_cb(WebKitWebView* view, WebKitHitTestResult* hit,
                                      guint modifiers, gpointer self);
  void AddPageHelpers();
  // The load being committed shows our own HTML (a text, an error page or
  // a form's answer), not a page the pane went to.
  bool committingOwnPage_ = false;
};

WebKitBrowserPane::WebKitBrowserPane(const Resources& resources, std::string modulePath)
    : resources_(resources), modulePath_(std::move(modulePath)) {
  context_.reset(webkit_web_context_new());
  // One target for both schemes; it is freed with the second.
  schemeTarget_ = new SchemeTarget{this};
  webkit_web_context_register_uri_scheme(context_.get(), std::string(ResourceScheme).c_str(),
                                         scheme_request_cb, schemeTarget_, nullptr);
  webkit_web_context_register_uri_scheme(context_.get(), std::string(ContentScheme).c_str(),
                                         scheme_request_cb, schemeTarget_,
                                         scheme_target_free_cb);
  // Neither scheme is registered as local: no page can load a "file:"
  // address, and opened content reaches the pane only through
  // ServeContentFile.

  view_.reset(WEBKIT_WEB_VIEW(
      g_object_ref_sink(webkit_web_view_new_with_context(context_.get()))));
  WebKitSettings* settings = webkit_web_view_get_settings(view_.get());
  webkit_settings_set_default_charset(settings, "UTF-8");
  webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
  g_signal_connect(view_.get(), "decide-policy", G_CALLBACK(decide_policy_cb), this);
  g_signal_connect(view_.get(), "load-failed", G_CALLBACK(load_failed_cb), this);
  g_signal_connect(view_.get(), "load-changed", G_CALLBACK(load_changed_cb), this);
  g_signal_connect(view_.get(), "mouse-target-changed", G_CALLBACK(mouse_target_changed_cb),
                   this);
  AddPageHelpers();
  WebKitFindController* finder = webkit_web_view_get_find_controller(view_.get());
  g_signal_connect(finder, "found-text", G_CALLBACK(found_text_cb), this);
  g_signal_connect(finder, "failed-to-find-text", G_CALLBACK(failed_to_find_text_cb), this);
}

namespace {

// On the program's own pages (never on opened content), a click anywhere on
// a choice's text ticks the choice's control, as a label would: the control
// is the radio button or check box that stands before the text in the same
// block, with no other field in between.
constexpr const char* kChoiceClickScript = R"(
(function () {
  if (location.protocol !== 'res:') return;
  document.addEventListener('click', function (event) {
    if (event.defaultPrevented || event.button !== 0) return;
    var target = event.target;
    if (!target || !target.closest ||
        target.closest('a, input, select, textarea, button, label, option')) return;
    var form = target.closest('form');
    if (!form) return;
    var selection = window.getSelection();
    if (selection && !selection.isCollapsed) return;
    var node = target;
    if (document.caretRangeFromPoint) {
      var range = document.caretRangeFromPoint(event.clientX, event.clientY);
      if (range && target.contains(range.startContainer)) node = range.startContainer;
    }
    var walker = document.createTreeWalker(form, NodeFilter.SHOW_ELEMENT);
    walker.currentNode = node;
    var control = null;
    while (walker.previousNode()) {
      var element = walker.currentNode;
      if (element.tagName === 'INPUT') {
        if (element.type === 'radio' || element.type === 'checkbox') control = element;
        break;
      }
      if (element.tagName === 'SELECT' || element.tagName === 'TEXTAREA') break;
    }
    if (!control || control.disabled || !control.parentElement.contains(node)) return;
    control.click();
  });
})();
)";

constexpr const char* kChoiceStyle =
    "form input[type=radio], form input[type=checkbox] { cursor: pointer; }\n";

// The selection (and the find bar's current match, which is selected) in
// the theme's colours; the page's own style sheet still wins.
std::string SelectionStyle(GtkWidget* widget) {
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  GdkRGBA background = {0.21, 0.52, 0.89, 1.0}, text = {1, 1, 1, 1};
  gtk_style_context_lookup_color(style, "theme_selected_bg_color", &background);
  gtk_style_context_lookup_color(style, "theme_selected_fg_color", &text);
  GCharPtr back(gdk_rgba_to_string(&background));
  GCharPtr fore(gdk_rgba_to_string(&text));
  return std::string("::selection { background-color: ") + back.get() + "; color: " +
         fore.get() + "; }\n";
}

}  // namespace

void WebKitBrowserPane::AddPageHelpers() {
  WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view_.get());
  const std::string style = SelectionStyle(GTK_WIDGET(view_.get())) + kChoiceStyle;
  WebKitUserStyleSheet* sheet = webkit_user_style_sheet_new(
      style.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_STYLE_LEVEL_USER, nullptr,
      nullptr);
  webkit_user_content_manager_add_style_sheet(content, sheet);
  webkit_user_style_sheet_unref(sheet);
  WebKitUserScript* script = webkit_user_script_new(
      kChoiceClickScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

// WebKit reports loads of the main frame only: a frame inside the page
// loading is no navigation of the pane.
void WebKitBrowserPane::load_changed_cb(WebKitWebView* view, WebKitLoadEvent event,
                                        gpointer self) {
  auto* pane = static_cast<WebKitBrowserPane*>(self);
  if (event != WEBKIT_LOAD_COMMITTED || pane->committingOwnPage_) return;
  const char* uri = webkit_web_view_get_uri(view);
  if (pane->listener_ != nullptr && uri != nullptr) {
    pane->listener_->OnNavigateComplete(FileAddressOf(uri));
  }
}

void WebKitBrowserPane::mouse_target_changed_cb(WebKitWebView*, WebKitHitTestResult* hit, guint,
                                                gpointer self) {
  auto* pane = static_cast<WebKitBrowserPane*>(self);
  const char* link =
      webkit_hit_test_result_context_is_link(hit) ? webkit_hit_test_result_get_link_uri(hit) : nullptr;
  const std::string address = link != nullptr ? FileAddressOf(link) : "";
  if (address == pane->hoveredLink_) return;
  pane->hoveredLink_ = address;
  if (pane->hover_) pane->hover_(address);
}

void WebKitBrowserPane::FindText(const std::string& text) {
  WebKitFindController* finder = webkit_web_view_get_find_controller(view_.get());
  if (text.empty()) {
    webkit_find_controller_search_finish(finder);
    if (found_) found_(0);
    return;
  }
  CompleteHeldRows();
  webkit_find_controller_search(
      finder, text.c_str(), WEBKIT_FIND_OPTIONS_CASE_INSENSITIVE | WEBKIT_FIND_OPTIONS_WRAP_AROUND,
      G_MAXUINT);
}

void WebKitBrowserPane::FindNext(bool previous) {
  WebKitFindController* finder = webkit_web_view_get_find_controller(view_.get());
  if (webkit_find_controller_get_search_text(finder) == nullptr) return;
  if (previous) {
    webkit_find_controller_search_previous(finder);
  } else {
    webkit_find_controller_search_next(finder);
  }
}

void WebKitBrowserPane::found_text_cb(WebKitFindController*, guint matches, gpointer self) {
  auto* pane = static_cast<WebKitBrowserPane*>(self);
  if (pane->found_) pane->found_(matches);
}

void WebKitBrowserPane::failed_to_find_text_cb(WebKitFindController*, gpointer self) {
  auto* pane = static_cast<WebKitBrowserPane*>(self);
  if (pane->found_) pane->found_(0);
}

WebKitBrowserPane::~WebKitBrowserPane() {
  g_cancellable_cancel(cancellable_.get());
  schemeTarget_->pane = nullptr;
  g_signal_handlers_disconnect_by_data(view_.get(), this);
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_find_controller(view_.get()), this);
  webkit_web_view_stop_loading(view_.get());
  gtk_widget_destroy(GTK_WIDGET(view_.get()));
  // The last reference goes while every member is still alive.
  view_.reset();
}

void WebKitBrowserPane::ConfineFileAccess(const ContentScope& scope) { scope_ = scope; }

void WebKitBrowserPane::scheme_target_free_cb(gpointer target) {
  delete static_cast<SchemeTarget*>(target);
}

void WebKitBrowserPane::Navigate(const std::string& url) {
  if (deferral_.HoldAddress(url)) return;
  ownLoadBases_.clear();
  committingOwnPage_ = false;
  requestedAddress_ = ContentAddressOf(url, scope_.origin);
  webkit_web_view_load_uri(view_.get(), requestedAddress_.c_str());
}

void WebKitBrowserPane::Stop() {
  if (deferral_.Waiting()) return;
  webkit_web_view_stop_loading(view_.get());
}

std::string WebKitBrowserPane::BaseForHtml() const {
  if (!scope_.htmlFolder.empty() && !scope_.origin.empty()) {
    GCharPtr folder(g_filename_to_uri((scope_.htmlFolder + "/").c_str(), nullptr, nullptr));
    if (folder) return ContentAddressOf(folder.get(), scope_.origin);
  }
  std::string current = CurrentUrl();
  if (current.rfind("res:", 0) == 0) {
    return current.substr(0, current.find('#'));
  }
  return ResourceUrl(modulePath_, ResourceStartPage);
}

bool WebKitBrowserPane::LoadHtml(const std::string& html, const std::string& charset) {
  if (deferral_.HoldHtml(html, charset)) return true;
  LoadBytes(html, charset, BaseForHtml());
  return true;
}

void WebKitBrowserPane::LoadBytes(const std::string& html, const std::string& charset,
                                  const std::string& base) {
  constexpr size_t kMostPending = 16;  // loads WebKit never asks about drop out
  if (ownLoadBases_.size() >= kMostPending) ownLoadBases_.erase(ownLoadBases_.begin());
  ownLoadBases_.push_back(base);
  committingOwnPage_ = true;
  GBytesPtr bytes(g_bytes_new(html.data(), html.size()));
  // The bytes pass through unchanged; the charset tells the browser how to
  // read them and how to encode the fields its forms post.
  webkit_web_view_load_bytes(view_.get(), bytes.get(), "text/html", charset.c_str(), base.c_str());
}

bool WebKitBrowserPane::IsOffline() const {
  return !g_network_monitor_get_network_available(g_network_monitor_get_default());
}

std::string WebKitBrowserPane::CurrentUrl() const {
  const char* uri = webkit_web_view_get_uri(view_.get());
  return uri == nullptr ? "" : FileAddressOf(uri);
}

void WebKitBrowserPane::ExecuteEditCommand(EditCommand command) {
  static constexpr const char* kCommands[] = {WEBKIT_EDITING_COMMAND_CUT,
                                              WEBKIT_EDITING_COMMAND_COPY,
                                              WEBKIT_EDITING_COMMAND_PASTE,
                                              WEBKIT_EDITING_COMMAND_UNDO,
                                              WEBKIT_EDITING_COMMAND_REDO};
  webkit_web_view_execute_editing_command(view_.get(), kCommands[static_cast<int>(command)]);
}

void WebKitBrowserPane::CompleteHeldRows() {
  // The page handles this before the search or print request that follows
  // it: both go to the web process in the order they are sent.
  const std::string script =
      std::string("document.dispatchEvent(new Event('") + kCompleteListEvent + "'))";
  webkit_web_view_evaluate_javascript(view_.get(), script.c_str(), -1, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

void WebKitBrowserPane::Print() {
  CompleteHeldRows();
  GObjectPtr<WebKitPrintOperation> operation(webkit_print_operation_new(view_.get()));
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view_.get()));
  webkit_print_operation_run_dialog(
      operation.get(), GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr);
}

namespace {

struct EditQuery {
  std::function<void(GtkBrowserPane::EditState)> done;
  GtkBrowserPane::EditState state;
  int pending = 3;
};

struct EditQueryStep {
  std::shared_ptr<EditQuery> query;
  bool GtkBrowserPane::EditState::*field;
};

void edit_query_cb(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<EditQueryStep> step(static_cast<EditQueryStep*>(data));
  GError* raw = nullptr;
  gboolean can = webkit_web_view_can_execute_editing_command_finish(
      WEBKIT_WEB_VIEW(source), result, &raw);
  GErrorPtr error(raw);
  if (error && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
  step->query->state.*step->field = can;
  if (--step->query->pending == 0) step->query->done(step->query->state);
}

struct ScriptRun {
  std::function<void(std::string)> done;
};

void script_cb(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<ScriptRun> run(static_cast<ScriptRun*>(data));
  GError* raw = nullptr;
  GObjectPtr<JSCValue> value(
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &raw));
  GErrorPtr error(raw);
  if (error && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
  if (!value) {
    run->done(std::string("error: ") + (error ? error->message : "no result"));
    return;
  }
  GCharPtr text(jsc_value_to_string(value.get()));
  value.reset();
  run->done(text ? text.get() : "");
}

}  // namespace

void WebKitBrowserPane::QueryEditState(std::function<void(EditState)> done) {
  auto query = std::make_shared<EditQuery>();
  query->done = std::move(done);
  const std::pair<const char*, bool EditState::*> steps[] = {
      {WEBKIT_EDITING_COMMAND_CUT, &EditState::cut},
      {WEBKIT_EDITING_COMMAND_COPY, &EditState::copy},
      {WEBKIT_EDITING_COMMAND_PASTE, &EditState::paste}};
  for (const auto& [command, field] : steps) {
    webkit_web_view_can_execute_editing_command(view_.get(), command, cancellable_.get(),
                                                edit_query_cb,
                                                new EditQueryStep{query, field});
  }
}

void WebKitBrowserPane::RunScript(const std::string& script,
                                  std::function<void(std::string)> done) {
  webkit_web_view_evaluate_javascript(view_.get(), script.c_str(), -1, nullptr, nullptr,
                                      cancellable_.get(), script_cb,
                                      new ScriptRun{std::move(done)});
}

gboolean WebKitBrowserPane::decide_policy_cb(WebKitWebView*, WebKitPolicyDecision* decision,
                                             WebKitPolicyDecisionType type, gpointer self) {
  return static_cast<WebKitBrowserPane*>(self)->DecidePolicy(decision, type);
}

gboolean WebKitBrowserPane::DecidePolicy(WebKitPolicyDecision* decision,
                                         WebKitPolicyDecisionType type) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    return DecideResponse(WEBKIT_RESPONSE_POLICY_DECISION(decision));
  }
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(navigation);
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  std::string uri = webkit_uri_request_get_uri(request);
  const char* method = webkit_uri_request_get_http_method(request);
  bool post = method != nullptr && std::strcmp(method, "POST") == 0;
  // What the program went to, or what the user clicked, typed or
  // submitted; everything else a page (its scripts, its frames) did alone.
  const NavigationStart start =
      uri == requestedAddress_ || webkit_navigation_action_is_user_gesture(action)
          ? NavigationStart::User
          : NavigationStart::Page;

  if (webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_OTHER) {
    // WebKit gives the address back percent-encoded its own way.
    const auto own = std::find_if(ownLoadBases_.begin(), ownLoadBases_.end(),
                                  [&uri](const std::string& base) {
                                    return base == uri ||
                                           (!ContentPathOf(uri).empty() &&
                                            ContentHostOf(uri) == ContentHostOf(base) &&
                                            ContentPathOf(uri) == ContentPathOf(base));
                                  });
    if (own != ownLoadBases_.end()) {
      ownLoadBases_.erase(own);
      webkit_policy_decision_use(decision);
      return TRUE;
    }
  }
  // A form's body (and even its method) is not known here; the "res"
  // scheme handler gets them and asks the listener then.
  WebKitNavigationType navigationType = webkit_navigation_action_get_navigation_type(action);
  bool form = post || navigationType == WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED ||
              navigationType == WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED;
  if (form && uri.rfind("res:", 0) == 0) {
    pendingFormUrl_ = uri;
    committingOwnPage_ = true;
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  // Local files come only through the content scheme, and only those that
  // the scope allows; a page asking for anything else gets nothing, and
  // the user hears of it, before any listener takes it for a link.
  if (uri.rfind("file:", 0) == 0 || !MayGoTo(uri)) {
    webkit_policy_decision_ignore(decision);
    bool keepErrorPage = false;
    if (listener_ != nullptr) listener_->OnNavigateError(FileAddressOf(uri), start, keepErrorPage);
    // Only an address the program itself went to (a tree node's page) is
    // replaced by the failure; a refused link or script keeps its page.
    if (!keepErrorPage && uri == requestedAddress_) ShowLoadError(FileAddressOf(uri), "");
    return TRUE;
  }

  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION && IsWebAddress(uri)) {
    // A web page aimed at a new window opens in the system's browser, as
    // a window of its own, when the user asked for it; the pane keeps what
    // it shows. A page opening windows on its own opens none.
    webkit_policy_decision_ignore(decision);
    if (start == NavigationStart::Page) return TRUE;
    std::string error;
    if (!LaunchUri(GTK_WIDGET(view_.get()), uri, &error)) {
      g_warning("cannot open %s: %s", uri.c_str(), error.c_str());
      if (listener_ != nullptr) listener_->OnNoProgramFor(uri);
    }
    return TRUE;
  }
  if (IsMailAddress(uri)) {
    // Mail goes to the desktop's mail program, when the user asked.
    webkit_policy_decision_ignore(decision);
    if (start == NavigationStart::Page) return TRUE;
    std::string error;
    if (!LaunchUri(GTK_WIDGET(view_.get()), uri, &error) && listener_ != nullptr) {
      listener_->OnNoProgramFor(uri);
    }
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    lastAddress_ = uri;
    lastStart_ = start;
  }

  bool cancel = false;
  deferral_.BeginDecision();
  if (listener_ != nullptr) listener_->OnBeforeNavigate(FileAddressOf(uri), {}, start, cancel);
  std::optional<HeldLoad> load = deferral_.EndDecision();
  if (cancel) {
    webkit_policy_decision_ignore(decision);
  } else if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    // One window only: a link aimed at a new window opens here.
    webkit_policy_decision_ignore(decision);
    if (!load) load = HeldLoad{HeldLoad::Address, uri, ""};
  } else {
    webkit_policy_decision_use(decision);
    committingOwnPage_ = false;
  }
  RunHeldLoad(std::move(load));
  return TRUE;
}

// A page that a server answers with an error status (404, 500) arrives as
// an ordinary page; the listener hears of it as of a failed navigation.
gboolean WebKitBrowserPane::DecideResponse(WebKitResponsePolicyDecision* decision) {
  if (!webkit_response_policy_decision_is_main_frame_main_resource(decision)) return FALSE;
  WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
  if (webkit_uri_response_get_status_code(response) < 400) return FALSE;
  std::string uri =
      webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(decision));
  bool cancel = false;
  deferral_.BeginDecision();
  if (listener_ != nullptr) listener_->OnNavigateError(FileAddressOf(uri), StartOf(uri), cancel);
  std::optional<HeldLoad> load = deferral_.EndDecision();
  if (cancel) {
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
  } else {
    webkit_policy_decision_use(WEBKIT_POLICY_DECISION(decision));
  }
  RunHeldLoad(std::move(load));
  return TRUE;
}

void WebKitBrowserPane::RunHeldLoad(std::optional<HeldLoad> load) {
  if (!load) return;
  if (load->kind == HeldLoad::Html) {
    LoadBytes(load->text, load->charset, BaseForHtml());
  } else {
    Navigate(load->text);
  }
}

gboolean WebKitBrowserPane::load_failed_cb(WebKitWebView*, WebKitLoadEvent, gchar* uri,
                                           GError* error, gpointer self) {
  return static_cast<WebKitBrowserPane*>(self)->LoadFailed(uri, error);
}

gboolean WebKitBrowserPane::LoadFailed(const char* uri, GError* error) {
  // A load we (or a newer load) cut short is no failure.
  if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
      error->domain == WEBKIT_POLICY_ERROR) {
    return TRUE;
  }
  bool cancel = false;
  const std::string address = uri != nullptr ? FileAddressOf(uri) : "";
  if (listener_ != nullptr) {
    listener_->OnNavigateError(address, StartOf(uri != nullptr ? uri : ""), cancel);
  }
  if (!cancel) ShowLoadError(address, error->message);
  return TRUE;
}

// A failed or refused address would otherwise leave the earlier page on
// screen, under a tree node that asked for something else.
void WebKitBrowserPane::ShowLoadError(const std::string& address, const std::string& reason) {
  GCharPtr shown(g_markup_escape_text(address.c_str(), -1));
  GCharPtr why(g_markup_escape_text(reason.c_str(), -1));
  std::string html = std::string("<html><body><p>Cannot show ") + shown.get() + "</p>";
  if (!reason.empty()) html += std::string("<p>") + why.get() + "</p>";
  LoadBytes(html + "</body></html>", "UTF-8", BaseForHtml());
}

void WebKitBrowserPane::scheme_request_cb(WebKitURISchemeRequest* request, gpointer target) {
  WebKitBrowserPane* pane = static_cast<SchemeTarget*>(target)->pane;
  if (pane == nullptr) {
    GErrorPtr error(g_error_new_literal(WEBKIT_NETWORK_ERROR,
                                        WEBKIT_NETWORK_ERROR_CANCELLED, "closed"));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  pane->HandleSchemeRequest(request);
}

void WebKitBrowserPane::HandleSchemeRequest(WebKitURISchemeRequest* request) {
  std::string uri = webkit_uri_scheme_request_get_uri(request);
  if (uri.rfind(std::string(ContentScheme) + ":", 0) == 0) {
    ServeContentFile(request, uri);
    return;
  }
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  bool post = method != nullptr && std::strcmp(method, "POST") == 0;
  bool form = !pendingFormUrl_.empty() && uri == pendingFormUrl_;
  pendingFormUrl_.clear();
  if (!form && !post) {
    ServeResource(request, uri);
    return;
  }
  std::vector<unsigned char> posted;
  GObjectPtr<GInputStream> body(post ? webkit_uri_scheme_request_get_http_body(request)
                                     : nullptr);
  if (body) {
    unsigned char buffer[16384];
    for (;;) {
      gssize got = g_input_stream_read(body.get(), buffer, sizeof buffer, nullptr, nullptr);
      if (got <= 0) break;
      posted.insert(posted.end(), buffer, buffer + got);
    }
  }
  // A body is handed over followed by one zero byte, as the listener
  // expects of every post.
  if (post) posted.push_back(0);

  bool cancel = false;
  deferral_.BeginPost();
  if (listener_ != nullptr) {
    listener_->OnBeforeNavigate(uri, posted, NavigationStart::User, cancel);
  }
  std::optional<HeldLoad> answer = deferral_.EndPost();
  if (!cancel) {
    ServeResource(request, uri);
    return;
  }
  if (answer) {
    const std::string& html = answer->text;
    GBytesPtr bytes(g_bytes_new(html.data(), html.size()));
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
    GObjectPtr<WebKitURISchemeResponse> response(
        webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(html.size())));
    std::string type = "text/html; charset=" + answer->charset;
    webkit_uri_scheme_response_set_content_type(response.get(), type.c_str());
    webkit_uri_scheme_request_finish_with_response(request, response.get());
    return;
  }
  GErrorPtr error(g_error_new_literal(WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED,
                                      "cancelled"));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

void WebKitBrowserPane::ServeResource(WebKitURISchemeRequest* request, const std::string& uri) {
  std::optional<Resource> resource = resources_.Find(ResourceNameFromUrl(uri));
  if (!resource) {
    GErrorPtr error(g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND,
                                "no built-in resource at %s", uri.c_str()));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  GBytesPtr bytes(g_bytes_new(resource->bytes.data(), resource->bytes.size()));
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  webkit_uri_scheme_request_finish(request, stream.get(),
                                   static_cast<gint64>(resource->bytes.size()),
                                   resource->mimeType.c_str());
}

bool WebKitBrowserPane::MayGoTo(const std::string& uri) const {
  if (uri.rfind(std::string(ContentScheme) + ":", 0) != 0) return true;
  // Pages of the open document run on its origin; the host-less addresses
  // of item pictures are shown, never gone to.
  if (!OriginAddressFor(scope_, uri).empty()) return true;
  if (scope_.origin.empty() || ContentHostOf(uri) != scope_.origin) return false;
  // Opened to be sure it will be served, and closed again at once: WebKit
  // asks for the file itself later, in a scheme request of its own.
  return OpenContentFile(scope_, uri).fd.valid();
}

void WebKitBrowserPane::ServeContentFile(WebKitURISchemeRequest* request,
                                         const std::string& uri) {
  const std::string onOrigin = OriginAddressFor(scope_, uri);
  if (!onOrigin.empty()) {
    // A page holds nothing of the package on a host-less address: it
    // moves on to the document's own origin.
    GCharPtr target(g_markup_escape_text(onOrigin.c_str(), -1));
    const std::string html = std::string("<!DOCTYPE html><meta http-equiv='refresh' content='0; url=") +
                             target.get() + "'>";
    GBytesPtr bytes(g_bytes_new(html.data(), html.size()));
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
    webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(html.size()),
                                     "text/html");
    return;
  }
  ServedFile file = OpenContentFile(scope_, uri);
  struct stat info;
  if (!file.fd.valid() || fstat(file.fd.get(), &info) != 0) {
    GErrorPtr error(g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "%s: %s",
                                FileAddressOf(uri).c_str(), g_strerror(file.error)));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  // The stream closes the descriptor when WebKit is done reading.
  GObjectPtr<GInputStream> stream(g_unix_input_stream_new(file.fd.release(), TRUE));
  GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(info.st_size)));
  webkit_uri_scheme_response_set_content_type(response.get(), file.type.c_str());
  if (file.sandboxed) {
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Security-Policy", "sandbox");
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  }
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

std::unique_ptr<GtkBrowserPane> CreateWebKitBrowserPane(const Resources& resources,
                                                        std::string modulePath) {
  return std::make_unique<WebKitBrowserPane>(resources, std::move(modulePath));
}

}  // namespace pellmark
