#ifndef PELLMARK_TESTS_SUPPORT_FORM_POST_H_
#define PELLMARK_TESTS_SUPPORT_FORM_POST_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pellmark {

// One form field as a browser sees it in a page.
struct FormField {
  std::string tag;    // "input" or "textarea", lower case
  std::string type;   // lower case; "text" when an input names none
  std::string name;   // entities decoded
  std::string value;  // entities decoded; a textarea's content
  bool disabled = false;
  int maxLength = -1;  // -1 when the page sets none
  bool operator==(const FormField&) const = default;
};

// The input and textarea fields of an HTML fragment, in document order.
std::vector<FormField> ReadFormFields(std::string_view html);

// Field name -> value, as a person answers a form; a name may repeat (check
// boxes sharing one name).
using FormAnswers = std::multimap<std::string, std::string>;

// The body a browser posts for the form in `html`, URL-encoded as
// application/x-www-form-urlencoded, in document order: hidden fields with
// their values; a radio button or check box when `answers` pairs its name
// with its value; a text field or text area with the value `answers` gives
// its name, else its own; disabled and nameless fields left out; the
// submit button's "Submit=Submit" last.
std::string PostedFormBody(std::string_view html, const FormAnswers& answers);

// PostedFormBody for a person who answers the item form in `html` the
// simplest way: the first radio button of every group and the first check
// box of every response is picked, "1" is typed into every text field and
// text area (as far as its maxlength lets it).
std::string AnsweredFormBody(std::string_view html);

// What the browser pane hands over for a posted `body`: its bytes and one
// terminating zero byte.
std::vector<unsigned char> PostedBytes(std::string_view body);

// application/x-www-form-urlencoded, in document order.
std::string AnsweredFormBody(std::string_view html);

// application/x-www-form-urlencoded encoding of one name or value.
std::string FormUrlEncode(std::string_view text);

}  // namespace pellmark

#endif  // PELLMARK_TESTS_SUPPORT_FORM_POST_H_
