// Every pairing of a response kind and a render, at each cardinality,
// renders as a form that can be answered, and the answers posted reach the
// conditions of the item's response processing.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/preview_and_evaluate.h"
#include "render/render_test_support.h"
#include "support/form_post.h"

namespace pellmark {
namespace {

// An item of one response and the conditions that score it, each adding
// one to SCORE and going on to the next.
std::string ScoredItem(const std::string& response, const std::vector<std::string>& conditions) {
  // Each condition gets its own respcondition with continue='Yes'. Every condition that holds adds
  // one, and processing always goes on to the next. SCORE in the result therefore counts the
  // conditions matched; with two conditions both true, SCORE is 2.
  std::string item = "<item ident='q'><presentation>" + response +
                     "</presentation><resprocessing><outcomes><decvar/></outcomes>";
  for (const std::string& condition : conditions) {
    item += "<respcondition continue='Yes'><conditionvar>" + condition +
            "</conditionvar><setvar action='Add'>1</setvar></respcondition>";
  }
  return item + "</resprocessing></item>";
}

// One set of posted values and the SCORE they must produce.
struct Answer {
  // Field names paired with the values posted for them.
  FormAnswers given;
  const char* score;  // the SCORE line of the result
};

// One pairing of a response kind with a render. It holds the response markup, the conditions that
// score it, the controls its preview must show and the answers to post against it.
struct PairingCase {
  const char* pairing;
  std::string response;
  // Raw conditionvar contents, each wrapped into its own respcondition by ScoredItem.
  std::vector<std::string> conditions;
  // "type name" of each field a person answers, in page order.
  std::vector<std::string> controls;
  // Each answer is posted and evaluated separately against the same item.
  std::vector<Answer> answers;
};

// The same fixed seed is passed to PreviewItem and to EvaluateItem, so both calls get identical
// seed values.
const auto kSeed = [] { return 1u; };

// Turns a page's form fields into "type name" strings in page order. Radio buttons that share a
// name appear once per button, as the radio cases expect.
std::vector<std::string> AnswerableControls(const std::string& page) {
  std::vector<std::string> controls;
  for (const FormField& field : ReadFormFields(page)) {
    // Hidden fields are skipped, so the list holds only the fields a person fills in.
    if (field.type != "hidden") controls.push_back(field.type + " " + field.name);
  }
  return controls;
}

// Previews the item and checks that it renders the expected controls. Then it posts each answer
// through the preview's own form and checks the SCORE of the evaluation.
void CheckPairing(const PairingCase& c) {
  SCOPED_TRACE(c.pairing);
  const std::string item = ScoredItem(c.response, c.conditions);
  const std::string preview = PreviewItem(item, "", 0, nullptr, true, kSeed);
  // The preview must not carry the message given for a pairing that cannot be rendered.
  EXPECT_EQ(preview.find("can not be rendered"), std::string::npos) << preview;
  // Controls are compared as a whole list, so the kind, name, count and order of fields are all
  // fixed. For example, three labels in lid fib Multiple must give itm0_city_1 to itm0_city_3.
  EXPECT_EQ(AnswerableControls(preview), c.controls) << preview;
  for (const Answer& answer : c.answers) {
    std::string given;
    // The answer's pairs are joined only for the trace, so a failing answer is named in the
    // output.
    for (const auto& [name, value] : answer.given) given += name + "=" + value + " ";
    SCOPED_TRACE(given);
    // The body is built from the preview page together with the given values, so the post follows
    // the form the page actually shows.
    const std::string body = PostedFormBody(preview, answer.given);
    const std::string result = EvaluateItem(body, item, "", 0, nullptr, true, kSeed);
    // Matching on "SCORE = n<br>", break included, keeps a score of 1 from matching inside 10 or
    // 12.
    EXPECT_NE(result.find(std::string("SCORE = ") + answer.score + "<br>"), std::string::npos)
        << body << "\n" << result;
    // The word yet must be absent from every result, including those for empty answers.
    EXPECT_EQ(result.find("yet"), std::string::npos) << result;
  }
}

// Builds response_label elements in the order given. An empty text gives a label with no material
// inside.
std::string Labels(std::initializer_list<std::pair<const char*, const char*>> labels) {
  std::string s;
  for (const auto& [ident, text] : labels) {
    s += std::string("<response_label ident='") + ident + "'>";
    // Text goes into the markup as written, so an entity such as &amp; stays escaped in the item.
    if (*text != '\0') s += std::string("<material><mattext>") + text + "</mattext></material>";
    s += "</response_label>";
  }
  return s;
}

// The text a response_label shows, or its ident, typed in a field stands
// for the label: white space around it and letter case do not count.
TEST(PairingTest, LabelsTypedIntoFields) {
  // The third label is escaped in the markup but typed as Nice & Co or NICE & CO in the answers.
  // Matching therefore compares the decoded text, trimmed and without regard to case.
  const std::string cities = Labels({{"P", "Paris"}, {"L", "Lyon"}, {"N", "Nice &amp; Co"}});
  // In the Single case, " paris " and the ident P both score 1, while the prefix Pari and an empty
  // field score 0. In Multiple, field position does not matter: N typed in field 1 and P in field
  // 3 score 2. In Ordered, each field fills its index, so Lyon then Paris scores 2 and the swapped
  // order scores 0.
  const PairingCase cases[] = {
      {"lid fib Single",
       "<response_lid ident='city'><render_fib maxchars='20'>" + cities + "</render_fib></response_lid>",
       {"<varequal respident='city'>P</varequal>"},
       {"text itm0_city"},
       {{{{"itm0_city", " paris "}}, "1"},
        {{{"itm0_city", "P"}}, "1"},
        {{{"itm0_city", "Lyon"}}, "0"},
        {{{"itm0_city", "Pari"}}, "0"},
        {{{"itm0_city", ""}}, "0"}}},
      {"lid fib Multiple",
       "<response_lid ident='city' rcardinality='Multiple'><render_fib>" + cities +
           "</render_fib></response_lid>",
       {"<varequal respident='city'>P</varequal>", "<varequal respident='city'>N</varequal>"},
       {"text itm0_city_1", "text itm0_city_2", "text itm0_city_3"},
       {{{{"itm0_city_1", "NICE & CO"}, {"itm0_city_3", "Paris"}}, "2"},
        {{{"itm0_city_2", "paris"}}, "1"},
        {{{"itm0_city_1", "Lyon"}}, "0"},
        {{}, "0"}}},
      {"lid fib Ordered",
       "<response_lid ident='city' rcardinality='Ordered'><render_fib>" + cities +
           "</render_fib></response_lid>",
       {"<varequal respident='city' index='1'>L</varequal>",
        "<varequal respident='city' index='2'>P</varequal>"},
       {"text itm0_city_1", "text itm0_city_2", "text itm0_city_3"},
       {{{{"itm0_city_1", "Lyon"}, {"itm0_city_2", "Paris"}}, "2"},
        {{{"itm0_city_1", "Lyon"}, {"itm0_city_2", "Nice & Co"}}, "1"},
        {{{"itm0_city_1", "Paris"}, {"itm0_city_2", "Lyon"}}, "0"},
        {{}, "0"}}},
      {"grp fib Multiple",
       "<response_grp ident='g' rcardinality='Multiple'><render_fib>" +
           Labels({{"A", "alpha"}, {"B", "beta"}}) + "</render_fib></response_grp>",
       {"<varequal respident='g'>A</varequal>", "<varequal respident='g'>B</varequal>"},
       {"text itm0_g_1", "text itm0_g_2"},
       {{{{"itm0_g_1", "Beta"}, {"itm0_g_2", "alpha"}}, "2"},
        {{{"itm0_g_2", "alpha"}}, "1"},
        {{{"itm0_g_1", "gamma"}}, "0"},
        {{}, "0"}}},
  };
  // Each pairing is checked on its own under its own trace name.
  for (const PairingCase& c : cases) CheckPairing(c);
}

// Texts and numbers of several answers: a field per label, or a box of a
// line per answer when there are no labels.
TEST(PairingTest, SeveralTextsAndNumbersTyped) {
  // Two labels without material give two blank fields named after the idents 1 and 2.
  const std::string twoFields = Labels({{"1", ""}, {"2", ""}});
  // Without labels, a Multiple or Ordered string takes a single textarea read as one answer per
  // line. Both CRLF and LF separate lines, blank lines do not stop a match, and a space does not
  // separate answers, so "red blue" matches neither condition. In Ordered, red then blue fills
  // indexes 1 and 2, while blue then red matches neither.
  const PairingCase cases[] = {
      {"str fib Multiple",
       "<response_str ident='s' rcardinality='Multiple'><render_fib>" + twoFields +
           "</render_fib></response_str>",
       {"<varequal respident='s'>red</varequal>", "<varequal respident='s'>blue</varequal>"},
       {"text itm0_s_1", "text itm0_s_2"},
       {{{{"itm0_s_1", "blue"}, {"itm0_s_2", "red"}}, "2"},
        {{{"itm0_s_1", "red"}, {"itm0_s_2", "green"}}, "1"},
        {{{"itm0_s_1", "green"}}, "0"},
        {{}, "0"}}},
      {"str fib Ordered without labels",
       "<response_str ident='s' rcardinality='Ordered'><render_fib/></response_str>",
       {"<varequal respident='s' index='1'>red</varequal>",
        "<varequal respident='s' index='2'>blue</varequal>"},
       {"textarea itm0_s"},
       {{{{"itm0_s", "red\r\nblue"}}, "2"},
        {{{"itm0_s", "red\r\nred"}}, "1"},
        {{{"itm0_s", "blue\nred"}}, "0"},
        {{}, "0"}}},
      {"str fib Multiple without labels",
       "<response_str ident='s' rcardinality='Multiple'><render_fib rows='4'/></response_str>",
       {"<varequal respident='s'>red</varequal>", "<varequal respident='s'>blue</varequal>"},
       {"textarea itm0_s"},
       {{{{"itm0_s", "blue\r\n\r\nred\r\n"}}, "2"},
        {{{"itm0_s", "red\ngreen"}}, "1"},
        {{{"itm0_s", "red blue"}}, "0"},
        {{}, "0"}}},
      {"num fib Multiple, scientific",
       "<response_num ident='n' rcardinality='Multiple' numtype='Scientific'><render_fib>" +
           twoFields + "</render_fib></response_num>",
       {"<vargt respident='n'>1e3</vargt>", "<varlt respident='n'>-2.5E-1</varlt>"},
       {"text itm0_n_1", "text itm0_n_2"},
       {{{{"itm0_n_1", "-3e-1"}, {"itm0_n_2", "2.5e3"}}, "2"},
        {{{"itm0_n_1", "1.1e3"}, {"itm0_n_2", "0"}}, "1"},
        {{{"itm0_n_1", "0"}}, "0"},
        {{}, "0"}}},
      {"num fib Ordered, integer",
       "<response_num ident='n' rcardinality='Ordered'><render_fib>" + twoFields +
           "</render_fib></response_num>",
       {"<varequal respident='n' index='1'>4</varequal>",
        "<varequal respident='n' index='2'>2</varequal>"},
       {"text itm0_n_1", "text itm0_n_2"},
       {{{{"itm0_n_1", "4"}, {"itm0_n_2", "2"}}, "2"},
        {{{"itm0_n_1", "4"}, {"itm0_n_2", "4"}}, "1"},
        {{{"itm0_n_1", "2"}, {"itm0_n_2", "4"}}, "0"},
        {{}, "0"}}},
  };
  // The scientific case compares values, not text. -3e-1 is below -2.5E-1 and 2.5e3 is above 1e3,
  // so both score. With 1.1e3 and 0, only the first condition holds, since 0 is not below -0.25.
  for (const PairingCase& c : cases) CheckPairing(c);
}

// Sliders: over numbers (one per answer when several are asked for), or
// over their labels as stops.
TEST(PairingTest, SlidersOverNumbersAndStops) {
  // Number sliders render as range inputs, one per answer up to maxnumber when several are asked
  // for. Labels on a lid or str slider become checkboxes or radio stops instead. A number slider
  // over labelled stops still answers with the number: 11 scores 1, while the ident B scores 0.
  // With vargte 2.5, the value 2.5 itself scores 1 and 2.4 scores 0.
  const PairingCase cases[] = {
      {"num slider Single, decimal",
       "<response_num ident='n' numtype='Decimal'><render_slider lowerbound='0' upperbound='5'/>"
       "</response_num>",
       {"<vargte respident='n'>2.5</vargte>"},
       {"range itm0_n"},
       {{{{"itm0_n", "2.5"}}, "1"}, {{{"itm0_n", "2.4"}}, "0"}}},
      {"num slider Multiple",
       "<response_num ident='n' rcardinality='Multiple'>"
       "<render_slider lowerbound='0' upperbound='10' step='1' maxnumber='2'/></response_num>",
       {"<varequal respident='n'>3</varequal>", "<varequal respident='n'>7</varequal>"},
       {"range itm0_n_1", "range itm0_n_2"},
       {{{{"itm0_n_1", "7"}, {"itm0_n_2", "3"}}, "2"},
        {{{"itm0_n_1", "3"}, {"itm0_n_2", "4"}}, "1"},
        {{{"itm0_n_1", "1"}, {"itm0_n_2", "2"}}, "0"}}},
      {"num slider Ordered",
       "<response_num ident='n' rcardinality='Ordered'>"
       "<render_slider lowerbound='0' upperbound='10' maxnumber='2'/></response_num>",
       {"<varequal respident='n' index='1'>3</varequal>",
        "<varequal respident='n' index='2'>7</varequal>"},
       {"range itm0_n_1", "range itm0_n_2"},
       {{{{"itm0_n_1", "3"}, {"itm0_n_2", "7"}}, "2"},
        {{{"itm0_n_1", "7"}, {"itm0_n_2", "7"}}, "1"},
        {{{"itm0_n_1", "7"}, {"itm0_n_2", "3"}}, "0"}}},
      {"lid slider Multiple",
       "<response_lid ident='t' rcardinality='Multiple'><render_slider lowerbound='1' "
       "upperbound='3'>" + Labels({{"cold", "Cold"}, {"warm", "Warm"}, {"hot", "Hot"}}) +
           "</render_slider></response_lid>",
       {"<varequal respident='t'>warm</varequal>", "<varequal respident='t'>hot</varequal>"},
       {"checkbox itm0_t_cold", "checkbox itm0_t_warm", "checkbox itm0_t_hot"},
       {{{{"itm0_t_warm", "warm"}, {"itm0_t_hot", "hot"}}, "2"},
        {{{"itm0_t_hot", "hot"}}, "1"},
        {{{"itm0_t_cold", "cold"}}, "0"},
        {{}, "0"}}},
      {"num slider Single over labelled stops answers with the number",
       "<response_num ident='n'><render_slider lowerbound='9' upperbound='13' step='2'>"
       "<response_label ident='A'>9</response_label><response_label ident='B'>11</response_label>"
       "<response_label ident='C'>13</response_label></render_slider></response_num>",
       {"<varequal respident='n'>11</varequal>"},
       {"range itm0_n"},
       {{{{"itm0_n", "11"}}, "1"}, {{{"itm0_n", "13"}}, "0"}, {{{"itm0_n", "B"}}, "0"}}},
      {"str slider Single with stops",
       "<response_str ident='t'><render_slider lowerbound='1' upperbound='2'>" +
           Labels({{"low", "Low"}, {"high", "High"}}) + "</render_slider></response_str>",
       {"<varequal respident='t'>high</varequal>"},
       {"radio itm0_t", "radio itm0_t"},
       {{{{"itm0_t", "high"}}, "1"}, {{{"itm0_t", "low"}}, "0"}, {{}, "0"}}},
  };
  // Each slider pairing is checked on its own.
  for (const PairingCase& c : cases) CheckPairing(c);
}

// A slider over numbers marks its labels at the values they stand at (a
// range's at both ends) and names them under the slider; without labels,
// steplabel marks every step. Unmarked sliders stay as they were.
TEST(PairingTest, SliderStopsAreMarkedWithTheirLabels) {
  // A slider element and the page fragments that must each appear once it is rendered.
  struct Case {
    const char* name;
    std::string slider;
    std::vector<std::string> shown;
  };
  // Range labels read as low-high in any letter case of rrange, with or without spaces around the
  // dash, and place a tick at each end. A range that does not read gets no tick but is still
  // listed as written, with its entity kept escaped. Labels with only material, or with a
  // labelrefid, are named in parentheses.
  const Case cases[] = {
      {"labels hold their values",
       "<render_slider lowerbound='9' upperbound='13'><response_label ident='A'>9</response_label>"
       "<response_label ident='B' rrange='exact'>11</response_label></render_slider>",
       {" list='itm0_n_stops'><datalist id='itm0_n_stops'><option value='9'><option value='11'>"
        "</datalist> 13</div>\n<div>Stops: 9, 11</div>\n"}},
      {"a range label spans two ticks",
       "<render_slider lowerbound='0' upperbound='100'>"
       "<response_label ident='L' rrange='Range'>0-40<material><mattext>low</mattext></material>"
       "</response_label><response_label ident='H' rrange='RANGE'>60 - 100</response_label>"
       "</render_slider>",
       {"<option value='0'><option value='40'><option value='60'><option value='100'>",
        "<div>Stops: 0 to 40 (low), 60 to 100</div>"}},
      {"a range that does not read as one is shown as written",
       "<render_slider lowerbound='0' upperbound='9'>"
       "<response_label ident='L' rrange='Range'>a&lt;b</response_label></render_slider>",
       {"<datalist id='itm0_n_stops'></datalist>", "<div>Stops: a&lt;b</div>"}},
      {"a label of material only, or named by labelrefid, is named by it",
       "<render_slider lowerbound='0' upperbound='9'><response_label ident='A'>"
       "<material><mattext>cold</mattext></material></response_label>"
       "<response_label ident='B' labelrefid='hot'/></render_slider>"
       "<material label='hot'><mattext>hot</mattext></material>",
       {"<div>Stops: (cold), (hot)</div>"}},
      {"steplabel marks every step when there are no labels",
       "<render_slider lowerbound='0' upperbound='1' step='0.5' steplabel='yes'/>",
       {"<option value='0'><option value='0.5'><option value='1'></datalist>",
        "<div>Stops: 0, 0.5, 1</div>"}},
      {"each of several sliders has its own ticks, one line names them",
       "<render_slider lowerbound='1' upperbound='2' maxnumber='2' steplabel='Yes'/>",
       {"<datalist id='itm0_n_1_stops'>", "<datalist id='itm0_n_2_stops'>",
        "</div>\n<div>Stops: 1, 2</div>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A maxnumber in the slider marks the several-sliders case, which needs a Multiple cardinality
    // on the response.
    const bool several = c.slider.find("maxnumber") != std::string::npos;
    const std::string page = RenderItem(
        Item(std::string("<response_num ident='n'") + (several ? " rcardinality='Multiple'" : "") +
             ">" + c.slider + "</response_num>"));
    for (const std::string& part : c.shown) EXPECT_NE(page.find(part), std::string::npos) << page;
  }

  // Sliders that must show neither ticks nor a Stops line: steplabel No over an empty label, a
  // step of zero, and a lower bound that is not a number.
  const char* unmarked[] = {
      ("<render_slider lowerbound='0' upperbound='9' steplabel='No'><response_label ident='A'/>"
       "</render_slider>"),
      "<render_slider lowerbound='0' upperbound='9' step='0' steplabel='Yes'/>",
      "<render_slider lowerbound='x' upperbound='9' steplabel='Yes'/>",
  };
  for (const char* slider : unmarked) {
    SCOPED_TRACE(slider);
    const std::string page = RenderItem(Item(std::string("<response_num ident='n'>") + slider +
                                             "</response_num>"));
    // Neither a datalist reference nor a Stops line may appear for these.
    EXPECT_EQ(page.find("list="), std::string::npos) << page;
    EXPECT_EQ(page.find("Stops"), std::string::npos) << page;
  }
}

// A choice label without content of its own shows the material its
// labelrefid names.
TEST(PairingTest, LabelsShowTheMaterialTheyReferTo) {
  // Label a takes the material labelled yes. Label b keeps its own material despite having a
  // labelrefid. Label c shows the material its material_ref links to.
  const std::string page = RenderItem(Item(
      "<material label='yes'><mattext>Agreed</mattext></material>"
      "<response_lid ident='r'><render_choice shuffle='No'>"
      "<response_label ident='a' labelrefid='yes'/>"
      "<response_label ident='b' labelrefid='yes'><material><mattext>own</mattext></material>"
      "</response_label><response_label ident='c'><material_ref linkrefid='yes'/>"
      "</response_label></render_choice></response_lid>"));
  // Each label's text follows its radio input inside the same div.
  EXPECT_NE(page.find("value='a'> Agreed</div>"), std::string::npos) << page;
  EXPECT_NE(page.find("value='b'> own</div>"), std::string::npos) << page;
  EXPECT_NE(page.find("value='c'> Agreed</div>"), std::string::npos) << page;
}

// The labels of a choice, hotspot or slider answer a response of any kind
// by their idents, one, several or in order.
TEST(PairingTest, LabelsChosenForEveryKind) {
  // Three labels, a to c, reused by several cases below.
  const std::string abc = Labels({{"a", "A"}, {"b", "B"}, {"c", "C"}});
  // Labels answer by ident whatever the response kind: str, num, grp and xy too. Ordered choices
  // and hotspots become selects, one per place, and a Multiple hotspot gives a checkbox per label
  // named by its ident. In grp Ordered, only the two labels with a match_group, s1 and s2, get a
  // select. Each of these posts the source and the target joined by a space.
  const PairingCase cases[] = {
      {"str choice Single",
       "<response_str ident='r'><render_choice>" + abc + "</render_choice></response_str>",
       {"<varequal respident='r'>b</varequal>"},
       {"radio itm0_r", "radio itm0_r", "radio itm0_r"},
       {{{{"itm0_r", "b"}}, "1"}, {{{"itm0_r", "a"}}, "0"}, {{}, "0"}}},
      {"num choice Multiple",
       "<response_num ident='r' rcardinality='Multiple'><render_choice>" +
           Labels({{"1", "one"}, {"2", "two"}, {"3", "three"}}) + "</render_choice></response_num>",
       {"<varequal respident='r'>1</varequal>", "<varequal respident='r'>3</varequal>"},
       {"checkbox itm0_r_1", "checkbox itm0_r_2", "checkbox itm0_r_3"},
       {{{{"itm0_r_1", "1"}, {"itm0_r_3", "3"}}, "2"},
        {{{"itm0_r_3", "3"}}, "1"},
        {{{"itm0_r_2", "2"}}, "0"},
        {{}, "0"}}},
      {"lid choice Ordered, one label",
       "<response_lid ident='r' rcardinality='Ordered'><render_choice>" +
           Labels({{"a", "A"}}) + "</render_choice></response_lid>",
       {"<varequal respident='r' index='1'>a</varequal>"},
       {"select itm0_r_1"},
       {{{{"itm0_r_1", "a"}}, "1"}, {{{"itm0_r_1", ""}}, "0"}}},
      {"lid hotspot Ordered",
       "<response_lid ident='r' rcardinality='Ordered'><render_hotspot><material>"
       "<matimage uri='map.png'/></material>" + abc + "</render_hotspot></response_lid>",
       {"<varequal respident='r' index='1'>c</varequal>",
        "<varequal respident='r' index='2'>a</varequal>"},
       {"select itm0_r_1", "select itm0_r_2", "select itm0_r_3"},
       {{{{"itm0_r_1", "c"}, {"itm0_r_2", "a"}}, "2"},
        {{{"itm0_r_1", "c"}, {"itm0_r_2", "b"}}, "1"},
        {{{"itm0_r_1", "a"}, {"itm0_r_2", "c"}}, "0"}}},
      {"lid hotspot Single, one area",
       "<response_lid ident='r'><render_hotspot>" + Labels({{"a", "A"}}) +
           "</render_hotspot></response_lid>",
       {"<varequal respident='r'>a</varequal>"},
       {"radio itm0_r"},
       {{{{"itm0_r", "a"}}, "1"}, {{}, "0"}}},
      {"grp hotspot Multiple",
       "<response_grp ident='r' rcardinality='Multiple'><render_hotspot>" + abc +
           "</render_hotspot></response_grp>",
       {"<varequal respident='r'>a</varequal>", "<varequal respident='r'>b</varequal>"},
       {"checkbox itm0_r_a", "checkbox itm0_r_b", "checkbox itm0_r_c"},
       {{{{"itm0_r_a", "a"}, {"itm0_r_b", "b"}}, "2"},
        {{{"itm0_r_b", "b"}, {"itm0_r_c", "c"}}, "1"},
        {{{"itm0_r_c", "c"}}, "0"},
        {{}, "0"}}},
      {"grp slider Single",
       "<response_grp ident='r'><render_slider lowerbound='1' upperbound='3'>" + abc +
           "</render_slider></response_grp>",
       {"<varequal respident='r'>c</varequal>"},
       {"radio itm0_r", "radio itm0_r", "radio itm0_r"},
       {{{{"itm0_r", "c"}}, "1"}, {{{"itm0_r", "a"}}, "0"}, {{}, "0"}}},
      {"grp choice Ordered",
       "<response_grp ident='r' rcardinality='Ordered'><render_choice>"
       "<response_label ident='s1' match_group='t1,t2'/><response_label ident='s2' "
       "match_group='t1,t2'/><response_label ident='t1'/><response_label ident='t2'/>"
       "</render_choice></response_grp>",
       {"<varequal respident='r' index='1'>s1 t2</varequal>",
        "<varequal respident='r' index='2'>s2 t1</varequal>"},
       {"select itm0_r_s1", "select itm0_r_s2"},
       {{{{"itm0_r_s1", "s1 t2"}, {"itm0_r_s2", "s2 t1"}}, "2"},
        {{{"itm0_r_s1", "s1 t2"}, {"itm0_r_s2", "s2 t2"}}, "1"},
        {{{"itm0_r_s1", "s1 t1"}, {"itm0_r_s2", "s2 t2"}}, "0"}}},
      {"xy choice Single",
       "<response_xy ident='r'><render_choice>" + abc + "</render_choice></response_xy>",
       {"<varequal respident='r'>a</varequal>"},
       {"radio itm0_r", "radio itm0_r", "radio itm0_r"},
       {{{{"itm0_r", "a"}}, "1"}, {{{"itm0_r", "b"}}, "0"}, {{}, "0"}}},
  };
  // Each label pairing is checked on its own.
  for (const PairingCase& c : cases) CheckPairing(c);
}

// Several points on a picture, or a point typed: x and y fields per place,
// posted as x and y in turn.
TEST(PairingTest, PointsGivenInFields) {
  // A single rectangle condition. In the cases below, points such as 15,12, 20,20, 11,19 and 10,10
  // fall inside it, while 5,12 and 11,21 do not.
  const std::string inside = "<varinside respident='p' areatype='Rectangle'>10,10,10,10</varinside>";
  // Each place gets one text field for x and one for y, named by place number with .x and .y after
  // it. Maxnumber, or the count of labels on a labelled hotspot, sets the number of places. In the
  // first case, 15,12 is inside and 80,40 outside, so the one condition scores 1.
  const PairingCase cases[] = {
      {"xy hotspot Multiple",
       "<response_xy ident='p' rcardinality='Multiple'><render_hotspot maxnumber='2'><material>"
       "<matimage uri='map.png' width='100' height='50'/></material></render_hotspot></response_xy>",
       {inside},
       {"text itm0_p_1.x", "text itm0_p_1.y", "text itm0_p_2.x", "text itm0_p_2.y"},
       {{{{"itm0_p_1.x", "15"}, {"itm0_p_1.y", "12"}, {"itm0_p_2.x", "80"}, {"itm0_p_2.y", "40"}}, "1"},
        {{{"itm0_p_1.x", "5"}, {"itm0_p_1.y", "12"}}, "0"},
        {{}, "0"}}},
      {"xy hotspot Ordered, places by label",
       "<response_xy ident='p' rcardinality='Ordered'><render_hotspot>" +
           Labels({{"first", ""}, {"second", ""}}) + "</render_hotspot></response_xy>",
       {inside},
       {"text itm0_p_1.x", "text itm0_p_1.y", "text itm0_p_2.x", "text itm0_p_2.y"},
       {{{{"itm0_p_1.x", "20"}, {"itm0_p_1.y", "20"}}, "1"}, {{}, "0"}}},
      {"xy fib Single",
       "<response_xy ident='p'><render_fib/></response_xy>",
       {inside},
       {"text itm0_p_1.x", "text itm0_p_1.y"},
       {{{{"itm0_p_1.x", "11"}, {"itm0_p_1.y", "19"}}, "1"},
        {{{"itm0_p_1.x", "11"}, {"itm0_p_1.y", "21"}}, "0"},
        {{}, "0"}}},
      {"xy slider Multiple",
       "<response_xy ident='p' rcardinality='Multiple'><render_slider lowerbound='0' "
       "upperbound='9' maxnumber='1'/></response_xy>",
       {inside},
       {"text itm0_p_1.x", "text itm0_p_1.y"},
       {{{{"itm0_p_1.x", "10"}, {"itm0_p_1.y", "10"}}, "1"}, {{}, "0"}}},
  };
  // Each point pairing is checked on its own.
  for (const PairingCase& c : cases) CheckPairing(c);
}

// A picture of several points shows each point given with its place in
// the review, and the click fills the next empty place.
TEST(PairingTest, PointsAreMarkedOnThePicture) {
  // No conditions are given; this test looks only at the picture, not at the score.
  const std::string item = ScoredItem(
      "<response_xy ident='p' rcardinality='Multiple'><render_hotspot maxnumber='2'><material>"
      "<matimage uri='map.png'/></material></render_hotspot></response_xy>",
      {});
  // The base passed here is prefixed to the image uri, as the next check expects.
  const std::string preview = PreviewItem(item, "base/", 0, nullptr, true, kSeed);
  // In the preview, the picture carries a click handler.
  EXPECT_NE(preview.find("<img src='base/map.png' alt='Click the picture' onclick='"),
            std::string::npos) << preview;
  // Only the first of the two places is filled.
  const std::string body = PostedFormBody(preview, {{"itm0_p_1.x", "7"}, {"itm0_p_1.y", "9"}});
  const std::string result = EvaluateItem(body, item, "base/", 0, nullptr, true, kSeed);
  // The result marks the posted point at its pixel position, 7 from the left and 9 from the top.
  EXPECT_NE(result.find("left:7px;top:9px;"), std::string::npos) << result;
  // The result page has no click handler, so its picture only shows the points.
  EXPECT_EQ(result.find("onclick"), std::string::npos) << result;
}

// Extensions show their material and say that they are not answered; an
// extension without material (settings) shows nothing; the item still
// renders and scores its other responses.
TEST(PairingTest, ExtensionsAreShownNotAnswered) {
  // The item mixes a lid rendered through render_extension and two response_extension elements,
  // one with material and one holding only an lms:style setting. It also holds an ordinary string
  // field scored by one condition.
  const std::string item = ScoredItem(
      "<response_lid ident='x'><material><mattext>Pick on the map</mattext></material>"
      "<render_extension><ims_render_object><material><mattext>The map</mattext></material>"
      "<response_label ident='a'/></ims_render_object></render_extension></response_lid>"
      "<response_extension><material><mattext>Draw here</mattext></material></response_extension>"
      "<response_extension><lms:style>2</lms:style></response_extension>"
      "<response_str ident='s'><render_fib><response_label ident='1'/></render_fib></response_str>",
      {"<varequal respident='s'>yes</varequal>"});
  // The extensions must not make the item fail to render.
  const std::string preview = PreviewItem(item, "", 0, nullptr, true, kSeed);
  EXPECT_EQ(preview.find("can not be rendered"), std::string::npos) << preview;
  // Every material text is shown, together with a notice naming each kind of extension.
  for (const char* shown : {"Pick on the map", "The map", "Draw here",
                            "extension (<b>render_extension</b>) and is not answered here",
                            "extension (<b>response_extension</b>) and is not answered here"}) {
    EXPECT_NE(preview.find(shown), std::string::npos) << shown << "\n" << preview;
  }
  // Settings without material say nothing.
  EXPECT_EQ(preview.find("response_extension"), preview.rfind("response_extension")) << preview;
  // Answering only the string field still scores 1, so the extensions do not block the evaluation.
  const std::string result =
      EvaluateItem(PostedFormBody(preview, {{"itm0_s", "yes"}}), item, "", 0, nullptr, true, kSeed);
  EXPECT_NE(result.find("SCORE = 1<br>"), std::string::npos) << result;
}

}  // namespace
}  // namespace pellmark
