#include "response/item_drivers.h"

#include "render/item_renderer.h"
#include "response/response_processor.h"

namespace pellmark {

std::string PreviewItem(std::string_view itemXml, std::string_view baseLocation,
                        unsigned itemNumber, Host* host) {
  ItemRenderer renderer(host);
  renderer.LoadItem(itemXml);
  renderer.SetBaseLocation(baseLocation);
  return renderer.Render(itemNumber);
}

std::string EvaluateItem(std::string_view formBody, std::string_view itemXml,
                         std::string_view baseLocation, unsigned itemNumber,
                         Host* host) {
  ResponseProcessor processor(host);
  processor.Decode(formBody, itemNumber);
  processor.SetBaseLocation(baseLocation);
  processor.LoadItem(itemXml);
  processor.SetReviewMode(true);
  // Rendering sets the item prefix again; the comparisons below rely on it.
  std::string page = processor.Render(itemNumber);
  processor.ProcessResponses();
  page += processor.ResultSection();
  return page;
}

}  // namespace pellmark
