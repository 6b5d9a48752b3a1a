// QTI 2.x and 3.0 tests: a test file (alone or a package's test resource)
// lists its parts, sections and item references, each item opening its
// own file from inside the package; an item's shared stimuli are shown
// above it, read and cleaned as item bodies are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/pellmark_doc.h"
#include "pages/item_address.h"
#include "qti2/qti2_test_file.h"
#include "support/recording_host.h"

namespace pellmark {
namespace {

const std::string kPackage = std::string(PELLMARK_FIXTURES) + "/qti2/test_package";

struct ExpectedEntry {
  qti2::TestEntry::Kind kind;
  int depth;
  std::string identifier;
  std::string sections;  // the sections that hold it, joined with "/"
};

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "/") + part;
  return joined;
}

TEST(Qti2TestStructureTest, BothSpellingsGiveThePartsSectionsAndItemsInOrder) {
  using K = qti2::TestEntry;
  const struct {
    std::string file;
    std::vector<ExpectedEntry> entries;
  } cases[] = {
      {"tests/geo_v2p1.xml",
       {{K::Part, 0, "part1", ""},
        {K::Section, 1, "europe", ""},
        {K::ItemRef, 2, "capital", "europe"},
        {K::Section, 2, "rivers", "europe"},
        {K::ItemRef, 3, "river", "europe/rivers"},
        {K::Section, 1, "elsewhere", ""},
        {K::ItemRef, 2, "gone", "elsewhere"},
        {K::ItemRef, 2, "outside", "elsewhere"}}},
      {"tests/geo_v3p0.xml",
       {{K::Part, 0, "part1", ""},
        {K::Section, 1, "reading", ""},
        {K::ItemRef, 2, "danube", "reading"},
        {K::Section, 2, "more", "reading"},
        {K::ItemRef, 3, "river", "reading/more"},
        {K::Part, 0, "part2", ""},
        {K::SectionRef, 1, "extra", ""}}},
  };
  for (const auto& c : cases) {
    RecordingHost host;
    CPellmarkDoc doc(host);
    ASSERT_TRUE(doc.OnOpenDocument(kPackage + "/" + c.file)) << c.file;
    ASSERT_EQ(doc.GetDocumentKind(), QtiFile) << c.file;
    const XmlDocument& qti = doc.GetQtiDocument();
    const std::vector<qti2::TestEntry> entries =
        qti2::ReadTestEntries(qti, qti2::TestRootOf(qti));
    ASSERT_EQ(entries.size(), c.entries.size()) << c.file;
    for (size_t n = 0; n < entries.size(); ++n) {
      SCOPED_TRACE(c.file + " entry " + std::to_string(n));
      EXPECT_EQ(entries[n].kind, c.entries[n].kind);
      EXPECT_EQ(entries[n].depth, c.entries[n].depth);
      EXPECT_EQ(entries[n].identifier, c.entries[n].identifier);
      EXPECT_EQ(Joined(entries[n].sections), c.entries[n].sections);
    }
  }
}

// Opens the package and shows the test resource `identifier`.
void ShowTest(CPellmarkDoc& doc, const std::string& identifier) {
  ASSERT_TRUE(doc.OnOpenDocument(kPackage + "/imsmanifest.xml"));
  const PackageResource* test = doc.GetPackage().FindResource(identifier);
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->Kind(), KindQti);
  doc.ShowResource(nullptr, test);
}

TEST(Qti2TestDocumentTest, ATestResourceListsItsSectionsWithTheirItems) {
  RecordingHost host;
  CPellmarkDoc doc(host);
  ShowTest(doc, "geo21");
  EXPECT_EQ(doc.GetItemListHtml(),
            "<p class='take-test'><b><a href='#~take-test'>Take the test</a></b></p>\n"
            "<h4 class='test-part' style='margin-left:0em'>Part part1</h4>\n"
            "<h4 class='test-section' style='margin-left:2em'>Europe</h4>\n"
            "<div style='margin-left:4em'><a href='#capital'>The capital of France</a><br>\n</div>"
            "<h4 class='test-section' style='margin-left:4em'>Rivers</h4>\n"
            "<div style='margin-left:6em'><a href='#river'>The river of Paris</a><br>\n</div>"
            "<h4 class='test-section' style='margin-left:2em'>Elsewhere</h4>\n"
            "<div style='margin-left:4em'><a href='#gone'>gone <i>(its file is not in the "
            "package)</i></a><br>\n</div>"
            "<div style='margin-left:4em'><a href='#outside'>outside <i>(its file is not in "
            "the package)</i></a><br>\n</div>");
  std::vector<std::string> addresses;
  for (const ItemAddress& item : ItemAddresses(doc.GetQtiDocument()))
    addresses.push_back(item.address);
  EXPECT_EQ(addresses, (std::vector<std::string>{"capital", "river", "gone", "outside"}));
}

TEST(Qti2TestDocumentTest, EachItemOfATestOpensAndScoresFromItsOwnFile) {
  RecordingHost host;
  CPellmarkDoc doc(host);
  ShowTest(doc, "geo21");
  const std::string capital = doc.GetItemPreviewHtml("capital");
  EXPECT_NE(capital.find(R"(value="PARIS"> Paris)"), std::string::npos) << capital;
  const std::string river = doc.GetItemPreviewHtml("river");
  EXPECT_NE(river.find(R"(name="response:RESPONSE")"), std::string::npos) << river;

  const std::string right =
      doc.GetItemResultHtml("itemident=capital&seed=1&response%3ARESPONSE=PARIS", "capital");
  EXPECT_NE(right.find("<tr><td>SCORE</td><td>1</td></tr>"), std::string::npos) << right;
  const std::string wrong =
      doc.GetItemResultHtml("itemident=capital&seed=1&response%3ARESPONSE=LYON", "capital");
  EXPECT_NE(wrong.find("<tr><td>SCORE</td><td>0</td></tr>"), std::string::npos) << wrong;

  // A missing file and one outside the package are not read, whatever the
  // href says.
  for (const std::string address : {"gone", "outside"}) {
    for (const std::string& page :
         {doc.GetItemPreviewHtml(address), doc.GetItemResultHtml("seed=1", address)}) {
      EXPECT_NE(page.find("is not in the package"), std::string::npos) << page;
      EXPECT_EQ(page.find("capital\n"), std::string::npos) << page;
    }
  }
  EXPECT_NE(doc.GetItemPreviewHtml("nothing").find("was not found"), std::string::npos);
}

TEST(Qti2TestDocumentTest, ASharedStimulusShowsAboveItsItemCleanedAndInsideThePackage) {
  RecordingHost host;
  CPellmarkDoc doc(host);
  ShowTest(doc, "geo30");
  const std::string page = doc.GetItemPreviewHtml("danube");
  const size_t passage = page.find("The Danube flows through ten countries");
  const size_t question = page.find("Into which sea does the Danube flow?");
  ASSERT_NE(passage, std::string::npos) << page;
  ASSERT_NE(question, std::string::npos) << page;
  EXPECT_LT(passage, question);
  // The stimulus's addresses follow its own folder.
  EXPECT_NE(page.find("/test_package/passages/map.png\""), std::string::npos) << page;
  EXPECT_NE(page.find("/test_package/passages/passage.css\""), std::string::npos) << page;
  EXPECT_EQ(page.find("<script"), std::string::npos) << page;
  EXPECT_EQ(page.find("steal()"), std::string::npos) << page;
  // The second reference leads out of the package: not read.
  EXPECT_NE(page.find("The shared stimulus ../../capitals_v2p1.xml is not in the package"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("capital\n    of France"), std::string::npos) << page;
}

TEST(Qti2TestDocumentTest, ATestOpenedAloneReadsOnlyBesideItself) {
  RecordingHost host;
  CPellmarkDoc doc(host);
  ASSERT_TRUE(doc.OnOpenDocument(kPackage + "/tests/geo_v3p0.xml"));
  const std::string list = doc.GetItemListHtml();
  EXPECT_NE(list.find("Reading"), std::string::npos) << list;
  EXPECT_NE(list.find("Section extra (kept in extra_section.xml, not read)"), std::string::npos)
      << list;
  // Its items lie in a folder beside the test's: outside what it may read.
  EXPECT_NE(list.find("<a href='#danube'>danube <i>"), std::string::npos) << list;
  EXPECT_NE(doc.GetItemPreviewHtml("danube").find("is not in the package"), std::string::npos);
}

}  // namespace
}  // namespace pellmark
