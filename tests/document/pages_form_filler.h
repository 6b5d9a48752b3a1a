#ifndef PELLMARK_TESTS_DOCUMENT_PAGES_FORM_FILLER_H_
#define PELLMARK_TESTS_DOCUMENT_PAGES_FORM_FILLER_H_

#include <cctype>
#include <map>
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
  // The renderer writes every field as <input type='T' name='N' value='V'.
  auto quoted = [&](size_t& at, const std::string& before) {
    if (formHtml.compare(at, before.size(), before) != 0) return std::string("\x01");
    size_t begin = at + before.size();
    size_t end = formHtml.find('\'', begin);
    if (end == std::string::npos) return std::string("\x01");
    at = end + 1;
    return formHtml.substr(begin, end - begin);
  };
  std::string body;
  for (size_t at = formHtml.find("<input "); at != std::string::npos;
       at = formHtml.find("<input ", at)) {
    at += 6;
    const std::string type = quoted(at, " type='");
    const std::string name = quoted(at, " name='");
    const std::string value = quoted(at, " value='");
    if (value == "\x01") continue;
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
