/*
 * Turns an errno code into a failure message and gives a status its log text.
 */
#include "common/status.h"

#include <cstring>

namespace pellmark {

Status Status::FromErrno(std::string_view context, int errorNumber) {
  return Failed(std::string(context) + ": " + std::strerror(errorNumber));
}

std::string Status::ToString() const {
  switch (code_) {
    case Code::Ok:
      return "OK";
    case Code::Cancelled:
      return "Cancelled";
    case Code::Failed:
      break;
  }
  // Only a failure leaves the switch, so only a failure adds its message.
  return "Failed: " + message_;
}

}  // namespace pellmark
