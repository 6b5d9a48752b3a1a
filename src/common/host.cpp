#include "common/host.h"

#include <cstdio>
#include <string>

namespace pellmark {

Host::~Host() = default;

bool Host::OpenInSystemBrowser(std::string_view) { return false; }

namespace {
Host* installedHost = nullptr;
}  // namespace

Host& DefaultHost() {
  static StderrHost stderr_host;
  return installedHost != nullptr ? *installedHost : stderr_host;
}

void SetDefaultHost(Host* host) { installedHost = host; }

MessageAnswer StderrHost::ShowMessage(std::string_view text, MessageButtons) {
  ++shown_;
  std::string line;
  line.reserve(text.size() + 1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i];
  }
  if (line.empty() || line.back() != '\n') line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  return MessageAnswer::Ok;
}

}  // namespace pellmark
