// An LMS rule reaching up into the pages: must not build.
#include "pages/preview_and_evaluate.h"
