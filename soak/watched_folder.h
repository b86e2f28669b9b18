// WatchedFolder: the race folder of one soak session, in memory. Every
// write goes through WriteChecks before it lands; at the end, every file no
// program wrote must be as the session found it.
#ifndef FURLEX_SOAK_WATCHED_FOLDER_H_
#define FURLEX_SOAK_WATCHED_FOLDER_H_

#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/race_folder.h"
#include "soak/write_checks.h"

namespace furlex::soak {

class WatchedFolder : public RaceFolder {
 public:
  WatchedFolder(std::map<std::string, std::string> files, RatingBounds bounds,
                std::vector<std::string>& findings)
      : seed_(files), files_(std::move(files)), checks_(bounds, findings), findings_(findings) {}

  std::unique_ptr<ByteSource> OpenInput(const std::string& name) override;
  void Replace(const std::string& name, std::string_view content) override;

  // The checks at the end of the session.
  void End();
  int writes() const { return writes_; }
  const std::map<std::string, std::string>& files() const { return files_; }

 private:
  const std::map<std::string, std::string> seed_;
  std::map<std::string, std::string> files_;
  std::set<std::string> written_;
  WriteChecks checks_;
  std::vector<std::string>& findings_;
  int writes_ = 0;
};

}  // namespace furlex::soak

#endif  // FURLEX_SOAK_WATCHED_FOLDER_H_
