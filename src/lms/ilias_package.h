#ifndef PELLMARK_LMS_ILIAS_PACKAGE_H_
#define PELLMARK_LMS_ILIAS_PACKAGE_H_

#include "package/package_rule.h"

namespace pellmark {

// ILIAS exports a test or a question pool as a ZIP of one folder without
// an IMS manifest:
//   1712345678__0__qpl_56/1712345678__0__qpl_56.xml   the pool (ILIAS's own)
//   1712345678__0__qpl_56/1712345678__0__qti_56.xml   its questions (QTI)
// and likewise "__tst_" for a test. A pool's QTI text has no title; the
// pool's file beside it holds it in the first Title of its metadata.
class IliasPackageRule final : public PackageRule {
 public:
  std::string QtiTitle(const std::string& root, const std::string& href) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_ILIAS_PACKAGE_H_
