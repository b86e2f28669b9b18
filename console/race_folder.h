// RaceFolder: the files of the race folder (the current directory), the
// only thing that passes from one program to the next.
//
// Reads are streams; writes replace a file whole and atomically: the old
// file stays whole when a write fails, and a crash or a kill never leaves
// a half-written file. A name that is a symbolic link (such as AVERAGES.TXT
// linked to the user's one horse database) stays a link: the file it leads
// to is replaced, in that file's own folder. Every failure is a
// ServiceError that names the file, e.g. "cannot open NAMES: no such file" (a
// NoSuchFile).
#ifndef FURLEX_CONSOLE_RACE_FOLDER_H_
#define FURLEX_CONSOLE_RACE_FOLDER_H_

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  // Held while it lives; see HoldForChange.
  class Hold {
   public:
    virtual ~Hold() = default;
  };

  virtual ~RaceFolder() = default;
  virtual std::unique_ptr<ByteSource> OpenInput(const std::string& name) = 0;
  virtual void Replace(const std::string& name, std::string_view content) = 0;
  // Waits until no other hold of the file `name` leads to (through links,
  // from any race folder, in any process) is held, and holds it: for a
  // change made of a read of the file and its replacement, which two race
  // folders sharing one file may make at the same moment. A folder that
  // only one program at a time can use needs no hold (the default).
  std::unique_ptr<Hold> HoldForChange(const std::string& name) {
    return HoldForChange(name, nullptr);
  }
  // The same; when the wait lasts (a second, on the real file system),
  // `while_waiting` (if any) is called once before the wait goes on, so the
  // user can be told what the program waits for.
  virtual std::unique_ptr<Hold> HoldForChange(const std::string& name,
                                              const std::function<void()>& while_waiting);

  // Fails as Replace of `name` would fail now for want of what it needs
  // before it writes a byte: a target that is no regular file (such as a
  // directory), a folder where no file can be made, a disk without room.
  // A program checks the files it is to write before it asks for what goes
  // in them, so that no typing is lost to a write that cannot be made. A
  // folder that cannot tell checks nothing (the default).
  void CheckReplaceable(const std::string& name) { CheckReplaceable(std::vector{name}); }
  // The same for each of the files `names`, in order; a failure names the
  // first file it concerns.
  virtual void CheckReplaceable(const std::vector<std::string>& names);

  // One file of a change made of several.
  struct NewFile {
    std::string name;
    std::string content;
  };
  // Replaces the files `files` as one change: every target is checked, and
  // every new content written whole beside its target and flushed to disk,
  // before the first file is replaced; so a failure to write any of them
  // replaces none. (The renames that follow fail only on a failing disk,
  // and may then leave the earlier files replaced.) The default checks each
  // file, then replaces each.
  virtual void ReplaceTogether(const std::vector<NewFile>& files);

  // Writes the new contents of the files `names` (one sink a name, in that
  // order) as they are made.
  using StreamedWrite = std::function<void(const std::vector<ByteSink*>& sinks)>;
  // Replaces the files `names` as one change, as ReplaceTogether does, with
  // what `write` writes to their sinks: each content goes to the file beside
  // its target as it is written, so a file of any size passes through
  // constant memory. When `write` throws, or a write fails, nothing is
  // replaced and the report is thrown on. The default gathers the contents,
  // then calls ReplaceTogether.
  virtual void ReplaceStreamed(const std::vector<std::string>& names, const StreamedWrite& write);
};

// The report of a failed operation on the file `name`: "cannot VERB NAME:
// CAUSE", the cause told by the errno value `error`.
ServiceError FileError(const char* verb, const std::string& name, int error);
// Throws that report; as a NoSuchFile when `error` says the file is not
// there (ENOENT).
[[noreturn]] void ThrowFileError(const char* verb, const std::string& name, int error);

// A folder of the real file system; by default the current directory.
class DirectoryFolder : public RaceFolder {
 public:
  explicit DirectoryFolder(std::string directory = ".") : directory_(std::move(directory)) {}
  std::unique_ptr<ByteSource> OpenInput(const std::string& name) override;
  void Replace(const std::string& name, std::string_view content) override;
  using RaceFolder::HoldForChange;
  // An exclusive flock on ".NAME.lock" beside the file that `name` leads to.
  std::unique_ptr<Hold> HoldForChange(const std::string& name,
                                      const std::function<void()>& while_waiting) override;
  // How long a hold is waited for before `while_waiting` is called.
  void set_hold_patience(std::chrono::milliseconds patience) { hold_patience_ = patience; }
  // Each file `names` leads to must be a regular file or not be there.
  // Then for each folder they lead into, a temporary file is made there,
  // filled with a few thousand bytes for each of its files, and removed:
  // one made and removed costs more than all the bytes.
  using RaceFolder::CheckReplaceable;
  void CheckReplaceable(const std::vector<std::string>& names) override;
  void ReplaceTogether(const std::vector<NewFile>& files) override;
  void ReplaceStreamed(const std::vector<std::string>& names, const StreamedWrite& write) override;

 protected:
  // The steps of Replace that can fail on a sound folder: writing the
  // content (or a piece of a streamed one) to the temporary file `fd`, flushing it to disk,
  // renaming it over `target`, the file that `name` leads to. Each returns 0, or the errno value
  // that Replace reports after it has removed the temporary file. They are virtual so that a folder
  // standing in for a failing disk can fail them one by one.
  virtual int WriteTemporary(const std::string& name, int fd, std::string_view content);
  virtual int SyncTemporary(const std::string& name, int fd);
  virtual int RenameTemporary(const std::string& name, const std::string& temporary,
                              const std::string& target);

 private:
  std::string PathOf(const std::string& name) const;

  std::string directory_;
  std::chrono::milliseconds hold_patience_ = std::chrono::seconds(1);
};

}  // namespace furlex

#endif  // FURLEX_CONSOLE_RACE_FOLDER_H_
