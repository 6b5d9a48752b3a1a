// The desktop program: a GTK window around the viewer's document and views.
#include "gtk/viewer.h"

int main(int argc, char** argv) { return pellmark::RunViewer(argc, argv); }
