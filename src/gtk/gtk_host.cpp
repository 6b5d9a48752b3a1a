#include "gtk/gtk_host.h"

#include <cstdio>
#include <string>

#include "gtk/uri_launcher.h"

namespace pellmark {

MessageAnswer GtkHost::ShowMessage(std::string_view text,
                                   MessageButtons buttons) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    shown += text[i];
  }
  shownMessages_.push_back(shown);
  if (echoMessages_) {
    std::fprintf(stderr, "pellmark message: %s\n", shown.c_str());
    return MessageAnswer::Ok;
  }
  GtkWidget* dialog = gtk_message_dialog_new(
      parent_, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_WARNING,
      buttons == MessageButtons::OkCancel ? GTK_BUTTONS_OK_CANCEL : GTK_BUTTONS_OK,
      "%s", shown.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), "Pellmark");
  int response = gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  return response == GTK_RESPONSE_OK ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

bool GtkHost::OpenInSystemBrowser(std::string_view url) {
  const std::string address(url);
  if (!HasProgramFor(address)) return false;
  GError* error = nullptr;
  const gboolean shown = gtk_show_uri_on_window(parent_, address.c_str(),
                                                GDK_CURRENT_TIME, &error);
  if (error != nullptr) g_error_free(error);
  return shown != FALSE;
}

}  // namespace pellmark
