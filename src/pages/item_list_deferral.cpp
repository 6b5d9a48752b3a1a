#include "pages/item_list_deferral.h"

#include <string_view>

namespace pellmark {

namespace {

// Every row of the list ends so; a title or first words cannot hold it, as
// their "<" is escaped.
constexpr std::string_view kRowEnd = "</a><br>\n";
constexpr std::string_view kFirstRow = "<a href='#";

// Moves the template's rows in front of it: a chunk a frame, each four times
// the last, as every chunk lays the whole cell out again; 10,000 rows go in
// two chunks. It starts two frames on, after the first rows have been
// painted.
constexpr std::string_view kInsertRowsScript = R"(<script>
(function () {
  var held = document.getElementById('pellmark-held-rows');
  var script = document.currentScript;
  var chunk = 2000;
  function insert(count) {
    var rows = held.content;
    var part = document.createDocumentFragment();
    for (var n = 0; n < count && rows.firstChild; ) {
      var node = rows.firstChild;
      part.appendChild(node);
      if (node.nodeName === 'BR') ++n;
    }
    held.parentNode.insertBefore(part, held);
    if (rows.firstChild) return true;
    held.remove();
    script.remove();
    window.removeEventListener('beforeprint', insertAll);
    document.removeEventListener('pellmark-complete-list', insertAll);
    return false;
  }
  function insertAll() { insert(Infinity); }
  function step() {
    if (!held.isConnected) return;
    if (insert(chunk)) {
      chunk *= 4;
      requestAnimationFrame(step);
    }
  }
  window.addEventListener('beforeprint', insertAll);
  document.addEventListener('pellmark-complete-list', insertAll);
  requestAnimationFrame(function () { requestAnimationFrame(step); });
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
