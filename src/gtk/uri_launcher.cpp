#include "gtk/uri_launcher.h"

#include <cstdio>

#include "gtk/gobject_ptr.h"

namespace pellmark {

namespace {
bool echoLaunches = false;
}  // namespace

void EchoLaunchesInstead() { echoLaunches = true; }

bool HasProgramFor(const std::string& uri) {
  GCharPtr scheme(g_uri_parse_scheme(uri.c_str()));
  if (!scheme) return false;
  // Where the desktop's portal opens addresses, it knows the programs.
  if (g_getenv("FLATPAK_ID") != nullptr || g_getenv("SNAP") != nullptr) return true;
  GAppInfo* program = g_app_info_get_default_for_uri_scheme(scheme.get());
  if (program == nullptr) return false;
  g_object_unref(program);
  return true;
}

bool LaunchUri(GtkWidget* from, const std::string& uri, std::string* error) {
  if (echoLaunches) {
    std::fprintf(stderr, "pellmark launch: %s\n", uri.c_str());
    return true;
  }
  if (!HasProgramFor(uri)) {
    *error = "no program for this address";
    return false;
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
