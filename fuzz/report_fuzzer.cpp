// Checks every item of arbitrary QTI text as the content report does, and
// holds the JSON string writer to its promise: whatever the bytes, the
// result is clean UTF-8 without raw control characters.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/host.h"
#include "report/item_check.h"
#include "report/json_string.h"
#include "xml/xml_document.h"

namespace {

bool IsCleanUtf8(const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[at]);
    size_t length = c < 0x80 ? 1 : c >= 0xF5 ? 0 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || c < 0x20 || at + length > text.size()) return false;
    for (size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
    at += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pellmark::SilentHost host;
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (!IsCleanUtf8(pellmark::JsonString(input))) __builtin_trap();

  pellmark::XmlDocument qti(&host);
  qti.Parse(input);
  int checked = 0;
  for (int i = qti.FindNext("item", 0); i != -1 && checked < 16;
       i = qti.FindNext("item", i), ++checked) {
    pellmark::ItemCheck check =
        pellmark::CheckItem(qti, i, "/nonexistent-fuzz-folder", &host);
    for (const auto& response : check.responses)
      if (response.typeString.find('\'') != std::string::npos) __builtin_trap();
  }
  return 0;
}
