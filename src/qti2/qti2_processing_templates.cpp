/*
 * Holds built-in response processing for a fixed set of standard template names, stored as XML
 * text and parsed on request. StandardTemplate reduces a template address to its last path
 * segment, looks that name up in a table, and parses the matching rules into a Node. The rules
 * refer to the variables RESPONSE and SCORE, and the Common Cartridge rules also refer to MAXSCORE
 * and to FEEDBACK or FEEDBACKBASIC, so an item that uses them needs those variables declared.
 */
#include "qti2/qti2_processing_templates.h"

namespace pellmark::qti2 {

namespace {

// Sets SCORE to 1 when RESPONSE matches its correct value, and to 0 otherwise.
constexpr std::string_view kMatchCorrect = R"(<responseProcessing>
  <responseCondition>
    <responseIf>
      <match><variable identifier="RESPONSE"/><correct identifier="RESPONSE"/></match>
      <setOutcomeValue identifier="SCORE"><baseValue baseType="float">1</baseValue></setOutcomeValue>
    </responseIf>
    <responseElse>
      <setOutcomeValue identifier="SCORE"><baseValue baseType="float">0</baseValue></setOutcomeValue>
    </responseElse>
  </responseCondition>
</responseProcessing>)";

// isNull is tested first, so an unanswered response scores 0 without reaching mapResponse.
constexpr std::string_view kMapResponse = R"(<responseProcessing>
  <responseCondition>
    <responseIf>
      <isNull><variable identifier="RESPONSE"/></isNull>
      <setOutcomeValue identifier="SCORE"><baseValue baseType="float">0</baseValue></setOutcomeValue>
    </responseIf>
    <responseElse>
      <setOutcomeValue identifier="SCORE"><mapResponse identifier="RESPONSE"/></setOutcomeValue>
    </responseElse>
  </responseCondition>
</responseProcessing>)";

// The same as map_response, but scores through mapResponsePoint, the area mapping used for point
// responses.
constexpr std::string_view kMapResponsePoint = R"(<responseProcessing>
  <responseCondition>
    <responseIf>
      <isNull><variable identifier="RESPONSE"/></isNull>
      <setOutcomeValue identifier="SCORE"><baseValue baseType="float">0</baseValue></setOutcomeValue>
    </responseIf>
    <responseElse>
      <setOutcomeValue identifier="SCORE"><mapResponsePoint identifier="RESPONSE"/></setOutcomeValue>
    </responseElse>
  </responseCondition>
</responseProcessing>)";

// Common Cartridge: map_response, then FEEDBACK says whether SCORE reached
// MAXSCORE.
constexpr std::string_view kCcMapResponse = R"(<responseProcessing>
  <responseCondition>
    <responseIf>
      <isNull><variable identifier="RESPONSE"/></isNull>
      <setOutcomeValue identifier="SCORE"><baseValue baseType="float">0.0</baseValue></setOutcomeValue>
    </responseIf>
    <responseElse>
      <setOutcomeValue identifier="SCORE"><mapResponse identifier="RESPONSE"/></setOutcomeValue>
    </responseElse>
  </responseCondition>
  <responseCondition>
    <responseIf>
      <equal toleranceMode="exact"><variable identifier="MAXSCORE"/><variable identifier="SCORE"/></equal>
      <setOutcomeValue identifier="FEEDBACK"><baseValue baseType="identifier">correct</baseValue></setOutcomeValue>
    </responseIf>
    <responseElse>
      <setOutcomeValue identifier="FEEDBACK"><baseValue baseType="identifier">incorrect</baseValue></setOutcomeValue>
    </responseElse>
  </responseCondition>
</responseProcessing>)";

// Common Cartridge: a correct response scores MAXSCORE; FEEDBACKBASIC says
// which way it went.
constexpr std::string_view kCcMatchBasic = R"(<responseProcessing>
  <responseCondition>
    <responseIf>
      <match><variable identifier="RESPONSE"/><correct identifier="RESPONSE"/></match>
      <setOutcomeValue identifier="SCORE"><variable identifier="MAXSCORE"/></setOutcomeValue>
      <setOutcomeValue identifier="FEEDBACKBASIC"><baseValue baseType="identifier">correct</baseValue></setOutcomeValue>
    </responseIf>
    <responseElse>
      <setOutcomeValue identifier="FEEDBACKBASIC"><baseValue baseType="identifier">incorrect</baseValue></setOutcomeValue>
    </responseElse>
  </responseCondition>
</responseProcessing>)";

// One table row: a template name and the rule text it stands for.
struct Template {
  std::string_view name;
  std::string_view rules;
};

// Names are matched exactly and are case sensitive, in table order. CC2_match shares its rules
// with match_correct.
constexpr Template kTemplates[] = {
    {"match_correct", kMatchCorrect},
    {"map_response", kMapResponse},
    {"map_response_point", kMapResponsePoint},
    {"CC2_match", kMatchCorrect},
    {"CC2_match_basic", kCcMatchBasic},
    {"CC2_map_response", kCcMapResponse},
};

// The template an address names, by its last part whatever the host and
// version: ".../rptemplates/match_correct.xml" -> "match_correct".
std::string_view TemplateName(std::string_view url) {
  // The query and fragment are cut first so they cannot become part of the name, and trailing
  // slashes are dropped. For example, "rptemplates/map_response.xml?v=1#top" gives "map_response".
  url = url.substr(0, url.find_first_of("?#"));
  while (!url.empty() && url.back() == '/') url.remove_suffix(1);
  // Both kinds of slash are accepted. A name with no slash at all is kept whole.
  const size_t slash = url.find_last_of("/\\");
  if (slash != std::string_view::npos) url.remove_prefix(slash + 1);
  // Only a lowercase ".xml" suffix is removed.
  if (url.ends_with(".xml")) url.remove_suffix(4);
  return url;
}

}  // namespace

std::optional<Node> StandardTemplate(std::string_view templateUrl) {
  const std::string_view name = TemplateName(templateUrl);
  for (const Template& entry : kTemplates) {
    // The rules are parsed again on every call, so each caller gets its own Node.
    if (entry.name == name) return ParseNode(entry.rules);
  }
  // Any name not in the table gives nothing, and the item is then left without this built-in
  // processing.
  return std::nullopt;
}

}  // namespace pellmark::qti2
