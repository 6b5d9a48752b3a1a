#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pages/cartridge_resource_page.h"
#include "pages/item_list.h"
#include "document/pellmark_doc.h"
#include "render/html_pictures.h"
#include "pages/preview_and_evaluate.h"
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

// One attribute of a tag as a browser reads it: the name in lower case,
// the value with the references the pages write decoded.
struct TagAttribute {
  std::string name;
  std::string value;
};

bool IsTagSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

std::string Decoded(std::string_view value) {
  static const std::pair<std::string_view, char> kReferences[] = {
      {"&#039;", '\''}, {"&#39;", '\''}, {"&quot;", '"'},
      {"&lt;", '<'},    {"&gt;", '>'},   {"&amp;", '&'}};
  std::string out;
  for (size_t at = 0; at < value.size(); ++at) {
    bool replaced = false;
    for (const auto& [reference, c] : kReferences) {
      if (value.substr(at, reference.size()) == reference) {
        out += c;
        at += reference.size() - 1;
        replaced = true;
        break;
      }
    }
    if (!replaced) out += value[at];
  }
  return out;
}

// Every attribute of every tag in `html`, read the way an HTML parser
// splits a tag: quoted values end at their quote, unquoted ones at white
// space or ">", and "/" separates attributes. A "<" and a letter in text
// opens a tag, as in a browser.
std::vector<TagAttribute> AttributesOfTags(std::string_view html) {
  std::vector<TagAttribute> attributes;
  const size_t size = html.size();
  auto endsName = [&](size_t p) {
    return IsTagSpace(html[p]) || html[p] == '/' || html[p] == '>';
  };
  size_t p = 0;
  while ((p = html.find('<', p)) != std::string_view::npos) {
    if (html.substr(p, 4) == "<!--") {
      p = html.find("-->", p);
      if (p == std::string_view::npos) break;
      continue;
    }
    ++p;
    if (p < size && html[p] == '/') ++p;
    if (p >= size || !std::isalpha(static_cast<unsigned char>(html[p]))) continue;
    while (p < size && !endsName(p)) ++p;
    for (;;) {
      while (p < size && (IsTagSpace(html[p]) || html[p] == '/')) ++p;
      if (p >= size || html[p] == '>') break;
      const size_t nameStart = p++;
      while (p < size && !endsName(p) && html[p] != '=') ++p;
      TagAttribute attribute;
      for (char c : html.substr(nameStart, p - nameStart))
        attribute.name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      size_t q = p;
      while (q < size && IsTagSpace(html[q])) ++q;
      if (q < size && html[q] == '=') {
        p = q + 1;
        while (p < size && IsTagSpace(html[p])) ++p;
        size_t valueStart = p;
        if (p < size && (html[p] == '"' || html[p] == '\'')) {
          valueStart = p + 1;
          p = std::min(html.find(html[p], valueStart), size);
          attribute.value = Decoded(html.substr(valueStart, p - valueStart));
          if (p < size) ++p;
        } else {
          while (p < size && !IsTagSpace(html[p]) && html[p] != '>') ++p;
          attribute.value = Decoded(html.substr(valueStart, p - valueStart));
        }
      }
      attributes.push_back(std::move(attribute));
    }
  }
  return attributes;
}

// Values that leave an attribute quoted with ' or ", or a text, when
// written raw, and then add an attribute named "pwned". None holds a ">",
// which would end the XML tag they are written in.
struct Payload {
  const char* name;
  std::string value;
};
const Payload kPayloads[] = {
    {"apostrophe", "q'pwned='1"},
    {"double quote", "q\"pwned=\"1"},
    {"less-than", "q<b pwned=1"},
};

// `value` as an XML attribute value, in the quotes it does not hold.
std::string Xml(const std::string& value) {
  return value.find('\'') == std::string::npos ? "'" + value + "'" : "\"" + value + "\"";
}

std::string ItemList(const std::string& itemAttributes) {
  XmlDocument qti;
  qti.Parse("<questestinterop><item " + itemAttributes + "/></questestinterop>");
  return ItemListHtml(qti);
}

// The form of an item with `presentation` and its result page with nothing
// posted.
std::string ItemPages(const std::string& presentation) {
  const std::string item =
      "<item ident='I'><presentation>" + presentation + "</presentation></item>";
  return PreviewItem(item, "file:///d/", 0) + EvaluateItem("", item, "file:///d/", 0);
}

// What the document's item pages write around the item: its form and
// result asked for by `address`, for a file that holds `items`.
std::string DocumentItemPages(const std::string& items, const std::string& address) {
  testing_files::ScratchFolder scratch;
  RecordingHost host;
  CPellmarkDoc doc(host);
  if (!doc.OnOpenDocument(scratch.Write("q.xml", "<questestinterop>" + items + "</questestinterop>")))
    return "";
  return doc.GetItemPreviewHtml(address) + doc.GetItemResultHtml("", address);
}

struct PageCase {
  const char* name;
  std::string (*page)(const std::string& value);
  // An attribute in which the value must come back whole; "" when the
  // value is only shown as text.
  const char* attribute;
};

const PageCase kPages[] = {
    {"item list link and ident label",
     [](const std::string& v) { return ItemList("ident=" + Xml(v)); }, "href"},
    {"item list title", [](const std::string& v) { return ItemList("ident='A' title=" + Xml(v)); },
     ""},
    {"item address field and missing resprocessing",
     [](const std::string& v) { return DocumentItemPages("<item ident=" + Xml(v) + "/>", v); },
     "value"},
    {"item that is not there",
     [](const std::string& v) { return DocumentItemPages("<item ident='A'/>", v); }, "value"},
    {"picture",
     [](const std::string& v) {
       return ItemPages("<material><matimage uri=" + Xml(v) + " width=" + Xml(v) + " height=" +
                        Xml(v) + "/></material>");
     },
     "src"},
    {"video",
     [](const std::string& v) {
       return ItemPages("<material><matvideo uri=" + Xml(v) + " width=" + Xml(v) + "/></material>");
     },
     "src"},
    {"choices",
     [](const std::string& v) {
       const std::string labels = "<render_choice><response_label ident=" + Xml(v) +
                                  "/><response_label ident='B'/></render_choice>";
       return ItemPages("<response_lid ident='S' rcardinality='Single'>" + labels +
                        "</response_lid><response_lid ident='M' rcardinality='Multiple'>" +
                        labels + "</response_lid>");
     },
     "value"},
    {"ordered choices",
     [](const std::string& v) {
       return ItemPages("<response_lid ident='O' rcardinality='Ordered'><render_choice>"
                        "<response_label ident=" + Xml(v) + "/><response_label ident='B'/>"
                        "</render_choice></response_lid>");
     },
     "value"},
    {"hotspot areas",
     [](const std::string& v) {
       return ItemPages("<response_lid ident='H' rcardinality='Single'><render_hotspot>"
                        "<material><matimage uri=" + Xml(v) + "/></material>"
                        "<response_label ident=" + Xml(v) + "/><response_label ident='B'/>"
                        "</render_hotspot></response_lid>");
     },
     "value"},
    {"hotspot picture",
     [](const std::string& v) {
       return ItemPages("<response_xy ident='XY' rcardinality='Single'><render_hotspot>"
                        "<material><matimage uri=" + Xml(v) + " width=" + Xml(v) +
                        "/></material></render_hotspot></response_xy>");
     },
     "src"},
    {"slider bounds",
     [](const std::string& v) {
       return ItemPages("<response_num ident='N' rcardinality='Single'><render_slider lowerbound=" +
                        Xml(v) + " upperbound=" + Xml(v) + "/></response_num>");
     },
     "min"},
    {"pictures of an HTML text in a folder of that name",
     [](const std::string& v) {
       return PointPicturesAt("<img src=a.gif><img src='b.gif'><img src=\"c.gif\">",
                              "file:///d/" + v + "/");
     },
     "src"},
    {"web link",
     [](const std::string& v) {
       return CartridgeResourcePage("imswl_xmlv1p1",
                                    "<webLink><title>T</title><url href=" + Xml(v) + "/></webLink>");
     },
     "href"},
    {"discussion attachment",
     [](const std::string& v) {
       return CartridgeResourcePage("imsdt_xmlv1p1",
                                    "<topic><title>T</title><attachments><attachment href=" +
                                        Xml(v) + "/></attachments></topic>");
     },
     "href"},
    {"package summary of a manifest by that name",
     [](const std::string& v) {
       testing_files::ScratchFolder scratch;
       RecordingHost host;
       CPellmarkDoc doc(host);
       if (!doc.OnOpenDocument(scratch.Write(v + ".xml", "<manifest identifier='M'/>"))) return std::string();
       return doc.GetSummaryHtml();
     },
     ""},
};

// Every page the viewer builds from a file writes the file's values so
// that none leaves its attribute or opens a tag of its own: the payload's
// extra attribute never appears, and the value reads back whole.
TEST(AttributeQuoteTest, NoFileValueBreaksOutOfAnyPage) {
  for (const Payload& payload : kPayloads) {
    // Written raw, each payload does add the attribute.
    const std::string raw = "<a href='" + payload.value + "' title=\"" + payload.value + "\">" +
                            payload.value + "</a>";
    const std::vector<TagAttribute> rawAttributes = AttributesOfTags(raw);
    EXPECT_TRUE(std::any_of(rawAttributes.begin(), rawAttributes.end(),
                            [](const TagAttribute& a) { return a.name == "pwned"; }))
        << payload.name;
  }
  for (const PageCase& c : kPages) {
    for (const Payload& payload : kPayloads) {
      SCOPED_TRACE(std::string(c.name) + ", " + payload.name);
      const std::string page = c.page(payload.value);
      ASSERT_FALSE(page.empty());
      const std::vector<TagAttribute> attributes = AttributesOfTags(page);
      for (const TagAttribute& attribute : attributes)
        EXPECT_NE(attribute.name, "pwned") << page;
      if (*c.attribute == '\0') continue;
      EXPECT_TRUE(std::any_of(attributes.begin(), attributes.end(),
                              [&](const TagAttribute& a) {
                                return a.name == c.attribute &&
                                       a.value.find(payload.value) != std::string::npos;
                              }))
          << page;
    }
  }
}

}  // namespace
}  // namespace pellmark
