/*
 * Drives one fixture item through preview and evaluation as a person answering it would.
 * FixtureItem pulls the item's XML out of a fixture file. PostedBody builds the post from the
 * hidden fields of its preview plus a row's answers. Evaluate reads the score and the line under
 * it from the result page, and ExpectScores runs these steps for each table row.
 */
#include "support/lms_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "common/text_file.h"
#include "pages/item_address.h"
#include "pages/preview_and_evaluate.h"
#include "xml/xml_document.h"

namespace pellmark::lms_test {

namespace {

// Form encoding of one value: letters, digits, '_', '.' and '-' stay, a space becomes '+', and any
// other byte becomes %XX in upper-case hex.
std::string Encode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '_' || c == '.' || c == '-') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Finds only a single-quoted name='value'; returns "" when the tag has none.
std::string AttributeIn(const std::string& tag, const std::string& name) {
  const std::string open = name + "='";
  size_t at = tag.find(open);
  if (at == std::string::npos) return std::string();
  at += open.size();
  return tag.substr(at, tag.find('\'', at) - at);
}

}  // namespace

std::string FixtureItem(const std::string& file, const std::string& ident) {
  std::string text, error;
  // On failure the read error or "no item ..." is returned in place of the item text, so the row
  // fails with that text in view.
  if (!ReadTextFile(std::string(PELLMARK_FIXTURES) + "/" + file, &text, &error)) return error;
  XmlDocument qti;
  qti.Parse(std::move(text));
  int item = FindItemByAddress(qti, ident);
  return item == -1 ? "no item " + ident : qti.ElementXml(item);
}

std::string PostedBody(const std::string& itemXml,
                       const std::vector<std::pair<std::string, std::string>>& answers) {
  const std::string preview = PreviewItem(itemXml, "", 0);
  std::string body;
  for (size_t at = preview.find("<input type='hidden'"); at != std::string::npos;
       at = preview.find("<input type='hidden'", at + 1)) {
    const std::string tag = preview.substr(at, preview.find('>', at) - at);
    const std::string name = AttributeIn(tag, "name");
    // A hidden field that the page fills in itself is posted with the
    // answer's value instead.
    auto answered = [&](const auto& answer) { return "itm0_" + answer.first == name; };
    // A hidden field whose name is "itm0_" plus an answer's field is left out here and posted from
    // the answers below.
    if (std::any_of(answers.begin(), answers.end(), answered)) continue;
    body += Encode(name) + "=" + Encode(AttributeIn(tag, "value")) + "&";
  }
  // For the answers {{"R", "B"}} this adds "itm0_R=B&"; field names go in unencoded, values
  // encoded.
  for (const auto& [field, value] : answers) body += "itm0_" + field + "=" + Encode(value) + "&";
  return body + "Submit=Submit";
}

Outcome Evaluate(const std::string& itemXml, const std::string& body) {
  Outcome outcome;
  outcome.page = EvaluateItem(body, itemXml, "", 0);
  const std::string& page = outcome.page;
  size_t at = page.find("SCORE = ");
  if (at != std::string::npos) {
    // 8 is the length of "SCORE = "; only the first occurrence is read, and the value runs up to
    // the next "<br>".
    at += 8;
    outcome.score = page.substr(at, page.find("<br>", at) - at);
  }
  // The last "<p><i>" of the page counts, and its text is kept only when it starts as a scoring
  // line.
  at = page.rfind("<p><i>");
  if (at != std::string::npos) {
    at += 6;
    std::string line = page.substr(at, page.find("</i>", at) - at);
    if (line.starts_with("Scored as") || line.starts_with("Not scored")) outcome.scoredAs = line;
  }
  return outcome;
}

void ExpectScores(const std::string& file, const std::vector<ScoreRow>& rows) {
  for (const ScoreRow& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string item = FixtureItem(file, row.item);
    const Outcome outcome = Evaluate(item, PostedBody(item, row.answers));
    EXPECT_EQ(outcome.score, row.score) << outcome.page;
    EXPECT_EQ(outcome.scoredAs, row.scoredAs);
  }
}

}  // namespace pellmark::lms_test
