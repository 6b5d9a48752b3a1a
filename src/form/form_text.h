#ifndef PELLMARK_FORM_FORM_TEXT_H_
#define PELLMARK_FORM_FORM_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace pellmark {

// Response type codes that the item form can carry: the four shapes every
// item page has known, then the further ones.
inline constexpr int32_t ResponseCodeLidSingleChoice = 0x1113;    // lidscm
inline constexpr int32_t ResponseCodeLidMultipleChoice = 0x1213;  // lidmcm
inline constexpr int32_t ResponseCodeStrSingleFib = 0x3142;       // strsfs
inline constexpr int32_t ResponseCodeNumSingleFib = 0x4142;       // numsfs

// The further shapes, each rendered by a function of its own in src/render
// (see the table of ItemRenderer::RenderResponseAs in response.cpp).
inline constexpr int32_t ResponseCodeXyHotspot = 0x2122;          // xyshs
inline constexpr int32_t ResponseCodeXyHotspotAreas = 0x2123;     // xyshm
inline constexpr int32_t ResponseCodeXyHotspotBare = 0x2121;      // xyshz
inline constexpr int32_t ResponseCodeLidSingleHotspot = 0x1123;   // lidshm
inline constexpr int32_t ResponseCodeLidMultipleHotspot = 0x1223; // lidmhm
inline constexpr int32_t ResponseCodeNumSlider = 0x4132;          // numsss
inline constexpr int32_t ResponseCodeNumSliderBare = 0x4131;      // numssz
inline constexpr int32_t ResponseCodeLidOrdered = 0x1313;         // lidocm
inline constexpr int32_t ResponseCodeStrOrdered = 0x3343;         // strofm
inline constexpr int32_t ResponseCodeGrpMultiple = 0x5213;        // grpmcm
inline constexpr int32_t ResponseCodeGrpSingle = 0x5113;          // grpscm
inline constexpr int32_t ResponseCodeStrBareFib = 0x3141;         // strsfz
inline constexpr int32_t ResponseCodeNumBareFib = 0x4141;         // numsfz
inline constexpr int32_t ResponseCodeLidSingleLabel = 0x1112;     // lidscs
inline constexpr int32_t ResponseCodeLidMultipleOneLabel = 0x1212;  // lidmcs
inline constexpr int32_t ResponseCodeLidSliderStops = 0x1133;     // lidssm
inline constexpr int32_t ResponseCodeStrOrderedFib = 0x3342;      // strofs

// Every code above, once, in this order: the codes with a shape of their
// own. The renderer's table of shapes (response.cpp) must hold the same
// codes in the same order, which it checks when compiled. Every other whole
// code (IsSupportedResponseCode) is drawn by the shape of its pairing of
// response kind and render.
inline constexpr int32_t kSupportedResponseCodes[] = {
    ResponseCodeLidSingleChoice,     ResponseCodeLidMultipleChoice,
    ResponseCodeStrSingleFib,        ResponseCodeNumSingleFib,
    ResponseCodeXyHotspot,           ResponseCodeXyHotspotAreas,
    ResponseCodeXyHotspotBare,       ResponseCodeLidSingleHotspot,
    ResponseCodeLidMultipleHotspot,  ResponseCodeNumSlider,
    ResponseCodeNumSliderBare,       ResponseCodeLidOrdered,
    ResponseCodeStrOrdered,          ResponseCodeGrpMultiple,
    ResponseCodeGrpSingle,           ResponseCodeStrBareFib,
    ResponseCodeNumBareFib,          ResponseCodeLidSingleLabel,
    ResponseCodeLidMultipleOneLabel, ResponseCodeLidSliderStops,
    ResponseCodeStrOrderedFib,
};

// Masks over a response type code.
inline constexpr int32_t ResponseCardinalityMask = 0xF00;
inline constexpr int32_t ResponseKindMask = 0xF000;
inline constexpr int32_t ResponseRenderMask = 0xF0;
inline constexpr int32_t ResponseLabelCountMask = 0xF;

// The values of each part of a code.
inline constexpr int32_t ResponseKindLid = 0x1000;
inline constexpr int32_t ResponseKindXy = 0x2000;
inline constexpr int32_t ResponseKindStr = 0x3000;
inline constexpr int32_t ResponseKindNum = 0x4000;
inline constexpr int32_t ResponseKindGrp = 0x5000;
inline constexpr int32_t ResponseSingle = 0x100;
inline constexpr int32_t ResponseMultiple = 0x200;
inline constexpr int32_t ResponseOrdered = 0x300;
inline constexpr int32_t ResponseRenderChoice = 0x10;
inline constexpr int32_t ResponseRenderHotspot = 0x20;
inline constexpr int32_t ResponseRenderSlider = 0x30;
inline constexpr int32_t ResponseRenderFib = 0x40;
inline constexpr int32_t ResponseNoLabel = 1;
inline constexpr int32_t ResponseOneLabel = 2;
inline constexpr int32_t ResponseManyLabels = 3;

// Whether `code` is whole: a kind, a cardinality, a render and a label
// count, each one of those above. Every whole code renders and its form
// is decoded; the codes of kSupportedResponseCodes are all whole.
bool IsSupportedResponseCode(int32_t code);

// Makes an identifier safe to use in a field name: every byte that is not
// an ASCII letter or digit becomes "_%02x" of the byte read as a signed
// char, except that underscores after the first escaped position stay.
// So "a_b" gives "a_5fb" and the byte 0xE9 gives "_ffffffe9".
std::string EncodeIdentifier(std::string_view identifier);

// Escapes "&", double quote, apostrophe, "<" and ">" for HTML text and
// single- or double-quoted attribute values. Existing entities are escaped
// again ("&lt;" gives "&amp;lt;").
std::string EscapeHtml(std::string_view text);

// Writes each apostrophe as "&#039;" (as EscapeHtml does) and leaves every
// other byte alone, so that a value from a file or a setting stays inside
// the single-quoted attribute it is written into. The browser hands the
// value back with its apostrophes.
std::string EscapeApostrophes(std::string_view value);

// Writes each "<" as "&lt;" and leaves every other byte alone, so that a
// value taken from a file's markup as written (its references left for the
// browser) goes into a page's text without opening a tag.
std::string EscapeTagOpen(std::string_view value);

// Reads a response type string such as "lidscm" into its code (0x1113).
// Letters past the end, or not in their position's alphabet, add nothing;
// an unknown kind letter (or an empty text) gives 0.
int32_t ResponseTypeCode(std::string_view type);

// The "%i" text of a number.
std::string FormatInteger(int32_t value);

}  // namespace pellmark

#endif  // PELLMARK_FORM_FORM_TEXT_H_
