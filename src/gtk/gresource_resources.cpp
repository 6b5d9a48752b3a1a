#include "gtk/gresource_resources.h"

#include <gio/gio.h>

#include <string>
#include <vector>

#include "gtk/gobject_ptr.h"

extern "C" void pellmark_register_resource(void);

namespace pellmark {

namespace {

constexpr const char* kResourceFolder = "/org/pellmark/res/";

class GResourceResources final : public Resources {
 public:
  GResourceResources() {
    static const bool registered = [] {
      pellmark_register_resource();
      return true;
    }();
    (void)registered;
    char** children = g_resources_enumerate_children(
        kResourceFolder, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    for (char** child = children; child != nullptr && *child != nullptr; ++child) {
      names_.emplace_back(*child);
    }
    g_strfreev(children);
  }

  std::optional<Resource> Find(std::string_view name) const override {
    for (const std::string& stored : names_) {
      if (!SameResourceName(stored, name)) continue;
      std::string path = std::string(kResourceFolder) + stored;
      GBytesPtr bytes(g_resources_lookup_data(
          path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr));
      if (!bytes) return std::nullopt;
      gsize size = 0;
      const char* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
      return Resource{stored, std::string(data, size), ResourceMimeType(stored)};
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace

std::unique_ptr<Resources> CreateBuiltInResources() {
  return std::make_unique<GResourceResources>();
}

}  // namespace pellmark
