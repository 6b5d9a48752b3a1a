// A core file reaching up into the window-system interfaces: must not build.
#include "platform/browser_pane.h"
