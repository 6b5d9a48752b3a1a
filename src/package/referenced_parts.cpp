#include "package/referenced_parts.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "common/ascii.h"
#include "common/host.h"
#include "common/text_encoding.h"
#include "common/text_file.h"
#include "common/white_space.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

// Enough for any package; one naming file after file stops here.
constexpr size_t kMaxOtherFiles = 16;

// "item" for an itemref, "section" for a sectionref, "" otherwise.
std::string_view KindNamedBy(std::string_view reference) {
  if (reference == "itemref") return "item";
  if (reference == "sectionref") return "section";
  return "";
}

// The elements of `kind` in `document` by their idents; the first wins.
void IndexIdents(const XmlDocument& document, std::string_view kind,
                 std::map<std::pair<std::string, std::string>, int>* index) {
  for (int e = document.FindNext(kind, -1); e != -1; e = document.FindNext(kind, e)) {
    const std::string ident = TrimmedText(document.Attribute(e, "ident"));
    if (!ident.empty()) index->emplace(std::pair(std::string(kind), ident), e);
  }
}

struct OtherFile {
  SilentHost quiet;
  XmlDocument document{&quiet};
  std::map<std::pair<std::string, std::string>, int> parts;  // (kind, ident)
};

}  // namespace

std::string WithPartsOfOtherFiles(const std::string& root, const std::string& href,
                                  std::string_view text,
                                  const std::vector<std::string>& qtiHrefs) {
  // Most texts reference nothing: they are not read twice.
  if (text.find("<itemref") == std::string_view::npos &&
      text.find("<sectionref") == std::string_view::npos)
    return "";
  SilentHost quiet;
  XmlDocument test(&quiet);
  test.Parse(std::string(text));
  std::map<std::pair<std::string, std::string>, int> own;
  IndexIdents(test, "item", &own);
  IndexIdents(test, "section", &own);
  std::vector<std::pair<int, std::pair<std::string, std::string>>> wanted;
  for (int e = 0; e < test.BlockCount(); ++e) {
    const XmlBlock& block = test.blocks()[static_cast<size_t>(e)];
    if (block.kind != StartTag && block.kind != EmptyTag) continue;
    const std::string_view kind = KindNamedBy(test.ElementName(e));
    if (kind.empty()) continue;
    std::pair<std::string, std::string> key(std::string(kind),
                                            TrimmedText(test.Attribute(e, "linkrefid")));
    if (!key.second.empty() && !own.contains(key)) wanted.emplace_back(e, std::move(key));
  }
  if (wanted.empty()) return "";

  const std::string charset = AsciiUppered(PageCharsetForText(test.text()));
  std::vector<std::unique_ptr<OtherFile>> files;
  for (const std::string& other : qtiHrefs) {
    if (other == href || files.size() == kMaxOtherFiles) continue;
    std::string otherText, error;
    if (!ReadTextFileInFolder(root, other, &otherText, &error)) continue;
    if (AsciiUppered(PageCharsetForText(otherText)) != charset) continue;
    auto file = std::make_unique<OtherFile>();
    file->document.Parse(std::move(otherText));
    IndexIdents(file->document, "item", &file->parts);
    IndexIdents(file->document, "section", &file->parts);
    files.push_back(std::move(file));
  }

  std::string whole;
  size_t copied = 0;
  std::set<std::pair<const OtherFile*, int>> placed;
  for (const auto& [reference, key] : wanted) {
    const size_t start = test.blocks()[static_cast<size_t>(reference)].start;
    // A reference inside a section already put in place went with it.
    if (start < copied) continue;
    for (const std::unique_ptr<OtherFile>& file : files) {
      const auto found = file->parts.find(key);
      if (found == file->parts.end()) continue;
      if (!placed.emplace(file.get(), found->second).second) break;
      whole.append(test.text(), copied, start - copied);
      whole += file->document.ElementXml(found->second);
      copied = test.ElementEnd(reference);
      break;
    }
  }
  if (copied == 0) return "";
  whole.append(test.text(), copied);
  return whole;
}

}  // namespace pellmark
