#ifndef PELLMARK_LMS_D2L_RANDOM_SECTION_H_
#define PELLMARK_LMS_D2L_RANDOM_SECTION_H_

#include <optional>

namespace pellmark {

class XmlDocument;

// A D2L random section ("random section" of a quiz, a pool of questions of
// which each attempt gets some) writes no selection_ordering: the number
// to draw is the qmd_numberofitems field of the section's own qtimetadata
// (qti_metadatafield, as D2L writes it). The section is D2L's when it, its
// sectionproc_extension or the file's root carries D2L's d2l_2p0 markup.
// nullopt for any other section, or when the field holds no whole number.
std::optional<double> D2lSectionDrawCount(const XmlDocument& document, int section);

}  // namespace pellmark

#endif  // PELLMARK_LMS_D2L_RANDOM_SECTION_H_
