#ifndef PELLMARK_FORM_TYPED_ANSWERS_H_
#define PELLMARK_FORM_TYPED_ANSWERS_H_

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellmark {

// Answers that are typed where the response expects something else: the
// text of a label typed instead of choosing it, and several answers typed
// as the lines of one box.

// A label a typed answer may name: its ident and the text it shows.
struct TypedLabel {
  std::string ident;
  std::string text;
};

// The labels as the value of one hidden field: ident and text of each,
// every byte but an ASCII letter or digit written "%XX", all separated by
// blanks, so that the field reads back whatever the texts hold.
std::string EncodeTypedLabels(const std::vector<TypedLabel>& labels);
std::vector<TypedLabel> DecodeTypedLabels(std::string_view field);

// The ident of the first label whose text or ident equals the typed text,
// both without white space around them and letters compared without regard
// to case; the typed text as written when no label is named, so that it is
// still compared as an answer (and, being no ident, matches none).
std::string LabelNamedBy(std::string_view typed, const std::vector<TypedLabel>& labels);

// The lines of a multi-row box, each one answer: lines that are empty or
// only white space are left out; line breaks of any kind (CR LF, LF, CR).
std::vector<std::string> LinesOfBox(std::string_view box);

}  // namespace pellmark

#endif  // PELLMARK_FORM_TYPED_ANSWERS_H_
