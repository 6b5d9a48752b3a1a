#include "response/response_processor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/recording_host.h"

namespace pellmark {
namespace {

// One response as a posted item form carries it: the type string and one
// input per value; an empty value stands for an input the browser left out
// (an unticked box), as it is absent from a real body.
struct Answer {
  std::string ident;
  std::string rcode;
  std::vector<std::string> values;
};

std::string Body(const std::vector<Answer>& answers, const std::string& extraFields = "") {
  std::string respidents, fields;
  for (const Answer& a : answers) {
    std::string name = "itm0_" + a.ident;
    respidents += name + "+";
    std::string inputs;
    for (std::size_t i = 0; i < a.values.size(); ++i) {
      std::string input = name + "_in" + std::to_string(i);
      inputs += (i ? "+" : "") + input;
      if (!a.values[i].empty()) fields += "&" + input + "=" + a.values[i];
    }
    fields += "&" + name + "_rcode=" + a.rcode + "&" + name + "_rinputs=" + inputs;
  }
  return "itemident=x&itm0_respidents=" + respidents + fields + extraFields + "&Submit=Submit";
}

// What processing left behind, in one line per member.
struct Outcome {
  std::string variables;  // "name=value;" per variable
  std::string feedbackIds;
  std::string errors;
  std::string notes;
};

Outcome ProcessBody(const std::string& resprocessing, const std::string& body) {
  RecordingHost host;
  ResponseProcessor p(&host);
  p.Decode(body, 0);
  p.LoadItem("<item ident='i'><resprocessing>" + resprocessing +
             "</resprocessing></item>");
  bool clean = p.ProcessResponses();
  EXPECT_EQ(clean, p.errors.empty());
  Outcome o;
  for (const OutcomeVariable& v : p.variables)
    o.variables += v.name + "=" + v.value + ";";
  o.feedbackIds = p.feedbackIds;
  o.errors = p.errors;
  o.notes = p.notes;
  return o;
}

// `extraFields` ("&name=value..."): further fields of the posted form.
Outcome Process(const std::string& resprocessing, const std::vector<Answer>& answers,
                const std::string& extraFields = "") {
  return ProcessBody(resprocessing, Body(answers, extraFields));
}

const std::string kScore = "<outcomes><decvar/></outcomes>";
const Answer kChoseB{"Q", "lidscm", {"B"}};

std::string Cond(const std::string& conditions, const std::string& actions,
                 const std::string& attributes = "") {
  return "<respcondition" + attributes + "><conditionvar>" + conditions +
         "</conditionvar>" + actions + "</respcondition>";
}

std::string Eq(const std::string& text, const std::string& ident = "Q") {
  return "<varequal respident='" + ident + "'>" + text + "</varequal>";
}

const std::string kAdd1 = "<setvar action='Add'>1</setvar>";

TEST(ResponseProcessorTest, DeclarationsAndSetvar) {
  struct Case {
    const char* name;
    std::string resprocessing;
    std::string variables;
    std::string errors;
  };
  const Case cases[] = {
      {"decvar without attributes", kScore, "SCORE=0;", ""},
      {"defaults by type",
       "<outcomes><decvar varname='s' vartype='String'/>"
       "<decvar varname='d' vartype='Decimal' defaultval='1.5'/>"
       "<decvar varname='b' vartype='Boolean'/>"
       "<decvar varname='u' vartype='integer'/>"
       "<decvar varname='t' vartype='String' defaultval='x'/></outcomes>",
       "s=;d=1.5;b=0;u=0;t=x;", ""},
      {"other children of outcomes are passed over",
       "<outcomes><qticomment/><decvar varname='A'/><decvarx/></outcomes>",
       "A=0;", ""},
      {"setvar without varname and action sets SCORE",
       kScore + Cond("", "<setvar>4</setvar>"), "SCORE=4;", ""},
      {"duplicates: setvar changes the first",
       "<outcomes><decvar/><decvar defaultval='9'/></outcomes>" +
           Cond("", kAdd1),
       "SCORE=1;SCORE=9;", ""},
      {"undeclared variable is ignored silently",
       kScore + Cond("", "<setvar varname='X' action='Add'>1</setvar>"),
       "SCORE=0;", ""},
      {"refused action on a Str variable",
       "<outcomes><decvar vartype='String'/></outcomes>" +
           Cond("", "<setvar action='Divide'>1</setvar>"),
       "SCORE=;", "Action Divide failed on SCORE<br>"},
      {"unknown action is reported with its name",
       kScore + Cond("", "<setvar action='Increase'>1</setvar>"), "SCORE=0;",
       "Action Increase failed on SCORE<br>"},
      {"actions run in order after the conditionvar",
       kScore + "<respcondition><setvar>7</setvar><conditionvar>" + Eq("B") +
           "</conditionvar><setvar>1</setvar>" + kAdd1 + "</respcondition>",
       "SCORE=2;", ""},
      {"Sub is Subtract; divide by zero limited",
       "<outcomes><decvar defaultval='5' maxvalue='100'/></outcomes>" +
           Cond("", "<setvar action='Sub'>1</setvar>"
                    "<setvar action='Divide'>0</setvar>"),
       "SCORE=100;", ""},
      {"outcomes after a stopping condition still declare",
       kScore + Cond("", kAdd1) + "<outcomes><decvar varname='late'/></outcomes>",
       "SCORE=1;late=0;", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty conditionvar never matches, so use a true comparison where
    // the case wants the actions to run.
    std::string rp = c.resprocessing;
    for (std::size_t at; (at = rp.find("<conditionvar></conditionvar>")) !=
                         std::string::npos;)
      rp.replace(at, 29, "<conditionvar>" + Eq("B") + "</conditionvar>");
    Outcome o = Process(rp, {kChoseB});
    EXPECT_EQ(o.variables, c.variables);
    EXPECT_EQ(o.errors, c.errors);
  }
}

TEST(ResponseProcessorTest, ConditionsAndFlow) {
  struct Case {
    const char* name;
    std::string conditions;  // respconditions after a SCORE declaration
    std::vector<Answer> answers;
    std::string score;
    std::string errors;
  };
  // A name QTI does not know.
  const std::string unsupported = "<varmatch respident='Q'/>";
  const Case cases[] = {
      {"first match stops; later unsupported child unseen",
       Cond(Eq("B"), kAdd1) + Cond(Eq("B") + unsupported, kAdd1), {kChoseB},
       "1", ""},
      {"continue Yes goes on",
       Cond(Eq("B"), kAdd1, " continue='Yes'") + Cond(Eq("B"), kAdd1),
       {kChoseB}, "2", ""},
      {"continue yes in lower case goes on too",
       Cond(Eq("B"), kAdd1, " continue='yes'") + Cond(Eq("B"), kAdd1),
       {kChoseB}, "2", ""},
      {"continue NO stops", Cond(Eq("B"), kAdd1, " continue='NO'") + Cond(Eq("B"), kAdd1),
       {kChoseB}, "1", ""},
      {"action in lower case adds", Cond(Eq("B"), "<setvar action='add'>3</setvar>"),
       {kChoseB}, "3", ""},
      {"no match never stops",
       Cond(Eq("A"), kAdd1) + Cond(Eq("B"), kAdd1), {kChoseB}, "1", ""},
      {"other before any match", Cond("<other/>", kAdd1), {kChoseB}, "1", ""},
      {"other after a continued match",
       Cond(Eq("B"), kAdd1, " continue='Yes'") + Cond("<other/>", kAdd1),
       {kChoseB}, "1", ""},
      {"other after a failed condition",
       Cond(Eq("A"), kAdd1) + Cond("<other/>", kAdd1), {kChoseB}, "1", ""},
      {"no conditionvar: no match, no stop",
       "<respcondition>" + kAdd1 + "</respcondition>" + Cond(Eq("B"), kAdd1),
       {kChoseB}, "1", ""},
      {"empty conditionvar: no match", Cond("", kAdd1), {kChoseB}, "0", ""},
      {"unsupported is false with a message", Cond(unsupported, kAdd1),
       {kChoseB}, "0", "Can't process varmatch yet...<br>"},
      {"unsupported child keeps the previous value",
       Cond("<or>" + Eq("B") + "<varmatch respident='Q'>B</varmatch></or>", kAdd1),
       {kChoseB}, "1", "Can't process varmatch yet...<br>"},
      {"unanswered: an answer was given", Cond("<unanswered respident='Q'/>", kAdd1),
       {kChoseB}, "0", ""},
      {"unanswered: nothing chosen", Cond("<unanswered respident='Q'/>", kAdd1),
       {{"Q", "lidscm", {""}}}, "1", ""},
      {"unanswered: not on the form", Cond("<unanswered respident='R'/>", kAdd1),
       {kChoseB}, "1", ""},
      {"varsubset: all chosen are listed",
       Cond("<varsubset respident='M'>A, C,D</varsubset>", kAdd1),
       {{"M", "lidmcm", {"A", "", "C"}}}, "1", ""},
      {"varsubset: one chosen is not listed",
       Cond("<varsubset respident='M'>A,B</varsubset>", kAdd1),
       {{"M", "lidmcm", {"A", "", "C"}}}, "0", ""},
      {"varsubset: nothing chosen", Cond("<varsubset respident='M'>A,B</varsubset>", kAdd1),
       {{"M", "lidmcm", {"", "", ""}}}, "0", ""},
      {"varinside a rectangle, edge included",
       Cond("<varinside respident='P' areatype='Rectangle'>10,10,40,30</varinside>", kAdd1),
       {{"P", "xyshs", {"50", "40"}}}, "1", ""},
      {"varinside: outside the rectangle",
       Cond("<varinside respident='P' areatype='Rectangle'>10,10,40,30</varinside>", kAdd1),
       {{"P", "xyshs", {"51", "20"}}}, "0", ""},
      {"varinside an ellipse by its width and height",
       Cond("<varinside respident='P' areatype='Ellipse'>100,50,40,20</varinside>", kAdd1),
       {{"P", "xyshs", {"119", "50"}}}, "1", ""},
      {"varinside: outside the ellipse",
       Cond("<varinside respident='P' areatype='Ellipse'>100,50,40,20</varinside>", kAdd1),
       {{"P", "xyshs", {"115", "58"}}}, "0", ""},
      {"varinside a bounded area",
       Cond("<varinside respident='P' areatype='Bounded'>0,0 100,0 0,100</varinside>", kAdd1),
       {{"P", "xyshs", {"20", "20"}}}, "1", ""},
      {"varinside: outside the bounded area",
       Cond("<varinside respident='P' areatype='Bounded'>0,0 100,0 0,100</varinside>", kAdd1),
       {{"P", "xyshs", {"60", "60"}}}, "0", ""},
      {"varinside: not clicked", Cond("<varinside respident='P' areatype='Rectangle'>0,0,9,9</varinside>", kAdd1),
       {{"P", "xyshs", {"", ""}}}, "0", ""},
      {"ordered: varequal asks whether the label is placed",
       Cond(Eq("V", "O"), kAdd1), {{"O", "lidocm", {"M", "V", "E"}}}, "1", ""},
      {"ordered: index asks for the label at that place",
       Cond("<varequal respident='O' index='2'>V</varequal>", kAdd1),
       {{"O", "lidocm", {"M", "V", "E"}}}, "1", ""},
      {"ordered: the label at another place fails",
       Cond("<varequal respident='O' index='1'>V</varequal>", kAdd1),
       {{"O", "lidocm", {"M", "V", "E"}}}, "0", ""},
      {"ordered: an index past the values fails",
       Cond("<varequal respident='O' index='4'>V</varequal>", kAdd1),
       {{"O", "lidocm", {"M", "V", "E"}}}, "0", ""},
      {"single: index is ignored",
       Cond("<varequal respident='Q' index='3'>B</varequal>", kAdd1), {kChoseB}, "1", ""},
      {"references in the text stand for what is typed",
       Cond("<varequal respident='T'>Fish &amp; chips &#233;t&#xE9;</varequal>", kAdd1),
       {{"T", "strsfs", {"fish+%26+chips+%C3%A9t%C3%A9"}}}, "1", ""},
      {"an unknown reference stays as written",
       Cond("<varequal respident='T'>a&nbsp;b</varequal>", kAdd1),
       {{"T", "strsfs", {"a%26nbsp%3Bb"}}}, "1", ""},
      {"group: varequal names a pair", Cond(Eq("NO C1", "G"), kAdd1),
       {{"G", "grpmcm", {"NO C1", "SE C2"}}}, "1", ""},
      {"and is false when one child is",
       Cond("<and>" + Eq("B") + Eq("A") + "</and>", kAdd1), {kChoseB}, "0",
       ""},
      {"empty and is false", Cond("<and/>", kAdd1), {kChoseB}, "0", ""},
      {"empty not is true", Cond("<not/>", kAdd1), {kChoseB}, "1", ""},
      {"not of one true among two", Cond("<not>" + Eq("A") + Eq("B") + "</not>",
                                         kAdd1),
       {kChoseB}, "0", ""},
      {"not of all false", Cond("<not>" + Eq("A") + Eq("C") + "</not>", kAdd1),
       {kChoseB}, "1", ""},
      {"no early exit: every message written",
       Cond("<and>" + Eq("A") + "<vartest/></and><varcount/>", kAdd1),
       {kChoseB}, "0",
       "Can't process vartest yet...<br>Can't process varcount yet...<br>"},
      {"nested conditionvar is unsupported",
       Cond("<conditionvar>" + Eq("B") + "</conditionvar>", kAdd1), {kChoseB},
       "0", "Can't process conditionvar yet...<br>"},
      {"respident without an input is false", Cond(Eq("B", "R"), kAdd1),
       {kChoseB}, "0", ""},
      {"respident is encoded like a field name",
       Cond(Eq("x", "a b"), kAdd1), {{"a_20b", "strsfs", {"x"}}}, "1", ""},
      {"unsupported response type is never decoded",
       Cond(Eq("1"), kAdd1), {{"Q", "lidsez", {"1"}}}, "0", ""},
      {"multiple choice: ticked", Cond(Eq("C", "M"), kAdd1),
       {{"M", "lidmcm", {"A", "", "C"}}}, "1", ""},
      {"choice: white space around the ident is layout", Cond(Eq("\n  C ", "M"), kAdd1),
       {{"M", "lidmcm", {"A", "", "C"}}}, "1", ""},
      {"multiple choice: not ticked", Cond(Eq("B", "M"), kAdd1),
       {{"M", "lidmcm", {"A", "", "C"}}}, "0", ""},
      {"multiple choice: order comparisons fail",
       Cond("<vargt respident='M'>A</vargt>", kAdd1),
       {{"M", "lidmcm", {"A", "", "C"}}}, "0", ""},
      {"single choice unanswered vs text", Cond(Eq("A"), kAdd1),
       {{"Q", "lidscm", {""}}}, "0", ""},
      {"single choice unanswered vs empty element",
       Cond("<varequal respident='Q'/>", kAdd1), {{"Q", "lidscm", {""}}}, "1",
       ""},
      {"text folded by default", Cond(Eq("paris", "T"), kAdd1),
       {{"T", "strsfs", {"Paris"}}}, "1", ""},
      {"text case Yes",
       Cond("<varequal respident='T' case='Yes'>paris</varequal>", kAdd1),
       {{"T", "strsfs", {"Paris"}}}, "0", ""},
      {"varsubstring finds the text in the answer, letters folded",
       Cond("<varsubstring respident='T'>ARI</varsubstring>", kAdd1),
       {{"T", "strsfs", {"Paris"}}}, "1", ""},
      {"varsubstring with case Yes",
       Cond("<varsubstring respident='T' case='Yes'>ARI</varsubstring>", kAdd1),
       {{"T", "strsfs", {"Paris"}}}, "0", ""},
      {"varsubstring absent", Cond("<varsubstring respident='T'>lyon</varsubstring>", kAdd1),
       {{"T", "strsfs", {"Paris"}}}, "0", ""},
      {"varsubstring unanswered", Cond("<varsubstring respident='T'>a</varsubstring>", kAdd1),
       {{"T", "strsfs", {""}}}, "0", ""},
      {"text case yes in lower case",
       Cond("<varequal respident='T' case='yes'>paris</varequal>", kAdd1),
       {{"T", "strsfs", {"Paris"}}}, "0", ""},
      {"text greater", Cond("<vargt respident='T'>Oslo</vargt>", kAdd1),
       {{"T", "strsfs", {"Paris"}}}, "1", ""},
      {"number equal is textual", Cond(Eq("3.0", "N"), kAdd1),
       {{"N", "numsfs", {"3"}}}, "0", ""},
      {"number greater-or-equal",
       Cond("<vargte respident='N'>3.0</vargte>", kAdd1),
       {{"N", "numsfs", {"3"}}}, "1", ""},
      {"number less", Cond("<varlt respident='N'>10</varlt>", kAdd1),
       {{"N", "numsfs", {"3"}}}, "1", ""},
      {"number less-or-equal fails",
       Cond("<varlte respident='N'>2.5</varlte>", kAdd1),
       {{"N", "numsfs", {"3"}}}, "0", ""},
      {"shortened keyword var is varequal",
       Cond("<var respident='Q'>B</var>", kAdd1), {kChoseB}, "1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = Process(kScore + c.conditions, c.answers);
    EXPECT_EQ(o.variables, "SCORE=" + c.score + ";");
    EXPECT_EQ(o.errors, c.errors);
  }
}

TEST(ResponseProcessorTest, FeedbackIdsInOrderOfRunning) {
  Outcome o = Process(
      Cond(Eq("B"), "<displayfeedback linkrefid='A'/><displayfeedback/>",
           " continue='Yes'") +
          "<respcondition><displayfeedback linkrefid='X'/><conditionvar>" +
          Eq("B") +
          "</conditionvar><displayfeedback linkrefid='B'/></respcondition>" +
          Cond(Eq("B"), "<displayfeedback linkrefid='C'/>"),
      {kChoseB});
  EXPECT_EQ(o.feedbackIds, "A\n\nB\n");
}

TEST(ResponseProcessorTest, ErrorsAreResetForEachRun) {
  RecordingHost host;
  ResponseProcessor p(&host);
  p.LoadItem("<item><resprocessing>" + Cond("<varmatch/>", "") +
             "</resprocessing></item>");
  p.errors = "stale<br>";
  p.notes = "stale<br>";
  p.conditionMatched = true;
  EXPECT_FALSE(p.ProcessResponses());
  EXPECT_EQ(p.errors, "Can't process varmatch yet...<br>");
  EXPECT_EQ(p.notes, "");
  EXPECT_FALSE(p.conditionMatched);
}

// The item page sends the whole seconds between showing the item and
// sending it in a field of its own; the duration conditions compare that
// time with their number.
TEST(ResponseProcessorTest, DurationConditions) {
  struct Case {
    const char* name;
    std::string conditions;
    std::string secondsField;  // "" leaves the field out
    std::string score;
    bool noted;  // a note says the condition could not be judged
  };
  const std::string unknownTime =
      "The response time is unknown (the page did not send it), so durlt counts as not met.<br>";
  const Case cases[] = {
      {"durlt: quick enough", Cond("<durlt respident='Q'>30</durlt>", kAdd1), "12", "1", false},
      {"durlt: too slow", Cond("<durlt respident='Q'>10</durlt>", kAdd1), "12", "0", false},
      {"durlt: the limit itself is not less", Cond("<durlt respident='Q'>12</durlt>", kAdd1),
       "12", "0", false},
      {"durlte: the limit itself", Cond("<durlte respident='Q'>12</durlte>", kAdd1), "12", "1",
       false},
      {"durgt: slower", Cond("<durgt respident='Q'>5</durgt>", kAdd1), "12", "1", false},
      {"durgt: the limit itself is not more", Cond("<durgt respident='Q'>12</durgt>", kAdd1),
       "12", "0", false},
      {"durgte: the limit itself", Cond("<durgte respident='Q'>12</durgte>", kAdd1), "12", "1",
       false},
      {"durequal: the same seconds", Cond("<durequal respident='Q'>12</durequal>", kAdd1), "12",
       "1", false},
      {"durequal: a number written otherwise", Cond("<durequal respident='Q'> 12.0 </durequal>",
                                                    kAdd1),
       "12", "1", false},
      {"durequal: other seconds", Cond("<durequal respident='Q'>11</durequal>", kAdd1), "12", "0",
       false},
      {"right answer in time", Cond(Eq("B") + "<durlte respident='Q'>60</durlte>", kAdd1), "59",
       "1", false},
      {"right answer too late", Cond(Eq("B") + "<durlte respident='Q'>60</durlte>", kAdd1), "61",
       "0", false},
      {"no time sent", Cond("<durlt respident='Q'>30</durlt>", kAdd1), "", "0", true},
      {"empty time", Cond("<durlt respident='Q'>30</durlt>", kAdd1), "&itm0__seconds=", "0",
       true},
      {"time that is no number", Cond("<durlt respident='Q'>30</durlt>", kAdd1),
       "&itm0__seconds=soon", "0", true},
      {"negative time", Cond("<durlt respident='Q'>30</durlt>", kAdd1), "&itm0__seconds=-4", "0",
       true},
      {"condition without a number", Cond("<durlt respident='Q'>half a minute</durlt>", kAdd1),
       "12", "0", true},
      {"unknown time inside not makes not true",
       Cond("<not><durlt respident='Q'>30</durlt></not>", kAdd1), "", "1", true},
      {"unknown time noted once for two conditions",
       Cond("<durlt respident='Q'>30</durlt><durlt respident='Q'>40</durlt>", kAdd1), "", "0",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string field = c.secondsField;
    if (!field.empty() && field[0] != '&') field = "&itm0__seconds=" + field;
    Outcome o = Process(kScore + c.conditions, {kChoseB}, field);
    EXPECT_EQ(o.variables, "SCORE=" + c.score + ";");
    EXPECT_EQ(o.errors, "");
    EXPECT_EQ(!o.notes.empty(), c.noted) << o.notes;
    if (c.secondsField.empty()) {
      EXPECT_EQ(o.notes, unknownTime);
    }
  }
}

// A form whose response P posts the points of several clicks, each as a
// pair of inputs "<name>_<n>.x" and "<name>_<n>.y", and then the size the
// picture was shown at.
std::string PointsBody(const std::vector<std::pair<std::string, std::string>>& points) {
  std::string inputs, fields;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string input = "itm0_P_" + std::to_string(i + 1);
    inputs += input + ".x+" + input + ".y+";
    if (!points[i].first.empty())
      fields += "&" + input + ".x=" + points[i].first + "&" + input + ".y=" + points[i].second;
  }
  return "itemident=x&itm0_respidents=itm0_P+" + fields +
         "&itm0_P.w=15&itm0_P.h=15&itm0_P_rcode=xyshs&itm0_P_rinputs=" + inputs +
         "itm0_P.w+itm0_P.h&Submit=Submit";
}

TEST(ResponseProcessorTest, VarinsideAreaTypesAndSeveralPoints) {
  struct Case {
    const char* name;
    std::string condition;
    std::vector<std::pair<std::string, std::string>> points;
    std::string score;
  };
  auto inside = [](const std::string& type, const std::string& area,
                   const std::string& attributes = "") {
    return Cond("<varinside respident='P' areatype='" + type + "'" + attributes + ">" + area +
                    "</varinside>",
                kAdd1);
  };
  const Case cases[] = {
      {"rectangle in lower case", inside("rectangle", "10,10,40,30"), {{"20", "20"}}, "1"},
      {"ellipse in capitals", inside("ELLIPSE", "100,50,40,20"), {{"119", "50"}}, "1"},
      {"bounded in mixed case", inside("bOUNDED", "0,0 100,0 0,100"), {{"20", "20"}}, "1"},
      {"bounded: a point on a slanted edge", inside("Bounded", "0,0 100,0 0,100"),
       {{"50", "50"}}, "1"},
      {"bounded: just past the slanted edge", inside("Bounded", "0,0 100,0 0,100"),
       {{"51", "50"}}, "0"},
      {"an area type QTI does not name", inside("Circle", "0,0,100,100"),
       {{"20", "20"}}, "0"},
      {"second of two points inside", inside("Rectangle", "10,10,40,30"),
       {{"200", "200"}, {"30", "30"}}, "1"},
      {"no point inside", inside("Rectangle", "10,10,40,30"), {{"200", "200"}, {"0", "0"}}, "0"},
      {"index asks about the second point", inside("Rectangle", "10,10,40,30", " index='2'"),
       {{"200", "200"}, {"30", "30"}}, "1"},
      {"index asks about the first point only",
       inside("Rectangle", "10,10,40,30", " index='1'"), {{"200", "200"}, {"30", "30"}}, "0"},
      {"the shown size is no point", inside("Rectangle", "10,10,10,10"), {{"200", "200"}}, "0"},
      {"one point left unclicked", inside("Rectangle", "10,10,40,30"), {{"", ""}, {"30", "30"}},
       "1"},
      {"nothing clicked", inside("Rectangle", "0,0,1000,1000"), {{"", ""}}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = ProcessBody(kScore + c.condition, PointsBody(c.points));
    EXPECT_EQ(o.variables, "SCORE=" + c.score + ";");
    EXPECT_EQ(o.errors, "");
  }
}

TEST(ResponseProcessorTest, FurtherConditionForms) {
  struct Case {
    const char* name;
    std::string conditions;
    std::vector<Answer> answers;
    std::string score;
    std::string notes;
  };
  const std::string extensionNote =
      "An extension condition (var_extension) is not evaluated here and counts as not met.<br>";
  const Answer chose{"M", "lidmcm", {"A", "", "C"}};
  const Answer ordered{"O", "strofm", {"north", "east", "south"}};
  const Case cases[] = {
      {"var_extension is not met", Cond("<var_extension><x/></var_extension>", kAdd1),
       {kChoseB}, "0", extensionNote},
      {"var_extension beside a right answer in an and", Cond(Eq("B") + "<var_extension/>", kAdd1),
       {kChoseB}, "0", extensionNote},
      {"var_extension does not spoil an or", Cond("<or>" + Eq("B") + "<var_extension/></or>",
                                                 kAdd1),
       {kChoseB}, "1", extensionNote},
      {"varsubset Partial: one chosen is listed",
       Cond("<varsubset respident='M' setmatch='Partial'>C,D</varsubset>", kAdd1), {chose}, "1",
       ""},
      {"varsubset partial in lower case",
       Cond("<varsubset respident='M' setmatch='partial'>C,D</varsubset>", kAdd1), {chose}, "1",
       ""},
      {"varsubset Partial: none listed",
       Cond("<varsubset respident='M' setmatch='Partial'>B,D</varsubset>", kAdd1), {chose}, "0",
       ""},
      {"varsubset Exact: one chosen is not listed",
       Cond("<varsubset respident='M' setmatch='Exact'>C,D</varsubset>", kAdd1), {chose}, "0",
       ""},
      {"varsubset Partial: nothing chosen",
       Cond("<varsubset respident='M' setmatch='Partial'>A</varsubset>", kAdd1),
       {{"M", "lidmcm", {"", "", ""}}}, "0", ""},
      {"varsubstring index: the text at that place",
       Cond("<varsubstring respident='O' index='2'>AS</varsubstring>", kAdd1), {ordered}, "1",
       ""},
      {"varsubstring index: the text elsewhere only",
       Cond("<varsubstring respident='O' index='1'>AS</varsubstring>", kAdd1), {ordered}, "0",
       ""},
      {"a comment among the conditions is passed over",
       Cond("<qticomment>right</qticomment>" + Eq("B"), kAdd1), {kChoseB}, "1", ""},
      {"a conditionvar holding only a comment never matches",
       Cond("<qticomment>always</qticomment>", kAdd1), {kChoseB}, "0", ""},
      {"a not holding only a comment is true", Cond("<not><qticomment/></not>", kAdd1),
       {kChoseB}, "1", ""},
      {"conditions nested three deep",
       Cond("<and><or><not>" + Eq("A") + "</not>" + Eq("C") + "</or>" + Eq("B") + "</and>",
            kAdd1),
       {kChoseB}, "1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = Process(kScore + c.conditions, c.answers);
    EXPECT_EQ(o.variables, "SCORE=" + c.score + ";");
    EXPECT_EQ(o.errors, "");
    EXPECT_EQ(o.notes, c.notes);
  }
}

TEST(ResponseProcessorTest, DeepNestingIsCutNotRecursedThrough) {
  const int levels = 100000;
  std::string nested;
  for (int i = 0; i < levels; ++i) nested += i % 2 ? "<or>" : "<not>";
  nested += Eq("B");
  for (int i = levels - 1; i >= 0; --i) nested += i % 2 ? "</or>" : "</not>";
  Outcome o = Process(kScore + Cond(nested, kAdd1), {kChoseB});
  // The group past the limit is reported and treated as absent: the
  // innermost evaluated group is empty.
  std::string cut = ResponseProcessor::kMaxConditionNesting % 2 ? "or" : "not";
  EXPECT_EQ(o.errors, "Can't process " + cut + " yet...<br>");
}

TEST(ResponseProcessorTest, ResultSectionLayout) {
  RecordingHost host;
  ResponseProcessor p(&host);
  p.LoadItem(
      "<item><itemfeedback ident='A'><material><mattext>fa</mattext>"
      "</material></itemfeedback><itemfeedback ident='B'><material><mattext>"
      "fb</mattext></material></itemfeedback><itemfeedback><material>"
      "<mattext>anonymous</mattext></material></itemfeedback></item>");
  p.Render(0);
  EXPECT_EQ(p.ResultSection(), "<p></p>\n");

  p.variables.push_back({"SCORE", VariableType::Int, "2", "", ""});
  p.variables.push_back({"SCORE", VariableType::Dec, "1.5", "", ""});
  p.feedbackIds = "B\nA\nnone\nB\n";
  EXPECT_EQ(p.ResultSection(), p.ItemFeedback("B") + p.ItemFeedback("A") +
                                   p.ItemFeedback("B") +
                                   "<p>SCORE = 2<br>\nSCORE = 1.5<br>\n</p>\n");
  EXPECT_NE(p.ItemFeedback("B"), "");

  // An empty linkrefid names the itemfeedback without ident.
  p.variables.clear();
  p.feedbackIds = "\n";
  p.errors = "Action Add failed on SCORE<br>";
  EXPECT_EQ(p.ResultSection(),
            p.ItemFeedback("") +
                "<p></p>\n<p><font color='red'><b>Error(s)</b><br/>"
                "Action Add failed on SCORE<br></font></p>\n");
  EXPECT_NE(p.ItemFeedback(""), "");

  // Notes stand between the outcome and the errors, in the outcome's style.
  p.feedbackIds.clear();
  p.errors.clear();
  p.notes = "The response time is unknown<br>";
  EXPECT_EQ(p.ResultSection(), "<p></p>\n<p><i>The response time is unknown<br></i></p>\n");
}

// Every vartype declared, then changed by setvar actions written as LMSs
// write them; the variables as the result page lists them.
TEST(ResponseProcessorTest, EveryVariableTypeDeclaredAndSet) {
  struct Case {
    const char* name;
    std::string declarations;
    std::string actions;
    std::string variables;
    std::string errors;
  };
  const Case cases[] = {
      {"Boolean set true and back to false",
       "<decvar varname='Passed' vartype='Boolean'/>",
       "<setvar varname='Passed'>true</setvar><setvar varname='Passed' "
       "action='set'>No</setvar>",
       "Passed=False;", ""},
      {"Boolean in lower case, default kept until set",
       "<decvar varname='P' vartype='boolean' defaultval='false'/><decvar "
       "varname='Q' vartype='BOOLEAN' defaultval='false'/>",
       "<setvar varname='P'>1</setvar>", "P=True;Q=false;", ""},
      {"Boolean refuses a word it does not know",
       "<decvar varname='P' vartype='Boolean'/>", "<setvar varname='P'>perhaps</setvar>",
       "P=0;", "Action Set failed on P<br>"},
      {"String set then appended",
       "<decvar varname='Grade' vartype='String'/>",
       "<setvar varname='Grade'>\n  Good</setvar><setvar varname='Grade' "
       "action='Add'> work</setvar>",
       "Grade=Goodwork;", ""},
      {"Enumerated set to a member in another case",
       "<decvar varname='Level' vartype='Enumerated' members='Low,Mid,High' "
       "defaultval='Low'/>",
       "<setvar varname='Level'>high</setvar>", "Level=High;", ""},
      {"Enumerated refuses a non-member",
       "<decvar varname='Level' vartype='Enumerated' members='Low,Mid' defaultval='Low'/>",
       "<setvar varname='Level'>Top</setvar>", "Level=Low;",
       "Action Set failed on Level<br>"},
      {"Set without default: members added and removed",
       "<decvar varname='Topics' vartype='Set' members='Algebra, Geometry, Logic'/>",
       "<setvar varname='Topics' action='Add'>Logic</setvar><setvar "
       "varname='Topics' action='add'>Algebra,Geometry</setvar><setvar "
       "varname='Topics' action='Subtract'>geometry</setvar>",
       "Topics=Algebra, Logic;", ""},
      {"Set refuses division", "<decvar varname='T' vartype='Set' defaultval='A'/>",
       "<setvar varname='T' action='Divide'>A</setvar>", "T=A;",
       "Action Divide failed on T<br>"},
      {"Integer clamped both ways",
       "<decvar vartype='Integer' minvalue='0' maxvalue='3'/><decvar varname='N' "
       "vartype='INTEGER' minvalue='-2'/>",
       "<setvar action='Add'>7</setvar><setvar varname='N' "
       "action='Subtract'>5</setvar>",
       "SCORE=3;N=-2;", ""},
      {"Scientific and Decimal written their ways",
       "<decvar varname='S' vartype='Scientific'/><decvar varname='D' "
       "vartype='decimal' maxvalue='1'/>",
       "<setvar varname='S'>2.5e7</setvar><setvar varname='D'>0.25</setvar>",
       "S=2.5E+007;D=0.250000;", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = Process("<outcomes>" + c.declarations + "</outcomes>" +
                            Cond(Eq("B"), c.actions),
                        {kChoseB});
    EXPECT_EQ(o.variables, c.variables);
    EXPECT_EQ(o.errors, c.errors);
  }
}

// The result section of an item whose resprocessing sets SCORE to 1 on
// answer B and runs the displayfeedback actions `feedback`; `item` adds
// the item's other children (itemfeedback, itemcontrol).
std::string ResultOf(const std::string& outcomes, const std::string& feedback,
                     const std::string& item, const std::string& answer = "B") {
  RecordingHost host;
  ResponseProcessor p(&host);
  p.Decode(Body({{"Q", "lidscm", {answer}}}), 0);
  p.LoadItem("<item ident='i'>" + item + "<resprocessing><outcomes>" + outcomes +
             "</outcomes>" + Cond(Eq("B"), "<setvar>1</setvar>" + feedback) +
             "</resprocessing></item>");
  p.Render(0);
  p.ProcessResponses();
  return p.ResultSection();
}

std::string Feedback(const std::string& ident, const std::string& inside) {
  return "<itemfeedback ident='" + ident + "'>" + inside + "</itemfeedback>";
}

std::string Text(const std::string& text) {
  return "<material><mattext>" + text + "</mattext></material>";
}

std::string Show(const std::string& ident, const std::string& type = "") {
  return "<displayfeedback" + (type.empty() ? "" : " feedbacktype='" + type + "'") +
         " linkrefid='" + ident + "'/>";
}

TEST(ResponseProcessorTest, InterpretationsAndCutValuesBesideTheirVariables) {
  const std::string score = "<p>SCORE = 1<br>\n";
  struct Case {
    const char* name;
    std::string outcomes;
    std::string answer;
    std::string section;
  };
  const std::string rubric = "<interpretvar varname='SCORE'>" + Text("1 is right") +
                             "</interpretvar>";
  const Case cases[] = {
      {"no interpretation: the line alone", "<decvar/>", "B", score + "</p>\n"},
      {"interpretvar under its variable", "<decvar/>" + rubric + "<decvar varname='N'/>",
       "B",
       score + "<span class='interpretvar'>1 is right</span><br>\nN = 0<br>\n</p>\n"},
      {"interpretvar without varname is SCORE's",
       "<decvar/><interpretvar view='all'>" + Text("r") + "</interpretvar>", "B",
       score + "<span class='interpretvar'>r</span><br>\n</p>\n"},
      {"interpretvar for the tutor is not shown",
       "<decvar/><interpretvar view='Tutor'>" + Text("t") + "</interpretvar>", "B",
       score + "</p>\n"},
      {"interpretvar of an undeclared variable is not shown",
       "<decvar/><interpretvar varname='X'>" + Text("x") + "</interpretvar>", "B",
       score + "</p>\n"},
      {"cut value reached", "<decvar cutvalue='1'/>", "B",
       score + "<i>Cut value 1: reached</i><br>\n</p>\n"},
      {"cut value not reached", "<decvar cutvalue='1'/>", "A",
       "<p>SCORE = 0<br>\n<i>Cut value 1: not reached</i><br>\n</p>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResultOf(c.outcomes, "", "", c.answer), c.section);
  }
}

TEST(ResponseProcessorTest, HintsSolutionsAndItemControlOnTheResult) {
  const std::string vars = "<p>SCORE = 1<br>\n</p>\n";
  const std::string items = Feedback("R", Text("right")) +
                            Feedback("H", "<hint><hintmaterial>" + Text("h1") +
                                              "</hintmaterial><hintmaterial>" +
                                              Text("h2") + "</hintmaterial></hint>") +
                            Feedback("S", "<solution><solutionmaterial><flow_mat>" +
                                              Text("worked") +
                                              "</flow_mat></solutionmaterial></solution>") +
                            Feedback("P", Text("plain"));
  const std::string hintH = "<div class='hint'><b>Hint</b><br>\nh1h2</div>\n";
  const std::string solutionS =
      "<div class='solution'><b>Solution</b><br>\n<div style=\"margin-left:5\">worked</div>\n"
      "</div>\n";
  struct Case {
    const char* name;
    std::string feedback;
    std::string control;
    std::string section;
  };
  const Case cases[] = {
      {"response feedback bare; the solution follows unasked", Show("R"), "",
       "right" + solutionS + vars},
      {"hint named by displayfeedback", Show("H", "Hint"), "", hintH + solutionS + vars},
      {"hint known by what it holds", Show("H"), "", hintH + solutionS + vars},
      {"plain material named a solution, in lower case", Show("P", "solution"), "",
       "<div class='solution'><b>Solution</b><br>\nplain</div>\n" + solutionS + vars},
      {"solution named is shown once", Show("S", "SOLUTION"), "", solutionS + vars},
      {"feedback switched off hides all", Show("R") + Show("H"),
       "<itemcontrol feedbackswitch='no'/>", vars},
      {"hints switched off", Show("R") + Show("H", "Hint"),
       "<itemcontrol hintswitch='NO'/>", "right" + solutionS + vars},
      {"solutions switched off", Show("R") + Show("S", "Solution"),
       "<itemcontrol solutionswitch='No' hintswitch='Yes'/>", "right" + vars},
      {"control for the tutor does not apply", Show("R"),
       "<itemcontrol view='Tutor' feedbackswitch='No'/>", "right" + solutionS + vars},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResultOf("<decvar/>", c.feedback, c.control + items), c.section);
  }
}

// A section or assessment can switch feedback off for the items it holds;
// the item's own itemcontrol can switch it on again.
TEST(ResponseProcessorTest, InheritedItemControl) {
  RecordingHost host;
  for (const char* own : {"", "<itemcontrol feedbackswitch='Yes'/>"}) {
    SCOPED_TRACE(own);
    ResponseProcessor p(&host);
    p.Decode(Body({kChoseB}), 0);
    p.LoadItem(std::string("<item>") + own + Feedback("R", Text("right")) +
               "<resprocessing><outcomes><decvar/></outcomes>" +
               Cond(Eq("B"), Show("R")) + "</resprocessing></item>");
    p.inheritedControl.feedback = false;
    p.Render(0);
    p.ProcessResponses();
    EXPECT_EQ(p.ResultSection(), std::string(*own ? "right" : "") + "<p>SCORE = 0<br>\n</p>\n");
  }
}

}  // namespace
}  // namespace pellmark

namespace pellmark {
namespace {

// Each resprocessing after the first is a scoring model of its own: its
// outcomes are listed apart, under its name, and never change the first's.
TEST(ResponseProcessorTest, FurtherResprocessingsAreScoringModelsOfTheirOwn) {
  RecordingHost host;
  ResponseProcessor p(&host);
  p.Decode(Body({kChoseB}), 0);
  p.LoadItem(
      "<item ident='i'><itemfeedback ident='OK'><material><mattext>ok</mattext></material>"
      "</itemfeedback>"
      "<resprocessing>" + kScore + Cond(Eq("B"), "<setvar action='Add'>1</setvar>") +
      "</resprocessing>"
      "<resprocessing scoremodel='Negative'><outcomes><decvar vartype='Integer'/></outcomes>" +
      Cond(Eq("B"), "<setvar action='Subtract'>2</setvar><displayfeedback linkrefid='OK'/>") +
      Cond("<other/>", "<setvar action='Add'>5</setvar>") +
      "</resprocessing><resprocessing><outcomes><decvar varname='N'/></outcomes></resprocessing>"
      "</item>");
  p.Render(0);
  EXPECT_TRUE(p.ProcessResponses());
  ASSERT_EQ(p.variables.size(), 1u);
  EXPECT_EQ(p.variables[0].value, "1");
  EXPECT_EQ(p.ResultSection(),
            p.ItemFeedback("OK") +
                "<p>SCORE = 1<br>\n</p>\n"
                "<p><i>Scoring model Negative</i><br>\nSCORE = -2<br>\n</p>\n"
                "<p><i>Scoring model (unnamed)</i><br>\nN = 0<br>\n</p>\n");
}

}  // namespace
}  // namespace pellmark
