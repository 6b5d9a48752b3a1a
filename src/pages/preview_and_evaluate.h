#ifndef PELLMARK_PAGES_PREVIEW_AND_EVALUATE_H_
#define PELLMARK_PAGES_PREVIEW_AND_EVALUATE_H_

#include <optional>
#include <string>
#include <string_view>

#include "common/host.h"
#include "render/item_renderer.h"
#include "response/item_control.h"

namespace pellmark {

// The two ways an item reaches a page. Each call builds its own renderer or
// processor and drops it before returning; the result carries no page frame.
// `baseLocation` goes before relative picture addresses. `host` hears the
// XML reader's debug box; null means DefaultHost(). `utf8Page` says whether
// the page is served in UTF-8 (ItemRenderer::SetUtf8Page). `seed`, when set,
// replaces the clock as the seed of shuffled choice lists, so that a page
// can be reproduced.

// `around` holds the feedback switches of the item's section and assessment
// (ControlAroundItem); the item's own itemcontrol applies over them.
// `files` says where texts the item keeps in files are read from
// (ItemRenderer::SetItemFiles); by default none are.

// The item's objectives and time allowed, its content with enabled, empty
// inputs, then the hints and solutions it offers, folded.
std::string PreviewItem(const ItemSource& item, std::string_view baseLocation,
                        unsigned itemNumber, Host* host = nullptr,
                        bool utf8Page = true, ShuffleSeedSource seed = nullptr,
                        const ItemControl& around = ItemControl(),
                        const ItemFiles& files = ItemFiles());

// The item again, read-only with the posted answers preset, followed by its
// feedback, outcome values and any processing errors.
std::string EvaluateItem(std::string_view formBody, const ItemSource& item,
                         std::string_view baseLocation, unsigned itemNumber,
                         Host* host = nullptr, bool utf8Page = true,
                         ShuffleSeedSource seed = nullptr,
                         const ItemControl& around = ItemControl(),
                         const ItemFiles& files = ItemFiles());

// EvaluateItem's page with what the evaluation scored: the item's score
// variable (SCORE, else the first declared) and its maxvalue, and whether
// the form carried an answer to any of its responses.
struct ItemEvaluation {
  std::string html;
  double score = 0;
  std::optional<double> maxScore;
  bool attempted = false;
};
ItemEvaluation EvaluateItemScored(std::string_view formBody, const ItemSource& item,
                                  std::string_view baseLocation, unsigned itemNumber,
                                  Host* host = nullptr, bool utf8Page = true,
                                  ShuffleSeedSource seed = nullptr,
                                  const ItemControl& around = ItemControl(),
                                  const ItemFiles& files = ItemFiles());

}  // namespace pellmark

#endif  // PELLMARK_PAGES_PREVIEW_AND_EVALUATE_H_
