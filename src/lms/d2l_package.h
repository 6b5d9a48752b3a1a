#ifndef PELLMARK_LMS_D2L_PACKAGE_H_
#define PELLMARK_LMS_D2L_PACKAGE_H_

#include "package/package_rule.h"

namespace pellmark {

// D2L (Brightspace) export packages.
//
// A quiz that draws from the question library does not hold those
// questions: each section lists them by reference into the library file,
//   <itemref linkrefid="QUES_968905_1181391">
//     <d2l_2p0:file href="questiondb.xml"/><d2l_2p0:points>2</d2l_2p0:points>
//   </itemref>
// naming the library item by its `label` (its `ident` is another name,
// "OBJ_..."). The quiz is read with those items in place of the
// references, so its list, pages, key and whole test hold them.
class D2lPackageRule final : public PackageRule {
 public:
  std::string WithReferencedItems(const std::string& root, const std::string& href,
                                  const std::string& text) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_D2L_PACKAGE_H_
