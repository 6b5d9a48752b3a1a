/*
 * Walks a folder tree in sorted path order and hands each .xml/.qti text to a callback, opening
 * .zip and .imscc packages on the way; ForEachQtiText filters that same walk with IsQtiText. A
 * package is unpacked into a fresh temporary folder, which is removed once its inner files are
 * visited, so a text's neighbours exist on disk only while its callback runs.
 */
#include "support/corpus_texts.h"

#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "common/text_file.h"
#include "archive/zip_extraction.h"
#include "xml/xml_document.h"

namespace pellmark::corpus {

namespace {

namespace fs = std::filesystem;

// Lower-cased so that ".XML" or ".Zip" match the comparisons below.
std::string LowerExtension(const fs::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

// A questestinterop, or a bare item, objectbank, section or assessment as
// LMSs also write them.
bool IsQtiText(const std::string& text) {
  XmlDocument qti;
  qti.Parse(text);
  // A questestinterop anywhere settles it; otherwise only the first start or empty tag, the root,
  // is judged, and the loop returns at it.
  if (qti.FindNext("questestinterop", -1) != -1) return true;
  for (int i = 0; i < qti.BlockCount(); ++i) {
    int16_t kind = qti.blocks()[static_cast<size_t>(i)].kind;
    if (kind != StartTag && kind != EmptyTag) continue;
    std::string root = qti.ElementName(i);
    return root == "item" || root == "objectbank" || root == "section" ||
           root == "assessment";
  }
  return false;
}

std::vector<fs::path> FilesBelow(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Sorted so that names come in the same order on every run, whatever order the directory yields.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

void ForEachQtiText(const fs::path& root,
                    const std::function<void(const std::string&, std::string)>& visit) {
  ForEachXmlText(root, [&](const std::string& name, std::string text, const fs::path&) {
    if (IsQtiText(text)) visit(name, std::move(text));
  });
}

void ForEachXmlText(const fs::path& root,
                    const std::function<void(const std::string& name, std::string text,
                                             const fs::path& file)>& visit) {
  auto visitFile = [&](const fs::path& file, const std::string& name) {
    std::string text, error;
    // A file that cannot be read is skipped without a call.
    if (ReadTextFile(file.string(), &text, &error)) visit(name, std::move(text), file);
  };
  for (const fs::path& file : FilesBelow(root)) {
    const std::string name = fs::relative(file, root).string();
    const std::string ext = LowerExtension(file);
    if (ext == ".xml" || ext == ".qti") {
      visitFile(file, name);
      continue;
    }
    if (ext != ".zip" && ext != ".imscc") continue;
    ZipReader zip;
    if (!zip.Open(file.string()).ok()) continue;
    // mkdtemp fills in the Xs in place, so the template must be a writable array.
    char folderTemplate[] = "/tmp/pellmark-corpus-texts-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) continue;
    const fs::path folder = folderTemplate;
    std::vector<std::string> names;
    zip.ExtractAll(folder.string(), &names, nullptr);
    for (const fs::path& inner : FilesBelow(folder)) {
      const std::string innerExt = LowerExtension(inner);
      if (innerExt == ".xml" || innerExt == ".qti")
        visitFile(inner, name + "!/" + fs::relative(inner, folder).string());
    }
    fs::remove_all(folder);
  }
}

}  // namespace pellmark::corpus
