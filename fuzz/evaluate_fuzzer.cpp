// Evaluates arbitrary item text against an arbitrary posted body. The input
// is the body, a NUL byte, then the item text (all item text when there is
// no NUL).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/host.h"
#include "pages/item_address.h"
#include "pages/preview_and_evaluate.h"
#include "xml/xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pellmark::SilentHost host;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view body, item = input;
  if (std::size_t nul = input.find('\0'); nul != std::string_view::npos) {
    body = input.substr(0, nul);
    item = input.substr(nul + 1);
  }
  pellmark::EvaluateItem(body, item, "file:///fuzz/", 0, &host);

  // The same text as a whole QTI file, through the item pages' lookup.
  pellmark::XmlDocument qti(&host);
  qti.Parse(std::string(item));
  int first = qti.FindNext("item", -1);
  if (first != -1) {
    int found = pellmark::FindItemByAddress(qti, qti.Attribute(first, "ident"));
    if (found != -1) {
      pellmark::EvaluateItem(body, qti.ElementXml(found), "file:///fuzz/", 0, &host);
    }
  }
  return 0;
}
