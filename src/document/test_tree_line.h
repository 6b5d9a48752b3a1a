#ifndef PELLMARK_DOCUMENT_TEST_TREE_LINE_H_
#define PELLMARK_DOCUMENT_TEST_TREE_LINE_H_

#include <cstddef>
#include <string>

namespace pellmark {

// One node of a test under its resource in the package's tree: a part
// (depth 0), a section (deeper as it nests) or an item reference.
struct TestTreeLine {
  size_t depth = 0;
  std::string text;
  bool item = false;
};

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_TEST_TREE_LINE_H_
