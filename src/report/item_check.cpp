#include "report/item_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "lms/lms_registry.h"
#include "render/element_kind.h"
#include "render/text_element.h"
#include "report/html_references.h"
#include "report/local_reference.h"
#include "form/form_text.h"
#include "response/response_processor.h"

namespace pellmark {

namespace {

// The viewer gives every item the number 0, so every field carries this.
constexpr std::string_view kItemPrefix = "itm0_";

// A processor that lets the check read the item it loaded.
class ItemInspector : public ResponseProcessor {
 public:
  using ResponseProcessor::ResponseProcessor;
  const XmlDocument& Item() const { return document; }
};

void AddOnce(std::vector<std::string>* list, const std::string& value) {
  if (std::find(list->begin(), list->end(), value) == list->end())
    list->push_back(value);
}

bool IsResponseKind(int kind) {
  return kind == ElementResponseGrp || kind == ElementResponseLid ||
         kind == ElementResponseNum || kind == ElementResponseStr ||
         kind == ElementResponseXy;
}

// Field name (prefix removed) -> ident, for every response element.
std::map<std::string, std::string> ResponseIdents(const XmlDocument& item) {
  std::map<std::string, std::string> idents;
  for (int i = 0; i < item.BlockCount(); ++i) {
    int32_t kind = item.blocks()[static_cast<size_t>(i)].kind;
    if (kind != StartTag && kind != EmptyTag) continue;
    if (!IsResponseKind(ElementKindOf(item.ElementName(i)))) continue;
    std::string ident = item.Attribute(i, "ident");
    idents.emplace(EncodeIdentifier(ident), ident);
  }
  return idents;
}

// The responses the rendering wrote, from their "_rcode" fields.
std::vector<ResponseCheck> RenderedResponses(const std::string& page,
                                             const XmlDocument& item) {
  const std::map<std::string, std::string> idents = ResponseIdents(item);
  const std::string nameOpen = "<input type='hidden' name='";
  const std::string codeField = "_rcode' value='";
  std::vector<ResponseCheck> responses;
  for (size_t at = page.find(codeField); at != std::string::npos;
       at = page.find(codeField, at + 1)) {
    size_t open = page.rfind(nameOpen, at);
    size_t typeEnd = page.find('\'', at + codeField.size());
    if (open == std::string::npos || typeEnd == std::string::npos) continue;
    std::string name = page.substr(open + nameOpen.size(),
                                   at - open - nameOpen.size());
    if (name.starts_with(kItemPrefix))
      name.erase(0, kItemPrefix.size());
    ResponseCheck response;
    auto ident = idents.find(name);
    response.ident = ident == idents.end() ? name : ident->second;
    response.typeString = page.substr(at + codeField.size(),
                                      typeEnd - at - codeField.size());
    response.rendered =
        IsSupportedResponseCode(ResponseTypeCode(response.typeString));
    responses.push_back(std::move(response));
  }
  return responses;
}

// The renderer's notices, in page order, in their own words.
std::vector<std::string> Notices(const std::string& page) {
  struct Marker {
    std::string_view open;
    std::string_view close;
    std::string_view lead;   // put before the enclosed text
    std::string_view trail;  // put after it
  };
  static const Marker kMarkers[] = {
      {"This response type (code ", ") can not be rendered (yet).",
       "This response type (code ", ") can not be rendered (yet)."},
      {" <i>Support for <b>", "</b> still to be added.</i> ", "Support for ",
       " still to be added."},
      {"<b>Warning - unrecognised text MIME type ", "</b> ",
       "Warning - unrecognised text MIME type ", ""},
      {" <i>This applet is not run here: <b>", "</b></i> ", "Applet not run: ", ""},
      {" <i>This application is not run here: <b>", "</b></i> ", "Application not run: ", ""},
      {"<i>This response is an extension (<b>", "</b>) and is not answered here.</i>",
       "Not answered here: ", ""},
      {" <i>The material <b>", "</b> is not in this item.</i> ", "Material not in this item: ", ""},
  };
  std::vector<std::string> notices;
  size_t at = 0;
  while (true) {
    const Marker* first = nullptr;
    size_t firstAt = std::string::npos;
    for (const Marker& m : kMarkers) {
      size_t found = page.find(m.open, at);
      if (found < firstAt) {
        firstAt = found;
        first = &m;
      }
    }
    if (first == nullptr) break;
    size_t inner = firstAt + first->open.size();
    size_t close = first->close.empty() ? inner : page.find(first->close, inner);
    if (close == std::string::npos) break;
    std::string notice(first->lead);
    if (!first->close.empty()) notice += page.substr(inner, close - inner);
    notice += first->trail;
    notices.push_back(std::move(notice));
    at = close + first->close.size();
  }
  return notices;
}

std::vector<std::string> SplitMessages(const std::string& errors) {
  std::vector<std::string> messages;
  size_t at = 0;
  while (at < errors.size()) {
    size_t end = errors.find("<br>", at);
    if (end == std::string::npos) end = errors.size();
    messages.push_back(errors.substr(at, end - at));
    at = end + 4;
  }
  return messages;
}

// The idents a displayfeedback can show, found as the result page finds
// them: the first itemfeedback of the item and its later siblings.
std::set<std::string> FeedbackIdents(const XmlDocument& item) {
  std::set<std::string> idents;
  for (int f = item.FindNext("itemfeedback", -1); f != -1;
       f = item.FindSibling(f, "itemfeedback"))
    idents.insert(item.Attribute(f, "ident"));
  return idents;
}

std::vector<std::string> UnmatchedFeedback(const XmlDocument& item) {
  std::vector<std::string> unmatched;
  const std::set<std::string> shown = FeedbackIdents(item);
  for (int d = item.FindNext("displayfeedback", -1); d != -1;
       d = item.FindNext("displayfeedback", d)) {
    std::string ident = item.Attribute(d, "linkrefid");
    if (shown.count(ident) == 0) AddOnce(&unmatched, ident);
  }
  return unmatched;
}

// Picture addresses resolve as the renderer writes them: "http:" is left
// to the web, everything else is a file beside the QTI file or, from "/",
// an absolute path; a Canvas placeholder names a file of the package.
// Pictures and links inside HTML texts resolve the same way.
struct MissingFiles {
  std::vector<std::string> pictures;
  std::vector<std::string> links;
};

// In a package (`confined`) only the files the viewer opens inside `root`
// are there; a loose QTI file's pages may show files from beside it.
MissingFiles FindMissingFiles(const XmlDocument& item, const std::string& root,
                              const std::string& folder, bool confined) {
  const auto present = [&](const std::string& path) {
    return confined ? IsPackageFile(root, path) : IsExistingFile(path);
  };
  MissingFiles missing;
  for (int m = item.FindNext("matimage", -1); m != -1;
       m = item.FindNext("matimage", m)) {
    std::string uri = item.Attribute(m, "uri");
    if (uri.starts_with("http:")) continue;
    if (!present(PackagePathOf(root, folder, uri)))
      AddOnce(&missing.pictures, uri);
  }
  for (int t = 0; t < item.BlockCount(); ++t) {
    const int16_t kind = item.blocks()[static_cast<size_t>(t)].kind;
    if (kind != StartTag || !HoldsHtmlText(item, t)) continue;
    const std::string html = ShownElementText(item, t, TextUse::Markup, true);
    for (const HtmlReference& reference : HtmlReferences(html)) {
      if (!IsLocalAddress(reference.address) ||
          present(PackagePathOf(root, folder, reference.address)))
        continue;
      AddOnce(reference.picture ? &missing.pictures : &missing.links,
              reference.address);
    }
  }
  return missing;
}

}  // namespace

ItemCheck CheckItem(const XmlDocument& qti, int item, const std::string& folder,
                    Host* host, const std::string& packageRoot) {
  ItemCheck check;
  check.ident = qti.Attribute(item, "ident");
  check.title = qti.Attribute(item, "title");
  check.evaluable = qti.FindChild(item, "resprocessing") != -1;

  // The same steps as the evaluation of a submitted form, with nothing
  // submitted: the rendering shows every notice of the preview.
  ItemInspector inspector(host);
  inspector.Decode("", 0);
  inspector.SetBaseLocation("file://" + folder + "/");
  inspector.LoadItem(ItemSource(qti, item));
  inspector.SetItemRule(
      RecogniseLmsItem(inspector.Item(), inspector.Item().FindNext("item", -1)));
  inspector.SetReviewMode(true);
  std::string page = inspector.Render(0);
  check.responses = RenderedResponses(page, inspector.Item());
  check.notices = Notices(page);
  if (check.evaluable) {
    inspector.ProcessResponses();
    check.processingMessages = SplitMessages(inspector.errors);
    check.processingNotes = SplitMessages(inspector.notes);
  }
  check.unmatchedFeedback = UnmatchedFeedback(inspector.Item());
  MissingFiles missing = FindMissingFiles(inspector.Item(),
                                         packageRoot.empty() ? folder : packageRoot,
                                         folder, !packageRoot.empty());
  check.missingPictures = std::move(missing.pictures);
  check.missingLinks = std::move(missing.links);
  return check;
}

}  // namespace pellmark
