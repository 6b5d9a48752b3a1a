#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/unique_fd.h"

namespace pellmark {

Settings::~Settings() = default;

namespace {

std::string EscapeValue(std::string_view value) {
  std::string out;
  for (char c : value) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

std::string UnescapeValue(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      char next = value[++i];
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    } else {
      out += value[i];
    }
  }
  return out;
}

}  // namespace

std::string SettingsFilePath(const char* xdgConfigHome, const char* home) {
  std::string base;
  // The XDG rules ignore a relative value.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
    base = xdgConfigHome;
  } else if (home != nullptr && home[0] == '/') {
    base = std::string(home) + "/.config";
  } else {
    return "";
  }
  return base + "/Local AppWizard-Generated Applications/Pellmark.ini";
}

namespace {

// The settings file's text: a settings file is small, and anything else in
// its place (a pipe, a device, a link to one, a huge file) would hang the
// start or fill the memory, so it is passed over with a word on stderr.
std::string ReadSettingsText(const std::string& path) {
  if (path.empty()) return "";
  const UniqueFd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return "";
  std::string text;
  struct stat info;
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size > static_cast<off_t>(kMaxSettingsFileSize)) {
    std::fprintf(stderr,
                 "pellmark: %s is not a regular file of at most %zu bytes; starting with the "
                 "default settings\n",
                 path.c_str(), kMaxSettingsFileSize);
  } else {
    char buffer[16384];
    ssize_t got;
    while (text.size() <= kMaxSettingsFileSize &&
           ((got = read(fd.get(), buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))) {
      if (got > 0) text.append(buffer, static_cast<size_t>(got));
    }
  }
  return text;
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {
  std::istringstream in(ReadSettingsText(path_));
  std::string line;
  std::string section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    values_[{section, line.substr(0, equals)}] =
        UnescapeValue(std::string_view(line).substr(equals + 1));
  }
}

std::optional<std::string> SettingsFile::GetString(std::string_view section,
                                                   std::string_view key) const {
  auto found = values_.find({std::string(section), std::string(key)});
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void SettingsFile::SetString(std::string_view section, std::string_view key,
                             std::string_view value) {
  values_[{std::string(section), std::string(key)}] = std::string(value);
}

void SettingsFile::RemoveKey(std::string_view section, std::string_view key) {
  values_.erase({std::string(section), std::string(key)});
}

bool SettingsFile::Flush(std::string& error) {
  if (path_.empty()) {
    error = "no settings folder (neither XDG_CONFIG_HOME nor HOME is set)";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(
      std::filesystem::path(path_).parent_path(), ec);
  if (ec) {
    error = path_ + ": " + ec.message();
    return false;
  }
  std::ostringstream text;
  const std::string* section = nullptr;
  for (const auto& [where, value] : values_) {
    if (section == nullptr || *section != where.first) {
      section = &where.first;
      text << '[' << where.first << "]\n";
    }
    text << where.second << '=' << EscapeValue(value) << '\n';
  }
  // Written beside the file and renamed over it, so a crash mid-write never
  // leaves half a settings file.
  std::string temporary = path_ + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.flush();
    if (!out) {
      error = temporary + ": " + std::strerror(errno);
      return false;
    }
  }
  std::filesystem::rename(temporary, path_, ec);
  if (ec) {
    error = path_ + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace pellmark
