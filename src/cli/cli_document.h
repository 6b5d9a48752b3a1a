#ifndef PELLMARK_CLI_CLI_DOCUMENT_H_
#define PELLMARK_CLI_CLI_DOCUMENT_H_

#include <string>
#include <string_view>

namespace pellmark {
class CPellmarkDoc;
}

namespace pellmark::cli {

// Opens `path` into `doc` as the window does and requires a QTI file.
// Failures have been reported on stderr when it returns false.
bool OpenQtiFile(CPellmarkDoc& doc, const std::string& path);

// Reads a command-line body argument into `body`: "-" means every byte of
// stdin. False, after a message on stderr, when stdin cannot be read.
bool ReadBodyArgument(const std::string& argument, std::string* body);

// Writes `bytes` to stdout unchanged; false if the write failed.
bool WriteStdout(std::string_view bytes);

}  // namespace pellmark::cli

#endif  // PELLMARK_CLI_CLI_DOCUMENT_H_
