#include "cli/standalone_page.h"

#include <cstdint>
#include <utility>

#include "cli/cli_document.h"
#include "cli/embedded_resources.h"
#include "document/pellmark_doc.h"
#include "pages/page_head.h"

namespace pellmark::cli {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::string out;
  size_t position = 0;
  while (true) {
    size_t found = text.find(from, position);
    if (found == std::string::npos) break;
    out.append(text, position, found - position);
    out += to;
    position = found + from.size();
  }
  out.append(text, position, std::string::npos);
  text = std::move(out);
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t group = (uint32_t{static_cast<unsigned char>(bytes[i])} << 16) |
                     (uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8) |
                     uint32_t{static_cast<unsigned char>(bytes[i + 2])};
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += kAlphabet[(group >> 6) & 63];
    out += kAlphabet[group & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t group = uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
    if (rest == 2) group |= uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string MakeStandalonePage(std::string page, std::string_view modulePath,
                               std::string_view styleSheet,
                               std::string_view logoGif) {
  std::string style = "<style>\n";
  style += styleSheet;
  style += "</style>";
  ReplaceAll(page, StyleSheetLink(modulePath), style);
  if (!logoGif.empty()) {
    ReplaceAll(page, LogoAddress(modulePath),
               "data:image/gif;base64," + Base64Encode(logoGif));
  }
  return page;
}

std::string_view BuiltInStyleSheet() {
  return std::string_view(reinterpret_cast<const char*>(kEmbeddedStyleSheet),
                          kEmbeddedStyleSheetSize);
}

std::string_view BuiltInLogoGif() {
  return std::string_view(reinterpret_cast<const char*>(kEmbeddedLogoGif),
                          kEmbeddedLogoGifSize);
}

int WriteItemPage(std::string page, bool standalone) {
  if (standalone) {
    page = MakeStandalonePage(std::move(page), CPellmarkDoc::GetModulePath(),
                              BuiltInStyleSheet(), BuiltInLogoGif());
  }
  return WriteStdout(page) ? 0 : 1;
}

}  // namespace pellmark::cli
