#ifndef PELLMARK_TESTS_XML_XML_TEST_UTIL_H_
#define PELLMARK_TESTS_XML_XML_TEST_UTIL_H_

#include <string>

#include "xml/xml_document.h"

namespace pellmark {

inline const char* KindName(int32_t kind) {
  switch (kind) {
    case TruncatedTag: return "TruncatedTag";
    case Unterminated: return "Unterminated";
    case StartTag: return "StartTag";
    case EndTag: return "EndTag";
    case EmptyTag: return "EmptyTag";
    case Text: return "Text";
    case CData: return "CData";
    case Whitespace: return "Whitespace";
    case XmlDeclaration: return "XmlDeclaration";
    case Doctype: return "Doctype";
    case ProcessingInstruction: return "ProcessingInstruction";
    case Comment: return "Comment";
    case Declaration: return "Declaration";
  }
  return "?";
}

// The block list as one line: "Kind depth [text]" per block, joined by
// " | ", so a whole tokenization compares in one assertion.
inline std::string DescribeBlocks(const XmlDocument& doc) {
  std::string out;
  for (int i = 0; i < doc.BlockCount(); ++i) {
    const XmlBlock& block = doc.blocks()[static_cast<size_t>(i)];
    if (!out.empty()) out += " | ";
    out += KindName(block.kind);
    out += " " + std::to_string(block.depth) + " [" + doc.BlockText(i) + "]";
  }
  return out;
}

}  // namespace pellmark

#endif  // PELLMARK_TESTS_XML_XML_TEST_UTIL_H_
