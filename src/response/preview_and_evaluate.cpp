#include "response/preview_and_evaluate.h"

#include "render/item_renderer.h"
#include "response/response_processor.h"

namespace pellmark {

std::string PreviewItem(std::string_view itemXml, std::string_view baseLocation,
                        unsigned itemNumber, Host* host, bool utf8Page) {
  ItemRenderer renderer(host);
  renderer.LoadItem(itemXml);
  renderer.SetBaseLocation(baseLocation);
  renderer.SetUtf8Page(utf8Page);
  return renderer.Render(itemNumber);
}

std::string EvaluateItem(std::string_view formBody, std::string_view itemXml,
                         std::string_view baseLocation, unsigned itemNumber,
                         Host* host, bool utf8Page) {
  ResponseProcessor processor(host);
  processor.Decode(formBody, itemNumber);
  processor.SetBaseLocation(baseLocation);
  processor.SetUtf8Page(utf8Page);
  processor.LoadItem(itemXml);
  processor.SetReviewMode(true);
  // Rendering sets the item prefix again; the comparisons below rely on it.
  std::string page = processor.Render(itemNumber);
  processor.ProcessResponses();
  page += processor.ResultSection();
  return page;
}

}  // namespace pellmark
