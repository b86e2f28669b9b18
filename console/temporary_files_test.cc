// The removal of the temporary files that killed writers left, as a write
// makes it before its own.
#include "console/temporary_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "console/race_folder.h"
#include "testing/scratch_folder.h"

namespace furlex {
namespace {

// The id of a process that has ended.
pid_t GonePid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

void SetAge(const std::string& path, std::time_t seconds) {
  const std::time_t then = std::time(nullptr) - seconds;
  const timespec times[2] = {{then, 0}, {then, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST(StaleTemporaries, AWriteRemovesItsTargetsLeftoversAndNothingElse) {
  ScratchFolder scratch("furlex-temporaries");
  const std::string gone = std::to_string(GonePid());
  const std::string running = std::to_string(::getpid());
  const struct {
    std::string name;
    std::time_t age;  // seconds
    bool stays;
  } cases[] = {
      {".DATA.Ab3dE9", 120, false},                  // an older writer's, over a minute old
      {".DATA.Zz09xY", 5, true},                     // an older writer's, just made
      {".DATA." + gone + ".q1W2e3", 5, false},       // its writer is gone
      {".DATA." + gone + ".q1W2e3.x", 120, true},    // no temporary name
      {".DATA." + running + ".R4t5Y6", 5, true},     // its writer runs
      {".DATA." + running + ".R4t5Y7", 120, false},  // running, but over a minute old
      {".DATA.new." + gone, 5, false},               // the prepare step's, its writer gone
      {".DATA.new." + running, 5, true},
      {".DATA.lock", 120, true},       // the lock file
      {".DATASAV.Ab3dE9", 120, true},  // another file's
      {".ADATA.Ab3dE9", 120, true},
  };
  for (const auto& c : cases) {
    SetAge(scratch.Write(c.name, "part"), c.age);
  }
  // A folder of a temporary's name is not a leftover.
  ASSERT_EQ(::mkdir(scratch.Path(".DATA.Qw3rT7").c_str(), 0700), 0);
  SetAge(scratch.Path(".DATA.Qw3rT7"), 120);

  DirectoryFolder folder(scratch.path());
  folder.Replace("DATA", "\"D\"\r\n");

  std::vector<std::string> expected = {".DATA.Qw3rT7", "DATA"};
  for (const auto& c : cases) {
    if (c.stays) expected.push_back(c.name);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(scratch.Listing(), expected);
  EXPECT_EQ(scratch.Content("DATA"), "\"D\"\r\n");
}

}  // namespace
}  // namespace furlex
