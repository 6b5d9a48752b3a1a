// Building the item pages of a large QTI file: the list, and the preview and
// result of the last item, which the lookup by ident reaches last.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "common/host.h"
#include "document/pellmark_doc.h"
#include "document/page_builders.h"

namespace pellmark {
namespace {

// Number of items in the large file; kLastIdent below is derived from it, so with 10,000 the last
// item is "item9999".
constexpr int kItemCount = 10000;

// About 5 KB per item: a long stem, four choices, four conditions and
// feedback, so 10,000 items make a file of about 50 MB.
std::string MakeItem(int n) {
  std::string ident = "item" + std::to_string(n);
  std::string item = "<item ident='" + ident + "' title='Question " +
                     std::to_string(n) + "'>\n<presentation>\n<material><mattext>";
  // Sixty copies of this 57-character sentence make a stem of 3,420 bytes, most of the roughly 5
  // KB per item.
  for (int i = 0; i < 60; ++i)
    item += "Lorem ipsum dolor sit amet, consectetur adipiscing elit. ";
  item += "</mattext></material>\n<response_lid ident='R' rcardinality='Single'>"
          "<render_choice>\n";
  // Label idents are the single letters A to D; the form that BM_ResultOfLastItem posts selects A
  // through "itm0_R=A".
  for (char c = 'A'; c <= 'D'; ++c) {
    item += "<response_label ident='";
    item += c;
    item += "'><material><mattext>Choice ";
    item += c;
    item += "</mattext></material></response_label>\n";
  }
  item += "</render_choice></response_lid>\n</presentation>\n<resprocessing>\n"
          "<outcomes><decvar varname='SCORE' vartype='Integer' defaultval='0'/>"
          "</outcomes>\n";
  // Only choice A's condition adds 1 to SCORE and the others add 0; BM_ResultOfLastItem posts A
  // and looks for "SCORE = 1<br>" before it times anything.
  for (char c = 'A'; c <= 'D'; ++c) {
    item += "<respcondition><conditionvar><varequal respident='R'>";
    item += c;
    item += "</varequal></conditionvar><setvar action='Add' varname='SCORE'>";
    item += c == 'A' ? "1" : "0";
    item += "</setvar><displayfeedback linkrefid='FB";
    item += c;
    item += "'/></respcondition>\n";
  }
  item += "</resprocessing>\n";
  // The feedback blocks FBA to FBD follow resprocessing, each matching the linkrefid of the
  // condition with the same letter.
  for (char c = 'A'; c <= 'D'; ++c) {
    item += "<itemfeedback ident='FB";
    item += c;
    item += "'><material><mattext>Feedback for choice ";
    item += c;
    item += "</mattext></material></itemfeedback>\n";
  }
  item += "</item>\n";
  return item;
}

// Writes the large file once into a fresh folder below the system temporary directory and removes
// that folder when destroyed.
class LargeQtiFile {
 public:
  LargeQtiFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pages_bench_XXXXXX").string();
    // mkdtemp fills in the XXXXXX of pattern in place, so pattern then names the created folder;
    // without it none of the large-file benchmarks can run, hence the abort.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    directory_ = pattern;
    path_ = directory_ + "/large.xml";
    std::ofstream out(path_, std::ios::binary);
    out << "<?xml version='1.0'?>\n<questestinterop>\n";
    // Items are streamed out one at a time, so the whole 50 MB is never held as one string.
    for (int n = 0; n < kItemCount; ++n) out << MakeItem(n);
    out << "</questestinterop>\n";
  }
  ~LargeQtiFile() { std::filesystem::remove_all(directory_); }
  const std::string& path() const { return path_; }

 private:
  std::string directory_;
  std::string path_;
};

// Built at static initialisation, before any benchmark runs; the preview and result benchmarks ask
// for the item written last.
const std::string kLastIdent = "item" + std::to_string(kItemCount - 1);

// A function-local static: the file is written on the first call only, so a run filtered to the
// short-item or calculated-item benchmarks never writes it, and it is removed at exit.
const LargeQtiFile& TheFile() {
  static LargeQtiFile file;
  return file;
}

// BM_OpenFile needs only the path, since it opens a document of its own in every iteration.
const std::string& LoadedDocumentPath() { return TheFile().path(); }

// Opens the large file once, on first use, and hands the same document to the three page
// benchmarks so that none of them times the parsing. The host is static so it lives as long as the
// document, which is kept for the whole run; a failed open or a file not taken as a QTI file
// aborts.
CPellmarkDoc& LoadedDocument() {
  static StderrHost host;
  static CPellmarkDoc* doc = [] {
    auto* d = new CPellmarkDoc(host);
    if (!d->OnOpenDocument(TheFile().path()) ||
        d->GetDocumentKind() != QtiFile)
      std::abort();
    return d;
  }();
  return *doc;
}

void BM_ItemListPage(benchmark::State& state) {
  CPellmarkDoc& doc = LoadedDocument();
  // Only the list page is timed; DoNotOptimize keeps its result from being dropped.
  for (auto _ : state) benchmark::DoNotOptimize(BuildItemListPage(doc));
}
BENCHMARK(BM_ItemListPage)->Unit(benchmark::kMillisecond);

void BM_PreviewOfLastItem(benchmark::State& state) {
  CPellmarkDoc& doc = LoadedDocument();
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildItemPreviewPage(doc, kLastIdent));
}
BENCHMARK(BM_PreviewOfLastItem)->Unit(benchmark::kMillisecond);

void BM_ResultOfLastItem(benchmark::State& state) {
  CPellmarkDoc& doc = LoadedDocument();
  // What the pane posts for choice A, with its terminating zero byte.
  std::string posted = "itemident=" + kLastIdent +
                       "&itm0_respidents=itm0_R+&itm0_R_rcode=lidscm"
                       "&itm0_R_rinputs=itm0_R&itm0_R=A&Submit=Submit";
  posted.push_back('\0');
  // One untimed call first proves that the lookup reached the last item and scored it; otherwise
  // the benchmark is skipped instead of timing a page that holds no result.
  if (BuildItemResultPage(doc, posted, kLastIdent).find("SCORE = 1<br>") ==
      std::string::npos) {
    state.SkipWithError("the last item was not evaluated");
    return;
  }
  // Each iteration rebuilds the whole result page from the same posted form and ident.
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildItemResultPage(doc, posted, kLastIdent));
}
BENCHMARK(BM_ResultOfLastItem)->Unit(benchmark::kMillisecond);

// A QTI file in a folder of its own, written by `write`, removed again at
// the end.
class ScratchQtiFile {
 public:
  explicit ScratchQtiFile(const std::function<void(std::ostream&)>& write) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pages_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    directory_ = pattern;
    path_ = directory_ + "/items.xml";
    // The stream is closed when out goes out of scope at the end of the constructor, so the file
    // is complete before any caller opens path().
    std::ofstream out(path_, std::ios::binary);
    write(out);
  }
  ~ScratchQtiFile() { std::filesystem::remove_all(directory_); }
  const std::string& path() const { return path_; }

 private:
  std::string directory_;
  std::string path_;
};

// The item list alone for 10,000 and 100,000 short items, each a title,
// a stem and two choices, so that the list's own work shows rather than the
// reading of a large file.
void WriteShortItems(std::ostream& out, int count) {
  out << "<?xml version='1.0'?>\n<questestinterop>\n";
  for (int n = 0; n < count; ++n) {
    // Idents run i0, i1 and so on; the items carry no resprocessing, only a title, a stem and two
    // empty labels.
    out << "<item ident='i" << n << "' title='Question " << n
        << "'><presentation><material><mattext>Which is right for " << n
        << "?</mattext></material><response_lid ident='R'><render_choice>"
           "<response_label ident='A'/><response_label ident='B'/>"
           "</render_choice></response_lid></presentation></item>\n";
  }
  out << "</questestinterop>\n";
}

void BM_ItemListOfShortItems(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // The file is written before the timing loop and removed when the function returns, so neither
  // writing nor opening is measured.
  const ScratchQtiFile file([count](std::ostream& out) { WriteShortItems(out, count); });
  StderrHost host;
  CPellmarkDoc doc(host);
  // SkipWithError rather than abort lets the other benchmarks in the run go on.
  if (!doc.OnOpenDocument(file.path()) || doc.GetDocumentKind() != QtiFile) {
    state.SkipWithError("cannot open the short items");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(BuildItemListPage(doc));
  // Records the item count, 10,000 or 100,000 from Arg, next to the time.
  state.counters["items"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ItemListOfShortItems)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The preview of a Canvas calculated question with 10,000 variable sets
// (about 1 MB of item): the page reads the whole item, though it shows only
// the first set.
void WriteCalculatedItem(std::ostream& out, int sets) {
  out << "<?xml version='1.0'?>\n<questestinterop><assessment ident='a'><section ident='s'>\n"
         "<item ident='calc' title='Question'><itemmetadata><qtimetadata><qtimetadatafield>"
         "<fieldlabel>question_type</fieldlabel><fieldentry>calculated_question</fieldentry>"
         "</qtimetadatafield></qtimetadata></itemmetadata>\n<presentation><material>"
         "<mattext texttype='text/html'>&lt;p&gt;The weight is [w] kg. What is double the "
         "weight?&lt;/p&gt;</mattext></material><response_str ident='response1' "
         "rcardinality='Single'><render_fib fibtype='Decimal'><response_label ident='answer1'/>"
         "</render_fib></response_str></presentation>\n<resprocessing><outcomes>"
         "<decvar maxvalue='100' minvalue='0' varname='SCORE' vartype='Decimal'/></outcomes>"
         "<respcondition title='correct'><conditionvar><other/></conditionvar>"
         "<setvar varname='SCORE' action='Set'>100</setvar></respcondition></resprocessing>\n"
         "<itemproc_extension><calculated><answer_tolerance>0</answer_tolerance><formulas "
         "decimal_places='1'><formula>w*2</formula></formulas><vars><var name='w' scale='0'>"
         "<min>10</min><max>100</max></var></vars><var_sets>\n";
  // Set n gives w the value 10 + n % 90, cycling through 10 to 99 within the declared min and max,
  // and an answer of twice w; for n = 95, w is 15 and the answer 30.0.
  for (int n = 0; n < sets; ++n) {
    out << "  <var_set ident='set" << n << "'>\n    <var name='w'>" << 10 + n % 90
        << "</var>\n    <answer>" << 2 * (10 + n % 90) << ".0</answer>\n  </var_set>\n";
  }
  out << "</var_sets></calculated></itemproc_extension></item>\n"
         "</section></assessment></questestinterop>\n";
}

void BM_PreviewOfCalculatedItem(benchmark::State& state) {
  const int sets = static_cast<int>(state.range(0));
  const ScratchQtiFile file([sets](std::ostream& out) { WriteCalculatedItem(out, sets); });
  StderrHost host;
  CPellmarkDoc doc(host);
  // The untimed preview must contain "<input" before timing starts; a document that opens but
  // yields no input element is skipped.
  if (!doc.OnOpenDocument(file.path()) || doc.GetDocumentKind() != QtiFile ||
      BuildItemPreviewPage(doc, "calc").find("<input") == std::string::npos) {
    state.SkipWithError("cannot preview the calculated item");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(BuildItemPreviewPage(doc, "calc"));
}
BENCHMARK(BM_PreviewOfCalculatedItem)->Arg(10000)->Unit(benchmark::kMillisecond);

// For scale: reading and parsing the file, which comes before every page.
void BM_OpenFile(benchmark::State& state) {
  const std::string& path = LoadedDocumentPath();
  StderrHost host;
  for (auto _ : state) {
    // A new document in each iteration, so every iteration reads and parses the whole file again.
    CPellmarkDoc doc(host);
    benchmark::DoNotOptimize(doc.OnOpenDocument(path));
  }
  // Size in megabytes of 10^6 bytes, about 50 for 10,000 items.
  state.counters["file_MB"] =
      static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
// Three iterations only, since each one parses the whole large file.
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pellmark

BENCHMARK_MAIN();
