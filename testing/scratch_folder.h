// ScratchFolder: a folder of a test's own on the real file system, made
// fresh under $TMPDIR (when set and absolute, else /tmp) and removed whole
// when it goes, links removed and never followed. It writes and reads files
// by their paths relative to it, so a test states the folder it starts from
// and checks the one it leaves in a line each.
#ifndef FURLEX_TESTING_SCRATCH_FOLDER_H_
#define FURLEX_TESTING_SCRATCH_FOLDER_H_

#include <string>
#include <vector>

namespace furlex {

class ScratchFolder {
 public:
  // A new empty folder named `prefix` and six random characters; throws
  // std::runtime_error if it cannot be made.
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();

  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder's absolute path.
  const std::string& path() const { return path_; }
  // The absolute path of `relative` inside the folder ("" is the folder).
  std::string Path(const std::string& relative) const;
  // Writes `content` as the whole file `relative`, byte for byte, making the
  // folders above it first; returns its absolute path. Throws
  // std::runtime_error if the file cannot be written.
  std::string Write(const std::string& relative, const std::string& content) const;
  // The whole content of the file `relative`; "" if there is none.
  std::string Content(const std::string& relative) const;
  // The names in the folder `relative`, hidden ones included, sorted; none
  // if there is no such folder.
  std::vector<std::string> Listing(const std::string& relative = "") const;

 private:
  std::string path_;
};

}  // namespace furlex

#endif  // FURLEX_TESTING_SCRATCH_FOLDER_H_
