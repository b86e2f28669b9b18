/*
 * Serves files from the name-to-content map and refuses any write or check of a name marked by
 * FailWrites with a no-space error, before the map is touched, so the old content stays.
 */
#include "testing/memory_folder.h"

#include <cerrno>

namespace furlex {

std::unique_ptr<ByteSource> MemoryFolder::OpenInput(const std::string& name) {
  auto it = files_.find(name);
  if (it == files_.end()) ThrowFileError("open", name, ENOENT);
  return std::make_unique<StringSource>(it->second);
}

void MemoryFolder::Replace(const std::string& name, std::string_view content) {
  if (failing_writes_.count(name) != 0) throw FileError("write", name, ENOSPC);
  files_[name] = std::string(content);
}

void MemoryFolder::CheckReplaceable(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (failing_writes_.count(name) != 0) throw FileError("write", name, ENOSPC);
  }
}

}  // namespace furlex
