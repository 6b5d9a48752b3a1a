// pellmark-cli evaluate FILE IDENT BODY: the middle part of an item's result
// page for a posted form body, as the viewer builds it, raw on stdout.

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

int RunEvaluate(const std::vector<std::string>& args);

const Command kEvaluate = {
    "evaluate", "FILE IDENT BODY",
    "print the result content of the item IDENT of the QTI file FILE for "
    "the form body BODY (- reads it from stdin)",
    RunEvaluate};

std::string ReadStdin() {
  std::string body;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
    body.append(buffer, n);
  return body;
}

int RunEvaluate(const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError(kEvaluate);
  std::error_code ec;
  std::string path = std::filesystem::absolute(args[0], ec).string();
  if (ec) path = args[0];
  std::string text, error;
  if (!ReadTextFile(path, &text, &error)) {
    std::fprintf(stderr, "pellmark-cli: %s\n", error.c_str());
    return 1;
  }
  std::string body = args[2] == "-" ? ReadStdin() : args[2];
  if (std::ferror(stdin)) {
    std::fprintf(stderr, "pellmark-cli: cannot read the body from stdin\n");
    return 1;
  }
  XmlDocument qti;
  qti.Parse(std::move(text));
  // The viewer's items see their pictures relative to the file's folder.
  std::string itemBaseUrl = "file://" + path.substr(0, path.rfind('/'));
  std::string html = ItemResultHtml(qti, body, args[1], itemBaseUrl);
  return std::fwrite(html.data(), 1, html.size(), stdout) == html.size() &&
                 std::fflush(stdout) == 0
             ? 0
             : 1;
}

const CommandRegistration kRegistration(kEvaluate);

}  // namespace
}  // namespace pellmark::cli
