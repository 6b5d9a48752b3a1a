/*
 * Checks the form reader, the body for the simplest answers and the body for given answers against
 * literal HTML snippets and the exact strings a browser would post.
 */
#include "support/form_post.h"

#include <gtest/gtest.h>

#include <vector>

namespace pellmark {
namespace {

TEST(FormPostTest, ReadsFieldsAsABrowserDoes) {
  // Covers upper-case tag, type and closing-tag names, an entity in a name, an unquoted value, an
  // attribute with no value, "<inputs" that is no field, and a check box with no value.
  std::vector<FormField> fields = ReadFormFields(
      "<INPUT Type=\"Radio\" name='a&amp;b' value=x disabled>"
      "<input name='t' maxlength='0'/><inputs name='no'>"
      "<textarea name='area' cols='3'>old &lt;text&gt;</TEXTAREA>"
      "<input type='checkbox' name='c'>");
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0], (FormField{"input", "radio", "a&b", "x", true, -1}));
  // maxlength='0' is read as 0, and an input that names no type is "text".
  EXPECT_EQ(fields[1], (FormField{"input", "text", "t", "", false, 0}));
  EXPECT_EQ(fields[2], (FormField{"textarea", "textarea", "area", "old <text>",
                                  false, -1}));
  EXPECT_EQ(fields[3], (FormField{"input", "checkbox", "c", "on", false, -1}));
}

TEST(FormPostTest, AnswersTheSimplestWay) {
  struct Case {
    const char* name;
    const char* html;
    const char* body;
  };
  // In the second case q_A and q_B share the list in q_rinputs, so only q_A is posted, while r_C
  // has a list of its own; in the last, "&amp;" is decoded to "&" first, and then "&", "=", "/",
  // "é" and "~" are percent-encoded.
  const Case cases[] = {
      {"first radio of each group",
       "<input type='radio' name='g1' value='A'> <input type='radio' "
       "name='g1' value='B'><input type='radio' name='g2' value='C'>",
       "g1=A&g2=C&Submit=Submit"},
      {"first box of each response's list",
       "<input type='checkbox' name='q_A' value='A'><input type='checkbox' "
       "name='q_B' value='B'><input type='hidden' name='q_rinputs' "
       "value='q_A q_B '><input type='checkbox' name='r_C' value='C'>"
       "<input type='hidden' name='r_rinputs' value='r_C '>",
       "q_A=A&q_rinputs=q_A+q_B+&r_C=C&r_rinputs=r_C+&Submit=Submit"},
      {"text fields get 1 unless nothing fits",
       "<input type='text' name='t' value='x'/><textarea name='a'>y"
       "</textarea><input type='text' name='z' maxlength='0'/>",
       "t=1&a=1&z=&Submit=Submit"},
      {"disabled, nameless and button fields stay out",
       "<input type='radio' name='d' value='1' disabled><input type='text'>"
       "<input type='submit' name='s' value='go'>",
       "Submit=Submit"},
      {"names and values are encoded",
       "<input type='hidden' name='a b' value='x&amp;y=z/\xC3\xA9~'>",
       "a+b=x%26y%3Dz%2F%C3%A9%7E&Submit=Submit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnsweredFormBody(c.html), c.body);
  }
}

TEST(FormPostTest, PostsTheGivenAnswers) {
  // The hidden value "q 1" shows a space posted as "+"; the last radio button is disabled, so
  // answering it with "C" posts no R.
  const char kForm[] =
      "<input type='hidden' name='itemident' value='q 1'>"
      "<input type='radio' name='R' value='A'><input type='radio' name='R' value='B'>"
      "<input type='checkbox' name='M_A' value='A'><input type='checkbox' name='M_B' value='B'>"
      "<input type='text' name='T' value='old'/><textarea name='L'>kept</textarea>"
      "<input type='radio' name='R' value='C' disabled>";
  struct Case {
    const char* name;
    FormAnswers answers;
    const char* body;
  };
  // An answer posts a button or box only when it equals that field's value; typed answers, even
  // empty ones, replace the field's own text.
  const Case cases[] = {
      {"no answers: hidden and typed fields keep their values",
       {},
       "itemident=q+1&T=old&L=kept&Submit=Submit"},
      {"the chosen button and boxes",
       {{"R", "B"}, {"M_A", "A"}, {"M_B", "B"}},
       "itemident=q+1&R=B&M_A=A&M_B=B&T=old&L=kept&Submit=Submit"},
      {"a value that is no button's posts nothing",
       {{"R", "Z"}},
       "itemident=q+1&T=old&L=kept&Submit=Submit"},
      {"typed answers replace the values",
       {{"T", "a&b"}, {"L", ""}},
       "itemident=q+1&T=a%26b&L=&Submit=Submit"},
      {"a disabled button stays out",
       {{"R", "C"}},
       "itemident=q+1&T=old&L=kept&Submit=Submit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PostedFormBody(kForm, c.answers), c.body);
  }
  // PostedBytes keeps the body's bytes and adds one zero at the end.
  EXPECT_EQ(PostedBytes("a=1"), (std::vector<unsigned char>{'a', '=', '1', 0}));
}

}  // namespace
}  // namespace pellmark
