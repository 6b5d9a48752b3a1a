#include "render/rtf_text.h"

#include <cstdint>
#include <vector>

#include "common/ascii.h"
#include "common/white_space.h"

namespace pellmark {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;
// Groups deeper than this are read as if they were part of their parent,
// so hostile nesting costs no memory.
constexpr size_t kDeepestGroup = 256;
constexpr size_t kLongestWord = 32;
constexpr size_t kLongestParameter = 10;

// Windows-1252 characters 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr uint16_t kWindows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Destinations whose text is not part of what the document shows.
constexpr std::string_view kHiddenDestinations[] = {
    "fonttbl",   "colortbl",  "stylesheet", "info",       "pict",
    "header",    "headerl",   "headerr",    "headerf",    "footer",
    "footerl",   "footerr",   "footerf",    "footnote",   "object",
    "themedata", "listtable", "listoverridetable",        "rsidtbl",
    "generator", "xmlnstbl",  "latentstyles", "datastore", "mmathPr",
    "filetbl",   "revtbl",    "fldinst",    "xe",         "tc",
    "annotation", "atnid",    "atnauthor",  "pgdsctbl",   "nonshppict",
    "shpinst",   "operator",  "author",     "title",      "company"};

struct Special {
  std::string_view word;
  uint32_t character;
};

constexpr Special kSpecialCharacters[] = {
    {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022},
    {"lquote", 0x2018},    {"rquote", 0x2019},    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D}, {"emspace", 0x2003},   {"enspace", 0x2002},
    {"qmspace", 0x2005},   {"tab", '\t'}};

struct RunFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct GroupState {
  RunFormat format;
  bool hidden = false;
  int fallbackLength = 1;
};

bool IsHiddenDestination(std::string_view word) {
  for (std::string_view name : kHiddenDestinations)
    if (word == name) return true;
  return false;
}

uint32_t Windows1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kWindows1252High[byte - 0x80];
  return byte;
}

class RtfReader {
 public:
  explicit RtfReader(std::string_view rtf) : in_(rtf) {}

  std::string Read() {
    while (at_ < in_.size()) {
      const char c = in_[at_];
      if (c == '{') {
        ++at_;
        OpenGroup();
      } else if (c == '}') {
        ++at_;
        CloseGroup();
      } else if (c == '\\') {
        ++at_;
        ReadControl();
      } else if (c == '\r' || c == '\n') {
        ++at_;
      } else {
        Show(NextCharacter());
      }
    }
    ShowFormat(RunFormat());
    return std::move(out_);
  }

 private:
  void OpenGroup() {
    groupStart_ = true;
    if (groups_.size() >= kDeepestGroup) {
      ++flattened_;
      return;
    }
    groups_.push_back(state_);
  }

  void CloseGroup() {
    groupStart_ = false;
    if (flattened_ > 0) {
      --flattened_;
    } else if (!groups_.empty()) {
      state_ = groups_.back();
      groups_.pop_back();
    }
  }

  void ReadControl() {
    const bool atGroupStart = groupStart_;
    groupStart_ = false;
    if (at_ >= in_.size()) return;
    const char c = in_[at_];
    if (!IsAsciiLetter(c)) {
      ++at_;
      ReadSymbol(c, atGroupStart);
      return;
    }
    const size_t wordStart = at_;
    while (at_ < in_.size() && IsAsciiLetter(in_[at_]) && at_ - wordStart < kLongestWord) ++at_;
    const std::string_view word = in_.substr(wordStart, at_ - wordStart);
    bool hasParameter = false;
    long parameter = 0;
    bool negative = false;
    if (at_ < in_.size() && in_[at_] == '-') {
      negative = true;
      ++at_;
    }
    const size_t digitsStart = at_;
    while (at_ < in_.size() && IsAsciiDigit(in_[at_]) && at_ - digitsStart < kLongestParameter) {
      parameter = parameter * 10 + (in_[at_] - '0');
      hasParameter = true;
      ++at_;
    }
    if (negative) parameter = -parameter;
    if (at_ < in_.size() && in_[at_] == ' ') ++at_;
    if (atGroupStart && IsHiddenDestination(word)) state_.hidden = true;
    ApplyWord(word, hasParameter, parameter);
  }

  void ReadSymbol(char c, bool atGroupStart) {
    switch (c) {
      case '*':
        if (atGroupStart) state_.hidden = true;
        groupStart_ = atGroupStart;  // the destination's name follows
        break;
      case '\'': {
        const int high = at_ < in_.size() ? HexDigitValue(in_[at_]) : -1;
        const int low = at_ + 1 < in_.size() ? HexDigitValue(in_[at_ + 1]) : -1;
        if (high < 0 || low < 0) return;
        at_ += 2;
        Show(Windows1252(static_cast<unsigned char>(high * 16 + low)));
        break;
      }
      case '~': Show(0x00A0); break;
      case '_': Show(0x2011); break;
      case '-': break;
      case '\r':
      case '\n': Break(); break;
      default: Show(static_cast<unsigned char>(c)); break;
    }
  }

  void ApplyWord(std::string_view word, bool hasParameter, long parameter) {
    const bool on = !hasParameter || parameter != 0;
    if (word == "par" || word == "line" || word == "sect" || word == "page") {
      Break();
    } else if (word == "b") {
      state_.format.bold = on;
    } else if (word == "i") {
      state_.format.italic = on;
    } else if (word == "ul") {
      state_.format.underline = on;
    } else if (word == "ulnone") {
      state_.format.underline = false;
    } else if (word == "plain") {
      state_.format = RunFormat();
    } else if (word == "uc") {
      if (parameter >= 0 && parameter <= 8) state_.fallbackLength = static_cast<int>(parameter);
    } else if (word == "u") {
      ShowUnicode(parameter);
    } else if (word == "bin") {
      const size_t length = parameter > 0 ? static_cast<size_t>(parameter) : 0;
      at_ = length < in_.size() - at_ ? at_ + length : in_.size();
    } else {
      for (const Special& special : kSpecialCharacters) {
        if (word == special.word) Show(special.character);
      }
    }
  }

  void ShowUnicode(long parameter) {
    long code = parameter < 0 ? parameter + 65536 : parameter;
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < 0 || code > 0xFFFF) code = kReplacement;
    if (surrogate) {
      // A pair written as two \u words: join the halves.
      if (code <= 0xDBFF) {
        highSurrogate_ = static_cast<uint32_t>(code);
      } else if (highSurrogate_ != 0) {
        Show(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (static_cast<uint32_t>(code) - 0xDC00));
        highSurrogate_ = 0;
      } else {
        Show(kReplacement);
      }
    } else {
      Show(static_cast<uint32_t>(code));
    }
    skipCharacters_ = state_.fallbackLength;
  }

  // The character at at_, read as UTF-8 (the XML text that held the RTF
  // has been decoded); a byte that starts no valid sequence is U+FFFD.
  uint32_t NextCharacter() {
    const unsigned char lead = static_cast<unsigned char>(in_[at_++]);
    if (lead < 0x80) return lead;
    int more = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (more < 0 || at_ + static_cast<size_t>(more) > in_.size()) return kReplacement;
    uint32_t code = lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
      const unsigned char next = static_cast<unsigned char>(in_[at_]);
      if ((next & 0xC0) != 0x80) return kReplacement;
      code = (code << 6) | (next & 0x3F);
      ++at_;
    }
    const bool overlong = (more == 2 && code < 0x800) || (more == 3 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
    return code;
  }

  void Break() {
    if (state_.hidden) return;
    skipCharacters_ = 0;
    out_ += "<br>\n";
  }

  void Show(uint32_t character) {
    if (skipCharacters_ > 0) {
      --skipCharacters_;
      return;
    }
    if (state_.hidden) return;
    ShowFormat(state_.format);
    switch (character) {
      case '<': out_ += "&lt;"; return;
      case '>': out_ += "&gt;"; return;
      case '&': out_ += "&amp;"; return;
      case '"': out_ += "&quot;"; return;
      default: break;
    }
    if (character < 0x80 && (character >= 0x20 || character == '\t')) {
      out_ += static_cast<char>(character);
    } else if (character >= 0x80) {
      out_ += "&#" + std::to_string(character) + ";";
    }
  }

  // Closes and opens tags so that what follows is shown in `format`: runs
  // nest bold, then italic, then underline, and only the levels from the
  // first that changes are closed and opened again.
  void ShowFormat(const RunFormat& format) {
    const bool was[] = {shown_.bold, shown_.italic, shown_.underline};
    const bool now[] = {format.bold, format.italic, format.underline};
    static constexpr std::string_view kOpen[] = {"<b>", "<i>", "<u>"};
    static constexpr std::string_view kClose[] = {"</b>", "</i>", "</u>"};
    constexpr int kLevels = 3;
    int first = 0;
    while (first < kLevels && was[first] == now[first]) ++first;
    if (first == kLevels) return;
    for (int level = kLevels - 1; level >= first; --level)
      if (was[level]) out_ += kClose[level];
    for (int level = first; level < kLevels; ++level)
      if (now[level]) out_ += kOpen[level];
    shown_ = format;
  }

  std::string_view in_;
  size_t at_ = 0;
  std::vector<GroupState> groups_;
  size_t flattened_ = 0;
  GroupState state_;
  RunFormat shown_;
  bool groupStart_ = false;
  int skipCharacters_ = 0;
  uint32_t highSurrogate_ = 0;
  std::string out_;
};

bool StartsAsRtf(std::string_view text) {
  return text.substr(SkipWhiteSpace(text, 0), 5) == "{\\rtf";
}

}  // namespace

std::string RtfToHtml(std::string_view rtf) {
  if (!StartsAsRtf(rtf)) {
    // Shown as plain text: every character through the same escaping.
    std::string wrapped = "{";
    for (char c : rtf) {
      if (c == '\\' || c == '{' || c == '}') wrapped += '\\';
      wrapped += c == '\n' ? std::string_view("\\line ") : std::string_view(&c, 1);
    }
    wrapped += "}";
    return RtfReader(wrapped).Read();
  }
  return RtfReader(rtf).Read();
}

}  // namespace pellmark
