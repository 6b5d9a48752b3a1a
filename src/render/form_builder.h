#ifndef PELLMARK_RENDER_FORM_BUILDER_H_
#define PELLMARK_RENDER_FORM_BUILDER_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "common/placeholder_text.h"

namespace pellmark {

class SubmittedForm;
class XmlDocument;

// What an item's rule (see FormRule) may use to write the form of the
// responses it renders itself: the item, the answers posted, the page so
// far and the standard pieces of a form. The item renderer is one.
class FormBuilder {
 public:
  virtual ~FormBuilder() = default;

  virtual const XmlDocument& Document() const = 0;
  // True on a result page: inputs show the posted answers, read-only.
  virtual bool InReview() const = 0;
  // The answers of the form posted (nothing before a post).
  virtual const SubmittedForm& Submitted() const = 0;
  virtual std::string MaterialHtml(int material) = 0;
  virtual void Append(std::string_view html) = 0;
  // Lists the response in "respidents" and writes its "_rcode" field with
  // `typeString`, which says how a posted form is decoded. Returns the
  // response's field name.
  virtual std::string OpenResponse(int response, std::string_view typeString) = 0;
  // The same for a response the item names in a text of its own rather
  // than with a response element: `ident` is what the processing calls it.
  virtual std::string OpenNamedResponse(std::string_view ident, std::string_view typeString) = 0;
  // Writes the "_rinputs" field of the response `name`: the input names.
  virtual void CloseResponse(const std::string& name, std::string_view inputs) = 0;
  // A render_choice as radio buttons (`code` single choice) or check boxes
  // (multiple choice), with its order field; `inputs` receives the names
  // of its inputs for the "_rinputs" field.
  virtual std::string ChoiceListHtml(int list, const std::string& name, int32_t code,
                                     std::string* inputs) = 0;
  // Renders `response` as the shape that the response type string `type`
  // names, with its hidden fields, whatever the element itself says.
  virtual void RenderResponseAs(int response, const std::string& type) = 0;
  // Makes the clickable picture of a response_xy post, besides the point
  // clicked (name.x, name.y), the size it is shown at (name.w, name.h), for
  // areas written as fractions of the picture.
  virtual void SetPicturePostsShownSize(bool posts) = 0;
  // Replaces the first `placeholder` in the HTML made so far by `html`;
  // false when the placeholder is not there.
  virtual bool ReplaceShown(std::string_view placeholder, std::string_view html) = 0;
  // Fills the placeholders `open` + name + `close` of the HTML made since
  // the previous call after LoadItem, so that a rule calling it for each
  // response fills each placeholder once.
  virtual void FillShownPlaceholders(char open, char close, const PlaceholderValues& values) = 0;
};

}  // namespace pellmark

#endif  // PELLMARK_RENDER_FORM_BUILDER_H_
