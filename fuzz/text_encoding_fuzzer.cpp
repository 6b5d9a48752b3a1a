// Reads the declared encoding of arbitrary bytes and checks that what comes
// back is always safe to put into a content type: a short well-formed name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text_encoding.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsWellFormedName(const std::string& name) {
  if (name.empty() || name.size() > 40) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool other = (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!letter && (i == 0 || !other)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string declared = pellmark::DeclaredXmlEncoding(text);
  Check(IsWellFormedName(declared));
  // Anything but the default or a byte-order-mark name is taken from the text.
  if (declared != "UTF-8" && declared.rfind("UTF-16", 0) != 0 && declared.rfind("UTF-32", 0) != 0) {
    Check(text.find(declared) != std::string_view::npos);
  }
  const std::string page = pellmark::PageCharsetForText(text);
  Check(IsWellFormedName(page));
  Check(page == declared || page == "UTF-8");
  return 0;
}
