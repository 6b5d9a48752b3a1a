#ifndef PELLMARK_REPORT_ITEM_CHECK_H_
#define PELLMARK_REPORT_ITEM_CHECK_H_

#include <string>
#include <vector>

#include "common/host.h"
#include "xml/xml_document.h"

namespace pellmark {

// One response of an item as the viewer renders it.
struct ResponseCheck {
  std::string ident;       // as written in the item
  std::string typeString;  // e.g. "lidscm"
  bool rendered = false;   // one of the four types the viewer renders
  bool operator==(const ResponseCheck&) const = default;
};

// What an author should know about one item before publishing it: what the
// viewer renders, the notices its page shows, the messages its processing
// writes for an empty submission, and references that lead nowhere.
struct ItemCheck {
  std::string ident;
  std::string title;
  std::vector<ResponseCheck> responses;
  // The page's notices in its own words, markup removed: responses that
  // cannot be rendered, unsupported media, unrecognised text types, RTF.
  std::vector<std::string> notices;
  // Whether the item has a resprocessing child, without which the viewer
  // refuses to evaluate it.
  bool evaluable = false;
  // The error messages of evaluating an empty submission, without "<br>".
  std::vector<std::string> processingMessages;
  // What that evaluation took as not met without judging it (a response
  // time, an extension condition), without "<br>".
  std::vector<std::string> processingNotes;
  // linkrefids of displayfeedback actions that no itemfeedback answers.
  std::vector<std::string> unmatchedFeedback;
  // matimage addresses, and img addresses in HTML texts, that point to no
  // file.
  std::vector<std::string> missingPictures;
  // Link addresses (href) in HTML texts that point to no file of the
  // content.
  std::vector<std::string> missingLinks;
  bool operator==(const ItemCheck&) const = default;
};

// Checks the item element at block `item` of `qti`. `folder` is the folder
// of the QTI file (no trailing "/"), against which the viewer resolves
// relative picture addresses. `packageRoot` is the folder of the package
// the file belongs to, in which Canvas placeholders resolve and outside
// which no file counts as there (as the viewer serves none); "" means
// `folder`, with no such bound. `host` hears the XML reader's debug box.
ItemCheck CheckItem(const XmlDocument& qti, int item, const std::string& folder,
                    Host* host, const std::string& packageRoot = "");

}  // namespace pellmark

#endif  // PELLMARK_REPORT_ITEM_CHECK_H_
