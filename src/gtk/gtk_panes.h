#ifndef PELLMARK_PLATFORM_GTK_GTK_PANES_H_
#define PELLMARK_PLATFORM_GTK_GTK_PANES_H_

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/browser_pane.h"
#include "platform/resources.h"
#include "platform/splitter_pane.h"
#include "platform/tree_pane.h"

namespace pellmark {

// The GTK panes add what only the window needs: their widget, which the
// pane keeps alive until it is destroyed.

class GtkBrowserPane : public BrowserPane {
 public:
  struct EditState {
    bool cut = false;
    bool copy = false;
    bool paste = false;
  };
  virtual GtkWidget* widget() const = 0;
  // Asks the page which clipboard commands apply now; `done` runs later on
  // the user-interface thread, unless the pane is destroyed first.
  virtual void QueryEditState(std::function<void(EditState)> done) = 0;
  // Runs `script` in the page; `done` gets the text of its result, or an
  // error text starting with "error: ".
  virtual void RunScript(const std::string& script, std::function<void(std::string)> done) = 0;

  // The page's zoom factor, 1 for its own size; it holds for the pages
  // shown after it too.
  virtual void SetZoom(double factor) = 0;
  virtual double Zoom() const = 0;

  // Finds `text` in the page, ignoring letter case and wrapping at the
  // ends, and highlights the matches; "" ends the search. `found` (set
  // with SetFindListener) then hears how many matches there are, 0 for
  // none.
  virtual void FindText(const std::string& text) = 0;
  // The next or previous match of the text being found.
  virtual void FindNext(bool previous) = 0;
  virtual void SetFindListener(std::function<void(unsigned matches)> found) = 0;
  // `hover` hears the address of the link under the pointer, and "" once
  // the pointer leaves it.
  virtual void SetLinkHoverListener(std::function<void(const std::string&)> hover) = 0;
};

class GtkTreePane : public TreePane {
 public:
  virtual GtkWidget* widget() const = 0;       // the scrolled window
  virtual GtkWidget* focusWidget() const = 0;  // the tree itself
  // The first node, in insertion order, whose text is `text`; for the
  // test script.
  virtual TreeNode FindNodeByText(const std::string& text) const = 0;
  // The tool tip `node` shows: its whole label when the column cuts it
  // off, else "".
  virtual std::string ToolTipFor(TreeNode node) const = 0;
  // The selected node's label; "" when none is selected.
  virtual std::string SelectedText() const = 0;
};

// `resources` must outlive the pane. `modulePath` names the executable in
// "res://" addresses.
std::unique_ptr<GtkBrowserPane> CreateWebKitBrowserPane(const Resources& resources,
                                                        std::string modulePath);
std::unique_ptr<GtkTreePane> CreateGtkTreePane(const Resources& resources);

// A two-column GtkPaned holding the given panes' widgets; `focusTargets`
// receive the focus when their column is activated.
class GtkSplitterPane : public SplitterPane {
 public:
  virtual GtkWidget* widget() const = 0;
};
std::unique_ptr<GtkSplitterPane> CreateGtkSplitterPane(GtkWidget* left, GtkWidget* leftFocus,
                                                       GtkWidget* right, GtkWidget* rightFocus);

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_GTK_GTK_PANES_H_
