#include "package/content_package.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text_file.h"
#include "support/recording_host.h"

namespace pellmark {
namespace {

std::string Fixture(const std::string& name) {
  std::string text, error;
  EXPECT_TRUE(ReadTextFile(std::string(PELLMARK_FIXTURES) + "/package/" + name,
                           &text, &error))
      << error;
  return text;
}

class ContentPackageTest : public ::testing::Test {
 protected:
  bool Read(const std::string& text) { return package.Read(text, host); }

  RecordingHost host;
  ContentPackage package;
};

TEST_F(ContentPackageTest, ReadsManifestIdentifierMetadataAndItemTrees) {
  ASSERT_TRUE(Read(Fixture("full.xml")));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(package.Identifier(), "MAN-1");
  EXPECT_EQ(package.Metadata(),
            "<metadata><schema>IMS Content</schema></metadata>");
  ASSERT_EQ(package.OrganizationCount(), 2);

  const PackageItem* first = package.OrganizationAt(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Kind(), KindOrganization);
  EXPECT_EQ(first->Label(), "Course one");
  ASSERT_EQ(first->ChildCount(), 2);
  const PackageItem* intro = first->ChildAt(0);
  EXPECT_EQ(intro->Kind(), KindItem);
  ASSERT_EQ(intro->ChildCount(), 1);
  EXPECT_EQ(intro->ChildAt(0)->Kind(), KindLinkedItem);
  EXPECT_EQ(intro->ChildAt(0)->IdentifierRef(), "R-PAGE");
  const PackageItem* linked = first->ChildAt(1);
  EXPECT_EQ(linked->Kind(), KindLinkedItem);
  EXPECT_EQ(linked->Label(), "Second");  // the later title wins
  EXPECT_EQ(linked->Metadata(), "<metadata><lom/></metadata>");
  EXPECT_EQ(first->ChildAt(2), nullptr);
  EXPECT_EQ(first->ChildAt(-1), nullptr);

  const PackageItem* second = package.OrganizationAt(1);
  EXPECT_EQ(second->Label(), "ORG-2");  // no title: its identifier
  EXPECT_EQ(second->ChildAt(0)->Label(), "I-3");
  EXPECT_EQ(package.OrganizationAt(2), nullptr);
  EXPECT_EQ(package.OrganizationAt(-1), nullptr);
}

TEST_F(ContentPackageTest, ReadsResourcesFilesAndDependencies) {
  ASSERT_TRUE(Read(Fixture("full.xml")));
  ASSERT_EQ(package.ResourceCount(), 6);
  EXPECT_EQ(package.ResourceAt(6), nullptr);
  EXPECT_EQ(package.ResourceAt(-1), nullptr);

  const PackageResource* page = package.ResourceAt(0);
  EXPECT_EQ(page->Kind(), KindWebContent);
  EXPECT_EQ(page->Href(), "pages/index.html");
  EXPECT_EQ(page->Metadata(), "<metadata><lom>page</lom></metadata>");
  ASSERT_EQ(page->FileCount(), 2);
  EXPECT_EQ(page->FileHref(1), "pages/logo.png");
  EXPECT_EQ(page->FileKind(1), KindImageFile);
  EXPECT_EQ(page->FileMetadata(0), "");
  EXPECT_EQ(page->FileMetadata(1), "<metadata><lom>logo</lom></metadata>");
  EXPECT_EQ(page->FileHref(2), "");
  EXPECT_EQ(page->FileMetadata(-1), "");
  ASSERT_EQ(page->DependencyCount(), 2);
  EXPECT_EQ(page->Dependency(0), "R-STYLE");
  EXPECT_EQ(page->Dependency(1), "R-QTI");
  EXPECT_EQ(page->Dependency(2), "");
  EXPECT_EQ(page->DependencyKind(0), KindDependency);

  // Without an href attribute the first file is the address.
  const PackageResource* qti = package.ResourceAt(1);
  EXPECT_EQ(qti->Kind(), KindQti);
  EXPECT_EQ(qti->href, "");
  EXPECT_EQ(qti->Href(), "items/q1.xml");
  EXPECT_EQ(package.ResourceAt(5)->Href(), "");
}

TEST_F(ContentPackageTest, RepairsOnlyACapitalDriveLetterPathOfAnXmlResource) {
  ASSERT_TRUE(Read(Fixture("full.xml")));
  const PackageResource* repaired = package.FindResource("R-LOCAL");
  ASSERT_NE(repaired, nullptr);
  EXPECT_EQ(repaired->href, "items/q2.xml");
  EXPECT_EQ(repaired->type, "imsqti_xmlv1p2");
  EXPECT_EQ(repaired->Kind(), KindQti);

  const PackageResource* kept = package.FindResource("R-LOWER");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->href, "c:\\Documents\\q3.xml");
  EXPECT_EQ(kept->type, "xml");
  EXPECT_EQ(kept->Kind(), KindOtherResource);
}

TEST_F(ContentPackageTest, UnexpectedChildStopsTheResourceButKeepsIt) {
  ASSERT_TRUE(Read(Fixture("full.xml")));
  const PackageResource* stopped = package.FindResource("R-STOP");
  ASSERT_NE(stopped, nullptr);
  ASSERT_EQ(stopped->FileCount(), 1);
  EXPECT_EQ(stopped->FileHref(0), "a.html");
  // The resource after it is read as usual.
  EXPECT_EQ(package.ResourceAt(5)->Identifier(), "R-EMPTY");
}

TEST_F(ContentPackageTest, FindResourceComparesExactly) {
  ASSERT_TRUE(Read(Fixture("full.xml")));
  EXPECT_EQ(package.FindResource("R-QTI"), package.ResourceAt(1));
  EXPECT_EQ(package.FindResource("r-qti"), nullptr);
  EXPECT_EQ(package.FindResource(""), nullptr);
}

TEST_F(ContentPackageTest, MissingPartsAreReportedOnceAndKeepWhatWasRead) {
  struct Case {
    const char* name;
    std::string text;
    std::string_view message;  // "" when none
    bool result;
    int organizations;
    int resources;
  };
  const Case cases[] = {
      // The resources are read all the same, without a message; the gap
      // is recorded (ResourcesWithoutOrganizationsAreReadAndTheGapKept).
      {"no organizations", Fixture("no_organizations.xml"), "", true, 0, 1},
      {"no organizations and no resources",
       "<manifest><metadata/><other/></manifest>",
       ContentPackage::kOrganizationsMissing, false, 0, 0},
      {"organizations last", Fixture("organizations_last.xml"),
       ContentPackage::kResourcesMissing, false, 1, 0},
      {"element after organizations read as resources",
       Fixture("other_after_organizations.xml"), "", true, 0, 1},
      {"no manifest", "<other><organizations/><resources/></other>",
       ContentPackage::kOrganizationsMissing, false, 0, 0},
      {"empty text", "", ContentPackage::kOrganizationsMissing, false, 0, 0},
      {"empty organizations", "<manifest><organizations/><resources>"
       "<resource identifier='R'/></resources></manifest>", "", true, 0, 1},
      {"nested manifest resources are not read",
       "<manifest><organizations/><resources/><manifest><organizations/>"
       "<resources><resource/></resources></manifest></manifest>",
       "", true, 0, 0},
      {"prefixed manifest does not count",
       "<cp:manifest identifier='X'><organizations/><resources/></cp:manifest>",
       ContentPackage::kOrganizationsMissing, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingHost caseHost;
    ContentPackage fresh;
    EXPECT_EQ(fresh.Read(c.text, caseHost), c.result);
    if (c.message.empty()) {
      EXPECT_TRUE(caseHost.messages.empty());
    } else {
      ASSERT_EQ(caseHost.messages.size(), 1u);
      EXPECT_EQ(caseHost.messages[0].text, c.message);
      EXPECT_EQ(caseHost.messages[0].buttons, MessageButtons::Ok);
    }
    EXPECT_EQ(fresh.OrganizationCount(), c.organizations);
    EXPECT_EQ(fresh.ResourceCount(), c.resources);
  }
}

TEST_F(ContentPackageTest, EveryReadStartsAfresh) {
  ASSERT_TRUE(Read(Fixture("full.xml")));
  EXPECT_FALSE(Read("<manifest identifier='M'><metadata><schema>x</schema></metadata>"
                    "</manifest>"));
  EXPECT_EQ(package.OrganizationCount(), 0);
  EXPECT_EQ(package.ResourceCount(), 0);
  EXPECT_EQ(package.Identifier(), "M");
  EXPECT_EQ(package.Metadata(), "<metadata><schema>x</schema></metadata>");
  ASSERT_TRUE(Read(Fixture("no_organizations.xml")));
  EXPECT_EQ(package.gap, ManifestGap::Organizations);
  ASSERT_TRUE(Read(Fixture("full.xml")));
  EXPECT_EQ(package.gap, ManifestGap::None);
}

// D2L exports question libraries and quizzes with a manifest of resources
// alone; Blackboard Learn 6 wrote `organization` without `organizations`.
TEST_F(ContentPackageTest, ResourcesWithoutOrganizationsAreReadAndTheGapKept) {
  const char* const manifests[] = {
      "<manifest identifier='D2L_1'><resources>"
      "<resource identifier='res_question_library' type='webcontent' href='questiondb.xml'/>"
      "<resource identifier='res_quiz_7' type='webcontent' href='quiz_d2l_7.xml'/>"
      "</resources></manifest>",
      "<manifest identifier='man00001'><organization default='toc00001'>"
      "<tableofcontents identifier='toc00001'/></organization><resources>"
      "<resource identifier='res00001' type='assessment/x-bb-qti-pool'/>"
      "<resource identifier='res00002' type='course/x-bb-coursesetting'/>"
      "</resources></manifest>",
  };
  for (const char* manifest : manifests) {
    SCOPED_TRACE(manifest);
    RecordingHost caseHost;
    ContentPackage fresh;
    ASSERT_TRUE(fresh.Read(manifest, caseHost));
    EXPECT_TRUE(caseHost.messages.empty());
    EXPECT_EQ(fresh.gap, ManifestGap::Organizations);
    EXPECT_EQ(fresh.OrganizationCount(), 0);
    EXPECT_EQ(fresh.ResourceCount(), 2);
  }
}

// A resource is named by its own title attribute (D2L writes one), else by
// the first item of the organizations that names it with a title (a
// Common Cartridge's resources have GUIDs for identifiers); references
// decoded, since the tree shows plain text.
TEST_F(ContentPackageTest, ResourcesTakeTheTitlesTheManifestGivesThem) {
  ASSERT_TRUE(Read(
      "<manifest><organizations><organization identifier='O'><title>Course</title>"
      "<item identifier='I1'><title>Week 1</title>"
      "<item identifier='I2' identifierref='i3f2a'/>"
      "<item identifier='I3' identifierref='i3f2a'><title>Quiz &amp;amp; more</title></item>"
      "<item identifier='I4' identifierref='i3f2a'><title>Later</title></item>"
      "<item identifier='I5' identifierref='res_quiz_1'><title>Item's title</title></item>"
      "</item></organization></organizations><resources>"
      "<resource identifier='i3f2a' type='imsqti_xmlv1p2/imscc_xmlv1p1/assessment'/>"
      "<resource identifier='res_quiz_1' type='webcontent' title='Quiz 1 &amp; 2'/>"
      "<resource identifier='i9c0d' type='webcontent' href='web_resources/a.png'/>"
      "</resources></manifest>"));
  ASSERT_EQ(package.ResourceCount(), 3);
  EXPECT_EQ(package.ResourceAt(0)->Label(), "Quiz &amp; more");
  EXPECT_EQ(package.ResourceAt(1)->Label(), "Quiz 1 & 2");
  EXPECT_EQ(package.ResourceAt(2)->Label(), "i9c0d");
  EXPECT_EQ(package.ResourceAt(2)->title, "");
}

TEST_F(ContentPackageTest, CopiesAreIndependent) {
  ASSERT_TRUE(Read(Fixture("full.xml")));
  ContentPackage copy = package;
  EXPECT_EQ(copy, package);
  ASSERT_TRUE(Read(Fixture("other_after_organizations.xml")));
  EXPECT_EQ(copy.OrganizationCount(), 2);
  EXPECT_EQ(copy.OrganizationAt(0)->ChildAt(0)->ChildAt(0)->Label(), "Page");
}

// A hostile manifest nests items without end: the reader stops at a fixed
// depth instead of running out of stack.
TEST_F(ContentPackageTest, DeeplyNestedItemsStopAtTheDepthLimit) {
  const int nesting = PackageItem::kMaxDepth + 500;
  std::string text = "<manifest><organizations><organization identifier='O'>";
  for (int i = 0; i < nesting; ++i) text += "<item identifier='i'>";
  for (int i = 0; i < nesting; ++i) text += "</item>";
  text += "</organization></organizations><resources/></manifest>";
  ASSERT_TRUE(Read(text));
  int depth = 0;
  for (const PackageItem* item = package.OrganizationAt(0);
       item->ChildCount() > 0; item = item->ChildAt(0))
    ++depth;
  EXPECT_EQ(depth, PackageItem::kMaxDepth);
}

}  // namespace
}  // namespace pellmark
