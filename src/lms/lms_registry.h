#ifndef PELLMARK_LMS_LMS_REGISTRY_H_
#define PELLMARK_LMS_LMS_REGISTRY_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "package/package_rule.h"
#include "response/item_rule.h"

namespace pellmark {

class XmlDocument;

// Every LMS rule, in the order they are asked.
const std::vector<const ItemRule*>& LmsRules();

// The first rule that recognises the item element `item` of `document`,
// with the question type it names; an empty RuledItem when none does.
RuledItem RecogniseLmsItem(const XmlDocument& document, int item);

// The points the quiz gives the item `item`, as the first LMS rule that
// knows them says (ItemRule::QuestionPoints); nullopt when none does.
std::optional<double> QuizQuestionPoints(const XmlDocument& document, int item);

// How many of the sections and items of `section` a candidate is given,
// as the LMS that wrote it says outside selection_ordering (D2L's random
// sections); nullopt when no LMS says.
std::optional<double> LmsSectionDrawCount(const XmlDocument& document, int section);

// Every LMS's rule for the shape of its packages, in the order they are
// asked.
const std::vector<const PackageRule*>& PackageRules();

// What the package rules say together (see PackageRule): the first rule
// that resolves a placeholder or finds a fuller copy answers; the unlisted
// QTI texts of every rule, in the rules' order.
std::string ResolvePackagePath(std::string_view relativePath);
std::string FullQtiCopyHref(const std::string& root, const PackageResource& resource);
std::vector<UnlistedQtiFile> UnlistedQti(const std::string& root, const ContentPackage& package);
// What the first rule that knows the format of the text starting with
// `head` as its LMS's own says of it (PackageRule::UnreadFormat); "".
std::string UnreadLmsFormat(std::string_view head);
// `text` with the items it references in other package files in place,
// as the first rule that finds such references writes it; else `text`.
std::string WithReferencedItems(const std::string& root, const std::string& href,
                                std::string text);

}  // namespace pellmark

#endif  // PELLMARK_LMS_LMS_REGISTRY_H_
