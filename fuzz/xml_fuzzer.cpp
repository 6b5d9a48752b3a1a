// Tokenizes arbitrary bytes and runs every query with indices and names
// taken from the input, checking the invariants that callers rely on; also
// checks the line-break dropping of the text-file rule on the same bytes,
// and that every scanner splits the bytes as the run-by-run one does.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/host.h"
#include "common/text_file.h"
#include "xml/xml_document.h"
#include "xml/xml_tokenizer.h"

namespace {

class ScriptedHost : public pellmark::Host {
 public:
  explicit ScriptedHost(bool ok) : ok_(ok) {}
  pellmark::MessageAnswer ShowMessage(std::string_view,
                                      pellmark::MessageButtons) override {
    return ok_ ? pellmark::MessageAnswer::Ok : pellmark::MessageAnswer::Cancel;
  }

 private:
  bool ok_;
};

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsElement(const pellmark::XmlDocument& doc, int index) {
  const int32_t kind = doc.blocks()[static_cast<size_t>(index)].kind;
  return kind == pellmark::StartTag || kind == pellmark::EmptyTag;
}

void CheckFound(const pellmark::XmlDocument& doc, int found) {
  Check(found == -1 || (found >= 0 && found < doc.BlockCount() &&
                        IsElement(doc, found)));
}

int PickIndex(FuzzedDataProvider& input, int count) {
  switch (input.ConsumeIntegralInRange<int>(0, 5)) {
    case 0: return -1;
    case 1: return -2;
    case 2: return count;
    case 3: return input.PickValueInArray({INT_MIN, INT_MAX, count + 1});
    default: return input.ConsumeIntegralInRange<int>(-1, count);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  ScriptedHost host(input.ConsumeBool());
  const std::string name = input.ConsumeRandomLengthString(12);
  const std::string text = input.ConsumeRandomLengthString(size);
  const int queries = input.ConsumeIntegralInRange<int>(0, 64);

  // The text-file rule: its fast path must agree with a plain filter.
  std::string joined = text;
  pellmark::DropLineBreaks(&joined);
  std::string filtered;
  for (char c : text)
    if (c != '\r' && c != '\n') filtered += c;
  Check(joined == filtered);

  pellmark::XmlDocument doc(&host);
  doc.Parse(text);
  const int count = doc.BlockCount();

  // Every scanner finds the blocks of the run-by-run one.
  std::vector<pellmark::XmlBlock> expected, found;
  pellmark::TokenizeWith(pellmark::XmlScanner::RunByRun, text, &expected);
  for (pellmark::XmlScanner scanner :
       {pellmark::XmlScanner::PortableMasks, pellmark::XmlScanner::Sse2Masks,
        pellmark::XmlScanner::Avx2Masks}) {
    if (!pellmark::XmlScannerRuns(scanner)) continue;
    pellmark::TokenizeWith(scanner, text, &found);
    Check(found.size() == expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
      Check(found[i].start == expected[i].start && found[i].length == expected[i].length &&
            found[i].depth == expected[i].depth && found[i].kind == expected[i].kind);
    }
  }

  // Blocks lie inside the text, in order, without overlapping.
  size_t previous_end = 0;
  for (const pellmark::XmlBlock& block : doc.blocks()) {
    Check(block.start >= previous_end && block.length > 0);
    Check(size_t{block.start} + block.length <= doc.text().size());
    previous_end = size_t{block.start} + block.length;
  }

  for (int i = 0; i < queries && input.remaining_bytes() > 0; ++i) {
    const int index = PickIndex(input, count);
    const int after = PickIndex(input, count);
    const std::string block_text = doc.BlockText(index);
    const std::string xml = doc.ElementXml(index);
    Check(xml.compare(0, block_text.size(), block_text) == 0);
    const std::string element_name = doc.ElementName(index);
    Check(element_name == doc.ElementName(index));
    CheckFound(doc, doc.FindChild(index, name));
    CheckFound(doc, doc.FindSibling(index, name));
    CheckFound(doc, doc.FindDescendant(index, after, name));
    const int next = doc.FindNext(name, after);
    CheckFound(doc, next);
    if (next >= 0) Check(doc.ElementName(next) == name);
    const std::string value = doc.Attribute(index, name);
    Check(value.size() <= block_text.size());
    doc.AttributeInt(index, name, 7);
    doc.ElementText(index);
  }
  return 0;
}
