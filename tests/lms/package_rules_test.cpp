#include <gtest/gtest.h>

#include <string>

#include "lms/blackboard_package.h"
#include "lms/ilias_package.h"
#include "lms/lms_registry.h"
#include "package/content_package.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"

namespace pellmark {
namespace {

using testing_files::ScratchFolder;

// Blackboard names a resource's file and title in its own attributes; the
// registry's rules read them into the resource.
TEST(BlackboardPackageRuleTest, ResourcesTakeTheirFileAndTitleFromBlackboardsAttributes) {
  const std::string manifest =
      "<manifest identifier='man00001' xmlns:bb='http://www.blackboard.com/content-packaging/'>"
      "<organizations/><resources>"
      "<resource bb:file='res00001.dat' bb:title='Unit 1 &amp; 2 Test' identifier='res00001'"
      " type='assessment/x-bb-qti-test' xml:base='res00001'/>"
      "<resource bb:file='res00002.dat' bb:title='Pool A' identifier='res00002'"
      " type='assessment/x-bb-qti-pool' xml:base='res00002'/>"
      "<resource bb:file='res00003.dat' bb:title='Course settings' identifier='res00003'"
      " type='course/x-bb-coursesetting' xml:base='res00003'/>"
      // Learn 6 and 7: the attribute without the prefix.
      "<resource baseurl='res00004' file='res00004.dat' identifier='res00004'"
      " type='assessment/x-bb-qti-survey'/>"
      // An href of its own is kept; `file` on a type that is not
      // Blackboard's is no Blackboard marking.
      "<resource bb:file='res00005.dat' identifier='res00005' type='webcontent'"
      " href='page.html'/>"
      "<resource file='x.dat' identifier='R6' type='webcontent'/>"
      "</resources></manifest>";
  RecordingHost host;
  ContentPackage package;
  ASSERT_TRUE(package.Read(manifest, host, PackageRules()));
  struct Expected {
    const char* href;
    const char* label;
  };
  const Expected expected[] = {
      {"res00001.dat", "Unit 1 & 2 Test"}, {"res00002.dat", "Pool A"},
      {"res00003.dat", "Course settings"}, {"res00004.dat", "res00004"},
      {"page.html", "res00005"},           {"", "R6"},
  };
  ASSERT_EQ(package.ResourceCount(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(package.ResourceAt(i)->Href(), expected[i].href);
    EXPECT_EQ(package.ResourceAt(i)->Label(), expected[i].label);
  }
  // Without the rules the manifest says nothing of the files.
  ContentPackage plain;
  ASSERT_TRUE(plain.Read(manifest, host));
  EXPECT_EQ(plain.ResourceAt(0)->Href(), "");
  EXPECT_TRUE(host.messages.empty());
}

// An ILIAS pool's QTI text has no title; the pool's own file beside it has.
TEST(IliasPackageRuleTest, APoolsQtiTextIsTitledByThePoolFileBesideIt) {
  ScratchFolder scratch;
  const std::string root = scratch.Folder("package");
  scratch.Write("package/1712345678__0__qpl_56/1712345678__0__qpl_56.xml",
                "<?xml version='1.0' encoding='utf-8'?>"
                "<!DOCTYPE Test SYSTEM 'http://www.ilias.de/download/dtd/ilias_co.dtd'>"
                "<!--Export of ILIAS Test Questionpool 56 of installation 0-->"
                "<ContentObject Type='Questionpool_Test'><MetaData>"
                "<General Structure='Hierarchical'>"
                "<Identifier Catalog='ILIAS' Entry='il_0_qpl_56'/>"
                "<Title Language='de'>Statistik &amp; Wahrscheinlichkeit</Title>"
                "</General></MetaData></ContentObject>");
  scratch.Write("package/1712345678__0__tst_57/1712345678__0__tst_57.xml",
                "<ContentObject Type='Test'><MetaData><General>"
                "<Title Language='en'>Final exam</Title></General></MetaData></ContentObject>");
  scratch.Write("package/lone/1__0__qti_9.xml", "<questestinterop/>");
  const IliasPackageRule rule;
  struct Case {
    const char* href;
    const char* title;
  };
  const Case cases[] = {
      {"1712345678__0__qpl_56/1712345678__0__qti_56.xml", "Statistik & Wahrscheinlichkeit"},
      {"1712345678__0__tst_57/1712345678__0__qti_57.xml", "Final exam"},
      {"lone/1__0__qti_9.xml", ""},  // no pool or test file beside it
      {"1712345678__0__qpl_56/1712345678__0__qti_56.qti", ""},
      {"1712345678__0__qti_56/other.xml", ""},  // the mark is in a folder's name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.href);
    EXPECT_EQ(rule.QtiTitle(root, c.href), c.title);
  }
}

// Blackboard 5 and 6 wrote pools in their own XML, root POOL: named by
// the root alone, whatever comes before it.
TEST(BlackboardPackageRuleTest, NamesItsOwnPoolFormatByTheRoot) {
  const BlackboardPackageRule rule;
  struct Case {
    const char* head;
    bool named;
  };
  const Case cases[] = {
      {"<?xml version='1.0' encoding='utf-8'?>\n<POOL><TITLE value='x'/>", true},
      {"\xEF\xBB\xBF<!-- exported --><POOL/>", true},
      {"<POOL", false},  // no root within the head
      {"<questestinterop><assessment title='POOL'/></questestinterop>", false},
      {"<COURSE><POOL/></COURSE>", false},
      {"<pool/>", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    EXPECT_EQ(!rule.UnreadFormat(c.head).empty(), c.named);
  }
  EXPECT_EQ(UnreadLmsFormat("<POOL/>"), rule.UnreadFormat("<POOL/>"));
}

}  // namespace
}  // namespace pellmark
