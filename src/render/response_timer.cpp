#include "render/response_timer.h"

#include <array>

namespace pellmark {

std::string ResponseSecondsField(std::string_view itemPrefix) {
  return std::string(itemPrefix) + "_seconds";
}

bool AsksResponseTime(const XmlDocument& document, int resprocessing) {
  static constexpr std::array<std::string_view, 5> kDurations = {
      "durequal", "durlt", "durlte", "durgt", "durgte"};
  if (resprocessing == -1) return false;
  for (int e = document.FindDescendant(resprocessing, resprocessing, ""); e != -1;
       e = document.FindDescendant(resprocessing, e, "")) {
    const std::string name = document.ElementName(e);
    for (std::string_view duration : kDurations)
      if (name == duration) return true;
  }
  return false;
}

std::string ResponseTimerHtml(std::string_view itemPrefix) {
  // The script stands right after its field and finds it from there; the
  // clock starts when the page is read.
  return "<input type='hidden' name='" + ResponseSecondsField(itemPrefix) +
         "' value=''><script>(function(){var f=document.currentScript.previousSibling,"
         "t=Date.now();if(f.form)f.form.addEventListener('submit',function(){"
         "f.value=Math.floor((Date.now()-t)/1000)})})()</script>";
}

}  // namespace pellmark
