/*
 * Runs an item's processing. ItemProcessor reads the item's declarations and processing elements
 * once, draws the template values and keeps that drawn state. Each Respond then copies it, fills
 * in posted responses, runs the response rules and collects every variable into an ItemResult.
 * Start gives the state before any answer, CorrectResponses gives posted fields that answer each
 * response correctly or as well as its mapping allows, and EvaluateItem is a single first attempt.
 * Built-in variables and the completion status are kept here, around the rules.
 */
#include "qti2/qti2_evaluation.h"

#include "qti2/qti2_names.h"
#include "qti2/qti2_processing.h"
#include "qti2/qti2_processing_templates.h"
#include "qti2/qti2_template.h"

namespace pellmark::qti2 {

namespace {

constexpr std::string_view kNumAttempts = "numAttempts";
constexpr std::string_view kDuration = "duration";
constexpr std::string_view kCompletionStatus = "completionStatus";

// Declares what every item has whether it says so or not.
void DeclareBuiltIns(ItemState& state) {
  auto declare = [&](std::string_view identifier, VariableKind kind, BaseType type, Value value) {
    // An item that declares one of these itself keeps its own declaration, since DeclareBuiltIns
    // runs after the item's own are read.
    if (state.Find(identifier) != nullptr) return;
    Declaration declaration;
    declaration.kind = kind;
    declaration.identifier = std::string(identifier);
    declaration.type = type;
    declaration.defaultValue = std::move(value);
    state.Declare(std::move(declaration));
  };
  declare(kNumAttempts, VariableKind::Response, BaseType::Integer, Value::Integer(0));
  declare(kDuration, VariableKind::Response, BaseType::Float, Value::Float(0));
  declare(kCompletionStatus, VariableKind::Outcome, BaseType::Identifier,
          Value::Single(Atom::Text(BaseType::Identifier, "not_attempted")));
}

void SetOutcomeDefaults(ItemState& state) {
  for (const Declaration& declaration : state.declarations()) {
    if (declaration.kind == VariableKind::Outcome)
      state.Set(declaration.identifier, OutcomeDefault(declaration));
  }
}

// The rules of the item's responseProcessing: its own, or those of the
// template it names.
std::optional<Node> ResponseRules(const Node& processing, ItemState& state,
                                  const TemplateReader& reader) {
  // Own rules come first, then the template address through StandardTemplate, then
  // templateLocation read by `reader`. That is accepted only when its root is a responseProcessing
  // element, else it goes through StandardTemplate too. A notice is left only when some template
  // was named and none was found.
  if (!processing.children.empty()) return processing;
  const std::string& url = processing.Attribute("template");
  const std::string& location = processing.Attribute("templateLocation");
  if (!url.empty()) {
    if (std::optional<Node> standard = StandardTemplate(url)) return standard;
  }
  if (!location.empty()) {
    if (reader) {
      if (std::optional<std::string> text = reader(location)) {
        Node rules = ParseNode(*text);
        if (rules.name == "responseProcessing") return rules;
      }
    }
    if (std::optional<Node> standard = StandardTemplate(location)) return standard;
  }
  if (!url.empty() || !location.empty()) {
    state.Note("the response processing template " + (url.empty() ? location : url) +
               " is not available");
  }
  return std::nullopt;
}

void AppendBest(const Declaration& declaration, std::vector<std::string>& strings) {
  if (declaration.mapping) {
    const Mapping& mapping = *declaration.mapping;
    const Mapping::Entry* best = nullptr;
    for (const Mapping::Entry& entry : mapping.entries) {
      // For a single response the one highest-valued key is posted, the first on ties; for a
      // container each key of positive value. A mapping, when present, is used and any area
      // mapping ignored.
      if (declaration.cardinality == Cardinality::Single) {
        if (best == nullptr || entry.value > best->value) best = &entry;
      } else if (entry.value > 0) {
        strings.push_back(FormatAtom(entry.key));
      }
    }
    if (best != nullptr) strings.push_back(FormatAtom(best->key));
    return;
  }
  if (declaration.areaMapping) {
    const AreaMapping& mapping = *declaration.areaMapping;
    const AreaMapping::Entry* best = nullptr;
    for (const AreaMapping::Entry& entry : mapping.entries) {
      const auto point = PointInside(entry.area);
      // Areas with no whole inner point (a default or unknown area, or one whose rounded middle
      // lies outside) cannot be posted and are skipped. The best one had a point already, so
      // PointInside succeeds again at its use.
      if (!point) continue;
      if (declaration.cardinality == Cardinality::Single) {
        if (best == nullptr || entry.value > best->value) best = &entry;
      } else if (entry.value > 0) {
        strings.push_back(FormatAtom(Atom::Point(point->first, point->second)));
      }
    }
    if (best != nullptr) {
      const auto point = PointInside(best->area);
      strings.push_back(FormatAtom(Atom::Point(point->first, point->second)));
    }
  }
}

}  // namespace

Value OutcomeDefault(const Declaration& declaration) {
  // A declared default or a container default is kept. An unset single integer or float outcome
  // starts at 0, anything else NULL.
  if (!declaration.defaultValue.null || declaration.cardinality != Cardinality::Single)
    return declaration.defaultValue;
  if (declaration.type == BaseType::Integer) return Value::Integer(0);
  if (declaration.type == BaseType::Float) return Value::Float(0);
  return Value::Null();
}

const Value* ItemResult::Find(std::string_view identifier) const {
  // Outcomes are searched first, then responses, then templates, so a name used in two groups
  // finds the outcome.
  for (const auto* group : {&outcomes, &responses, &templates}) {
    for (const VariableValue& variable : *group) {
      if (variable.identifier == identifier) return &variable.value;
    }
  }
  return nullptr;
}

ItemProcessor::ItemProcessor(const XmlDocument& document, int itemElement, uint64_t seed,
                             const TemplateReader& reader)
    : drawn_(seed), seed_(seed) {
  adaptive_ = document.Attribute(itemElement, "adaptive") == "true";
  std::optional<Node> templateProcessing;
  std::optional<Node> responseProcessing;
  // Only direct children count; a repeated templateProcessing or responseProcessing keeps the last
  // one.
  for (int child = document.FindChild(itemElement, ""); child >= 0;
       child = document.FindSibling(child, "")) {
    const std::string name = ElementName(document.ElementName(child));
    if (name == "responseDeclaration" || name == "outcomeDeclaration" ||
        name == "templateDeclaration") {
      if (std::optional<Declaration> declaration = ReadDeclaration(CopyNode(document, child)))
        drawn_.Declare(std::move(*declaration));
    } else if (name == "templateProcessing") {
      templateProcessing = CopyNode(document, child);
    } else if (name == "responseProcessing") {
      responseProcessing = CopyNode(document, child);
    }
  }
  DeclareBuiltIns(drawn_);
  DrawTemplateValues(templateProcessing ? &*templateProcessing : nullptr, drawn_);
  if (responseProcessing) {
    responseProcessing_ = ResponseRules(*responseProcessing, drawn_, reader);
  } else {
    drawn_.Note("the item has no response processing: its outcomes keep their defaults");
  }
  // Outcomes get their defaults after the templates are drawn, and responses start at their
  // defaults, so Start shows the item before any answer.
  SetOutcomeDefaults(drawn_);
  for (const Declaration& declaration : drawn_.declarations()) {
    if (declaration.kind == VariableKind::Response)
      drawn_.Set(declaration.identifier, declaration.defaultValue);
  }
}

ItemResult ItemProcessor::Collect(const ItemState& state) const {
  ItemResult result;
  result.seed = seed_;
  for (const Declaration& declaration : state.declarations()) {
    VariableValue variable{declaration.identifier, state.Get(declaration.identifier)};
    switch (declaration.kind) {
      case VariableKind::Response: result.responses.push_back(std::move(variable)); break;
      case VariableKind::Outcome: result.outcomes.push_back(std::move(variable)); break;
      case VariableKind::Template: result.templates.push_back(std::move(variable)); break;
    }
  }
  result.notices = state.notices();
  return result;
}

ItemResult ItemProcessor::Start() const { return Collect(drawn_); }

ItemResult ItemProcessor::Respond(const PostedResponses& posted, const ItemResult* previous) const {
  // Each attempt starts from a copy of the drawn state, so the template values stay the same
  // across attempts.
  ItemState state = drawn_;
  // numAttempts carries over from the previous result: a previous count of 2 makes this attempt 3,
  // and without one it is 1.
  int64_t attempts = 0;
  if (previous != nullptr) {
    if (const Value* before = previous->Find(kNumAttempts)) {
      if (const std::optional<double> n = SingleNumber(*before)) attempts = static_cast<int64_t>(*n);
    }
    // An adaptive item's outcomes go on from the last attempt.
    if (adaptive_) {
      for (const VariableValue& outcome : previous->outcomes) state.Set(outcome.identifier, outcome.value);
    }
  }
  for (const Declaration& declaration : drawn_.declarations()) {
    // The built-in numAttempts and duration are not taken from posted fields. Any other response
    // that was not posted becomes NULL.
    if (declaration.kind != VariableKind::Response || declaration.identifier == kNumAttempts ||
        declaration.identifier == kDuration)
      continue;
    auto found = posted.find(declaration.identifier);
    state.Set(declaration.identifier,
              found == posted.end()
                  ? Value::Null()
                  : ValueFromStrings(declaration.cardinality, declaration.type, found->second));
  }
  state.Set(kNumAttempts, Value::Integer(attempts + 1));
  // An attempt has begun: the status is unknown until processing or the
  // attempt's end says otherwise.
  const Atom* status = state.Get(kCompletionStatus).SingleAtom();
  if (status == nullptr || status->text == "not_attempted")
    state.Set(kCompletionStatus, Value::Single(Atom::Text(BaseType::Identifier, "unknown")));
  if (responseProcessing_) RunRules(responseProcessing_->children, RuleKind::Response, state);
  // A non-adaptive item ends complete whatever the rules set; an adaptive one keeps the status its
  // rules leave.
  if (!adaptive_)
    state.Set(kCompletionStatus, Value::Single(Atom::Text(BaseType::Identifier, "completed")));
  return Collect(state);
}

PostedResponses ItemProcessor::CorrectResponses() const {
  PostedResponses posted;
  for (const Declaration& declaration : drawn_.declarations()) {
    if (declaration.kind != VariableKind::Response) continue;
    std::vector<std::string> strings = ValueToStrings(declaration.correctResponse);
    // Without a correct response the best answer by the mapping is used; a response with neither
    // is left out.
    if (strings.empty()) AppendBest(declaration, strings);
    if (!strings.empty()) posted.emplace(declaration.identifier, std::move(strings));
  }
  return posted;
}

ItemResult EvaluateItem(const XmlDocument& document, int itemElement, const PostedResponses& posted,
                        uint64_t seed, const TemplateReader& reader) {
  // A single attempt without a previous result, so numAttempts is 1 and adaptive outcomes start
  // fresh.
  return ItemProcessor(document, itemElement, seed, reader).Respond(posted);
}

}  // namespace pellmark::qti2
