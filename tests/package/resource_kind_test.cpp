#include "package/resource_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "package/package_resource.h"

namespace pellmark {
namespace {

struct Case {
  const char* input;
  NodeKind expected;
};

TEST(ResourceKindOfType, ImsXmlTypesByPrefixOthersByWholeName) {
  const Case cases[] = {
      {"imsqti_xmlv1p2", KindQti},
      {"imsqti_xmlv1p1", KindQti},
      {"imsqti", KindOtherResource},          // no "_xmlv"
      {"IMSQTI_xmlv1p2", KindOtherResource},  // case counts
      {"imsld_xmlv1p0", KindLearningDesign},
      {"imsldcontent", KindLearningDesign},
      {"imsacc_xmlv1p0", KindAccessibility},
      {"imscp_xmlv1p1", KindImsXml},
      {"ims_xmlv", KindImsXml},
      {"imsqt_xmlv", KindImsXml},  // shorter than the QTI prefix
      {"x_imsqti_xmlv1p2", KindOtherResource},
      {"webcontent", KindWebContent},
      {"WebContent", KindOtherResource},
      {"webcontent ", KindOtherResource},
      {"", KindOtherResource},
      {"other", KindOtherResource},
      {"imscc_xmlv1p1/learning-application-resource", KindImsXml},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(ResourceKindOfType(c.input), c.expected);
  }
}

TEST(FileKindOfHref, ExactExtensionFromTheLastDot) {
  const Case cases[] = {
      {"index.html", KindHtmlFile},  {"page.htm", KindHtmlFile},
      {"PAGE.HTM", KindHtmlFile},    {"form.php", KindHtmlFile},
      {"INDEX.HTML", KindOtherFile}, {"a.jpg", KindImageFile},
      {"a.jpeg", KindImageFile},     {"a.gif", KindImageFile},
      {"a.png", KindImageFile},      {"a.bmp", KindImageFile},
      {"A.JPG", KindOtherFile},      {"readme", KindOtherFile},
      {"notes.", KindOtherFile},     {"archive.tar.gz", KindOtherFile},
      {"dir.old/page", KindOtherFile}, {"a.ht", KindOtherFile},
      {"a.tml", KindOtherFile},      {"a.html ", KindOtherFile},
      {"x.htm .php", KindHtmlFile},  {"", KindOtherFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(FileKindOfHref(c.input), c.expected);
  }
}

TEST(PackageResource, FileKindUsesTheFileAtThatIndex) {
  PackageResource resource;
  resource.files.resize(2);
  resource.files[0].href = "a.png";
  resource.files[1].href = "b.html";
  EXPECT_EQ(resource.FileKind(0), KindImageFile);
  EXPECT_EQ(resource.FileKind(1), KindHtmlFile);
  EXPECT_EQ(resource.FileKind(2), KindOtherFile);
  EXPECT_EQ(resource.FileKind(-1), KindOtherFile);
}

}  // namespace
}  // namespace pellmark
