#ifndef PELLMARK_RENDER_DECLARED_ENTITY_H_
#define PELLMARK_RENDER_DECLARED_ENTITY_H_

#include <string>
#include <string_view>

namespace pellmark {

// The system address an entity of the document's type declaration in
// `text` gives `name` (<!ENTITY name SYSTEM "address" NDATA type>), or ""
// when none is declared. An entityref attribute names a file this way.
std::string DeclaredEntityAddress(std::string_view text, std::string_view name);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_DECLARED_ENTITY_H_
