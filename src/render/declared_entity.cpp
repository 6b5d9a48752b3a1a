#include "render/declared_entity.h"

namespace pellmark {

std::string DeclaredEntityAddress(std::string_view text, std::string_view name) {
  if (name.empty()) return std::string();
  const std::string opening = "<!ENTITY";
  for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
    size_t p = text.find_first_not_of(" \t\r\n", at + opening.size());
    if (p == std::string::npos || text.compare(p, name.size(), name) != 0) continue;
    p += name.size();
    const size_t system = text.find_first_not_of(" \t\r\n", p);
    if (system == p || system == std::string::npos || text.compare(system, 6, "SYSTEM") != 0) continue;
    const size_t quote = text.find_first_of("\"'", system + 6);
    if (quote == std::string::npos) return std::string();
    const size_t end = text.find(text[quote], quote + 1);
    if (end == std::string::npos) return std::string();
    return std::string(text.substr(quote + 1, end - quote - 1));
  }
  return std::string();
}

}  // namespace pellmark
