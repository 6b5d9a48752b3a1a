#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/host.h"
#include "lms/lms_registry.h"
#include "render/item_renderer.h"

// Input: item text, optionally followed by a NUL byte and a posted body
// that is decoded first and rendered in review mode.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pellmark::SilentHost host;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string_view item = input.substr(0, split);

  pellmark::ItemRenderer renderer(&host);
  renderer.SetShuffleSeedSource([size] { return static_cast<uint32_t>(size); });
  if (split != std::string_view::npos) {
    renderer.Decode(input.substr(split + 1), 0);
    renderer.SetReviewMode(true);
  }
  renderer.LoadItem(item);
  // The LMS rules draw the question types they know.
  const pellmark::XmlDocument& document = renderer.Document();
  const pellmark::RuledItem ruled =
      pellmark::RecogniseLmsItem(document, document.FindNext("item", -1));
  renderer.SetFormRule(ruled.rule, ruled.type);
  renderer.SetBaseLocation("/base/");
  // Both ways of writing decoded characters.
  renderer.SetUtf8Page(size % 2 == 0);
  renderer.Render(0);
  renderer.ItemFeedback("f");
  return 0;
}
