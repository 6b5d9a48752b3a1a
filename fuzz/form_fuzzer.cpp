#include <cstddef>
#include <cstdint>
#include <string_view>

#include "form/submitted_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  pellmark::SubmittedForm form;
  form.ParseBody(body);
  form.DecodeResponses(0);
  for (const auto& [name, value] : form.fields) {
    (void)form.FieldName(name);
    (void)pellmark::EscapeHtml(value);
    (void)pellmark::ResponseTypeCode(value);
  }
  return 0;
}
