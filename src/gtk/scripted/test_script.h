#ifndef PELLMARK_GTK_SCRIPTED_TEST_SCRIPT_H_
#define PELLMARK_GTK_SCRIPTED_TEST_SCRIPT_H_

#include <string>

#include "gtk/main_window.h"

namespace pellmark {

// Drives the running program from a file of steps, one a line, for the
// end-to-end tests and the screenshot script. Output goes to stdout.
//   wait TEXT         until the page's text contains TEXT (20 s at most)
//   wait-url TEXT     until the pane's address contains TEXT
//   wait-js CODE      until CODE, run in the page, gives true
//   wait-find TEXT    until what the find bar says of the matches
//                     contains TEXT
//   js CODE           runs CODE in the page
//   print             prints "text: " and the page's text
//   print-js CODE     prints "js: " and CODE's result
//   print-state       prints the title, the tree column, the address, the
//                     focused column, the status text, the bars shown,
//                     the package folder, the page zoom, the window's size
//                     ("size: 900x650", " maximized" after it when so)
//                     and the page mode; with the tree shown, its
//                     selected node's label ("node: ")
//   command NAME      carries out a command of the command table
//   highlight NAME    highlights the command's menu item ("-NAME" leaves it;
//                     "recent-file" is the first recent file's)
//   point NAME        moves the pointer over the command's tool bar button
//                     ("-" moves it over the browser pane)
//   print-commands    asks the browser about the clipboard commands, then
//                     prints "enabled: " and the enabled commands' names
//   open PATH         opens PATH as File, Open would
//   open-later PATH   the same from the main loop; the next steps run
//                     while the file opens
//   wait-status TEXT  until the status bar's message contains TEXT
//   wait-message TEXT until a message box shown since the last
//                     wait-message step contains TEXT
//   close             closes the window as its close button does
//   spawn COMMAND     starts COMMAND and goes on at once; "{pid}" in it
//                     stands for the program's process id
//   select TEXT       selects the first tree node labelled TEXT
//   about             opens the About box, prints "about: ", its caption and
//                     texts, and closes it with its default button
//   screenshot FILE   saves the window as a PNG picture, once the page has
//                     loaded and painted
//   cancel-open       cancels the extraction under way, as its Cancel
//                     button does
//   sleep MS
//   print-time LABEL  prints "time LABEL: " and the wall clock in
//                     milliseconds (for bench/startup.sh)
//   quit              exits as File, Exit does
//   print-window      prints "window: " and the X window's id ("none"
//                     when not on X)
//   quit-timed        the same as quit after printing "time quit: " and the
//                     wall clock in milliseconds
//   key KEYS          presses and releases KEYS in GTK's notation
//                     ("<Control>p", "<Alt>Left", "F5", "Return") with the
//                     main window focused
//   mouse-button N    presses and releases mouse button N over the page
//   find TEXT         puts TEXT in the find bar's entry, as typing would
//   print-find        prints "find: ", shown or hidden, the text, what the
//                     bar says of the matches, and "typing" when the focus
//                     is in a text entry
//   print-recent      prints "recent: " and the label of each recent-file
//                     entry of the File menu, in order
//   resize W H        asks for the window to be W by H pixels
//   tree-width N      moves the bar between the columns, as a drag would
//   answer-dialog [PATH]  the next dialog shown (a file dialog, the print
//                     dialog) is described ("dialog: " its title and, for a
//                     file dialog, "| folder: " the folder it shows) and
//                     answered: PATH is chosen, or without one it is
//                     cancelled; put it before the step opening the dialog
//                     (the dialog's filters are printed too: "filters: "
//                     their names, "filtered: " the files of its folder
//                     that the chosen filter shows)
//   print-toolbar     prints "toolbar: " and the tool bar's buttons in
//                     order ("|" a separator), a disabled one with "-"
//                     after its name, "-dimmed" when its picture shows so
//   print-tip TEXT    prints "tip: " and the tool tip of the tree node
//                     labelled TEXT ("" when its label shows whole)
//   click-at CODE     clicks mouse button 1 at the point of the page that
//                     CODE gives as "X Y" (viewport pixels)
//   point-at CODE     moves the pointer to that point
//   focus-page        gives the page the keyboard focus
//   clipboard TEXT    puts TEXT on the clipboard
//   zoom-scroll DIR   turns the mouse wheel "up" or "down" over the page
//                     with Ctrl held
// Blank lines and lines starting with "#" are skipped. A step that times
// out prints "timeout: " and the step and ends the program with status 3.
// `window` must outlive the script; the script runs from the main loop.
void StartTestScript(MainWindow& window, const std::string& path);

}  // namespace pellmark

#endif  // PELLMARK_GTK_SCRIPTED_TEST_SCRIPT_H_
