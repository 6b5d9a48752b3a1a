// The viewer as the end-to-end tests, benchmarks and screenshots drive it:
// PELLMARK_TEST_SCRIPT names a file of steps (see test_script.h), and with
// PELLMARK_TEST_MESSAGES set, message boxes and launched addresses are
// printed to stderr instead of shown.
#include <cstdlib>

#include "gtk/scripted/test_script.h"
#include "gtk/uri_launcher.h"
#include "gtk/viewer.h"

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pellmark;
  ViewerHooks hooks;
  if (IsSet("PELLMARK_TEST_MESSAGES")) {
    EchoLaunchesInstead();
    hooks.configureHost = [](GtkHost& host) { host.EchoMessagesInstead(); };
  }
  if (IsSet("PELLMARK_TEST_SCRIPT")) {
    hooks.started = [](MainWindow& window) {
      StartTestScript(window, std::getenv("PELLMARK_TEST_SCRIPT"));
    };
  }
  return RunViewer(argc, argv, hooks);
}
