#ifndef PELLMARK_PLATFORM_BROWSER_PANE_H_
#define PELLMARK_PLATFORM_BROWSER_PANE_H_

#include <string>
#include <vector>

#include "platform/content_files.h"

namespace pellmark {

// Who started a navigation: the user (a click, a key, a form's submit
// button, or the program on the user's behalf) or a page on its own (a
// script, a frame loading, a refresh).
enum class NavigationStart { User, Page };

// Hears what the browser pane is about to do or failed to do. Both events
// arrive on the user-interface thread while the pane is inside its own
// processing; the listener may call back into the pane (LoadHtml, Navigate).
class BrowserPaneListener {
 public:
  virtual ~BrowserPaneListener();

  // Raised before every top-level navigation, including those started by
  // Navigate(). `postedData` holds a form's body followed by one zero byte
  // when the navigation posts a form, and is empty otherwise. Setting
  // `cancel` stops the navigation.
  virtual void OnBeforeNavigate(const std::string& url,
                                const std::vector<unsigned char>& postedData,
                                NavigationStart start, bool& cancel) = 0;

  // Raised when a navigation to `url` fails (never for one that was merely
  // cancelled); `start` says who started it. Setting `cancel` keeps the
  // pane's own error page away.
  virtual void OnNavigateError(const std::string& url, NavigationStart start, bool& cancel) = 0;

  // Raised when an address meant for a program of the desktop (a web page
  // aimed at a new window, a mail address) finds none. Nothing by default.
  virtual void OnNoProgramFor(const std::string& url) { (void)url; }

  // Raised when a navigation of the pane itself (not of a frame inside its
  // page) has reached `url` and the new page starts to show; never for
  // LoadHtml's texts or for a form's answer built by the listener. Nothing
  // by default.
  virtual void OnNavigateComplete(const std::string& url) { (void)url; }
};

// The clipboard commands the pane carries out on its own page.
enum class EditCommand { Cut, Copy, Paste, Undo, Redo };

// The right-hand pane: an embedded web browser.
class BrowserPane {
 public:
  virtual ~BrowserPane();

  // `listener` may be null; it must outlive its installation.
  virtual void SetListener(BrowserPaneListener* listener) = 0;

  // Starts going to `url`; the outcome arrives later through the listener.
  virtual void Navigate(const std::string& url) = 0;

  // Stops the navigation in progress, if any.
  virtual void Stop() = 0;

  // Shows `html` as the page's content without changing the pane's address
  // (a built-in "res://" address when the pane shows something else), so
  // in-page links and form posts come back through the listener. `charset`
  // names the encoding the bytes are in ("UTF-8", "ISO-8859-1", ...): the
  // page is shown in it and its forms post their fields in it. Returns
  // false when the text could not be handed over; the old page then stays.
  virtual bool LoadHtml(const std::string& html, const std::string& charset) = 0;

  // Lets pages load local files only from inside `scope.folder` (an
  // absolute path, no trailing "/") and its subfolders, and media files
  // from inside `scope.mediaFolder`; "" allows none. Holds for every load
  // from now on, whatever asks for it.
  virtual void ConfineFileAccess(const ContentScope& scope) = 0;

  // True when the system reports no network.
  virtual bool IsOffline() const = 0;

  // The pane's current address ("" before the first navigation).
  virtual std::string CurrentUrl() const = 0;

  virtual void ExecuteEditCommand(EditCommand command) = 0;
  virtual void Print() = 0;
};

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_BROWSER_PANE_H_
