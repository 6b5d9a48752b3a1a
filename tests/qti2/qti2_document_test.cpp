// QTI 2.x and 3.0 items reach the item pages as QTI 1.2 files do: a file
// opens alone as a QTI file of one item, a package lists its item
// resources as QTI resources, and the posted form comes back as responses.

#include <gtest/gtest.h>

#include <string>

#include "document/pellmark_doc.h"
#include "pages/item_address.h"
#include "pages/item_list.h"
#include "support/command_run.h"
#include "support/recording_host.h"

namespace pellmark {
namespace {

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/qti2";

TEST(Qti2DocumentTest, AnItemFileOpensAsOneItemAndAnswers) {
  RecordingHost host;
  CPellmarkDoc doc(host);
  ASSERT_TRUE(doc.OnOpenDocument(kFixtures + "/capitals_v2p1.xml"));
  ASSERT_EQ(doc.GetDocumentKind(), QtiFile);
  const std::vector<ItemAddress> items = ItemAddresses(doc.GetQtiDocument());
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].address, "capitals");
  EXPECT_EQ(doc.GetItemListHtml(),
            "<a href='#capitals'>Capitals &amp; rivers</a><br>\n");

  const std::string preview = doc.GetItemPreviewHtml("capitals");
  // Line breaks inside tags and text are white space, not nothing.
  EXPECT_NE(preview.find("capital\n    of France"), std::string::npos)
      << preview;
  EXPECT_NE(
      preview.find(
          R"(<input type="radio" name="response:RESPONSE" value="PARIS"> Paris)"),
      std::string::npos)
      << preview;
  EXPECT_NE(
      doc.GetItemPreviewHtml("other").find("ERROR - item other was not found!"),
      std::string::npos);

  const std::string result = doc.GetItemResultHtml(
      "itemident=capitals&seed=3&response%3ARESPONSE=PARIS", "capitals");
  EXPECT_NE(result.find("<td>RESPONSE</td><td>PARIS</td>"), std::string::npos)
      << result;
  // The item's own processing scores the answer.
  EXPECT_NE(result.find("<tr><td>SCORE</td><td>1</td></tr>"), std::string::npos) << result;
  const std::string wrong = doc.GetItemResultHtml(
      "itemident=capitals&seed=3&response%3ARESPONSE=LYON", "capitals");
  EXPECT_NE(wrong.find("<tr><td>SCORE</td><td>0</td></tr>"), std::string::npos) << wrong;
}

TEST(Qti2DocumentTest, APackageListsItsItemResourcesAsQti) {
  RecordingHost host;
  CPellmarkDoc doc(host);
  ASSERT_TRUE(doc.OnOpenDocument(kFixtures + "/package/imsmanifest.xml"));
  ASSERT_TRUE(doc.IsPackage());
  const PackageResource* river = doc.GetPackage().FindResource("river");
  ASSERT_NE(river, nullptr);
  EXPECT_EQ(river->Kind(), KindQti);
  doc.ShowResource(nullptr, river);
  EXPECT_EQ(doc.GetItemListHtml(), "<a href='#river'>A river</a><br>\n");
  const std::string preview = doc.GetItemPreviewHtml("river");
  EXPECT_NE(
      preview.find(R"(<input type="text" name="response:RESPONSE" size="8">)"),
      std::string::npos)
      << preview;
}

TEST(Qti2DocumentTest, TheCommandLineListsAndPreviewsTheItem) {
  const std::string cli = ShellQuote(PELLMARK_CLI);
  const CommandRun items =
      RunCommand(cli + " items capitals_v2p1.xml", "", kFixtures);
  EXPECT_EQ(items.status, 0) << items.err;
  EXPECT_EQ(items.out, "capitals\tCapitals &amp; rivers\n");
  const CommandRun preview = RunCommand(
      cli + " preview package/items/river_v3p0.xml river", "", kFixtures);
  EXPECT_EQ(preview.status, 0) << preview.err;
  EXPECT_NE(preview.out.find(R"(name="response:RESPONSE")"), std::string::npos)
      << preview.out;
}

}  // namespace
}  // namespace pellmark
