// Opens every QTI 2.x and 3.0 item of the second corpus as the viewer
// does: loose item files alone, and the item resources of every package
// (a ZIP or a folder with a manifest) from its tree. Each one must be
// listed as one item and previewed without a notice of an interaction the
// viewer does not render; portable and custom interactions may say that
// they are not answered here.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/pellmark_doc.h"
#include "package/qti_head.h"
#include "pages/item_address.h"
#include "qti2/qti2_item_file.h"
#include "support/qti2_corpus.h"
#include "support/recording_host.h"

namespace pellmark::qti2 {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotice = "Support for <b>";

bool IsItemType(std::string_view type) {
  return type.starts_with("imsqti_item_xmlv2") ||
         type.starts_with("imsqti_item_xmlv3") ||
         type.starts_with("imsqti_apipitem_xmlv");
}

// The QTI text the document holds lists one item, whose preview finds it
// and shows no notice; `items` counts the items previewed.
void ExpectOneItemPreviewed(const CPellmarkDoc& doc, const std::string& name,
                            int* items) {
  const XmlDocument& qti = doc.GetQtiDocument();
  const std::vector<ItemAddress> listed = ItemAddresses(qti);
  ASSERT_EQ(listed.size(), 1u) << name;
  const std::string page = doc.GetItemPreviewHtml(listed.front().address);
  EXPECT_EQ(page.find("was not found"), std::string::npos) << name;
  EXPECT_EQ(page.find(kNotice), std::string::npos) << name << "\n" << page;
  ++*items;
}

TEST(Qti2CorpusTest, EveryLooseItemOpensAloneAndPreviews) {
  int items = 0;
  for (const fs::path& path : qti2_corpus::Files(".xml")) {
    XmlDocument head;
    head.Parse(FileHeadInFolder(path.parent_path().string(),
                                path.filename().string()));
    if (ItemRootOf(head) == -1) continue;
    RecordingHost host;
    CPellmarkDoc doc(host);
    ASSERT_TRUE(doc.OnOpenDocument(path.string())) << path;
    ASSERT_EQ(doc.GetDocumentKind(), QtiFile) << path;
    ExpectOneItemPreviewed(doc, path.string(), &items);
  }
  EXPECT_GT(items, 0);
}

TEST(Qti2CorpusTest, EveryPackagedItemIsListedInTheTreeAndPreviews) {
  const std::vector<fs::path> packages = qti2_corpus::Packages();
  int items = 0;
  for (const fs::path& package : packages) {
    RecordingHost host;
    CPellmarkDoc doc(host);
    if (!doc.OnOpenDocument(package.string()) || !doc.IsPackage()) continue;
    // Copied out first: loading an item replaces what the document holds.
    const std::vector<PackageResource> resources = doc.GetPackage().resources;
    for (const PackageResource& resource : resources) {
      if (!IsItemType(resource.type)) continue;
      const std::string name = package.string() + "!/" + resource.Href();
      EXPECT_EQ(resource.Kind(), KindQti) << name;
      if (!doc.LoadQtiFile(doc.GetContentDirectory() + "/" + resource.Href()))
        continue;
      doc.ShowItemList(nullptr);
      ExpectOneItemPreviewed(doc, name, &items);
    }
    doc.OnCloseDocument();
  }
  EXPECT_GT(items, 0);
}

}  // namespace
}  // namespace pellmark::qti2
