// Runs the viewer over every file of the corpus of real exports: opens it
// as the document does, walks every package resource, lists, previews and
// evaluates every item. Nothing may crash, hang or stay in the temporary
// folder; the counts are printed for the record.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/recording_host.h"
#include "document/item_list.h"
#include "platform/scripted_platform.h"
#include "ui/ccp_tree_view.h"
#include "common/text_file.h"
#include "corpus/preview_form.h"
#include "document/pellmark_doc.h"
#include "report/content_report.h"
#include "response/item_pages.h"
#include "xml/xml_document.h"

namespace pellmark::corpus {
namespace {

namespace fs = std::filesystem;

struct Tally {
  int files = 0;
  int packages = 0;
  int nodesSelected = 0;
  int documents = 0;  // QTI texts walked, loose or inside packages
  int unlistedDocuments = 0;  // of them, texts the viewer does not list
  int items = 0;
  int previews = 0;
  int evaluations = 0;
  int notRenderable = 0;     // notices in previews
  int processingErrors = 0;  // results with an error block
  int messageBoxes = 0;
};

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + what.size()))
    ++n;
  return n;
}

std::string LowerExtension(const fs::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

std::vector<fs::path> CorpusFiles(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string ext = LowerExtension(entry.path());
    if (ext == ".xml" || ext == ".qti" || ext == ".zip" || ext == ".imscc")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Aborts the run, naming the file, when one file takes far longer than the
// whole corpus should: a hang must fail loudly rather than sit until the
// test driver's own limit.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit)
      : limit_(limit), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void Start(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    current_ = what;
    ++generation_;
    wake_.notify_all();
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      unsigned long seen = generation_;
      bool moved = wake_.wait_for(lock, limit_, [&] {
        return done_ || generation_ != seen;
      });
      if (!moved) {
        std::fprintf(stderr, "corpus run: no progress for %lld s on %s\n",
                     static_cast<long long>(limit_.count()), current_.c_str());
        std::abort();
      }
    }
  }

  std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string current_;
  unsigned long generation_ = 0;
  bool done_ = false;
  std::thread thread_;
};

// Where an item's pages come from: the document for what the viewer
// shows, the item page functions for QTI text the viewer would not list.
struct ItemPages {
  std::function<std::string(const std::string&)> preview;
  std::function<std::string(const std::string&, const std::string&)> result;
};

std::vector<std::string> ListedIdents(const XmlDocument& qti) {
  std::vector<std::string> idents;
  for (int item : ListedItems(qti)) idents.push_back(qti.Attribute(item, "ident"));
  return idents;
}

bool HasSuffix(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

class CorpusRun {
 public:
  CorpusRun(const fs::path& scratch, Tally* tally)
      : scratch_(scratch), tally_(tally) {}

  void OpenFile(const fs::path& file) {
    SCOPED_TRACE(file.string());
    ++tally_->files;
    // The document decides by extension: a .qti export is QTI text and an
    // .imscc cartridge a ZIP archive, so they go in under those names.
    std::string ext = LowerExtension(file);
    fs::path opened = file;
    if (ext == ".qti" || ext == ".imscc") {
      opened = scratch_ / ("copy" + std::to_string(tally_->files) +
                           (ext == ".qti" ? ".xml" : ".zip"));
      fs::copy_file(file, opened, fs::copy_options::overwrite_existing);
    }
    RecordingHost host;
    {
      CPellmarkDoc doc(host);
      ScriptedTreePane pane;
      CCPTreeView tree(doc, pane);
      bool ok = doc.OnOpenDocument(opened.string());
      EXPECT_TRUE(ok) << (host.messages.empty() ? "" : host.messages.back().text);
      if (ok) doc.SendInitialUpdate();
      if (doc.GetDocumentKind() == QtiFile) WalkDocumentItems(doc);
      if (doc.IsPackage()) WalkTree(doc, pane, &host);
      if (doc.GetDocumentKind() == NoContent) {
        // Bare item fragments: the viewer shows them as source, but the
        // renderer must survive them all the same.
        XmlDocument qti(&host);
        qti.Parse(doc.GetFileText());
        WalkText(qti, doc.GetItemBaseUrl(), &host);
      }
    }
    tally_->messageBoxes += static_cast<int>(host.messages.size());
    if (opened != file) fs::remove(opened);
  }

 private:
  // Selects every node of the tree, as a person clicking down the pane;
  // each QTI resource shows its item list, whose items are then walked.
  void WalkTree(CPellmarkDoc& doc, ScriptedTreePane& pane, RecordingHost* host) {
    ++tally_->packages;
    std::vector<TreeNode> nodes;
    for (const auto& [handle, node] : pane.nodes) nodes.push_back(handle);
    EXPECT_FALSE(nodes.empty());
    for (TreeNode node : nodes) {
      doc.SetPageMode(NoPage);
      pane.Select(node);
      ++tally_->nodesSelected;
      if (doc.GetPageMode() == ItemListRequested) WalkDocumentItems(doc);
    }
    // Exports also carry QTI text the manifest does not call QTI (the
    // second copy of every quiz in a course export): walk it directly.
    if (doc.GetDocumentKind() != PackageInZip) return;
    for (const std::string& name : doc.GetExtractedFiles()) {
      if (!HasSuffix(name, ".qti")) continue;
      std::string path = doc.GetContentDirectory() + "/" + name;
      std::string text, error;
      if (!ReadTextFile(path, &text, &error)) continue;
      XmlDocument qti(host);
      qti.Parse(std::move(text));
      WalkText(qti, "file://" + path.substr(0, path.rfind('/')), host);
    }
  }

  void WalkDocumentItems(CPellmarkDoc& doc) {
    std::string list = doc.GetItemListHtml();
    std::vector<std::string> idents = ListedIdents(doc.GetQtiDocument());
    EXPECT_EQ(CountOf(list, "<a href='#"), static_cast<int>(idents.size()));
    WalkItems(doc.GetQtiDocument(), idents,
              {[&](const std::string& ident) { return doc.GetItemPreviewHtml(ident); },
               [&](const std::string& body, const std::string& ident) {
                 return doc.GetItemResultHtml(body, ident);
               }});
  }

  void WalkText(const XmlDocument& qti, const std::string& baseUrl,
                RecordingHost* host) {
    std::vector<std::string> idents = ListedIdents(qti);
    if (idents.empty()) return;
    ++tally_->unlistedDocuments;
    WalkItems(qti, idents,
              {[&](const std::string& ident) {
                 return ItemPreviewHtml(qti, ident, baseUrl, host);
               },
               [&](const std::string& body, const std::string& ident) {
                 return ItemResultHtml(qti, body, ident, baseUrl, host);
               }});
  }

  void WalkItems(const XmlDocument& qti, const std::vector<std::string>& idents,
                 const ItemPages& pages) {
    ++tally_->documents;
    for (const std::string& ident : idents) {
      SCOPED_TRACE("item " + ident);
      ++tally_->items;
      std::string preview = pages.preview(ident);
      ++tally_->previews;
      EXPECT_EQ(preview.find("was not found!"), std::string::npos);
      EXPECT_NE(preview.find("respidents' value='"), std::string::npos);
      tally_->notRenderable += CountOf(preview, "can not be rendered (yet).");

      bool evaluable = qti.FindChild(FindItemByIdent(qti, ident),
                                     "resprocessing") != -1;
      std::string answered = AnsweredFormBody(preview);
      for (const std::string& body : {std::string(), answered}) {
        std::string result = pages.result(body, ident);
        ++tally_->evaluations;
        if (!evaluable) {
          EXPECT_NE(result.find("ERROR - resprocessing block of item"),
                    std::string::npos);
          continue;
        }
        EXPECT_NE(result.find("</p>\n"), std::string::npos);
        if (result.find("<b>Error(s)</b>") != std::string::npos)
          ++tally_->processingErrors;
        if (body.empty()) continue;
        // The answers a person gave come back preset on the result page.
        if (preview.find("_rcode' value='lidscm'") != std::string::npos) {
          EXPECT_NE(result.find(" checked disabled>"), std::string::npos);
        }
        if (preview.find("<input type='text'") != std::string::npos) {
          EXPECT_NE(result.find("value='1'"), std::string::npos);
        }
      }
    }
  }

  fs::path scratch_;
  Tally* tally_;
};

TEST(CorpusConformance, EveryFileOpensAndEveryItemPreviewsAndEvaluates) {
  const fs::path corpus = PELLMARK_CORPUS;
  if (!fs::is_directory(corpus))
    GTEST_SKIP() << "no corpus of real exports at " << corpus;

  // Private folders: one for the renamed copies, one as the temporary
  // folder, which must be empty again at the end.
  char scratchTemplate[] = "/tmp/pellmark-corpus-XXXXXX";
  ASSERT_NE(mkdtemp(scratchTemplate), nullptr);
  const fs::path scratch = scratchTemplate;
  const fs::path tmp = scratch / "tmp";
  fs::create_directory(tmp);
  const char* oldTmp = getenv("TMPDIR");
  std::string savedTmp = oldTmp ? oldTmp : "";
  setenv("TMPDIR", tmp.c_str(), 1);

  Tally tally;
  {
    Watchdog watchdog(std::chrono::seconds(120));
    CorpusRun run(scratch, &tally);
    for (const fs::path& file : CorpusFiles(corpus)) {
      watchdog.Start(file.string());
      run.OpenFile(file);
      EXPECT_TRUE(fs::is_empty(tmp)) << "left behind after " << file;
    }
  }

  if (oldTmp) setenv("TMPDIR", savedTmp.c_str(), 1); else unsetenv("TMPDIR");
  fs::remove_all(scratch);

  std::printf(
      "corpus: %d files, %d packages, %d tree nodes selected, %d QTI "
      "documents (%d of them not listed by the viewer), "
      "%d items, %d previews, %d evaluations, %d not-renderable notices, "
      "%d evaluations with processing errors, %d message boxes\n",
      tally.files, tally.packages, tally.nodesSelected, tally.documents,
      tally.unlistedDocuments,
      tally.items, tally.previews, tally.evaluations, tally.notRenderable,
      tally.processingErrors, tally.messageBoxes);
  EXPECT_GT(tally.items, 0);
}

// Whether `text` is well-formed UTF-8 without raw control characters, as
// JSON text must be.
bool IsCleanUtf8(const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[at]);
    size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return false;
    if (c < 0x20 && c != '\n') return false;
    for (size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
    at += length;
  }
  return true;
}

TEST(CorpusConformance, ContentReportHoldsUpOnEveryFile) {
  const fs::path corpus = PELLMARK_CORPUS;
  if (!fs::is_directory(corpus))
    GTEST_SKIP() << "no corpus of real exports at " << corpus;
  char tmpTemplate[] = "/tmp/pellmark-corpus-report-XXXXXX";
  ASSERT_NE(mkdtemp(tmpTemplate), nullptr);
  const char* oldTmp = getenv("TMPDIR");
  std::string savedTmp = oldTmp ? oldTmp : "";
  setenv("TMPDIR", tmpTemplate, 1);

  std::vector<ContentReport> reports;
  {
    Watchdog watchdog(std::chrono::seconds(120));
    for (const fs::path& file : CorpusFiles(corpus)) {
      watchdog.Start(file.string());
      reports.push_back(CheckContent(file.string()));
      EXPECT_FALSE(reports.back().kind.empty()) << file;
    }
  }
  EXPECT_TRUE(fs::is_empty(tmpTemplate));
  if (oldTmp) setenv("TMPDIR", savedTmp.c_str(), 1); else unsetenv("TMPDIR");
  fs::remove_all(tmpTemplate);

  EXPECT_TRUE(IsCleanUtf8(ReportJson(reports)));
  ReportTotals totals = TotalsOf(reports);
  std::printf("report: %d files, %d QTI documents, %d items, %d responses "
              "(%d not rendered), %d notices, %d processing messages\n",
              totals.files, totals.documents, totals.items, totals.responses,
              totals.notRendered, totals.notices, totals.processingMessages);
  EXPECT_GT(totals.items, 0);
}

}  // namespace
}  // namespace pellmark::corpus
