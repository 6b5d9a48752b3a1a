#include "ui/item_link_address.h"

#include <glib.h>

#include "pages/item_address.h"

namespace pellmark {

std::string ItemAddressOfFragment(std::string_view fragment, const XmlDocument& qti) {
  std::string address(fragment);
  if (FindItemByAddress(qti, address) != -1) return address;
  char* decoded = g_uri_unescape_string(address.c_str(), nullptr);
  if (decoded == nullptr) return address;
  address = decoded;
  g_free(decoded);
  return address;
}

}  // namespace pellmark
