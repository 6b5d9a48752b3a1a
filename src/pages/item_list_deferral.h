#ifndef PELLMARK_PAGES_ITEM_LIST_DEFERRAL_H_
#define PELLMARK_PAGES_ITEM_LIST_DEFERRAL_H_

#include <cstddef>
#include <string>

namespace pellmark {

// The item list page as the window shows it. A long list reaches the
// screen sooner when only its first rows are laid out before the first
// paint: the rows after the first `shownAtOnce` (of the links that
// AppendItemListHtml writes) move into an inert <template> behind them,
// and a script of the page inserts them all after that paint. The finished page holds the same rows in the
// same place; the template and script then remove themselves.
//
// The script completes the list at once on the page's "beforeprint"
// event and on kCompleteListEvent, which the window sends before a search
// of the page, so that printing and searching always see every item.
// A page with no more rows than twice `shownAtOnce` comes back as it is.
inline constexpr size_t kRowsShownAtOnce = 200;
std::string WithListRowsDeferred(std::string page, size_t shownAtOnce = kRowsShownAtOnce);

// The event, dispatched on the document, that makes the page insert every
// row still held back.
inline constexpr const char kCompleteListEvent[] = "pellmark-complete-list";

}  // namespace pellmark

#endif  // PELLMARK_PAGES_ITEM_LIST_DEFERRAL_H_
