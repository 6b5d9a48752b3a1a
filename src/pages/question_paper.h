#ifndef PELLMARK_PAGES_QUESTION_PAPER_H_
#define PELLMARK_PAGES_QUESTION_PAPER_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"
#include "pages/item_address.h"
#include "xml/xml_document.h"

namespace pellmark {

// What goes on a question paper besides the questions.
struct PaperOptions {
  // HTML added under each item, inside its block (the answer key, when the
  // paper is printed with it); empty: nothing.
  std::function<std::string(const ItemAddress&)> afterItem;
};

// The QTI text a paper is printed from and how its pages are served.
struct PaperSource {
  const XmlDocument& qti;
  // Goes before relative picture addresses, as on the item previews.
  std::string baseLocation;
  bool utf8Page = true;
  // The executable's path in the "res:" addresses of the style sheet.
  std::string modulePath;
  // The heading when the text names no quiz, bank or test of its own (the
  // file's name, say).
  std::string fallbackTitle;
  // Hears the XML reader's debug box; null means DefaultHost().
  Host* host = nullptr;
};

// The title on top of a paper: the title of the text's first assessment,
// else of its first objectbank or section, else `fallback`. Raw, as the
// file has it.
std::string PaperTitle(const XmlDocument& qti, std::string_view fallback);

// The printable question paper of `items` (every listed item when empty):
// the title, then each item numbered from 1, as its preview shows it but
// with every control disabled, no Submit, no hints or solutions, and
// choices in a fixed order so that two prints agree. A print style sheet
// starts each item on a new page and keeps it whole where it fits.
std::string QuestionPaperHtml(const PaperSource& source,
                              const std::vector<ItemAddress>& items = {},
                              const PaperOptions& options = {});

}  // namespace pellmark

#endif  // PELLMARK_PAGES_QUESTION_PAPER_H_
