/*
 * Builds the mkostemp template for a temporary written beside a file, and removes the temporaries
 * of that file that are stale. RemoveStaleTemporaries reads the folder and keeps only names that
 * begin with ".BASE.". TemporaryWriter then tells from the rest of the name whether it is a
 * temporary and which process wrote it. Only regular files are judged, and each is judged by its
 * age against `now` and by whether its writer is still alive.
 */
#include "console/temporary_files.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace furlex {
namespace {

// The comparison is strict, so a temporary 60 seconds old stays and one 61 seconds old goes.
constexpr std::time_t kStaleSeconds = 60;
constexpr std::size_t kUniqueLength = 6;  // the XXXXXX of mkostemp

// Empty text is false, so an empty PID or unique part never makes a name a temporary. The cast to
// unsigned char keeps the <cctype> test defined for bytes above 127.
bool AllOf(std::string_view text, int (*test)(int)) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [test](char c) {
    return test(static_cast<unsigned char>(c)) != 0;
  });
}

std::optional<pid_t> PidOf(std::string_view digits) {
  // Nine digits at most keep the value within a 32-bit pid_t: 999999999 fits.
  if (!AllOf(digits, isdigit) || digits.size() > 9) return std::nullopt;
  return static_cast<pid_t>(std::atol(std::string(digits).c_str()));
}

// What the rest of a name after ".BASE." says of a temporary of BASE: not
// one (nullopt), one without its writer (0), or one written by the process
// it gives.
std::optional<pid_t> TemporaryWriter(std::string_view rest) {
  // Worked cases: "Ab3dE9" gives 0, "new.123" gives 123, "123.q1W2e3" gives 123, and
  // "123.q1W2e3.x" gives nullopt because 8 characters follow the first dot.
  if (rest.size() == kUniqueLength && AllOf(rest, isalnum)) return 0;
  if (rest.substr(0, 4) == "new.") return PidOf(rest.substr(4));
  const std::size_t dot = rest.find('.');
  if (dot == std::string_view::npos || rest.size() - dot - 1 != kUniqueLength ||
      !AllOf(rest.substr(dot + 1), isalnum)) {
    return std::nullopt;
  }
  return PidOf(rest.substr(0, dot));
}

bool WriterIsGone(pid_t pid) {
  // A writer of 0 is never gone, so an older writer's file goes by age alone. This process is
  // never gone either. Signal 0 only probes whether the process exists, and only ESRCH counts,
  // because EPERM means a process of another user still runs.
  return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string TemporaryTemplate(const std::string& folder, const std::string& base, pid_t pid) {
  return folder + "/." + base + "." + std::to_string(pid) + ".XXXXXX";
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& base, std::time_t now) {
  DIR* const directory = ::opendir(folder.c_str());
  if (directory == nullptr) return;
  const std::string prefix = "." + base + ".";
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    const std::optional<pid_t> writer = TemporaryWriter(name.substr(prefix.size()));
    if (!writer) continue;
    const std::string path = folder + "/" + std::string(name);
    struct stat info {};
    // lstat does not follow links, so a symbolic link or a directory that bears a temporary's name
    // is skipped rather than judged by what it points to.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (now - info.st_mtime > kStaleSeconds || WriterIsGone(*writer)) ::unlink(path.c_str());
  }
  ::closedir(directory);
}

}  // namespace furlex
