#ifndef PELLMARK_TESTS_SUPPORT_SCRIPTED_PLATFORM_H_
#define PELLMARK_TESTS_SUPPORT_SCRIPTED_PLATFORM_H_

// In-memory stand-ins for the window system, for tests of the views and the
// frame. Each records what was asked of it and lets the test raise the
// events the real widgets would raise. The tree pane's stand-in is
// MemoryTreePane, which pellmark-cli uses as well.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/browser_pane.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/splitter_pane.h"
#include "ui/memory_tree_pane.h"

namespace pellmark {

class ScriptedBrowserPane final : public BrowserPane {
 public:
  void SetListener(BrowserPaneListener* listener) override {
    listener_ = listener;
  }
  // Recorded as "Navigate <url>"; the address becomes `url`.
  void Navigate(const std::string& url) override;
  // Recorded as "Stop".
  void Stop() override;
  // Recorded as "LoadHtml"; the text goes to `shownHtml`, the charset to
  // `shownCharset`. Answers `acceptHtml`.
  bool LoadHtml(const std::string& html, const std::string& charset) override;
  // Not recorded in `calls`; the folders go to `confinedFolder` and
  // `confinedMediaFolder`, the origin to `confinedOrigin`.
  void ConfineFileAccess(const ContentScope& scope) override {
    confinedFolder = scope.folder;
    confinedMediaFolder = scope.mediaFolder;
    confinedOrigin = scope.origin;
  }
  bool IsOffline() const override { return offline; }
  std::string CurrentUrl() const override { return currentUrl; }
  void ExecuteEditCommand(EditCommand command) override;
  void Print() override { calls.push_back("Print"); }

  // Raise the listener's events as the browser would; they return the
  // final value of `cancel`, which starts as `initialCancel`.
  bool RaiseBeforeNavigate(const std::string& url,
                           const std::vector<unsigned char>& postedData = {},
                           bool initialCancel = false,
                           NavigationStart start = NavigationStart::User);
  bool RaiseNavigateError(const std::string& url, bool initialCancel = false,
                          NavigationStart start = NavigationStart::User);

  std::vector<std::string> calls;
  std::string shownHtml;
  std::string shownCharset;
  std::string confinedFolder = "(never confined)";
  std::string confinedMediaFolder = "(never confined)";
  std::string confinedOrigin;
  std::string currentUrl;
  bool offline = false;
  bool acceptHtml = true;

 private:
  BrowserPaneListener* listener_ = nullptr;
};

// A splitter whose columns are `widths` pixels wide. Before the first
// RecalcLayout they report -1, as a window not yet laid out does; the test
// may then change a width to stand for the user dragging the bar.
class ScriptedSplitterPane final : public SplitterPane {
 public:
  explicit ScriptedSplitterPane(int columns);

  int ColumnCount() const override { return static_cast<int>(widths.size()); }
  int ColumnWidth(int column) const override;
  void SetColumnVisible(int column, bool visible) override;
  bool IsColumnVisible(int column) const override;
  void SetColumnInfo(int column, int idealWidth, int minimumWidth) override;
  void RecalcLayout() override;
  int FocusedColumn() const override { return focused; }
  void FocusColumn(int column) override { focused = column; }

  std::vector<int> widths;
  std::vector<int> idealWidths;
  std::vector<int> minimumWidths;
  std::vector<bool> visible;
  bool laidOut = false;
  int layouts = 0;
  int focused = -1;
};

class MemorySettings final : public Settings {
 public:
  std::optional<std::string> GetString(std::string_view section,
                                       std::string_view key) const override;
  void SetString(std::string_view section, std::string_view key,
                 std::string_view value) override;
  void RemoveKey(std::string_view section, std::string_view key) override;
  bool Flush(std::string& error) override;

  std::map<std::pair<std::string, std::string>, std::string> values;
  bool failFlush = false;
  int flushes = 0;
};

class MemoryResources final : public Resources {
 public:
  std::optional<Resource> Find(std::string_view name) const override;
  std::vector<Resource> items;
};

}  // namespace pellmark

#endif  // PELLMARK_TESTS_SUPPORT_SCRIPTED_PLATFORM_H_
