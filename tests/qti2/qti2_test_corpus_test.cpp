// Every QTI 2.x and 3.0 test of the second corpus, loose or a package's
// test resource, lists each of its item references, and each listed item
// opens: its page, or the line that says its file is not there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/pellmark_doc.h"
#include "package/qti_head.h"
#include "pages/item_address.h"
#include "qti2/qti2_test_file.h"
#include "support/qti2_corpus.h"
#include "support/recording_host.h"

namespace pellmark {
namespace {

namespace fs = std::filesystem;

// The item references the text holds, counted from its tags alone;
// those inside comments are not there.
size_t ItemRefTags(std::string_view text) {
  size_t count = 0;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (text.substr(at).starts_with("<!--")) {
      at = text.find("-->", at);
      if (at == std::string_view::npos) break;
      continue;
    }
    size_t end = at + 1;
    while (end < text.size() && text[end] != '>' && text[end] != '/' && text[end] != ' ' &&
           text[end] != '\t' && text[end] != '\n' && text[end] != '\r')
      ++end;
    std::string_view name = text.substr(at + 1, end - at - 1);
    if (const size_t colon = name.find(':'); colon != std::string_view::npos)
      name.remove_prefix(colon + 1);
    if (name == "assessmentItemRef" || name == "qti-assessment-item-ref") ++count;
  }
  return count;
}

struct Counts {
  int tests = 0;
  int itemsOpened = 0;
  int stimuliShown = 0;
};

// The test the document holds lists every item reference as a link, and
// each link opens.
void ExpectTestListed(const CPellmarkDoc& doc, const std::string& name, Counts* counts) {
  const XmlDocument& qti = doc.GetQtiDocument();
  ASSERT_NE(qti2::TestRootOf(qti), -1) << name;
  const std::vector<ItemAddress> items = ItemAddresses(qti);
  EXPECT_EQ(items.size(), ItemRefTags(qti.text())) << name;
  const std::string list = doc.GetItemListHtml();
  for (const ItemAddress& item : items) {
    EXPECT_NE(list.find("<a href='#" + item.address + "'>"), std::string::npos)
        << name << " " << item.address;
    const std::string page = doc.GetItemPreviewHtml(item.address);
    EXPECT_EQ(page.find("was not found"), std::string::npos) << name << " " << item.address;
    if (page.find("is not in the package") == std::string::npos) ++counts->itemsOpened;
    if (page.find("class=\"qti-shared-stimulus") != std::string::npos &&
        page.find("qti-missing") == std::string::npos)
      ++counts->stimuliShown;
  }
  ++counts->tests;
}

TEST(Qti2TestCorpusTest, EveryLooseTestListsItsItems) {
  Counts counts;
  for (const fs::path& path : qti2_corpus::Files(".xml")) {
    XmlDocument head;
    head.Parse(FileHeadInFolder(path.parent_path().string(), path.filename().string()));
    if (qti2::TestRootOf(head) == -1) continue;
    RecordingHost host;
    CPellmarkDoc doc(host);
    ASSERT_TRUE(doc.OnOpenDocument(path.string())) << path;
    ASSERT_EQ(doc.GetDocumentKind(), QtiFile) << path;
    ExpectTestListed(doc, path.string(), &counts);
  }
  EXPECT_GT(counts.tests, 50);
  EXPECT_GT(counts.itemsOpened, 0);
}

TEST(Qti2TestCorpusTest, EveryPackagedTestListsItsItems) {
  const std::vector<fs::path> packages = qti2_corpus::Packages();
  Counts counts;
  for (const fs::path& package : packages) {
    RecordingHost host;
    CPellmarkDoc doc(host);
    if (!doc.OnOpenDocument(package.string()) || !doc.IsPackage()) continue;
    const std::vector<PackageResource> resources = doc.GetPackage().resources;
    for (const PackageResource& resource : resources) {
      if (!resource.type.starts_with("imsqti_test_xmlv")) continue;
      const std::string name = package.string() + "!/" + resource.Href();
      EXPECT_EQ(resource.Kind(), KindQti) << name;
      if (!doc.LoadQtiFile(doc.GetContentDirectory() + "/" + resource.Href())) continue;
      doc.ShowItemList(nullptr);
      // A stimulus typed as a test (as one manifest has it) is no test.
      if (qti2::TestRootOf(doc.GetQtiDocument()) == -1) continue;
      ExpectTestListed(doc, name, &counts);
    }
    doc.OnCloseDocument();
  }
  EXPECT_GT(counts.tests, 50);
  // Packages carry their items: most references open, and the shared
  // stimuli of their items beside them.
  EXPECT_GT(counts.itemsOpened, 200);
  EXPECT_GT(counts.stimuliShown, 0);
}

}  // namespace
}  // namespace pellmark
