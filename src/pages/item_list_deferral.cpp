#include "pages/item_list_deferral.h"

#include <string_view>

namespace pellmark {

namespace {

// Every row of the list ends so; a title or first words cannot hold it, as
// their "<" is escaped.
constexpr std::string_view kRowEnd = "</a><br>\n";
constexpr std::string_view kFirstRow = "<a href='#";

// Moves the template's rows in front of it two frames on, after the first
// rows have been painted. WebKit lays a laid-out cell out again for every
// few inline rows added to it (seconds for 10,000 rows), so the cell leaves
// the layout while they go in and comes back whole, as when first shown
// (half a second); nothing is painted in between, and the scroll position
// is kept.
constexpr std::string_view kInsertRowsScript = R"(<script>
(function () {
  var held = document.getElementById('pellmark-held-rows');
  var script = document.currentScript;
  function insertAll() {
    if (!held.isConnected) return;
    var cell = held.parentNode;
    var x = window.scrollX, y = window.scrollY;
    var display = cell.style.display;
    cell.style.display = 'none';
    void cell.offsetHeight;
    cell.insertBefore(held.content, held);
    held.remove();
    script.remove();
    cell.style.display = display;
    window.scrollTo(x, y);
    window.removeEventListener('beforeprint', insertAll);
    document.removeEventListener('pellmark-complete-list', insertAll);
  }
  window.addEventListener('beforeprint', insertAll);
  document.addEventListener('pellmark-complete-list', insertAll);
  requestAnimationFrame(function () { requestAnimationFrame(insertAll); });
})();
</script>)";

// The offset just past the `count`th row end at or after `from`, or npos.
size_t AfterRows(const std::string& page, size_t from, size_t count) {
  size_t at = from;
  for (size_t n = 0; n < count; ++n) {
    at = page.find(kRowEnd, at);
    if (at == std::string::npos) return at;
    at += kRowEnd.size();
  }
  return at;
}

}  // namespace

std::string WithListRowsDeferred(std::string page, size_t shownAtOnce) {
  const size_t first = page.find(kFirstRow);
  if (first == std::string::npos) return page;
  const size_t shownEnd = AfterRows(page, first, shownAtOnce);
  if (shownEnd == std::string::npos || AfterRows(page, shownEnd, shownAtOnce + 1) == std::string::npos)
    return page;
  const size_t lastEnd = page.rfind(kRowEnd) + kRowEnd.size();
  std::string held = "<template id='pellmark-held-rows'>";
  held.append(page, shownEnd, lastEnd - shownEnd);
  held += "</template>";
  held += kInsertRowsScript;
  page.replace(shownEnd, lastEnd - shownEnd, held);
  return page;
}

}  // namespace pellmark
