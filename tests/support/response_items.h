#ifndef PELLMARK_TESTS_SUPPORT_RESPONSE_ITEMS_H_
#define PELLMARK_TESTS_SUPPORT_RESPONSE_ITEMS_H_

#include <string>

namespace pellmark {

// Item q1 of fixtures/response/items.xml ("Capital of Norway?", choices A
// Bergen, B Oslo, C Paris) as the renderer writes it with item number 0:
// `pictureFolder` is where its picture img/map.png is looked for, `checked`
// the choice shown chosen ("" for none), `review` whether the inputs are
// read-only.
inline std::string CapitalItemHtml(const std::string& pictureFolder,
                                   const std::string& checked, bool review) {
  auto choice = [&](const std::string& ident, const std::string& text) {
    return "<div>\n<input type='radio' name='itm0_R' value='" + ident + "'" +
           (checked == ident ? " checked" : "") + (review ? " disabled" : "") +
           "> " + text + "</div>\n";
  };
  return "<p>Capital of Norway?<img src='" + pictureFolder +
         "/img/map.png'></p><p><input type='hidden' name='itm0_R_rcode' value='lidscm'>\n"
         "\n<input type='hidden' name='itm0_R_C_shuffle' value='0 1 2 '>\n" +
         choice("A", "Bergen") + choice("B", "Oslo") + choice("C", "Paris") +
         "<input type='hidden' name='itm0_R_rinputs' value='itm0_R'>\n"
         "</p><input type='hidden' name='itm0_respidents' value='itm0_R '/>";
}

}  // namespace pellmark

#endif  // PELLMARK_TESTS_SUPPORT_RESPONSE_ITEMS_H_
