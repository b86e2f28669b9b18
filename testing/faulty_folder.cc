/*
 * Wraps DirectoryFolder so tests can make chosen operations on chosen files fail. InjectFault
 * records operation and name pairs, and each overridden step checks that set, either failing with
 * a fixed errno or deferring to DirectoryFolder. Opens throw FileError, while write, sync and
 * rename return an error code. A read fault lets a set number of bytes through before reads throw.
 * HoldForChange runs the waiting callback once for each name held elsewhere, when a callback is
 * given.
 */
#include "testing/faulty_folder.h"

#include <algorithm>
#include <cerrno>

namespace furlex {
namespace {

// A file whose reads fail once `limit` bytes of it have been read.
class ShortSource : public ByteSource {
 public:
  ShortSource(std::unique_ptr<ByteSource> file, std::string name, std::size_t limit)
      : file_(std::move(file)), name_(std::move(name)), limit_(limit) {}
  // Reads are capped so the total never passes the limit, and the read after reaching it throws.
  // Example: limit 10, capacity 8 gives up to 8 bytes, then up to 2, then EIO. A limit of 0 fails
  // on the first read.
  std::size_t Read(char* buffer, std::size_t capacity) override {
    if (read_ >= limit_) throw FileError("read", name_, EIO);
    const std::size_t n = file_->Read(buffer, std::min(capacity, limit_ - read_));
    read_ += n;
    return n;
  }

 private:
  std::unique_ptr<ByteSource> file_;
  std::string name_;
  std::size_t limit_;
  std::size_t read_ = 0;
};

}  // namespace

void FaultyFolder::InjectFault(FileOperation operation, std::string name,
                               std::size_t short_read_bytes) {
  // The byte count is stored only for read faults; OpenInput looks it up with at() only for those.
  if (operation == FileOperation::kRead) short_read_bytes_[name] = short_read_bytes;
  faults_.insert({operation, std::move(name)});
}

bool FaultyFolder::Faulty(FileOperation operation, const std::string& name) const {
  return faults_.count({operation, name}) != 0;
}

std::unique_ptr<ByteSource> FaultyFolder::OpenInput(const std::string& name) {
  if (Faulty(FileOperation::kOpen, name)) throw FileError("open", name, EIO);
  std::unique_ptr<ByteSource> file = DirectoryFolder::OpenInput(name);
  if (!Faulty(FileOperation::kRead, name)) return file;
  return std::make_unique<ShortSource>(std::move(file), name, short_read_bytes_.at(name));
}

int FaultyFolder::WriteTemporary(const std::string& name, int fd, std::string_view content) {
  // Nothing is written; the caller just receives ENOSPC.
  if (Faulty(FileOperation::kWrite, name)) return ENOSPC;
  return DirectoryFolder::WriteTemporary(name, fd, content);
}

int FaultyFolder::SyncTemporary(const std::string& name, int fd) {
  if (Faulty(FileOperation::kSync, name)) return EIO;
  return DirectoryFolder::SyncTemporary(name, fd);
}

int FaultyFolder::RenameTemporary(const std::string& name, const std::string& temporary,
                                  const std::string& target) {
  if (Faulty(FileOperation::kRename, name)) return EACCES;
  return DirectoryFolder::RenameTemporary(name, temporary, target);
}

std::unique_ptr<RaceFolder::Hold> FaultyFolder::HoldForChange(
    const std::string& name, const std::function<void()>& while_waiting) {
  // erase makes the wait happen only once per name.
  if (held_elsewhere_.erase(name) != 0 && while_waiting) while_waiting();
  return DirectoryFolder::HoldForChange(name, while_waiting);
}

}  // namespace furlex
