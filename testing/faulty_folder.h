// FaultyFolder: a folder of the real file system on a disk that fails on
// demand, for tests of the failure paths. Any operation on a named file can
// be made to fail: opening it, reading it (at once, or after some bytes),
// and the three steps of replacing it (writing the temporary file, flushing
// it to disk, renaming it over the old one). A failure is reported as the
// real one would be, e.g. "cannot write ADATA: No space left on device", and a
// failed replace goes through the folder's own clean-up. A hold can be made
// to find its file held by another for a while.
#ifndef FURLEX_TESTING_FAULTY_FOLDER_H_
#define FURLEX_TESTING_FAULTY_FOLDER_H_

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "console/race_folder.h"

namespace furlex {

enum class FileOperation { kOpen, kRead, kWrite, kSync, kRename };

class FaultyFolder : public DirectoryFolder {
 public:
  using DirectoryFolder::DirectoryFolder;

  // Every later `operation` on the file `name` fails. A read fails once
  // `short_read_bytes` bytes of the file have been read (0: at once).
  void InjectFault(FileOperation operation, std::string name, std::size_t short_read_bytes = 0);

  std::unique_ptr<ByteSource> OpenInput(const std::string& name) override;
  // The next hold of `name` finds it held by another for longer than the
  // folder's patience: `while_waiting` is called before the hold is had,
  // as when another program's hold lasts.
  void HoldElsewhere(std::string name) { held_elsewhere_.insert(std::move(name)); }
  using DirectoryFolder::HoldForChange;
  std::unique_ptr<Hold> HoldForChange(const std::string& name,
                                      const std::function<void()>& while_waiting) override;

 protected:
  int WriteTemporary(const std::string& name, int fd, std::string_view content) override;
  int SyncTemporary(const std::string& name, int fd) override;
  int RenameTemporary(const std::string& name, const std::string& temporary,
                      const std::string& target) override;

 private:
  bool Faulty(FileOperation operation, const std::string& name) const;

  std::set<std::pair<FileOperation, std::string>> faults_;
  std::map<std::string, std::size_t> short_read_bytes_;  // for each file with a kRead fault
  std::set<std::string> held_elsewhere_;
};

}  // namespace furlex

#endif  // FURLEX_TESTING_FAULTY_FOLDER_H_
