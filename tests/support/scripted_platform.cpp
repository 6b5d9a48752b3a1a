#include "support/scripted_platform.h"

#include <algorithm>

namespace pellmark {

void ScriptedBrowserPane::Navigate(const std::string& url) {
  calls.push_back("Navigate " + url);
  currentUrl = url;
}

void ScriptedBrowserPane::Stop() { calls.push_back("Stop"); }

bool ScriptedBrowserPane::LoadHtml(const std::string& html,
                                   const std::string& charset) {
  calls.push_back("LoadHtml");
  if (!acceptHtml) return false;
  shownHtml = html;
  shownCharset = charset;
  return true;
}

void ScriptedBrowserPane::ExecuteEditCommand(EditCommand command) {
  static constexpr const char* kNames[] = {"Cut", "Copy", "Paste", "Undo", "Redo"};
  calls.push_back(kNames[static_cast<int>(command)]);
}

bool ScriptedBrowserPane::RaiseBeforeNavigate(
    const std::string& url, const std::vector<unsigned char>& postedData,
    bool initialCancel, NavigationStart start) {
  bool cancel = initialCancel;
  if (listener_ != nullptr)
    listener_->OnBeforeNavigate(url, postedData, start, cancel);
  return cancel;
}

bool ScriptedBrowserPane::RaiseNavigateError(const std::string& url, bool initialCancel,
                                             NavigationStart start) {
  bool cancel = initialCancel;
  if (listener_ != nullptr) listener_->OnNavigateError(url, start, cancel);
  return cancel;
}

ScriptedSplitterPane::ScriptedSplitterPane(int columns)
    : widths(columns, -1),
      idealWidths(columns, -1),
      minimumWidths(columns, 0),
      visible(columns, true) {}

int ScriptedSplitterPane::ColumnWidth(int column) const {
  if (column < 0 || column >= ColumnCount()) return -1;
  return laidOut ? widths[column] : -1;
}

void ScriptedSplitterPane::SetColumnVisible(int column, bool show) {
  if (column >= 0 && column < ColumnCount()) visible[column] = show;
}

bool ScriptedSplitterPane::IsColumnVisible(int column) const {
  return column >= 0 && column < ColumnCount() && visible[column];
}

void ScriptedSplitterPane::SetColumnInfo(int column, int idealWidth,
                                         int minimumWidth) {
  if (column < 0 || column >= ColumnCount()) return;
  idealWidths[column] = idealWidth;
  minimumWidths[column] = minimumWidth;
}

void ScriptedSplitterPane::RecalcLayout() {
  ++layouts;
  laidOut = true;
  for (int c = 0; c < ColumnCount(); ++c) {
    if (idealWidths[c] >= 0) {
      widths[c] = std::max(idealWidths[c], minimumWidths[c]);
      idealWidths[c] = -1;
    } else if (widths[c] < 0) {
      widths[c] = 100;
    }
  }
}

std::optional<std::string> MemorySettings::GetString(
    std::string_view section, std::string_view key) const {
  auto found = values.find({std::string(section), std::string(key)});
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void MemorySettings::SetString(std::string_view section, std::string_view key,
                               std::string_view value) {
  values[{std::string(section), std::string(key)}] = std::string(value);
}

void MemorySettings::RemoveKey(std::string_view section, std::string_view key) {
  values.erase({std::string(section), std::string(key)});
}

bool MemorySettings::Flush(std::string& error) {
  ++flushes;
  if (failFlush) error = "scripted failure";
  return !failFlush;
}

std::optional<Resource> MemoryResources::Find(std::string_view name) const {
  for (const Resource& item : items) {
    if (SameResourceName(item.name, name)) return item;
  }
  return std::nullopt;
}

}  // namespace pellmark
