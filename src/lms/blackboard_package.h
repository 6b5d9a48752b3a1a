#ifndef PELLMARK_LMS_BLACKBOARD_PACKAGE_H_
#define PELLMARK_LMS_BLACKBOARD_PACKAGE_H_

#include "package/package_rule.h"

namespace pellmark {

// Blackboard Learn export and archive packages (Learn 6 to 9.1 and Ultra).
//
// Their manifest names each resource's file and title in attributes of
// Blackboard's own namespace instead of `href` and a `title`:
//   <resource identifier="res00001" type="assessment/x-bb-qti-test"
//             bb:file="res00001.dat" bb:title="Midterm" xml:base="res00001"/>
// The file lies in the package's top folder. Learn 6 and 7 wrote
// `file="res00001.dat"` without the prefix, and an `organization` without
// `organizations` around it. Tests, pools and surveys
// (assessment/x-bb-qti-test, -pool, -survey) are QTI texts, which their
// content makes QTI resources; the other types (course/x-bb-...,
// resource/x-bb-...) are Blackboard's own XML. Blackboard 5 and 6 also
// wrote pools in an XML of their own, root `POOL` with QUESTION_TRUEFALSE,
// QUESTION_MULTIPLECHOICE... elements, which is not read: it is named.
class BlackboardPackageRule final : public PackageRule {
 public:
  void ReadResource(const XmlDocument& manifest, int element,
                    PackageResource* resource) const override;
  std::string UnreadFormat(std::string_view head) const override;
};

}  // namespace pellmark

#endif  // PELLMARK_LMS_BLACKBOARD_PACKAGE_H_
