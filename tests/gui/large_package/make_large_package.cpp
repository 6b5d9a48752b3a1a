// Writes the packages whose extraction takes a while, once at build time:
//   many OUTPUT.zip  20,000 small pages, stored as they are
//   slow OUTPUT.zip  160 parts of 1 MiB of letters that do not repeat, so
//                    that inflating them takes its time
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/zip_writer.h"

namespace {

using pellmark::testing_files::ZipEntry;

std::vector<ZipEntry> ManyPages() {
  std::vector<ZipEntry> entries = {
      {"imsmanifest.xml",
       "<manifest identifier='BIG'><organizations/><resources>"
       "<resource identifier='R' type='webcontent' href='d0/p0.html'/>"
       "</resources></manifest>"}};
  for (int i = 0; i < 20000; ++i) {
    ZipEntry page{"d" + std::to_string(i / 1000) + "/p" + std::to_string(i) + ".html",
                  std::string(256, 'x')};
    page.stored = true;
    entries.push_back(std::move(page));
  }
  return entries;
}

std::vector<ZipEntry> SlowParts() {
  std::string noise(1 << 20, ' ');
  uint32_t state = 7;
  for (char& c : noise) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>('a' + (state >> 16) % 26);
  }
  std::vector<ZipEntry> entries = {
      {"imsmanifest.xml", "<manifest><organizations/><resources/></manifest>"}};
  for (int i = 0; i < 160; ++i) {
    entries.push_back({"data/part" + std::to_string(i) + ".bin", noise});
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if (kind != "many" && kind != "slow") {
    std::fprintf(stderr, "usage: make_large_package many|slow OUTPUT.zip\n");
    return 2;
  }
  if (!pellmark::testing_files::WriteZip(argv[2], kind == "many" ? ManyPages() : SlowParts())) {
    std::fprintf(stderr, "make_large_package: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
