#ifndef PELLMARK_QTI2_QTI2_TEST_REFERENCES_H_
#define PELLMARK_QTI2_QTI2_TEST_REFERENCES_H_

#include <string>
#include <string_view>

#include "common/host.h"
#include "render/text_beside_item.h"
#include "xml/xml_document.h"

namespace pellmark::qti2 {

// A QTI file that a test or an item names by a relative href: an item of
// a test, a section kept apart, a shared stimulus.
// A referenced file may be cut short or broken; that is never asked about.
Host* QuietHost();

struct ReferencedFile {
  XmlDocument xml{QuietHost()};
  // Where the file lies: its package (the referrer's root) and its folder.
  ItemFiles files;
  // The file address of its folder, ending in "/", for its own relative
  // addresses.
  std::string baseLocation;
};

// Reads the file `href` names from the folder of `from`: only a regular
// file inside `from.root` is read (ReadTextBesideItem), line breaks kept.
// False when there is no such file.
bool ReadReferencedFile(const ItemFiles& from, std::string_view href, ReferencedFile* file);

}  // namespace pellmark::qti2

#endif  // PELLMARK_QTI2_QTI2_TEST_REFERENCES_H_
