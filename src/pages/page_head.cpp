/*
 * Builds the style-sheet link, the page head and the logo address from the module path. Each
 * resource address has its apostrophes escaped so that it can sit inside a single-quoted
 * attribute.
 */
#include "pages/page_head.h"

#include "common/resource_names.h"
#include "form/form_text.h"

namespace pellmark {

std::string StyleSheetLink(std::string_view modulePath) {
  return "<link rel='stylesheet' href='" +
         EscapeApostrophes(ResourceUrl(modulePath, ResourceStyleSheet)) + "'>";
}

std::string PageHead(std::string_view modulePath) {
  return "<html><head>" + StyleSheetLink(modulePath) + "</head>";
}

std::string LogoAddress(std::string_view modulePath) {
  return EscapeApostrophes(ResourceUrl(modulePath, ResourceLogo));
}

}  // namespace pellmark
