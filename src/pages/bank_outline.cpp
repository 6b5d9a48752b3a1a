#include "pages/bank_outline.h"

#include <map>

#include "pages/item_address.h"
#include "render/text_references.h"

namespace pellmark {

namespace {

// Deep enough for any real library; a hostile file cannot exhaust the stack.
constexpr int kMaxSectionDepth = 64;

std::string AttributeText(const XmlDocument& qti, int element, const char* name) {
  return DecodeTextReferences(qti.Attribute(element, name), TextUse::Markup, true);
}

class Outliner {
 public:
  explicit Outliner(const XmlDocument& qti) : qti_(qti) {
    for (ItemAddress& item : ItemAddresses(qti)) items_.emplace(item.block, std::move(item));
  }

  void AddSection(int section, int depth) {
    if (depth > kMaxSectionDepth) return;
    std::string name = AttributeText(qti_, section, "title");
    if (name.empty()) name = AttributeText(qti_, section, "ident");
    if (name.empty()) name = "Section";
    outline.push_back({depth, true, std::move(name), ""});
    for (int child = qti_.FindChild(section, ""); child != -1; child = qti_.FindSibling(child, "")) {
      const std::string element = qti_.ElementName(child);
      if (element == "section") AddSection(child, depth + 1);
      if (element == "item") AddItem(child, depth + 1);
    }
  }

  std::vector<BankOutlineEntry> outline;

 private:
  void AddItem(int item, int depth) {
    const auto found = items_.find(item);
    if (found == items_.end()) return;
    const ItemAddress& address = found->second;
    std::string name;
    if (qti_.Attribute(item, "title") != address.ident) name = AttributeText(qti_, item, "title");
    if (name.empty()) name = AttributeText(qti_, item, "ident");
    if (name.empty() || address.positional) name = "Item " + std::to_string(address.position);
    outline.push_back({depth, false, std::move(name), address.address});
  }

  const XmlDocument& qti_;
  std::map<int, ItemAddress> items_;
};

}  // namespace

std::vector<BankOutlineEntry> BankSectionOutline(const XmlDocument& qti) {
  Outliner outliner(qti);
  for (int bank = qti.FindNext("objectbank", -1); bank != -1;
       bank = qti.FindNext("objectbank", bank)) {
    for (int section = qti.FindChild(bank, "section"); section != -1;
         section = qti.FindSibling(section, "section"))
      outliner.AddSection(section, 0);
  }
  return std::move(outliner.outline);
}

}  // namespace pellmark
