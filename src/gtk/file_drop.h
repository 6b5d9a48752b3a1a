#ifndef PELLMARK_PLATFORM_GTK_FILE_DROP_H_
#define PELLMARK_PLATFORM_GTK_FILE_DROP_H_

#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace pellmark {

// Lets files dragged from other programs (a file manager) be dropped
// anywhere on `window` to be opened. Over `browser` such drags are handed
// on to the window, since the browser would navigate to the dropped file;
// drags from within the page stay the browser's.
//
// `open` gets the local path of the first file dropped; it runs from the
// main loop once the drop itself is over, so the program that the file
// came from is not kept waiting while the file opens. Drops of anything
// but local files are refused. Both widgets must outlive nothing: the
// state goes with `window`.
void AcceptFileDrops(GtkWidget* window, GtkWidget* browser,
                     std::function<void(const std::string&)> open);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_FILE_DROP_H_
