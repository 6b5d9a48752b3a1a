#ifndef PELLMARK_PLATFORM_GTK_URI_LAUNCHER_H_
#define PELLMARK_PLATFORM_GTK_URI_LAUNCHER_H_

#include <gtk/gtk.h>

#include <string>

namespace pellmark {

// Hands `uri` to the desktop's default program for it (the system's web
// browser for "http:" and "https:"), over the window that holds `from`.
// Returns false, with the system's reason in `error`, when no program took
// it.
bool LaunchUri(GtkWidget* from, const std::string& uri, std::string* error);

// For the end-to-end tests: from now on LaunchUri prints the address to
// stderr as "pellmark launch: URI" instead of launching anything.
void EchoLaunchesInstead();

// Whether a program of the desktop opens addresses like `uri` (a web
// browser for "https:", a mail program for "mailto:"). GTK would
// otherwise report such an address opened while nothing happens.
bool HasProgramFor(const std::string& uri);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_URI_LAUNCHER_H_
