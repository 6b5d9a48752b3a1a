#ifndef PELLMARK_TESTS_SUPPORT_CORPUS_TEXTS_H_
#define PELLMARK_TESTS_SUPPORT_CORPUS_TEXTS_H_

#include <filesystem>
#include <functional>
#include <string>

namespace pellmark::corpus {

// Calls visit(name, text) for every QTI text in the files below `root`, in
// name order: loose .xml/.qti files and those inside .zip/.imscc packages.
// `name` is the path relative to `root`, for a packaged text
// "package!/entry". Texts that are no QTI (manifests, pages) are skipped.
void ForEachQtiText(const std::filesystem::path& root,
                    const std::function<void(const std::string& name,
                                             std::string text)>& visit);

// Calls visit(name, text, file) for every .xml/.qti file below `root`,
// loose or inside a package, in the same order and with the same names as
// ForEachQtiText. `file` is where the text lies on disk while visit runs
// (for a packaged text, in a folder removed afterwards), so that files
// next to it can be read.
void ForEachXmlText(const std::filesystem::path& root,
                    const std::function<void(const std::string& name, std::string text,
                                             const std::filesystem::path& file)>& visit);

}  // namespace pellmark::corpus

#endif  // PELLMARK_TESTS_SUPPORT_CORPUS_TEXTS_H_
