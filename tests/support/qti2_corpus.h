#ifndef PELLMARK_TESTS_SUPPORT_QTI2_CORPUS_H_
#define PELLMARK_TESTS_SUPPORT_QTI2_CORPUS_H_

// The files of the QTI 2 corpus that the corpus tests walk. For test
// programs only: PELLMARK_CORPUS_QTI2 names the corpus folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pellmark::qti2_corpus {

// Broken on purpose (the corpus says so): nothing in them to reach.
inline bool DeliberatelyBroken(const std::filesystem::path& path) {
  const std::string text = path.string();
  return text.find("/invalid/") != std::string::npos ||
         text.find("/wrong/") != std::string::npos;
}

// Every file of the corpus with `extension`, those broken on purpose left out.
inline std::vector<std::filesystem::path> Files(std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PELLMARK_CORPUS_QTI2))
    if (entry.is_regular_file() && entry.path().extension() == extension &&
        !DeliberatelyBroken(entry.path()))
      files.push_back(entry.path());
  return files;
}

// The packages of the corpus: its ZIP files and its unpacked manifests.
inline std::vector<std::filesystem::path> Packages() {
  std::vector<std::filesystem::path> packages = Files(".zip");
  for (const std::filesystem::path& manifest : Files(".xml"))
    if (manifest.filename() == "imsmanifest.xml") packages.push_back(manifest);
  return packages;
}

}  // namespace pellmark::qti2_corpus

#endif  // PELLMARK_TESTS_SUPPORT_QTI2_CORPUS_H_
