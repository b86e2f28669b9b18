// RaceFolder: the files of the race folder (the current directory), the
// only thing that passes from one program to the next.
//
// Reads are streams; writes replace a file whole and atomically: the old
// file stays whole when a write fails, and a crash or a kill never leaves
// a half-written file. Every failure is a ServiceError that names the file,
// e.g. "cannot open NAMES: no such file" (a NoSuchFile).
#ifndef FURLEX_CONSOLE_RACE_FOLDER_H_
#define FURLEX_CONSOLE_RACE_FOLDER_H_

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "console/line_format.h"
#include "console/service_error.h"

namespace furlex {

// The failure to open a file that is not there (a dangling symbolic link
// included): "cannot open NAMES: no such file".
class NoSuchFile : public ServiceError {
 public:
  using ServiceError::ServiceError;
};

class RaceFolder {
 public:
  virtual ~RaceFolder() = default;
  virtual std::unique_ptr<ByteSource> OpenInput(const std::string& name) = 0;
  virtual void Replace(const std::string& name, std::string_view content) = 0;
};

// The file operations that can be made to fail, for tests of the failure
// paths of a real folder.
enum class FileOperation { kOpen, kRead, kWrite, kSync, kRename };

// A folder of the real file system; by default the current directory.
class DirectoryFolder : public RaceFolder {
 public:
  explicit DirectoryFolder(std::string directory = ".") : directory_(std::move(directory)) {}
  std::unique_ptr<ByteSource> OpenInput(const std::string& name) override;
  void Replace(const std::string& name, std::string_view content) override;

  // Tests: make every later `operation` on a file whose name is `name` fail
  // (a read then ends short, after `short_read_bytes` bytes).
  void InjectFault(FileOperation operation, std::string name, std::size_t short_read_bytes = 0);

 private:
  bool Faulty(FileOperation operation, const std::string& name) const;
  std::string PathOf(const std::string& name) const;

  std::string directory_;
  std::set<std::pair<FileOperation, std::string>> faults_;
  std::size_t short_read_bytes_ = 0;
};

// A folder held in memory, for tests.
class MemoryFolder : public RaceFolder {
 public:
  std::unique_ptr<ByteSource> OpenInput(const std::string& name) override;
  void Replace(const std::string& name, std::string_view content) override;

  void Put(const std::string& name, std::string content) { files_[name] = std::move(content); }
  bool Has(const std::string& name) const { return files_.count(name) != 0; }
  const std::string& Get(const std::string& name) const { return files_.at(name); }
  const std::map<std::string, std::string>& files() const { return files_; }
  // Tests: every later write of `name` fails, leaving the old content.
  void FailWrites(const std::string& name) { failing_writes_.insert(name); }

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> failing_writes_;
};

}  // namespace furlex

#endif  // FURLEX_CONSOLE_RACE_FOLDER_H_
