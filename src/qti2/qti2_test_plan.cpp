/*
 * Draws the test one candidate meets from the flat entry list that ReadTestEntries gives for the
 * test's root, where each entry carries its depth. Planner groups a range of entries into subtrees
 * by depth. It lets each assessmentSection select and reorder its direct children, then appends
 * each kept child before recursing into that child's content, so a section always comes before
 * what it holds. One ShuffleRandom, seeded once, is drawn from in the order the planner visits
 * sections, so the same test and seed give the same plan. plan_.random records whether any section
 * drew at all.
 */
#include "qti2/qti2_test_plan.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "qti2/qti2_names.h"
#include "render/shuffle_random.h"

namespace pellmark::qti2 {

namespace {

// Maps the raw element name through ElementName, so names compare in their 2.x spelling whichever
// spelling the file used.
std::string NameOf(const XmlDocument& qti, int element) {
  return ElementName(qti.ElementName(element));
}

// Only the exact text "true" counts; "1" or "TRUE" do not.
bool IsTrue(const XmlDocument& qti, int element, std::string_view attribute) {
  return qti.Attribute(element, attribute) == "true";
}

// The child element of that (2.x) name, or -1.
int ChildNamed(const XmlDocument& qti, int parent, std::string_view name) {
  // Walks the children in order and compares their 2.x names, so the first match wins.
  for (int child = qti.FindChild(parent, ""); child != -1; child = qti.FindSibling(child, ""))
    if (NameOf(qti, child) == name) return child;
  return -1;
}

// A child of a section: the entry at `first` and everything inside it, up
// to `last`.
struct Subtree {
  // A half-open range of indices into the entries: first is the child itself, last is one past its
  // deepest descendant.
  size_t first;
  size_t last;
};

class Planner {
 public:
  // The planner owns its copy of the entries; the seed starts the single random stream that every
  // section draws from.
  Planner(const XmlDocument& qti, std::vector<TestEntry> entries, uint32_t seed)
      : qti_(qti), entries_(std::move(entries)), random_(seed) {}

  // Plans the entries from `first` to `last`, the content of `parent`.
  void Plan(size_t first, size_t last, int parent) {
    std::vector<Subtree> children;
    // Splits the range into direct children: a child's subtree runs on while later entries are
    // deeper. For example, depths 1, 2, 2, 1 give subtrees [0,3) and [3,4).
    for (size_t i = first; i < last;) {
      size_t j = i + 1;
      while (j < last && entries_[j].depth > entries_[i].depth) ++j;
      children.push_back({i, j});
      i = j;
    }
    // Only sections select and order; any other parent, such as the root or a part, keeps its
    // children as written.
    if (NameOf(qti_, parent) == "assessmentSection") {
      Select(parent, children);
      Order(parent, children);
    }
    // Each kept child goes out before its content, and its element becomes the parent of the
    // nested range.
    for (const Subtree& child : children) {
      plan_.entries.push_back(entries_[child.first]);
      Plan(child.first + 1, child.last, entries_[child.first].element);
    }
  }

  size_t size() const { return entries_.size(); }
  Qti2TestPlan Take() { return std::move(plan_); }

 private:
  // Keeps `select` of the children, the required ones first among them.
  void Select(int section, std::vector<Subtree>& children) {
    const int selection = ChildNamed(qti_, section, "selection");
    if (selection == -1) return;
    const std::string text = qti_.Attribute(selection, "select");
    size_t count = 0;
    // A missing or unreadable select, or one that keeps every child or more, leaves the section
    // unchanged and does not mark the plan random.
    if (std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc() ||
        count >= children.size())
      return;
    plan_.random = true;
    std::vector<bool> kept(children.size(), false);
    size_t keeping = 0;
    for (size_t n = 0; n < children.size(); ++n) {
      // Required children are kept first in document order, but never more than count of them.
      if (IsTrue(qti_, entries_[children[n].first].element, "required") && keeping < count) {
        kept[n] = true;
        ++keeping;
      }
    }
    // Each round keeps one more child, the pick-th of those still unkept. For example, with 5
    // children, 2 already kept and pick 1, the second unkept child is taken.
    while (keeping < count) {
      size_t left = 0;
      for (bool k : kept) left += k ? 0 : 1;
      size_t pick = random_.Next() % left;
      for (size_t n = 0; n < children.size(); ++n) {
        if (kept[n]) continue;
        if (pick-- == 0) {
          kept[n] = true;
          break;
        }
      }
      ++keeping;
    }
    // Kept children stay in their original relative order; shuffling is the separate ordering
    // step.
    std::vector<Subtree> selected;
    for (size_t n = 0; n < children.size(); ++n)
      if (kept[n]) selected.push_back(children[n]);
    children = std::move(selected);
  }

  // Shuffles the children not marked fixed among their places.
  void Order(int section, std::vector<Subtree>& children) {
    const int ordering = ChildNamed(qti_, section, "ordering");
    // Only shuffle="true" on the section's ordering element shuffles.
    if (ordering == -1 || !IsTrue(qti_, ordering, "shuffle")) return;
    plan_.random = true;
    std::vector<size_t> places;
    // places holds the indices of the children not marked fixed, so fixed children never move.
    for (size_t n = 0; n < children.size(); ++n)
      if (!IsTrue(qti_, entries_[children[n].first].element, "fixed")) places.push_back(n);
    // A Fisher–Yates pass over only those positions. For example, with places {0,2,3}, index 3
    // swaps with one of the three, then index 2 swaps with one of the first two.
    for (size_t n = places.size(); n > 1; --n) {
      const size_t other = random_.Next() % n;
      std::swap(children[places[n - 1]], children[places[other]]);
    }
  }

  const XmlDocument& qti_;
  std::vector<TestEntry> entries_;
  ShuffleRandom random_;
  Qti2TestPlan plan_;
};

}  // namespace

Qti2TestPlan PlanQti2Test(const XmlDocument& qti, int root, uint32_t seed) {
  Planner planner(qti, ReadTestEntries(qti, root), seed);
  // Planning starts at the whole entry range, with the root as the parent.
  planner.Plan(0, planner.size(), root);
  return planner.Take();
}

}  // namespace pellmark::qti2
