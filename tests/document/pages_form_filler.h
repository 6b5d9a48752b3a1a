#ifndef PELLMARK_TESTS_DOCUMENT_PAGES_FORM_FILLER_H_
#define PELLMARK_TESTS_DOCUMENT_PAGES_FORM_FILLER_H_

#include <cctype>
#include <map>
#include <regex>
#include <string>

namespace pellmark {

// Does what the browser does with an item form: posts every hidden field
// and the radio buttons and check boxes whose value is chosen in `choices`
// (field name -> value), URL-encoded, in document order, with the Submit
// button last.
inline std::string FillItemForm(const std::string& formHtml,
                                const std::multimap<std::string, std::string>& choices) {
  auto encode = [](const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
        out += static_cast<char>(c);
      } else if (c == ' ') {
        out += '+';
      } else {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
    return out;
  };
  const std::regex input("<input type='(\\w+)' name='([^']*)' value='([^']*)'");
  std::string body;
  for (auto it = std::sregex_iterator(formHtml.begin(), formHtml.end(), input);
       it != std::sregex_iterator(); ++it) {
    const std::string type = (*it)[1], name = (*it)[2], value = (*it)[3];
    bool chosen = false;
    auto range = choices.equal_range(name);
    for (auto c = range.first; c != range.second; ++c) chosen |= c->second == value;
    if (type != "hidden" && !chosen) continue;
    if (!body.empty()) body += '&';
    body += encode(name) + "=" + encode(value);
  }
  return body + "&Submit=Submit";
}

}  // namespace pellmark

#endif  // PELLMARK_TESTS_DOCUMENT_PAGES_FORM_FILLER_H_
