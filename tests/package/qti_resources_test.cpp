#include "package/qti_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_host.h"
#include "support/scratch_folder.h"

namespace pellmark {
namespace {

using testing_files::ScratchFolder;

constexpr const char* kQuiz =
    "<?xml version='1.0' encoding='UTF-8'?>\n<questestinterop>"
    "<assessment title='Midterm'><section><item ident='q1'/></section></assessment>"
    "</questestinterop>";
constexpr const char* kBank =
    "\xEF\xBB\xBF<questestinterop><objectbank ident='b'><section title='Week 1'>"
    "<item ident='q1'/></section></objectbank></questestinterop>";

// Titles a QTI text by the name of its folder, as an LMS that keeps the
// title beside the text would.
class FolderTitles final : public PackageRule {
 public:
  std::string QtiTitle(const std::string&, const std::string& href) const override {
    const size_t slash = href.find('/');
    return slash == std::string::npos ? "" : "folder " + href.substr(0, slash);
  }
};

class QtiResourcesTest : public ::testing::Test {
 protected:
  QtiResourcesTest() : root(scratch.Folder("package")) {
    scratch.Write("package/res00001.dat", kQuiz);
    scratch.Write("package/questiondb.xml", kBank);
    scratch.Write("package/pool/export.qti", "<questestinterop><item ident='x'/>"
                                             "</questestinterop>");
    scratch.Write("package/page.html", "<html><body>questestinterop</body></html>");
    scratch.Write("package/stub.xml", "<html/>");
    scratch.Write("outside.xml", kQuiz);
  }

  ContentPackage Package(const std::string& resources) {
    ContentPackage package;
    RecordingHost host;
    EXPECT_TRUE(package.Read("<manifest><organizations/><resources>" + resources +
                             "</resources></manifest>", host));
    return package;
  }

  ScratchFolder scratch;
  std::string root;
  FolderTitles folderTitles;
  const PackageRule* rules[1] = {&folderTitles};
};

// Whatever its type and extension, a resource whose file holds QTI text
// lists its items; its title comes from the manifest, else the text, else
// the rules. No kind is taken away, and nothing outside the folder is read.
TEST_F(QtiResourcesTest, ResourcesWhoseFileHoldsQtiTextAreQtiResources) {
  ContentPackage package = Package(
      "<resource identifier='res00001' type='assessment/x-bb-qti-test' href='res00001.dat'/>"
      "<resource identifier='res_question_library' type='webcontent' title='Question Library'"
      " href='questiondb.xml'/>"
      "<resource identifier='R3' type='other'><file href='pool/export.qti'/></resource>"
      "<resource identifier='R4' type='webcontent' href='page.html'/>"
      "<resource identifier='R5' type='imsqti_xmlv1p2' href='stub.xml'/>"
      "<resource identifier='R6' type='webcontent' href='../outside.xml'/>"
      "<resource identifier='R7' type='webcontent' href='missing.xml'/>"
      "<resource identifier='R8' type='webcontent'/>");
  MarkQtiResources(root, rules, &package);
  struct Expected {
    NodeKind kind;
    std::string label;
  };
  const Expected expected[] = {
      {KindQti, "Midterm"},      {KindQti, "Question Library"},
      {KindQti, "folder pool"},  {KindWebContent, "R4"},
      {KindQti, "R5"},           {KindWebContent, "R6"},
      {KindWebContent, "R7"},    {KindWebContent, "R8"},
  };
  ASSERT_EQ(package.ResourceCount(), 8);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(package.ResourceAt(i)->Identifier());
    EXPECT_EQ(package.ResourceAt(i)->Kind(), expected[i].kind);
    EXPECT_EQ(package.ResourceAt(i)->Label(), expected[i].label);
  }
  EXPECT_EQ(package.ResourceAt(0)->type, "assessment/x-bb-qti-test");
}

TEST_F(QtiResourcesTest, AFolderWithoutManifestIsThePackageOfItsQtiFiles) {
  const ContentPackage package =
      PackageOfQtiFiles(root, {"res00001.dat", "pool/export.qti", "questiondb.xml"}, rules);
  EXPECT_EQ(package.gap, ManifestGap::WholeManifest);
  EXPECT_EQ(package.OrganizationCount(), 0);
  ASSERT_EQ(package.ResourceCount(), 3);
  const char* const labels[] = {"Midterm", "folder pool", "questiondb.xml"};
  for (int i = 0; i < 3; ++i) {
    const PackageResource* resource = package.ResourceAt(i);
    SCOPED_TRACE(resource->Identifier());
    EXPECT_EQ(resource->Kind(), KindQti);
    EXPECT_EQ(resource->Label(), labels[i]);
    ASSERT_EQ(resource->FileCount(), 1);
    EXPECT_EQ(resource->FileHref(0), resource->Href());
    EXPECT_EQ(resource->Identifier(), resource->Href());
  }
}

}  // namespace
}  // namespace pellmark
