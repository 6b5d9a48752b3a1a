#ifndef PELLMARK_PLATFORM_GTK_OPEN_PROGRESS_H_
#define PELLMARK_PLATFORM_GTK_OPEN_PROGRESS_H_

#include <gtk/gtk.h>

#include <functional>
#include <string>

#include "archive/zip_extraction.h"

namespace pellmark {

// "Extracting 3 of 40 entries, 1.2 of 9.5 MB..." for the status bar.
std::string ExtractProgressText(const ExtractProgress& progress);

// Shows an extraction's progress through `showText` (the status bar) and
// lets `window` repaint and take input while a large package is
// extracted; a window not shown yet (a file named on the command line
// opens first) is shown, so that a long wait has something on screen.
// Whoever opens the file must keep commands from running meanwhile.
// `showCancel` is called with true when progress first shows (a Cancel
// control may appear then); the extraction stops at the next refresh once
// `cancelled` says so. `window` must outlive every use of the callback.
ExtractProgressCallback MakeOpenProgressDisplay(
    GtkWidget* window, std::function<void(const std::string&)> showText,
    std::function<void(bool)> showCancel, std::function<bool()> cancelled);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_OPEN_PROGRESS_H_
