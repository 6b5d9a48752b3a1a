#include "response/answer_key.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/form_text.h"
#include "form/read_number.h"
#include "response/key_drafts.h"
#include "response/processing_kind.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

constexpr double kNoScore = -std::numeric_limits<double>::infinity();
// Scores closer than this are the same score (decimal outcomes add up).
constexpr double kSameScore = 1e-9;
constexpr int kMostClimbs = 6;

bool IsResponseElement(const std::string& name) {
  return name == "response_lid" || name == "response_xy" || name == "response_str" ||
         name == "response_num" || name == "response_grp";
}

// Values split at line breaks: a point literal is "x\ny".
std::vector<std::string> ValuesOfLiteral(const std::string& literal) {
  std::vector<std::string> values;
  size_t at = 0;
  for (size_t end; (end = literal.find('\n', at)) != std::string::npos; at = end + 1)
    values.push_back(literal.substr(at, end - at));
  values.push_back(literal.substr(at));
  return values;
}

bool TakesSeveral(int32_t code) {
  const int32_t kind = code & ResponseKindMask;
  return (code & ResponseCardinalityMask) != ResponseSingle &&
         (kind == ResponseKindLid || kind == ResponseKindGrp);
}

// Scores answers to one item with the response processor (and the item's
// LMS rule) and keeps the best.
class KeyFinder : public ResponseProcessor {
 public:
  AnswerKey Find(const ItemSource& item, const ItemRuleOf& ruleOf) {
    LoadItem(item);
    if (ruleOf) rule_ = ruleOf(document, document.FindNext("item", -1));
    SetItemRule(rule_);
    Render(0);  // names the fields the conditions compare against
    FindResponses();
    AnswerKey key;
    if (answerable_.empty()) {
      key.notDerived = "it takes no answer";
      return key;
    }
    if (resprocessingBlock == -1 &&
        (rule_.rule == nullptr || !rule_.rule->ScoresWithoutResprocessing(rule_.type))) {
      key.notDerived = "it has no response processing";
      return key;
    }
    const double nothing = Score({});
    for (const KeyAnswer& answer : Candidates()) Consider(answer);
    Climb();
    DropValuesNotNeeded();
    if (!(bestScore_ > nothing + kSameScore) || bestScore_ == kNoScore) {
      key.notDerived = resprocessingBlock != -1 &&
                               document.FindDescendant(resprocessingBlock, resprocessingBlock,
                                                       "var_extension") != -1
                           ? "its processing depends on an extension condition"
                           : "no answer scores more than an empty one (an essay, or a "
                             "question marked by hand)";
      return key;
    }
    const std::string missing = ChoicesNotOffered();
    if (!missing.empty()) {
      key.notDerived = "its processing asks for choices the item does not offer (" + missing + ")";
      return key;
    }
    Describe(key);
    return key;
  }

 private:
  struct Answerable {
    std::string ident;
    int32_t code = 0;
    int element = -1;
  };

  void FindResponses() {
    if (presentationBlock == -1) return;
    for (int e = document.FindDescendant(presentationBlock, presentationBlock, ""); e != -1;
         e = document.FindDescendant(presentationBlock, e, "")) {
      if (!IsResponseElement(document.ElementName(e))) continue;
      const int32_t code = ResponseTypeCode(ResponseTypeString(e));
      if (code == 0) continue;
      answerable_.push_back({document.Attribute(e, "ident"), code, e});
    }
  }

  // The values of the best answer that name no label of their choice
  // response, comma-separated, once those the score does without are taken
  // out; "" when every one does.
  std::string ChoicesNotOffered() {
    std::string missing;
    for (const Answerable& r : answerable_) {
      if ((r.code & ResponseKindMask) != ResponseKindLid) continue;
      std::vector<std::string> labels;
      for (int label = document.FindDescendant(r.element, r.element, "response_label");
           label != -1; label = document.FindDescendant(r.element, label, "response_label"))
        labels.push_back(TrimmedText(document.Attribute(label, "ident")));
      if (labels.empty()) continue;
      auto notOffered = [&labels](const std::string& value) {
        return !value.empty() && std::find(labels.begin(), labels.end(), value) == labels.end();
      };
      KeyAnswer offered = best_;
      std::erase_if(offered[r.ident], notOffered);
      if (offered[r.ident].size() != best_[r.ident].size() &&
          Score(offered) >= bestScore_ - kSameScore) {
        best_ = std::move(offered);
        continue;
      }
      for (const std::string& value : best_[r.ident])
        if (notOffered(value)) missing += (missing.empty() ? "" : ", ") + value;
    }
    return missing;
  }

  // The score variable's value after processing `answer`; kNoScore when
  // nothing is declared or the limit of evaluations is reached.
  double Score(const KeyAnswer& answer) {
    if (evaluations_ >= kMostKeyEvaluations) return kNoScore;
    ++evaluations_;
    responses.clear();
    fields.clear();
    for (const Answerable& r : answerable_) {
      auto given = answer.find(r.ident);
      if (given == answer.end() || given->second.empty()) continue;
      SubmittedResponse response;
      response.ident = FieldName(r.ident);
      response.typeCode = r.code;
      response.values = given->second;
      responses.push_back(std::move(response));
    }
    scoredAs.clear();
    ProcessResponses();
    if (variables.empty()) return kNoScore;
    return ReadNumber(variables.front().value);
  }

  void Consider(const KeyAnswer& answer) {
    const double score = Score(answer);
    if (score > bestScore_ + kSameScore) {
      bestScore_ = score;
      best_ = answer;
    }
  }

  // An answer for each respcondition, all of them at once, and the LMS
  // rule's own.
  std::vector<KeyAnswer> Candidates() {
    std::vector<KeyAnswer> candidates;
    KeyAnswer all;
    if (resprocessingBlock != -1) {
      for (int c = document.FindChild(resprocessingBlock, "respcondition"); c != -1;
           c = document.FindSibling(c, "respcondition")) {
        KeyAnswer answer = AnswerMeeting(*this, document.FindChild(c, "conditionvar"));
        for (const auto& [ident, values] : answer) {
          std::vector<std::string>& merged = all[ident];
          for (const std::string& v : values)
            if (std::find(merged.begin(), merged.end(), v) == merged.end()) merged.push_back(v);
        }
        candidates.push_back(std::move(answer));
      }
    }
    candidates.push_back(std::move(all));
    if (rule_.rule != nullptr)
      for (KeyAnswer& answer : rule_.rule->KeyAnswers(*this, rule_.type))
        candidates.push_back(std::move(answer));
    return candidates;
  }

  // The literals of a response to try, with the text of each label a
  // literal names (a text typed to match a label).
  std::vector<std::string> LiteralsOf(const Answerable& r) {
    if (!literalsRead_) {
      if (resprocessingBlock != -1) literals_ = LiteralsByResponse(*this, resprocessingBlock);
      literalsRead_ = true;
    }
    std::vector<std::string> tried = literals_[r.ident];
    if ((r.code & ResponseKindMask) != ResponseKindStr) return tried;
    const size_t count = tried.size();
    for (size_t i = 0; i < count; ++i) {
      for (int label = document.FindDescendant(r.element, r.element, "response_label");
           label != -1; label = document.FindDescendant(r.element, label, "response_label")) {
        if (document.Attribute(label, "ident") != tried[i]) continue;
        const std::string text = TrimmedText(LabelWords(label));
        if (!text.empty() && std::find(tried.begin(), tried.end(), text) == tried.end())
          tried.push_back(text);
      }
    }
    return tried;
  }

  std::string LabelWords(int label) {
    std::string words;
    for (int t = document.FindDescendant(label, label, "mattext"); t != -1;
         t = document.FindDescendant(label, t, "mattext"))
      words += ConditionText(t);
    return words;
  }

  // Changes one response at a time while that raises the score: a choice
  // of several ticked or unticked, a single answer replaced.
  void Climb() {
    for (int round = 0; round < kMostClimbs; ++round) {
      bool raised = false;
      for (const Answerable& r : answerable_) {
        for (const std::string& literal : LiteralsOf(r)) {
          KeyAnswer tried = best_;
          std::vector<std::string>& values = tried[r.ident];
          if (TakesSeveral(r.code)) {
            auto at = std::find(values.begin(), values.end(), literal);
            if (at == values.end()) values.push_back(literal); else values.erase(at);
          } else {
            values = ValuesOfLiteral(literal);
          }
          const double before = bestScore_;
          Consider(tried);
          raised = raised || bestScore_ > before;
        }
      }
      if (!raised) return;
    }
  }

  // Takes back every choice the score does not need, and the values past
  // the first of a response of one answer (a condition may ask for two).
  void DropValuesNotNeeded() {
    for (const Answerable& r : answerable_) {
      if (!TakesSeveral(r.code)) {
        if (best_[r.ident].size() < 2 || (r.code & ResponseKindMask) == ResponseKindXy) continue;
        KeyAnswer tried = best_;
        tried[r.ident].resize(1);
        if (Score(tried) >= bestScore_ - kSameScore) best_ = std::move(tried);
        continue;
      }
      std::vector<std::string> values = best_[r.ident];
      for (const std::string& v : values) {
        KeyAnswer tried = best_;
        std::vector<std::string>& kept = tried[r.ident];
        kept.erase(std::find(kept.begin(), kept.end(), v));
        if (Score(tried) >= bestScore_ - kSameScore) best_ = std::move(tried);
      }
    }
  }

  void Describe(AnswerKey& key) {
    // The parts are weighed with a budget of their own.
    evaluations_ = 0;
    Score(best_);
    key.score = bestScore_;
    key.scoreVariable = variables.empty() ? "" : variables.front().name;
    key.maxValue = variables.empty() ? "" : variables.front().maxValue;
    key.feedbackIds = feedbackIds;
    key.scoredAs = scoredAs;
    for (const Answerable& r : answerable_) {
      ResponseKey part;
      part.ident = r.ident;
      part.typeCode = r.code;
      part.values = best_[r.ident];
      KeyAnswer without = best_;
      without.erase(r.ident);
      const double rest = Score(without);
      part.points = rest == kNoScore ? 0 : bestScore_ - rest;
      for (const std::string& literal : LiteralsOf(r)) {
        KeyAnswer tried = best_;
        std::vector<std::string>& values = tried[r.ident];
        if (TakesSeveral(r.code)) {
          if (std::find(values.begin(), values.end(), literal) != values.end()) continue;
          values.push_back(literal);
          const double score = Score(tried);
          if (score != kNoScore && score < bestScore_ - kSameScore)
            part.mustNotChoose.push_back(literal);
        } else if (ValuesOfLiteral(literal) != part.values) {
          values = ValuesOfLiteral(literal);
          if (Score(tried) >= bestScore_ - kSameScore) part.alternatives.push_back(literal);
        }
      }
      DescribeComparisons(r, part);
      // A number the range already takes in is no answer of its own.
      if (!part.range.empty())
        std::erase_if(part.alternatives, [&](const std::string& other) {
          return RangeHolding(*this, resprocessingBlock, r.ident, ReadNumber(other)) == part.range;
        });
      key.responses.push_back(std::move(part));
    }
  }

  void DescribeComparisons(const Answerable& r, ResponseKey& part) {
    if (resprocessingBlock == -1 || part.values.empty()) return;
    const int32_t kind = r.code & ResponseKindMask;
    if (kind == ResponseKindNum || kind == ResponseKindStr)
      part.range = RangeHolding(*this, resprocessingBlock, r.ident, ReadNumber(part.values[0]));
    if (kind == ResponseKindXy && part.values.size() >= 2)
      part.areas = AreasHolding(*this, resprocessingBlock, r.ident, ReadNumber(part.values[0]),
                                ReadNumber(part.values[1]));
    for (int c = document.FindDescendant(resprocessingBlock, resprocessingBlock, ""); c != -1;
         c = document.FindDescendant(resprocessingBlock, c, "")) {
      const int conditionKind = ProcessingKindOf(document.ElementName(c));
      if ((conditionKind == ProcessingVarequal || conditionKind == ProcessingVarsubstring) &&
          document.Attribute(c, "respident") == r.ident &&
          EqualsIgnoringAsciiCase(document.Attribute(c, "case"), "Yes"))
        part.caseMatters = true;
    }
  }

  RuledItem rule_;
  std::vector<Answerable> answerable_;
  std::map<std::string, std::vector<std::string>> literals_;
  bool literalsRead_ = false;
  KeyAnswer best_;
  double bestScore_ = kNoScore;
  int evaluations_ = 0;
};

}  // namespace

KeyAnswer AnswerKey::Answer() const {
  KeyAnswer answer;
  for (const ResponseKey& part : responses)
    if (!part.values.empty()) answer[part.ident] = part.values;
  return answer;
}

AnswerKey DeriveAnswerKey(const ItemSource& item, const ItemRuleOf& ruleOf) {
  KeyFinder finder;
  return finder.Find(item, ruleOf);
}

}  // namespace pellmark
