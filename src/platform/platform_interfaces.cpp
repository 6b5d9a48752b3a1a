// Out-of-line destructors anchor the interfaces' vtables in one place.
#include "platform/browser_pane.h"
#include "platform/splitter_pane.h"
#include "platform/tree_pane.h"

namespace pellmark {

BrowserPaneListener::~BrowserPaneListener() = default;
BrowserPane::~BrowserPane() = default;
TreePaneListener::~TreePaneListener() = default;
TreePane::~TreePane() = default;
SplitterPane::~SplitterPane() = default;

}  // namespace pellmark
