#ifndef PELLMARK_XML_XML_NEXT_RUN_H_
#define PELLMARK_XML_XML_NEXT_RUN_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pellmark {

// One classified run of the text.
struct XmlRun {
  int32_t kind;  // an XmlBlockKind
  // Where a block for this run begins: the run's own start, except for an
  // Unterminated run of character data, whose leading white space is left
  // out.
  size_t blockStart;
  // One past the run's last character. For a TruncatedTag this is the end
  // of the text, although the run is reported as having length -1.
  size_t end;
};

// Classifies the run of `text` that begins at `pos` (< text.size()).
XmlRun NextRun(std::string_view text, size_t pos);

// How many times `byte` occurs in `text`.
size_t CountByte(std::string_view text, char byte);

}  // namespace pellmark

#endif  // PELLMARK_XML_XML_NEXT_RUN_H_
