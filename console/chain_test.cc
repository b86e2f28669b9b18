/*
 * Tests the chain with two small table programs that pass word only through the memory folder, one
 * that fails on a missing DISPLAY file, and the outside-program search in a scratch tree of four
 * directories. The search tests place files with chosen modes and change the working directory so
 * that one candidate is the race folder, restoring it afterwards.
 */
#include "console/chain.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "console/race_files.h"
#include "testing/memory_folder.h"
#include "testing/scratch_folder.h"
#include "testing/scripted_frontend.h"

namespace furlex {
namespace {

// Two small programs that count their runs in a file: only files pass.
Ending Ping(Services& services) {
  // Drawn on PING's console only; PONG, on a new console, fails with "leak" if this text shows
  // there.
  services.console.PrintAt(1, 1, "PING");
  // The folder is shared along the chain, so this entry shows afterwards that PING ran.
  services.folder.Replace("LOG", "ping");
  return Ending::HandOver("PONG");
}
Ending Pong(Services& services) {
  // A fresh console: nothing PING drew is on it.
  if (services.console.screen().Row(1).substr(0, 4) == "PING") return Ending::Error("leak");
  // OUTSIDE is not in the table, so the chain stops with this hand-over.
  return Ending::HandOver("OUTSIDE");
}
Ending Fails(Services& services) {
  // An empty MemoryFolder has no DISPLAY, so this throws and the Quit is never reached; the chain
  // reports the error as the program's ending.
  ReadDisplay(services.folder);
  return Ending::Quit();
}

TEST(RunChain, HandsOverInsideTheTableAndStopsAtAnOutsideProgram) {
  const ProgramTable table = {{"PING", Ping}, {"PONG", Pong}};
  ScriptedFrontend frontend;
  MemoryFolder folder;
  const ChainEnd end = RunChain("PING", table, frontend, folder);
  EXPECT_EQ(end.program, "PONG");
  EXPECT_EQ(end.ending, Ending::HandOver("OUTSIDE"));
  // Two runs, PING then PONG; the hand-over to OUTSIDE starts nothing.
  EXPECT_EQ(end.runs, 2);
  EXPECT_EQ(folder.Get("LOG"), "ping");
}

TEST(RunChain, AServiceErrorEndsTheChainWithAReport) {
  const ProgramTable table = {{"FAILS", Fails}};
  ScriptedFrontend frontend;
  MemoryFolder folder;
  const ChainEnd end = RunChain("FAILS", table, frontend, folder);
  EXPECT_EQ(end.program, "FAILS");
  EXPECT_EQ(end.ending, Ending::Error("cannot open DISPLAY: no such file"));
}

class FindOutsideProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Builds the four candidate directories the search reads: beside the program, two for PATH,
    // and libexec.
    for (const char* dir : {"/own", "/path1", "/path2", "/libexec"}) {
      ::mkdir((root_ + dir).c_str(), 0755);
    }
  }
  void Place(const std::string& dir, const std::string& name, mode_t mode = 0755) {
    const std::string path = root_ + dir + "/" + name;
    // Creates an empty file; the chmod after it sets the exact mode, since the mode given to open
    // is cut down by the umask.
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, mode);
    ::close(fd);
    ::chmod(path.c_str(), mode);
  }
  std::optional<std::string> Find(const std::string& path_variable) {
    // Always searches for DARAVIVA with /own as the program's directory and /libexec as the
    // companion; only PATH varies.
    return FindOutsideProgram("DARAVIVA", root_ + "/own", path_variable, root_ + "/libexec");
  }
  ScratchFolder scratch_{"furlex-find"};
  const std::string root_ = scratch_.path();
};

TEST_F(FindOutsideProgramTest, LooksBesideTheProgramThenOnPathThenInLibexec) {
  const std::string path = root_ + "/path1:" + root_ + "/path2";
  EXPECT_EQ(Find(path), std::nullopt);
  // Each placement is earlier in the search order than the one before, so the found path moves
  // forward, except for the 0644 file, which is not executable.
  Place("/libexec", "DARAVIVA");
  EXPECT_EQ(Find(path), root_ + "/libexec/DARAVIVA");
  Place("/path2", "DARAVIVA");
  EXPECT_EQ(Find(path), root_ + "/path2/DARAVIVA");
  Place("/path1", "DARAVIVA", 0644);  // not executable: passed over
  EXPECT_EQ(Find(path), root_ + "/path2/DARAVIVA");
  Place("/own", "DARAVIVA");
  EXPECT_EQ(Find(path), root_ + "/own/DARAVIVA");
}

TEST_F(FindOutsideProgramTest, NeverLooksInTheRaceFolderThroughARelativePathEntry) {
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(::chdir((root_ + "/path1").c_str()), 0);
  Place("/path1", "DARAVIVA");
  // ".::path1" holds a dot, an empty entry and a relative one, all skipped, so the file in the
  // current directory is not found.
  EXPECT_EQ(Find(".::path1"), std::nullopt);
  ASSERT_EQ(::chdir(cwd), 0);
}

TEST_F(FindOutsideProgramTest, NeverLooksInTheRaceFolderUnderAnyName) {
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  // The race folder named by an absolute PATH entry.
  ASSERT_EQ(::chdir((root_ + "/path1").c_str()), 0);
  Place("/path1", "DARAVIVA");
  EXPECT_EQ(Find(root_ + "/path1"), std::nullopt);
  // This spelling differs as a string but stats to the same directory as the current one.
  EXPECT_EQ(Find(root_ + "/own/../path1/"), std::nullopt);
  Place("/path2", "DARAVIVA");
  EXPECT_EQ(Find(root_ + "/path1:" + root_ + "/path2"), root_ + "/path2/DARAVIVA");
  // The race folder that is the running program's own directory.
  ASSERT_EQ(::chdir((root_ + "/own").c_str()), 0);
  Place("/own", "DARAVIVA");
  Place("/libexec", "DARAVIVA");
  // With /own as the race folder and an empty PATH, only libexec is left to search.
  EXPECT_EQ(Find(""), root_ + "/libexec/DARAVIVA");
  ASSERT_EQ(::chdir(cwd), 0);
}

}  // namespace
}  // namespace furlex
