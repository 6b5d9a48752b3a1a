/*
 * Shortens a UTF-8 path for a recent-file menu entry. A path that fits is kept whole; otherwise
 * the folder's start is cut at a code-point boundary and followed by an ellipsis and the last
 * "/name".
 */
#include "ui/recent_file_label.h"

namespace pellmark {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// Bytes of the form 10xxxxxx continue a UTF-8 sequence, so counting only the other bytes counts
// code points.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}

// The longest start of `text` with at most `characters` code points.
std::string_view LeadingCharacters(std::string_view text, size_t characters) {
  size_t end = 0;
  for (size_t seen = 0; end < text.size(); ++end) {
    // Breaks on the lead byte that would start code point `characters`+1, so a multibyte character
    // is never split; with 0 it returns empty.
    if (!IsContinuationByte(text[end]) && seen++ == characters) break;
  }
  return text.substr(0, end);
}

}  // namespace

std::string RecentFileLabel(std::string_view path, size_t width) {
  if (CountCharacters(path) <= width) return std::string(path);
  const size_t slash = path.rfind('/');
  // A path without any slash has no folder to cut, so it stays whole however long.
  if (slash == std::string_view::npos) return std::string(path);
  const std::string_view folder = path.substr(0, slash);
  const std::string_view tail = path.substr(slash);  // "/name"
  const size_t fixed = CountCharacters(kEllipsis) + CountCharacters(tail);
  // Example: width 10 and tail "/abcdef" (7) plus the ellipsis (1) leave room 2; a tail of 9 or
  // more leaves 0.
  const size_t room = width > fixed ? width - fixed : 0;
  return std::string(LeadingCharacters(folder, room)) + std::string(kEllipsis) +
         std::string(tail);
}

}  // namespace pellmark
