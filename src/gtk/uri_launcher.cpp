#include "gtk/uri_launcher.h"

#include <cstdio>

#include "gtk/gobject_ptr.h"

namespace pellmark {

namespace {
bool echoLaunches = false;
}  // namespace

void EchoLaunchesInstead() { echoLaunches = true; }

bool LaunchUri(GtkWidget* from, const std::string& uri, std::string* error) {
  if (echoLaunches) {
    std::fprintf(stderr, "pellmark launch: %s\n", uri.c_str());
    return true;
  }
  GtkWidget* toplevel = from == nullptr ? nullptr : gtk_widget_get_toplevel(from);
  GError* raw = nullptr;
  gboolean launched = gtk_show_uri_on_window(
      toplevel != nullptr && GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr,
      uri.c_str(), GDK_CURRENT_TIME, &raw);
  GErrorPtr failure(raw);
  if (!launched) *error = failure ? failure->message : "no program for this address";
  return launched != FALSE;
}

}  // namespace pellmark
