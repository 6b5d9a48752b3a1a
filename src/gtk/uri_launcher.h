#ifndef PELLMARK_PLATFORM_GTK_URI_LAUNCHER_H_
#define PELLMARK_PLATFORM_GTK_URI_LAUNCHER_H_

#include <gtk/gtk.h>

#include <string>

namespace pellmark {

// Hands `uri` to the desktop's default program for it (the system's web
// browser for "http:" and "https:"), over the window that holds `from`.
// Returns false, with the system's reason in `error`, when no program took
// it. With PELLMARK_TEST_MESSAGES set, as in the end-to-end tests, the
// address is printed to stderr as "pellmark launch: URI" instead.
bool LaunchUri(GtkWidget* from, const std::string& uri, std::string* error);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_URI_LAUNCHER_H_
