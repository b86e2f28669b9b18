// DirectoryFolder on symbolic links and holds: a race folder whose file is
// a link to a file shared by several race folders (the user's one horse
// database).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "console/race_folder.h"
#include "console/service_error.h"
#include "testing/faulty_folder.h"
#include "testing/scratch_folder.h"

namespace furlex {
namespace {

// A temporary folder holding a race folder "race" and a shared folder
// "shared"; removed whole at the end.
class LinkedFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkdir(Path("race").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(Path("shared").c_str(), 0700), 0);
  }
  std::string Path(const std::string& relative) const { return scratch_.Path(relative); }
  void Link(const std::string& target, const std::string& relative) const {
    ASSERT_EQ(::symlink(target.c_str(), Path(relative).c_str()), 0) << relative;
  }
  std::string LinkTarget(const std::string& relative) const {
    char target[4096];
    const ssize_t n = ::readlink(Path(relative).c_str(), target, sizeof target);
    return n < 0 ? "(no link)" : std::string(target, static_cast<std::size_t>(n));
  }

  ScratchFolder scratch_{"furlex-links"};
  const std::string root_ = scratch_.path();
};

TEST_F(LinkedFolderTest, ReplaceThroughALinkReplacesItsTargetAndKeepsTheLink) {
  const struct {
    const char* what;
    std::string target;  // the link's text
  } cases[] = {
      {"an absolute link", "/shared/AVERAGES.TXT"},  // under root_
      {"a relative link", "../shared/AVERAGES.TXT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = c.target[0] == '/' ? root_ + c.target : c.target;
    scratch_.Write("shared/AVERAGES.TXT", "\"OLD\",1\r\n");
    Link(text, "race/AVERAGES.TXT");
    DirectoryFolder race(Path("race"));
    race.Replace("AVERAGES.TXT", "\"NEW\",2\r\n");
    EXPECT_EQ(LinkTarget("race/AVERAGES.TXT"), text);
    EXPECT_EQ(scratch_.Content("shared/AVERAGES.TXT"), "\"NEW\",2\r\n");
    EXPECT_EQ(scratch_.Listing("race"), std::vector<std::string>{"AVERAGES.TXT"});
    EXPECT_EQ(scratch_.Listing("shared"),
              std::vector<std::string>{"AVERAGES.TXT"});  // no temporary
    ::unlink(Path("race/AVERAGES.TXT").c_str());
  }
}

TEST_F(LinkedFolderTest, AChainOfLinksLeadsToItsLastTargetAndADanglingLinkCreatesIt) {
  Link("../shared/middle", "race/FACTORS");
  Link("FACTORS", "shared/middle");  // relative to shared/
  DirectoryFolder race(Path("race"));
  race.Replace("FACTORS", "\"SPEED\",0.4\r\n");  // shared/FACTORS does not exist yet
  EXPECT_EQ(scratch_.Content("shared/FACTORS"), "\"SPEED\",0.4\r\n");
  EXPECT_EQ(LinkTarget("race/FACTORS"), "../shared/middle");
  EXPECT_EQ(LinkTarget("shared/middle"), "FACTORS");
  race.Replace("FACTORS", "\"SPEED\",0.5\r\n");
  EXPECT_EQ(scratch_.Content("shared/FACTORS"), "\"SPEED\",0.5\r\n");
  EXPECT_EQ(scratch_.Listing("shared"), (std::vector<std::string>{"FACTORS", "middle"}));
}

TEST_F(LinkedFolderTest, ALoopOfLinksIsReportedAndNothingChanges) {
  Link("B", "race/A");
  Link("A", "race/B");
  DirectoryFolder race(Path("race"));
  try {
    race.Replace("A", "text");
    FAIL() << "a loop was written";
  } catch (const ServiceError& error) {
    EXPECT_STREQ(error.what(), "cannot write A: Too many levels of symbolic links");
  }
  EXPECT_EQ(LinkTarget("race/A"), "B");
  EXPECT_EQ(LinkTarget("race/B"), "A");
  EXPECT_THROW(race.HoldForChange("A"), ServiceError);
}

TEST_F(LinkedFolderTest, AFailedWriteThroughALinkKeepsTheTargetAndLeavesNoTemporary) {
  scratch_.Write("shared/AVERAGES.TXT", "\"OLD\",1\r\n");
  Link(Path("shared/AVERAGES.TXT"), "race/AVERAGES.TXT");
  for (FileOperation operation :
       {FileOperation::kWrite, FileOperation::kSync, FileOperation::kRename}) {
    FaultyFolder race(Path("race"));
    race.InjectFault(operation, "AVERAGES.TXT");
    EXPECT_THROW(race.Replace("AVERAGES.TXT", "\"NEW\",2\r\n"), ServiceError);
    EXPECT_EQ(scratch_.Content("shared/AVERAGES.TXT"), "\"OLD\",1\r\n");
    EXPECT_EQ(scratch_.Listing("shared"), std::vector<std::string>{"AVERAGES.TXT"});
    EXPECT_EQ(LinkTarget("race/AVERAGES.TXT"), Path("shared/AVERAGES.TXT"));
  }
}

// Two race folders linked to one file: a hold taken through one keeps the
// other waiting until it is given up.
TEST_F(LinkedFolderTest, AHoldKeepsEveryOtherHoldOfTheSameFileWaiting) {
  ASSERT_EQ(::mkdir(Path("race2").c_str(), 0700), 0);
  scratch_.Write("shared/AVERAGES.TXT", "\"ZZEND\",1\r\n");
  Link(Path("shared/AVERAGES.TXT"), "race/AVERAGES.TXT");
  Link("../shared/AVERAGES.TXT", "race2/AVERAGES.TXT");
  DirectoryFolder first(Path("race"));
  DirectoryFolder second(Path("race2"));
  std::unique_ptr<RaceFolder::Hold> hold = first.HoldForChange("AVERAGES.TXT");
  std::atomic<bool> held_by_second{false};
  std::thread other([&] {
    std::unique_ptr<RaceFolder::Hold> second_hold = second.HoldForChange("AVERAGES.TXT");
    held_by_second = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(held_by_second);
  hold.reset();
  other.join();
  EXPECT_TRUE(held_by_second);
  // The lock file stands beside the shared file; the race folders hold
  // nothing new.
  EXPECT_EQ(scratch_.Listing("shared"),
            (std::vector<std::string>{".AVERAGES.TXT.lock", "AVERAGES.TXT"}));
  EXPECT_EQ(scratch_.Listing("race2"), std::vector<std::string>{"AVERAGES.TXT"});
}

TEST_F(LinkedFolderTest, AReplacedTargetKeepsItsMode) {
  scratch_.Write("shared/FACTORS", "\"PACE\",1\r\n");
  ASSERT_EQ(::chmod(Path("shared/FACTORS").c_str(), 0600), 0);
  Link(Path("shared/FACTORS"), "race/FACTORS");
  DirectoryFolder(Path("race")).Replace("FACTORS", "\"PACE\",2\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(Path("shared/FACTORS").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(LinkTarget("race/FACTORS"), Path("shared/FACTORS"));
}

// A hold is for a file: a link that leads to a folder (or a device) is
// refused, and nothing is made beside it.
TEST_F(LinkedFolderTest, AHoldOnWhatIsNoFileIsRefusedAndLeavesNoLock) {
  ASSERT_EQ(::mkdir(Path("shared/AVERAGES.TXT").c_str(), 0700), 0);
  Link(Path("shared/AVERAGES.TXT"), "race/AVERAGES.TXT");
  Link("/dev/null", "race/FACTORS");
  DirectoryFolder race(Path("race"));
  for (const char* name : {"AVERAGES.TXT", "FACTORS"}) {
    try {
      race.HoldForChange(name);
      ADD_FAILURE() << name << " held";
    } catch (const ServiceError& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("cannot lock ") + name + ": not a regular file");
    }
  }
  EXPECT_EQ(scratch_.Listing("shared"), std::vector<std::string>{"AVERAGES.TXT"});
  EXPECT_EQ(scratch_.Listing("race"), (std::vector<std::string>{"AVERAGES.TXT", "FACTORS"}));
}

// A hold that another keeps past the folder's patience: the waiter is told
// once, and goes on waiting until the other gives it up. One that is free
// is had at once, and nobody is told.
TEST_F(LinkedFolderTest, AWaitForAHoldIsToldOnceAndGoesOn) {
  scratch_.Write("shared/AVERAGES.TXT", "\"ZZEND\",1\r\n");
  Link(Path("shared/AVERAGES.TXT"), "race/AVERAGES.TXT");
  DirectoryFolder first(Path("shared"));
  DirectoryFolder second(Path("race"));
  second.set_hold_patience(std::chrono::milliseconds(0));
  int told = 0;
  second.HoldForChange("AVERAGES.TXT", [&told] { ++told; }).reset();
  EXPECT_EQ(told, 0);

  std::unique_ptr<RaceFolder::Hold> hold = first.HoldForChange("AVERAGES.TXT");
  std::promise<void> waiting;
  std::atomic<bool> held_by_second{false};
  std::thread other([&] {
    std::unique_ptr<RaceFolder::Hold> second_hold = second.HoldForChange("AVERAGES.TXT", [&] {
      ++told;
      waiting.set_value();
    });
    held_by_second = true;
  });
  waiting.get_future().wait();
  EXPECT_FALSE(held_by_second);
  hold.reset();
  other.join();
  EXPECT_TRUE(held_by_second);
  EXPECT_EQ(told, 1);
}

TEST_F(LinkedFolderTest, AHoldOnAPlainFileIsBesideIt) {
  scratch_.Write("race/AVERAGES.TXT", "\"ZZEND\",1\r\n");
  DirectoryFolder race(Path("race"));
  {
    std::unique_ptr<RaceFolder::Hold> hold = race.HoldForChange("AVERAGES.TXT");
    race.Replace("AVERAGES.TXT", "\"ZZEND\",2\r\n");
  }
  std::unique_ptr<RaceFolder::Hold> again = race.HoldForChange("AVERAGES.TXT");  // given up
  EXPECT_EQ(scratch_.Listing("race"),
            (std::vector<std::string>{".AVERAGES.TXT.lock", "AVERAGES.TXT"}));
}

}  // namespace
}  // namespace furlex
