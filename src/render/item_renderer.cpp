#include "render/item_renderer.h"

#include <ctime>
#include <utility>

#include "common/ascii.h"
#include "render/response_timer.h"

namespace pellmark {

namespace {

uint32_t SecondsNow() {
  return static_cast<uint32_t>(std::time(nullptr));
}

}  // namespace

ItemRenderer::ItemRenderer(Host* host)
    : document(host), seedSource_(SecondsNow) {}

ItemRenderer::~ItemRenderer() = default;

void ItemRenderer::SetBaseLocation(std::string_view location) {
  baseLocation.assign(location);
}

void ItemRenderer::SetReviewMode(bool review) { reviewMode = review; }

void ItemRenderer::SetUtf8Page(bool utf8) { utf8Page_ = utf8; }

void ItemRenderer::SetShuffleSeedSource(ShuffleSeedSource source) {
  seedSource_ = source ? std::move(source) : ShuffleSeedSource(SecondsNow);
}

bool ItemRenderer::EnterNesting() {
  if (nestingDepth_ >= kMaxRenderNesting) return false;
  ++nestingDepth_;
  return true;
}

void ItemRenderer::LeaveNesting() { --nestingDepth_; }

void ItemRenderer::SetFormRule(const FormRule* rule, std::string type) {
  formRule_ = rule;
  ruleType_ = std::move(type);
}

void ItemSource::LoadInto(XmlDocument& target) const {
  if (document_ != nullptr)
    target.CopyElement(*document_, element_);
  else
    target.Parse(std::string(text_));
}

void ItemRenderer::LoadItem(const ItemSource& item) {
  item.LoadInto(document);
  presentationBlock = document.FindNext("presentation", -1);
  resprocessingBlock = document.FindNext("resprocessing", -1);
  formRule_ = nullptr;
  ruleType_.clear();
  output.clear();
  placeholdersFilledUpTo_ = 0;
  feedbackBlocks_.clear();
  feedbackIndexed_ = false;
  labelledMaterials_.clear();
  labelledParts_.clear();
  labelsIndexed_ = false;
  referencesShown_ = 0;
  textFileBytesShown_ = 0;
}

std::string ItemRenderer::Render(unsigned itemNumber) {
  RenderRubric();
  indentDepth = 0;
  SetItemNumber(itemNumber);
  responseIdents.clear();
  if (presentationBlock != -1) {
    ForEachChild(presentationBlock, [&](int kind, int child) {
      output += "<p>";
      RenderFlowChild(kind, child);
      output += "</p>";
    });
  }
  if (formRule_ != nullptr) formRule_->FinishForm(*this, ruleType_);
  output += "<input type='hidden' name='" + itemPrefix + "respidents' value='" +
            responseIdents + "'/>";
  if (!reviewMode && AsksResponseTime(document, resprocessingBlock))
    output += ResponseTimerHtml(itemPrefix);
  return output;
}

void ItemRenderer::RenderRubric() {
  for (int rubric = document.FindNext("rubric", -1); rubric != -1;
       rubric = document.FindSibling(rubric, "rubric")) {
    const std::string view = document.Attribute(rubric, "view");
    if (!view.empty() && !EqualsIgnoringAsciiCase(view, "Candidate") &&
        !EqualsIgnoringAsciiCase(view, "All"))
      continue;
    output += "<table border='1'><tr><td>";
    ForEachChild(rubric,
                 [&](int kind, int child) { RenderFlowChild(kind, child); });
    output += "</td></tr></table>";
  }
}

std::string ItemRenderer::ItemFeedback(std::string_view ident) {
  if (!feedbackIndexed_) {
    feedbackIndexed_ = true;
    // Searching from the item's start for every shown feedback made an
    // item with thousands of displayfeedback actions quadratic.
    for (int f = document.FindNext("itemfeedback", -1); f != -1;
         f = document.FindSibling(f, "itemfeedback")) {
      feedbackBlocks_.try_emplace(document.Attribute(f, "ident"), f);
    }
  }
  std::string s;
  auto found = feedbackBlocks_.find(std::string(ident));
  if (found == feedbackBlocks_.end()) return s;
  int feedback = found->second;
  ForEachChild(feedback, [&](int kind, int child) {
    if (kind == ElementFlowMat) {
      s += RenderFlowMat(child);
    } else if (kind == ElementMaterial) {
      s += RenderMaterial(child);
    } else {
      // A hint's or solution's material, each of its pieces in turn.
      const std::string name = document.ElementName(child);
      if (name == "material_ref") {
        s += RenderReferencedMaterial(child);
        return;
      }
      const char* piece = name == "hint" ? "hintmaterial"
                          : name == "solution" ? "solutionmaterial" : nullptr;
      if (piece == nullptr) return;
      for (int m = document.FindChild(child, piece); m != -1;
           m = document.FindSibling(m, piece))
        s += ContentHtml(m);
    }
  });
  return s;
}

std::string ItemRenderer::ContentHtml(int element) {
  std::string s;
  ForEachChild(element, [&](int kind, int child) {
    if (kind == ElementFlowMat) {
      s += RenderFlowMat(child);
    } else if (kind == ElementMaterial) {
      s += RenderMaterial(child);
    } else if (document.ElementName(child) == "material_ref") {
      s += RenderReferencedMaterial(child);
    }
  });
  return s;
}

}  // namespace pellmark
