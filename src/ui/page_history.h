#ifndef PELLMARK_UI_PAGE_HISTORY_H_
#define PELLMARK_UI_PAGE_HISTORY_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/doc_codes.h"

namespace pellmark {

// One page the HTML view showed, with what it takes to show it again as
// it was: the text itself (a result page is never evaluated twice) or the
// address, and the view's state that steers the page's links and forms.
struct HistoryPage {
  enum Kind { Html, Address };
  Kind kind = Html;
  // The HTML text, or the address; "" for an item list, which is built
  // again from its QTI text when it comes back.
  std::string content;
  std::string charset;  // of the HTML text
  PageMode mode = NoPage;
  std::string itemIdent;
  // Which QTI text the item pages were built from (the view counts them).
  int qtiText = 0;
  // The tree node selected when the page showed (0 for none).
  uint64_t treeNode = 0;
  // For an item's form: the answers posted from it, which it shows again
  // when it comes back.
  std::vector<unsigned char> answers;

  bool operator==(const HistoryPage&) const = default;
};

// The pages shown since the current document was opened, oldest first,
// with a position that Back and Forward move. Showing a new page drops the
// pages ahead of the position, as a web browser does. At most Capacity
// pages are kept; the oldest go first.
class PageHistory {
 public:
  static constexpr size_t Capacity = 50;

  void Clear();
  // Adds `page` after the current one; a page the same as the current one
  // replaces it instead (a page shown twice in a row is one step).
  void Push(HistoryPage page);
  // Puts `page` in the current one's place (a reload); pushes it when the
  // history is empty.
  void ReplaceCurrent(HistoryPage page);
  // Drops the current page when it is the address `address` (a navigation
  // that failed); the page before it becomes current.
  void DropFailedAddress(const std::string& address);

  // Keeps the answers posted from the current page with it.
  void KeepAnswers(std::vector<unsigned char> answers);

  // Moves one step and returns the page to show; null, moving nowhere, at
  // either end.
  const HistoryPage* Back();
  const HistoryPage* Forward();
  // Null when empty.
  const HistoryPage* Current() const;
  size_t size() const { return pages_.size(); }
  size_t position() const { return current_; }

 private:
  std::vector<HistoryPage> pages_;
  size_t current_ = 0;  // meaningful only when pages_ is not empty
};

}  // namespace pellmark

#endif  // PELLMARK_UI_PAGE_HISTORY_H_
