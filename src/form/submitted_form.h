#ifndef PELLMARK_FORM_SUBMITTED_FORM_H_
#define PELLMARK_FORM_SUBMITTED_FORM_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/comparison_operator.h"
#include "form/form_text.h"

namespace pellmark {

// One response of the current item as the posted form carried it.
struct SubmittedResponse {
  std::string ident;  // full field name, item prefix included
  int32_t typeCode = 0;
  // One entry per input listed in the response's "_rinputs" field, in that
  // order; empty text for an input the body did not carry (an unticked box).
  std::vector<std::string> values;

  int32_t Cardinality() const { return typeCode & ResponseCardinalityMask; }
  int32_t ResponseKind() const { return typeCode & ResponseKindMask; }

  // Whether the submitted value(s) compare with `text` as `op` asks: a
  // Single response by its one value, a Multiple one when any value does.
  // Defined with the condition evaluation (submitted_response_match.cpp).
  bool Matches(ComparisonOperator op, std::string_view text,
               bool caseSensitive) const;
  // As Matches, but a `place` from 1 on compares only the value at that
  // place of an ordered or multiple response (QTI's index attribute).
  bool MatchesAt(ComparisonOperator op, std::string_view text,
                 bool caseSensitive, int32_t place) const;
  // One value by the response's kind: lid by exact text (Equal only), str
  // by byte order with optional ASCII case folding, num by exact text for
  // Equal and as single-precision numbers for the order comparisons.
  // False when `index` is past the values or the kind is another.
  bool MatchesValue(ComparisonOperator op, std::string_view text,
                    bool caseSensitive, std::size_t index) const;

  // The first value and `text` compared as numbers when both read as whole
  // numbers (ReadWholeNumber); nullopt when either does not.
  std::optional<bool> MatchesAsNumbers(ComparisonOperator op, std::string_view text) const;

  bool operator==(const SubmittedResponse&) const = default;
};

// The fields of a posted item form and the responses decoded from them,
// plus the prefix that names the fields of the item being rendered. It is
// the base of the renderer, so that one object renders an item, holds the
// answers shown again in it, and (further down) evaluates them.
class SubmittedForm {
 public:
  SubmittedForm() = default;
  SubmittedForm(const SubmittedForm&) = default;
  SubmittedForm& operator=(const SubmittedForm&) = default;
  virtual ~SubmittedForm();

  // itemPrefix becomes "itm<number>_".
  void SetItemNumber(unsigned itemNumber);

  // itemPrefix + EncodeIdentifier(identifier).
  std::string FieldName(std::string_view identifier) const;

  // The value of a submitted field, or "" when the body had none.
  std::string Lookup(std::string_view name) const;
  // Whether the body had a field of that name (even with an empty value).
  bool Has(std::string_view name) const;

  // ParseBody(body), then DecodeResponses(itemNumber). Call at most once.
  void Decode(std::string_view body, unsigned itemNumber);

  // Replaces `fields` by the name=value pairs of a form-encoded body. Names
  // stay as written; values are decoded; the first of two equal names wins;
  // segments without "=" are skipped.
  void ParseBody(std::string_view body);

  // Undoes "%XX" and "+" in one value. Nothing else changes.
  static std::string DecodeFormValue(std::string_view value);

  // Sets the item number and appends one SubmittedResponse per supported
  // response listed in the item's "respidents" field. `responses` is not
  // cleared first.
  void DecodeResponses(unsigned itemNumber);

  // Appends the response `name` with its listed inputs' values, unless its
  // "_rinputs" field is empty or missing.
  void DecodeResponse(const std::string& name, int32_t typeCode);

  std::unordered_map<std::string, std::string> fields;
  std::vector<SubmittedResponse> responses;
  std::string itemPrefix;
};

}  // namespace pellmark

#endif  // PELLMARK_FORM_SUBMITTED_FORM_H_
