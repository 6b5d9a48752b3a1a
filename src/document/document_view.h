#ifndef PELLMARK_DOCUMENT_DOCUMENT_VIEW_H_
#define PELLMARK_DOCUMENT_DOCUMENT_VIEW_H_

namespace pellmark {

// What the document needs of a view: to hear that the page state changed.
// Views register with CPellmarkDoc::AddView; the document never owns them.
// Only the user-interface thread calls these.
class DocumentView {
 public:
  virtual ~DocumentView() = default;

  // The document's state changed. `sender` is the view that caused the
  // change (null when the document did); views get this call only when
  // they are not the sender.
  virtual void OnUpdate(DocumentView* sender) = 0;

  // First display after a file was opened. By default an update with no
  // sender.
  virtual void OnInitialUpdate() { OnUpdate(nullptr); }
};

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_DOCUMENT_VIEW_H_
