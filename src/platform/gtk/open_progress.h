#ifndef PELLMARK_PLATFORM_GTK_OPEN_PROGRESS_H_
#define PELLMARK_PLATFORM_GTK_OPEN_PROGRESS_H_

#include <gtk/gtk.h>

#include <string>

#include "document/zip_extraction.h"

namespace pellmark {

// "Extracting 3 of 40 entries, 1.2 of 9.5 MB..." for the status bar.
std::string ExtractProgressText(const ExtractProgress& progress);

// Shows an extraction's progress in `label` and lets the window repaint
// and take input while a large package is extracted. Whoever opens the
// file must keep commands from running meanwhile. `label` must outlive
// every use of the callback.
ExtractProgressCallback MakeOpenProgressDisplay(GtkLabel* label);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_OPEN_PROGRESS_H_
