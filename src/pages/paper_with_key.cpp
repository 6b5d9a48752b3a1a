/*
 * Supplies paper options whose afterItem hook writes an answer-key block under each item. The key
 * is built from that item's element in the paper's own document.
 */
#include "pages/paper_with_key.h"

#include "pages/answer_key_page.h"

namespace pellmark {

PaperOptions AnswerKeyPaperOptions(const PaperSource& source) {
  PaperOptions options;
  options.afterItem = [&source](const ItemAddress& item) {
    return "<div class='paper-key'><h3>Answer key</h3>\n" +
           AnswerKeyHtml(ItemSource(source.qti, item.block), source.baseLocation,
                         source.utf8Page, source.host) +
           "</div>\n";
  };
  return options;
}

}  // namespace pellmark
