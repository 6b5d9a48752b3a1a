#include "platform/load_deferral.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pellmark {
namespace {

// Runs steps separated by ";" and describes what came of each:
//   decide / post        the browser starts waiting on the program
//   html X / address X   the program asks for a load ("held" or "now")
//   end                  the wait ends; the load to run ("none" if none)
//   waiting              whether the browser is waiting ("yes" / "no")
std::string RunSteps(const std::string& steps) {
  LoadDeferral deferral;
  bool posting = false;
  std::string results;
  std::istringstream in(steps);
  for (std::string step; std::getline(in, step, ';');) {
    step.erase(0, step.find_first_not_of(' '));
    std::string verb = step.substr(0, step.find(' '));
    std::string argument = verb.size() < step.size() ? step.substr(verb.size() + 1) : "";
    std::string result;
    if (verb == "decide") {
      deferral.BeginDecision();
      posting = false;
    } else if (verb == "post") {
      deferral.BeginPost();
      posting = true;
    } else if (verb == "html") {
      result = deferral.HoldHtml(argument, "UTF-8") ? "held" : "now";
    } else if (verb == "address") {
      result = deferral.HoldAddress(argument) ? "held" : "now";
    } else if (verb == "end") {
      std::optional<HeldLoad> load = posting ? deferral.EndPost() : deferral.EndDecision();
      result = !load ? "none"
               : load->kind == HeldLoad::Html ? "html " + load->text + " " + load->charset
                                              : "address " + load->text;
    } else if (verb == "waiting") {
      result = deferral.Waiting() ? "yes" : "no";
    } else {
      result = "?" + step;
    }
    if (!result.empty()) results += (results.empty() ? "" : ", ") + result;
  }
  return results;
}

TEST(LoadDeferralTest, HoldsLoadsWhileTheBrowserWaitsOnTheProgram) {
  const struct {
    const char* steps;
    const char* expected;
  } cases[] = {
      {"waiting; html A; address B", "no, now, now"},
      // During a decision the last load asked for wins, whatever its kind.
      {"decide; waiting; html A; end; waiting", "yes, held, html A UTF-8, no"},
      {"decide; html A; address B; end", "held, held, address B"},
      {"decide; address B; html A; end", "held, held, html A UTF-8"},
      {"decide; end", "none"},
      // Nothing is kept for the next decision once one has ended.
      {"decide; html A; end; html C; decide; end", "held, html A UTF-8, now, none"},
      // A post's answer is the page loaded during it; going to an address
      // during a post is not held.
      {"post; waiting; html A; html B; end; waiting", "yes, held, held, html B UTF-8, no"},
      {"post; address B; end", "now, none"},
      {"post; end", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(RunSteps(c.steps), c.expected) << c.steps;
}

}  // namespace
}  // namespace pellmark
