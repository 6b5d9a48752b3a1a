#include "lms/ilias_long_menu.h"

#include <string>
#include <utility>
#include <vector>

#include "common/white_space.h"
#include "form/form_text.h"
#include "form/submitted_form.h"
#include "lms/item_metadata.h"
#include "lms/lms_scoring.h"
#include "render/form_builder.h"
#include "render/form_widgets.h"
#include "response/response_processor.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

// The gap's number n of "LongMenu_n"; 0 when it has none.
size_t GapNumber(std::string_view ident) {
  const size_t cut = ident.rfind('_');
  size_t number = 0;
  for (size_t at = cut == std::string_view::npos ? ident.size() : cut + 1; at < ident.size(); ++at) {
    if (ident[at] < '0' || ident[at] > '9' || number > 100000) return 0;
    number = number * 10 + static_cast<size_t>(ident[at] - '0');
  }
  return number;
}

// Whether gap n (from 1) is typed rather than chosen.
bool IsTyped(const XmlDocument& document, size_t gap) {
  const std::string types = MetadataEntry(document, document.FindNext("item", -1), "gapTypes");
  size_t index = 0;
  for (char c : types) {
    if (c == ',') ++index;
    if (index + 1 == gap && c >= '0' && c <= '9') return c == '1';
  }
  return false;
}

}  // namespace

bool RenderIliasLongMenu(FormBuilder& form, int response) {
  const XmlDocument& document = form.Document();
  if (document.ElementName(response) != "response_str") return false;
  std::vector<std::pair<std::string, std::string>> entries;
  for (int label : ResponseLabels(document, response)) {
    const int entry = document.FindDescendant(label, label, "fieldentry");
    if (entry == -1) continue;
    const std::string text = TrimmedText(document.ElementText(entry));
    entries.emplace_back(text, EscapeHtml(text));
  }
  const size_t gap = GapNumber(document.Attribute(response, "ident"));
  const std::string name = form.OpenResponse(response, "strsfs");
  const std::string posted = form.Submitted().Lookup(name);
  const std::string* value = form.Submitted().Has(name) ? &posted : nullptr;
  const std::string field = IsTyped(document, gap) ? TextInput(name, value, form.InReview())
                                                  : SelectInput(name, entries, value, form.InReview());
  if (gap == 0 || !form.ReplaceShown("[Longmenu " + std::to_string(gap) + "]", field))
    form.Append(field);
  form.CloseResponse(name, name);
  return true;
}

bool ScoreIliasLongMenu(ResponseProcessor& processor) {
  const int resprocessing = processor.Document().FindNext("resprocessing", -1);
  if (resprocessing == -1) return false;
  RescoreWithDecimalOutcomes(processor, resprocessing, IsUntyped);
  return true;
}

}  // namespace pellmark
