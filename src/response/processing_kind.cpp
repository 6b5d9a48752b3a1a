#include "response/processing_kind.h"

#include <string>

namespace pellmark {

namespace {

// Each keyword behind a "*" and padded to 16 characters, so a match can only
// start at a multiple of 16 and its position gives the kind.
constexpr std::string_view kKeywordTable =
    "*and            *conditionvar   *decvar         *durgt          "
    "*durgte         *durlt          *durlte         *interpretvar   "
    "*or             *other          *outcomes       *respcondition  "
    "*setvar         *unanswered     *varequal       *vargt          "
    "*vargte         *varinside      *varlt          *varlte         "
    "*varsubset      *displayfeedba  *itemproc_exte  *respcond_exte  "
    "*var_extension  *not            *varsubstring   *durequal       ";
static_assert(kKeywordTable.size() == 448);

constexpr std::size_t kEntryWidth = 16;
constexpr std::size_t kLongestName = 13;

}  // namespace

int ProcessingKindOf(std::string_view name) {
  std::string key = "*";
  key += name.substr(0, kLongestName);
  std::size_t at = kKeywordTable.find(key);
  if (at == std::string_view::npos) return -1;
  return static_cast<int>(at / kEntryWidth) + ProcessingAnd;
}

}  // namespace pellmark
