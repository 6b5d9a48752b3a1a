#ifndef PELLMARK_GTK_PDF_EXPORT_H_
#define PELLMARK_GTK_PDF_EXPORT_H_

#include <gtk/gtk.h>

#include <string>

#include "platform/content_files.h"
#include "platform/resources.h"

namespace pellmark {

// A page built in memory to be printed, with the files it may show.
struct PrintedPage {
  std::string html;
  std::string charset = "UTF-8";
  // As the window's pane would confine it: only the open content's files.
  ContentScope scope;
};

// Lays `page` out with WebKit in a window that is never shown, as the
// window's pane would show it (pictures and all), and prints it. GTK must
// have been initialised. Both run the main loop until the page is printed
// or has failed, and give up on a page that will not load or print.
// `resources` serves the "res:" addresses; `modulePath` names the
// executable in them.

// Writes the page to the PDF file `path` (replaced if it exists). False,
// with `error` set to a sentence for the user, when nothing was written.
bool ExportPdf(const Resources& resources, const std::string& modulePath,
               const PrintedPage& page, const std::string& path, std::string* error);

// Shows the print dialog for the page over `parent` and prints it as the
// user chooses. False, with `error` set, when printing failed (not when
// the user cancelled).
bool PrintWithDialog(const Resources& resources, const std::string& modulePath,
                     const PrintedPage& page, GtkWindow* parent, std::string* error);

}  // namespace pellmark

#endif  // PELLMARK_GTK_PDF_EXPORT_H_
