#include "lms/d2l_package.h"

#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "common/ascii.h"
#include "common/host.h"
#include "common/text_encoding.h"
#include "common/text_file.h"
#include "common/white_space.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

// Enough for any quiz; a hostile one naming file after file stops here.
constexpr size_t kMaxReferencedFiles = 16;

// A file that references lead into, read once, its items by the names
// references use.
struct ReferencedFile {
  SilentHost quiet;
  XmlDocument document{&quiet};
  bool usable = false;
  std::map<std::string, int, std::less<>> items;  // label, else ident
  std::set<int> placed;  // each item goes into the quiz once
};

// The file a reference names: D2L writes it in a `file` element of its
// own namespace inside the itemref; "" when there is none.
std::string FileNamedBy(const XmlDocument& quiz, int itemref) {
  for (int child = quiz.FindChild(itemref, ""); child != -1; child = quiz.FindSibling(child, "")) {
    const std::string name = quiz.ElementName(child);
    if (name.ends_with(":file")) return TrimmedText(quiz.Attribute(child, "href"));
  }
  return "";
}

// The child of the reference `itemref` named `name` in D2L's namespace
// (any prefix), as written; "" when there is none.
std::string D2lChild(const XmlDocument& quiz, int itemref, std::string_view name) {
  for (int child = quiz.FindChild(itemref, ""); child != -1; child = quiz.FindSibling(child, "")) {
    const std::string element = quiz.ElementName(child);
    const size_t colon = element.find(':');
    if (colon != std::string::npos && std::string_view(element).substr(colon + 1) == name)
      return quiz.ElementXml(child);
  }
  return "";
}

// `reference` (D2L may write "\" between folders) relative to the folder
// of the package file `href`.
std::string BesideFile(std::string_view href, std::string reference) {
  for (char& c : reference)
    if (c == '\\') c = '/';
  const size_t slash = href.rfind('/');
  if (slash == std::string_view::npos) return reference;
  return std::string(href.substr(0, slash + 1)) + reference;
}

void ReadItems(const std::string& root, const std::string& href, std::string_view quizCharset,
               ReferencedFile* file) {
  std::string text, error;
  if (!ReadTextFileInFolder(root, href, &text, &error)) return;
  // Items are copied as bytes: both files must be written alike.
  if (AsciiUppered(PageCharsetForText(text)) != quizCharset) return;
  file->document.Parse(std::move(text));
  file->usable = true;
  for (int item = file->document.FindNext("item", -1); item != -1;
       item = file->document.FindNext("item", item)) {
    for (const char* name : {"label", "ident"}) {
      const std::string value = TrimmedText(file->document.Attribute(item, name));
      if (!value.empty()) file->items.emplace(value, item);
    }
  }
}

}  // namespace

std::string D2lPackageRule::WithReferencedItems(const std::string& root, const std::string& href,
                                                const std::string& text) const {
  // Most quizzes reference nothing: they are not read twice.
  if (text.find("<itemref") == std::string::npos) return "";
  SilentHost quiet;
  XmlDocument quiz(&quiet);
  quiz.Parse(text);
  const std::string charset = AsciiUppered(PageCharsetForText(quiz.text()));
  std::map<std::string, std::unique_ptr<ReferencedFile>> files;
  std::string whole;
  size_t copied = 0;
  for (int ref = quiz.FindNext("itemref", -1); ref != -1; ref = quiz.FindNext("itemref", ref)) {
    const std::string named = FileNamedBy(quiz, ref);
    if (named.empty()) continue;
    const std::string fileHref = BesideFile(href, named);
    auto found = files.find(fileHref);
    if (found == files.end()) {
      if (files.size() == kMaxReferencedFiles) continue;
      found = files.emplace(fileHref, std::make_unique<ReferencedFile>()).first;
      ReadItems(root, fileHref, charset, found->second.get());
    }
    ReferencedFile& file = *found->second;
    if (!file.usable) continue;
    const auto item = file.items.find(TrimmedText(quiz.Attribute(ref, "linkrefid")));
    const size_t start = quiz.blocks()[static_cast<size_t>(ref)].start;
    // A reference inside one already replaced (never D2L's) went with it.
    if (item == file.items.end() || start < copied || !file.placed.insert(item->second).second)
      continue;
    whole.append(quiz.text(), copied, start - copied);
    // The points the quiz gives the question ride on its reference: they
    // go into the item, first after its start tag, where the D2L rule
    // reads them before the library's weighting.
    std::string itemXml = file.document.ElementXml(item->second);
    const XmlBlock& startTag = file.document.blocks()[static_cast<size_t>(item->second)];
    if (startTag.kind == StartTag) itemXml.insert(startTag.length, D2lChild(quiz, ref, "points"));
    whole += itemXml;
    copied = quiz.ElementEnd(ref);
  }
  if (copied == 0) return "";
  whole.append(quiz.text(), copied);
  return whole;
}

}  // namespace pellmark
