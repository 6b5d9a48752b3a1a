#include "cli/cli_document.h"

#include <cstdio>

#include "document/pellmark_doc.h"

namespace pellmark::cli {

bool OpenQtiFile(CPellmarkDoc& doc, const std::string& path) {
  // The document has reported why an open failed.
  if (!doc.OnOpenDocument(path)) return false;
  if (doc.GetDocumentKind() != QtiFile) {
    std::fprintf(stderr, "pellmark-cli: %s is not a QTI file\n", path.c_str());
    return false;
  }
  return true;
}

bool ReadBodyArgument(const std::string& argument, std::string* body) {
  if (argument != "-") {
    *body = argument;
    return true;
  }
  body->clear();
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
    body->append(buffer, got);
  if (std::ferror(stdin)) {
    std::fprintf(stderr, "pellmark-cli: cannot read the body from stdin\n");
    return false;
  }
  return true;
}

bool WriteStdout(std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
         std::fflush(stdout) == 0;
}

}  // namespace pellmark::cli
