#include "form/submitted_form.h"

#include "common/ascii.h"
#include "form/typed_answers.h"

namespace pellmark {

namespace {

// Calls `visit` with each name of a space-separated list. A trailing space
// yields nothing more; two spaces in a row yield an empty name.
template <typename Visit>
void ForEachSpaceSeparated(std::string_view list, Visit visit) {
  size_t pos = 0;
  while (pos < list.size()) {
    size_t space = list.find(' ', pos);
    if (space == std::string_view::npos) space = list.size();
    visit(list.substr(pos, space - pos));
    pos = space + 1;
  }
}

}  // namespace

SubmittedForm::~SubmittedForm() = default;

void SubmittedForm::SetItemNumber(unsigned itemNumber) {
  itemPrefix = "itm" + std::to_string(itemNumber) + "_";
}

std::string SubmittedForm::FieldName(std::string_view identifier) const {
  return itemPrefix + EncodeIdentifier(identifier);
}

std::string SubmittedForm::Lookup(std::string_view name) const {
  auto found = fields.find(std::string(name));
  return found == fields.end() ? std::string() : found->second;
}

bool SubmittedForm::Has(std::string_view name) const {
  return fields.count(std::string(name)) != 0;
}

void SubmittedForm::Decode(std::string_view body, unsigned itemNumber) {
  ParseBody(body);
  DecodeResponses(itemNumber);
}

void SubmittedForm::ParseBody(std::string_view body) {
  fields.clear();
  size_t pos = 0;
  while (pos < body.size()) {
    size_t end = body.find('&', pos);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view segment = body.substr(pos, end - pos);
    pos = end + 1;
    const size_t equals = segment.find('=');
    if (equals == std::string_view::npos) continue;
    // emplace keeps the first value of a repeated name.
    fields.emplace(std::string(segment.substr(0, equals)),
                   DecodeFormValue(segment.substr(equals + 1)));
  }
}

std::string SubmittedForm::DecodeFormValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  size_t i = 0;
  while (i < value.size()) {
    const char c = value[i];
    if (c == '%') {
      int number = -1;
      for (size_t k = i + 1; k < i + 3 && k < value.size(); ++k) {
        const int digit = HexDigitValue(value[k]);
        if (digit < 0) break;
        number = (number < 0 ? 0 : number * 16) + digit;
      }
      // A "%" not followed by a hexadecimal digit still stands for one
      // byte; a question mark makes the damage visible without a NUL.
      out += number < 0 ? '?' : static_cast<char>(number & 0xFF);
      i += 3;
    } else {
      out += c == '+' ? ' ' : c;
      ++i;
    }
  }
  return out;
}

void SubmittedForm::DecodeResponses(unsigned itemNumber) {
  SetItemNumber(itemNumber);
  const std::string list = Lookup(itemPrefix + "respidents");
  ForEachSpaceSeparated(list, [&](std::string_view name) {
    const std::string responseName(name);
    const int32_t code = ResponseTypeCode(Lookup(responseName + "_rcode"));
    if (IsSupportedResponseCode(code)) DecodeResponse(responseName, code);
  });
}

void SubmittedForm::DecodeResponse(const std::string& name, int32_t typeCode) {
  const std::string inputs = Lookup(name + "_rinputs");
  if (inputs.empty()) return;
  SubmittedResponse response;
  response.ident = name;
  response.typeCode = typeCode;
  ForEachSpaceSeparated(inputs, [&](std::string_view input) {
    response.values.push_back(Lookup(input));
  });
  const int32_t kind = typeCode & ResponseKindMask;
  const bool typed = (typeCode & ResponseRenderMask) == ResponseRenderFib;
  if (typed && (kind == ResponseKindLid || kind == ResponseKindGrp)) {
    // Labels typed instead of chosen: each text stands for the label it names.
    const std::vector<TypedLabel> labels = DecodeTypedLabels(Lookup(name + "_rlabels"));
    for (std::string& value : response.values) value = LabelNamedBy(value, labels);
  } else if (typed && (kind == ResponseKindStr || kind == ResponseKindNum) &&
             response.Cardinality() != ResponseSingle &&
             (typeCode & ResponseLabelCountMask) == ResponseNoLabel && response.values.size() == 1) {
    // Several answers in one box, a line each.
    response.values = LinesOfBox(response.values.front());
  }
  responses.push_back(std::move(response));
}

}  // namespace pellmark
