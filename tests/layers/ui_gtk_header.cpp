// A shell file (src/ui, src/platform) using the toolkit directly: must not
// build, though GLib is at hand there.
#include <glib.h>
#include <gtk/gtk.h>
