#ifndef PELLMARK_TESTS_RENDER_RENDER_TEST_SUPPORT_H_
#define PELLMARK_TESTS_RENDER_RENDER_TEST_SUPPORT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "render/item_renderer.h"
#include "support/recording_host.h"

namespace pellmark {

// Opens the renderer's protected steps to the tests.
class RendererProbe : public ItemRenderer {
 public:
  explicit RendererProbe(uint32_t seed = 1) : ItemRenderer(&host) {
    SetShuffleSeedSource([seed] { return seed; });
  }
  using ItemRenderer::IndentOpen;
  using ItemRenderer::RenderChoice;
  using ItemRenderer::RenderMaterial;
  using ItemRenderer::ResponseTypeString;
  using ItemRenderer::document;
  using ItemRenderer::indentDepth;
  using ItemRenderer::output;
  using ItemRenderer::presentationBlock;
  using ItemRenderer::resprocessingBlock;
  using ItemRenderer::responseIdents;

  RecordingHost host;
};

struct RenderOptions {
  std::string body;  // posted form, decoded for item 0 when not empty
  bool review = false;
  uint32_t seed = 1;
  std::string baseLocation;

  RenderOptions& Body(std::string_view text) { body = text; return *this; }
  RenderOptions& Review(bool on) { review = on; return *this; }
  RenderOptions& Seed(uint32_t value) { seed = value; return *this; }
  RenderOptions& Base(std::string_view text) { baseLocation = text; return *this; }
};

// Renders `itemXml` as item 0 with a fixed shuffle seed.
inline std::string RenderItem(std::string_view itemXml,
                              const RenderOptions& options = RenderOptions()) {
  RendererProbe renderer(options.seed);
  if (!options.body.empty()) renderer.Decode(options.body, 0);
  renderer.LoadItem(itemXml);
  renderer.SetBaseLocation(options.baseLocation);
  renderer.SetReviewMode(options.review);
  return renderer.Render(0);
}

// Wraps presentation content into a minimal item.
inline std::string Item(std::string_view presentation) {
  return "<item ident='i1'><presentation>" + std::string(presentation) +
         "</presentation></item>";
}

// What Render adds after the presentation when it holds no response.
inline constexpr std::string_view kNoResponses =
    "<input type='hidden' name='itm0_respidents' value=''/>";

}  // namespace pellmark

#endif  // PELLMARK_TESTS_RENDER_RENDER_TEST_SUPPORT_H_
