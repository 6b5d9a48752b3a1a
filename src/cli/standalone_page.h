#ifndef PELLMARK_CLI_STANDALONE_PAGE_H_
#define PELLMARK_CLI_STANDALONE_PAGE_H_

#include <string>
#include <string_view>

namespace pellmark::cli {

// Rewrites an item page built for the viewer so that any browser can show
// it: the link to the "res://" style sheet becomes a <style> element holding
// `styleSheet`, and the "res://" logo address becomes a data: URI of
// `logoGif` (the address is left alone when `logoGif` is empty).
std::string MakeStandalonePage(std::string page, std::string_view modulePath,
                               std::string_view styleSheet,
                               std::string_view logoGif);

// Writes a page built for the viewer to stdout, made standalone with the
// built-in style sheet and logo when `standalone` is set; returns the exit
// status.
int WriteItemPage(std::string page, bool standalone);

// The style sheet and logo built into pellmark-cli.
std::string_view BuiltInStyleSheet();
std::string_view BuiltInLogoGif();

std::string Base64Encode(std::string_view bytes);

}  // namespace pellmark::cli

#endif  // PELLMARK_CLI_STANDALONE_PAGE_H_
