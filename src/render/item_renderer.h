#ifndef PELLMARK_RENDER_ITEM_RENDERER_H_
#define PELLMARK_RENDER_ITEM_RENDERER_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/host.h"
#include "common/placeholder_text.h"
#include "form/submitted_form.h"
#include "render/choice_list.h"
#include "render/element_kind.h"
#include "render/embedded_data.h"
#include "render/form_builder.h"
#include "render/form_rule.h"
#include "render/text_beside_item.h"
#include "xml/xml_document.h"

namespace pellmark {

// Where a choice list's shuffle takes its seed: the default gives the
// current time in whole seconds; tests give a constant.
using ShuffleSeedSource = std::function<uint32_t()>;

// An item's XML as a renderer loads it: a text of its own, or an element of
// a document already read, whose blocks are copied over instead of its
// text being written out and split again.
class ItemSource {
 public:
  ItemSource(std::string_view text) : text_(text) {}
  ItemSource(const std::string& text) : text_(text) {}
  ItemSource(const char* text) : text_(text != nullptr ? text : "") {}
  ItemSource(const XmlDocument& document, int element)
      : document_(&document), element_(element) {}

  void LoadInto(XmlDocument& target) const;

 private:
  std::string_view text_;
  const XmlDocument* document_ = nullptr;
  int element_ = -1;
};

// Turns one QTI item into the HTML fragment of its form: text, pictures,
// choice lists and entry fields, with the hidden fields that the decoder of
// a posted form reads back. One renderer serves one item:
//   LoadItem, then SetFormRule / SetBaseLocation / SetReviewMode, then
//   Render, then any number of ItemFeedback calls.
// Answers from a posted form (SubmittedForm::Decode, called first) are
// preset in the inputs. Nothing here fails: unknown elements render
// nothing, unusable responses render a notice, and nesting deeper than
// kMaxRenderNesting is cut off.
class ItemRenderer : public SubmittedForm, public FormBuilder {
 public:
  // `host` hears the XML reader's debug box; null means DefaultHost().
  explicit ItemRenderer(Host* host = nullptr);
  ~ItemRenderer() override;

  ItemRenderer(const ItemRenderer&) = delete;
  ItemRenderer& operator=(const ItemRenderer&) = delete;

  void SetBaseLocation(std::string_view location);
  // Where a mattext's uri is read from; without it no file is read.
  void SetItemFiles(ItemFiles files);
  void SetReviewMode(bool review);
  // Whether the page is served in UTF-8 (the default). Otherwise a
  // character decoded from a reference is written as "&#N;".
  void SetUtf8Page(bool utf8);
  bool Utf8Page() const { return utf8Page_; }
  // Replaces the seed of shuffled choice lists (null restores the clock).
  void SetShuffleSeedSource(ShuffleSeedSource source);

  // Reads the item's XML, finds its presentation and resprocessing, and
  // clears the output.
  void LoadItem(const ItemSource& item);

  // Rubrics, then one paragraph per child of the presentation, then the
  // hidden "respidents" field. Returns everything produced since LoadItem.
  std::string Render(unsigned itemNumber);

  // The flow_mat and material content of the first itemfeedback (among the
  // first one and its siblings) whose ident is exactly `ident`, and that of
  // the hintmaterial and solutionmaterial of its hint and solution; "" if
  // none. The first call indexes the feedback, so each later one costs a
  // lookup.
  std::string ItemFeedback(std::string_view ident);

  // The flow_mat, material and material_ref children of `element` (an
  // itemfeedback, hintmaterial, objectives, interpretvar...) as HTML,
  // nothing else.
  std::string ContentHtml(int element);

  // The rule of the item's question type, if any (an LMS's, see
  // src/lms), for the item loaded last; LoadItem clears it.
  void SetFormRule(const FormRule* rule, std::string type);

  // FormBuilder, for the rule.
  const XmlDocument& Document() const override { return document; }
  bool InReview() const override { return reviewMode; }
  const SubmittedForm& Submitted() const override { return *this; }
  std::string MaterialHtml(int material) override { return RenderMaterial(material); }
  void Append(std::string_view html) override { output += html; }
  std::string OpenResponse(int response, std::string_view typeString) override;
  std::string OpenNamedResponse(std::string_view ident, std::string_view typeString) override;
  void CloseResponse(const std::string& name, std::string_view inputs) override;
  std::string ChoiceListHtml(int list, const std::string& name, int32_t code,
                             std::string* inputs) override;
  void RenderResponseAs(int response, const std::string& type) override;
  void SetPicturePostsShownSize(bool posts) override { picturePostsShownSize_ = posts; }
  bool ReplaceShown(std::string_view placeholder, std::string_view html) override;
  void FillShownPlaceholders(char open, char close, const PlaceholderValues& values) override;

  // Indented blocks (flow, flow_mat, flow_label) nested deeper than this
  // are left out, so hostile nesting cannot exhaust the stack.
  static constexpr int kMaxRenderNesting = 64;

 protected:
  void RenderRubric();
  void RenderFlowChild(int kind, int child);
  void RenderFlow(int flow);
  std::string RenderFlowMat(int flowMat);
  std::string RenderMaterial(int material);
  std::string RenderMatText(int element);
  // The text of the file a mattext's uri or entityref names, read inside
  // the item's files (text_file_material.cpp); false when it cannot be.
  bool ReadTextFile(int element, std::string* text);
  // The line shown for a text file that could not be read.
  std::string TextFileMissing(int element) const;
  // One child of a material (mattext, matimage, ...), as RenderMaterial
  // shows it; `shownAlone` is false when the material holds something
  // that a page does not show, so that its altmaterial is shown instead.
  std::string RenderMaterialPart(int part, bool shownAlone = true);
  // What a matref or material_ref names, shown in its place
  // (referenced_material.cpp).
  std::string RenderReferencedMaterial(int reference);
  // The material (`whole`) or mat* part whose label is `label`, shown in
  // place, or a line that the item has none.
  std::string RenderLabelledMaterial(const std::string& label, bool whole);
  // A response_label's material, flow_mat and material_ref, or else the
  // material its labelrefid names (label_content.cpp).
  std::string LabelContentHtml(int label);
  // The address of a matimage, mataudio or matvideo: uri, else its
  // entityref's declared file, or its embedded data as a data address
  // ("" when that cannot be one) (referenced_material.cpp).
  std::string PictureAddress(int image);
  // The line that stands for a matapplet or matapplication.
  std::string RenderProgramMaterial(int element);
  // The HTML of a mat_extension: each mat_formattedtext child as HTML text.
  std::string RenderMatExtension(int extension);
  std::string IndentOpen() const;

  // A response's hidden fields around the shape its type code names
  // (response.cpp); a code without a shape renders a notice.
  void RenderResponse(int response);
  std::string ResponseTypeString(int response);

  // Response shapes, one per file, each called as (response, code).

  // Choice responses (choice_response.cpp).
  void RenderResponseLid(int response, int32_t code);
  // The HTML of a render_choice or flow_label list: its pieces collected,
  // then ordered by the submitted order or shuffled, then printed.
  // `fixedOut`, when given, is set true if the list holds a label that
  // must not move.
  std::string RenderChoice(int list, const std::string& name, int32_t code,
                           bool shuffle, bool* fixedOut);
  ChoicePieces CollectChoicePieces(int list, const std::string& name, int32_t code,
                                   bool shuffle, bool* fixedOut);
  // A flow_label inside a choice list: its own list, indented one step.
  std::string RenderChoiceGroup(int flowLabel, const std::string& name, int32_t code,
                                bool shuffle, bool* holdsFixed);
  // A response_label's input (radio button or check box) and its content.
  std::string RenderChoiceLabel(int label, const std::string& ident,
                                const std::string& name, int32_t code);

  // The shapes beyond choice lists and single entry fields, each in a file
  // of its own, listed in RenderResponse's table.
  // A picture that answers with the point clicked (hotspot_response.cpp).
  void RenderXyHotspot(int response, int32_t code);
  // A picture with its areas to choose from, or a slider's labelled stops
  // (hotspot_response.cpp).
  void RenderHotspotChoice(int response, int32_t code);
  // A range input within its bounds (slider_response.cpp).
  void RenderSlider(int response, int32_t code);
  // One drop-down of the labels per place in the order (ordered_response.cpp).
  void RenderOrdered(int response, int32_t code);
  // A drop-down of targets beside each source label (group_response.cpp).
  void RenderGroup(int response, int32_t code);
  // A render_fib without a label: one text field (lone_responses.cpp).
  void RenderBareFib(int response, int32_t code);
  // A render_choice with one label: a box to tick (lone_responses.cpp).
  void RenderLoneLabel(int response, int32_t code);
  // mataudio and matvideo as HTML5 players of their file or of their
  // embedded data (media_material.cpp).
  std::string RenderMedia(int element);
  // Whether a matimage, mataudio or matvideo holds its data as base64 text:
  // it says so, or it has text and no address of its own.
  bool HoldsEmbeddedData(int element) const;
  EmbeddedData EmbeddedDataOf(int element) const;
  // The line shown instead of embedded data that has no address.
  std::string EmbeddedDataProblem(int element, const EmbeddedData& data) const;

  // The pairings of a response kind and a render without a shape of their
  // own, at every cardinality (pairing_response.cpp).
  void RenderPairing(int response, int32_t code);
  // The labels as choices, by cardinality: radio buttons, check boxes, or
  // one drop-down per place (pairing_response.cpp).
  void RenderLabelChoices(int response, int32_t code);
  // The render element of a response (the render_ child), or -1.
  int RenderElementOf(int response) const;
  // How many answers a response of several takes: the render's maxnumber,
  // else its label count, else kDefaultAnswerPlaces; one when Single.
  int AnswerPlaces(int response, int32_t code) const;
  static constexpr int kDefaultAnswerPlaces = 3;
  static constexpr int kMostAnswerPlaces = 100;
  // Text fields whose text names a label (typed_label_response.cpp).
  void RenderTypedLabels(int response, int32_t code);
  // Points in x and y fields that clicks on the picture fill
  // (point_response.cpp).
  void RenderPoints(int response, int32_t code);
  // One range input per answer (slider_response.cpp).
  void RenderSliders(int response, int32_t code);
  // A marked stop of a slider over numbers (slider_stops.cpp): the value
  // or span it stands at, as HTML, what its label shows, and the numbers
  // its tick marks stand at.
  struct SliderStop {
    std::string value;
    std::string shown;
    std::vector<std::string> ticks;
  };
  // The slider's labels that hold a value or content; when it has none
  // and its steplabel is Yes, every step; else none.
  std::vector<SliderStop> SliderStopsOf(int slider);
  // The tick marks of `field`'s input, and the line naming the stops.
  std::string SliderStopList(const std::string& field, const std::vector<SliderStop>& stops) const;
  std::string SliderStopsLine(const std::vector<SliderStop>& stops) const;
  static constexpr size_t kMostSliderStops = 101;
  // One range input; with stops, tied to their tick marks.
  std::string SliderInput(int response, int slider, const std::string& field,
                          const std::vector<SliderStop>& stops);
  // One text field per label, or without labels one box of a line per
  // answer (entry_response.cpp).
  void RenderEntryFields(int response, int32_t code);
  // A render_extension in a response, and a response_extension: their
  // material, and a line that they take no answer here
  // (extension_response.cpp).
  void RenderRenderExtension(int response);
  void RenderResponseExtension(int response);

  // Text entry responses (entry_response.cpp).
  void RenderEntryResponse(int response, int32_t code);
  std::string RenderFib(int list, const std::string& name, int32_t code,
                        int32_t maxChars, int32_t rows);

  // Calls visit(kind, child) for each direct child element of `element`,
  // in document order.
  template <typename Visit>
  void ForEachChild(int element, Visit visit) {
    for (int child = document.FindChild(element, ""); child != -1;
         child = document.FindSibling(child, "")) {
      visit(ElementKindOf(document.ElementName(child)), child);
    }
  }

  std::string baseLocation;
  int presentationBlock = -1;
  int resprocessingBlock = -1;
  XmlDocument document;
  int indentDepth = 0;
  std::string output;
  std::string responseInputs;
  std::string responseIdents;
  bool reviewMode = false;

 private:
  // Every nested block, also a flow_label of an entry response that opens
  // no indentation, passes through these; EnterNesting refuses (and then
  // LeaveNesting must not be called) once kMaxRenderNesting is reached.
  bool EnterNesting();
  void LeaveNesting();

  int nestingDepth_ = 0;
  const FormRule* formRule_ = nullptr;
  std::string ruleType_;
  bool utf8Page_ = true;
  bool picturePostsShownSize_ = false;
  // The number of the last entry field of a numbered render_fib, -1 when
  // its fields share the response's name.
  int entryPlace_ = -1;
  ShuffleSeedSource seedSource_;
  // Ident -> block of the itemfeedback ItemFeedback shows, built on its
  // first call after LoadItem.
  std::unordered_map<std::string, int> feedbackBlocks_;
  bool feedbackIndexed_ = false;
  // Label -> block of the labelled materials and mat* elements that
  // matref and material_ref name, built on the first reference.
  std::unordered_map<std::string, int> labelledMaterials_;
  std::unordered_map<std::string, int> labelledParts_;
  bool labelsIndexed_ = false;
  int referencesShown_ = 0;
  ItemFiles itemFiles_;
  size_t textFileBytesShown_ = 0;
  static constexpr size_t kMostTextFileBytesPerItem = size_t{16} << 20;
  static constexpr int kMostReferencesShown = 1000;
  // The HTML before this offset has had its placeholders filled.
  size_t placeholdersFilledUpTo_ = 0;
};

}  // namespace pellmark

#endif  // PELLMARK_RENDER_ITEM_RENDERER_H_
