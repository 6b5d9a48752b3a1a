// Packages as LMSs ship them, written here from the shapes their exports
// have: Blackboard's ".dat" resources, D2L's question library without
// organizations, and ILIAS's ZIP of QTI files without a manifest.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/pellmark_doc.h"
#include "lms/lms_registry.h"
#include "pages/item_address.h"
#include "support/form_post.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "support/zip_writer.h"

namespace pellmark {
namespace {

using testing_files::ListFolder;
using testing_files::ScopedTmpdir;
using testing_files::ScratchFolder;
using testing_files::WriteZip;
using testing_files::ZipEntry;

// An item as Blackboard Learn writes one: no ident, its text in
// mat_formattedtext.
std::string BlackboardItem(const std::string& title, const std::string& text) {
  // Builds an item with no ident, its text inside mat_formattedtext. Title and text go in
  // unescaped, title inside single quotes, so callers pass strings without quotes or markup.
  return "<item title='" + title + "' maxattempts='0'><itemmetadata>"
         "<bbmd_questiontype>Essay</bbmd_questiontype></itemmetadata><presentation>"
         "<flow class='Block'><flow class='QUESTION_BLOCK'><flow class='FORMATTED_TEXT_BLOCK'>"
         "<material><mat_extension><mat_formattedtext type='HTML'>" + text +
         "</mat_formattedtext></mat_extension></material></flow></flow>"
         "<flow class='RESPONSE_BLOCK'><response_str ident='response' rcardinality='Single'>"
         "<render_fib charset='us-ascii' rows='8' columns='127' fibtype='String'/>"
         "</response_str></flow></flow></presentation></item>";
}

// Puts the items in one section of an assessment whose title and bbmd_assessmenttype are given.
// The first test varies the type (Test, Pool, Survey) and expects every resource to list its items
// alike.
std::string BlackboardQti(const std::string& title, const std::string& type,
                          const std::string& items) {
  return "<?xml version='1.0' encoding='UTF-8'?>\n<questestinterop><assessment title='" +
         title + "'><assessmentmetadata><bbmd_assessmenttype>" + type +
         "</bbmd_assessmenttype></assessmentmetadata><section><sectionmetadata/>" + items +
         "</section></assessment></questestinterop>";
}

// The tests compare against this copy, so it must match the document's wording exactly. It is
// appended after a CRLF when a lone .dat holds a POOL root, and shown as the page of a package
// resource of that form.
constexpr std::string_view kBlackboardPoolFormat =
    "This is a question pool in the POOL format of Blackboard 5 and 6, not QTI: "
    "Pellmark reads the QTI that Blackboard Learn exports.";

// The ident serves as ident, label and title, and the response ident is the ident plus "_STR".
// Because the title equals the ident, the list shows "ident - text", for example "QUES_1 - First
// question".
std::string D2lItem(const std::string& ident, const std::string& text) {
  return "<item ident='" + ident + "' label='" + ident + "' title='" + ident +
         "'><itemmetadata><qtimetadata><qti_metadatafield><fieldlabel>qmd_questiontype"
         "</fieldlabel><fieldentry>Long Answer</fieldentry></qti_metadatafield></qtimetadata>"
         "</itemmetadata><presentation><flow><material><mattext texttype='text/html'>" + text +
         "</mattext></material><response_str ident='" + ident + "_STR' rcardinality='Single'>"
         "<render_fib rows='5'/></response_str></flow></presentation></item>";
}

// The item links of a list; the link that takes a whole test is not one.
int LinkCount(const std::string& list) {
  // Each search resumes one character past the last match. The 20 characters compared are exactly
  // "<a href='#~take-test", so only links whose fragment begins with ~take-test are skipped. A
  // list of two item links plus one take-test link counts 2.
  int count = 0;
  for (size_t at = list.find("<a href='#"); at != std::string::npos;
       at = list.find("<a href='#", at + 1))
    if (list.compare(at, 20, "<a href='#~take-test") != 0) ++count;
  return count;
}

class LmsPackagesTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: scratch, then tmp, then tmpdir, so tmpdir receives the
  // folder path already set. Tests later list tmp to prove that extraction left nothing behind.
  LmsPackagesTest() : tmp(scratch.Folder("tmp")), tmpdir(tmp) {}

  std::string Zip(const std::string& name, const std::vector<ZipEntry>& entries) {
    // Archives go in their own folder, so listing tmp never counts the ZIP itself.
    const std::string path = scratch.Folder("archives") + "/" + name;
    // EXPECT rather than ASSERT, because the helper must return the path; a failed write is still
    // recorded.
    EXPECT_TRUE(WriteZip(path, entries));
    return path;
  }

  // The resources' labels and whether each is a QTI resource ("Q") or not.
  std::vector<std::string> Resources() const {
    std::vector<std::string> shown;
    const ContentPackage& package = doc.GetPackage();
    for (int i = 0; i < package.ResourceCount(); ++i)
      shown.push_back((package.ResourceAt(i)->Kind() == KindQti ? "Q " : "- ") +
                      package.ResourceAt(i)->Label());
    return shown;
  }

  // The item list a resource shows, once selected.
  std::string ItemListOf(int resource) {
    // No view is passed as the caller. A non-QTI resource fails the page-mode expectation, and the
    // stale list is returned.
    doc.ShowResourceAt(nullptr, resource);
    EXPECT_EQ(doc.GetPageMode(), ItemListRequested);
    return doc.GetItemListHtml();
  }

  ScratchFolder scratch;
  std::string tmp;
  ScopedTmpdir tmpdir;
  // host is declared before doc, so it is built before doc is handed it and destroyed after doc.
  RecordingHost host;
  CPellmarkDoc doc{host};
};

TEST_F(LmsPackagesTest, BlackboardTestsPoolsAndSurveysAreNamedByTitleAndListTheirItems) {
  const std::string manifest =
      "<?xml version='1.0' encoding='UTF-8'?>\n"
      "<manifest identifier='man00001' xmlns:bb='http://www.blackboard.com/content-packaging/'>"
      "<organizations/><resources>"
      "<resource bb:file='res00001.dat' bb:title='Unit 1 Test' identifier='res00001'"
      " type='assessment/x-bb-qti-test' xml:base='res00001'/>"
      "<resource bb:file='res00002.dat' bb:title='Chapter Pool' identifier='res00002'"
      " type='assessment/x-bb-qti-pool' xml:base='res00002'/>"
      "<resource bb:file='res00003.dat' bb:title='Course Survey' identifier='res00003'"
      " type='assessment/x-bb-qti-survey' xml:base='res00003'/>"
      "<resource bb:file='res00004.dat' bb:title='Assessment Creation Settings'"
      " identifier='res00004' type='course/x-bb-courseassessmentcreationsettings'"
      " xml:base='res00004'/>"
      "</resources></manifest>";
  ASSERT_TRUE(doc.OnOpenDocument(Zip(
      "ExportFile_BIO101.zip",
      {{"imsmanifest.xml", manifest},
       {"res00001.dat", BlackboardQti("Unit 1 Test", "Test",
                                      BlackboardItem("Cells", "Describe a cell.") +
                                          BlackboardItem("Tissue", "Name a tissue."))},
       {"res00002.dat", BlackboardQti("Chapter Pool", "Pool",
                                      BlackboardItem("Q1", "One?") + BlackboardItem("Q2", "Two?") +
                                          BlackboardItem("Q3", "Three?"))},
       {"res00003.dat", BlackboardQti("Course Survey", "Survey", BlackboardItem("S", "Liked?"))},
       {"res00004.dat", "<?xml version='1.0'?><ASSESSMENTCREATIONSETTINGS/>"},
       {"csfiles/home_dir/", "", ZipEntry::Folder}})));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(doc.GetDocumentKind(), PackageInZip);
  EXPECT_EQ(Resources(), (std::vector<std::string>{"Q Unit 1 Test", "Q Chapter Pool",
                                                   "Q Course Survey",
                                                   "- Assessment Creation Settings"}));
  // The test holds two items, the pool three and the survey one; each list is read right after its
  // resource is selected.
  EXPECT_EQ(LinkCount(ItemListOf(0)), 2);
  // These items have no ident, so the title alone is the link text.
  EXPECT_NE(doc.GetItemListHtml().find(">Cells</a>"), std::string::npos);
  EXPECT_EQ(LinkCount(ItemListOf(1)), 3);
  EXPECT_EQ(LinkCount(ItemListOf(2)), 1);
  EXPECT_TRUE(host.messages.empty());
}

// D2L's question library export has no organizations; the library keeps
// its questions in sections, nested as folders, and every question is
// listed. Its items carry their ident as title, so they show their words.
TEST_F(LmsPackagesTest, D2lQuestionLibraryAndQuizzesOpenWithoutOrganizations) {
  const std::string manifest =
      "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>"
      "<manifest identifier='D2L_2566532' xmlns:d2l_2p0='http://desire2learn.com/xsd/d2lcp_v2p0'"
      " xmlns='http://www.imsglobal.org/xsd/imscp_v1p1'><resources>"
      "<resource identifier='res_question_library' type='webcontent'"
      " d2l_2p0:material_type='d2lquestionlibrary' d2l_2p0:link_target='' href='questiondb.xml'"
      " title='Question Library'/>"
      "<resource identifier='res_quiz_4242' type='webcontent' d2l_2p0:material_type='d2lquiz'"
      " d2l_2p0:link_target='' href='quiz_d2l_4242.xml' title='Week 1 Quiz'/>"
      "</resources></manifest>";
  const std::string library =
      "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?><questestinterop>"
      "<objectbank xmlns:d2l_2p0='http://desire2learn.com/xsd/d2lcp_v2p0' ident='QLIB_1'>"
      "<section ident='SECT_1' title='Chapter 1'>" + D2lItem("QUES_1", "First question") +
      "<section ident='SECT_2' title='Chapter 1 hard ones'>" + D2lItem("QUES_2", "Second") +
      "</section></section><section ident='SECT_3' title='Chapter 2'>" +
      D2lItem("QUES_3", "Third") + "</section></objectbank></questestinterop>";
  const std::string quiz =
      "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?><questestinterop>"
      "<assessment title='Week 1 Quiz' ident='res_quiz_4242'><section ident='CONTAINER_SECTION'>" +
      D2lItem("QUES_9", "Inline question") + "</section></assessment></questestinterop>";
  ASSERT_TRUE(doc.OnOpenDocument(Zip("D2LExport_2566532.zip", {{"imsmanifest.xml", manifest},
                                                              {"questiondb.xml", library},
                                                              {"quiz_d2l_4242.xml", quiz}})));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(doc.GetPackage().gap, ManifestGap::Organizations);
  EXPECT_NE(doc.GetSummaryHtml().find("<p>The manifest has no organizations: its resources are "
                                      "shown as they are.</p>"),
            std::string::npos);
  EXPECT_EQ(Resources(), (std::vector<std::string>{"Q Question Library", "Q Week 1 Quiz"}));
  const std::string list = ItemListOf(0);
  // The objectbank's sections add no headings here; the list is only the three items in document
  // order.
  EXPECT_EQ(list,
            "<a href='#QUES_1'>QUES_1 - First question</a><br>\n"
            "<a href='#QUES_2'>QUES_2 - Second</a><br>\n"
            "<a href='#QUES_3'>QUES_3 - Third</a><br>\n");
  // The quiz holds one inline item and no references.
  EXPECT_EQ(LinkCount(ItemListOf(1)), 1);
}

// A D2L True/False question as the library and quizzes write it: the
// quiz names it by its label, not its ident.
std::string D2lTrueFalse(const std::string& number, const std::string& text) {
  // Number 10, for example, gives ident OBJ_10, label QUES_10_1 and title Q10. The references
  // below match that label, while lists and previews use the ident. Choosing T_10 sets the score
  // to 100.
  return "<item d2l_2p0:id='" + number + "' ident='OBJ_" + number + "' label='QUES_" + number +
         "_1' d2l_2p0:page='1' title='Q" + number + "'><itemmetadata><qtimetadata>"
         "<qti_metadatafield><fieldlabel>qmd_questiontype</fieldlabel><fieldentry>True/False"
         "</fieldentry></qti_metadatafield></qtimetadata></itemmetadata><presentation><flow>"
         "<material><mattext texttype='text/html'>" + text + "</mattext></material>"
         "<response_lid ident='LID_" + number + "' rcardinality='Single'><render_choice>"
         "<flow_label class='Block'><response_label ident='T_" + number + "'><flow_mat><material>"
         "<mattext texttype='text/plain'>True</mattext></material></flow_mat></response_label>"
         "</flow_label><flow_label class='Block'><response_label ident='F_" + number + "'>"
         "<flow_mat><material><mattext texttype='text/plain'>False</mattext></material></flow_mat>"
         "</response_label></flow_label></render_choice></response_lid></flow></presentation>"
         "<resprocessing><respcondition><conditionvar><varequal respident='LID_" + number +
         "'>T_" + number + "</varequal></conditionvar><setvar action='Set'>100.000000000</setvar>"
         "</respcondition></resprocessing></item>";
}

std::string D2lReference(const std::string& label, const std::string& file,
                         const std::string& points = "1.000000000") {
  // The linkrefid is the item's label, the href is the file holding it, and points default to 1.
  return "<itemref linkrefid='" + label + "' d2l_2p0:page='1'><d2l_2p0:file href='" + file +
         "'/><d2l_2p0:points>" + points + "</d2l_2p0:points></itemref>";
}

// A quiz that draws from the library lists the library's questions by
// reference (label and file); they are the quiz's questions: listed under
// its sections, previewed, scored and in its key. A reference to nothing,
// to a file outside the package, or to a question placed already is left
// out.
TEST_F(LmsPackagesTest, D2lQuizReferencesAreTheLibrarysQuestions) {
  const std::string manifest =
      "<?xml version='1.0' encoding='UTF-8'?><manifest identifier='D2L_7'"
      " xmlns:d2l_2p0='http://desire2learn.com/xsd/d2lcp_v2p0'"
      " xmlns='http://www.imsglobal.org/xsd/imscp_v1p1'><resources>"
      "<resource identifier='res_quiz_7' type='webcontent' d2l_2p0:material_type='d2lquiz'"
      " href='quiz_d2l_7.xml' title='Pool Quiz'/>"
      "<resource identifier='res_question_library' type='webcontent'"
      " d2l_2p0:material_type='d2lquestionlibrary' href='questiondb.xml' title='Question Library'/>"
      "</resources></manifest>";
  const std::string library =
      "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\n<questestinterop>\n"
      "<objectbank xmlns:d2l_2p0='http://desire2learn.com/xsd/d2lcp_v2p0' ident='QLIB_7'>\n"
      "<section ident='SECT_1' title='Water'>\n" + D2lTrueFalse("10", "Water boils at 100 C.") +
      D2lTrueFalse("11", "Ice floats.") + "</section></objectbank></questestinterop>";
  const std::string quiz =
      "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\n<questestinterop"
      " xmlns:d2l_2p0='http://desire2learn.com/xsd/d2lcp_v2p0'>\n<assessment title='Pool Quiz'"
      " ident='res_quiz_7'><section ident='CONTAINER_SECTION'>" + D2lTrueFalse("5", "Inline.") +
      "<section ident='RAND_1' title='From the pool'><selection_ordering><order"
      " order_type='Random'/></selection_ordering>\n" + D2lReference("QUES_10_1", "questiondb.xml") +
      "\n" + D2lReference(" QUES_11_1 ", "questiondb.xml", "2.500000000") +
      D2lReference("QUES_99_1", "questiondb.xml") + D2lReference("QUES_10_1", "questiondb.xml") +
      D2lReference("QUES_10_1", "../questiondb.xml") +
      "</section></section></assessment></questestinterop>";
  ASSERT_TRUE(doc.OnOpenDocument(Zip("D2LExport_7.zip", {{"imsmanifest.xml", manifest},
                                                         {"quiz_d2l_7.xml", quiz},
                                                         {"questiondb.xml", library}})));
  EXPECT_TRUE(host.messages.empty());
  const std::string list = ItemListOf(0);
  // Three links: the inline OBJ_5, then OBJ_10 and OBJ_11 drawn from the library.
  EXPECT_EQ(LinkCount(list), 3) << list;
  const size_t pool = list.find(">From the pool</h4>");
  ASSERT_NE(pool, std::string::npos) << list;
  EXPECT_LT(pool, list.find("<a href='#OBJ_10'>"));
  EXPECT_LT(list.find("<a href='#OBJ_10'>"), list.find("<a href='#OBJ_11'>"));
  // The dropped references leave no entry marked as missing from the test.
  EXPECT_EQ(list.find("Not in the test"), std::string::npos) << list;
  EXPECT_NE(doc.GetItemPreviewHtml("OBJ_11").find("Ice floats."), std::string::npos);
  // Posting T_10 picks True in OBJ_10's preview form, which the item's resprocessing scores at
  // 100.
  const std::string body =
      PostedFormBody(doc.GetItemPreviewHtml("OBJ_10"), {{"itm0_LID_5f10", "T_10"}});
  EXPECT_NE(doc.GetItemResultHtml(body, "OBJ_10").find("SCORE = 100"), std::string::npos);
  EXPECT_NE(doc.GetAnswerKeyListHtml().find("Ice floats."), std::string::npos);
  // The quiz's points for each question are its reference's.
  const XmlDocument& qti = doc.GetQtiDocument();
  // OBJ_10 uses the default 1 point and OBJ_11 the 2.5 of its padded reference, so the points come
  // from the reference, not from the library item.
  EXPECT_EQ(QuizQuestionPoints(qti, FindItemByAddress(qti, "OBJ_10")), 1.0);
  EXPECT_EQ(QuizQuestionPoints(qti, FindItemByAddress(qti, "OBJ_11")), 2.5);
  EXPECT_TRUE(host.messages.empty());
}

// Any test of a package may draw on a bank that another QTI resource
// holds, naming its items and sections by ident alone.
TEST_F(LmsPackagesTest, ATestTakesItemsAndSectionsOfABankInAnotherResource) {
  const std::string manifest =
      "<manifest identifier='M' xmlns='http://www.imsglobal.org/xsd/imscp_v1p1'><resources>"
      "<resource identifier='quiz' type='imsqti_xmlv1p2' href='quiz.xml'/>"
      "<resource identifier='bank' type='imsqti_xmlv1p2' href='bank/bank.xml'/>"
      "</resources></manifest>";
  // Inside the bank, section BS points to b3 by itemref, and b3 is declared after the section.
  const std::string bank =
      "<questestinterop><objectbank ident='B'><item ident='b1' title='Bank one'/>"
      "<section ident='BS' title='Bank part'><itemref linkrefid='b3'/></section>"
      "<item ident='b3' title='Bank three'/></objectbank></questestinterop>";
  const std::string quiz =
      "<questestinterop><assessment ident='A' title='Quiz'><section ident='S' title='Mine'>"
      "<itemref linkrefid='b1'/><sectionref linkrefid='BS'/><itemref linkrefid='none'/>"
      "</section></assessment></questestinterop>";
  ASSERT_TRUE(doc.OnOpenDocument(
      Zip("bank.zip", {{"imsmanifest.xml", manifest}, {"quiz.xml", quiz}, {"bank/bank.xml", bank}})));
  const std::string list = ItemListOf(0);
  // The section brought in names its own file's item, which comes too.
  EXPECT_EQ(LinkCount(list), 2) << list;
  // The order follows the quiz's references, and the bank section's heading comes before its item.
  EXPECT_LT(list.find("Bank one"), list.find(">Bank part</h4>")) << list;
  EXPECT_LT(list.find(">Bank part</h4>"), list.find("Bank three")) << list;
  EXPECT_EQ(list.find("Not in the test"), std::string::npos) << list;
  EXPECT_TRUE(host.messages.empty());
}

// ILIAS exports a pool as one folder of its own files and a QTI file,
// without an IMS manifest: the QTI file is the package's one resource,
// named by the pool's title.
TEST_F(LmsPackagesTest, AZipWithoutManifestListsItsQtiFiles) {
  // Only a folder entry and files inside it: manifest.xml is not an IMS manifest, and one file is
  // an image.
  const std::string folder = "1712345678__0__qpl_56/";
  ASSERT_TRUE(doc.OnOpenDocument(Zip(
      "1712345678__0__qpl_56.zip",
      {{folder, "", ZipEntry::Folder},
       {folder + "1712345678__0__qpl_56.xml",
        "<?xml version='1.0' encoding='utf-8'?><ContentObject Type='Questionpool_Test'>"
        "<MetaData><General><Title Language='en'>Algebra pool</Title></General></MetaData>"
        "</ContentObject>"},
       {folder + "1712345678__0__qti_56.xml",
        "<?xml version='1.0' encoding='utf-8'?>"
        "<!DOCTYPE questestinterop SYSTEM 'ims_qtiasiv1p2p1.dtd'>"
        "<questestinterop><item ident='il_0_qst_1' title='Sum'/>"
        "<item ident='il_0_qst_2' title='Product'/></questestinterop>"},
       {folder + "manifest.xml", "<Manifest MainEntity='qpl' Title='Algebra pool'/>"},
       {folder + "objects/il_0_mob_1/a.png", "\x89PNG"}})));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(doc.GetDocumentKind(), PackageInZip);
  // WholeManifest records that no imsmanifest.xml was found, and the summary says so.
  EXPECT_EQ(doc.GetPackage().gap, ManifestGap::WholeManifest);
  // The single resource is labeled with the pool title that both the pool file and manifest.xml
  // carry, not with a file name.
  EXPECT_EQ(Resources(), (std::vector<std::string>{"Q Algebra pool"}));
  // The href keeps the folder prefix, pointing at the QTI file inside the archive.
  EXPECT_EQ(doc.GetPackage().ResourceAt(0)->Href(), folder + "1712345678__0__qti_56.xml");
  EXPECT_NE(doc.GetSummaryHtml().find("holds no IMS manifest"), std::string::npos);
  EXPECT_EQ(ItemListOf(0),
            "<a href='#il_0_qst_1'>Sum</a><br>\n<a href='#il_0_qst_2'>Product</a><br>\n");
  // Closing must remove the extracted copy, leaving tmp empty.
  doc.OnCloseDocument();
  EXPECT_EQ(ListFolder(tmp), std::vector<std::string>{});
}

// A ZIP without a manifest is refused as before when none of its files
// is QTI text, whatever the files are called, and nothing is extracted.
TEST_F(LmsPackagesTest, AZipWithoutManifestOrQtiFilesIsStillNoPackage) {
  // An encrypted entry is added only where the ZIP writer can encrypt.
  ZipEntry encrypted{"secret_qti.xml", "<questestinterop/>"};
  encrypted.encrypted = true;
  // A file whose name mentions qti but holds other text, a POOL .dat, and an entry whose name
  // climbs out of the folder; none of them counts as a QTI resource.
  std::vector<ZipEntry> entries = {{"export_qti.xml", "<Manifest/>"},
                                   {"res00001.dat", "<POOL><TITLE value='x'/></POOL>"},
                                   {"../evil_qti.xml", "<questestinterop/>"}};
  if (testing_files::CanEncrypt()) entries.push_back(encrypted);
  // The open still returns true: the refusal comes as one message, with the document left empty.
  ASSERT_TRUE(doc.OnOpenDocument(Zip("other.zip", entries)));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, CPellmarkDoc::kManifestNotFound);
  EXPECT_EQ(doc.GetDocumentKind(), NoContent);
  EXPECT_EQ(ListFolder(tmp), std::vector<std::string>{});
}

// Blackboard's ".dat" files open on their own when they hold QTI text;
// any other ".dat" is refused as an unknown file is.
TEST_F(LmsPackagesTest, ADatFileOpensOnItsOwnWhenItHoldsQtiText) {
  // A lone .dat outside any ZIP opens as a plain QTI file and goes straight to its item list.
  const std::string quiz = scratch.Write(
      "export/res00001.dat",
      BlackboardQti("Unit 1 Test", "Test", BlackboardItem("Cells", "Describe a cell.")));
  ASSERT_TRUE(doc.OnOpenDocument(quiz));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(doc.GetDocumentKind(), QtiFile);
  EXPECT_EQ(doc.GetPageMode(), ItemListRequested);
  EXPECT_EQ(LinkCount(doc.GetItemListHtml()), 1);

  // Blackboard's own pool format is named as such.
  const std::string cannot(CPellmarkDoc::kCannotDisplay);
  const std::string pool = cannot + "\r\n" + std::string(kBlackboardPoolFormat);
  // Only a POOL root gets the second line; an empty file, image bytes, or a POOL nested inside
  // COURSE get just the plain refusal.
  const std::pair<const char*, std::string> others[] = {
      {"<?xml version='1.0'?><POOL><TITLE value='Pool A'/></POOL>", pool},
      {"", cannot},
      {"\x89PNG", cannot},
      {"<?xml version='1.0'?><COURSE><POOL/></COURSE>", cannot}};
  for (const auto& [other, message] : others) {
    SCOPED_TRACE(other);
    // A new host and document for each case keep messages and state from carrying over; every case
    // rewrites the same file path.
    RecordingHost caseHost;
    CPellmarkDoc fresh(caseHost);
    fresh.OnOpenDocument(scratch.Write("export/res00009.dat", other));
    ASSERT_EQ(caseHost.messages.size(), 1u);
    EXPECT_EQ(caseHost.messages[0].text, message);
    EXPECT_EQ(fresh.GetDocumentKind(), NoContent);
  }
}

// A Blackboard 6 package may hold a pool in Blackboard's own format: its
// resource says so instead of showing nothing new.
TEST_F(LmsPackagesTest, ABlackboardPoolInItsOwnFormatIsNamed) {
  const std::string manifest =
      "<?xml version='1.0' encoding='UTF-8'?>\n"
      "<manifest identifier='man00001' xmlns:bb='http://www.blackboard.com/content-packaging/'>"
      "<organizations/><resources><resource bb:file='res00001.dat' bb:title='Old Pool'"
      " identifier='res00001' type='assessment/x-bb-pool' xml:base='res00001'/></resources>"
      "</manifest>";
  ASSERT_TRUE(doc.OnOpenDocument(
      Zip("old.zip", {{"imsmanifest.xml", manifest},
                      {"res00001.dat",
                       "<?xml version='1.0' encoding='utf-8'?>\n<POOL><TITLE value='Old Pool'/>"
                       "<QUESTIONLIST><QUESTION id='q1' class='QUESTION_ESSAY' points='1'/>"
                       "</QUESTIONLIST><QUESTION_ESSAY id='q1'><BODY><TEXT>Why?</TEXT></BODY>"
                       "</QUESTION_ESSAY></POOL>"}})));
  // A body page is shown first, so the checks below prove that choosing the pool resource replaced
  // it with the named format.
  doc.ShowBodyHtml(nullptr, "marker");
  doc.ShowResourceAt(nullptr, 0);
  EXPECT_EQ(doc.GetPageMode(), BodyHtml);
  EXPECT_NE(doc.GetPageHtml().find(kBlackboardPoolFormat), std::string::npos) << doc.GetPageHtml();
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace pellmark
