// A core file using core headers only: builds.
#include "document/pellmark_doc.h"
#include "xml/xml_document.h"

int LayerProbeCore() { return static_cast<int>(sizeof(pellmark::CPellmarkDoc)); }
