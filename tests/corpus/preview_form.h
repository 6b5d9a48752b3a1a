#ifndef PELLMARK_TESTS_CORPUS_PREVIEW_FORM_H_
#define PELLMARK_TESTS_CORPUS_PREVIEW_FORM_H_

#include <string>
#include <string_view>
#include <vector>

namespace pellmark::corpus {

// One form field as a browser sees it in a page.
struct FormField {
  std::string tag;    // "input", "textarea" or "select", lower case
  std::string type;   // lower case; "text" when an input names none
  std::string name;   // entities decoded
  // Entities decoded; a textarea's content; a select's selected option (its
  // first with a value when none is marked).
  std::string value;
  bool disabled = false;
  int maxLength = -1;  // -1 when the page sets none
  std::vector<std::string> options;  // a select's option values
  bool operator==(const FormField&) const = default;
};

// The input, textarea and select fields of an HTML fragment, in document
// order.
std::vector<FormField> ReadFormFields(std::string_view html);

// The body a browser posts when a person answers the item form in `html`
// the simplest way: the first radio button of every group and the first
// check box of every response is picked, every drop-down its first real
// choice, "1" is typed into every text
// field and text area (as far as its maxlength lets it), hidden fields keep
// their values, disabled and nameless fields are left out, and the
// submit button adds "Submit=Submit" last. URL-encoded as
// application/x-www-form-urlencoded, in document order.
std::string AnsweredFormBody(std::string_view html);

// application/x-www-form-urlencoded encoding of one name or value.
std::string FormUrlEncode(std::string_view text);

}  // namespace pellmark::corpus

#endif  // PELLMARK_TESTS_CORPUS_PREVIEW_FORM_H_
