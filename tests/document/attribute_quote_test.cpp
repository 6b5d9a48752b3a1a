#include <gtest/gtest.h>

#include <string>

#include "document/item_list.h"
#include "document/pellmark_doc.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "xml/xml_document.h"

namespace pellmark {
namespace {

// An author's value must never close the single-quoted attribute it is
// written into: the page would run the author's script on open.
TEST(AttributeQuoteTest, ApostrophesInValuesStayInsideTheirAttribute) {
  const std::string ident = "x' autofocus onfocus='alert(1)' a='";
  const std::string escaped = "x&#039; autofocus onfocus=&#039;alert(1)&#039; a=&#039;";
  const std::string text = "<questestinterop><item ident=\"" + ident + "\" title='Q'><presentation>"
            "<material><matimage uri=\"p'q.gif\" width=\"1' onerror='x\"/></material>"
            "<response_lid ident='R' rcardinality='Single'><render_choice>"
            "<response_label ident=\"A'B\"/><response_label ident='E'/></render_choice></response_lid>"
            "<response_lid ident='M' rcardinality='Multiple'><render_choice>"
            "<response_label ident=\"C'D\"/><response_label ident='F'/></render_choice></response_lid>"
            "</presentation></item></questestinterop>";
  XmlDocument qti;
  qti.Parse(text);
  EXPECT_EQ(ItemListHtml(qti), "<a href='#" + escaped + "'>Q</a><br>\n");

  // The browser hands the ident back with its apostrophes; the lookup
  // finds the item by it.
  testing_files::ScratchFolder scratch;
  RecordingHost host;
  CPellmarkDoc doc(host);
  ASSERT_TRUE(doc.OnOpenDocument(scratch.Write("d/quote.xml", text)));
  const std::string folder = "file://" + scratch.path() + "/d";
  const std::string preview = doc.GetItemPreviewHtml(ident);
  const std::string expectedParts[] = {
      "<input type='hidden' name='itemident' value='" + escaped + "'>",
      "<img src='" + folder + "/p&#039;q.gif' width='1&#039; onerror=&#039;x'>",
      "<input type='radio' name='itm0_R' value='A&#039;B'>",
      "<input type='checkbox' name='itm0_M_C&#039;D' value='C&#039;D'>",
      "<input type='hidden' name='itm0_M_rinputs' value='itm0_M_C&#039;D itm0_M_F '>",
  };
  for (const std::string& part : expectedParts) {
    EXPECT_NE(preview.find(part), std::string::npos) << part << "\n" << preview;
  }
  EXPECT_EQ(preview.find("='alert"), std::string::npos) << preview;
}

}  // namespace
}  // namespace pellmark
