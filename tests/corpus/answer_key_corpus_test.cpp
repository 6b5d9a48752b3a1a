// The answer key of every item of the corpus of real exports: where a key
// is derived, a person who answers the item's form as the key says gets
// what the key says it scores (the check that the key is right). How many
// keys reach the declared maximum, and why the others could not be
// derived, is printed for the report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "form/form_text.h"
#include "form/read_number.h"
#include "pages/answer_key_page.h"
#include "pages/item_address.h"
#include "pages/preview_and_evaluate.h"
#include "support/answer_key.h"
#include "support/corpus_texts.h"
#include "support/form_post.h"
#include "xml/xml_document.h"

namespace pellmark::corpus {
namespace {

namespace fs = std::filesystem;

TEST(CorpusAnswerKey, AnsweringTheKeyScoresWhatItSays) {
  const fs::path root = PELLMARK_CORPUS;
  if (!fs::is_directory(root)) GTEST_SKIP() << "no corpus of real exports at " << root;
  const auto seed = [] { return 7u; };
  const std::string base = "file:///corpus/";
  int items = 0, derived = 0, reachMaximum = 0, withMaximum = 0;
  std::map<std::string, int> reasons;
  ForEachQtiText(root, [&](const std::string& name, std::string text) {
    XmlDocument qti;
    qti.Parse(std::move(text));
    for (const ItemAddress& address : ItemAddresses(qti)) {
      ++items;
      const std::string itemXml = qti.ElementXml(address.block);
      const pellmark::AnswerKey key = ItemAnswerKey(itemXml);
      if (!key.Derived()) {
        ++reasons[key.notDerived];
        continue;
      }
      ++derived;
      corpus::AnswerKey posted;
      posted.values = key.Answer();
      const std::string preview = PreviewItem(itemXml, base, 0, nullptr, true, seed);
      std::string body = KeyedFormBody(preview, itemXml, posted);
      // A point is a click on the picture, posted as the image input's x and y.
      for (const ResponseKey& part : key.responses)
        if ((part.typeCode & ResponseKindMask) == ResponseKindXy && part.values.size() == 2) {
          const std::string field = "itm0_" + EncodeIdentifier(part.ident);
          body += "&" + FormUrlEncode(field + ".x") + "=" + part.values[0] + "&" +
                  FormUrlEncode(field + ".y") + "=" + part.values[1];
        }
      const std::string result = EvaluateItem(body, itemXml, base, 0, nullptr, true, seed);
      const std::string shown = ShownValue(result, key.scoreVariable);
      EXPECT_NEAR(ReadNumber(shown), key.score, 1e-6)
          << name << " " << address.address << " shows " << shown;
      if (!key.maxValue.empty()) {
        ++withMaximum;
        if (key.score >= ReadNumber(key.maxValue) - 1e-6) ++reachMaximum;
        else
          std::printf("key scores %g of its maximum %s: %s %s\n", key.score,
                      key.maxValue.c_str(), name.c_str(), address.address.c_str());
      }
    }
  });
  std::printf("%d items, %d keyed; %d of the %d keyed with a declared maximum reach it\n", items,
              derived, reachMaximum, withMaximum);
  for (const auto& [reason, count] : reasons)
    std::printf("no key (%d): %s\n", count, reason.c_str());
}

}  // namespace
}  // namespace pellmark::corpus
