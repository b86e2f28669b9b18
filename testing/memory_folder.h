// MemoryFolder: a race folder held in memory, for tests. Files are put in
// and read back whole; a missing file and a failing write are reported as
// a real folder reports them.
#ifndef FURLEX_TESTING_MEMORY_FOLDER_H_
#define FURLEX_TESTING_MEMORY_FOLDER_H_

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "console/race_folder.h"

namespace furlex {

class MemoryFolder : public RaceFolder {
 public:
  std::unique_ptr<ByteSource> OpenInput(const std::string& name) override;
  void Replace(const std::string& name, std::string_view content) override;
  // Fails for a file whose writes fail (FailWrites), as a full disk would.
  using RaceFolder::CheckReplaceable;
  void CheckReplaceable(const std::vector<std::string>& names) override;

  void Put(const std::string& name, std::string content) { files_[name] = std::move(content); }
  bool Has(const std::string& name) const { return files_.count(name) != 0; }
  const std::string& Get(const std::string& name) const { return files_.at(name); }
  const std::map<std::string, std::string>& files() const { return files_; }
  // Every later write of `name` fails, leaving the old content; so does
  // every check that it can be written.
  void FailWrites(const std::string& name) { failing_writes_.insert(name); }

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> failing_writes_;
};

}  // namespace furlex

#endif  // FURLEX_TESTING_MEMORY_FOLDER_H_
