// File, Export as PDF and File, Print: the question paper of the QTI text
// shown, laid out by WebKit away from the window.
#include <string>

#include "document/paper_builder.h"
#include "gtk/gobject_ptr.h"
#include "gtk/main_window.h"
#include "gtk/pdf_export.h"

namespace pellmark {

namespace {

// "quiz.xml" gives "quiz.pdf".
std::string PdfNameFor(const std::string& path) {
  // When the path has no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is the
  // name; "/home/q/quiz.xml" gives "quiz.xml".
  std::string name = path.substr(path.rfind('/') + 1);
  const size_t dot = name.rfind('.');
  // Requiring dot > 0 keeps a name such as ".quiz" whole instead of emptying it; an empty name,
  // from an empty path or one ending in '/', becomes "paper.pdf".
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return (name.empty() ? "paper" : name) + ".pdf";
}

// The comparison ignores case, so "Paper.PDF" is not given a second extension.
bool EndsWithPdf(const std::string& path) {
  return path.size() >= 4 && g_ascii_strcasecmp(path.c_str() + path.size() - 4, ".pdf") == 0;
}

// Asks where to write the paper and whether with its key; "" when cancelled.
std::string ChoosePdfPath(GtkWindow* parent, const std::string& folder,
                          const std::string& name, bool* withKey) {
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      "Export as PDF", parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel", GTK_RESPONSE_CANCEL,
      "_Export", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  GtkFileFilter* pdf = gtk_file_filter_new();
  gtk_file_filter_set_name(pdf, "PDF files (*.pdf)");
  // Each letter is given both cases so that the filter matches "x.PDF" as well as "x.pdf".
  gtk_file_filter_add_pattern(pdf, "*.[pP][dD][fF]");
  gtk_file_chooser_add_filter(chooser, pdf);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_folder(chooser, folder.c_str());
  gtk_file_chooser_set_current_name(chooser, name.c_str());
  GtkWidget* key = gtk_check_button_new_with_mnemonic("With its _answer key");
  gtk_file_chooser_set_extra_widget(chooser, key);
  std::string path;
  // `withKey` is written only when the user accepts, so on Cancel the caller's value stands.
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    GCharPtr chosen(gtk_file_chooser_get_filename(chooser));
    if (chosen) path = chosen.get();
    *withKey = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(key));
  }
  gtk_widget_destroy(dialog);
  // A name typed without the extension gets it here: "quiz" becomes "quiz.pdf".
  if (!path.empty() && !EndsWithPdf(path)) path += ".pdf";
  return path;
}

}  // namespace

void MainWindow::ExportPaperPdf() {
  CPellmarkDoc& doc = app_->document();
  std::string folder =
      settings_.GetString(SettingsWindowSection, SettingsOpenFolderKey).value_or("");
  // The current directory is used when no folder was saved or the saved one is no longer a
  // directory.
  if (folder.empty() || !g_file_test(folder.c_str(), G_FILE_TEST_IS_DIR)) {
    GCharPtr current(g_get_current_dir());
    folder = current.get();
  }
  bool withKey = false;
  const std::string path =
      ChoosePdfPath(window(), folder, PdfNameFor(doc.GetPathName()), &withKey);
  // An empty path means the dialog was cancelled or gave no local file name, so no paper is built.
  if (path.empty()) return;
  // The paper is built only after the dialog, since the dialog decides whether it carries the
  // answer key.
  const BuiltPaper paper = BuildQuestionPaper(doc, {}, withKey);
  if (!paper.failure.empty()) {
    host_.ShowMessage(paper.failure, MessageButtons::Ok);
    return;
  }
  // `printing_` stays true while the export runs the main loop and is cleared before either
  // outcome is reported.
  printing_ = true;
  SetStatusText("Writing " + path + "...");
  std::string error;
  const bool written =
      ExportPdf(resources_, modulePath_,
                PrintedPage{paper.html, paper.charset, app_->view().PageFileScope()}, path,
                &error);
  printing_ = false;
  if (!written) {
    // The status is cleared so that "Writing ..." does not stay up after a failure.
    SetStatusText("");
    host_.ShowMessage("The PDF file was not written.\r\n" + error, MessageButtons::Ok);
    return;
  }
  SetStatusText("Wrote " + path);
}

void MainWindow::PrintShownPage() {
  CPellmarkDoc& doc = app_->document();
  const PageMode mode = doc.GetPageMode();
  // Any other page is printed as the browser pane shows it; only the item list, shown or
  // requested, is printed as a built question paper.
  if (mode != ItemList && mode != ItemListRequested) {
    browser_->Print();
    return;
  }
  // A printed paper never carries the answer key.
  const BuiltPaper paper = BuildQuestionPaper(doc, {}, false);
  if (!paper.failure.empty()) {
    host_.ShowMessage(paper.failure, MessageButtons::Ok);
    return;
  }
  printing_ = true;
  std::string error;
  const bool printed =
      PrintWithDialog(resources_, modulePath_,
                      PrintedPage{paper.html, paper.charset, app_->view().PageFileScope()},
                      window(), &error);
  printing_ = false;
  // PrintWithDialog returns true when the user cancels, so a cancelled print shows no message.
  if (!printed) host_.ShowMessage("The paper was not printed.\r\n" + error, MessageButtons::Ok);
}

}  // namespace pellmark
