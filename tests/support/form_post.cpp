/*
 * Reads the input and textarea fields of an HTML page the way a browser would and builds the
 * URL-encoded body a browser posts for them. ReadFormFields scans for tags and turns each into a
 * FormField through ReadAttributes and DecodeEntities. PostedFormBody walks those fields in order
 * against the given answers. AnsweredFormBody first picks the simplest answers from the same
 * fields, so the page is parsed twice.
 */
#include "support/form_post.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include "common/white_space.h"

namespace pellmark {

namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

// Whether `html` has `word` (lower case) at `at`, in any letter case.
bool HasWordAt(std::string_view html, size_t at, std::string_view word) {
  // Checks the length first, so a word running past the end of the text is a mismatch, not an
  // out-of-range read.
  if (at + word.size() > html.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (Lower(html[at + i]) != word[i]) return false;
  return true;
}

// UTF-8 takes one to four bytes depending on the range; for example 0xE9 gives 0xC3 0xA9.
void AppendUtf8(unsigned long code, std::string* out) {
  if (code < 0x80) {
    out->push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (code >> 6)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (code >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (code >> 18)));
    out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// The character references a browser resolves in attribute values that
// our pages can contain; anything else stays as written.
std::string DecodeEntities(std::string_view text) {
  static const std::map<std::string, std::string, std::less<>> kNamed = {
      {"amp", "&"},   {"lt", "<"},   {"gt", ">"},
      {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A reference is only taken when a ';' follows within ten characters of the '&'; otherwise the
    // '&' is copied as it is.
    size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    if (end == std::string_view::npos || end - i > 10) {
      out.push_back(text[i]);
      continue;
    }
    std::string_view entity = text.substr(i + 1, end - i - 1);
    if (entity.size() > 1 && entity[0] == '#') {
      bool hex = entity[1] == 'x' || entity[1] == 'X';
      std::string digits(entity.substr(hex ? 2 : 1));
      char* stop = nullptr;
      unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
      // Only a whole, nonzero number below 0x110000 is decoded, so "&#65;" and "&#x41;" both give
      // "A", while "&#12ab;" falls through and keeps its '&'.
      if (!digits.empty() && *stop == '\0' && code > 0 && code < 0x110000) {
        AppendUtf8(code, &out);
        i = end;
        continue;
      }
    } else if (auto named = kNamed.find(entity); named != kNamed.end()) {
      out += named->second;
      i = end;
      continue;
    }
    // Only the '&' is copied here; the loop goes on after it, so the rest of the reference stays
    // as written.
    out.push_back(text[i]);
  }
  return out;
}

// Reads the attributes of the tag whose name ends at `at`; returns the
// position after its ">" (or the end of the text).
size_t ReadAttributes(std::string_view html, size_t at,
                      std::map<std::string, std::string>* attributes) {
  while (at < html.size()) {
    while (at < html.size() && (IsHtmlSpace(html[at]) || html[at] == '/')) ++at;
    if (at >= html.size()) break;
    if (html[at] == '>') return at + 1;
    size_t nameStart = at;
    while (at < html.size() && !IsHtmlSpace(html[at]) && html[at] != '=' &&
           html[at] != '>' && html[at] != '/')
      ++at;
    std::string name = LowerCase(html.substr(nameStart, at - nameStart));
    while (at < html.size() && IsHtmlSpace(html[at])) ++at;
    std::string value;
    if (at < html.size() && html[at] == '=') {
      ++at;
      while (at < html.size() && IsHtmlSpace(html[at])) ++at;
      if (at < html.size() && (html[at] == '\'' || html[at] == '"')) {
        char quote = html[at];
        size_t close = html.find(quote, at + 1);
        // An unclosed quote takes the rest of the text as the value; at then lands past the end
        // and the loop stops.
        if (close == std::string_view::npos) close = html.size();
        value = html.substr(at + 1, close - at - 1);
        at = close + 1;
      } else {
        size_t valueStart = at;
        while (at < html.size() && !IsHtmlSpace(html[at]) && html[at] != '>')
          ++at;
        value = html.substr(valueStart, at - valueStart);
      }
    }
    // The first of a repeated attribute wins, as in a browser.
    if (!name.empty()) attributes->emplace(name, DecodeEntities(value));
  }
  return html.size();
}

bool IsNameEnd(std::string_view html, size_t at) {
  return at >= html.size() || IsHtmlSpace(html[at]) || html[at] == '>' ||
         html[at] == '/';
}

std::vector<std::string> SplitAtBlanks(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

bool IsTypedField(const FormField& field) {
  return field.type == "text" || field.type == "textarea" ||
         field.type == "password" || field.type == "search";
}

}  // namespace

std::vector<FormField> ReadFormFields(std::string_view html) {
  std::vector<FormField> fields;
  size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    // The name must end right after the word, so "<inputs" is no field; 6 and 9 are the lengths of
    // "<input" and "<textarea".
    bool input = HasWordAt(html, at + 1, "input") && IsNameEnd(html, at + 6);
    bool textarea =
        HasWordAt(html, at + 1, "textarea") && IsNameEnd(html, at + 9);
    if (!input && !textarea) {
      ++at;
      continue;
    }
    std::map<std::string, std::string> attributes;
    at = ReadAttributes(html, at + (input ? 6 : 9), &attributes);
    FormField field;
    field.tag = input ? "input" : "textarea";
    // attributes[...] adds an empty entry for a missing attribute, so an absent type or name reads
    // as "".
    field.type = input ? LowerCase(attributes["type"]) : "textarea";
    if (field.type.empty()) field.type = "text";
    field.name = attributes["name"];
    // A browser posts "on" for a box or button that names no value.
    bool choice = field.type == "checkbox" || field.type == "radio";
    field.value =
        choice && attributes.count("value") == 0 ? "on" : attributes["value"];
    field.disabled = attributes.count("disabled") != 0;
    if (attributes.count("maxlength") != 0)
      field.maxLength = std::atoi(attributes["maxlength"].c_str());
    if (textarea) {
      // A textarea's value is its raw content up to the next "</textarea", in any letter case; the
      // scan resumes at that closing tag, which is no field.
      size_t close = at;
      while ((close = html.find('<', close)) != std::string_view::npos &&
             !(HasWordAt(html, close + 1, "/textarea")))
        ++close;
      if (close == std::string_view::npos) close = html.size();
      field.value = DecodeEntities(html.substr(at, close - at));
      at = close;
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

std::string FormUrlEncode(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    // Bytes go out one at a time, so a UTF-8 letter like "é" becomes "%C3%A9"; "~" is not in the
    // kept set and becomes "%7E".
    if (std::isalnum(byte) || c == '*' || c == '-' || c == '.' || c == '_') {
      out.push_back(c);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
  }
  return out;
}

std::string PostedFormBody(std::string_view html, const FormAnswers& answers) {
  std::string body;
  auto post = [&body](const std::string& name, const std::string& value) {
    if (!body.empty()) body.push_back('&');
    body += FormUrlEncode(name) + "=" + FormUrlEncode(value);
  };
  for (const FormField& f : ReadFormFields(html)) {
    if (f.disabled || f.name.empty()) continue;
    auto [first, last] = answers.equal_range(f.name);
    // A hidden field always posts its own value, whatever the answers say.
    if (f.type == "hidden") {
      post(f.name, f.value);
    } else if (f.type == "radio" || f.type == "checkbox") {
      for (auto answer = first; answer != last; ++answer) {
        if (answer->second == f.value) {
          post(f.name, f.value);
          break;
        }
      }
    } else if (IsTypedField(f)) {
      // The first answer given for the name wins; with none the field keeps its own value. Other
      // types, such as submit or button, post nothing.
      post(f.name, first != last ? first->second : f.value);
    }
  }
  // Always last, so a page with no fields still posts "Submit=Submit".
  post("Submit", "Submit");
  return body;
}

std::string AnsweredFormBody(std::string_view html) {
  std::vector<FormField> fields = ReadFormFields(html);

  // A response's check boxes are the names its "_rinputs" field lists.
  std::map<std::string, size_t> boxGroup;
  for (size_t i = 0; i < fields.size(); ++i) {
    const FormField& f = fields[i];
    const std::string suffix = "_rinputs";
    // For "q_rinputs" with the value "q_A q_B ", q_A and q_B both map to this field's index;
    // emplace keeps the first list a box is named in.
    if (f.type == "hidden" && f.name.size() > suffix.size() &&
        f.name.compare(f.name.size() - suffix.size(), suffix.size(), suffix) ==
            0)
      for (const std::string& box : SplitAtBlanks(f.value))
        boxGroup.emplace(box, i);
  }

  std::set<std::string> radioGroupsDone;
  std::set<std::string> boxGroupsDone;
  FormAnswers answers;
  for (const FormField& f : fields) {
    // Disabled fields are skipped before their group is marked, so the first enabled button of a
    // group is the one picked.
    if (f.disabled || f.name.empty()) continue;
    if (f.type == "radio") {
      if (radioGroupsDone.insert(f.name).second)
        answers.emplace(f.name, f.value);
    } else if (f.type == "checkbox") {
      auto group = boxGroup.find(f.name);
      std::string key = group == boxGroup.end()
                            ? "name:" + f.name
                            : "list:" + std::to_string(group->second);
      if (boxGroupsDone.insert(key).second) answers.emplace(f.name, f.value);
    } else if (IsTypedField(f)) {
      // A maxlength of 0 leaves room for nothing, so an empty value is typed; -1 (none set) or any
      // other length takes "1".
      answers.emplace(f.name, f.maxLength == 0 ? "" : "1");
    }
  }
  return PostedFormBody(html, answers);
}

std::vector<unsigned char> PostedBytes(std::string_view body) {
  std::vector<unsigned char> bytes(body.begin(), body.end());
  // The zero comes after the body's bytes, so "a=1" gives four bytes.
  bytes.push_back(0);
  return bytes;
}

}  // namespace pellmark
