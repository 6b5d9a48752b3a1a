/*
 * Checks how each child of a material element becomes page html: text by its type, pictures, sound
 * and film by address or embedded base64, and notices for applets and for references that cannot
 * be resolved. Further tests cover material_ref in each place material can appear, pictures named
 * by a declared entity, and mattext read from a file inside the package. RendererProbe is used
 * where an item needs its files or document set up before Render.
 */
#include <gtest/gtest.h>

#include "render/render_test_support.h"
#include "support/scratch_folder.h"

namespace pellmark {
namespace {

// Renders one material element and returns what the page shows for it.
std::string Material(std::string_view inner,
                     std::string_view baseLocation = "") {
  // Wraps the material in a presentation of its own, with the base location used for relative
  // addresses.
  return RenderItem(Item("<material>" + std::string(inner) + "</material>"),
                    RenderOptions().Base(baseLocation));
}

// One material in a presentation gives one paragraph and no responses, so the page is that
// paragraph followed by the empty idents field.
std::string Shown(std::string_view material) {
  return "<p>" + std::string(material) + "</p>" + std::string(kNoResponses);
}

TEST(MaterialTest, ChildrenByKind) {
  struct Case {
    const char* name;
    const char* inner;
    const char* expected;
  };
  // A mattext shows only its first text block. Text without a type, or with text/plain, is
  // escaped, while text/html in any case passes through. RTF loses its font table and turns bold
  // groups into <b>. Text written directly in material shows nothing. An applet without a uri is
  // named by its element name. altmaterial shows only after something that was not shown. A short
  // name such as matb renders by the kind that the prefix lookup gives it.
  const Case cases[] = {
      {"only the block right after the tag counts",
       "<mattext>a<![CDATA[<b>]]></mattext>", "a"},
      {"cdata text without type is escaped",
       "<mattext><![CDATA[<b>x</b>]]></mattext>", "&lt;b&gt;x&lt;/b&gt;"},
      {"html passes its markup",
       "<mattext texttype='text/html'><![CDATA[<b>x</b>]]></mattext>",
       "<b>x</b>"},
      {"html in capitals passes its markup too",
       "<mattext texttype='TEXT/HTML'><![CDATA[<b>x</b>]]></mattext>", "<b>x</b>"},
      {"explicit text/plain", "<mattext texttype='text/plain'>x&amp;'</mattext>",
       "x&amp;&#039;"},
      {"rtf shows its text",
       "<mattext texttype='Text/RTF'>{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}A {\\b B} &amp; C}</mattext>",
       "A <b>B</b> &amp; C"},
      {"emphasised text", "<matemtext>hi</matemtext>", "<strong>hi</strong>"},
      {"break", "a<matbreak/><mattext>b</mattext>", "<br>\nb"},
      {"audio player", "<mataudio uri='a.wav'/>", "<audio controls src='a.wav'></audio>"},
      {"video player with its size", "<matvideo uri='http://h/v.mp4' width='16' height='9'/>",
       "<video controls src='http://h/v.mp4' width='16' height='9'></video>"},
      {"an applet is named, not run", "<matapplet uri='a.class'/>",
       " <i>This applet is not run here: <b>a.class</b></i> "},
      {"an application is named, not run", "<matapplication apptype='exe' label='calc'/>",
       " <i>This application is not run here: <b>calc</b></i> "},
      {"altmaterial stands in for an applet",
       "<matapplet/><altmaterial><mattext>instead</mattext><matbreak/></altmaterial>",
       " <i>This applet is not run here: <b>matapplet</b></i> instead<br>\n"},
      {"altmaterial is not shown beside what is shown",
       "<mattext>x</mattext><altmaterial><mattext>alt</mattext></altmaterial>", "x"},
      {"matref shows the labelled part it names",
       "<mattext label='t'>hi &amp; bye</mattext><matref linkrefid='t'/>",
       "hi &amp; byehi &amp; bye"},
      {"matref naming nothing says so", "<matref linkrefid='x&lt;'/>",
       " <i>The material <b>x&amp;lt;</b> is not in this item.</i> "},
      {"a short name takes the notice with its own name", "<mat/>",
       " <i>Support for <b>mat</b> still to be added.</i> "},
      {"a short name can be a break", "<matb/>", "<br>\n"},
      {"extension and nested material show nothing",
       "<mat_extension>q</mat_extension>"
       "<material><mattext>inner</mattext></material>",
       ""},
      {"unknown elements show nothing", "<foo>x</foo><mattext>y</mattext>", "y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Material(c.inner), Shown(c.expected));
  }
}

TEST(MaterialTest, PictureAddressesAndSizes) {
  struct Case {
    const char* name;
    const char* image;
    const char* expected;
  };
  // Only addresses starting with '/' or exactly "http:" stay as they are. HTTP: and https: get the
  // base in front, and a missing uri gives the base alone. Embedded text drops its blanks and
  // falls back to image/jpeg, and the embedded attribute matches in any case. width is always
  // written before height, whatever order the attributes come in.
  const Case cases[] = {
      {"relative gets the base", "<matimage uri='images/a.gif'/>",
       "<img src='/base/images/a.gif'>"},
      {"absolute path stays", "<matimage uri='/x/a.gif'/>",
       "<img src='/x/a.gif'>"},
      {"http stays", "<matimage uri='http://h/a.gif'/>",
       "<img src='http://h/a.gif'>"},
      {"scheme compared case-sensitively", "<matimage uri='HTTP://h/a.gif'/>",
       "<img src='/base/HTTP://h/a.gif'>"},
      {"other schemes get the base", "<matimage uri='https://h/a.gif'/>",
       "<img src='/base/https://h/a.gif'>"},
      {"no address is the base alone", "<matimage/>", "<img src='/base/'>"},
      {"an embedded picture is a data address",
       "<matimage imagtype='image/png' embedded='base64'>iVBO\n Rw==</matimage>",
       "<img src='data:image/png;base64,iVBORw=='>"},
      {"an embedded picture of no stated type is a JPEG",
       "<matimage embedded='Base64'>/9j/</matimage>", "<img src='data:image/jpeg;base64,/9j/'>"},
      {"width only", "<matimage uri='/a' width='10'/>",
       "<img src='/a' width='10'>"},
      {"width and height", "<matimage uri='/a' height='5' width='10'/>",
       "<img src='/a' width='10' height='5'>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Material(c.image, "/base/"), Shown(c.expected));
  }
}

TEST(MaterialTest, EntityReferencesAreDecodedOnce) {
  // The parser decodes &amp; to & and rendering escapes it back, so the page shows a single &amp;
  // rather than &amp;amp;.
  EXPECT_EQ(Material("<mattext>Tom &amp; Jerry</mattext>"),
            Shown("Tom &amp; Jerry"));
}

TEST(MaterialTest, UnknownTextTypeWarnsAheadOfTheWholeChoiceList) {
  const std::string item = Item(
      "<response_lid ident='Q'><render_choice>"
      "<response_label ident='A'><material>"
      "<mattext texttype='TEXT/X-FANCY'>&lt;a</mattext></material>"
      "</response_label>"
      "<response_label ident='B'/></render_choice></response_lid>");
  const std::string page = RenderItem(item);
  // The warning for an unknown texttype is written before the whole choice list. The find for
  // "_shuffle" places it ahead of the list's hidden fields.
  const size_t warning =
      page.find("<b>Warning - unrecognised text MIME type TEXT/X-FANCY</b> ");
  ASSERT_NE(warning, std::string::npos) << page;
  EXPECT_LT(warning, page.find("_shuffle"));
  EXPECT_NE(page.find("> &lt;a</div>"), std::string::npos) << page;
}

TEST(MaterialTest, FlowsIndentByFiveForEachLevel) {
  const std::string page = RenderItem(
      Item("<flow><flow><material><mattext>x</mattext></material></flow>"
           "</flow>"));
  // Each nested flow adds 5 to the margin: 5 for the outer flow, 10 for the inner one.
  EXPECT_EQ(page,
            "<p><div style=\"margin-left:5\"><div style=\"margin-left:10\">x"
            "</div>\n</div>\n</p>" +
                std::string(kNoResponses));
}

}  // namespace
}  // namespace pellmark

namespace pellmark {
namespace {

// material_ref shows the labelled material where it stands, however often
// it is named; a material that names itself, directly or by the same
// reference twice over, ends. An entityref picture takes the file its
// entity declares.
TEST(MaterialTest, ReferencesAndDeclaredPictures) {
  // The labelled material appears in the page once itself and once for each of the two references,
  // one of them inside a flow.
  const std::string shared =
      "<material label='m'><mattext>shared</mattext></material>"
      "<flow><material_ref linkrefid='m'/></flow><material_ref linkrefid='m'/>";
  const std::string page = RenderItem(Item(shared));
  size_t count = 0;
  for (size_t at = page.find("shared"); at != std::string::npos; at = page.find("shared", at + 1))
    ++count;
  EXPECT_EQ(count, 3u) << page;

  const std::string loop =
      "<material label='m'><mattext>x</mattext><material_ref linkrefid='m'/>"
      "<material_ref linkrefid='m'/></material>";
  const std::string looped = RenderItem(Item(loop));
  // A material that refers to itself twice still renders, and the page stays under the size bound.
  // "xx" shows that at least one level of reference was expanded before stopping.
  EXPECT_LT(looped.size(), 20000u);
  EXPECT_NE(looped.find("xx"), std::string::npos);

  const std::string declared =
      "<!DOCTYPE questestinterop [<!ENTITY pic SYSTEM \"pictures/p.gif\" NDATA gif>]>"
      "<questestinterop><item ident='i'><presentation><material><matimage entityref='pic'/>"
      "<matimage entityref='none'/></material></presentation></item></questestinterop>";
  const std::string pictures = RenderItem(declared, RenderOptions().Base("/b/"));
  // The entity's SYSTEM path gets the base in front. The undeclared entity none gives the base
  // alone, just as a picture with no uri does.
  EXPECT_NE(pictures.find("<img src='/b/pictures/p.gif'><img src='/b/'>"), std::string::npos)
      << pictures;
}

}  // namespace
}  // namespace pellmark

namespace pellmark {
namespace {

// Sounds, films and pictures written into the item play from data
// addresses of their type; text that cannot be one gives a line instead.
TEST(MaterialTest, EmbeddedSoundsFilmsAndPictures) {
  struct Case {
    const char* name;
    const char* inner;
    const char* expected;
  };
  // Text inside mataudio or matvideo counts as embedded even without an embedded attribute, and
  // its blanks are dropped. A film falls back to video/avi. AAAAA leaves a last group of one
  // letter, and a quote is not a base64 letter. Either one gives a notice naming the kind of
  // media.
  const Case cases[] = {
      {"an embedded sound", "<mataudio audiotype='audio/mpeg' embedded='base64'>SUQz</mataudio>",
       "<audio controls src='data:audio/mpeg;base64,SUQz'></audio>"},
      {"text without an address is embedded whatever the attribute says",
       "<mataudio audiotype='audio/wav'>UklG\nRg==</mataudio>",
       "<audio controls src='data:audio/wav;base64,UklGRg=='></audio>"},
      {"an embedded film keeps its size and takes the default type",
       "<matvideo embedded='BASE64' width='4' height='3'>AAAA</matvideo>",
       "<video controls src='data:video/avi;base64,AAAA' width='4' height='3'></video>"},
      {"a sound with an address and no text plays its file", "<mataudio uri='a.mp3'/>",
       "<audio controls src='/b/a.mp3'></audio>"},
      {"broken base64 in a sound", "<mataudio embedded='base64'>SU*z</mataudio>",
       " <i>The embedded sound is not valid base64.</i> "},
      {"broken base64 in a film", "<matvideo>AAAAA</matvideo>",
       " <i>The embedded film is not valid base64.</i> "},
      {"broken base64 in a picture", "<matimage embedded='base64'>iVBO'Rw==</matimage>",
       " <i>The embedded picture is not valid base64.</i> "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Material(c.inner, "/b/"), Shown(c.expected));
  }
}

// Labelled material is shown where a material_ref stands in feedback, an
// interpretation, objectives, a hint or a solution, as in the presentation.
TEST(MaterialTest, ReferencesInFeedbackInterpretationsAndGuidance) {
  RendererProbe renderer;
  renderer.LoadItem(
      "<item ident='i'><presentation><material label='m'><mattext>shared</mattext></material>"
      "</presentation>"
      "<resprocessing><outcomes><interpretvar varname='SCORE'><material_ref linkrefid='m'/>"
      "</interpretvar></outcomes></resprocessing>"
      "<objectives><flow_mat><material_ref linkrefid='m'/></flow_mat></objectives>"
      "<itemfeedback ident='f'><material_ref linkrefid='m'/>"
      "<hint><hintmaterial><flow_mat><material_ref linkrefid='m'/></flow_mat></hintmaterial></hint>"
      "</itemfeedback>"
      "<itemfeedback ident='g'><material_ref linkrefid='gone'/></itemfeedback></item>");
  const XmlDocument& document = renderer.Document();
  // FindNext from -1 searches from the start of the document. ContentHtml renders that block's
  // children, so the reference inside interpretvar shows as the shared text alone.
  EXPECT_EQ(renderer.ContentHtml(document.FindNext("interpretvar", -1)), "shared");
  EXPECT_NE(renderer.ContentHtml(document.FindNext("objectives", -1)).find("shared"),
            std::string::npos);
  const std::string feedback = renderer.ItemFeedback("f");
  // The feedback's own reference comes first, at position 0. The reference in its hint's flow_mat
  // adds a second copy later on.
  EXPECT_EQ(feedback.find("shared"), 0u) << feedback;
  EXPECT_NE(feedback.find("shared", 1), std::string::npos) << "the hint's reference too";
  EXPECT_EQ(renderer.ItemFeedback("g"),
            " <i>The material <b>gone</b> is not in this item.</i> ");
}

}  // namespace
}  // namespace pellmark

namespace pellmark {
namespace {

// A mattext without text of its own shows the file its uri or entityref
// names, read inside the package as its type says; a file that cannot be
// read there gives a line, never an error.
TEST(MaterialTest, TextsKeptInFiles) {
  testing_files::ScratchFolder scratch;
  const std::string root = scratch.Folder("package");
  scratch.Write("package/qti/plain.txt", "Tom & Jerry\n");
  scratch.Write("package/qti/rich.html", "<b>bold</b> <img src='p.gif'>");
  scratch.Write("package/texts/notes.rtf", "{\\rtf1\\ansi A {\\b B}}");
  scratch.Write("package/qti/tom&jerry.txt", "both");
  // secret.txt is written outside the package folder, so that a uri climbing out of the package
  // has a real file to reach.
  scratch.Write("secret.txt", "outside");

  struct Case {
    const char* name;
    const char* inner;
    const char* expected;
  };
  // Relative uris are read from the qti folder, and may reach other folders as long as they stay
  // inside the package. The html file's picture is pointed at the base location /b/, not at the
  // file's folder. The DOCTYPE entity notes names plain.txt. &amp; in the uri is decoded before
  // the file is opened, but the uri is escaped when it appears in a notice.
  const Case cases[] = {
      {"plain text is escaped", "<mattext uri='plain.txt'/>", "Tom &amp; Jerry\n"},
      {"html keeps its markup, pictures pointed at the item's folder",
       "<mattext texttype='text/html' uri='rich.html'></mattext>",
       "<b>bold</b> <img src='/b/p.gif'>"},
      {"rtf elsewhere in the package", "<mattext texttype='text/rtf' uri='../texts/notes.rtf'/>",
       "A <b>B</b>"},
      {"an entity of the document type names the file",
       "<mattext entityref='notes'/>", "Tom &amp; Jerry\n"},
      {"the element's own text wins", "<mattext uri='plain.txt'>inline</mattext>", "inline"},
      {"a missing file", "<mattext uri='gone.txt'/>",
       " <i>The text in <b>gone.txt</b> could not be read.</i> "},
      {"outside the package", "<mattext uri='../../secret.txt'/>",
       " <i>The text in <b>../../secret.txt</b> could not be read.</i> "},
      {"a name that is markup is escaped", "<mattext uri='&lt;i&gt;'/>",
       " <i>The text in <b>&lt;i&gt;</b> could not be read.</i> "},
      {"an escaped ampersand in the address", "<mattext uri='tom&amp;jerry.txt'/>", "both"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case uses a fresh renderer, so no document, base or folders carry over between cases.
    RendererProbe renderer;
    renderer.LoadItem(
        "<!DOCTYPE questestinterop [<!ENTITY notes SYSTEM \"plain.txt\" NDATA txt>]>"
        "<questestinterop>" + Item("<material>" + std::string(c.inner) + "</material>") +
        "</questestinterop>");
    renderer.SetBaseLocation("/b/");
    // The first folder is the package root that reads are limited to; the second is the item's
    // folder, which relative uris start from.
    renderer.SetItemFiles(ItemFiles{root, root + "/qti"});
    EXPECT_EQ(renderer.Render(0), Shown(c.expected));
  }

  RendererProbe unplaced;
  // This renderer has no ItemFiles set, so even a file that exists gives the could-not-be-read
  // line.
  unplaced.LoadItem(Item("<material><mattext uri='plain.txt'/></material>"));
  EXPECT_EQ(unplaced.Render(0),
            Shown(" <i>The text in <b>plain.txt</b> could not be read.</i> "))
      << "without a folder to read from, nothing is read";
}

}  // namespace
}  // namespace pellmark
