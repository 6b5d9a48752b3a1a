// A core file reaching up into the shell logic: must not build.
#include "ui/main_frame.h"
