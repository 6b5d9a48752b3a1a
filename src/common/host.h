#ifndef PELLMARK_COMMON_HOST_H_
#define PELLMARK_COMMON_HOST_H_

#include <string_view>

namespace pellmark {

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

// The seam through which code below the widgets talks to the person at the
// screen. The desktop program shows real message boxes; the command-line
// tool prints to stderr; tests script the answers.
//
// Only the user-interface thread calls a Host.
class Host {
 public:
  virtual ~Host();

  // Shows `text` ("\r\n" is a line break) with the given buttons and returns
  // the button chosen. A box with only OK always answers Ok.
  virtual MessageAnswer ShowMessage(std::string_view text,
                                    MessageButtons buttons) = 0;

  // Hands a web address to the system's own browser. Returns false when
  // there is none (the default: the command-line tool, tests, fuzzers).
  virtual bool OpenInSystemBrowser(std::string_view url);
};

// The host that objects use when none is given to them: the command-line
// host until the program installs another with SetDefaultHost. Never null.
Host& DefaultHost();

// Installs `host` as the default (null restores the command-line host).
// `host` must outlive every use through DefaultHost().
void SetDefaultHost(Host* host);

// Prints each message to stderr, with "\r\n" turned into "\n", and answers Ok.
class StderrHost final : public Host {
 public:
  MessageAnswer ShowMessage(std::string_view text,
                            MessageButtons buttons) override;
  // How many messages were shown so far.
  int shown() const { return shown_; }

 private:
  int shown_ = 0;
};

// Shows nothing and answers Ok: for benchmarks and fuzzers, where a message
// box would only slow the run.
class SilentHost final : public Host {
 public:
  MessageAnswer ShowMessage(std::string_view, MessageButtons) override {
    return MessageAnswer::Ok;
  }
};

}  // namespace pellmark

#endif  // PELLMARK_COMMON_HOST_H_
