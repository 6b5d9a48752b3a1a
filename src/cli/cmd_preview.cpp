// pellmark-cli preview FILE IDENT: the middle part of an item's preview page,
// as the viewer builds it, raw on stdout.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/command.h"
#include "common/text_file.h"
#include "response/item_pages.h"
#include "xml/xml_document.h"

namespace pellmark::cli {
namespace {

int RunPreview(const std::vector<std::string>& args);

const Command kPreview = {
    "preview", "FILE IDENT",
    "print the form content of the item IDENT of the QTI file FILE",
    RunPreview};

int RunPreview(const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError(kPreview);
  std::error_code ec;
  std::string path = std::filesystem::absolute(args[0], ec).string();
  if (ec) path = args[0];
  std::string text, error;
  if (!ReadTextFile(path, &text, &error)) {
    std::fprintf(stderr, "pellmark-cli: %s\n", error.c_str());
    return 1;
  }
  XmlDocument qti;
  qti.Parse(std::move(text));
  // The viewer's items see their pictures relative to the file's folder.
  std::string itemBaseUrl = "file://" + path.substr(0, path.rfind('/'));
  std::string html = ItemPreviewHtml(qti, args[1], itemBaseUrl);
  return std::fwrite(html.data(), 1, html.size(), stdout) == html.size() &&
                 std::fflush(stdout) == 0
             ? 0
             : 1;
}

const CommandRegistration kRegistration(kPreview);

}  // namespace
}  // namespace pellmark::cli
