#include "common/white_space.h"
#include "qti2/qti2_choice_text.h"
#include "qti2/qti2_interactions.h"

namespace pellmark::qti2 {

namespace {

std::string FieldOf(const Node& interaction) {
  return Escaped(ResponseField(interaction.Attribute("responseIdentifier")));
}

// Rows of two number fields, one point each, for the picture above them.
void WritePointRows(BodyWriter& writer, const Node& interaction, size_t rows) {
  const std::string identifier = interaction.Attribute("responseIdentifier");
  writer.out() += "<table class=\"qti-points\">";
  for (size_t row = 0; row < rows; ++row) {
    writer.out() += "<tr><td>x <input type=\"number\" name=\"" +
                    Escaped(PointXField(identifier)) +
                    "\"></td><td>y <input type=\"number\" name=\"" +
                    Escaped(PointYField(identifier)) + "\"></td></tr>";
  }
  writer.out() += "</table>";
}

}  // namespace

void WriteHotspotInteraction(BodyWriter& writer, const Node& node) {
  const std::string most = TrimmedText(node.Attribute("maxChoices"));
  const std::string type = most.empty() || most == "1" ? "radio" : "checkbox";
  writer.OpenTag(node, "div", "qti-hotspot-interaction");
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  writer.out() += "<ul class=\"qti-hotspot-choices\">";
  for (const Node* hotspot : node.Children("hotspotChoice")) {
    writer.out() += "<li><label><input type=\"" + type + "\" name=\"" +
                    FieldOf(node) + "\" value=\"" +
                    Escaped(hotspot->Attribute("identifier")) + "\"> " +
                    ChoiceLabel(*hotspot) + "</label></li>";
  }
  writer.out() += "</ul></div>";
}

void WriteGraphicOrderInteraction(BodyWriter& writer, const Node& node) {
  const std::vector<const Node*> hotspots = node.Children("hotspotChoice");
  writer.OpenTag(node, "div", "qti-graphic-order-interaction");
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  writer.out() += "<ol class=\"qti-order-places\">";
  const std::string options = ChoiceOptions(hotspots);
  const size_t places = AnswerCount(node, "maxChoices", hotspots.size());
  for (size_t place = 0; place < places; ++place)
    writer.out() += "<li><select name=\"" + FieldOf(node) + "\">" + options +
                    "</select></li>";
  writer.out() += "</ol></div>";
}

void WriteSelectPointInteraction(BodyWriter& writer, const Node& node) {
  writer.OpenTag(node, "div", "qti-select-point-interaction");
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  // maxChoices 0 sets no limit; one row still lets a point be given.
  WritePointRows(writer, node, AnswerCount(node, "maxChoices", 1));
  writer.out() += "</div>";
}

void WritePositionObjectStage(BodyWriter& writer, const Node& node) {
  writer.OpenTag(node, "div", "qti-position-object-stage");
  writer.WriteBackground(node);
  for (const Node* interaction : node.Children("positionObjectInteraction"))
    WritePositionObjectInteraction(writer, *interaction);
  writer.out() += "</div>";
}

void WritePositionObjectInteraction(BodyWriter& writer, const Node& node) {
  writer.OpenTag(node, "div", "qti-position-object-interaction");
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  WritePointRows(writer, node, AnswerCount(node, "maxChoices", 1));
  writer.out() += "</div>";
}

}  // namespace pellmark::qti2
