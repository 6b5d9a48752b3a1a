#include <string>

#include "report/content_report.h"

namespace pellmark {

namespace {

void Line(std::string* out, int indent, const std::string& text) {
  out->append(static_cast<size_t>(indent) * 2, ' ');
  *out += text;
  out->push_back('\n');
}

void ItemText(const ItemCheck& item, std::string* out) {
  Line(out, 2, "item " + item.ident +
                   (item.title.empty() ? "" : " \"" + item.title + "\""));
  for (const ResponseCheck& r : item.responses)
    Line(out, 3, "response " + r.ident + ": " + r.typeString +
                     (r.rendered ? ", rendered" : ", NOT rendered"));
  for (const std::string& notice : item.notices)
    Line(out, 3, "notice: " + notice);
  if (!item.evaluable)
    Line(out, 3, "not evaluable: the item has no resprocessing element");
  for (const std::string& message : item.processingMessages)
    Line(out, 3, "processing: " + message);
  for (const std::string& note : item.processingNotes)
    Line(out, 3, "processing note: " + note);
  for (const std::string& ident : item.unmatchedFeedback)
    Line(out, 3, "displayfeedback " + ident + " has no itemfeedback");
  for (const std::string& uri : item.missingPictures)
    Line(out, 3, "missing picture: " + uri);
  for (const std::string& uri : item.missingLinks)
    Line(out, 3, "missing linked file: " + uri);
}

}  // namespace

std::string ReportText(const std::vector<ContentReport>& reports) {
  std::string out;
  for (const ContentReport& report : reports) {
    Line(&out, 0, report.path + " (" + report.kind + ")");
    for (const std::string& problem : report.problems)
      Line(&out, 1, "problem: " + problem);
    for (const MissingResourceFile& missing : report.missingResourceFiles)
      Line(&out, 1, "missing file of resource " + missing.resource + ": " +
                        missing.href);
    for (const MissingPageReference& missing : report.missingPageReferences)
      Line(&out, 1, "page " + missing.page + " refers to a missing file: " +
                        missing.address);
    for (const UnresolvedItem& u : report.unresolvedItems)
      Line(&out, 1, "item " + u.item + " names resource " + u.identifierref +
                        ", which the manifest does not hold");
    for (const QtiCheck& qti : report.documents) {
      Line(&out, 1, "QTI " + qti.path + ": " + std::to_string(qti.items.size()) +
                        " item(s)");
      for (const std::string& problem : qti.problems)
        Line(&out, 2, "problem: " + problem);
      for (const ItemCheck& item : qti.items) ItemText(item, &out);
    }
  }
  ReportTotals t = TotalsOf(reports);
  Line(&out, 0,
       "Totals: " + std::to_string(t.files) + " file(s), " +
           std::to_string(t.documents) + " QTI document(s), " +
           std::to_string(t.items) + " item(s), " +
           std::to_string(t.responses) + " response(s) of which " +
           std::to_string(t.notRendered) + " not rendered, " +
           std::to_string(t.notices) + " notice(s), " +
           std::to_string(t.processingMessages) + " processing message(s), " +
           std::to_string(t.unevaluable) + " item(s) without resprocessing, " +
           std::to_string(t.unmatchedFeedback) + " unmatched feedback, " +
           std::to_string(t.missingPictures) + " missing picture(s), " +
           std::to_string(t.missingLinks) + " missing linked file(s), " +
           std::to_string(t.missingResourceFiles) +
           " missing resource file(s), " +
           std::to_string(t.missingPageReferences) +
           " missing page reference(s), " + std::to_string(t.unresolvedItems) +
           " unresolved item reference(s), " + std::to_string(t.problems) +
           " problem(s)");
  return out;
}

}  // namespace pellmark
