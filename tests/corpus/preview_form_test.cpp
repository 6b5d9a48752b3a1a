/*
 * Checks the form reader and the simplest-answer body builder against small hand-written HTML
 * fragments. The first test pins how tag and attribute case, quoting, entities and missing
 * attributes are read into fields. The second runs a table of cases, comparing each fragment's
 * whole posted body, with SCOPED_TRACE naming the case that fails.
 */
#include "corpus/preview_form.h"

#include <gtest/gtest.h>

namespace pellmark::corpus {
namespace {

TEST(PreviewFormTest, ReadsFieldsAsABrowserDoes) {
  std::vector<FormField> fields = ReadFormFields(
      "<INPUT Type=\"Radio\" name='a&amp;b' value=x disabled>"
      "<input name='t' maxlength='0'/><inputs name='no'>"
      "<textarea name='area' cols='3'>old &lt;text&gt;</TEXTAREA>"
      "<input type='checkbox' name='c'>");
  // "<inputs" is not a field tag, so only four of the five tags count.
  ASSERT_EQ(fields.size(), 4u);
  // Upper-case tag and type come back lower case, "a&amp;b" is decoded, and a bare "disabled" sets
  // the flag.
  EXPECT_EQ(fields[0], (FormField{"input", "radio", "a&b", "x", true, -1, {}}));
  // An input with no type reads as "text", and maxlength '0' stays 0, apart from the -1 that means
  // none was set.
  EXPECT_EQ(fields[1], (FormField{"input", "text", "t", "", false, 0, {}}));
  EXPECT_EQ(fields[2],
            (FormField{"textarea", "textarea", "area", "old <text>", false, -1, {}}));
  // A check box with no value attribute reads "on".
  EXPECT_EQ(fields[3], (FormField{"input", "checkbox", "c", "on", false, -1, {}}));
}

TEST(PreviewFormTest, AnswersTheSimplestWay) {
  struct Case {
    const char* name;
    const char* html;
    const char* body;
  };
  // Each body ends with "Submit=Submit". Select t skips its first option because that option's
  // value is empty, and the disabled select u posts nothing. Only the first box of each response
  // is posted, while its hidden list goes out whole, with spaces as "+". maxlength 0 leaves z
  // empty. The last case turns a space into "+" and encodes "&", "=", "/", "~" and each UTF-8 byte
  // of the accented letter as %XX.
  const Case cases[] = {
      {"a drop-down posts its marked option, else its first with a value",
       "<select name='s'><option value='a'>A</option><option value='b' selected>B"
       "</option></select><select name='t'><option value=''>[ Select ]</option>"
       "<option value='c'>C</option></select>"
       "<select name='u' disabled><option value='d'></select>",
       "s=b&t=c&Submit=Submit"},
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

}  // namespace
}  // namespace pellmark::corpus
