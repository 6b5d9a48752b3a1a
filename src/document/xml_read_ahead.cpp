#include "document/xml_read_ahead.h"

#include <mutex>
#include <optional>
#include <thread>

#include "common/host.h"
#include "common/text_file.h"
#include "common/path_names.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

// Stands in for the person at the screen on the reading thread, which must
// not show anything: it only notes that the reader had something to say.
class NotingHost final : public Host {
 public:
  MessageAnswer ShowMessage(std::string_view, MessageButtons) override {
    asked = true;
    return MessageAnswer::Ok;
  }
  bool asked = false;
};

struct ReadAhead {
  std::mutex mutex;
  std::thread reader;
  std::string path;
  NotingHost host;
  std::optional<XmlDocument> document;  // set by the reader when usable
};

// Never destroyed: leaving the program must not wait for a read that no one
// takes, which a file on a stuck network mount could hold up for ever.
ReadAhead& State() {
  static ReadAhead* const state = new ReadAhead;
  return *state;
}

void Read(ReadAhead* state) {
  std::string text, error;
  if (!ReadTextFile(state->path, &text, &error)) return;
  XmlDocument document(&state->host);
  document.Parse(std::move(text));
  if (!state->host.asked) state->document.emplace(std::move(document));
}

}  // namespace

void StartXmlReadAhead(const std::string& path) {
  const std::string extension = LowerCaseExtension(path);
  if (extension != "xml" && extension != "qti") return;
  ReadAhead& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.reader.joinable() || state.document) return;
  state.path = path;
  state.host.asked = false;
  state.reader = std::thread(Read, &state);
}

bool TakeXmlReadAhead(const std::string& path, XmlDocument* document) {
  ReadAhead& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.reader.joinable()) state.reader.join();
  if (!state.document) return false;
  const bool same = state.path == path;
  if (same) document->TakeBlocksOf(std::move(*state.document));
  state.document.reset();
  return same;
}

}  // namespace pellmark
