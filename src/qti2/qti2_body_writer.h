#ifndef PELLMARK_QTI2_QTI2_BODY_WRITER_H_
#define PELLMARK_QTI2_QTI2_BODY_WRITER_H_

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qti2/qti2_page_state.h"
#include "qti2/qti2_tree.h"
#include "render/shuffle_random.h"

namespace pellmark::qti2 {

// Writes an item body as HTML: XHTML, MathML and SVG pass through (no
// script element, no event attribute, relative addresses resolved against
// the item's folder), each interaction becomes form fields named as
// qti2_posted_form.h reads them back. The interactions themselves are
// written by the functions of qti2_interactions.h.
class BodyWriter {
 public:
  BodyWriter(std::string baseLocation, uint32_t seed, PageState state = {});

  // Everything inside `node`, in order.
  void WriteChildren(const BodyNode& node);
  // One node: text as it is, an element by its kind.
  void Write(const BodyNode& node);

  std::string& out() { return out_; }
  std::string TakeHtml() { return std::move(out_); }

  // `href` resolved against the item's folder, escaped for an attribute;
  // an address that would run script becomes "".
  std::string Address(std::string_view href) const;
  // The start tag of the element written for `node`: `htmlName` with the
  // class `qtiClass` and the node's own class, id, dir and lang.
  void OpenTag(const BodyNode& node, std::string_view htmlName,
               std::string_view qtiClass);
  // The node's picture: its object child (or `node` itself when it is one)
  // as an img, audio, video or object element.
  void WriteObject(const BodyNode& object);
  // The picture an interaction is drawn on: its first object, img,
  // picture or svg child.
  void WriteBackground(const BodyNode& interaction);
  // The interaction's prompt, when it has one.
  void WritePrompt(const BodyNode& interaction);
  // `choices` in the order the page shows them: when `shuffle`, those not
  // marked fixed trade places among themselves, drawn from the page's seed.
  std::vector<const BodyNode*> Ordered(std::vector<const BodyNode*> choices,
                                   bool shuffle);
  // A notice that `what` is not shown on this page.
  void WriteNotice(std::string_view what);

  // The attributes of a box that posts `value` in field `field`: checked
  // when the page's posted fields ticked it, disabled when they are locked.
  std::string TickState(std::string_view field, std::string_view value) const;
  // The value posted by the next field named `field` (fields of one name
  // fill in the order the page posted them); "" when there is none.
  std::string NextAnswer(std::string_view field);
  // " disabled" when the page's fields take no more answers, else "".
  std::string_view Lock() const;
  const PageState& state() const { return state_; }

  // Takes from the item's template declarations which variables stand in
  // for MathML identifiers (mathVariable) and object parameter values
  // (paramVariable); their values replace them as the body is written.
  void SubstituteTemplateVariables(const BodyNode& item);

  // The interaction whose content is being written (gaps and hottexts
  // answer to it); null outside one.
  const BodyNode* interaction = nullptr;

 private:
  void WriteHtmlElement(const BodyNode& node);
  // Writes a MathML identifier or an object parameter that stands for a
  // template variable with the variable's value; false when it does not.
  bool WriteSubstituted(const BodyNode& node);

  std::string baseLocation_;
  ShuffleRandom random_;
  PageState state_;
  // How many posted values of each field name the page has filled in.
  std::map<std::string, size_t, std::less<>> answersUsed_;
  std::set<std::string, std::less<>> mathVariables_;
  std::set<std::string, std::less<>> paramVariables_;
  std::string out_;
};

// The field that carries the value(s) of the response `identifier`.
std::string ResponseField(std::string_view identifier);
// The fields of a point's two coordinates.
std::string PointXField(std::string_view identifier);
std::string PointYField(std::string_view identifier);

// `text` escaped for an attribute value or page text.
std::string Escaped(std::string_view text);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_BODY_WRITER_H_
