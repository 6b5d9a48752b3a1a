// A renderer file asking the LMS rules directly: must not build (the rule
// is recognised above and handed down).
#include "lms/lms_registry.h"
