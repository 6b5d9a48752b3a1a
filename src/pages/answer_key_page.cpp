#include "pages/answer_key_page.h"

#include <cmath>
#include <vector>

#include "form/form_text.h"
#include "form/read_number.h"
#include "lms/lms_registry.h"
#include "pages/item_address.h"
#include "pages/item_list.h"
#include "render/item_renderer.h"
#include "response/key_drafts.h"

namespace pellmark {

namespace {

std::string Joined(const std::vector<std::string>& pieces, std::string_view between) {
  std::string joined;
  for (const std::string& piece : pieces) {
    if (!joined.empty()) joined += between;
    joined += piece;
  }
  return joined;
}

std::string PointsText(double points) {
  return NumberAsTyped(points) + (points == 1 ? " point" : " points");
}

// The response element of the item named `ident`, or -1.
int ResponseNamed(const XmlDocument& item, const std::string& ident) {
  const int root = item.FindNext("item", -1);
  for (int e = item.FindDescendant(root, root, ""); e != -1; e = item.FindDescendant(root, e, "")) {
    const std::string name = item.ElementName(e);
    if (name.starts_with("response_") && item.Attribute(e, "ident") == ident) return e;
  }
  return -1;
}

// A label ident as the key shows it: bold, with the label's first words.
std::string LabelShown(const XmlDocument& item, int response, const std::string& ident,
                       bool utf8Page) {
  std::string shown = "<b>" + EscapeHtml(ident) + "</b>";
  if (response == -1) return shown;
  for (int label = item.FindDescendant(response, response, "response_label"); label != -1;
       label = item.FindDescendant(response, label, "response_label")) {
    if (item.Attribute(label, "ident") != ident) continue;
    const std::string words = FirstWordsWithin(item, label, utf8Page);
    if (!words.empty()) shown += " (" + words + ")";
    break;
  }
  return shown;
}

std::string TypedShown(const std::string& text) { return "<b>" + EscapeHtml(text) + "</b>"; }

// What the key asks of one response, in words.
std::string AnswerWords(const XmlDocument& item, const ResponseKey& part, bool utf8Page) {
  const int response = ResponseNamed(item, part.ident);
  const int32_t kind = part.typeCode & ResponseKindMask;
  const bool ordered = (part.typeCode & ResponseCardinalityMask) == ResponseOrdered;
  std::vector<std::string> shown;
  std::string words;
  if (part.values.empty()) {
    words = "leave it unanswered";
  } else if (kind == ResponseKindXy) {
    words = part.areas.empty()
                ? "click at " + TypedShown(Joined(part.values, ", "))
                : "click inside " + EscapeHtml(Joined(part.areas, "; "));
  } else if (kind == ResponseKindGrp) {
    for (const std::string& pair : part.values) {
      const size_t blank = pair.find(' ');
      shown.push_back(blank == std::string::npos
                          ? LabelShown(item, response, pair, utf8Page)
                          : LabelShown(item, response, pair.substr(0, blank), utf8Page) +
                                " with " +
                                LabelShown(item, response, pair.substr(blank + 1), utf8Page));
    }
    words = "pair " + Joined(shown, ", ");
  } else if (kind == ResponseKindLid) {
    for (size_t i = 0; i < part.values.size(); ++i)
      shown.push_back((ordered ? std::to_string(i + 1) + ". " : "") +
                      LabelShown(item, response, part.values[i], utf8Page));
    words = (ordered ? "in this order: " : "choose ") + Joined(shown, ", ");
    shown.clear();
    for (const std::string& other : part.alternatives)
      shown.push_back(LabelShown(item, response, other, utf8Page));
    if (!shown.empty()) words += " (or " + Joined(shown, ", or ") + ")";
  } else {
    for (const std::string& value : part.values) shown.push_back(TypedShown(value));
    words = "type " + Joined(shown, ", ");
    if (!part.range.empty()) words += " (any number " + EscapeHtml(part.range) + ")";
    shown.clear();
    for (const std::string& other : part.alternatives) shown.push_back(TypedShown(other));
    if (!shown.empty()) words += "; also accepted: " + Joined(shown, ", ");
    if (part.caseMatters) words += "; letter case counts";
  }
  shown.clear();
  for (const std::string& wrong : part.mustNotChoose)
    shown.push_back(LabelShown(item, response, wrong, utf8Page));
  if (!shown.empty()) words += "; not " + Joined(shown, ", ");
  return words;
}

// One line per response; the response's ident leads when there are several.
std::string AnswerLines(const XmlDocument& item, const AnswerKey& key, bool utf8Page,
                        bool withPoints) {
  std::string html;
  for (const ResponseKey& part : key.responses) {
    html += "<p>";
    if (key.responses.size() > 1) html += EscapeHtml(part.ident) + ": ";
    html += AnswerWords(item, part, utf8Page);
    if (withPoints && std::fabs(part.points) > 1e-9) html += " - " + PointsText(part.points);
    html += "</p>\n";
  }
  return html;
}

std::string NotDerivedLine(const AnswerKey& key) {
  return "<p>The answer key can not be derived for this item: " + EscapeHtml(key.notDerived) +
         ".</p>\n";
}

std::string ScoreWords(const AnswerKey& key) {
  std::string words = NumberAsTyped(key.score);
  if (!key.maxValue.empty() && std::fabs(ReadNumber(key.maxValue) - key.score) > 1e-9)
    words += " (declared maximum " + EscapeHtml(key.maxValue) + ")";
  return words;
}

}  // namespace

AnswerKey ItemAnswerKey(const ItemSource& item) {
  return DeriveAnswerKey(item, RecogniseLmsItem);
}

std::string AnswerKeyHtml(const ItemSource& item, std::string_view baseLocation,
                          bool utf8Page, Host* host) {
  const AnswerKey key = ItemAnswerKey(item);
  std::string html = "<div class='answer-key'>\n";
  if (!key.Derived()) return html + NotDerivedLine(key) + "</div>\n";
  ItemRenderer renderer(host);
  renderer.LoadItem(item);
  renderer.SetBaseLocation(baseLocation);
  renderer.SetUtf8Page(utf8Page);
  html += AnswerLines(renderer.Document(), key, utf8Page, true);
  html += "<p>The key scores " + EscapeHtml(key.scoreVariable) + " = " + ScoreWords(key) +
          ".</p>\n";
  if (!key.scoredAs.empty()) html += "<p><i>" + EscapeHtml(key.scoredAs) + "</i></p>\n";
  std::string feedback;
  for (size_t at = 0, end; (end = key.feedbackIds.find('\n', at)) != std::string::npos;
       at = end + 1)
    feedback += renderer.ItemFeedback(key.feedbackIds.substr(at, end - at));
  if (!feedback.empty()) html += "<p>Feedback for the right answer:</p>\n" + feedback + "\n";
  return html + "</div>\n";
}

std::string AnswerKeyListHtml(const XmlDocument& qti, bool utf8Page) {
  std::string html =
      "<table class='answer-key-list' border='1' cellpadding='4'>\n"
      "<tr><th>No.</th><th>Question</th><th>Right answer</th><th>Points</th></tr>\n";
  int notDerived = 0;
  const std::vector<ItemAddress> items = ItemAddresses(qti);
  for (size_t n = 0; n < items.size(); ++n) {
    const ItemSource source(qti, items[n].block);
    const AnswerKey key = ItemAnswerKey(source);
    XmlDocument item;
    source.LoadInto(item);
    html += "<tr><td><a href='#" + EscapeApostrophes(items[n].address) + "'>" +
            std::to_string(n + 1) + "</a></td><td>" +
            FirstWordsOfItem(qti, items[n].block, utf8Page, kQuestionInShort) + "</td><td>";
    if (key.Derived()) {
      html += AnswerLines(item, key, utf8Page, false) + "</td><td>" + ScoreWords(key);
    } else {
      ++notDerived;
      html += NotDerivedLine(key) + "</td><td>";
    }
    html += "</td></tr>\n";
  }
  html += "</table>\n";
  if (notDerived > 0)
    html += "<p>" + std::to_string(notDerived) + " of " + std::to_string(items.size()) +
            " items: the answer key can not be derived.</p>\n";
  return html;
}

}  // namespace pellmark
