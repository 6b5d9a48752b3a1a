/*
 * Writes the HTML for the graphic interactions. Each writer opens a div through the BodyWriter,
 * writes the prompt and the background picture, appends its controls to writer.out(), and closes
 * the div. Hotspots become a list of radio buttons or checkboxes, graphic order reuses
 * WriteRankPlaces, and select-point and position-object interactions become rows of x and y number
 * inputs. A position object stage writes its own background, then each positionObjectInteraction
 * inside it, and each of those writes its own picture as well.
 */
#include "common/white_space.h"
#include "qti2/qti2_choice_text.h"
#include "qti2/qti2_interactions.h"

namespace pellmark::qti2 {

namespace {

// Rows of two number fields, one point each, for the picture above them.
void WritePointRows(BodyWriter& writer, const BodyNode& interaction, size_t rows) {
  const std::string identifier = interaction.Attribute("responseIdentifier");
  writer.out() += "<table class=\"qti-points\">";
  for (size_t row = 0; row < rows; ++row) {
    // Every row repeats the same pair of field names, so the rows are submitted as repeated x and
    // y fields in row order.
    writer.out() += "<tr><td>x <input type=\"number\" name=\"" +
                    Escaped(PointXField(identifier)) + "\"" +
                    FilledIn(writer, PointXField(identifier)) +
                    "></td><td>y <input type=\"number\" name=\"" +
                    Escaped(PointYField(identifier)) + "\"" +
                    FilledIn(writer, PointYField(identifier)) + "></td></tr>";
  }
  writer.out() += "</table>";
}

// The picture (the background, or the object to place), then the points.
void WritePointInteraction(BodyWriter& writer, const BodyNode& node,
                           std::string_view qtiClass) {
  writer.OpenTag(node, "div", qtiClass);
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  // maxChoices 0 sets no limit; one row still lets a point be given.
  WritePointRows(writer, node, AnswerCount(node, "maxChoices", 1));
  writer.out() += "</div>";
}

}  // namespace

void WriteHotspotInteraction(BodyWriter& writer, const BodyNode& node) {
  const std::string most = TrimmedText(node.Attribute("maxChoices"));
  // A missing maxChoices or "1" allows one choice and gives radio buttons; any other value, "0"
  // included, gives checkboxes.
  const std::string type = most.empty() || most == "1" ? "radio" : "checkbox";
  writer.OpenTag(node, "div", "qti-hotspot-interaction");
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  writer.out() += "<ul class=\"qti-hotspot-choices\">";
  for (const BodyNode* hotspot : node.Children("hotspotChoice")) {
    writer.out() += "<li><label><input type=\"" + type + "\" name=\"" +
                    ResponseFieldOf(node) + "\" value=\"" +
                    Escaped(hotspot->Attribute("identifier")) + "\"" +
                    writer.TickState(ResponseFieldName(node), hotspot->Attribute("identifier")) +
                    "> " + ChoiceLabel(*hotspot) + "</label></li>";
  }
  writer.out() += "</ul></div>";
}

void WriteGraphicOrderInteraction(BodyWriter& writer, const BodyNode& node) {
  const std::vector<const BodyNode*> hotspots = node.Children("hotspotChoice");
  writer.OpenTag(node, "div", "qti-graphic-order-interaction");
  writer.WritePrompt(node);
  writer.WriteBackground(node);
  WriteRankPlaces(writer, node, hotspots);
  writer.out() += "</div>";
}

void WriteSelectPointInteraction(BodyWriter& writer, const BodyNode& node) {
  WritePointInteraction(writer, node, "qti-select-point-interaction");
}

void WritePositionObjectStage(BodyWriter& writer, const BodyNode& node) {
  writer.OpenTag(node, "div", "qti-position-object-stage");
  writer.WriteBackground(node);
  // Only direct positionObjectInteraction children are written, each in its own block after the
  // stage's background.
  for (const BodyNode* interaction : node.Children("positionObjectInteraction"))
    WritePositionObjectInteraction(writer, *interaction);
  writer.out() += "</div>";
}

void WritePositionObjectInteraction(BodyWriter& writer, const BodyNode& node) {
  WritePointInteraction(writer, node, "qti-position-object-interaction");
}

}  // namespace pellmark::qti2
