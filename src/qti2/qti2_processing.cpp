/*
 * Interprets QTI processing rules. RunRules walks a list of rule nodes in order, choosing what to
 * do from each element's name and the kind of processing, and recurses through RunCondition and
 * processing fragments with the depth raised by one. Each rule uses one step from the state's
 * budget, and expressions are passed to Evaluate with the same depth count. Any RuleFlow other
 * than Continue stops the current list and is returned unchanged, so an exit or a failed
 * constraint inside a condition also ends every enclosing list.
 */
#include "qti2/qti2_processing.h"

#include <cmath>
#include <string>

namespace pellmark::qti2 {

namespace {

// The prefix names the condition elements, for example templateCondition, templateIf,
// templateElseIf and templateElse.
std::string_view Prefix(RuleKind kind) {
  switch (kind) {
    case RuleKind::Response: return "response";
    case RuleKind::Template: return "template";
    case RuleKind::Outcome: return "outcome";
  }
  return "";
}

std::string_view ExitName(RuleKind kind) {
  switch (kind) {
    case RuleKind::Response: return "exitResponse";
    case RuleKind::Template: return "exitTemplate";
    case RuleKind::Outcome: return "exitTest";
  }
  return "";
}

// The first child of a rule is its expression; the rules follow it.
std::span<const Node> RulesAfterExpression(const Node& branch) {
  // subspan(1) needs at least one child; RunCondition skips empty branches before calling this.
  return std::span<const Node>(branch.children).subspan(1);
}

RuleFlow RunCondition(const Node& condition, RuleKind kind, ItemState& state, int depth) {
  const std::string prefix(Prefix(kind));
  // Branches are tried in document order and the first one that holds wins. An Else branch is run
  // as soon as the walk reaches it.
  for (const Node& branch : condition.children) {
    if (branch.name == prefix + "Else") return RunRules(branch.children, kind, state, depth + 1);
    // Children that are not branches of this kind are skipped.
    if (branch.name != prefix + "If" && branch.name != prefix + "ElseIf") continue;
    if (branch.children.empty()) continue;
    const std::optional<bool> holds =
        SingleBoolean(Evaluate(branch.children.front(), state, depth + 1));
    // A NULL condition counts as false.
    if (holds.value_or(false))
      return RunRules(RulesAfterExpression(branch), kind, state, depth + 1);
  }
  return RuleFlow::Continue;
}

// The value an expression child of a rule gives, or NULL.
Value RuleValue(const Node& rule, ItemState& state, int depth) {
  // The rule's first child is its expression; a rule with no children gives NULL.
  return rule.children.empty() ? Value::Null() : Evaluate(rule.children.front(), state, depth + 1);
}

void LookUpOutcome(const Node& rule, ItemState& state, int depth) {
  const std::string& identifier = rule.Attribute("identifier");
  const Declaration* declaration = state.Find(identifier);
  // A missing declaration or a declaration without a table is noted, and the variable keeps its
  // current value.
  if (declaration == nullptr || !declaration->lookupTable) {
    state.Note("lookupOutcomeValue for " + identifier + ", which has no lookup table");
    return;
  }
  const LookupTable& table = *declaration->lookupTable;
  const std::optional<double> source = SingleNumber(RuleValue(rule, state, depth));
  const Atom* target = nullptr;
  if (source) {
    for (const LookupTable::Entry& entry : table.entries) {
      // With interpolation, the first entry in table order whose source is above the value wins,
      // or at or above it when the boundary is included. With entries 10 (inclusive) and 20, the
      // value 10 takes the first and 15 takes the second. Without interpolation, only a whole
      // number exactly equal to an entry's source matches, so 2.5 always falls to the default.
      const bool hit = table.interpolation
                           ? (entry.includeBoundary ? *source <= entry.source : *source < entry.source)
                           : std::trunc(*source) == *source && *source == entry.source;
      if (hit) {
        target = &entry.target;
        break;
      }
    }
  }
  // With no hit, the default is used if present; otherwise the result is NULL.
  if (target == nullptr && table.defaultValue) target = &*table.defaultValue;
  state.Set(identifier, target == nullptr ? Value::Null() : Value::Single(*target));
}

bool Is(const Node& rule, std::string_view name) { return rule.name == name; }

}  // namespace

RuleFlow RunRules(std::span<const Node> rules, RuleKind kind, ItemState& state, int depth) {
  // Going past the depth limit ends with Exit, which also stops the rules that enclose this list.
  if (depth > kMaxNodeDepth) {
    state.Note("processing rules nested too deeply were skipped");
    return RuleFlow::Exit;
  }
  const std::string condition = std::string(Prefix(kind)) + "Condition";
  for (const Node& rule : rules) {
    // Each rule uses one step. Running out of steps ends with Exit, so processing stops everywhere
    // rather than only in this list.
    if (!state.Step()) {
      state.Note("processing stopped: it took too many steps");
      return RuleFlow::Exit;
    }
    RuleFlow flow = RuleFlow::Continue;
    if (rule.name == condition) {
      flow = RunCondition(rule, kind, state, depth);
    } else if (rule.name == ExitName(kind)) {
      flow = RuleFlow::Exit;
    } else if (Is(rule, "responseProcessingFragment") || Is(rule, "outcomeProcessingFragment")) {
      // A fragment's children are run inline with the same kind, and either fragment name is
      // accepted in any kind of processing.
      flow = RunRules(rule.children, kind, state, depth + 1);
    } else if (Is(rule, "setOutcomeValue") && kind != RuleKind::Template) {
      state.Set(rule.Attribute("identifier"), RuleValue(rule, state, depth));
    } else if (Is(rule, "lookupOutcomeValue") && kind != RuleKind::Template) {
      LookUpOutcome(rule, state, depth);
    } else if (Is(rule, "setTemplateValue") && kind == RuleKind::Template) {
      state.Set(rule.Attribute("identifier"), RuleValue(rule, state, depth));
    } else if ((Is(rule, "setCorrectResponse") || Is(rule, "setDefaultValue")) &&
               kind == RuleKind::Template) {
      Value value = RuleValue(rule, state, depth);
      if (Declaration* declaration = state.FindMutable(rule.Attribute("identifier"))) {
        // A non-NULL value is given the declared cardinality before it is stored. An unknown
        // identifier silently discards the value.
        if (!value.null) value.cardinality = declaration->cardinality;
        (Is(rule, "setCorrectResponse") ? declaration->correctResponse
                                        : declaration->defaultValue) = std::move(value);
      }
    } else if (Is(rule, "templateConstraint") && kind == RuleKind::Template) {
      // A constraint that is NULL or not a single boolean counts as failed.
      if (!SingleBoolean(RuleValue(rule, state, depth)).value_or(false))
        flow = RuleFlow::ConstraintFailed;
    } else {
      state.Note("the rule " + rule.name + " is not evaluated");
    }
    // Anything other than Continue stops this list and is passed up to the caller.
    if (flow != RuleFlow::Continue) return flow;
  }
  return RuleFlow::Continue;
}

}  // namespace pellmark::qti2
