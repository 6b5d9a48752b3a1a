#include <string>

#include "report/content_report.h"
#include "report/json_string.h"

namespace pellmark {

namespace {

std::string Strings(const std::vector<std::string>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i)
    out += (i ? "," : "") + JsonString(values[i]);
  return out + "]";
}

template <typename T, typename Write>
std::string Array(const std::vector<T>& values, Write write) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i)
    out += (i ? "," : "") + write(values[i]);
  return out + "]";
}

std::string Field(const char* name, const std::string& json) {
  return std::string("\"") + name + "\":" + json;
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string ItemJson(const ItemCheck& item) {
  return "{" + Field("ident", JsonString(item.ident)) + "," +
         Field("title", JsonString(item.title)) + "," +
         Field("responses",
               Array(item.responses,
                     [](const ResponseCheck& r) {
                       return "{" + Field("ident", JsonString(r.ident)) + "," +
                              Field("type", JsonString(r.typeString)) + "," +
                              Field("rendered", Bool(r.rendered)) + "}";
                     })) +
         "," + Field("notices", Strings(item.notices)) + "," +
         Field("evaluable", Bool(item.evaluable)) + "," +
         Field("processingMessages", Strings(item.processingMessages)) + "," +
         Field("processingNotes", Strings(item.processingNotes)) + "," +
         Field("unmatchedFeedback", Strings(item.unmatchedFeedback)) + "," +
         Field("missingPictures", Strings(item.missingPictures)) + "," +
         Field("missingLinks", Strings(item.missingLinks)) + "}";
}

std::string QtiJson(const QtiCheck& qti) {
  return "{" + Field("path", JsonString(qti.path)) + "," +
         Field("problems", Strings(qti.problems)) + "," +
         Field("items", Array(qti.items, ItemJson)) + "}";
}

std::string ReportJsonOf(const ContentReport& report) {
  return "{" + Field("path", JsonString(report.path)) + "," +
         Field("kind", JsonString(report.kind)) + "," +
         Field("problems", Strings(report.problems)) + "," +
         Field("missingResourceFiles",
               Array(report.missingResourceFiles,
                     [](const MissingResourceFile& m) {
                       return "{" + Field("resource", JsonString(m.resource)) +
                              "," + Field("href", JsonString(m.href)) + "}";
                     })) +
         "," +
         Field("missingPageReferences",
               Array(report.missingPageReferences,
                     [](const MissingPageReference& m) {
                       return "{" + Field("page", JsonString(m.page)) + "," +
                              Field("address", JsonString(m.address)) + "}";
                     })) +
         "," +
         Field("unresolvedItems",
               Array(report.unresolvedItems,
                     [](const UnresolvedItem& u) {
                       return "{" + Field("item", JsonString(u.item)) + "," +
                              Field("identifierref", JsonString(u.identifierref)) +
                              "}";
                     })) +
         "," + Field("documents", Array(report.documents, QtiJson)) + "}";
}

std::string Count(const char* name, int value) {
  return Field(name, std::to_string(value));
}

}  // namespace

std::string ReportJson(const std::vector<ContentReport>& reports) {
  ReportTotals t = TotalsOf(reports);
  std::string totals =
      "{" + Count("files", t.files) + "," + Count("documents", t.documents) +
      "," + Count("items", t.items) + "," + Count("responses", t.responses) +
      "," + Count("notRendered", t.notRendered) + "," +
      Count("notices", t.notices) + "," +
      Count("processingMessages", t.processingMessages) + "," +
      Count("unevaluable", t.unevaluable) + "," +
      Count("unmatchedFeedback", t.unmatchedFeedback) + "," +
      Count("missingPictures", t.missingPictures) + "," +
      Count("missingLinks", t.missingLinks) + "," +
      Count("missingResourceFiles", t.missingResourceFiles) + "," +
      Count("missingPageReferences", t.missingPageReferences) + "," +
      Count("unresolvedItems", t.unresolvedItems) + "," +
      Count("problems", t.problems) + "}";
  return "{" + Field("files", Array(reports, ReportJsonOf)) + "," +
         Field("totals", totals) + "}\n";
}

}  // namespace pellmark
