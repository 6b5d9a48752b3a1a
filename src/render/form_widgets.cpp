#include "render/form_widgets.h"

#include "form/form_text.h"

namespace pellmark {

std::string TextInput(const std::string& name, const std::string* value,
                      bool disabled, int size) {
  std::string s = "<input type='text' name='" + EscapeApostrophes(name) + "' value='";
  if (value != nullptr) s += EscapeHtml(*value);
  s += "'";
  if (size != -1) {
    s += " size='" + FormatInteger(size) + "' maxlength='" + FormatInteger(size) + "'";
  }
  if (disabled) s += " disabled";
  s += "/>";
  return s;
}

std::string TextArea(const std::string& name, const std::string* value,
                     bool disabled, int rows, int cols) {
  std::string s = "<textarea name='" + EscapeApostrophes(name) + "' cols='" +
                  FormatInteger(cols) + "' rows='" + FormatInteger(rows) + "' wrap='hard'";
  if (disabled) s += " disabled";
  s += ">";
  if (value != nullptr) s += EscapeHtml(*value);
  s += "</textarea>";
  return s;
}

std::string SelectInput(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& options,
                        const std::string* value, bool disabled) {
  std::string s = "<select name='" + EscapeApostrophes(name) + "'";
  if (disabled) s += " disabled";
  s += "><option value=''>[ Select ]</option>";
  for (const auto& [optionValue, shown] : options) {
    s += "<option value='" + EscapeHtml(optionValue) + "'";
    if (value != nullptr && *value == optionValue) s += " selected";
    s += ">" + shown + "</option>";
  }
  s += "</select>";
  return s;
}

}  // namespace pellmark
