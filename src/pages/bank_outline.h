#ifndef PELLMARK_PAGES_BANK_OUTLINE_H_
#define PELLMARK_PAGES_BANK_OUTLINE_H_

#include <string>
#include <vector>

#include "xml/xml_document.h"

namespace pellmark {

// One folder or question of a question bank's outline.
struct BankOutlineEntry {
  int depth = 0;  // 0 for a section that the bank holds itself
  bool section = false;
  std::string name;     // plain text, references decoded
  std::string address;  // a question's address (ItemAddress); "" for a section
  bool operator==(const BankOutlineEntry&) const = default;
};

// The sections of the objectbanks of `qti` as folders, each followed by
// what it holds (questions and sections, nested) in file order: a D2L
// question library keeps its questions so. A section is named by its
// title, else its ident, else "Section"; a question by its title, unless
// that only repeats its ident, else by its ident, else "Item N". Empty
// when no objectbank holds a section; questions outside every section are
// left out (the item list shows every question).
std::vector<BankOutlineEntry> BankSectionOutline(const XmlDocument& qti);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_BANK_OUTLINE_H_
