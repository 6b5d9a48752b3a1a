#include "ui/ccp_tree_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "document/source_text.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "support/scripted_platform.h"

namespace pellmark {
namespace {

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/tree";
const std::string kPackage = kFixtures + "/package";

// Another view of the same document: remembers who caused each update.
class RecordingView final : public DocumentView {
 public:
  void OnUpdate(DocumentView* sender) override { senders.push_back(sender); }
  std::vector<DocumentView*> senders;
};

// The pane's nodes, one line each in insertion order: two spaces per
// level, picture, type, index and text; " +" marks an expanded node.
std::vector<std::string> Listing(const MemoryTreePane& pane) {
  std::map<TreeNode, int> depths;
  std::vector<std::string> lines;
  for (const auto& [handle, node] : pane.nodes) {
    int depth = node.parent == NoTreeNode ? 0 : depths.at(node.parent) + 1;
    depths[handle] = depth;
    lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') +
                    std::to_string(node.picture) + " " +
                    std::to_string(NodeTypeOf(node.data)) + " " +
                    std::to_string(NodeIndexOf(node.data)) + " " + node.text +
                    (node.expanded ? " +" : ""));
  }
  return lines;
}

class CCPTreeViewTest : public ::testing::Test {
 protected:
  CCPTreeViewTest() : document_(host_), tree_(document_, pane_) {
    document_.AddView(&other_);
  }

  void Open(const std::string& path) {
    ASSERT_TRUE(document_.OnOpenDocument(path)) << path;
    document_.SendInitialUpdate();
  }

  // The first node with this text and node type.
  TreeNode Find(const std::string& text, uint32_t type) const {
    for (const auto& [handle, node] : pane_.nodes)
      if (node.text == text && NodeTypeOf(node.data) == type) return handle;
    ADD_FAILURE() << "no node " << text << " of type " << type;
    return NoTreeNode;
  }

  // Puts a page on screen that no selection produces, so that a selection
  // that shows nothing new leaves it there.
  void ShowMarkerPage() {
    document_.ShowBodyHtml(nullptr, "marker");
    other_.senders.clear();
  }

  RecordingHost host_;
  CPellmarkDoc document_;
  MemoryTreePane pane_;
  CCPTreeView tree_;
  RecordingView other_;
};

TEST_F(CCPTreeViewTest, BuildsTheTreeInModelOrderWithPicturesDataAndExpansion) {
  struct Case {
    const char* name;
    std::string manifest;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"full package", kPackage + "/imsmanifest.xml",
       {
           "1 1 0 imsmanifest.xml +",
           "  8 8 0 metadata",
           "  2 2 0 organizations +",
           "    3 3 0 Course &amp; more",
           "      4 4 0 Unit 1",
           "        5 5 0 Lesson",
           "        5 5 1 Quiz",
           "      5 5 1 I2",
           "    3 3 1 ORG2",
           "  6 6 0 resources",
           // Resources take the titles of the items that name them.
           "    10 10 0 Lesson",
           "      16 16 0 pages/lesson.html",
           "        8 8 0 metadata",
           "      17 16 1 pages/photo.jpg",
           "      7 7 0 R_CSS",
           "    15 10 1 Quiz",
           "      22 16 0 quiz.xml",
           "    12 10 2 R_CSS",
           "      22 16 0 style.css",
       }},
      // No organizations: that folder stays shut and "resources" opens;
      // no manifest metadata, no leaf under the root.
      {"no organizations", kFixtures + "/no_organizations/imsmanifest.xml",
       {
           "1 1 0 imsmanifest.xml +",
           "  2 2 0 organizations",
           "  6 6 0 resources +",
           "    10 10 0 R1",
           "      16 16 0 a.html",
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.manifest);
    EXPECT_EQ(Listing(pane_), c.expected);
    ASSERT_FALSE(pane_.nodes.empty());
    EXPECT_EQ(pane_.selected, pane_.nodes.front().first);
  }
  EXPECT_EQ(pane_.imageStrip, "TREE.PNG");
  EXPECT_EQ(pane_.pictureWidth, 20);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(CCPTreeViewTest, EveryOpenRebuildsTheTreeAndShowsTheSummary) {
  Open(kFixtures + "/package.zip");
  std::vector<std::string> first = Listing(pane_);
  EXPECT_EQ(first.front(), "1 1 0 package.zip +");
  Open(kFixtures + "/package.zip");
  EXPECT_EQ(Listing(pane_), first);

  EXPECT_EQ(pane_.selected, pane_.nodes.front().first);
  EXPECT_EQ(document_.GetPageMode(), BodyHtml);
  EXPECT_EQ(document_.GetPageHtml(), document_.GetSummaryHtml());
  EXPECT_NE(document_.GetPageHtml().find("IMS Content Package in a ZIP file."),
            std::string::npos);
  // The summary reaches the other views as caused by the tree.
  EXPECT_NE(std::find(other_.senders.begin(), other_.senders.end(), &tree_),
            other_.senders.end());
}

TEST_F(CCPTreeViewTest, AQtiFileLeavesTheTreeEmpty) {
  Open(kPackage + "/imsmanifest.xml");
  ASSERT_FALSE(pane_.nodes.empty());
  Open(kPackage + "/quiz.xml");
  EXPECT_TRUE(pane_.nodes.empty());
  // Emptying the tree must not take the item list off the screen.
  EXPECT_EQ(document_.GetPageMode(), ItemListRequested);
}

TEST_F(CCPTreeViewTest, SelectingANodeShowsItsPage) {
  Open(kPackage + "/imsmanifest.xml");
  const std::string summary = document_.GetSummaryHtml();
  const std::string stillToCope(CCPTreeView::StillToCopeHtml);
  std::string quizText;
  std::string error;
  ASSERT_TRUE(ReadTextFile(kPackage + "/quiz.xml", &quizText, &error)) << error;
  const std::string lesson = "file://" + kPackage + "/pages/lesson.html";

  struct Case {
    const char* name;
    std::string text;
    uint32_t type;
    PageMode mode;
    std::string page;  // pageHtml, pageUrl or fileText, by the mode
  };
  const Case cases[] = {
      {"root", "imsmanifest.xml", NodePackage, BodyHtml, summary},
      {"organizations folder", "organizations", NodeOrganizations, BodyHtml, summary},
      {"organization", "Course &amp; more", NodeOrganization, BodyHtml,
       "<h2>Pellmark</h2><h3>Course &amp; more</h3><p>organization, contains 2 child "
       "items.</p>"},
      {"organization without title", "ORG2", NodeOrganization, BodyHtml,
       "<h2>Pellmark</h2><h3>ORG2</h3><p>organization, contains 0 child items.</p>"},
      {"item", "Unit 1", NodeItem, BodyHtml,
       "<h2>Pellmark</h2><h3>Unit 1</h3><p>Item with no identifierref, contains 2 "
       "child items.</p>"},
      {"item linked to web content", "Lesson", NodeLinkedItem, Url, lesson},
      {"item linked to a QTI file", "Quiz", NodeLinkedItem, ItemListRequested, quizText},
      {"item linked to no resource", "I2", NodeLinkedItem, BodyHtml,
       "<h2>Pellmark</h2><p>The package has no resource R_MISSING.</p>"},
      {"web-content resource", "Lesson", NodeResource, Url, lesson},
      {"QTI resource", "Quiz", NodeResource, ItemListRequested, quizText},
      {"resources folder", "resources", NodeResources, BodyHtml, stillToCope},
      {"file", "pages/lesson.html", NodeFile, BodyHtml, stillToCope},
      {"file of a QTI resource", "quiz.xml", NodeFile, ItemListRequested, quizText},
      {"dependency", "R_CSS", NodeDependency, BodyHtml, stillToCope},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowMarkerPage();
    tree_.OnSelchanged(Find(c.text, c.type));
    ASSERT_EQ(document_.GetPageMode(), c.mode);
    switch (c.mode) {
      case Url:
        EXPECT_EQ(document_.GetPageUrl(), c.page);
        break;
      case ItemListRequested:
        EXPECT_EQ(document_.GetFileText(), c.page);
        break;
      default:
        EXPECT_EQ(document_.GetPageHtml(), c.page);
    }
    // The tree stays a package tree whatever the page.
    EXPECT_TRUE(document_.IsPackage());
    ASSERT_FALSE(other_.senders.empty());
    EXPECT_EQ(other_.senders.back(), &tree_);
  }
  EXPECT_TRUE(host_.messages.empty());
}

// A package as Blackboard exports it: its tests and pools are ".dat" files
// named by Blackboard's attributes, shown by their titles with the QTI
// picture and listing their items; a file holding QTI text lists its items
// whatever resource it belongs to.
TEST_F(CCPTreeViewTest, LmsQtiFilesShowAsQtiResourcesByTheirTitles) {
  testing_files::ScratchFolder scratch;
  const std::string quiz =
      "<questestinterop><assessment title='Unit Test'><section>"
      "<item title='Q'/></section></assessment></questestinterop>";
  scratch.Write("export/res00001.dat", quiz);
  scratch.Write("export/res00002.dat", "<COURSE><TITLE value='Biology'/></COURSE>");
  scratch.Write("export/meta.xml", "<quiz identifier='a'/>");
  scratch.Write("export/full.xml.qti", quiz);
  const std::string manifest = scratch.Write(
      "export/imsmanifest.xml",
      "<manifest identifier='man00001' xmlns:bb='http://www.blackboard.com/content-packaging/'>"
      "<organizations/><resources>"
      "<resource bb:file='res00001.dat' bb:title='Unit Test' identifier='res00001'"
      " type='assessment/x-bb-qti-test' xml:base='res00001'/>"
      "<resource bb:file='res00002.dat' bb:title='Biology' identifier='res00002'"
      " type='course/x-bb-coursesetting' xml:base='res00002'/>"
      "<resource identifier='a1' type='associatedcontent/imscc_xmlv1p1/learning-application-"
      "resource' href='meta.xml'><file href='meta.xml'/><file href='full.xml.qti'/></resource>"
      "</resources></manifest>");
  Open(manifest);
  EXPECT_EQ(Listing(pane_), (std::vector<std::string>{
                                "1 1 0 imsmanifest.xml +",
                                "  2 2 0 organizations",
                                "  6 6 0 resources +",
                                "    15 10 0 Unit Test",
                                "    12 10 1 Biology",
                                "    12 10 2 a1",
                                "      22 16 0 meta.xml",
                                "      22 16 1 full.xml.qti",
                            }));
  tree_.OnSelchanged(Find("Unit Test", NodeResource));
  EXPECT_EQ(document_.GetPageMode(), ItemListRequested);
  EXPECT_EQ(document_.GetFileText(), quiz);
  ShowMarkerPage();
  tree_.OnSelchanged(Find("meta.xml", NodeFile));
  EXPECT_EQ(document_.GetPageMode(), BodyHtml);
  EXPECT_EQ(document_.GetPageHtml(), CCPTreeView::StillToCopeHtml);
  tree_.OnSelchanged(Find("full.xml.qti", NodeFile));
  EXPECT_EQ(document_.GetPageMode(), ItemListRequested);
  EXPECT_EQ(document_.GetFileText(), quiz);
  EXPECT_TRUE(host_.messages.empty());
}

// D2L's question library keeps its questions in sections, nested: below
// the library's resource they are folders of questions. A question shows
// its preview, a folder the library's item list. A quiz shows no folders.
TEST_F(CCPTreeViewTest, AQuestionLibrarysSectionsAreFoldersOfItsQuestions) {
  testing_files::ScratchFolder scratch;
  const std::string library =
      "<questestinterop><objectbank ident='QLIB_1'>"
      "<section ident='SECT_1' title='Chapter 1'><item ident='OBJ_1' label='QUES_1' title='Cells'/>"
      "<section ident='SECT_2' title='Hard &amp; harder'><item ident='OBJ_2' title='OBJ_2'/>"
      "</section><item ident='OBJ_3' title='Tissues'/></section>"
      "<section ident='SECT_3'><item ident='OBJ_4' title='Organs'/></section>"
      "</objectbank></questestinterop>";
  scratch.Write("export/questiondb.xml", library);
  scratch.Write("export/quiz_d2l_1.xml",
                "<questestinterop><assessment title='Quiz'><section ident='S' title='Part'>"
                "<item ident='Q' title='Q'/></section></assessment></questestinterop>");
  Open(scratch.Write(
      "export/imsmanifest.xml",
      "<manifest identifier='D2L_1' xmlns:d2l_2p0='http://desire2learn.com/xsd/d2lcp_v2p0'>"
      "<resources><resource identifier='res_question_library' type='webcontent'"
      " d2l_2p0:material_type='d2lquestionlibrary' href='questiondb.xml' title='Question Library'/>"
      "<resource identifier='res_quiz_1' type='webcontent' d2l_2p0:material_type='d2lquiz'"
      " href='quiz_d2l_1.xml' title='Quiz'/></resources></manifest>"));
  EXPECT_EQ(Listing(pane_), (std::vector<std::string>{
                                "1 1 0 imsmanifest.xml +",
                                "  2 2 0 organizations",
                                "  6 6 0 resources +",
                                "    15 10 0 Question Library",
                                "      6 25 0 Chapter 1",
                                "        15 26 1 Cells",
                                "        6 25 2 Hard & harder",
                                "          15 26 3 OBJ_2",
                                "        15 26 4 Tissues",
                                "      6 25 5 SECT_3",
                                "        15 26 6 Organs",
                                "    15 10 1 Quiz",
                            }));
  ShowMarkerPage();
  tree_.OnSelchanged(Find("OBJ_2", NodeBankQuestion));
  EXPECT_EQ(document_.GetPageMode(), ItemPreviewRequested);
  EXPECT_EQ(document_.GetRequestedItem(), "OBJ_2");
  EXPECT_EQ(document_.GetItemPreviewHtml("OBJ_2").find("ERROR"), std::string::npos);
  EXPECT_EQ(other_.senders, std::vector<DocumentView*>{&tree_});
  ShowMarkerPage();
  tree_.OnSelchanged(Find("Hard & harder", NodeBankSection));
  EXPECT_EQ(document_.GetPageMode(), ItemListRequested);
  EXPECT_NE(document_.GetItemListHtml().find("href='#OBJ_4'"), std::string::npos);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(CCPTreeViewTest, AQti2TestListsItsPartsSectionsAndItemsUnderItsResource) {
  Open(std::string(PELLMARK_FIXTURES) + "/qti2/test_package/imsmanifest.xml");
  const std::vector<std::string> lines = Listing(pane_);
  const auto geo21 = std::find(lines.begin(), lines.end(), "    15 10 0 geo21");
  ASSERT_NE(geo21, lines.end());
  EXPECT_EQ(std::vector<std::string>(geo21 + 1, geo21 + 12),
            (std::vector<std::string>{
                "      22 16 0 tests/geo_v2p1.xml",
                "      7 7 0 capital",
                "      7 7 1 river",
                "      6 27 0 Part part1",
                "        6 27 0 Europe",
                "          15 27 0 capital (../items/capital.xml)",
                "          6 27 0 Rivers",
                "            15 27 0 river (../items/river.xml)",
                "        6 27 0 Elsewhere",
                "          15 27 0 gone (../items/gone.xml)",
                "          15 27 0 outside (../../capitals_v2p1.xml)",
            }));
  // Another resource's nodes follow; the item resources have none.
  EXPECT_EQ(*(geo21 + 12), "    15 10 1 geo30");
  tree_.OnSelchanged(Find("river (../items/river.xml)", NodeTestEntry));
  EXPECT_EQ(document_.GetPageMode(), ItemListRequested);
  EXPECT_NE(document_.GetFileText().find("identifier=\"geo21\""), std::string::npos);
}

TEST_F(CCPTreeViewTest, MetadataLeavesShowTheirOwnMetadataAsSource) {
  Open(kPackage + "/imsmanifest.xml");
  struct Case {
    const char* name;
    TreeNode parent;
    std::string metadata;
  };
  const Case cases[] = {
      {"manifest", Find("imsmanifest.xml", NodePackage),
       "<metadata><schema>IMS Content</schema></metadata>"},
      {"file", Find("pages/lesson.html", NodeFile),
       "<metadata><lom>file meta</lom></metadata>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TreeNode leaf = NoTreeNode;
    for (const auto& [handle, node] : pane_.nodes)
      if (node.parent == c.parent && NodeTypeOf(node.data) == NodeMetadata) leaf = handle;
    ASSERT_NE(leaf, NoTreeNode);
    EXPECT_EQ(tree_.GetMetadataForNode(leaf), c.metadata);
    ShowMarkerPage();
    tree_.OnSelchanged(leaf);
    EXPECT_EQ(document_.GetPageMode(), FullHtml);
    EXPECT_EQ(document_.GetPageHtml(), SourceTextHtml(c.metadata));
    EXPECT_EQ(other_.senders, std::vector<DocumentView*>{&tree_});
  }
}

TEST_F(CCPTreeViewTest, GetItemForNodeFollowsTheNodesUpToTheirOrganization) {
  Open(kPackage + "/imsmanifest.xml");
  const ContentPackage& package = document_.GetPackage();
  const PackageItem* course = package.OrganizationAt(0);
  const PackageItem* unit = course->ChildAt(0);
  struct Case {
    const char* name;
    TreeNode node;
    const PackageItem* expected;
  };
  const Case cases[] = {
      {"organization", Find("ORG2", NodeOrganization), package.OrganizationAt(1)},
      {"item under an organization", Find("I2", NodeLinkedItem), course->ChildAt(1)},
      {"item under an item", Find("Quiz", NodeLinkedItem), unit->ChildAt(1)},
      {"resource", Find("Lesson", NodeResource), nullptr},
      {"root", Find("imsmanifest.xml", NodePackage), nullptr},
      {"no node", NoTreeNode, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tree_.GetItemForNode(c.node), c.expected);
  }
}

// Node types that the tree never makes itself, and indexes that point past
// the model, as a pane could report them.
TEST_F(CCPTreeViewTest, SelectionActsByTheTypeCodeAndIgnoresMissingObjects) {
  Open(kPackage + "/imsmanifest.xml");
  const std::string lesson = "file://" + kPackage + "/pages/lesson.html";
  const std::string stillToCope(CCPTreeView::StillToCopeHtml);
  struct Case {
    uint32_t type;
    uint32_t index;
    PageMode mode;
    std::string page;  // pageHtml or pageUrl
  };
  const Case cases[] = {
      {0, 0, BodyHtml, stillToCope},   {9, 0, BodyHtml, "marker"},
      {13, 0, Url, lesson},            {15, 0, Url, lesson},
      {17, 0, BodyHtml, stillToCope},  {22, 0, BodyHtml, stillToCope},
      {23, 0, BodyHtml, "marker"},     {NodeTypeMask, 0, BodyHtml, "marker"},
      {NodeOrganization, 2, BodyHtml, "marker"},
      {NodeResource, 3, BodyHtml, "marker"},
  };
  TreeNode root = pane_.nodes.front().first;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " index " << c.index);
    TreeNode node = pane_.InsertNode(root, "probe", 0, MakeNodeData(c.index, c.type));
    ShowMarkerPage();
    tree_.OnSelchanged(node);
    ASSERT_EQ(document_.GetPageMode(), c.mode);
    EXPECT_EQ(c.mode == Url ? document_.GetPageUrl() : document_.GetPageHtml(), c.page);
  }
  // A selection that went away with its node shows nothing new either.
  ShowMarkerPage();
  tree_.OnSelchanged(NoTreeNode);
  EXPECT_EQ(document_.GetPageHtml(), "marker");
  EXPECT_TRUE(other_.senders.empty());
}

TEST(TreeNodeData, PacksTheIndexAboveTwelveBitsOfType) {
  struct Case {
    uint32_t index;
    uint32_t type;
    uint32_t word;
  };
  const Case cases[] = {
      {0, NodePackage, 0x1},
      {1, NodeResource, 0x100A},
      {3, NodeLinkedItem, 0x3005},
      {MaxNodeIndex, NodeFile, 0xFFFFF010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(MakeNodeData(c.index, c.type), c.word);
    EXPECT_EQ(NodeIndexOf(c.word), c.index);
    EXPECT_EQ(NodeTypeOf(c.word), c.type);
  }
}

TEST(TreeNodeData, ListsLongerThanTheIndexCanCountAreCutShort) {
  struct Case {
    int count;
    uint32_t shown;
  };
  const Case cases[] = {
      {-1, 0}, {0, 0}, {7, 7}, {0xFFFFF, 0xFFFFF}, {0x100000, 0x100000},
      {0x100001, 0x100000}, {0x7FFFFFFF, 0x100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(ShownNodeCount(c.count), c.shown);
  }
}

// A Canvas cartridge: its question banks, which the manifest does not call
// QTI, get a folder of their own; a quiz opens its full copy and its own
// file the Common Cartridge copy.
TEST_F(CCPTreeViewTest, CartridgeQuestionBanksAndQuizCopies) {
  const std::string cartridge = std::string(PELLMARK_FIXTURES) + "/cartridge";
  Open(cartridge + "/imsmanifest.xml");
  const std::vector<std::string> listing = Listing(pane_);
  ASSERT_GE(listing.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(listing.end() - 2, listing.end()),
            (std::vector<std::string>{"  6 23 0 question banks",
                                      "    15 24 0 Bank & more"}));
  struct Case {
    const char* name;
    std::string text;
    uint32_t type;
    std::string file;
  };
  const Case cases[] = {
      {"question bank", "Bank & more", NodeQuestionBank, "/non_cc_assessments/bank1.xml.qti"},
      // Named by the item that links to it.
      {"quiz resource", "Quiz one", NodeResource, "/non_cc_assessments/q1.xml.qti"},
      {"item linked to the quiz", "Quiz one", NodeLinkedItem, "/non_cc_assessments/q1.xml.qti"},
      {"the quiz's own file", "q1/assessment_qti.xml", NodeFile, "/q1/assessment_qti.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowMarkerPage();
    tree_.OnSelchanged(Find(c.text, c.type));
    ASSERT_EQ(document_.GetPageMode(), ItemListRequested);
    std::string text, error;
    ASSERT_TRUE(ReadTextFile(cartridge + c.file, &text, &error)) << error;
    EXPECT_EQ(document_.GetFileText(), text);
    EXPECT_EQ(other_.senders.back(), &tree_);
  }
  ShowMarkerPage();
  tree_.OnSelchanged(Find("question banks", NodeQuestionBanks));
  EXPECT_EQ(document_.GetPageHtml(), "marker");
}

}  // namespace
}  // namespace pellmark
