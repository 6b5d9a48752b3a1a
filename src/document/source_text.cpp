#include "document/source_text.h"

#include "document/pellmark_doc.h"

namespace pellmark {

namespace {

// Replaces each occurrence, left to right, without looking at replaced text
// again.
std::string ReplaceAll(std::string_view text, std::string_view from,
                       std::string_view to) {
  std::string result;
  result.reserve(text.size());
  size_t begin = 0;
  for (size_t found = text.find(from); found != std::string_view::npos;
       found = text.find(from, begin)) {
    result.append(text, begin, found - begin);
    result.append(to);
    begin = found + from.size();
  }
  result.append(text, begin);
  return result;
}

}  // namespace

std::string SourceTextHtml(std::string_view text) {
  // "$$$" marks where an angle bracket stood, so that the line breaks
  // can be placed before the brackets are escaped.
  std::string s = ReplaceAll(text, "<", "\r\n$$$");
  s = ReplaceAll(s, "$$$", "&lt;");
  s = ReplaceAll(s, ">", "$$$\r\n");
  s = ReplaceAll(s, "$$$", "&gt;");
  return "<pre>" + s + "</pre>";
}

void CPellmarkDoc::ShowSourceText(DocumentView* sender,
                                  const std::string& text) {
  pageHtml = SourceTextHtml(text);
  pageMode = FullHtml;
  UpdateAllViews(sender);
}

}  // namespace pellmark
