// Writes a package whose extraction takes a while: 20,000 small pages,
// stored as they are, so that writing it takes little time of its own.
#include <zip.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_large_package OUTPUT.zip\n");
    return 2;
  }
  static const std::string manifest =
      "<manifest identifier='BIG'><organizations/><resources>"
      "<resource identifier='R' type='webcontent' href='d0/p0.html'/>"
      "</resources></manifest>";
  static const std::string page(256, 'x');
  int error = 0;
  zip_t* archive = zip_open(argv[1], ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) {
    std::fprintf(stderr, "make_large_package: cannot create %s (%d)\n", argv[1], error);
    return 1;
  }
  auto add = [archive](const std::string& name, const std::string& text) {
    zip_int64_t index = zip_file_add(
        archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
  };
  bool added = add("imsmanifest.xml", manifest);
  for (int i = 0; added && i < 20000; ++i) {
    added = add("d" + std::to_string(i / 1000) + "/p" + std::to_string(i) + ".html", page);
  }
  if (!added || zip_close(archive) != 0) {
    std::fprintf(stderr, "make_large_package: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
