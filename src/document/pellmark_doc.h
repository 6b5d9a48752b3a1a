#ifndef PELLMARK_DOCUMENT_PELLMARK_DOC_H_
#define PELLMARK_DOCUMENT_PELLMARK_DOC_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"
#include "lms/lms_registry.h"
#include "document/doc_codes.h"
#include "document/document_view.h"
#include "document/test_tree_line.h"
#include "archive/zip_extraction.h"
#include "package/content_package.h"
#include "pages/bank_outline.h"
#include "render/text_beside_item.h"
#include "xml/xml_document.h"

namespace pellmark {

// The one document of the application: the opened file, what it turned out
// to be, the manifest model or the parsed QTI text, the temporary
// directory of an extracted ZIP package, and the page state that the HTML
// view shows. One object serves every file opened during a run.
//
// Messages go to the Host given at construction, which must outlive the
// document. Views are registered, never owned. User-interface thread only.
class CPellmarkDoc {
 public:
  static constexpr std::string_view kCannotDisplay =
      "Pellmark can not display this file.";
  static constexpr std::string_view kManifestNotFound =
      "IMS manifest not found.\r\nThis is not a IMS package.";
  static constexpr std::string_view kNoTemporaryDirectory =
      "Unable to create temporary directory.\r\nArchive can not be loaded.";
  static constexpr std::string_view kDeleteFailed =
      "Failed to delete temp directory ";

  explicit CPellmarkDoc(Host& host = DefaultHost());
  CPellmarkDoc(const CPellmarkDoc&) = delete;
  CPellmarkDoc& operator=(const CPellmarkDoc&) = delete;
  // Removes a temporary directory still held, silently.
  ~CPellmarkDoc();

  // --- Opening and closing (doc_open.cpp, pellmark_doc.cpp) ---

  // A new, empty document; always succeeds.
  bool OnNewDocument();
  // Loads the file at `path` (made absolute against the working directory)
  // by its extension: "zip" extracts a content package into a new
  // temporary directory and reads its manifest (a ZIP without one whose
  // files hold QTI text is the package of those files); "xml" reads a
  // manifest or a QTI file, as does "dat" when its root element is QTI's;
  // anything else is refused with a message and changes nothing. Returns false, after a message naming the file and the
  // reason, when the file cannot be read or the archive cannot be
  // extracted: the open is then abandoned and the title is not changed.
  // On success the caller sends the views their initial update.
  bool OnOpenDocument(const std::string& path);
  // Removes the temporary directory of a ZIP package and empties the
  // document.
  void OnCloseDocument();

  // Called during a ZIP extraction; none by default.
  void SetExtractProgressCallback(ExtractProgressCallback callback);

  // --- Views ---

  void AddView(DocumentView* view);
  void RemoveView(DocumentView* view);
  // Tells every registered view but `sender` (none left out when null).
  void UpdateAllViews(DocumentView* sender);
  // Gives every registered view its initial update (after an open).
  void SendInitialUpdate();

  // --- Queries and page state ---

  DocKind GetDocumentKind() const { return documentKind; }
  // A content package is loaded (in a directory or from a ZIP file).
  bool IsPackage() const {
    return documentKind == PackageInDirectory || documentKind == PackageInZip;
  }
  const ContentPackage& GetPackage() const { return package; }
  PageMode GetPageMode() const { return pageMode; }
  // Stores `mode` and returns the mode before it.
  PageMode SetPageMode(PageMode mode);
  std::string GetPageUrl() const { return pageUrl; }
  std::string GetPageHtml() const { return pageHtml; }
  // Parses fileText as the current QTI text, asks for its item list and
  // updates the views but `sender`.
  void ShowItemList(DocumentView* sender);
  // The path of the running executable; "" when the system cannot say.
  static std::string GetModulePath();

  // The opened file's name, as the window caption shows it.
  const std::string& GetTitle() const { return title; }
  // The opened file's absolute path; "" before the first open.
  const std::string& GetPathName() const { return pathName_; }
  const std::string& GetContentDirectory() const { return contentDirectory; }
  const std::vector<std::string>& GetExtractedFiles() const {
    return extractedFiles;
  }
  // The text of the opened XML file or QTI resource; a QTI text that has
  // been parsed lives in the QTI document alone.
  const std::string& GetFileText() const {
    return fileTextIsQtiText_ ? qtiDocument.text() : fileText;
  }
  const XmlDocument& GetQtiDocument() const { return qtiDocument; }
  const std::string& GetItemBaseUrl() const { return itemBaseUrl; }

  // --- Source text page (source_text.cpp) ---

  // Shows `text` as a listing with one tag per line: pageHtml becomes the
  // escaped text in a <pre> block, the page mode FullHtml, and the views
  // but `sender` are updated.
  void ShowSourceText(DocumentView* sender, const std::string& text);

  // --- Item pages (doc_item_pages.cpp) ---
  //
  // The middle part of the item pages of the current QTI text, which the
  // page builders frame. `address` is an ItemAddress::address (an ident,
  // or the position of an item without an ident of its own); it goes into
  // the page as the browser handed it back, apostrophes escaped.

  // The list of item links (ItemListHtml).
  std::string GetItemListHtml() const;
  void AppendItemListHtml(std::string& html) const;
  // Whether the item pages are served in UTF-8 (the charset the view
  // serves the current QTI text's pages in).
  bool ItemPagesAreUtf8() const;
  // The hidden "itemident" field, then the item's form (PreviewItem), or
  // the "ERROR - item ... was not found!" text.
  std::string GetItemPreviewHtml(const std::string& address) const;
  // Whether the item's preview offers a Submit button: false only for a
  // question type of an LMS that shows text and takes no answer.
  bool ItemTakesAnswers(const std::string& address) const;
  // The hidden "itemident" field, then the evaluation of `formBody` against
  // the item (EvaluateItem); or an error text when the item, or its direct
  // resprocessing child, is missing (unless an LMS rule scores the item's
  // type without one).
  std::string GetItemResultHtml(const std::string& formBody,
                                const std::string& address) const;

  // --- Whole-test pages (doc_test_pages.cpp) ---

  // Whether the current QTI text is a test to take (HoldsTest).
  bool HoldsTest() const;
  // The test's title: the assessment's title, else the file's.
  std::string TestTitle() const;
  // The form of the whole test drawn with `seed` (TestFormHtml).
  std::string GetTestHtml(uint32_t seed) const;
  // The result of a posted test body, drawn again with the seed it
  // carries (TestResultHtml).
  std::string GetTestResultHtml(const std::string& formBody) const;
  // --- Answer key pages (doc_answer_key.cpp) ---

  // The answer key of every item of the current QTI text (AnswerKeyListHtml).
  std::string GetAnswerKeyListHtml() const;
  // The hidden "itemident" field, then the item's answer key
  // (AnswerKeyHtml), or the "ERROR - item ... was not found!" text.
  std::string GetItemAnswerKeyHtml(const std::string& address) const;

  // --- QTI 2.x and 3.0 tests in a package's tree (doc_qti2_pages.cpp) ---

  // The parts, sections and item references of the test that a QTI test
  // resource holds, in order; none for any other resource.
  std::vector<TestTreeLine> TestTreeLines(const PackageResource& resource) const;

  // --- Package pages (doc_package_pages.cpp) ---

  std::string GetSummaryHtml() const;
  void ShowBodyHtml(DocumentView* sender, const std::string& html);
  void ShowResource(DocumentView* sender, const PackageResource* resource);
  void ShowResourceAt(DocumentView* sender, int index);
  void ShowResourceById(DocumentView* sender, const std::string& identifier);
  // Reads the QTI file at `path` into fileText. On failure shows the
  // message, puts its text in `failure` when given, and returns false.
  bool LoadQtiFile(const std::string& path, std::string* failure = nullptr);

  // --- What LMSs keep beside the manifest (doc_package_pages.cpp) ---

  // The question banks of the loaded package, and quizzes its manifest
  // leaves out, as the LMS package rules find them (UnlistedQti).
  // Read when a package opens; empty otherwise.
  const std::vector<UnlistedQtiFile>& GetQuestionBanks() const {
    return questionBanks_;
  }
  // Shows the item list of question bank `index`; nothing new out of range.
  void ShowQuestionBank(DocumentView* sender, int index);
  // Shows the item list of the file `href` (relative to the package folder),
  // as a QTI resource is shown; the views are updated either way.
  void ShowQtiFile(DocumentView* sender, const std::string& href);
  // Whether the file `href` of the package holds QTI text (by its root
  // element, whatever its extension); false when it cannot be read.
  bool HoldsQtiText(const std::string& href) const;
  // The folders and questions of the question bank in the package file
  // `href` (BankSectionOutline); empty when it holds no bank with
  // sections, or is no file of the loaded package.
  std::vector<BankOutlineEntry> QtiBankOutline(const std::string& href) const;
  // Shows the preview of the item `address` of the file `href`, as its
  // item list would on a click (ItemPreviewRequested); the failure page
  // when the file cannot be read.
  void ShowQtiItem(DocumentView* sender, const std::string& href, const std::string& address);
  // The item that ItemPreviewRequested asks for.
  const std::string& GetRequestedItem() const { return requestedItem_; }

 private:
  // Parses the file text into the QTI document, once.
  void ParseFileText();
  bool OpenZipPackage(const std::string& path);
  bool OpenXmlFile(const std::string& path);
  // Extracts `zip` into `directory` and reads its manifest, if it names
  // one; false, after a message unless the user cancelled, when either
  // fails.
  bool ExtractPackage(const ZipReader& zip, const std::string& path,
                      const std::string& directory, const std::string& manifestName,
                      std::vector<std::string>* names, std::string* manifest);
  // Removes the temporary directory held so far (reporting a failure) and
  // takes `directory`, which the ZIP road made, with the entry names
  // extracted into it.
  void ReplaceContentDirectory(const std::string& directory,
                               std::vector<std::string> names);
  // Asks for the item list of qtiDocument as it stands and updates the
  // views but `sender`.
  void RequestItemList(DocumentView* sender);
  // Removes the temporary directory that the ZIP road made, if any;
  // `report` says whether a failure is shown.
  void ReleaseContentDirectory(bool report);
  // Replaces fileText with a text that is not the parsed QTI text.
  void SetFileText(std::string text);
  void ShowMessage(std::string_view text);
  // Reads the package's manifest from `text`, with what the LMS rules read
  // into its resources, and makes QTI resources of those whose file holds
  // QTI text; contentDirectory must be the package's folder.
  void ReadManifest(const std::string& text);
  // Reads the question banks of the package just opened.
  void FindQuestionBanks();
  // --- QTI 2.x and 3.0 items and tests (doc_qti2_pages.cpp) ---

  // The preview of a QTI 2.x or 3.0 item (root element `root` of `xml`,
  // kept in `files.folder`): its shared stimuli, then its form drawn with
  // a new seed.
  std::string Qti2ItemPreviewHtml(const XmlDocument& xml, int root, const ItemFiles& files,
                                  std::string_view baseLocation) const;
  // The item list of the QTI 2.x or 3.0 test in qtiDocument.
  std::string Qti2TestOutline(int testRoot) const;
  // The preview and the result page of the item that the test's item
  // reference (block `itemRef` of qtiDocument) names, read from its file.
  std::string Qti2TestItemPreviewHtml(int itemRef) const;
  std::string Qti2TestItemResultHtml(int itemRef, const std::string& formBody) const;
  // itemBaseUrl + "/": what relative picture addresses of items follow.
  std::string ItemBaseLocation() const;
  // The folder texts that items keep in files are read from, and the one
  // nothing is read from outside of: the package's, or a lone file's own.
  ItemFiles FilesOfItems() const;

  Host& host_;
  std::vector<DocumentView*> views_;
  ExtractProgressCallback extractProgress_;
  std::string pathName_;
  std::string title;
  // contentDirectory names a directory that the ZIP road made and that
  // is ours to remove.
  bool ownsContentDirectory_ = false;

  DocKind documentKind = NoContent;
  std::string contentDirectory;  // never ends in "/"
  std::vector<std::string> extractedFiles;
  std::string fileText;
  // fileText has moved into qtiDocument (ShowItemList, opening a QTI file)
  // and GetFileText answers from there.
  bool fileTextIsQtiText_ = false;
  ContentPackage package;
  PageMode pageMode = NoPage;
  std::string pageUrl;
  std::string pageHtml;
  XmlDocument qtiDocument;
  std::string itemBaseUrl;  // "file://" + folder of the QTI file
  std::string itemFolder_;  // the folder of the QTI file itself
  std::vector<UnlistedQtiFile> questionBanks_;
  std::string requestedItem_;
};

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_PELLMARK_DOC_H_
