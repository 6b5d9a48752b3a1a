#include <gtest/gtest.h>
#include <json-glib/json-glib.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/command_run.h"
#include "support/scratch_folder.h"

namespace pellmark {
namespace {

const std::string kFixtures = std::string(PELLMARK_FIXTURES) + "/report";

// Runs pellmark-cli with `args` (already quoted); stderr is dropped unless
// `args` redirects it.
CommandRun RunCli(const std::string& args) {
  return RunCommand(std::string("'") + PELLMARK_CLI + "' " + args);
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST(CliReport, ListsFindingsPerItemAndGoesOnPastUnusableFiles) {
  std::string cut = kFixtures + "/latin1_cut.qti";
  std::string other = kFixtures + "/not_qti.xml";
  CommandRun run = RunCli("report " + Quoted(other) + " " + Quoted(cut) +
                      " " + Quoted(kFixtures + "/package") + " 2>/dev/null");
  EXPECT_EQ(run.status, 0);
  std::string expectedStart =
      other + " (unusable)\n"
      "  problem: neither a QTI file nor a package manifest: the viewer shows "
      "it as source text\n" +
      cut + " (QTI file)\n"
      "  QTI " + cut + ": 1 item(s)\n"
      "    problem: the markup is cut off, or stray text follows it, at byte 89\n"
      "    item caf\xE9 \"tab\there\"\n"
      "      not evaluable: the item has no resprocessing element\n" +
      kFixtures + "/package (package in a directory)\n"
      "  missing file of resource PAGE: pages/gone%20too.jpg\n"
      "  missing file of resource LOST: lost.xml\n"
      "  item TO_NOWHERE names resource NOWHERE, which the manifest does not "
      "hold\n"
      "  item TO_LOST_CASE names resource quiz, which the manifest does not "
      "hold\n"
      "  QTI quiz.xml: 2 item(s)\n"
      "    item A \"Everything at once\"\n"
      "      response Q 1: lidscm, rendered\n"
      "      response SPOT: xysss, rendered\n";
  EXPECT_EQ(run.out.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(run.out.find("      processing: Action Divide failed on NOTE\n"
                         "      processing note: The response time is unknown (the page did "
                         "not send it), so durlt counts as not met.\n"
                         "      displayfeedback FB_GONE has no itemfeedback\n"
                         "      missing picture: gone.gif\n"
                         "    item B\n"),
            std::string::npos);
  std::string totals =
      "Totals: 3 file(s), 2 QTI document(s), 3 item(s), 2 response(s) of "
      "which 0 not rendered, 2 notice(s), 1 processing message(s), 2 item(s) "
      "without resprocessing, 1 unmatched feedback, 1 missing picture(s), 0 "
      "missing linked file(s), 2 missing resource file(s), 0 missing page "
      "reference(s), 2 unresolved item reference(s), 2 problem(s)\n";
  ASSERT_GE(run.out.size(), totals.size());
  EXPECT_EQ(run.out.substr(run.out.size() - totals.size()), totals);
}

// The member `name` of `object` as text; "(missing)" when it is absent or
// not a string.
std::string StringMember(JsonObject* object, const char* name) {
  JsonNode* node = object == nullptr ? nullptr : json_object_get_member(object, name);
  if (node == nullptr || json_node_get_value_type(node) != G_TYPE_STRING) return "(missing)";
  return json_node_get_string(node);
}

// Element `index` of the array member `name` of `object`, as an object; null
// when there is none.
JsonObject* ObjectAt(JsonObject* object, const char* name, unsigned index) {
  if (object == nullptr || !json_object_has_member(object, name)) return nullptr;
  JsonArray* array = json_object_get_array_member(object, name);
  if (array == nullptr || index >= json_array_get_length(array)) return nullptr;
  return json_array_get_object_element(array, index);
}

// The texts of the array member `name` of `object`.
std::vector<std::string> Texts(JsonObject* object, const char* name) {
  std::vector<std::string> texts;
  if (object == nullptr || !json_object_has_member(object, name)) return {"(missing)"};
  JsonArray* array = json_object_get_array_member(object, name);
  for (unsigned i = 0; array != nullptr && i < json_array_get_length(array); ++i) {
    const char* text = json_array_get_string_element(array, i);
    texts.push_back(text == nullptr ? "(not text)" : text);
  }
  return texts;
}

TEST(CliReport, JsonIsValidWhateverBytesTheFileHolds) {
  std::string cut = kFixtures + "/latin1_cut.qti";
  CommandRun run = RunCli("report --json " + Quoted(cut) + " 2>/dev/null");
  EXPECT_EQ(run.status, 0);
  std::unique_ptr<JsonParser, decltype(&g_object_unref)> parser(json_parser_new(),
                                                                 g_object_unref);
  GError* error = nullptr;
  ASSERT_TRUE(json_parser_load_from_data(parser.get(), run.out.c_str(),
                                         static_cast<gssize>(run.out.size()), &error))
      << error->message << "\n" << run.out;
  JsonNode* root = json_parser_get_root(parser.get());
  ASSERT_TRUE(JSON_NODE_HOLDS_OBJECT(root)) << run.out;
  JsonObject* report = json_node_get_object(root);

  JsonObject* file = ObjectAt(report, "files", 0);
  EXPECT_EQ(StringMember(file, "path"), cut);
  EXPECT_EQ(StringMember(file, "kind"), "QTI file");
  for (const char* none : {"problems", "missingResourceFiles", "missingPageReferences",
                           "unresolvedItems"}) {
    EXPECT_EQ(Texts(file, none), std::vector<std::string>()) << none;
  }
  JsonObject* document = ObjectAt(file, "documents", 0);
  EXPECT_EQ(StringMember(document, "path"), cut);
  EXPECT_EQ(Texts(document, "problems"),
            std::vector<std::string>{
                "the markup is cut off, or stray text follows it, at byte 89"});
  JsonObject* item = ObjectAt(document, "items", 0);
  ASSERT_NE(item, nullptr) << run.out;
  EXPECT_EQ(StringMember(item, "ident"), "caf\xC3\xA9");  // read as Latin-1
  EXPECT_EQ(StringMember(item, "title"), "tab\there");
  ASSERT_TRUE(json_object_has_member(item, "evaluable"));
  EXPECT_FALSE(json_object_get_boolean_member(item, "evaluable"));
  for (const char* none : {"responses", "notices", "processingMessages", "processingNotes",
                           "unmatchedFeedback",
                           "missingPictures", "missingLinks"}) {
    EXPECT_EQ(Texts(item, none), std::vector<std::string>()) << none;
  }

  ASSERT_TRUE(json_object_has_member(report, "totals"));
  JsonObject* totals = json_object_get_object_member(report, "totals");
  std::map<std::string, int64_t> counts;
  GList* names = json_object_get_members(totals);
  for (GList* name = names; name != nullptr; name = name->next) {
    const char* key = static_cast<const char*>(name->data);
    counts[key] = json_object_get_int_member(totals, key);
  }
  g_list_free(names);
  const std::map<std::string, int64_t> expected = {
      {"files", 1},           {"documents", 1},         {"items", 1},
      {"responses", 0},       {"notRendered", 0},       {"notices", 0},
      {"processingMessages", 0}, {"unevaluable", 1},    {"unmatchedFeedback", 0},
      {"missingPictures", 0}, {"missingLinks", 0},      {"missingResourceFiles", 0},
      {"missingPageReferences", 0}, {"unresolvedItems", 0}, {"problems", 1}};
  EXPECT_EQ(counts, expected);
}

// A package given as a folder or as its manifest names a quiz beside the
// folder and one behind a link leading out: neither is read.
TEST(CliReport, PackageFolderQuizzesOutsideItAreMissingNotListed) {
  testing_files::ScratchFolder scratch;
  const std::string quiz =
      "<questestinterop><item ident='OUTSIDE' title='Outside quiz'/></questestinterop>";
  scratch.Write("outside.xml", quiz);
  scratch.Write("away/quiz.xml", quiz);
  const std::string package = scratch.Folder("pkg");
  std::filesystem::create_directory_symlink("../away", package + "/linked");
  scratch.Write("pkg/imsmanifest.xml",
                "<manifest identifier='M'><organizations/><resources>"
                "<resource identifier='UP' type='imsqti_xmlv1p2' href='../outside.xml'/>"
                "<resource identifier='LINK' type='imsqti_xmlv1p2' href='linked/quiz.xml'/>"
                "</resources></manifest>");
  for (const std::string& given : {package, package + "/imsmanifest.xml"}) {
    SCOPED_TRACE(given);
    CommandRun run = RunCli("report " + Quoted(given) + " 2>/dev/null");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind(given + " (package in a directory)\n"
                            "  missing file of resource UP: ../outside.xml\n"
                            "  missing file of resource LINK: linked/quiz.xml\n",
                            0),
              0u)
        << run.out;
    EXPECT_EQ(run.out.find("OUTSIDE"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Totals: 1 file(s), 0 QTI document(s), 0 item(s)"),
              std::string::npos)
        << run.out;
  }
}

TEST(CliReport, WrongArgumentsPrintTheUsageAndFail) {
  for (const char* args : {"report", "report --json", "report --xml a.xml"}) {
    SCOPED_TRACE(args);
    CommandRun run = RunCli(std::string(args) + " 2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("usage: pellmark-cli report"), std::string::npos);
  }
}

}  // namespace
}  // namespace pellmark
