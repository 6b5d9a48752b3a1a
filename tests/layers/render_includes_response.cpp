// A renderer file reaching up into response processing: must not build.
#include "response/response_processor.h"
