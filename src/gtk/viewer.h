#ifndef PELLMARK_GTK_VIEWER_H_
#define PELLMARK_GTK_VIEWER_H_

#include <functional>

#include "gtk/gtk_host.h"
#include "gtk/main_window.h"

namespace pellmark {

// What a program built around the viewer adds to it (the end-to-end tests'
// scripted build); the installed program adds nothing.
struct ViewerHooks {
  // Before anything is shown.
  std::function<void(GtkHost&)> configureHost;
  // Once the window has started, before the main loop runs.
  std::function<void(MainWindow&)> started;
};

// The desktop program: parses the command line, opens the window on the
// file it names and runs until the window ends. Returns the exit status.
int RunViewer(int argc, char** argv, const ViewerHooks& hooks = {});

}  // namespace pellmark

#endif  // PELLMARK_GTK_VIEWER_H_
