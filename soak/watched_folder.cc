/*
 * Keeps one soak session's folder in memory. Each write goes to WriteChecks with the folder as it
 * stood, then is stored and its name recorded. End runs OnEnd, then reports any seeded file that
 * was never written yet is now missing or different.
 */
#include "soak/watched_folder.h"

#include "console/service_error.h"

namespace furlex::soak {

std::unique_ptr<ByteSource> WatchedFolder::OpenInput(const std::string& name) {
  const auto it = files_.find(name);
  if (it == files_.end()) throw ServiceError("cannot open " + name + ": no such file");
  return std::make_unique<StringSource>(it->second);
}

void WatchedFolder::Replace(const std::string& name, std::string_view content) {
  ++writes_;
  checks_.OnWrite(name, std::string(content), files_);
  files_[name] = std::string(content);
  written_.insert(name);
}

void WatchedFolder::End() {
  checks_.OnEnd();
  for (const auto& [name, content] : seed_) {
    if (written_.count(name) != 0) continue;
    const auto it = files_.find(name);
    if (it == files_.end() || it->second != content) {
      findings_.push_back(name + " changed, though no program wrote it");
    }
  }
}

}  // namespace furlex::soak
