#include "document/qti_text.h"

#include <string>

namespace pellmark {

namespace {

int FirstElement(const XmlDocument& qti) {
  for (int i = 0; i < qti.BlockCount(); ++i) {
    const int16_t kind = qti.blocks()[static_cast<size_t>(i)].kind;
    if (kind == StartTag || kind == EmptyTag) return i;
  }
  return -1;
}

}  // namespace

bool IsQtiText(const XmlDocument& qti) {
  if (qti.FindNext("questestinterop", -1) != -1) return true;
  const int root = FirstElement(qti);
  if (root == -1) return false;
  const std::string name = qti.ElementName(root);
  return name == "item" || name == "objectbank" || name == "section" ||
         name == "assessment";
}

}  // namespace pellmark
