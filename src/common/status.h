#ifndef PELLMARK_COMMON_STATUS_H_
#define PELLMARK_COMMON_STATUS_H_

#include <string>
#include <string_view>
#include <utility>

namespace pellmark {

// The outcome of an operation that can fail: ok, cancelled (the user or a
// callback stopped it; nothing to report), or failed with a message meant
// for the user. A default-constructed Status is ok. Copyable; nothing throws.
class Status {
 public:
  Status() = default;

  static Status Ok() { return Status(); }
  static Status Cancelled() { return Status(Code::Cancelled, ""); }
  // `message` should name what failed and why, in a sentence or two.
  static Status Failed(std::string message) {
    return Status(Code::Failed, std::move(message));
  }
  // A failure of the system call that set `errorNumber`: "context: reason",
  // the reason as strerror gives it. `context` says what was being done to
  // which path, e.g. "Cannot open /tmp/x".
  static Status FromErrno(std::string_view context, int errorNumber);

  bool ok() const { return code_ == Code::Ok; }
  bool cancelled() const { return code_ == Code::Cancelled; }
  bool failed() const { return code_ == Code::Failed; }
  // The failure's message; "" unless failed().
  const std::string& message() const { return message_; }

  // For logs and test output: "OK", "Cancelled" or "Failed: " + message.
  std::string ToString() const;

  bool operator==(const Status&) const = default;

 private:
  enum class Code { Ok, Cancelled, Failed };
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  Code code_ = Code::Ok;
  std::string message_;
};

}  // namespace pellmark

#endif  // PELLMARK_COMMON_STATUS_H_
