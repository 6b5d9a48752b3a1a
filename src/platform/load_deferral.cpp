/*
 * Keeps at most one held load for each wait. HoldHtml and HoldAddress store it, and each later
 * request replaces the earlier one. EndDecision or EndPost then hands it over and clears it.
 */
#include "platform/load_deferral.h"

#include <utility>

namespace pellmark {

namespace {

std::optional<HeldLoad> Take(std::optional<HeldLoad>& held) {
  // Moving out of an optional leaves it engaged, so the reset keeps a second End call from
  // returning the moved-from load.
  std::optional<HeldLoad> taken = std::move(held);
  held.reset();
  return taken;
}

}  // namespace

std::optional<HeldLoad> LoadDeferral::EndDecision() {
  deciding_ = false;
  return Take(afterDecision_);
}

void LoadDeferral::BeginPost() {
  posting_ = true;
  postAnswer_.reset();
}

std::optional<HeldLoad> LoadDeferral::EndPost() {
  posting_ = false;
  return Take(postAnswer_);
}

bool LoadDeferral::HoldHtml(const std::string& html, const std::string& charset) {
  // The post is checked first, so HTML asked for during a post becomes its answer even while a
  // decision is also pending.
  if (posting_) {
    postAnswer_ = HeldLoad{HeldLoad::Html, html, charset};
    return true;
  }
  if (deciding_) {
    afterDecision_ = HeldLoad{HeldLoad::Html, html, charset};
    return true;
  }
  return false;
}

bool LoadDeferral::HoldAddress(const std::string& address) {
  if (!deciding_) return false;
  afterDecision_ = HeldLoad{HeldLoad::Address, address, ""};
  return true;
}

}  // namespace pellmark
