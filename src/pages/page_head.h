#ifndef PELLMARK_PAGES_PAGE_HEAD_H_
#define PELLMARK_PAGES_PAGE_HEAD_H_

#include <string>
#include <string_view>

namespace pellmark {

// The addresses of the built-in resources that the built pages use, made
// from the resource names and the module path (the running executable's
// path, which the "res:" addresses carry). Apostrophes in the path are
// escaped, since every address goes into a single-quoted attribute.

// "<link rel='stylesheet' href='res://" + modulePath + "/STYLE.CSS'>".
std::string StyleSheetLink(std::string_view modulePath);

// "<html><head>" + StyleSheetLink + "</head>": the head of every page the
// document or the view builds. The item pages follow it with a line break,
// the other pages do not.
std::string PageHead(std::string_view modulePath);

// The address of the logo under the preview and result pages.
std::string LogoAddress(std::string_view modulePath);

}  // namespace pellmark

#endif  // PELLMARK_PAGES_PAGE_HEAD_H_
