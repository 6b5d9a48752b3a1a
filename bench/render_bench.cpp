/*
 * Times ItemRenderer on a small item that mixes several kinds of content, on a choice list of
 * 2,000 or 8,000 long labels with and without shuffling, and on that list in review mode after a
 * form body has been decoded into the renderer. Two more benchmarks compare two ways of loading a
 * calculated item from its parsed file, and one times SubmittedForm decoding alone. Inputs are
 * built before each timing loop, and a new renderer is made in every iteration, so each timed pass
 * loads and renders from scratch.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "render/item_renderer.h"
#include "xml/xml_document.h"
#include "form/submitted_form.h"

namespace pellmark {
namespace {

// Mixes a rubric, an HTML stem in CDATA, an image, a shuffled list of five labels of which E
// carries rshuffle='No', and a fill-in blank of at most 20 characters, so that one render meets
// each of these.
const char kTypicalItem[] =
    "<item ident='typical' title='Capitals'>"
    "<rubric view='Candidate'><material><mattext>Answer both questions."
    "</mattext></material></rubric>"
    "<presentation>"
    "<material><mattext texttype='text/html'><![CDATA[<b>Which city is the "
    "capital of France?</b>]]></mattext><matimage uri='images/map.png' "
    "width='200' height='120'/></material>"
    "<response_lid ident='CAP' rcardinality='Single'>"
    "<render_choice shuffle='Yes'>"
    "<response_label ident='A'><material><mattext>Paris</mattext></material>"
    "</response_label>"
    "<response_label ident='B'><material><mattext>Lyon</mattext></material>"
    "</response_label>"
    "<response_label ident='C'><material><mattext>Marseille</mattext>"
    "</material></response_label>"
    "<response_label ident='D'><material><mattext>Toulouse</mattext>"
    "</material></response_label>"
    "<response_label ident='E' rshuffle='No'><material><mattext>None of "
    "these</mattext></material></response_label>"
    "</render_choice></response_lid>"
    "<material><mattext>Name its river.</mattext></material>"
    "<response_str ident='RIVER'><render_fib maxchars='20'>"
    "<response_label ident='R'/></render_fib></response_str>"
    "</presentation>"
    "<resprocessing><outcomes><decvar/></outcomes></resprocessing>"
    "</item>";

// One choice list with a paragraph per label: 2,000 labels make about 1 MB.
std::string LargeItem(int labels, bool shuffle) {
  // With its tags each label comes to about 540 bytes, so 2,000 labels give about 1 MB and 8,000
  // about 4 MB.
  const std::string filler(440, 'x');
  std::string item = "<item ident='large'><presentation>"
                     "<response_lid ident='BIG' rcardinality='Multiple'>"
                     "<render_choice shuffle='";
  item += shuffle ? "Yes" : "No";
  item += "'>";
  for (int i = 0; i < labels; ++i) {
    item += "<response_label ident='L" + std::to_string(i) +
            "'><material><mattext>Choice " + std::to_string(i) + " " + filler +
            "</mattext></material></response_label>";
  }
  item += "</render_choice></response_lid></presentation></item>";
  return item;
}

void RenderOnce(benchmark::State& state, const std::string& item) {
  for (auto _ : state) {
    ItemRenderer renderer;
    // A fixed seed source, so every iteration of a shuffled render starts from the same seed.
    renderer.SetShuffleSeedSource([] { return 42u; });
    renderer.LoadItem(item);
    renderer.SetBaseLocation("/tmp/items/");
    std::string page = renderer.Render(0);
    benchmark::DoNotOptimize(page);
  }
  // Counts the item's bytes, so results read as item text rendered per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(item.size()));
}

void BM_RenderTypicalItem(benchmark::State& state) {
  RenderOnce(state, kTypicalItem);
}
BENCHMARK(BM_RenderTypicalItem)->Unit(benchmark::kMicrosecond);

void BM_RenderLargeItem(benchmark::State& state) {
  // range(0) is the label count and range(1) the shuffle flag, as in the Args below.
  RenderOnce(state, LargeItem(static_cast<int>(state.range(0)),
                              state.range(1) != 0));
}
// Label count, shuffled; the 8,000-label runs show the growth is linear.
BENCHMARK(BM_RenderLargeItem)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({8000, 0})
    ->Args({8000, 1})
    ->Unit(benchmark::kMillisecond);

// The result page: a decoded body restores 2,000 ticked boxes and the order.
void BM_RenderLargeItemInReview(benchmark::State& state) {
  const std::string item = LargeItem(2000, true);
  // The shuffle field for the list holds 1999 down to 0, each followed by '+', giving "1999+1998+"
  // and so on to "0+".
  std::string body = "itm0_BIG_L1999_shuffle=";
  for (int i = 1999; i >= 0; --i) body += std::to_string(i) + "+";
  // i steps by 2, so 1,000 fields tick L0, L2 and so on to L1998, each with its own ident as
  // value.
  for (int i = 0; i < 2000; i += 2) {
    body += "&itm0_BIG_L" + std::to_string(i) + "=L" + std::to_string(i);
  }
  for (auto _ : state) {
    ItemRenderer renderer;
    // The body is decoded into the renderer before the item is loaded and review mode is set.
    renderer.Decode(body, 0);
    renderer.LoadItem(item);
    renderer.SetReviewMode(true);
    std::string page = renderer.Render(0);
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_RenderLargeItemInReview)->Unit(benchmark::kMillisecond);

// Loading a Canvas calculated question with 10,000 variable sets (about
// 1 MB) out of the file that holds it: 0 writes the item's XML out and
// splits it again, as pages once did; 1 copies its blocks over.
void BM_LoadCalculatedItem(benchmark::State& state) {
  std::string text =
      "<questestinterop><item ident='calc'><presentation><material><mattext>What is "
      "double [w]?</mattext></material><response_str ident='r'><render_fib/></response_str>"
      "</presentation><itemproc_extension><calculated><var_sets>\n";
  for (int n = 0; n < 10000; ++n) {
    text += "  <var_set ident='set" + std::to_string(n) + "'>\n    <var name='w'>" +
            std::to_string(10 + n % 90) + "</var>\n    <answer>" +
            std::to_string(2 * (10 + n % 90)) + ".0</answer>\n  </var_set>\n";
  }
  text += "</var_sets></calculated></itemproc_extension></item></questestinterop>";
  // Parsed once, outside the loop, so only the loading from the parsed file is timed.
  XmlDocument file;
  file.Parse(text);
  const int item = file.FindNext("item", -1);
  const bool copied = state.range(0) != 0;
  for (auto _ : state) {
    ItemRenderer renderer;
    if (copied)
      renderer.LoadItem(ItemSource(file, item));
    else
      renderer.LoadItem(file.ElementXml(item));
    // Reading the block count keeps the load from being optimised away.
    benchmark::DoNotOptimize(renderer.Document().BlockCount());
  }
}
BENCHMARK(BM_LoadCalculatedItem)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DecodeForm(benchmark::State& state) {
  std::string body = "itm0_respidents=itm0_BIG+&itm0_BIG_rcode=lidmcm&"
                     "itm0_BIG_rinputs=";
  for (int i = 0; i < 2000; ++i) body += "itm0_BIG_L" + std::to_string(i) + "+";
  for (int i = 0; i < 2000; i += 2) {
    // Values carry a %20 escape, and rinputs above lists all 2,000 label fields, though only half
    // of them get a value.
    body += "&itm0_BIG_L" + std::to_string(i) + "=L%20" + std::to_string(i);
  }
  for (auto _ : state) {
    SubmittedForm form;
    form.Decode(body, 0);
    benchmark::DoNotOptimize(form.responses);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_DecodeForm)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellmark
BENCHMARK_MAIN();
