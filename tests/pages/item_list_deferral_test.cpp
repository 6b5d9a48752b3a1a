// A long list page holds its later rows back for a script to insert after
// the first paint; taking the template and script out again must give the
// page as built, row for row.
#include <gtest/gtest.h>

#include <string>

#include "pages/item_list.h"
#include "pages/item_list_deferral.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

constexpr const char kHead[] = "<html><head></head><body><h2>QTI Items</h2><table><tr><td>";
constexpr const char kTail[] = "</td></tr></table></body></html>";

// A list page of `count` items, whose titles hold what a row must not be cut
// at: an escaped tag, an end of link and a line break written as text.
std::string ListPage(int count) {
  std::string qti = "<questestinterop>";
  for (int n = 1; n <= count; ++n) {
    qti += "<item ident='i" + std::to_string(n) + "' title='Row " + std::to_string(n) +
           (n % 3 == 0 ? " &lt;/a&gt;&lt;br&gt; 'x'" : "") + "'/>";
  }
  qti += "<item ident='plain'><presentation><material><mattext>The last one"
         "</mattext></material></presentation></item></questestinterop>";
  XmlDocument document;
  document.Parse(qti);
  return kHead + ItemListHtml(document) + kTail;
}

// `page` with the held rows' template tags and the script taken out.
std::string Undeferred(std::string page) {
  const std::string open = "<template id='pellmark-held-rows'>";
  const size_t at = page.find(open);
  if (at == std::string::npos) return page;
  page.erase(at, open.size());
  const size_t close = page.find("</template>", at);
  const size_t scriptEnd = page.find("</script>", close);
  if (close == std::string::npos || scriptEnd == std::string::npos) return "malformed";
  page.erase(close, scriptEnd + std::string("</script>").size() - close);
  return page;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(ItemListDeferralTest, HoldsBackTheRowsAfterTheFirstOnesInOrder) {
  struct Case {
    int items;
    size_t shown;
    bool held;
  };
  // The page's rows are the items plus one; up to twice `shown` stay put.
  const Case cases[] = {{0, 2, false}, {3, 2, false}, {4, 2, true},
                        {10, 2, true}, {399, 200, false}, {1000, 200, true}};
  for (const Case& c : cases) {
    const std::string page = ListPage(c.items);
    const std::string deferred = WithListRowsDeferred(page, c.shown);
    const std::string where = std::to_string(c.items) + " items, " + std::to_string(c.shown);
    if (!c.held) {
      EXPECT_EQ(deferred, page) << where;
      continue;
    }
    EXPECT_EQ(Undeferred(deferred), page) << where;
    const std::string before = deferred.substr(0, deferred.find("<template"));
    EXPECT_EQ(Count(before, "<br>\n"), c.shown) << where;
    EXPECT_TRUE(before.ends_with("</a><br>\n")) << where;
    EXPECT_NE(deferred.find("The last one</a><br>\n</template><script>"), std::string::npos)
        << where;
    EXPECT_TRUE(deferred.ends_with(std::string("</script>") + kTail)) << where;
    EXPECT_NE(deferred.find(kCompleteListEvent), std::string::npos) << where;
  }
}

TEST(ItemListDeferralTest, APageWithoutListRowsComesBackAsItIs) {
  for (const std::string& page :
       {std::string(""), std::string("<html><body><p>No items</p></body></html>")}) {
    EXPECT_EQ(WithListRowsDeferred(page, 0), page);
  }
}

}  // namespace
}  // namespace pellmark
