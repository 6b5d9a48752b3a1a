// Runs the viewer over every file of the corpus of real exports: opens it
// as the document does, under its own name, walks every node of a
// package's tree, lists, previews and evaluates every item. Nothing may
// crash, hang or stay in the temporary folder. For each file it counts the
// items of all its QTI texts, the items the viewer reaches, and the
// reached items whose page still shows HTML tags as text; the counts are
// printed for the record.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/text_file.h"
#include "pages/item_list.h"
#include "support/answer_key.h"
#include "support/corpus_texts.h"
#include "document/pellmark_doc.h"
#include "report/content_report.h"
#include "pages/item_address.h"
#include "pages/preview_and_evaluate.h"
#include "support/form_post.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "support/scripted_platform.h"
#include "ui/ccp_tree_view.h"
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
  int qtiItems = 0;       // item elements of every QTI text of the exports
  int reachedItems = 0;   // of them, items the viewer lists and previews
  int escapedMarkup = 0;  // reached items whose preview shows tags as text
};

// What one export holds and what of it the viewer reaches.
struct FileCounts {
  int items = 0;
  int reached = 0;
  int escaped = 0;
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

// The item addresses the item list links to, in order: what a person can
// click. The link that takes a whole test leads to no item.
std::vector<std::string> LinkedAddresses(const std::string& listHtml) {
  std::vector<std::string> addresses;
  const std::string open = "<a href='#";
  for (size_t at = listHtml.find(open); at != std::string::npos;
       at = listHtml.find(open, at + 1)) {
    const size_t start = at + open.size();
    const size_t end = listHtml.find('\'', start);
    if (end == std::string::npos) break;
    std::string address = listHtml.substr(start, end - start);
    if (!address.starts_with("~take-test")) addresses.push_back(std::move(address));
  }
  return addresses;
}

// Whether `html` shows an HTML tag as text: "&lt;" then a tag name of the
// kind LMSs write into question texts.
bool ShowsEscapedMarkup(const std::string& html) {
  static const char* const kTags[] = {
      "p", "div", "span", "br", "img", "b", "i", "u", "strong", "em", "ul",
      "ol", "li", "table", "tr", "td", "th", "a", "sup", "sub", "h1", "h2",
      "h3", "h4", "pre", "code", "font", "hr", "tbody", "iframe", "math"};
  for (size_t at = html.find("&lt;"); at != std::string::npos;
       at = html.find("&lt;", at + 1)) {
    size_t name = at + 4;
    if (name < html.size() && html[name] == '/') ++name;
    for (const char* tag : kTags) {
      const size_t length = std::char_traits<char>::length(tag);
      if (html.compare(name, length, tag) != 0) continue;
      const size_t after = name + length;
      if (after < html.size() &&
          (html[after] == ' ' || html[after] == '/' ||
           html.compare(after, 4, "&gt;") == 0))
        return true;
    }
  }
  return false;
}

// The number of items of `text` when it is QTI text as LMSs write it (a
// questestinterop, or a bare item, objectbank, section or assessment); 0
// otherwise. Counted here, independently of the viewer.
int QtiItemCount(const std::string& text) {
  XmlDocument qti;
  qti.Parse(text);
  bool isQti = qti.FindNext("questestinterop", -1) != -1;
  for (int i = 0; !isQti && i < qti.BlockCount(); ++i) {
    int16_t kind = qti.blocks()[static_cast<size_t>(i)].kind;
    if (kind != StartTag && kind != EmptyTag) continue;
    std::string root = qti.ElementName(i);
    isQti = root == "item" || root == "objectbank" || root == "section" ||
            root == "assessment";
    break;
  }
  if (!isQti) return 0;
  int n = 0;
  for (int i = qti.FindNext("item", -1); i != -1; i = qti.FindNext("item", i)) ++n;
  return n;
}

class CorpusRun {
 public:
  explicit CorpusRun(Tally* tally) : tally_(tally) {}

  void OpenFile(const fs::path& file) {
    SCOPED_TRACE(file.string());
    ++tally_->files;
    counts_ = FileCounts();
    reachedTexts_.clear();
    RecordingHost host;
    {
      CPellmarkDoc doc(host);
      MemoryTreePane pane;
      CCPTreeView tree(doc, pane);
      bool ok = doc.OnOpenDocument(file.string());
      EXPECT_TRUE(ok) << (host.messages.empty() ? "" : host.messages.back().text);
      if (ok) doc.SendInitialUpdate();
      if (doc.GetDocumentKind() == QtiFile) WalkDocumentItems(doc);
      // The QTI texts of a package in a folder are files of the corpus in
      // their own right, counted as such; its tree is walked all the same.
      ownCounts_ = doc.GetDocumentKind() != PackageInDirectory;
      if (doc.IsPackage()) {
        WalkTree(doc, pane);
        if (ownCounts_) CountPackageItems(doc.GetContentDirectory());
      } else {
        std::string text, error;
        if (ReadTextFile(file.string(), &text, &error))
          counts_.items += QtiItemCount(text);
      }
      if (doc.GetDocumentKind() == NoContent) {
        // Texts the viewer does not open: the renderer must survive them
        // all the same.
        XmlDocument qti(&host);
        qti.Parse(doc.GetFileText());
        WalkText(qti, doc.GetItemBaseUrl(), &host);
      }
    }
    tally_->messageBoxes += static_cast<int>(host.messages.size());
    if (!ownCounts_) return;
    tally_->qtiItems += counts_.items;
    tally_->reachedItems += counts_.reached;
    tally_->escapedMarkup += counts_.escaped;
    if (counts_.items > 0 || counts_.reached > 0) perFile_[file.string()] = counts_;
  }

  const std::map<std::string, FileCounts>& perFile() const { return perFile_; }

 private:
  // Selects every node of the tree, as a person clicking down the pane;
  // each QTI resource shows its item list, whose items are then walked.
  void WalkTree(CPellmarkDoc& doc, MemoryTreePane& pane) {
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
  }

  // Every QTI text inside the package folder, counted whether the viewer
  // reaches it or not; the renderer walks the ones it does not reach.
  void CountPackageItems(const std::string& root) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; it != end;
         it.increment(error)) {
      if (error) break;
      if (!it->is_regular_file()) continue;
      std::string ext = LowerExtension(it->path());
      if (ext != ".xml" && ext != ".qti") continue;
      std::string text, readError;
      if (!ReadTextFile(it->path().string(), &text, &readError)) continue;
      int items = QtiItemCount(text);
      if (items == 0) continue;
      counts_.items += items;
      if (reachedTexts_.count(text) != 0) continue;
      XmlDocument qti;
      qti.Parse(std::move(text));
      WalkText(qti, "file://" + it->path().parent_path().string(), nullptr);
    }
  }

  void WalkDocumentItems(CPellmarkDoc& doc) {
    std::string list = doc.GetItemListHtml();
    std::vector<std::string> addresses = LinkedAddresses(list);
    // A text shown twice (a resource and its file) is reached once.
    bool first = reachedTexts_.insert(doc.GetQtiDocument().text()).second;
    WalkItems(addresses,
              {[&](const std::string& ident) { return doc.GetItemPreviewHtml(ident); },
               [&](const std::string& body, const std::string& ident) {
                 return doc.GetItemResultHtml(body, ident);
               }},
              first);
  }

  void WalkText(const XmlDocument& qti, const std::string& baseUrl,
                RecordingHost* host) {
    std::vector<std::string> idents = LinkedAddresses(ItemListHtml(qti));
    if (idents.empty()) return;
    ++tally_->unlistedDocuments;
    // No document holds these texts; the pages' middle parts are asked of
    // the item machinery directly, with the texts WalkItems looks for.
    const std::string baseLocation = baseUrl + "/";
    WalkItems(idents,
              {[&](const std::string& ident) -> std::string {
                 const int item = FindItemByAddress(qti, ident);
                 if (item == -1) return "was not found!";
                 return PreviewItem(qti.ElementXml(item), baseLocation, 0, host);
               },
               [&](const std::string& body, const std::string& ident) -> std::string {
                 const int item = FindItemByAddress(qti, ident);
                 if (item == -1 || qti.FindChild(item, "resprocessing") == -1)
                   return "ERROR - resprocessing block of item";
                 return EvaluateItem(body, qti.ElementXml(item), baseLocation, 0, host);
               }},
              false);
  }

  // `reached`: the items are what the viewer lists, counted for the file.
  void WalkItems(const std::vector<std::string>& idents, const ItemPages& pages,
                 bool reached) {
    ++tally_->documents;
    // A link to "#" opens nothing, and links that repeat an address all
    // lead to one item.
    std::set<std::string> addresses;
    for (const std::string& ident : idents) {
      SCOPED_TRACE("item " + ident);
      ++tally_->items;
      std::string preview = pages.preview(ident);
      ++tally_->previews;
      bool found = preview.find("was not found!") == std::string::npos;
      EXPECT_TRUE(found);
      EXPECT_NE(preview.find("respidents' value='"), std::string::npos);
      tally_->notRenderable += CountOf(preview, "can not be rendered (yet).");
      if (reached && found && !ident.empty() && addresses.insert(ident).second) {
        ++counts_.reached;
        if (ShowsEscapedMarkup(preview)) ++counts_.escaped;
      }

      std::string answered = AnsweredFormBody(preview);
      for (const std::string& body : {std::string(), answered}) {
        std::string result = pages.result(body, ident);
        ++tally_->evaluations;
        if (result.find("ERROR - resprocessing block of item") != std::string::npos)
          continue;
        EXPECT_NE(result.find("</p>\n"), std::string::npos);
        if (result.find("<b>Error(s)</b>") != std::string::npos)
          ++tally_->processingErrors;
        if (body.empty()) continue;
        // The answers a person gave come back preset on the result page.
        if (preview.find("_rcode' value='lidscm'") != std::string::npos) {
          EXPECT_TRUE(result.find(" checked disabled>") != std::string::npos ||
                      result.find("' selected>") != std::string::npos);
        }
        if (preview.find("<input type='text'") != std::string::npos) {
          EXPECT_NE(result.find("value='1'"), std::string::npos);
        }
      }
    }
  }

  Tally* tally_;
  FileCounts counts_;
  bool ownCounts_ = true;
  std::set<std::string> reachedTexts_;
  std::map<std::string, FileCounts> perFile_;
};

TEST(CorpusConformance, EveryFileOpensAndEveryItemPreviewsAndEvaluates) {
  const fs::path corpus = PELLMARK_CORPUS;
  if (!fs::is_directory(corpus))
    GTEST_SKIP() << "no corpus of real exports at " << corpus;

  // A private temporary folder, which must be empty again at the end.
  testing_files::ScratchFolder scratch;
  const fs::path tmp = scratch.Folder("tmp");
  testing_files::ScopedTmpdir tmpdir(tmp.string());

  Tally tally;
  {
    Watchdog watchdog(std::chrono::seconds(120));
    CorpusRun run(&tally);
    for (const fs::path& file : CorpusFiles(corpus)) {
      watchdog.Start(file.string());
      run.OpenFile(file);
      EXPECT_TRUE(fs::is_empty(tmp)) << "left behind after " << file;
    }
    for (const auto& [file, counts] : run.perFile()) {
      std::printf("corpus file %s: %d items, %d reachable, %d showing escaped "
                  "markup\n",
                  fs::relative(file, corpus).c_str(), counts.items,
                  counts.reached, counts.escaped);
    }
  }


  std::printf(
      "corpus: %d files, %d packages, %d tree nodes selected, %d QTI "
      "documents (%d of them not listed by the viewer), "
      "%d items, %d previews, %d evaluations, %d not-renderable notices, "
      "%d evaluations with processing errors, %d message boxes; "
      "%d items in QTI texts, %d reachable in the viewer, "
      "%d of those showing escaped markup\n",
      tally.files, tally.packages, tally.nodesSelected, tally.documents,
      tally.unlistedDocuments,
      tally.items, tally.previews, tally.evaluations, tally.notRenderable,
      tally.processingErrors, tally.messageBoxes, tally.qtiItems,
      tally.reachedItems, tally.escapedMarkup);
  EXPECT_GT(tally.items, 0);
}

// The question type an item's own metadata names (Canvas question_type,
// Blackboard bbmd_questiontype, qmd_questiontype of D2L and WebCT,
// qmd_itemtype of Sakai), else
// the response shapes of its form.
std::string QuestionTypeOf(const XmlDocument& item, const std::string& preview) {
  for (int label = item.FindNext("fieldlabel", -1); label != -1;
       label = item.FindNext("fieldlabel", label)) {
    const std::string name = item.ElementText(label);
    if (name != "question_type" && name != "qmd_questiontype" && name != "qmd_itemtype")
      continue;
    int entry = item.FindSibling(label, "fieldentry");
    if (entry != -1) return item.ElementText(entry);
  }
  int bb = item.FindNext("bbmd_questiontype", -1);
  if (bb != -1) return item.ElementText(bb);
  std::set<std::string> shapes;
  const std::string code = "_rcode' value='";
  for (size_t at = preview.find(code); at != std::string::npos;
       at = preview.find(code, at + 1)) {
    size_t start = at + code.size();
    shapes.insert(preview.substr(start, preview.find('\'', start) - start));
  }
  std::string type = "QTI";
  for (const std::string& shape : shapes) type += " " + shape;
  return shapes.empty() ? "QTI no response" : type;
}

struct TypeCounts {
  int items = 0;
  int noNotice = 0;   // previews with no "can not be rendered" or media notice
  int ruleKnown = 0;  // results of the key answer with no "Can't process"
  int keyed = 0;      // items with a key and a known maximum
  int keyMax = 0;     // of them, the key answer scores the maximum
  int byRule = 0;     // results scored by an LMS rule
};

TEST(CorpusConformance, QuestionTypesRenderAndScoreByTheirRules) {
  const fs::path corpus = PELLMARK_CORPUS;
  if (!fs::is_directory(corpus))
    GTEST_SKIP() << "no corpus of real exports at " << corpus;
  // LMS (the corpus folder) and question type -> counts.
  std::map<std::pair<std::string, std::string>, TypeCounts> table;
  const auto seed = [] { return 7u; };
  ForEachQtiText(corpus, [&](const std::string& name, std::string text) {
    XmlDocument qti;
    qti.Parse(std::move(text));
    const std::string lms = name.substr(0, name.find('/'));
    const std::string base = "file:///corpus/";
    for (const ItemAddress& address : ItemAddresses(qti)) {
      const std::string itemXml = qti.ElementXml(address.block);
      XmlDocument item;
      item.Parse(itemXml);
      const std::string preview = PreviewItem(itemXml, base, 0, nullptr, true, seed);
      TypeCounts& counts = table[{lms, QuestionTypeOf(item, preview)}];
      ++counts.items;
      if (preview.find("can not be rendered") == std::string::npos &&
          preview.find("still to be added") == std::string::npos)
        ++counts.noNotice;
      const AnswerKey key = KeyOf(itemXml);
      const std::string result =
          EvaluateItem(KeyedFormBody(preview, itemXml, key), itemXml, base, 0, nullptr, true, seed);
      if (result.find("Can't process") == std::string::npos) ++counts.ruleKnown;
      if (result.find("<p><i>Scored as ") != std::string::npos) ++counts.byRule;
      // The most the item can score: its declared maximum, or the largest
      // Set of its conditions when that is less or it declares none.
      double most = key.maxValue.empty() ? key.largestSet : std::atof(key.maxValue.c_str());
      if (key.largestSet > 0 && key.largestSet < most) most = key.largestSet;
      if (key.empty() || most <= 0) continue;
      if (!key.missingLabels.empty()) {
        std::printf("key names choices the item lacks (%s...): %s %s\n",
                    key.missingLabels.front().c_str(), name.c_str(), address.ident.c_str());
        continue;
      }
      ++counts.keyed;
      const std::string shown = ShownValue(result, key.scoreVariable);
      if (!shown.empty() && std::atof(shown.c_str()) >= most - 1e-6)
        ++counts.keyMax;
      else
        std::printf("key short of %g: %s %s scores %s\n", most, name.c_str(),
                    address.ident.c_str(), shown.c_str());
    }
  });
  std::printf("| LMS | question type | items | no notice | rule known | with key | key scores max |\n"
              "|---|---|---|---|---|---|---|\n");
  TypeCounts total;
  for (const auto& [where, c] : table) {
    std::printf("| %s | %s | %d | %d | %d | %d | %d |\n", where.first.c_str(),
                where.second.c_str(), c.items, c.noNotice, c.ruleKnown, c.keyed, c.keyMax);
    total.items += c.items;
    total.noNotice += c.noNotice;
    total.ruleKnown += c.ruleKnown;
    total.keyed += c.keyed;
    total.keyMax += c.keyMax;
    // A type an LMS rule scores gives its full points for its own key.
    if (c.byRule > 0) {
      EXPECT_EQ(c.keyMax, c.keyed) << where.first << " " << where.second;
    }
  }
  // Every item of the corpus renders as a form, and every condition is one
  // the processor evaluates.
  EXPECT_EQ(total.noNotice, total.items);
  EXPECT_EQ(total.ruleKnown, total.items);
  std::printf("| all | | %d | %d | %d | %d | %d |\n", total.items, total.noNotice,
              total.ruleKnown, total.keyed, total.keyMax);
  EXPECT_GT(total.items, 0);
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
  testing_files::ScratchFolder tmp;
  testing_files::ScopedTmpdir tmpdir(tmp.path());

  std::vector<ContentReport> reports;
  {
    Watchdog watchdog(std::chrono::seconds(120));
    for (const fs::path& file : CorpusFiles(corpus)) {
      watchdog.Start(file.string());
      reports.push_back(CheckContent(file.string()));
      EXPECT_FALSE(reports.back().kind.empty()) << file;
    }
  }
  EXPECT_TRUE(fs::is_empty(tmp.path()));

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
