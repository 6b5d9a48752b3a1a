// Writes arbitrary bytes to a .zip file, opens it through the document's
// ZIP road into a temporary directory below a private $TMPDIR, closes it,
// and checks that nothing is left there.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/host.h"
#include "document/pellmark_doc.h"

namespace {

struct Scratch {
  std::string root;
  std::string tmp;
  std::string zip;
  Scratch() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") +
                          "/pellmark-zip-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    tmp = root + "/tmp";
    zip = root + "/input.zip";
    if (mkdir(tmp.c_str(), 0700) != 0) std::abort();
    setenv("TMPDIR", tmp.c_str(), 1);
  }
  // The fuzzer's own folder goes when the run ends normally.
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

Scratch& Shared() {
  static Scratch scratch;
  return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Scratch& scratch = Shared();
  FILE* out = std::fopen(scratch.zip.c_str(), "wb");
  if (out == nullptr) std::abort();
  std::fwrite(data, 1, size, out);
  std::fclose(out);

  pellmark::SilentHost host;
  {
    pellmark::CPellmarkDoc doc(host);
    doc.OnOpenDocument(scratch.zip);
    doc.OnCloseDocument();
  }
  // Nothing may stay in the temporary folder, nor appear beside it.
  if (!std::filesystem::is_empty(scratch.tmp)) __builtin_trap();
  size_t beside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.root)) {
    (void)entry;
    ++beside;
  }
  if (beside != 2) __builtin_trap();
  return 0;
}
