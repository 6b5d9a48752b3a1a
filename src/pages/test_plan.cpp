#include "pages/test_plan.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/read_number.h"
#include "lms/lms_registry.h"
#include "pages/item_list.h"
#include "render/shuffle_random.h"
#include "response/test_outcomes.h"

namespace pellmark {

namespace {

// Deep enough for any real test; a hostile file cannot exhaust the stack.
constexpr int kMaxSectionDepth = 64;

bool IsPart(std::string_view name) {
  return name == "section" || name == "item" || name == "sectionref" || name == "itemref";
}

class Planner {
 public:
  Planner(const XmlDocument& document, std::optional<uint32_t> seed)
      : document_(document), seed_(seed), random_(seed.value_or(0)) {}

  void AddPartsOf(int container, int depth, int parentEntry) {
    if (depth > kMaxSectionDepth) return;
    std::vector<int> parts = PartsOf(container);
    const int ordering = document_.FindChild(container, "selection_ordering");
    if (seed_ && ordering != -1) {
      NoteSequenceType(ordering);
      parts = Drawn(ordering, parts);
    } else if (seed_) {
      if (const std::optional<double> number = LmsSectionDrawCount(document_, container)) {
        std::vector<int> chosen;
        DrawInto(parts, number, chosen);
        std::sort(chosen.begin(), chosen.end());
        parts = std::move(chosen);
      }
    }
    for (int part : parts) {
      if (document_.ElementName(part) == "item") {
        plan.entries.push_back({part, false, depth, parentEntry});
        continue;
      }
      // A section inside itself, by way of a reference, would never end.
      if (std::find(open_.begin(), open_.end(), part) != open_.end()) continue;
      open_.push_back(part);
      plan.entries.push_back({part, true, depth, parentEntry});
      AddPartsOf(part, depth + 1, static_cast<int>(plan.entries.size()) - 1);
      open_.pop_back();
    }
  }

  TestPlan plan;

 private:
  // The sections and items `container` holds, references resolved.
  std::vector<int> PartsOf(int container) const {
    std::vector<int> parts;
    for (int child = document_.FindChild(container, ""); child != -1;
         child = document_.FindSibling(child, "")) {
      const std::string name = document_.ElementName(child);
      if (!IsPart(name)) continue;
      if (name == "section" || name == "item") {
        parts.push_back(child);
        continue;
      }
      const int target = Referenced(name == "itemref" ? "item" : "section",
                                    TrimmedText(document_.Attribute(child, "linkrefid")));
      if (target != -1) parts.push_back(target);
    }
    return parts;
  }

  int Referenced(std::string_view kind, const std::string& ident) const {
    if (ident.empty()) return -1;
    for (int e = document_.FindNext(kind, -1); e != -1; e = document_.FindNext(kind, e))
      if (document_.Attribute(e, "ident") == ident) return e;
    return -1;
  }

  // The items of the objectbank `ident`, or nothing when the file lacks it.
  std::vector<int> BankParts(const std::string& ident) const {
    const int bank = Referenced("objectbank", ident);
    return bank == -1 ? std::vector<int>() : PartsOf(bank);
  }

  bool MeetsMetadata(int selection, int part) const {
    for (int test = document_.FindDescendant(selection, selection, "selection_metadata");
         test != -1; test = document_.FindDescendant(selection, test, "selection_metadata")) {
      const std::optional<std::string> value =
          ItemMetadataValue(document_, part, document_.Attribute(test, "mdname"));
      const std::string wanted = TrimmedText(document_.ElementText(test));
      const std::string op = AsciiUppered(document_.Attribute(test, "mdoperator"));
      const bool equal = value && *value == wanted;
      if (op == "NEQ" ? equal : !equal) return false;
    }
    return true;
  }

  void NoteSequenceType(int ordering) {
    const std::string type = TrimmedText(document_.Attribute(ordering, "sequence_type"));
    if (type.empty() || EqualsIgnoringAsciiCase(type, "Normal")) return;
    const std::string note = "The sequence type \"" + type +
                             "\" of a selection is not known here; its parts are drawn in the "
                             "normal way.";
    if (std::find(plan.notes.begin(), plan.notes.end(), note) == plan.notes.end())
      plan.notes.push_back(note);
  }

  std::vector<int> Drawn(int ordering, const std::vector<int>& parts) {
    std::vector<int> chosen;
    bool anySelection = false;
    for (int selection = document_.FindChild(ordering, "selection"); selection != -1;
         selection = document_.FindSibling(selection, "selection")) {
      anySelection = true;
      std::vector<int> pool = parts;
      const int bankRef = document_.FindChild(selection, "sourcebank_ref");
      if (bankRef != -1) {
        std::vector<int> bank = BankParts(TrimmedText(document_.ElementText(bankRef)));
        if (!bank.empty()) pool = std::move(bank);
      }
      std::erase_if(pool, [&](int part) {
        return std::find(chosen.begin(), chosen.end(), part) != chosen.end() ||
               !MeetsMetadata(selection, part);
      });
      const int numberElement = document_.FindChild(selection, "selection_number");
      DrawInto(std::move(pool),
               numberElement == -1 ? std::nullopt
                                   : ReadWholeNumber(document_.ElementText(numberElement)),
               chosen);
    }
    if (!anySelection) chosen = parts;
    const int order = document_.FindChild(ordering, "order");
    if (order != -1 && EqualsIgnoringAsciiCase(TrimWhiteSpace(document_.Attribute(order, "order_type")),
                                               "Random")) {
      plan.drawsAtRandom = true;
      for (size_t n = chosen.size(); n > 1; --n)
        std::swap(chosen[n - 1], chosen[random_.Next() % n]);
    } else {
      std::sort(chosen.begin(), chosen.end());
    }
    return chosen;
  }

  // Adds `number` of `pool` to `chosen` at random; all of it when the
  // number is missing or not below the pool's size.
  void DrawInto(std::vector<int> pool, std::optional<double> number, std::vector<int>& chosen) {
    size_t wanted = pool.size();
    if (number && *number >= 0 && *number < static_cast<double>(pool.size()))
      wanted = static_cast<size_t>(*number);
    if (wanted < pool.size()) plan.drawsAtRandom = true;
    // The first `wanted` places of a shuffle are a fair draw.
    for (size_t n = 0; n < wanted; ++n) {
      const size_t pick = n + random_.Next() % (pool.size() - n);
      std::swap(pool[n], pool[pick]);
      chosen.push_back(pool[n]);
    }
  }

  const XmlDocument& document_;
  std::optional<uint32_t> seed_;
  ShuffleRandom random_;
  std::vector<int> open_;
};

}  // namespace

std::string SectionHeadingText(const XmlDocument& document, const TestPlan& plan, size_t entry) {
  const TestEntry& section = plan.entries[entry];
  std::string title = document.Attribute(section.element, "title");
  if (!title.empty()) return title;
  const bool alone = section.depth == 0 &&
                     std::count_if(plan.entries.begin(), plan.entries.end(),
                                   [](const TestEntry& e) { return e.depth == 0; }) == 1;
  if (alone) return "";
  title = document.Attribute(section.element, "ident");
  return title.empty() ? "Section" : title;
}

int FindAssessment(const XmlDocument& document) { return document.FindNext("assessment", -1); }

TestPlan PlanTest(const XmlDocument& document, int assessment, std::optional<uint32_t> seed) {
  Planner planner(document, seed);
  planner.plan.assessment = assessment;
  if (assessment < 0) return std::move(planner.plan);
  planner.AddPartsOf(assessment, 0, -1);
  return std::move(planner.plan);
}

bool HoldsTest(const XmlDocument& document) {
  return FindAssessment(document) != -1 || document.FindNext("objectbank", -1) != -1;
}

TestPlan PlanDocumentTest(const XmlDocument& document, std::optional<uint32_t> seed) {
  const int assessment = FindAssessment(document);
  if (assessment != -1) return PlanTest(document, assessment, seed);
  TestPlan plan;
  for (int item : ListedItems(document)) plan.entries.push_back({item, false, 0, -1});
  return plan;
}

}  // namespace pellmark
