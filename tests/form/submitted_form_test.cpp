#include "form/submitted_form.h"

#include <gtest/gtest.h>

#include <map>

namespace pellmark {
namespace {

using Fields = std::map<std::string, std::string>;

Fields Parsed(std::string_view body) {
  SubmittedForm form;
  form.ParseBody(body);
  return Fields(form.fields.begin(), form.fields.end());
}

TEST(SubmittedFormTest, ParseBody) {
  struct Case {
    const char* name;
    const char* body;
    Fields expected;
  };
  const Case cases[] = {
      {"first name wins, bare segments skipped, empty name kept",
       "a=1&b=x+y%21&a=2&c&=e",
       {{"a", "1"}, {"b", "x y!"}, {"", "e"}}},
      {"names stay encoded", "q%5F1=z&a+b=1", {{"q%5F1", "z"}, {"a+b", "1"}}},
      {"empty value and empty segments", "a=&&b==", {{"a", ""}, {"b", "="}}},
      {"no equals sign at all", "abc&def", {}},
      {"empty body", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Parsed(c.body), c.expected);
  }
}

TEST(SubmittedFormTest, ParseBodyReplacesEarlierFields) {
  SubmittedForm form;
  form.ParseBody("a=1");
  form.ParseBody("b=2");
  EXPECT_FALSE(form.Has("a"));
  EXPECT_TRUE(form.Has("b"));
}

TEST(SubmittedFormTest, DecodeFormValue) {
  struct Case {
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"100%25", "100%"},
      {"%41%4a", "AJ"},
      {"a+b", "a b"},
      {"%e9", "\xE9"},
      {"%00x", std::string("\0x", 2)},
      {"%4", "\x04"},
      {"%4gh", "\x04h"},
      {"%zzq", "?q"},
      {"%", "?"},
      {"%%41", "?1"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(SubmittedForm::DecodeFormValue(c.input), c.expected);
  }
}

TEST(SubmittedFormTest, HasAndLookup) {
  SubmittedForm form;
  form.ParseBody("empty=&A=1");
  EXPECT_TRUE(form.Has("empty"));
  EXPECT_EQ(form.Lookup("empty"), "");
  EXPECT_FALSE(form.Has("missing"));
  EXPECT_EQ(form.Lookup("missing"), "");
  EXPECT_FALSE(form.Has("a"));
  EXPECT_EQ(form.Lookup("A"), "1");
}

TEST(SubmittedFormTest, FieldNamesCarryTheItemPrefix) {
  SubmittedForm form;
  EXPECT_EQ(form.FieldName("Q 1"), "Q_201");
  form.SetItemNumber(0);
  EXPECT_EQ(form.FieldName("Q 1"), "itm0_Q_201");
  form.SetItemNumber(4294967295u);
  EXPECT_EQ(form.itemPrefix, "itm4294967295_");
}

TEST(SubmittedFormTest, DecodeResponses) {
  struct Case {
    const char* name;
    const char* body;
    std::vector<SubmittedResponse> expected;
  };
  const Case cases[] = {
      {"single choice and text, no trailing space",
       "itm0_respidents=itm0_A+itm0_B&itm0_A_rcode=lidscm&itm0_A_rinputs="
       "itm0_A&itm0_A=x&itm0_B_rcode=strsfs&itm0_B_rinputs=itm0_B&itm0_B=hi+"
       "there",
       {{"itm0_A", 0x1113, {"x"}}, {"itm0_B", 0x3142, {"hi there"}}}},
      {"only the second of three boxes ticked",
       "itm0_respidents=itm0_M+&itm0_M_rcode=lidmcm&itm0_M_rinputs=itm0_M_a+"
       "itm0_M_b+itm0_M_c+&itm0_M_b=b",
       {{"itm0_M", 0x1213, {"", "b", ""}}}},
      {"unanswered radio group", 
       "itm0_respidents=itm0_A+&itm0_A_rcode=lidscm&itm0_A_rinputs=itm0_A",
       {{"itm0_A", 0x1113, {""}}}},
      {"number entry", 
       "itm0_respidents=itm0_N+&itm0_N_rcode=numsfs&itm0_N_rinputs=itm0_N&"
       "itm0_N=3.5",
       {{"itm0_N", 0x4142, {"3.5"}}}},
      {"missing or unsupported codes and empty inputs give no record",
       "itm0_respidents=itm0_A+itm0_B+itm0_C+&itm0_B_rcode=lidsez&"
       "itm0_B_rinputs=itm0_B&itm0_C_rcode=lidscm&itm0_C_rinputs=&"
       "itm0_A_rinputs=itm0_A",
       {}},
      {"no respidents field", "itm0_A_rcode=lidscm&itm0_A_rinputs=itm0_A", {}},
      {"labels typed: by text or ident, trimmed, in any letter case; others kept",
       "itm0_respidents=itm0_L+&itm0_L_rcode=lidmfm&itm0_L_rinputs=itm0_L_1+itm0_L_2+"
       "itm0_L_3+itm0_L_4+&itm0_L_rlabels=P+Paris+N+Nice%2520%2526%2520Co+Q+&"
       "itm0_L_1=+nice+%26+co+&itm0_L_2=p&itm0_L_3=Lyon&itm0_L_4=",
       {{"itm0_L", 0x1243, {"N", "P", "Lyon", ""}}}},
      {"a group typed reads its labels too",
       "itm0_respidents=itm0_G+&itm0_G_rcode=grpsfs&itm0_G_rinputs=itm0_G&"
       "itm0_G_rlabels=A+alpha&itm0_G=ALPHA",
       {{"itm0_G", 0x5142, {"A"}}}},
      {"texts typed are not read against labels",
       "itm0_respidents=itm0_S+&itm0_S_rcode=strsfs&itm0_S_rinputs=itm0_S&"
       "itm0_S_rlabels=A+alpha&itm0_S=alpha",
       {{"itm0_S", 0x3142, {"alpha"}}}},
      {"a box of several answers gives a value per line that holds one",
       "itm0_respidents=itm0_B+&itm0_B_rcode=strofz&itm0_B_rinputs=itm0_B&"
       "itm0_B=red%0D%0A+%0D%0A%0Dblue%0Agreen+",
       {{"itm0_B", 0x3341, {"red", "blue", "green "}}}},
      {"a single answer's box is one value",
       "itm0_respidents=itm0_B+&itm0_B_rcode=strsfz&itm0_B_rinputs=itm0_B&itm0_B=a%0D%0Ab",
       {{"itm0_B", 0x3141, {"a\r\nb"}}}},
      {"another item's fields", 
       "itm1_respidents=itm1_A+&itm1_A_rcode=lidscm&itm1_A_rinputs=itm1_A",
       {}},
      {"double spaces give an empty name, skipped like any other",
       "itm0_respidents=+itm0_A++&itm0_A_rcode=strsfs&itm0_A_rinputs=itm0_A",
       {{"itm0_A", 0x3142, {""}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SubmittedForm form;
    form.Decode(c.body, 0);
    EXPECT_EQ(form.itemPrefix, "itm0_");
    EXPECT_EQ(form.responses, c.expected);
  }
}

TEST(SubmittedFormTest, ResponseCodeParts) {
  const SubmittedResponse response{"x", 0x1213, {}};
  EXPECT_EQ(response.Cardinality(), 0x200);
  EXPECT_EQ(response.ResponseKind(), 0x1000);
}

TEST(SubmittedFormTest, DecodeResponsesAppends) {
  SubmittedForm form;
  form.ParseBody(
      "itm0_respidents=itm0_A&itm0_A_rcode=strsfs&itm0_A_rinputs=itm0_A");
  form.DecodeResponses(0);
  form.DecodeResponses(0);
  EXPECT_EQ(form.responses.size(), 2u);
}

}  // namespace
}  // namespace pellmark
