/*
 * Reads a QTI test's structure into a flat list of TestEntry records in document order.
 * EntryReader walks the tree depth-first and keeps a stack of the enclosing section identifiers,
 * which each new entry copies, so every item knows its sections outermost first. ReadTestEntries
 * builds one reader, walks from the root and moves the list out.
 */
#include "qti2/qti2_test_file.h"

#include <cmath>
#include <optional>

#include "common/white_space.h"
#include "qti2/qti2_names.h"
#include "qti2/qti2_value.h"

namespace pellmark::qti2 {

namespace {

bool IsElement(const XmlDocument& qti, int block) {
  const int16_t kind = qti.blocks()[static_cast<size_t>(block)].kind;
  return kind == StartTag || kind == EmptyTag;
}

class EntryReader {
 public:
  explicit EntryReader(const XmlDocument& qti) : qti_(qti) {}

  void ReadChildren(int parent, int depth) {
    // Past kMaxTestDepth the subtree is skipped silently; the entries already added stay.
    if (depth > kMaxTestDepth) return;
    for (int child = qti_.FindChild(parent, ""); child != -1; child = qti_.FindSibling(child, "")) {
      if (!IsElement(qti_, child)) continue;
      const std::string name = ElementName(qti_.ElementName(child));
      if (name == "testPart") {
        Add(TestEntry::Part, child, depth);
        ReadChildren(child, depth + 1);
      } else if (name == "assessmentSection") {
        // Add returns a reference into entries_, and it is used before ReadChildren, whose further
        // additions may reallocate the vector and invalidate that reference.
        TestEntry& section = Add(TestEntry::Section, child, depth);
        section.title = qti_.Attribute(child, "title");
        // The section's own entry was added before the push, so its sections list holds only its
        // ancestors; the pop restores the stack for its siblings.
        sections_.push_back(section.identifier);
        ReadChildren(child, depth + 1);
        sections_.pop_back();
      } else if (name == "assessmentSectionRef") {
        // A section reference records its href but is neither followed nor descended into.
        Add(TestEntry::SectionRef, child, depth).href = qti_.Attribute(child, "href");
      } else if (name == "assessmentItemRef") {
        TestEntry& item = Add(TestEntry::ItemRef, child, depth);
        item.href = qti_.Attribute(child, "href");
        item.categories = SpaceSeparated(qti_.Attribute(child, "category"));
        item.weights = Weights(child);
      }
    }
  }

  std::vector<TestEntry> Take() { return std::move(entries_); }

 private:
  std::vector<std::pair<std::string, double>> Weights(int itemRef) const {
    std::vector<std::pair<std::string, double>> weights;
    for (int w = qti_.FindChild(itemRef, ""); w != -1; w = qti_.FindSibling(w, "")) {
      if (ElementName(qti_.ElementName(w)) != "weight") continue;
      // A weight whose value does not parse as a float, or is infinite or NaN, is dropped;
      // duplicate identifiers are all kept, in order.
      const std::optional<Atom> value = ParseAtom(BaseType::Float, qti_.Attribute(w, "value"));
      if (value && std::isfinite(value->AsNumber()))
        weights.emplace_back(qti_.Attribute(w, "identifier"), value->AsNumber());
    }
    return weights;
  }

  TestEntry& Add(TestEntry::Kind kind, int element, int depth) {
    TestEntry& entry = entries_.emplace_back();
    entry.kind = kind;
    entry.depth = depth;
    entry.element = element;
    entry.identifier = qti_.Attribute(element, "identifier");
    entry.sections = sections_;
    return entry;
  }

  const XmlDocument& qti_;
  std::vector<TestEntry> entries_;
  std::vector<std::string> sections_;
};

}  // namespace

std::vector<std::string> SpaceSeparated(std::string_view text) {
  std::vector<std::string> words;
  // Splits on runs of white space: "  a  b " gives {"a", "b"}, and empty or blank text gives no
  // words.
  for (size_t p = SkipWhiteSpace(text, 0); p < text.size(); p = SkipWhiteSpace(text, p)) {
    const size_t end = FindWhiteSpace(text, p);
    words.emplace_back(text.substr(p, end - p));
    p = end;
  }
  return words;
}

bool IsTestRootName(std::string_view rawName) {
  return ElementName(rawName) == "assessmentTest";
}

int TestRootOf(const XmlDocument& qti) {
  for (int i = 0; i < qti.BlockCount(); ++i) {
    if (!IsElement(qti, i)) continue;
    return IsTestRootName(qti.ElementName(i)) ? i : -1;
  }
  return -1;
}

std::vector<TestEntry> ReadTestEntries(const XmlDocument& qti, int root) {
  EntryReader reader(qti);
  if (root >= 0 && root < qti.BlockCount()) reader.ReadChildren(root, 0);
  return reader.Take();
}

}  // namespace pellmark::qti2
