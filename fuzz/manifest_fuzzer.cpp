// Reads arbitrary bytes as a manifest and walks the whole model.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/host.h"
#include "package/content_package.h"

namespace {

size_t Walk(const pellmark::PackageItem& item) {
  size_t total = item.Label().size() + item.Metadata().size() +
                 static_cast<size_t>(item.Kind());
  for (int i = 0; i < item.ChildCount(); ++i) total += Walk(*item.ChildAt(i));
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pellmark::SilentHost host;
  pellmark::ContentPackage package;
  package.Read(std::string(reinterpret_cast<const char*>(data), size), host);
  size_t total = 0;
  for (int i = 0; i < package.OrganizationCount(); ++i)
    total += Walk(*package.OrganizationAt(i));
  for (int i = 0; i < package.ResourceCount(); ++i) {
    const pellmark::PackageResource* r = package.ResourceAt(i);
    total += r->Href().size() + static_cast<size_t>(r->Kind());
    for (int f = 0; f < r->FileCount(); ++f)
      total += static_cast<size_t>(r->FileKind(f)) + r->FileMetadata(f).size();
    for (int d = 0; d < r->DependencyCount(); ++d)
      total += package.FindResource(r->Dependency(d)) != nullptr;
  }
  pellmark::ContentPackage copy = package;
  if (!(copy == package)) __builtin_trap();
  return total == SIZE_MAX;
}
