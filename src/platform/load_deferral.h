#ifndef PELLMARK_PLATFORM_LOAD_DEFERRAL_H_
#define PELLMARK_PLATFORM_LOAD_DEFERRAL_H_

#include <optional>
#include <string>

namespace pellmark {

// A page load asked for while the browser waits on the program.
struct HeldLoad {
  enum Kind { Html, Address };
  Kind kind = Html;
  std::string text;     // the HTML, or the address to go to
  std::string charset;  // for HTML
};

// Holds back the loads the listener asks for while the browser is waiting
// on it. During a navigation decision the browser cannot start another
// load until it has heard the decision, so the last one asked for is kept
// and run once the decision is given. During a form post the page loaded
// is the post's answer, served in place of the posted address.
class LoadDeferral {
 public:
  void BeginDecision() { deciding_ = true; }
  // The load to run now that the decision is given, if one was asked for.
  std::optional<HeldLoad> EndDecision();

  void BeginPost();
  // The post's answer, if the listener loaded one.
  std::optional<HeldLoad> EndPost();

  // True when the HTML is held (as the post's answer or until the decision
  // is given); false when the caller should load it now.
  bool HoldHtml(const std::string& html, const std::string& charset);
  // True when the address is held until the decision is given. A post's
  // answer is a page, never an address: going somewhere during a post
  // happens at once.
  bool HoldAddress(const std::string& address);

  // While the browser waits on the program, stopping would cut off the
  // navigation that the wait itself settles.
  bool Waiting() const { return deciding_ || posting_; }

 private:
  bool deciding_ = false;
  bool posting_ = false;
  std::optional<HeldLoad> afterDecision_;
  std::optional<HeldLoad> postAnswer_;
};

}  // namespace pellmark

#endif  // PELLMARK_PLATFORM_LOAD_DEFERRAL_H_
