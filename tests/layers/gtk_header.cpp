// A core file using the toolkit directly: must not build.
#include <gtk/gtk.h>
