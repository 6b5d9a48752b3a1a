#ifndef PELLMARK_PLATFORM_GTK_GTK_HOST_H_
#define PELLMARK_PLATFORM_GTK_GTK_HOST_H_

#include <gtk/gtk.h>

#include "common/host.h"

namespace pellmark {

// Message boxes as GTK dialogs, modal over the main window once it exists;
// web addresses go to the desktop's default browser.
class GtkHost final : public Host {
 public:
  void SetParent(GtkWindow* parent) { parent_ = parent; }
  MessageAnswer ShowMessage(std::string_view text,
                            MessageButtons buttons) override;
  bool OpenInSystemBrowser(std::string_view url) override;

 private:
  GtkWindow* parent_ = nullptr;
};

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_GTK_HOST_H_
