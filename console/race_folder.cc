#include "console/race_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace furlex {
namespace {

std::string Cause(int error) {
  if (error == ENOENT) return "no such file";
  return std::strerror(error);
}

[[noreturn]] void Fail(const char* verb, const std::string& name, int error) {
  throw FileError(verb, name, error);
}

// A file being read; closed when the reader is done with it.
class FileSource : public ByteSource {
 public:
  FileSource(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  ~FileSource() override { ::close(fd_); }
  std::size_t Read(char* buffer, std::size_t capacity) override {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, capacity);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) Fail("read", name_, errno);
    }
  }

 private:
  int fd_;
  std::string name_;
};

}  // namespace

ServiceError FileError(const char* verb, const std::string& name, int error) {
  return ServiceError(std::string("cannot ") + verb + " " + name + ": " + Cause(error));
}

std::string DirectoryFolder::PathOf(const std::string& name) const {
  return directory_ + "/" + name;
}

std::unique_ptr<ByteSource> DirectoryFolder::OpenInput(const std::string& name) {
  const int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("open", name, errno);
  return std::make_unique<FileSource>(fd, name);
}

void DirectoryFolder::Replace(const std::string& name, std::string_view content) {
  // Write a temporary file beside the old one, flush it to disk, then rename
  // it over the old one: readers see the old file or the new one, whole.
  std::string temporary = PathOf("." + name + ".XXXXXX");
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail("write", name, errno);
  int error = WriteTemporary(name, fd, content);
  if (error == 0) error = SyncTemporary(name, fd);
  // mkostemp creates the file 0600; give it the mode a new file would get.
  if (error == 0) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) error = RenameTemporary(name, temporary);
  if (error != 0) {
    ::unlink(temporary.c_str());
    Fail("write", name, error);
  }
}

int DirectoryFolder::WriteTemporary(const std::string& /*name*/, int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int DirectoryFolder::SyncTemporary(const std::string& /*name*/, int fd) {
  return ::fsync(fd) == 0 ? 0 : errno;
}

int DirectoryFolder::RenameTemporary(const std::string& name, const std::string& temporary) {
  return ::rename(temporary.c_str(), PathOf(name).c_str()) == 0 ? 0 : errno;
}

}  // namespace furlex
