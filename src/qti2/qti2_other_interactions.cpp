/*
 * Writes the interactions that take a number, count media plays, take a file, end the attempt, or
 * are only shown. Each one opens its wrapper with OpenTag, writes the prompt, and appends a
 * control named by ResponseFieldOf, adding writer.Lock() to it. Posted answers come through
 * NextAnswer. File fields cannot be filled in again, so HandedIn prints the posted file name
 * beside them.
 */
#include "qti2/qti2_choice_text.h"
#include "qti2/qti2_interactions.h"

namespace pellmark::qti2 {

namespace {

// The element written again as markup, for a reader to see.
void AppendMarkup(const BodyNode& node, std::string& markup) {
  // Text and attribute values go in unescaped here, because the finished markup is escaped once
  // when it is written.
  if (node.isText) {
    markup += node.text;
    return;
  }
  markup += '<' + node.name;
  for (const auto& [name, value] : node.attributes)
    markup += ' ' + name + "=\"" + value + '"';
  if (node.children.empty()) {
    markup += "/>";
    return;
  }
  markup += '>';
  for (const BodyNode& child : node.children) AppendMarkup(child, markup);
  markup += "</" + node.name + '>';
}

// The name of the file a result page was handed, beside the field that
// cannot be filled in again.
std::string HandedIn(BodyWriter& writer, const BodyNode& node) {
  const std::string name = writer.NextAnswer(ResponseFieldName(node));
  return name.empty() ? "" : " <span class=\"qti-handed-in\">" + Escaped(name) + "</span>";
}

}  // namespace

void WriteSliderInteraction(BodyWriter& writer, const BodyNode& node) {
  const std::string lower = node.Attribute("lowerBound");
  const std::string upper = node.Attribute("upperBound");
  // A missing step becomes "any", which lets the range input take any value between the bounds.
  const std::string step = node.Has("step") ? node.Attribute("step") : "any";
  std::string value = writer.NextAnswer(ResponseFieldName(node));
  // With no posted answer, the slider starts at lowerBound.
  if (value.empty()) value = lower;
  writer.OpenTag(node, "div", "qti-slider-interaction");
  writer.WritePrompt(node);
  // The inline handler copies each move into the <output> written straight after the input, so the
  // two must stay adjacent.
  writer.out() +=
      Escaped(lower) + " <input type=\"range\" name=\"" +
      ResponseFieldOf(node) + "\" min=\"" + Escaped(lower) + "\" max=\"" +
      Escaped(upper) + "\" step=\"" + Escaped(step) + "\" value=\"" +
      Escaped(value) + "\"" + std::string(writer.Lock()) +
      " oninput=\"this.nextElementSibling.value=this.value\"><output>" +
      Escaped(value) + "</output> " + Escaped(upper) + "</div>";
}

void WriteMediaInteraction(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "div", "qti-media-interaction");
  writer.WritePrompt(node);
  // The response counts how often the media was started; "play" does not
  // bubble, so the count listens on the way down.
  writer.out() += "<input type=\"hidden\" name=\"" + ResponseFieldOf(node) +
                  "\" value=\"0\"><div>";
  writer.WriteBackground(node);
  // Audio and video children are both written when present, audio first.
  for (const BodyNode* media : {node.Child("audio"), node.Child("video")})
    if (media != nullptr) writer.Write(*media);
  // The script finds the box as the element just before it and the hidden counter as the element
  // before that, so the hidden input, the box and the script must stay in this order.
  writer.out() +=
      "</div><script>(function(s){var box=s.previousElementSibling,"
      "count=box.previousElementSibling;box.addEventListener('play',function(){"
      "count.value=Number(count.value)+1;},true);})(document.currentScript);</script></div>";
}

void WriteUploadInteraction(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "div", "qti-upload-interaction");
  writer.WritePrompt(node);
  // The type attribute, when given, limits the file chooser through accept.
  const std::string type = node.Attribute("type");
  writer.out() +=
      "<input type=\"file\" name=\"" + ResponseFieldOf(node) + "\"" +
      (type.empty() ? "" : " accept=\"" + Escaped(type) + "\"") +
      std::string(writer.Lock()) + ">" + HandedIn(writer, node) + "</div>";
}

void WriteDrawingInteraction(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "div", "qti-drawing-interaction");
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  writer.out() +=
      "<p>Draw on the picture in a program of your own and hand in the drawing: "
      "<input type=\"file\" name=\"" +
      ResponseFieldOf(node) + "\" accept=\"image/*\"" + std::string(writer.Lock()) + ">" +
      HandedIn(writer, node) + "</p></div>";
}

void WriteEndAttemptInteraction(BodyWriter& writer, const BodyNode& node) {
  std::string title = node.Attribute("title");
  // Without a title the button reads "End attempt"; pressing it posts "true" under the response
  // field.
  if (title.empty()) title = "End attempt";
  writer.OpenTag(node, "span", "qti-end-attempt-interaction");
  writer.out() += "<button type=\"submit\" name=\"" + ResponseFieldOf(node) +
                  "\" value=\"true\"" + std::string(writer.Lock()) + ">" + Escaped(title) +
                  "</button></span>";
}

void WriteCustomInteraction(BodyWriter& writer, const BodyNode& node) {
  // The element's markup is rebuilt from the tree and then shown escaped inside a pre block, so
  // the reader sees it as source text.
  std::string markup;
  AppendMarkup(node, markup);
  writer.OpenTag(node, "div", "qti-custom-interaction");
  writer.WritePrompt(node);
  writer.out() += "<pre>" + Escaped(markup) + "</pre>";
  writer.out() += "<i>This response is an extension (<b>" + Escaped(node.name) +
                  "</b>) and is not answered here.</i></div>";
}

}  // namespace pellmark::qti2
