// Speed of the XML reader on a generated QTI text of about 50 MB, beside
// pugixml's default parse and libxml2's xmlReadMemory on the same bytes.
// Run with --benchmark_enable_random_interleaving=true and repetitions so
// that the cases share the machine's state fairly.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common/host.h"
#include "common/text_file.h"
#include "xml/xml_document.h"
#include "xml/xml_tokenizer.h"

namespace pellmark {
namespace {

// Appends `count` copies of a QTI item family in rotation: choice,
// multiple response, text entry, numeric entry and a rubric/hint/solution
// item, each with response processing and feedback. Indentation is kept
// and line breaks are left out, as the text-file rule leaves a real file.
std::string GenerateQti(size_t target_bytes) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<!DOCTYPE questestinterop SYSTEM \"ims_qtiasiv1p2.dtd\">"
      "<questestinterop>  <!-- generated for the benchmark -->";
  char buffer[64];
  for (unsigned n = 0; out.size() < target_bytes; ++n) {
    std::snprintf(buffer, sizeof buffer, "q%u", n);
    const std::string id = buffer;
    out += "  <item ident=\"" + id + "\" title=\"Question " + id +
           "\" maxattempts=\"3\">"
           "    <itemmetadata>      <qtimetadata>        <qtimetadatafield>"
           "          <fieldlabel>qmd_itemtype</fieldlabel>"
           "          <fieldentry>Logical Identifier</fieldentry>"
           "        </qtimetadatafield>      </qtimetadata>    </itemmetadata>"
           "    <presentation label=\"" + id + "\">      <flow>"
           "        <material>          <mattext texttype=\"text/plain\">"
           "Which of these is true about item " + id +
           "? Read &lt;all&gt; answers.</mattext>"
           "          <matimage imagtype=\"image/png\" uri=\"img/" + id +
           ".png\" width=\"120\" height=\"80\"/>        </material>";
    switch (n % 5) {
      case 0:
      case 1: {
        const char* cardinality = n % 5 == 0 ? "Single" : "Multiple";
        out += std::string("        <response_lid ident=\"RESP\" rcardinality=\"") +
               cardinality + "\">          <render_choice shuffle=\"Yes\">";
        for (char c = 'A'; c <= 'D'; ++c) {
          out += std::string("            <response_label ident=\"") + c +
                 "\">              <material><mattext><![CDATA[<b>Answer " + c +
                 "</b> for " + id + "]]></mattext></material>"
                 "            </response_label>";
        }
        out += "          </render_choice>        </response_lid>";
        break;
      }
      case 2:
        out +=
            "        <response_str ident=\"WORD\" rcardinality=\"Single\">"
            "          <render_fib fibtype=\"String\" prompt=\"Box\" rows=\"1\" "
            "columns=\"20\" maxchars=\"40\">            <response_label "
            "ident=\"W1\"/>          </render_fib>        </response_str>";
        break;
      case 3:
        out +=
            "        <response_num ident=\"NUM\" numtype=\"Decimal\">"
            "          <render_fib fibtype=\"Decimal\" columns=\"8\">"
            "            <response_label ident=\"N1\"/>          </render_fib>"
            "        </response_num>";
        break;
      default:
        out +=
            "        <rubric view=\"Candidate\"><material><mattext>Take your "
            "time.</mattext></material></rubric>"
            "        <response_lid ident=\"TF\"><render_choice>"
            "<response_label ident=\"T\"><material><mattext>True</mattext>"
            "</material></response_label><response_label ident=\"F\">"
            "<material><mattext>False</mattext></material></response_label>"
            "</render_choice></response_lid>";
        break;
    }
    out +=
        "      </flow>    </presentation>"
        "    <resprocessing>      <outcomes>        <decvar varname=\"SCORE\" "
        "vartype=\"Integer\" defaultval=\"0\" minvalue=\"0\" maxvalue=\"10\"/>"
        "      </outcomes>      <respcondition title=\"right\" continue=\"No\">"
        "        <conditionvar><varequal respident=\"RESP\">A</varequal>"
        "<not><varequal respident=\"RESP\">B</varequal></not></conditionvar>"
        "        <setvar action=\"Add\" varname=\"SCORE\">5</setvar>"
        "        <displayfeedback feedbacktype=\"Response\" linkrefid=\"OK\"/>"
        "      </respcondition>      <respcondition>        <conditionvar>"
        "<other/></conditionvar>        <displayfeedback linkrefid=\"NO\"/>"
        "      </respcondition>    </resprocessing>"
        "    <itemfeedback ident=\"OK\" view=\"Candidate\">      <material>"
        "<mattext>Well done.</mattext></material>    </itemfeedback>"
        "    <itemfeedback ident=\"NO\"><hint><hintmaterial><material><mattext>"
        "Look again.</mattext></material></hintmaterial></hint>"
        "<solution><solutionmaterial><material><mattext>It was A."
        "</mattext></material></solutionmaterial></solution></itemfeedback>"
        "  </item>";
  }
  out += "</questestinterop>";
  return out;
}

const std::string& QtiText() {
  static const std::string text = GenerateQti(50u << 20);
  return text;
}

// A content package manifest of about `target_bytes`: an organization
// whose items nest three deep, then resources of a few files each, with
// metadata and the indentation an authoring tool writes.
std::string GenerateManifest(size_t target_bytes) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<manifest identifier=\"MANIFEST1\" xmlns=\"http://www.imsglobal.org/"
      "xsd/imscp_v1p1\" xmlns:imsmd=\"http://www.imsglobal.org/xsd/imsmd_v1p2\">"
      "  <metadata><schema>IMS Content</schema><schemaversion>1.1.3"
      "</schemaversion></metadata>  <organizations default=\"ORG1\">"
      "    <organization identifier=\"ORG1\"><title>Course</title>";
  const size_t organization_share = target_bytes / 4;
  unsigned n = 0;
  for (; out.size() < organization_share; ++n) {
    const std::string id = std::to_string(n);
    out += "      <item identifier=\"I" + id + "\" isvisible=\"true\">"
           "<title>Week " + id + "</title>        <item identifier=\"J" + id +
           "\"><title>Reading &amp; notes " + id + "</title>"
           "          <item identifier=\"K" + id + "\" identifierref=\"R" + id +
           "\"><title>Page " + id + "</title></item>        </item>      </item>";
  }
  out += "    </organization>  </organizations>  <resources>";
  for (unsigned r = 0; out.size() < target_bytes; ++r) {
    const std::string id = std::to_string(r % n);
    out += "    <resource identifier=\"R" + std::to_string(r) +
           "\" type=\"webcontent\" href=\"pages/p" + id + ".html\">"
           "      <metadata><imsmd:lom><imsmd:general><imsmd:title>"
           "<imsmd:langstring xml:lang=\"en\">Page " + id +
           "</imsmd:langstring></imsmd:title></imsmd:general></imsmd:lom>"
           "</metadata>      <file href=\"pages/p" + id + ".html\"/>"
           "      <file href=\"images/i" + id + ".png\"/>"
           "      <file href=\"styles/s" + id + ".css\"/>"
           "      <dependency identifierref=\"R0\"/>    </resource>";
  }
  out += "  </resources></manifest>";
  return out;
}

const std::string& ManifestText() {
  static const std::string text = GenerateManifest(21u << 20);
  return text;
}

// The generated text has no final "<", so no box would be shown; a silent
// host keeps stderr clean all the same.
class SilentHost : public Host {
 public:
  MessageAnswer ShowMessage(std::string_view, MessageButtons) override {
    return MessageAnswer::Ok;
  }
};
SilentHost silent_host;

void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(QtiText().size()));
}

void BM_XmlDocumentParse(benchmark::State& state) {
  const std::string& text = QtiText();
  for (auto _ : state) {
    XmlDocument doc(&silent_host);
    doc.Parse(text);
    benchmark::DoNotOptimize(doc.BlockCount());
  }
  SetBytes(state);
  XmlDocument doc(&silent_host);
  doc.Parse(text);
  state.counters["blocks"] = doc.BlockCount();
  state.counters["list_bytes_per_block"] =
      static_cast<double>(doc.blocks().capacity() * sizeof(XmlBlock)) /
      doc.BlockCount();
}
BENCHMARK(BM_XmlDocumentParse)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tokenizer alone against its floor, one memchr pass for "<" over the
// same text: the text is handed in and taken back, so nothing is copied.
void Tokenize(benchmark::State& state, const std::string& source) {
  std::string text = source;
  XmlDocument doc(&silent_host);
  for (auto _ : state) {
    doc.Parse(std::move(text));
    benchmark::DoNotOptimize(doc.BlockCount());
    text = doc.ReleaseText();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(source.size()));
}

void MemchrFloor(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    size_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (const void* hit = std::memchr(at, '<', static_cast<size_t>(end - at))) {
      ++count;
      at = static_cast<const char*>(hit) + 1;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

void BM_TokenizeQti(benchmark::State& state) { Tokenize(state, QtiText()); }
void BM_MemchrFloorQti(benchmark::State& state) { MemchrFloor(state, QtiText()); }
void BM_TokenizeManifest(benchmark::State& state) { Tokenize(state, ManifestText()); }
void BM_MemchrFloorManifest(benchmark::State& state) {
  MemchrFloor(state, ManifestText());
}
BENCHMARK(BM_TokenizeQti)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemchrFloorQti)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TokenizeManifest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemchrFloorManifest)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each scanner on its own over the QTI text, into one reused block list:
// 0 run by run, 1 portable masks, 2 SSE2 masks, 3 AVX2 masks.
void BM_TokenizeQtiWith(benchmark::State& state) {
  const auto scanner = static_cast<XmlScanner>(state.range(0));
  if (!XmlScannerRuns(scanner)) {
    state.SkipWithError("this processor lacks the scanner's instructions");
    return;
  }
  std::vector<XmlBlock> blocks;
  for (auto _ : state) {
    TokenizeWith(scanner, QtiText(), &blocks);
    benchmark::DoNotOptimize(blocks.data());
  }
  SetBytes(state);
}
BENCHMARK(BM_TokenizeQtiWith)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every item, as the item list does: FindNext("item") from -1 to the end.
// The first walk fills the name cache; later walks compare cached names.
void FindAllItems(benchmark::State& state, bool cold) {
  XmlDocument doc(&silent_host);
  doc.Parse(QtiText());
  int items = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      doc.Parse(QtiText());
      state.ResumeTiming();
    }
    items = 0;
    for (int i = doc.FindNext("item", -1); i >= 0; i = doc.FindNext("item", i))
      ++items;
    benchmark::DoNotOptimize(items);
  }
  SetBytes(state);
  state.counters["items"] = items;
}
void BM_FindNextItemFirstWalk(benchmark::State& state) { FindAllItems(state, true); }
void BM_FindNextItemCached(benchmark::State& state) { FindAllItems(state, false); }
BENCHMARK(BM_FindNextItemFirstWalk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindNextItemCached)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ElementNameEveryBlock(benchmark::State& state) {
  XmlDocument doc(&silent_host);
  for (auto _ : state) {
    state.PauseTiming();
    doc.Parse(QtiText());
    state.ResumeTiming();
    size_t total = 0;
    for (int i = 0; i < doc.BlockCount(); ++i) total += doc.ElementName(i).size();
    benchmark::DoNotOptimize(total);
  }
  SetBytes(state);
}
BENCHMARK(BM_ElementNameEveryBlock)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PugixmlParseDefault(benchmark::State& state) {
  const std::string& text = QtiText();
  for (auto _ : state) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) state.SkipWithError(result.description());
    benchmark::DoNotOptimize(doc.first_child());
  }
  SetBytes(state);
}
BENCHMARK(BM_PugixmlParseDefault)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Libxml2ReadMemory(benchmark::State& state) {
  const std::string& text = QtiText();
  for (auto _ : state) {
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()),
                                  "bench.xml", nullptr, XML_PARSE_NONET);
    if (doc == nullptr) state.SkipWithError("libxml2 rejected the text");
    xmlFreeDoc(doc);
  }
  SetBytes(state);
}
BENCHMARK(BM_Libxml2ReadMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text-file rule against a bare read of the same file: dropping the
// line breaks should cost little beside the read itself.
// A temporary copy of the sample text with CR LF every 60 bytes, removed
// again when the program ends.
class SampleFile {
 public:
  SampleFile() {
    std::string with_breaks;
    const std::string& text = QtiText();
    with_breaks.reserve(text.size() + text.size() / 30);
    for (size_t i = 0; i < text.size(); i += 60) {
      with_breaks.append(text, i, 60);
      with_breaks += "\r\n";
    }
    path_ = "/tmp/pellmark_xml_bench_XXXXXX";
    const int fd = mkstemp(path_.data());
    if (fd < 0 || write(fd, with_breaks.data(), with_breaks.size()) !=
                      static_cast<ssize_t>(with_breaks.size())) {
      std::perror("xml_bench: cannot write the sample file");
      std::exit(1);
    }
    close(fd);
  }
  ~SampleFile() { unlink(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& QtiFileWithLineBreaks() {
  static const SampleFile file;
  return file.path();
}

int64_t FileSize(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : 0;
}

void BM_ReadTextFile(benchmark::State& state) {
  const std::string& path = QtiFileWithLineBreaks();
  for (auto _ : state) {
    std::string text, error;
    if (!ReadTextFile(path, &text, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * FileSize(path));
}
BENCHMARK(BM_ReadTextFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadFileBare(benchmark::State& state) {
  const std::string& path = QtiFileWithLineBreaks();
  const int64_t size = FileSize(path);
  for (auto _ : state) {
    std::string bytes(static_cast<size_t>(size), '\0');
    const int fd = open(path.c_str(), O_RDONLY);
    ssize_t got = 0;
    while (got < size) {
      const ssize_t n = read(fd, bytes.data() + got, static_cast<size_t>(size - got));
      if (n <= 0) break;
      got += n;
    }
    close(fd);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_ReadFileBare)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pellmark

BENCHMARK_MAIN();
