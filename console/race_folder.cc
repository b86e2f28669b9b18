#include "console/race_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "console/temporary_files.h"

namespace furlex {
namespace {

std::string Cause(int error) {
  if (error == ENOENT) return "no such file";
  return std::strerror(error);
}

[[noreturn]] void Fail(const char* verb, const std::string& name, int error) {
  ThrowFileError(verb, name, error);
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

// The path of the file that `path` leads to: through a symbolic link to its
// target, and on along a chain of links; a link to a missing file leads to
// that file. A path that is no link leads to itself. Fails with ELOOP on a
// chain too long to be anything but a loop.
bool FollowLinks(std::string* path, int* error) {
  constexpr int kMostLinks = 40;
  for (int links = 0; links <= kMostLinks; ++links) {
    char target[4096];
    const ssize_t n = ::readlink(path->c_str(), target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) == sizeof target) return true;
    std::string next(target, static_cast<std::size_t>(n));
    if (next.front() != '/') next = path->substr(0, path->rfind('/') + 1) + next;
    *path = std::move(next);
  }
  *error = ELOOP;
  return false;
}

// The folder of `path` and the name in it.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}
std::string BaseOf(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// Gives the temporary file `fd` what the file it replaces at `path` has:
// its mode, and its owner and group as far as this process may give them
// (a group of the user's own, say, but no other user). A new file gets the
// mode any new file would get (mkostemp made it 0600). Returns 0 or the
// errno value of a failed fchmod.
int TakeOwnerAndMode(int fd, const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
  }
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  // After the owner: a change of owner may clear the set-id bits.
  return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// How often a hold is tried while the patience lasts.
constexpr std::chrono::milliseconds kHoldRetry(20);

// flock(fd, operation) on the lock file of `name`: true when held, false
// when another holds it (LOCK_NB); any other failure is reported.
bool Lock(int fd, int operation, const std::string& name) {
  while (::flock(fd, operation) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return false;
    Fail("lock", name, errno);
  }
  return true;
}

// A hold on a lock file, given up when the file is closed.
class LockHold : public RaceFolder::Hold {
 public:
  explicit LockHold(int fd) : fd_(fd) {}
  ~LockHold() override { ::close(fd_); }

 private:
  int fd_;
};

}  // namespace

ServiceError FileError(const char* verb, const std::string& name, int error) {
  return ServiceError(std::string("cannot ") + verb + " " + name + ": " + Cause(error));
}

void ThrowFileError(const char* verb, const std::string& name, int error) {
  if (error == ENOENT) throw NoSuchFile(FileError(verb, name, error).what());
  throw FileError(verb, name, error);
}

std::unique_ptr<RaceFolder::Hold> RaceFolder::HoldForChange(
    const std::string& /*name*/, const std::function<void()>& /*while_waiting*/) {
  return std::make_unique<Hold>();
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
  // Through a link, that is beside the file the link leads to, so the link
  // stays a link.
  std::string path = PathOf(name);
  int link_error = 0;
  if (!FollowLinks(&path, &link_error)) Fail("write", name, link_error);
  RemoveStaleTemporaries(FolderOf(path), BaseOf(path));
  std::string temporary = TemporaryTemplate(FolderOf(path), BaseOf(path), ::getpid());
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) Fail("write", name, errno);
  int error = WriteTemporary(name, fd, content);
  if (error == 0) error = SyncTemporary(name, fd);
  if (error == 0) error = TakeOwnerAndMode(fd, path);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) error = RenameTemporary(name, temporary, path);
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

int DirectoryFolder::RenameTemporary(const std::string& /*name*/, const std::string& temporary,
                                     const std::string& target) {
  return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

std::unique_ptr<RaceFolder::Hold> DirectoryFolder::HoldForChange(
    const std::string& name, const std::function<void()>& while_waiting) {
  std::string path = PathOf(name);
  int error = 0;
  if (!FollowLinks(&path, &error)) Fail("lock", name, error);
  // Only a file is changed under a hold: anything else (a folder, a device)
  // is refused before the lock file is made beside it.
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    throw ServiceError("cannot lock " + name + ": not a regular file");
  }
  const std::string lock = FolderOf(path) + "/." + BaseOf(path) + ".lock";
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) Fail("lock", name, errno);
  // Closed, and so given up, however this ends.
  auto hold = std::make_unique<LockHold>(fd);
  // Tried at once and again while the patience lasts; then the waiter is
  // told, and the wait goes on for as long as it takes.
  const auto patience_ends = std::chrono::steady_clock::now() + hold_patience_;
  while (!Lock(fd, LOCK_EX | LOCK_NB, name)) {
    if (std::chrono::steady_clock::now() >= patience_ends) {
      if (while_waiting) while_waiting();
      Lock(fd, LOCK_EX, name);
      break;
    }
    std::this_thread::sleep_for(kHoldRetry);
  }
  return hold;
}

void RaceFolder::CheckReplaceable(const std::vector<std::string>& /*names*/) {}

void RaceFolder::ReplaceTogether(const std::vector<NewFile>& files) {
  std::vector<std::string> names;
  for (const NewFile& file : files) names.push_back(file.name);
  CheckReplaceable(names);
  for (const NewFile& file : files) Replace(file.name, file.content);
}

namespace {

// Room enough for any file of the race folder but the horse database.
constexpr std::size_t kRoomChecked = 4096;

// The file `path` (the end of the links of `name`) may be replaced when it
// is not there yet or is a regular file: a rename would put a file in the
// place of anything else, or fail on a directory only after all else.
void CheckTargetKind(const std::string& name, const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return;  // made afresh; a failure shows then
  if (S_ISDIR(status.st_mode)) Fail("write", name, EISDIR);
  if (!S_ISREG(status.st_mode)) {
    throw ServiceError("cannot write " + name + ": it is not a regular file");
  }
}

// The temporary files of a change made of several, each made beside its
// target; each is closed when it goes, and removed unless it was renamed.
class Temporaries {
 public:
  struct File {
    std::string name;
    std::string temporary;
    std::string target;
    int fd = -1;  // open until it is closed
  };
  Temporaries() = default;
  Temporaries(const Temporaries&) = delete;
  Temporaries& operator=(const Temporaries&) = delete;
  ~Temporaries() {
    for (File& file : files_) {
      if (file.fd >= 0) ::close(file.fd);
    }
    for (std::size_t i = renamed_; i < files_.size(); ++i) ::unlink(files_[i].temporary.c_str());
  }
  std::vector<File>& files() { return files_; }
  void Renamed() { ++renamed_; }

 private:
  std::vector<File> files_;
  std::size_t renamed_ = 0;  // the first files_, in order
};

// A temporary file being written: the pieces are gathered into writes of
// a good size, each through `write_piece`, which returns 0 or the errno
// value of a failed write.
class TemporarySink : public ByteSink {
 public:
  TemporarySink(std::string name, std::function<int(std::string_view)> write_piece)
      : name_(std::move(name)), write_piece_(std::move(write_piece)) {
    pending_.reserve(kPieceSize);
  }
  void Write(std::string_view bytes) override {
    if (pending_.size() + bytes.size() > kPieceSize) Flush();
    if (bytes.size() >= kPieceSize) {
      WritePiece(bytes);
    } else {
      pending_.append(bytes);
    }
  }
  // Writes what is gathered.
  void Flush() {
    WritePiece(pending_);
    pending_.clear();
  }

 private:
  static constexpr std::size_t kPieceSize = std::size_t{64} * 1024;

  void WritePiece(std::string_view piece) {
    if (piece.empty()) return;
    const int error = write_piece_(piece);
    if (error != 0) Fail("write", name_, error);
  }

  std::string name_;
  std::function<int(std::string_view)> write_piece_;
  std::string pending_;
};

}  // namespace

void DirectoryFolder::CheckReplaceable(const std::vector<std::string>& names) {
  // The files grouped by the folder they lead into, in order.
  struct FolderChecked {
    std::string folder;
    std::string base;  // the first file's, for the temporary's name
    std::vector<std::string> names;
  };
  std::vector<FolderChecked> folders;
  for (const std::string& name : names) {
    std::string path = PathOf(name);
    int error = 0;
    if (!FollowLinks(&path, &error)) Fail("write", name, error);
    CheckTargetKind(name, path);
    const std::string folder = FolderOf(path);
    const auto same =
        std::find_if(folders.begin(), folders.end(),
                     [&folder](const FolderChecked& f) { return f.folder == folder; });
    if (same != folders.end()) {
      same->names.push_back(name);
    } else {
      folders.push_back({folder, BaseOf(path), {name}});
    }
  }
  const std::string room(kRoomChecked, '\n');
  for (const FolderChecked& checked : folders) {
    std::string temporary = TemporaryTemplate(checked.folder, checked.base, ::getpid());
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) Fail("write", checked.names.front(), errno);
    int error = 0;
    const std::string* failed = nullptr;
    for (const std::string& name : checked.names) {
      error = WriteTemporary(name, fd, room);
      if (error != 0) {
        failed = &name;
        break;
      }
    }
    ::close(fd);
    ::unlink(temporary.c_str());
    if (failed != nullptr) Fail("write", *failed, error);
  }
}

void DirectoryFolder::ReplaceTogether(const std::vector<NewFile>& files) {
  std::vector<std::string> names;
  for (const NewFile& file : files) names.push_back(file.name);
  ReplaceStreamed(names, [&files](const std::vector<ByteSink*>& sinks) {
    for (std::size_t i = 0; i < files.size(); ++i) sinks[i]->Write(files[i].content);
  });
}

void DirectoryFolder::ReplaceStreamed(const std::vector<std::string>& names,
                                      const StreamedWrite& write) {
  // Replace's steps, each done for every file before the renames begin.
  Temporaries temporaries;
  for (const std::string& name : names) {
    std::string path = PathOf(name);
    int error = 0;
    if (!FollowLinks(&path, &error)) Fail("write", name, error);
    CheckTargetKind(name, path);
    RemoveStaleTemporaries(FolderOf(path), BaseOf(path));
    std::string temporary = TemporaryTemplate(FolderOf(path), BaseOf(path), ::getpid());
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) Fail("write", name, errno);
    temporaries.files().push_back({name, temporary, path, fd});
  }
  std::vector<std::unique_ptr<TemporarySink>> sinks;
  std::vector<ByteSink*> sink_pointers;
  for (const Temporaries::File& file : temporaries.files()) {
    sinks.push_back(
        std::make_unique<TemporarySink>(file.name, [this, &file](std::string_view piece) {
          return WriteTemporary(file.name, file.fd, piece);
        }));
    sink_pointers.push_back(sinks.back().get());
  }
  write(sink_pointers);
  for (std::size_t i = 0; i < sinks.size(); ++i) {
    sinks[i]->Flush();
    Temporaries::File& file = temporaries.files()[i];
    int error = SyncTemporary(file.name, file.fd);
    if (error == 0) error = TakeOwnerAndMode(file.fd, file.target);
    if (::close(std::exchange(file.fd, -1)) != 0 && error == 0) error = errno;
    if (error != 0) Fail("write", file.name, error);
  }
  for (const Temporaries::File& file : temporaries.files()) {
    const int error = RenameTemporary(file.name, file.temporary, file.target);
    if (error != 0) Fail("write", file.name, error);
    temporaries.Renamed();
  }
}

void RaceFolder::ReplaceStreamed(const std::vector<std::string>& names,
                                 const StreamedWrite& write) {
  std::vector<StringSink> contents(names.size());
  std::vector<ByteSink*> sinks;
  for (StringSink& content : contents) sinks.push_back(&content);
  write(sinks);
  std::vector<NewFile> files;
  for (std::size_t i = 0; i < names.size(); ++i) files.push_back({names[i], contents[i].Take()});
  ReplaceTogether(files);
}

}  // namespace furlex
