#include "gtk/viewer.h"

#include <gtk/gtk.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/file_url.h"
#include "common/path_names.h"
#include "document/pellmark_doc.h"
#include "archive/temp_directory.h"
#include "archive/termination_watchdog.h"
#include "document/xml_read_ahead.h"
#include "platform/content_files.h"
#include "gtk/gresource_resources.h"
#include "gtk/gtk_host.h"
#include "gtk/main_window.h"
#include "platform/settings_file.h"
#include "ui/command_line.h"

namespace pellmark {

namespace {

// The window that a termination signal asks to quit while the main loop runs.
std::atomic<MainWindow*> askedWindow{nullptr};

gboolean QuitWhenAsked_cb(gpointer) {
  if (MainWindow* window = askedWindow.load()) window->QuitWhenAsked();
  return G_SOURCE_REMOVE;
}

}  // namespace

int RunViewer(int argc, char** argv, const ViewerHooks& hooks) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine commandLine = ParseCommandLine(args);
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "pellmark: %s\n%s\n", commandLine.error.c_str(), CommandLineUsage);
    return 2;
  }
  // A large file takes as long to read as the window takes to build.
  if (!commandLine.file.empty()) StartXmlReadAhead(AbsolutePath(commandLine.file));
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "pellmark: cannot open the display %s; Pellmark needs a graphical "
                 "session (set DISPLAY or WAYLAND_DISPLAY, or run it under xvfb-run)\n",
                 display != nullptr && *display != '\0' ? display : "(none set)");
    return 1;
  }

  // Asked to end (logout, kill, Ctrl+C in a terminal), the viewer ends in
  // order, so that its extracted packages are removed; the watchdog removes
  // them and ends it when the main loop is too stuck for that.
  StartTerminationWatchdog([](int) { g_idle_add(QuitWhenAsked_cb, nullptr); });

  GtkHost host;
  if (hooks.configureHost) hooks.configureHost(host);
  SetDefaultHost(&host);
  // Item pages point at their pictures where the browser pane serves them.
  SetFileUrlScheme(ContentScheme);
  // Packages extracted by viewers that were killed take space until removed.
  RemoveAbandonedTemporaryDirectories();
  std::unique_ptr<Resources> resources = CreateBuiltInResources();
  SettingsFile settings(SettingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
  int status = 0;
  {
    MainWindow window(host, *resources, settings, CPellmarkDoc::GetModulePath());
    askedWindow.store(&window);
    if (!window.Start(commandLine)) {
      status = 1;
    } else {
      if (hooks.started) hooks.started(window);
      gtk_main();
    }
    askedWindow.store(nullptr);
  }
  SetDefaultHost(nullptr);
  return status;
}

}  // namespace pellmark
