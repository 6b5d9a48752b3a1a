#include "package/referenced_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scratch_folder.h"

namespace pellmark {
namespace {

using testing_files::ScratchFolder;

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(ReferencedPartsTest, ReferencesByIdentTakeTheItemOrSectionOfAnotherFile) {
  ScratchFolder package;
  package.Write("pkg/banks/bank.xml",
                "<questestinterop><objectbank ident='B'>"
                "<item ident='b1' title='From the bank'/>"
                "<section ident='S9' title='Bank section'><item ident='b2'/></section>"
                "<item ident='own' title='Not this one'/></objectbank></questestinterop>");
  package.Write("pkg/banks/latin1.xml",
                "<?xml version='1.0' encoding='ISO-8859-1'?><questestinterop>"
                "<item ident='gone' title='Other charset'/></questestinterop>");
  package.Write("outside.xml", "<questestinterop><item ident='far'/></questestinterop>");
  const std::string quiz =
      "<questestinterop><assessment ident='A'><section ident='S1'>"
      "<itemref linkrefid='b1'/><itemref linkrefid=' b1 '/><sectionref linkrefid='S9'/>"
      "<itemref linkrefid='own'/><itemref linkrefid='gone'/><itemref linkrefid='far'/>"
      "</section></assessment><item ident='own' title='Mine'/></questestinterop>";
  const std::string whole = WithPartsOfOtherFiles(
      package.path() + "/pkg", "quiz.xml", quiz,
      {"quiz.xml", "banks/bank.xml", "banks/latin1.xml", "../outside.xml", "missing.xml"});
  EXPECT_EQ(Count(whole, "title='From the bank'"), 1) << whole;
  // The second reference to the same item stays a reference.
  EXPECT_EQ(Count(whole, "<itemref linkrefid=' b1 '/>"), 1) << whole;
  EXPECT_NE(whole.find("<section ident='S9' title='Bank section'><item ident='b2'/></section>"),
            std::string::npos)
      << whole;
  // Its own item, another charset's and a file outside the folder are not
  // taken.
  EXPECT_EQ(whole.find("Not this one"), std::string::npos) << whole;
  EXPECT_EQ(whole.find("Other charset"), std::string::npos) << whole;
  EXPECT_NE(whole.find("<itemref linkrefid='gone'/>"), std::string::npos) << whole;
  EXPECT_NE(whole.find("<itemref linkrefid='far'/>"), std::string::npos) << whole;
  EXPECT_TRUE(whole.ends_with("<item ident='own' title='Mine'/></questestinterop>")) << whole;

  EXPECT_EQ(WithPartsOfOtherFiles(package.path() + "/pkg", "quiz.xml",
                                  "<questestinterop><itemref linkrefid='own'/>"
                                  "<item ident='own'/></questestinterop>",
                                  {"banks/bank.xml"}),
            "");
  EXPECT_EQ(WithPartsOfOtherFiles(package.path() + "/pkg", "quiz.xml", "<questestinterop/>",
                                  {"banks/bank.xml"}),
            "");
}

}  // namespace
}  // namespace pellmark
