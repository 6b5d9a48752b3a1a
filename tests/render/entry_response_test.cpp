/*
 * Checks how a response_str or response_num with a render_fib becomes an entry field. maxchars
 * sets the size and maxlength of a text field, and a positive rows makes a text area instead. An
 * answer taken from the url-encoded body is escaped into the field, and review adds disabled. Each
 * page also carries hidden fields naming the response type, the field's inputs and the list of
 * response idents.
 */
#include <gtest/gtest.h>

#include "render/render_test_support.h"

namespace pellmark {
namespace {

// Builds a one-response item whose render_fib gets the given attributes. By default its content is
// a single empty response_label.
std::string Str(std::string_view fibAttributes,
                std::string_view fibContent = "<response_label/>") {
  return "<response_str ident='Q2'><render_fib" + std::string(fibAttributes) +
         ">" + std::string(fibContent) + "</render_fib></response_str>";
}

// The expected page for one field named itm0_Q2 (item 0, ident Q2). It wraps the field between the
// hidden rcode and rinputs fields, then adds the respidents list, in which each name is followed
// by a space.
std::string EntryPage(std::string_view type, std::string_view field) {
  return "<p><input type='hidden' name='itm0_Q2_rcode' value='" +
         std::string(type) + "'>\n" + std::string(field) +
         "<input type='hidden' name='itm0_Q2_rinputs' value='itm0_Q2'>\n"
         "</p><input type='hidden' name='itm0_respidents' value='itm0_Q2 '/>";
}

TEST(EntryResponseTest, FieldsFromMaxcharsAndRows) {
  struct Case {
    const char* name;
    std::string response;
    const char* body;
    bool review;
    const char* expectedField;
  };
  // With no maxchars a text area uses 25 columns; with maxchars='8' and rows='1' it uses 8.
  // maxchars is read with its C prefix, so 0x10 gives 16 and 010 gives 8, and an unreadable value
  // leaves size and maxlength out. In the body, + becomes a space and %27 becomes a quote, which
  // the field then shows as &#039;.
  const Case cases[] = {
      {"text field", Str(" maxchars='10'"), "", false,
       "<input type='text' name='itm0_Q2' value='' size='10' "
       "maxlength='10'/>"},
      {"text area", Str(" rows='3'"), "", false,
       "<textarea name='itm0_Q2' cols='25' rows='3' wrap='hard'></textarea>"},
      {"answer shown read-only", Str(" maxchars='10'"), "itm0_Q2=abc", true,
       "<input type='text' name='itm0_Q2' value='abc' size='10' "
       "maxlength='10' disabled/>"},
      {"answer escaped", Str(""), "itm0_Q2=it%27s+%3Cb%3E", false,
       "<input type='text' name='itm0_Q2' value='it&#039;s &lt;b&gt;'/>"},
      {"answer in a text area", Str(" rows='1' maxchars='8'"), "itm0_Q2=a%26b",
       true,
       "<textarea name='itm0_Q2' cols='8' rows='1' wrap='hard' disabled>"
       "a&amp;b</textarea>"},
      {"maxchars 0", Str(" maxchars='0'"), "", false,
       "<input type='text' name='itm0_Q2' value='' size='0' maxlength='0'/>"},
      {"maxchars in hex", Str(" maxchars='0x10'"), "", false,
       "<input type='text' name='itm0_Q2' value='' size='16' "
       "maxlength='16'/>"},
      {"maxchars in octal", Str(" maxchars='010'"), "", false,
       "<input type='text' name='itm0_Q2' value='' size='8' maxlength='8'/>"},
      {"unreadable maxchars", Str(" maxchars='wide'"), "", false,
       "<input type='text' name='itm0_Q2' value=''/>"},
      {"rows 0 is a field", Str(" rows='0'"), "", false,
       "<input type='text' name='itm0_Q2' value=''/>"},
      {"negative rows is a field", Str(" rows='-2'"), "", false,
       "<input type='text' name='itm0_Q2' value=''/>"},
      {"label in a group, material around it",
       Str("", "<material><mattext>a</mattext></material><flow_label>"
               "<response_label><material><mattext>not shown</mattext>"
               "</material></response_label></flow_label>"
               "<material><mattext>b</mattext></material>"),
       "", false, "a<input type='text' name='itm0_Q2' value=''/>b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Review only changes the field; the hidden fields stay the same in both modes.
    EXPECT_EQ(RenderItem(Item(c.response), RenderOptions().Body(c.body).Review(c.review)),
              EntryPage("strsfs", c.expectedField));
  }
}

TEST(EntryResponseTest, NumbersRenderLikeText) {
  // A response_num produces the type code numsfs instead of strsfs. Material placed before its
  // render_fib is shown just before the field.
  EXPECT_EQ(RenderItem(Item("<response_num ident='Q2' rcardinality='Single'>"
                            "<material><mattext>n=</mattext></material>"
                            "<render_fib maxchars='4'><response_label/>"
                            "</render_fib></response_num>")),
            EntryPage("numsfs",
                      "n=<input type='text' name='itm0_Q2' value='' "
                      "size='4' maxlength='4'/>"));
}

}  // namespace
}  // namespace pellmark
