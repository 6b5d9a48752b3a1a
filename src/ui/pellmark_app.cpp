#include "ui/pellmark_app.h"

#include "ui/frame_commands.h"
#include "ui/package_title.h"
#include "ui/window_settings.h"

namespace pellmark {

CPellmarkApp::CPellmarkApp(const AppPlatform& platform) : platform_(platform) {}

CPellmarkApp::~CPellmarkApp() { ExitInstance(); }

bool CPellmarkApp::InitInstance(const CommandLine& commandLine) {
  recentFiles_.Load(platform_.settings);
  std::string splashUrl(DefaultSplashUrl);
  if (auto configured = platform_.settings.GetString(SettingsViewerSection,
                                                     SettingsSplashUrlKey);
      configured && !configured->empty()) {
    splashUrl = *configured;
  }
  document_ = std::make_unique<CPellmarkDoc>(platform_.host);
  document_->SetExtractProgressCallback(extractProgress_);
  frame_ = std::make_unique<CMainFrame>(platform_.splitter);
  if (auto width = LoadWindowNumber(platform_.settings, SettingsTreeWidthKey,
                                    CMainFrame::MinimumTreeWidth, WindowPlacement::MaximumSide)) {
    frame_->RestoreTreeWidth(*width);
  }
  treeView_ = std::make_unique<CCPTreeView>(*document_, platform_.tree);
  view_ = std::make_unique<CPellmarkView>(*document_, platform_.browser, *frame_,
                                          platform_.host, platform_.modulePath,
                                          splashUrl);
  view_->SetObjectSelector(
      [this](const std::string& identifier) { return treeView_->SelectObject(identifier); });
  view_->SetTreeFollower([this] { return static_cast<uint64_t>(treeView_->shownNode()); },
                         [this](uint64_t node) { treeView_->ShowSelection(node); });
  if (commandLine.file.empty()) {
    document_->OnNewDocument();
    document_->SendInitialUpdate();
    return true;
  }
  // A named file that cannot be opened ends the program, after the
  // document's message; the window never shows.
  return OpenDocumentFile(commandLine.file);
}

bool CPellmarkApp::OpenDocumentFile(const std::string& path) {
  if (!document_->OnOpenDocument(path)) return false;
  const std::string& opened = document_->GetPathName();
  recentFiles_.Add(opened.empty() ? path : opened);
  SaveSettings();
  document_->SendInitialUpdate();
  return true;
}

void CPellmarkApp::CloseDocumentFile() {
  if (document_ == nullptr) return;
  document_->OnCloseDocument();
  document_->OnNewDocument();
  document_->SendInitialUpdate();
}

bool CPellmarkApp::OpenRecentFile(size_t index) {
  if (index >= recentFiles_.files().size()) return false;
  std::string path = recentFiles_.files()[index];
  if (OpenDocumentFile(path)) return true;
  recentFiles_.Remove(index);
  SaveSettings();
  return false;
}

void CPellmarkApp::ExitInstance() {
  if (exited_ || document_ == nullptr) return;
  exited_ = true;
  document_->OnCloseDocument();
  SaveSettings();
}

void CPellmarkApp::SaveSettings() {
  recentFiles_.Save(platform_.settings);
  if (const int width = frame_ != nullptr ? frame_->CurrentTreeWidth() : 0; width > 0) {
    platform_.settings.SetString(SettingsWindowSection, SettingsTreeWidthKey,
                                 std::to_string(width));
  }
  std::string error;
  // A settings file that cannot be written costs only the recent-file
  // list; say so once on stderr rather than interrupting the user.
  if (!platform_.settings.Flush(error)) {
    static bool told = false;
    if (!told) StderrHost().ShowMessage("Settings not saved: " + error, MessageButtons::Ok);
    told = true;
  }
}

std::string CPellmarkApp::WindowTitle() const {
  std::string name = document_ != nullptr ? document_->GetTitle() : "";
  if (name.empty()) name = "Untitled";
  // A package's file is most often "imsmanifest.xml": the course it
  // holds names the window, the file after it.
  if (document_ != nullptr && document_->IsPackage()) {
    const std::string course = PackageTitle(document_->GetPackage());
    if (!course.empty()) name = course + " (" + name + ")";
  }
  return name + " - " + std::string(ApplicationTitle);
}

}  // namespace pellmark
