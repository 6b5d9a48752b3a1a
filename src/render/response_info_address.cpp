#include "render/response_info_address.h"

namespace pellmark {

namespace {

std::string& Address() {
  static std::string address(kDefaultResponseInfoAddress);
  return address;
}

}  // namespace

const std::string& ResponseInfoAddress() { return Address(); }

void SetResponseInfoAddress(std::string_view address) {
  Address().assign(address);
}

}  // namespace pellmark
