/*
 * Turns a QTI item body, a tree of BodyNode, into page HTML appended to out_. Write dispatches
 * each node: interactions go to InteractionWriter, QTI structure becomes div or span elements with
 * qti- classes, feedback and template parts appear only as IsShown allows for state_, and other
 * elements are copied as HTML without on... attributes and with their addresses resolved. state_
 * supplies posted answers, variables and the lock. SubstituteTemplateVariables must run before
 * Write for mi, ci and param to be replaced.
 */
#include "qti2/qti2_body_writer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "common/ascii.h"
#include "common/white_space.h"
#include "form/form_text.h"
#include "qti2/qti2_interactions.h"
#include "qti2/qti2_printed_variable.h"

namespace pellmark::qti2 {

namespace {

// Elements written with no children and no closing tag.
constexpr std::string_view kVoidElements[] = {
    "area",  "base", "br",   "col",   "embed",  "hr",    "img",
    "input", "link", "meta", "param", "source", "track", "wbr"};
// Attributes whose values pass through Address instead of plain escaping.
constexpr std::string_view kAddressAttributes[] = {
    "href", "src", "data", "poster", "xlink:href", "srcset"};
// Elements whose content never shows on the item's page: script is not
// run from an item, and the rest belong to processing and results.
constexpr std::string_view kDroppedElements[] = {
    "script", "stylesheet", "modalFeedback", "responseDeclaration",
    "outcomeDeclaration", "templateDeclaration", "responseProcessing",
    "templateProcessing", "assessmentStimulusRef", "iframe", "catalogInfo",
    "companionMaterialsInfo",
    // Would change where the page's addresses lead, or the page itself.
    "base", "meta"};

// Exact, case-sensitive comparison.
bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsAddress(std::string_view attribute) {
  return IsOneOf(attribute, kAddressAttributes);
}

// Attributes that would run script on the page: on... handlers.
bool RunsScript(std::string_view attribute) {
  // Any attribute of three or more letters starting "on" in either case, e.g. "onclick" or
  // "ONLOAD".
  return attribute.size() > 2 && (attribute[0] == 'o' || attribute[0] == 'O') &&
         (attribute[1] == 'n' || attribute[1] == 'N');
}

bool HasScheme(std::string_view href) {
  const size_t colon = href.find(':');
  if (colon == std::string_view::npos) return false;
  const size_t stop = href.find_first_of("/?#");
  return stop == std::string_view::npos || colon < stop;
}

}  // namespace

std::string Escaped(std::string_view text) { return EscapeHtml(text); }

// "RESP" gives "response:RESP", "point-x:RESP" and "point-y:RESP", keeping a response's field
// apart from the point fields of the same identifier.
std::string ResponseField(std::string_view identifier) {
  return "response:" + std::string(identifier);
}
std::string PointXField(std::string_view identifier) {
  return "point-x:" + std::string(identifier);
}
std::string PointYField(std::string_view identifier) {
  return "point-y:" + std::string(identifier);
}

// Seeding random_ makes the same seed give the same shuffled order each time.
BodyWriter::BodyWriter(std::string baseLocation, uint32_t seed, PageState state)
    : baseLocation_(std::move(baseLocation)), random_(seed), state_(state) {}

std::string BodyWriter::Address(std::string_view href) const {
  std::string_view trimmed = href;
  while (!trimmed.empty() && static_cast<unsigned char>(trimmed.front()) <= ' ')
    trimmed.remove_prefix(1);
  if (trimmed.empty() || trimmed.front() == '#') return Escaped(trimmed);
  if (HasScheme(trimmed)) {
    const std::string lower =
        AsciiLowered(trimmed.substr(0, trimmed.find(':')));
    if (lower == "javascript" || lower == "vbscript") return "";
    return Escaped(trimmed);
  }
  if (trimmed.front() == '/') return Escaped(trimmed);
  return Escaped(baseLocation_ + std::string(trimmed));
}

void BodyWriter::OpenTag(const BodyNode& node, std::string_view htmlName,
                         std::string_view qtiClass) {
  out_ += '<';
  out_ += htmlName;
  // The QTI class comes first, then the node's own, joined by a space. Of the other attributes,
  // only id, dir, lang and xml:lang are copied.
  std::string classes(qtiClass);
  const std::string own = node.Attribute("class");
  if (!own.empty()) classes += (classes.empty() ? "" : " ") + own;
  if (!classes.empty()) out_ += " class=\"" + Escaped(classes) + "\"";
  for (std::string_view name : {"id", "dir", "lang", "xml:lang"}) {
    if (!node.Has(name)) continue;
    out_ += ' ';
    out_ += name == "xml:lang" ? "lang" : name;
    out_ += "=\"" + Escaped(node.Attribute(name)) + "\"";
  }
  out_ += '>';
}

void BodyWriter::WriteChildren(const BodyNode& node) {
  for (const BodyNode& child : node.children) Write(child);
}

void BodyWriter::Write(const BodyNode& node) {
  if (node.isText) {
    out_ += node.text;
    return;
  }
  // Interactions are tried before the dropped list and the QTI names, so their writers see every
  // interaction node.
  if (ElementWriter writer = InteractionWriter(node.name)) {
    writer(*this, node);
    return;
  }
  const std::string& name = node.name;
  if (IsOneOf(name, kDroppedElements)) return;
  // Branches that only open a div fall through to the shared WriteChildren and "</div>" at the
  // end; the others close their own element and return.
  if (name == "itemBody") {
    OpenTag(node, "div", "qti-item-body");
  } else if (name == "prompt") {
    OpenTag(node, "div", "qti-prompt");
  } else if (name == "contentBody" || name == "htmlContent") {
    OpenTag(node, "div", "");
  } else if (name == "infoControl") {
    // Content the candidate opens when wanted: a hint, a calculator's help.
    OpenTag(node, "details", "qti-info-control");
    out_ += "<summary>" +
            Escaped(node.Attribute("title").empty() ? "More"
                                                    : node.Attribute("title")) +
            "</summary>";
    WriteChildren(node);
    out_ += "</details>";
    return;
  } else if (name == "rubricBlock") {
    OpenTag(node, "div", "qti-rubric-block");
  } else if (name == "feedbackBlock" || name == "templateBlock") {
    // A hidden block drops its whole subtree.
    if (!IsShown(node, state_)) return;
    OpenTag(
        node, "div",
        name == "feedbackBlock" ? "qti-feedback-block" : "qti-template-block");
  } else if (name == "feedbackInline" || name == "templateInline") {
    if (!IsShown(node, state_)) return;
    OpenTag(node, "span",
            name == "feedbackInline" ? "qti-feedback-inline"
                                     : "qti-template-inline");
    WriteChildren(node);
    out_ += "</span>";
    return;
  } else if (name == "printedVariable") {
    OpenTag(node, "span", "qti-printed-variable");
    // Without variables, the span stays empty.
    if (state_.variables != nullptr) out_ += PrintedVariableHtml(node, *state_.variables);
    out_ += "</span>";
    return;
  } else if (name == "include") {
    const std::string href = node.Attribute("href");
    OpenTag(node, "div", "qti-include");
    // The included file is not fetched; it shows as a link whose text is the raw href.
    out_ += "<a href=\"" + Address(href) + "\">" + Escaped(href) + "</a></div>";
    return;
  } else if (name == "object") {
    WriteObject(node);
    return;
  } else if (node.qti3) {
    WriteNotice(name);
    return;
  } else {
    if (!WriteSubstituted(node)) WriteHtmlElement(node);
    return;
  }
  WriteChildren(node);
  out_ += "</div>";
}

void BodyWriter::WriteHtmlElement(const BodyNode& node) {
  out_ += '<';
  out_ += node.name;
  // Every attribute is kept but on... handlers. An "xml:" prefix is stripped, so xml:lang is
  // written as lang.
  for (const auto& [name, raw] : node.attributes) {
    if (RunsScript(name)) continue;
    const std::string value = node.Attribute(name);
    out_ += ' ';
    // The HTML parser of the page reads no namespace prefixes but xlink's.
    out_ += name.starts_with("xml:") ? name.substr(4) : name;
    out_ += "=\"";
    out_ += IsAddress(name) ? Address(value) : Escaped(value);
    out_ += '"';
  }
  out_ += '>';
  if (IsOneOf(node.name, kVoidElements)) return;
  WriteChildren(node);
  out_ += "</" + node.name + ">";
}

void BodyWriter::SubstituteTemplateVariables(const BodyNode& item) {
  // Records which declarations are marked as math or param variables; WriteSubstituted replaces
  // only those. Declarations without an identifier are skipped.
  for (const BodyNode* declaration : item.Children("templateDeclaration")) {
    const std::string identifier = declaration->Attribute("identifier");
    if (identifier.empty()) continue;
    if (declaration->Attribute("mathVariable") == "true") mathVariables_.insert(identifier);
    if (declaration->Attribute("paramVariable") == "true") paramVariables_.insert(identifier);
  }
}

bool BodyWriter::WriteSubstituted(const BodyNode& node) {
  // False sends the node back to WriteHtmlElement: when there are no variables, no declared
  // variable is named, or its value is not a single atom.
  if (state_.variables == nullptr) return false;
  const bool math = node.name == "mi" || node.name == "ci";
  if (!math && node.name != "param") return false;
  std::string identifier;
  if (math) {
    if (node.children.size() != 1 || !node.children.front().isText) return false;
    identifier = TrimmedText(node.children.front().text);
    if (!mathVariables_.contains(identifier)) return false;
  } else {
    identifier = TrimmedText(node.Attribute("value"));
    if (!paramVariables_.contains(identifier)) return false;
  }
  const Value* value = state_.variables->Find(identifier);
  const Atom* atom = value != nullptr ? value->SingleAtom() : nullptr;
  if (atom == nullptr) return false;
  const std::string text = Escaped(FormatAtom(*atom));
  if (!math) {
    // Only the name is kept beside the substituted value.
    out_ += "<param name=\"" + Escaped(node.Attribute("name")) + "\" value=\"" + text + "\">";
    return true;
  }
  // A number reads as a MathML number, anything else as an identifier.
  const std::string tag = !IsNumeric(atom->type) ? node.name : math && node.name == "ci" ? "cn" : "mn";
  out_ += "<" + tag + ">" + text + "</" + tag + ">";
  return true;
}

void BodyWriter::WriteObject(const BodyNode& object) {
  // The type is lower-cased before matching. An empty type is treated as a picture, whose alt text
  // is the object's direct text children, trimmed.
  const std::string type = AsciiLowered(object.Attribute("type"));
  const std::string data = Address(object.Attribute("data"));
  std::string size;
  for (std::string_view name : {"width", "height"})
    if (object.Has(name))
      size += " " + std::string(name) + "=\"" +
              Escaped(object.Attribute(name)) + "\"";
  if (type.starts_with("image/") || type.empty()) {
    std::string alt;
    for (const BodyNode& child : object.children)
      if (child.isText) alt += child.text;
    out_ += "<img class=\"qti-object\" src=\"" + data + "\"" + size +
            " alt=\"" + Escaped(TrimmedText(alt)) + "\">";
  } else if (type.starts_with("audio/") || type.starts_with("video/")) {
    const std::string tag = type.starts_with("audio/") ? "audio" : "video";
    out_ += "<" + tag + " class=\"qti-object\" controls src=\"" + data + "\"" +
            size + "></" + tag + ">";
  } else {
    out_ += "<object class=\"qti-object\" data=\"" + data + "\" type=\"" +
            Escaped(type) + "\"" + size + ">";
    WriteChildren(object);
    out_ += "</object>";
  }
}

void BodyWriter::WriteBackground(const BodyNode& interactionNode) {
  // Only the first object, img, picture or svg child is written; nothing is written when there is
  // none.
  for (const BodyNode& child : interactionNode.children) {
    if (child.isText) continue;
    if (child.name == "object") {
      WriteObject(child);
      return;
    }
    if (child.name == "img" || child.name == "picture" || child.name == "svg") {
      Write(child);
      return;
    }
  }
}

void BodyWriter::WritePrompt(const BodyNode& interactionNode) {
  // Only the first prompt child is written.
  if (const BodyNode* prompt = interactionNode.Child("prompt")) Write(*prompt);
}

std::vector<const BodyNode*> BodyWriter::Ordered(std::vector<const BodyNode*> choices,
                                             bool shuffle) {
  // Choices with fixed="true" keep their places, and the rest are shuffled among the remaining
  // places. With A fixed and B, C, D movable, A stays first.
  if (!shuffle) return choices;
  std::vector<size_t> movable;
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i]->Attribute("fixed") != "true") movable.push_back(i);
  // Fisher-Yates over the places of the choices that may move.
  for (size_t n = movable.size(); n > 1; --n) {
    const size_t pick = random_.Next() % n;
    std::swap(choices[movable[n - 1]], choices[movable[pick]]);
  }
  return choices;
}

void BodyWriter::WriteNotice(std::string_view what) {
  out_ +=
      " <i>Support for <b>" + Escaped(what) + "</b> still to be added.</i> ";
}

// For field "response:RESP" and value "B" with posted {"A","B"}, this gives " checked", followed
// by " disabled" when the page is locked.
std::string BodyWriter::TickState(std::string_view field, std::string_view value) const {
  std::string attributes;
  if (state_.answers != nullptr) {
    const auto posted = state_.answers->find(std::string(field));
    if (posted != state_.answers->end() &&
        std::find(posted->second.begin(), posted->second.end(), value) != posted->second.end())
      attributes = " checked";
  }
  return attributes + std::string(Lock());
}

// Successive calls for one field return its posted values in order, and "" once they run out.
// answersUsed_ holds each field's cursor, so with posted {"x","y"} the calls give "x", then "y",
// then "".
std::string BodyWriter::NextAnswer(std::string_view field) {
  if (state_.answers == nullptr) return "";
  const auto posted = state_.answers->find(std::string(field));
  if (posted == state_.answers->end()) return "";
  size_t& used = answersUsed_[std::string(field)];
  return used < posted->second.size() ? posted->second[used++] : "";
}

std::string_view BodyWriter::Lock() const { return state_.locked ? " disabled" : ""; }

}  // namespace pellmark::qti2
