#include "platform/settings_file.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "common/unique_fd.h"

namespace pellmark {

Settings::~Settings() = default;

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

// GKeyFile's own unescaping refuses a value that is not UTF-8 (a recent
// file's path may not be) and any escape it does not know, which would
// lose the whole value; here every "\x" but its own becomes "x".
std::string UnescapeValue(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next == 's' ? ' ' : next;
    } else {
      out += value[i];
    }
  }
  return out;
}

// Whether GKeyFile takes `text` (lines of one section, or a section line)
// as a file of its own.
bool KeyFileAccepts(const std::string& text) {
  GKeyFile* probe = g_key_file_new();
  const bool accepted = g_key_file_load_from_data(probe, text.c_str(), text.size(),
                                                  G_KEY_FILE_NONE, nullptr);
  g_key_file_free(probe);
  return accepted;
}

// The lines of `text` that GKeyFile can read: it refuses a whole file for
// one line that fits no form, where such a line was always skipped.
std::string ReadableLines(const std::string& text) {
  std::istringstream in(text);
  std::string kept, line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    bool keep;
    if (start == std::string::npos || line[start] == '#') {
      keep = true;
    } else if (line[start] == '[') {
      inSection = keep = KeyFileAccepts(line + "\n");
    } else {
      keep = inSection && KeyFileAccepts("[s]\n" + line + "\n");
    }
    if (keep) kept += line + "\n";
  }
  return kept;
}

}  // namespace

void SettingsFile::KeyFileFree::operator()(GKeyFile* keys) const { g_key_file_free(keys); }

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)), keys_(g_key_file_new()) {
  const std::string text = ReadableLines(ReadSettingsText(path_));
  g_key_file_load_from_data(keys_.get(), text.c_str(), text.size(),
                            static_cast<GKeyFileFlags>(G_KEY_FILE_KEEP_COMMENTS |
                                                       G_KEY_FILE_KEEP_TRANSLATIONS),
                            nullptr);
}

SettingsFile::~SettingsFile() = default;

std::optional<std::string> SettingsFile::GetString(std::string_view section,
                                                   std::string_view key) const {
  char* value = g_key_file_get_value(keys_.get(), std::string(section).c_str(),
                                     std::string(key).c_str(), nullptr);
  if (value == nullptr) return std::nullopt;
  std::string text = UnescapeValue(value);
  g_free(value);
  return text;
}

void SettingsFile::SetString(std::string_view section, std::string_view key,
                             std::string_view value) {
  g_key_file_set_string(keys_.get(), std::string(section).c_str(), std::string(key).c_str(),
                        std::string(value).c_str());
}

void SettingsFile::RemoveKey(std::string_view section, std::string_view key) {
  g_key_file_remove_key(keys_.get(), std::string(section).c_str(), std::string(key).c_str(),
                        nullptr);
}

bool SettingsFile::Flush(std::string& error) {
  if (path_.empty()) {
    error = "no settings folder (neither XDG_CONFIG_HOME nor HOME is set)";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  if (ec) {
    error = path_ + ": " + ec.message();
    return false;
  }
  GError* failure = nullptr;
  if (!g_key_file_save_to_file(keys_.get(), path_.c_str(), &failure)) {
    error = failure->message;
    g_error_free(failure);
    return false;
  }
  return true;
}

}  // namespace pellmark
