#ifndef PELLMARK_DOCUMENT_XML_READ_AHEAD_H_
#define PELLMARK_DOCUMENT_XML_READ_AHEAD_H_

#include <string>

namespace pellmark {

class XmlDocument;

// Reading a large XML file and splitting it into blocks takes about as long
// as building the window, so the file named on the command line is read on
// a thread of its own meanwhile; the document takes the result when it
// opens that file. Only an XML text (".xml", ".qti") is read ahead; any
// failure, and a text the reader would have a message about, leaves the
// reading to the document, which reports as usual.

// Starts reading `path` (absolute, as the document resolves it). At most
// one read-ahead runs; a later call while one is pending does nothing.
void StartXmlReadAhead(const std::string& path);

// When the read-ahead of exactly `path` succeeded, moves its document into
// `*document` (which keeps its own host) and returns true; otherwise
// returns false and leaves `*document` alone. Waits for the read to end;
// a read-ahead is taken or dropped once.
bool TakeXmlReadAhead(const std::string& path, XmlDocument* document);

}  // namespace pellmark

#endif  // PELLMARK_DOCUMENT_XML_READ_AHEAD_H_
