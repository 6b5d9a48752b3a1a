#ifndef PELLMARK_PLATFORM_GTK_GTK_HOST_H_
#define PELLMARK_PLATFORM_GTK_GTK_HOST_H_

#include <gtk/gtk.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"

namespace pellmark {

// Message boxes as GTK dialogs, modal over the main window once it exists;
// web addresses go to the desktop's default browser.
class GtkHost final : public Host {
 public:
  void SetParent(GtkWindow* parent) { parent_ = parent; }
  // For the end-to-end tests, which run without anyone to press OK:
  // messages go to stderr as "pellmark message: TEXT" instead of a box.
  void EchoMessagesInstead() { echoMessages_ = true; }
  MessageAnswer ShowMessage(std::string_view text,
                            MessageButtons buttons) override;
  bool OpenInSystemBrowser(std::string_view url) override;

  // Every message shown so far, as shown.
  const std::vector<std::string>& shownMessages() const { return shownMessages_; }

 private:
  GtkWindow* parent_ = nullptr;
  bool echoMessages_ = false;
  std::vector<std::string> shownMessages_;
};

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_GTK_HOST_H_
