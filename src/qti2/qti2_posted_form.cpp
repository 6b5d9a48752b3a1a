/*
 * Splits a form-encoded body into decoded name and value pairs with one shared walker, then reads
 * it in three ways: as QTI responses keyed by identifier, as every field by name, or as the first
 * value of one field. A point is built from a point-x field followed later by its point-y field,
 * with the x held in a map until its y arrives.
 */
#include "qti2/qti2_posted_form.h"

#include <string>

#include "form/submitted_form.h"

namespace pellmark::qti2 {

namespace {

// Name prefixes for the item page's fields; what follows the prefix is the response identifier.
constexpr std::string_view kResponse = "response:";
constexpr std::string_view kPointX = "point-x:";
constexpr std::string_view kPointY = "point-y:";

// Calls `visit` with each field of a form body, name and value decoded.
template <typename Visit>
void ForEachField(std::string_view body, Visit visit) {
  size_t at = 0;
  // The test is <= so that a last field with no '&' after it is still read; after that field, at
  // becomes size + 1 and the loop ends. An empty body yields one empty field, which has no '=' and
  // is skipped.
  while (at <= body.size()) {
    size_t end = body.find('&', at);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view field = body.substr(at, end - at);
    at = end + 1;
    const size_t equals = field.find('=');
    // A field with no '=' is dropped rather than read as a name with an empty value.
    if (equals == std::string_view::npos) continue;
    // The split is at the first '=', so a value may itself contain '=': "a=b=c" gives name "a" and
    // value "b=c".
    visit(SubmittedForm::DecodeFormValue(field.substr(0, equals)),
          SubmittedForm::DecodeFormValue(field.substr(equals + 1)));
  }
}

}  // namespace

PostedResponses ReadPostedForm(std::string_view body) {
  PostedResponses responses;
  // The x of a point waiting for its y, by response.
  std::map<std::string, std::string> pendingX;
  ForEachField(body, [&](const std::string& name, const std::string& value) {
    const std::string_view nameView = name;
    if (nameView.starts_with(kResponse)) {
      const std::string identifier(nameView.substr(kResponse.size()));
      if (!identifier.empty() && !value.empty())
        responses[identifier].push_back(value);
    } else if (nameView.starts_with(kPointX)) {
      // A second point-x for the same identifier replaces an x that has not yet been paired.
      pendingX[std::string(nameView.substr(kPointX.size()))] = value;
    } else if (nameView.starts_with(kPointY)) {
      const std::string identifier(nameView.substr(kPointY.size()));
      const auto x = pendingX.find(identifier);
      // A y with no x waiting for it is ignored.
      if (x == pendingX.end()) return;
      if (!x->second.empty() && !value.empty())
        responses[identifier].push_back(x->second + " " + value);
      // Erasing the x lets a later x and y for the same identifier form a second point.
      pendingX.erase(x);
    }
  });
  return responses;
}

PostedFields ReadPostedFields(std::string_view body) {
  PostedFields fields;
  ForEachField(body, [&](const std::string& name, const std::string& value) {
    fields[name].push_back(value);
  });
  return fields;
}

std::string PostedField(std::string_view body, std::string_view fieldName) {
  std::string found;
  bool seen = false;
  ForEachField(body, [&](const std::string& name, const std::string& value) {
    // The flag keeps the first match even when its value is empty, so a later field with the same
    // name cannot replace it.
    if (!seen && name == fieldName) {
      found = value;
      seen = true;
    }
  });
  return found;
}

}  // namespace pellmark::qti2
