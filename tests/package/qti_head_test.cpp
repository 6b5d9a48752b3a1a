#include "package/qti_head.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/scratch_folder.h"

namespace pellmark {
namespace {

using testing_files::ScratchFolder;

// The same text in UTF-16 little-endian with its byte order mark.
std::string Utf16(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

TEST(ReadQtiHeadTest, TheRootElementDecidesWhateverStandsBeforeIt) {
  struct Case {
    const char* name;
    std::string head;
    bool isQti;
    std::string title;
  };
  const Case cases[] = {
      {"questestinterop", "<questestinterop><assessment title='T'/>", true, "T"},
      {"declaration, comment, processing instruction",
       "<?xml version='1.0'?>\n<!-- a > b --><?pi x?>\r\n<questestinterop>", true, ""},
      {"byte order mark", "\xEF\xBB\xBF<?xml version='1.0'?><questestinterop/>", true, ""},
      {"document type with an internal subset holding >",
       "<!DOCTYPE questestinterop SYSTEM 'ims_qtiasiv1p2.dtd' [<!ENTITY gt2 '>'>"
       "<!-- ] > -->]><questestinterop>",
       true, ""},
      {"lone item", "<item ident='a' title='not a bank'>", true, ""},
      {"lone section", "<section ident='s'>", true, ""},
      {"lone assessment", "<assessment title='Quiz &amp; more'>", true, "Quiz & more"},
      {"bank titled by its objectbank",
       "<questestinterop><objectbank ident='b' title='Bank'><section title='S'>", true, "Bank"},
      {"title whose tag the head cuts", "<questestinterop><assessment title='Long", true, ""},
      {"UTF-16 with its mark", Utf16("<?xml version='1.0'?><questestinterop>"
                                     "<assessment title='Wide'/>"),
       true, "Wide"},
      {"manifest", "<manifest><organizations/>", false, ""},
      {"Blackboard's own pool format", "<?xml version='1.0'?><POOL><TITLE value='x'/>", false,
       ""},
      {"prefixed root", "<qti:questestinterop>", false, ""},
      {"QTI below another root", "<html><questestinterop>", false, ""},
      {"name the head cuts", "<questestin", false, ""},
      {"root name cut after a whole other name", "<item", false, ""},
      {"comment the head cuts", "<!-- <questestinterop>", false, ""},
      {"text first", "quiz <questestinterop>", false, ""},
      {"picture bytes", "\x89PNG\r\n\x1A\n", false, ""},
      {"empty", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QtiHead head = ReadQtiHead(c.head);
    EXPECT_EQ(head.isQti, c.isQti);
    EXPECT_EQ(head.title, c.title);
  }
}

// Files are read inside their folder only and never past the head; what
// cannot be read is no QTI text.
TEST(QtiHeadOfFileTest, ReadsTheHeadOfRegularFilesInsideTheFolder) {
  ScratchFolder scratch;
  const std::string root = scratch.Folder("package");
  scratch.Write("package/res00001.dat", "<questestinterop><assessment title='Test'/>");
  scratch.Write("outside.xml", "<questestinterop/>");
  ASSERT_EQ(symlink("../outside.xml", (root + "/link.xml").c_str()), 0);
  scratch.Folder("package/folder.xml");
  // A title past the head is not looked for.
  scratch.Write("package/long.xml", "<questestinterop>" + std::string(kQtiHeadBytes, ' ') +
                                        "<assessment title='Far'/></questestinterop>");

  EXPECT_TRUE(QtiHeadOfFile(root, "res00001.dat").isQti);
  EXPECT_EQ(QtiHeadOfFile(root, "res00001.dat").title, "Test");
  const QtiHead far = QtiHeadOfFile(root, "long.xml");
  EXPECT_TRUE(far.isQti);
  EXPECT_EQ(far.title, "");
  EXPECT_FALSE(QtiHeadOfFile(root, "link.xml").isQti);
  EXPECT_FALSE(QtiHeadOfFile(root, "../outside.xml").isQti);
  EXPECT_FALSE(QtiHeadOfFile(root, "folder.xml").isQti);
  EXPECT_FALSE(QtiHeadOfFile(root, "missing.xml").isQti);
  EXPECT_TRUE(QtiHeadOfPath(scratch.path() + "/outside.xml").isQti);
  EXPECT_FALSE(QtiHeadOfPath(root + "/folder.xml").isQti);
}

}  // namespace
}  // namespace pellmark
