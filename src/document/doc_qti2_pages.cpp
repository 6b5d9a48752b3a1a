/*
 * Builds the QTI 2.x and 3.0 pages of CPellmarkDoc: single item previews, a test's outline,
 * previews and scored results of the items a test references, and the lines of a test's tree. Item
 * references in qtiDocument are resolved through the item files FilesOfItems returns. ReadTestItem
 * turns a reference into its file's parsed XML and root element, and a root of -1 makes the page
 * MissingTestItem's notice instead. TestTreeLines does not use the loaded document: it reads and
 * parses a package resource's own file with a quiet host.
 */
#include <ctime>

#include "document/page_builders.h"
#include "document/pellmark_doc.h"
#include "document/qti2_item_text.h"
#include "form/form_text.h"
#include "pages/qti2_test_outline.h"
#include "qti2/qti2_item_file.h"
#include "qti2/qti2_item_page.h"
#include "qti2/qti2_result_page.h"
#include "qti2/qti2_stimulus.h"
#include "qti2/qti2_test_file.h"
#include "qti2/qti2_test_references.h"
#include "render/text_references.h"

namespace pellmark {

namespace {

// The item file a test's item reference names, and its root element; -1
// when the file is missing or holds no QTI 2.x or 3.0 item.
int ReadTestItem(const XmlDocument& test, int itemRef, const ItemFiles& testFiles,
                 qti2::ReferencedFile* file) {
  // A file that cannot be read gives -1 before any XML is looked at; otherwise ItemRootOf decides
  // whether the parsed file holds an item.
  if (!qti2::ReadReferencedFile(testFiles, test.Attribute(itemRef, "href"), file)) return -1;
  return qti2::ItemRootOf(file->xml);
}

// The href is escaped because it is taken as the test file writes it.
std::string MissingTestItem(const XmlDocument& test, int itemRef) {
  return "<p>The item file " + EscapeHtml(test.Attribute(itemRef, "href")) +
         " is not in the package, or holds no QTI item.</p>";
}

}  // namespace

std::string CPellmarkDoc::Qti2ItemPreviewHtml(const XmlDocument& xml, int root,
                                              const ItemFiles& files,
                                              std::string_view baseLocation) const {
  // Each showing draws its own order; the page keeps the seed it used.
  const auto seed = static_cast<uint32_t>(std::time(nullptr));
  // The item's stimuli come first, then its form. The seed is the current time in seconds, so two
  // showings within the same second draw the same order.
  return qti2::StimuliHtml(xml, root, files) +
         qti2::PreviewItemHtml(xml, root, baseLocation, seed);
}

std::string CPellmarkDoc::Qti2TestOutline(int testRoot) const {
  const ItemFiles files = FilesOfItems();
  // Gives nullopt when the entry's file cannot be read or holds no item, so the outline labels
  // that entry without a title. Titles are decoded as markup text.
  const TestItemTitle titleOf = [&files](const qti2::TestEntry& entry) -> std::optional<std::string> {
    qti2::ReferencedFile file;
    if (!qti2::ReadReferencedFile(files, entry.href, &file)) return std::nullopt;
    const int root = qti2::ItemRootOf(file.xml);
    if (root == -1) return std::nullopt;
    return DecodeTextReferences(file.xml.Attribute(root, "title"), TextUse::Markup, true);
  };
  // kTakeTestFragment is passed so the outline can link to taking the whole test.
  return Qti2TestOutlineHtml(qtiDocument, testRoot, titleOf, kTakeTestFragment);
}

std::string CPellmarkDoc::Qti2TestItemPreviewHtml(int itemRef) const {
  qti2::ReferencedFile file;
  const int root = ReadTestItem(qtiDocument, itemRef, FilesOfItems(), &file);
  if (root == -1) return MissingTestItem(qtiDocument, itemRef);
  return Qti2ItemPreviewHtml(file.xml, root, file.files, file.baseLocation);
}

// The result is scored against the referenced item's own XML and file table, not against
// qtiDocument.
std::string CPellmarkDoc::Qti2TestItemResultHtml(int itemRef, const std::string& formBody) const {
  qti2::ReferencedFile file;
  const int root = ReadTestItem(qtiDocument, itemRef, FilesOfItems(), &file);
  if (root == -1) return MissingTestItem(qtiDocument, itemRef);
  return qti2::ItemResultHtml(file.xml, root, formBody, file.files);
}

std::vector<TestTreeLine> CPellmarkDoc::TestTreeLines(const PackageResource& resource) const {
  std::vector<TestTreeLine> lines;
  // Only test resources are read, for example type "imsqti_test_xmlv2p1". Any other type, or a
  // file ReadQti2ItemText cannot read, gives no lines.
  if (!resource.type.starts_with("imsqti_test_xmlv")) return lines;
  std::string text;
  if (!ReadQti2ItemText(contentDirectory, resource.Href(), &text)) return lines;
  XmlDocument test(qti2::QuietHost());
  test.Parse(std::move(text));
  for (const qti2::TestEntry& entry : qti2::ReadTestEntries(test, qti2::TestRootOf(test))) {
    TestTreeLine& line = lines.emplace_back();
    line.depth = static_cast<size_t>(entry.depth);
    // Only item references are marked as items; parts, sections and section references are
    // headings.
    line.item = entry.kind == qti2::TestEntry::ItemRef;
    switch (entry.kind) {
      case qti2::TestEntry::Part: line.text = "Part " + entry.identifier; break;
      case qti2::TestEntry::Section:
        // A section with no title shows its identifier instead.
        line.text = entry.title.empty()
                        ? entry.identifier
                        : DecodeTextReferences(entry.title, TextUse::Markup, true);
        break;
      case qti2::TestEntry::SectionRef:
      case qti2::TestEntry::ItemRef:
        // References show identifier and href, for example "q1 (items/q1.xml)".
        line.text = entry.identifier + " (" + entry.href + ")";
        break;
    }
  }
  return lines;
}

}  // namespace pellmark
