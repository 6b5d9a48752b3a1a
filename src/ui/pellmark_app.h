#ifndef PELLMARK_UI_PELLMARK_APP_H_
#define PELLMARK_UI_PELLMARK_APP_H_

#include <memory>
#include <string>

#include "common/host.h"
#include "document/pellmark_doc.h"
#include "platform/browser_pane.h"
#include "platform/settings.h"
#include "platform/splitter_pane.h"
#include "platform/tree_pane.h"
#include "ui/ccp_tree_view.h"
#include "ui/command_line.h"
#include "ui/main_frame.h"
#include "ui/pellmark_view.h"
#include "ui/recent_file_list.h"

namespace pellmark {

// What the application runs on; every part must outlive the application.
struct AppPlatform {
  Host& host;
  BrowserPane& browser;
  TreePane& tree;
  SplitterPane& splitter;
  Settings& settings;
  std::string modulePath;
};

// The application: one document, the frame's logic, the tree view and the
// HTML view, made once and kept for the whole run; the recent-file list and
// the tree column's width in the settings.
class CPellmarkApp {
 public:
  explicit CPellmarkApp(const AppPlatform& platform);
  ~CPellmarkApp();

  // Reads the settings, makes the document, frame and views, then opens the
  // command line's file or starts empty (the start page). False when the
  // named file could not be opened: the program then ends.
  bool InitInstance(const CommandLine& commandLine);

  // File, Open and the command line: opens `path` into the one document
  // and shows its first page. A failed open leaves the document as it was.
  bool OpenDocumentFile(const std::string& path);
  // Closes the open file (an extracted package is removed) and shows the
  // start page, as when the program starts without one.
  void CloseDocumentFile();
  // A recent file; one that no longer opens leaves the list.
  bool OpenRecentFile(size_t index);

  // Hears how far the ZIP extraction of every open has come; set it before
  // InitInstance to cover the command line's file too.
  void SetExtractProgressCallback(ExtractProgressCallback callback) {
    extractProgress_ = std::move(callback);
    if (document_) document_->SetExtractProgressCallback(extractProgress_);
  }

  // Exit: closes the document (its temporary directory goes) and writes
  // the settings, the tree column's width among them. Safe to call twice.
  void ExitInstance();

  // "name - Pellmark", the name being "Untitled" before the first file.
  std::string WindowTitle() const;

  CPellmarkDoc& document() { return *document_; }
  CMainFrame& frame() { return *frame_; }
  CPellmarkView& view() { return *view_; }
  bool hasView() const { return view_ != nullptr; }
  const RecentFileList& recentFiles() const { return recentFiles_; }

 private:
  void SaveSettings();

  AppPlatform platform_;
  RecentFileList recentFiles_;
  ExtractProgressCallback extractProgress_;
  std::unique_ptr<CPellmarkDoc> document_;
  std::unique_ptr<CMainFrame> frame_;
  // The tree view registers first: its initial update picks the package's
  // first page before the HTML view looks at the page state.
  std::unique_ptr<CCPTreeView> treeView_;
  std::unique_ptr<CPellmarkView> view_;
  bool exited_ = false;
};

}  // namespace pellmark

#endif  // PELLMARK_UI_PELLMARK_APP_H_
