#ifndef PELLMARK_RENDER_RESPONSE_TIMER_H_
#define PELLMARK_RENDER_RESPONSE_TIMER_H_

#include <string>
#include <string_view>

#include "xml/xml_document.h"

namespace pellmark {

// The time an answer took, as the item page measures it: a hidden field
// that a small script fills, when the form is sent, with the whole seconds
// since the page was shown. Only items whose processing asks about response
// times carry it, so every other page stays as it was.

// The field's name for the item whose fields begin with `itemPrefix`. An
// encoded identifier never begins with "_", so no response's field can
// take this name.
std::string ResponseSecondsField(std::string_view itemPrefix);

// Whether `resprocessing` (an element of `document`, or -1) holds a
// durequal, durlt, durlte, durgt or durgte anywhere inside it.
bool AsksResponseTime(const XmlDocument& document, int resprocessing);

// The hidden field and the script that fills it.
std::string ResponseTimerHtml(std::string_view itemPrefix);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_RESPONSE_TIMER_H_
