#include <string>

#include "gtk/gobject_ptr.h"
#include "gtk/main_window.h"
#include "ui/about_box.h"

namespace pellmark {

void RunAboutDialog(GtkWindow* parent, const Resources& resources) {
  GtkWidget* dialog = gtk_dialog_new_with_buttons(
      std::string(AboutCaption).c_str(), parent,
      static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), nullptr,
      nullptr);
  gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
  GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 16);
  gtk_container_set_border_width(GTK_CONTAINER(row), 12);

  GObjectPtr<GdkPixbuf> icon(LoadResourcePixbuf(resources, "PELLMARK.PNG"));
  if (icon) {
    GtkWidget* image = gtk_image_new_from_pixbuf(icon.get());
    gtk_widget_set_valign(image, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), image, FALSE, FALSE, 0);
  }
  GtkWidget* texts = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
  GtkWidget* product = gtk_label_new(std::string(AboutProductLine).c_str());
  gtk_label_set_xalign(GTK_LABEL(product), 0.0f);
  gtk_box_pack_start(GTK_BOX(texts), product, FALSE, FALSE, 0);
  GtkWidget* second = gtk_label_new(std::string(AboutSecondLine).c_str());
  gtk_label_set_xalign(GTK_LABEL(second), 0.0f);
  gtk_box_pack_start(GTK_BOX(texts), second, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(row), texts, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(content), row, TRUE, TRUE, 0);

  GtkWidget* ok = gtk_dialog_add_button(GTK_DIALOG(dialog), std::string(AboutButton).c_str(),
                                        GTK_RESPONSE_OK);
  gtk_widget_set_can_default(ok, TRUE);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  gtk_widget_grab_default(ok);
  gtk_widget_show_all(dialog);
  gtk_widget_grab_focus(ok);
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace pellmark
