// A form file reaching up into the renderer: must not build.
#include "render/item_renderer.h"
