#ifndef PELLMARK_TESTS_SUPPORT_RECORDING_HOST_H_
#define PELLMARK_TESTS_SUPPORT_RECORDING_HOST_H_

#include <deque>
#include <string>
#include <vector>

#include "common/host.h"

namespace pellmark {

// A Host for tests: remembers every message and answers from a script
// (Ok once the script is used up).
class RecordingHost : public Host {
 public:
  struct Message {
    std::string text;
    MessageButtons buttons;
  };

  MessageAnswer ShowMessage(std::string_view text,
                            MessageButtons buttons) override {
    messages.push_back({std::string(text), buttons});
    if (answers.empty()) return MessageAnswer::Ok;
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // Remembers the address; answers `hasBrowser`.
  bool OpenInSystemBrowser(std::string_view url) override {
    browserAddresses.emplace_back(url);
    return hasBrowser;
  }

  std::vector<Message> messages;
  std::deque<MessageAnswer> answers;
  std::vector<std::string> browserAddresses;
  bool hasBrowser = true;
};

}  // namespace pellmark

#endif  // PELLMARK_TESTS_SUPPORT_RECORDING_HOST_H_
