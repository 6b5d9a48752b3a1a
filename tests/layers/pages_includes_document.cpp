// A page builder reaching up into the document: must not build.
#include "document/pellmark_doc.h"
