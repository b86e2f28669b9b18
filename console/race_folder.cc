#include "console/race_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/service_error.h"

namespace furlex {
namespace {

std::string Cause(int error) {
  if (error == ENOENT) return "no such file";
  return std::strerror(error);
}

[[noreturn]] void Fail(const char* verb, const std::string& name, int error) {
  const std::string report = std::string("cannot ") + verb + " " + name + ": " + Cause(error);
  if (error == ENOENT) throw NoSuchFile(report);
  throw ServiceError(report);
}

// A file being read; closed when the reader is done with it.
class FileSource : public ByteSource {
 public:
  FileSource(int fd, std::string name, std::size_t limit)
      : fd_(fd), name_(std::move(name)), limit_(limit) {}
  ~FileSource() override { ::close(fd_); }
  std::size_t Read(char* buffer, std::size_t capacity) override {
    if (limit_ != kNoLimit) {
      if (read_ >= limit_) Fail("read", name_, EIO);
      capacity = std::min(capacity, limit_ - read_);
    }
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, capacity);
      if (n >= 0) {
        read_ += static_cast<std::size_t>(n);
        return static_cast<std::size_t>(n);
      }
      if (errno != EINTR) Fail("read", name_, errno);
    }
  }
  static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

 private:
  int fd_;
  std::string name_;
  std::size_t limit_;
  std::size_t read_ = 0;
};

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string DirectoryFolder::PathOf(const std::string& name) const {
  return directory_ + "/" + name;
}

bool DirectoryFolder::Faulty(FileOperation operation, const std::string& name) const {
  return faults_.count({operation, name}) != 0;
}

void DirectoryFolder::InjectFault(FileOperation operation, std::string name,
                                  std::size_t short_read_bytes) {
  faults_.insert({operation, std::move(name)});
  if (operation == FileOperation::kRead) short_read_bytes_ = short_read_bytes;
}

std::unique_ptr<ByteSource> DirectoryFolder::OpenInput(const std::string& name) {
  if (Faulty(FileOperation::kOpen, name)) Fail("open", name, EIO);
  const int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("open", name, errno);
  const std::size_t limit =
      Faulty(FileOperation::kRead, name) ? short_read_bytes_ : FileSource::kNoLimit;
  return std::make_unique<FileSource>(fd, name, limit);
}

void DirectoryFolder::Replace(const std::string& name, std::string_view content) {
  // Write a temporary file beside the old one, flush it to disk, then rename
  // it over the old one: readers see the old file or the new one, whole.
  std::string temporary = PathOf("." + name + ".XXXXXX");
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail("write", name, errno);
  int error = 0;
  if (Faulty(FileOperation::kWrite, name) || !WriteAll(fd, content)) {
    error = Faulty(FileOperation::kWrite, name) ? ENOSPC : errno;
  } else if (Faulty(FileOperation::kSync, name) || ::fsync(fd) != 0) {
    error = Faulty(FileOperation::kSync, name) ? EIO : errno;
  }
  // mkostemp creates the file 0600; give it the mode a new file would get.
  if (error == 0) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) {
    if (Faulty(FileOperation::kRename, name)) {
      error = EACCES;
    } else if (::rename(temporary.c_str(), PathOf(name).c_str()) != 0) {
      error = errno;
    }
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    Fail("write", name, error);
  }
}

std::unique_ptr<ByteSource> MemoryFolder::OpenInput(const std::string& name) {
  auto it = files_.find(name);
  if (it == files_.end()) Fail("open", name, ENOENT);
  return std::make_unique<StringSource>(it->second);
}

void MemoryFolder::Replace(const std::string& name, std::string_view content) {
  if (failing_writes_.count(name) != 0) Fail("write", name, ENOSPC);
  files_[name] = std::string(content);
}

}  // namespace furlex
