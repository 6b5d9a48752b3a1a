/*
 * Writes the shared stimuli an item references. It reads each referenced file and renders its
 * stimulus body through a BodyWriter bound to that file's own base location. StimuliHtml scans the
 * item root's direct children and hands each stimulus reference to AppendStimulus, which appends
 * either the rendered stimulus or a notice to one growing string.
 */
#include "qti2/qti2_stimulus.h"

#include "qti2/qti2_body_writer.h"
#include "qti2/qti2_names.h"
#include "qti2/qti2_test_references.h"
#include "qti2/qti2_tree.h"

namespace pellmark::qti2 {

namespace {

// The stimulus element of a stimulus file: its first element.
int StimulusRootOf(const XmlDocument& xml) {
  for (int i = 0; i < xml.BlockCount(); ++i) {
    const int16_t kind = xml.blocks()[static_cast<size_t>(i)].kind;
    if (kind != StartTag && kind != EmptyTag) continue;
    // Only the first element decides: a file whose first element is anything else yields -1, even
    // if a stimulus element appears later.
    return ElementName(xml.ElementName(i)) == "assessmentStimulus" ? i : -1;
  }
  return -1;
}

void AppendStimulus(const XmlDocument& item, int reference, const ItemFiles& files,
                    std::string& html) {
  const std::string href = item.Attribute(reference, "href");
  ReferencedFile file;
  const int root = ReadReferencedFile(files, href, &file) ? StimulusRootOf(file.xml) : -1;
  if (root == -1) {
    html += "<div class=\"qti-shared-stimulus qti-missing\"><p>The shared stimulus " +
            Escaped(href) + " is not in the package.</p></div>";
    return;
  }
  const BodyNode stimulus = ReadTree(file.xml, root);
  // A fresh writer is made for each stimulus, so its addresses resolve against the stimulus file's
  // folder, not the item's.
  BodyWriter writer{file.baseLocation, 0};
  std::string& out = writer.out();
  for (const BodyNode* sheet : stimulus.Children("stylesheet"))
    out += "<link rel=\"stylesheet\" href=\"" + writer.Address(sheet->Attribute("href")) + "\">";
  writer.OpenTag(stimulus, "div", "qti-shared-stimulus");
  const std::string title = stimulus.Attribute("title");
  if (!title.empty()) out += "<h4 class=\"qti-stimulus-title\">" + Escaped(title) + "</h4>";
  if (const BodyNode* body = stimulus.Child("stimulusBody")) writer.WriteChildren(*body);
  out += "</div>";
  html += writer.TakeHtml();
}

}  // namespace

std::string StimuliHtml(const XmlDocument& item, int root, const ItemFiles& files) {
  std::string html;
  // An out-of-range root yields the empty string instead of indexing past the blocks.
  if (root < 0 || root >= item.BlockCount()) return html;
  for (int child = item.FindChild(root, ""); child != -1; child = item.FindSibling(child, "")) {
    if (ElementName(item.ElementName(child)) == "assessmentStimulusRef")
      AppendStimulus(item, child, files, html);
  }
  return html;
}

}  // namespace pellmark::qti2
