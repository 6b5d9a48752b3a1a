// Speed of evaluating items: a typical one, and large ones whose growth
// must stay within what the linear variable and element lookups imply.

#include <benchmark/benchmark.h>

#include <string>

#include "common/host.h"
#include "pages/preview_and_evaluate.h"

namespace {

// One form body serves all three benchmarks: it answers B for response R, the only response in
// Choices().
const char kChoiceBody[] =
    "itemident=q&itm0_respidents=itm0_R+&itm0_R_rcode=lidscm"
    "&itm0_R_rinputs=itm0_R&itm0_R=B&Submit=Submit";

// Shared presentation: a single-cardinality list R with labels A, B and C.
std::string Choices() {
  return "<presentation><material><mattext>Pick one</mattext></material>"
         "<response_lid ident='R' rcardinality='Single'><render_choice>"
         "<response_label ident='A'><material><mattext>a</mattext></material>"
         "</response_label><response_label ident='B'><material><mattext>b"
         "</mattext></material></response_label><response_label ident='C'>"
         "<material><mattext>c</mattext></material></response_label>"
         "</render_choice></response_lid></presentation>";
}

std::string TypicalItem() {
  std::string conditions;
  // With the answer B, the first three groups are true; the fourth wraps an empty not, and the
  // fifth is other.
  const char* groups[] = {
      "<and><varequal respident='R'>B</varequal><not><varequal "
      "respident='R'>A</varequal></not></and>",
      "<or><varequal respident='R'>C</varequal><varequal "
      "respident='R'>B</varequal></or>",
      "<not><or><varequal respident='R'>A</varequal><varequal "
      "respident='R'>C</varequal></or></not>",
      "<and><or><varequal respident='R'>B</varequal></or><not/></and>",
      "<other/>",
  };
  for (const char* g : groups) {
    // continue='Yes' makes evaluation go on past a true condition, so all five are evaluated and
    // each true one adds 1 and shows feedback fb.
    conditions += "<respcondition continue='Yes'><conditionvar>";
    conditions += g;
    conditions +=
        "</conditionvar><setvar action='Add'>1</setvar><displayfeedback "
        "linkrefid='fb'/></respcondition>";
  }
  return "<item ident='q'>" + Choices() +
         "<resprocessing><outcomes><decvar vartype='Decimal' maxvalue='10'/>"
         "</outcomes>" +
         conditions +
         "</resprocessing><itemfeedback ident='fb'><material><mattext>Well "
         "done</mattext></material></itemfeedback></item>";
}

// `conditions` respconditions that all run (continue="Yes"), spread over
// `conditions` / 10 variables.
std::string LargeItem(int conditions) {
  // One variable per ten conditions: the Range below of 1,250 to 10,000 conditions gives 125 to
  // 1,000 variables.
  int variables = conditions / 10;
  std::string item = "<item ident='big'>" + Choices() +
                     "<resprocessing><outcomes>";
  for (int v = 0; v < variables; ++v)
    item += "<decvar varname='V" + std::to_string(v) + "'/>";
  item += "</outcomes>";
  for (int c = 0; c < conditions; ++c) {
    // B is neither A nor C, so the not of C makes every condition true, and condition c adds 1 to
    // V(c % variables); with 1,250 conditions, condition 130 writes V5 and each variable gets ten
    // adds.
    item +=
        "<respcondition continue='Yes'><conditionvar><or><varequal "
        "respident='R'>A</varequal><not><varequal respident='R'>C</varequal>"
        "</not></or></conditionvar><setvar varname='V" +
        std::to_string(c % variables) +
        "' action='Add'>1</setvar></respcondition>";
  }
  return item + "</resprocessing></item>";
}

// `conditions` respconditions that all run and each show the one
// itemfeedback, which stands after them all.
std::string FeedbackItem(int conditions) {
  std::string item = "<item ident='fb'>" + Choices() +
                     "<resprocessing><outcomes><decvar/></outcomes>";
  for (int c = 0; c < conditions; ++c) {
    item +=
        "<respcondition continue='Yes'><conditionvar><varequal respident='R'>"
        "B</varequal></conditionvar><displayfeedback linkrefid='well'/>"
        "</respcondition>";
  }
  // The itemfeedback follows all conditions, so every displayfeedback refers to an element further
  // on in the item.
  return item +
         "</resprocessing><itemfeedback ident='well'><material><mattext>Well "
         "done</mattext></material></itemfeedback></item>";
}

void BM_EvaluateTypicalItem(benchmark::State& state) {
  pellmark::SilentHost host;
  std::string item = TypicalItem();
  for (auto _ : state) {
    // The result goes through DoNotOptimize so the evaluation is not dropped; the host and item
    // are made once, outside the loop.
    benchmark::DoNotOptimize(
        pellmark::EvaluateItem(kChoiceBody, item, "file:///b/", 0, &host));
  }
}
BENCHMARK(BM_EvaluateTypicalItem)->Unit(benchmark::kMicrosecond);

void BM_EvaluateLargeItem(benchmark::State& state) {
  pellmark::SilentHost host;
  std::string item = LargeItem(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        pellmark::EvaluateItem(kChoiceBody, item, "file:///b/", 0, &host));
  }
  // Complexity() fits the times against this N; with RangeMultiplier(2) the sizes are 1,250,
  // 2,500, 5,000 and 10,000.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EvaluateLargeItem)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_EvaluateFeedbackInEveryCondition(benchmark::State& state) {
  pellmark::SilentHost host;
  std::string item = FeedbackItem(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        pellmark::EvaluateItem(kChoiceBody, item, "file:///b/", 0, &host));
  }
  // Sizes here are 2,500, 5,000, 10,000 and 20,000 conditions, each showing the same feedback.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EvaluateFeedbackInEveryCondition)
    ->RangeMultiplier(2)
    ->Range(2500, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
