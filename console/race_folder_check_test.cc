// The check a program makes before it asks for what it is to write
// (CheckReplaceable), and a change made of several files (ReplaceTogether):
// and one whose contents are written as they are made (ReplaceStreamed):
// on a real folder, on one whose disk fails on demand, and in memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/race_folder.h"
#include "console/service_error.h"
#include "testing/error_of.h"
#include "testing/faulty_folder.h"
#include "testing/memory_folder.h"
#include "testing/scratch_folder.h"

namespace furlex {
namespace {

void Link(const ScratchFolder& scratch, const std::string& target, const std::string& relative) {
  ASSERT_EQ(::symlink(target.c_str(), scratch.Path(relative).c_str()), 0) << relative;
}

void MakeFolder(const ScratchFolder& scratch, const std::string& relative) {
  ASSERT_EQ(::mkdir(scratch.Path(relative).c_str(), 0700), 0) << relative;
}

TEST(CheckReplaceable, FailsAsTheWriteWouldAndLeavesNothing) {
  static const struct {
    const char* what;
    void (*make)(const ScratchFolder&);  // FACTORS as it stands
    const char* report;                  // "": it may be replaced
  } kCases[] = {
      {"not there", [](const ScratchFolder&) {}, ""},
      {"a regular file", [](const ScratchFolder& s) { s.Write("FACTORS", "old"); }, ""},
      {"a link to a regular file",
       [](const ScratchFolder& s) {
         s.Write("own", "old");
         Link(s, "own", "FACTORS");
       },
       ""},
      {"a dangling link", [](const ScratchFolder& s) { Link(s, "own", "FACTORS"); }, ""},
      {"a directory", [](const ScratchFolder& s) { MakeFolder(s, "FACTORS"); },
       "cannot write FACTORS: Is a directory"},
      {"a link to a directory",
       [](const ScratchFolder& s) {
         MakeFolder(s, "own");
         Link(s, "own", "FACTORS");
       },
       "cannot write FACTORS: Is a directory"},
      {"a named pipe",
       [](const ScratchFolder& s) { ASSERT_EQ(::mkfifo(s.Path("FACTORS").c_str(), 0600), 0); },
       "cannot write FACTORS: it is not a regular file"},
      {"a dangling link into a folder that is not there",
       [](const ScratchFolder& s) { Link(s, "gone/own", "FACTORS"); },
       "cannot write FACTORS: no such file"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch("furlex-checked");
    c.make(scratch);
    const std::vector<std::string> before = scratch.Listing();
    // The content of FACTORS, but for the pipe: reading it would wait.
    const auto content = [&scratch] {
      struct stat status {};
      const bool pipe =
          ::stat(scratch.Path("FACTORS").c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
      return pipe ? std::string("(a pipe)") : scratch.Content("FACTORS");
    };
    const std::string before_content = content();
    DirectoryFolder folder(scratch.path());
    EXPECT_EQ(ErrorOf([&] { folder.CheckReplaceable("FACTORS"); }), c.report);
    EXPECT_EQ(scratch.Listing(), before) << "no temporary file left";
    EXPECT_EQ(content(), before_content);
  }
}

// A disk without room fails the check, as it would fail the write.
TEST(CheckReplaceable, ADiskWithoutRoomFailsIt) {
  ScratchFolder scratch("furlex-checked");
  scratch.Write("ELEMENTS", "old");
  FaultyFolder folder(scratch.path());
  folder.InjectFault(FileOperation::kWrite, "ELEMENTS");
  EXPECT_EQ(ErrorOf([&] { folder.CheckReplaceable("ELEMENTS"); }),
            "cannot write ELEMENTS: No space left on device");
  EXPECT_EQ(scratch.Listing(), std::vector<std::string>{"ELEMENTS"});
  EXPECT_EQ(scratch.Content("ELEMENTS"), "old");
}

// Several files are checked with one temporary for each folder they lead
// into, room made in it for each; a failure names the file it concerns.
TEST(CheckReplaceable, SeveralFilesTakeOneTemporaryAFolder) {
  // Notes which temporary each file's room went to.
  class NotingFolder : public FaultyFolder {
   public:
    using FaultyFolder::FaultyFolder;
    // Each file, and how much room its temporary held before.
    std::vector<std::pair<std::string, off_t>> rooms;

   protected:
    int WriteTemporary(const std::string& name, int fd, std::string_view content) override {
      rooms.emplace_back(name, ::lseek(fd, 0, SEEK_CUR));
      EXPECT_EQ(content.size(), 4096u) << name;
      return FaultyFolder::WriteTemporary(name, fd, content);
    }
  };
  ScratchFolder scratch("furlex-checked");
  scratch.Write("A", "old");
  scratch.Write("own/D", "old");
  Link(scratch, "own/D", "D");
  const std::vector<std::string> before = scratch.Listing();
  {
    NotingFolder folder(scratch.path());
    folder.CheckReplaceable({"A", "B", "C", "D"});
    ASSERT_EQ(folder.rooms.size(), 4u);
    EXPECT_EQ(folder.rooms, (std::vector<std::pair<std::string, off_t>>{
                                {"A", 0}, {"B", 4096}, {"C", 8192}, {"D", 0}}))
        << "A, B and C in one temporary; D, through its link, in own/";
  }
  {
    NotingFolder folder(scratch.path());
    folder.InjectFault(FileOperation::kWrite, "C");
    EXPECT_EQ(ErrorOf([&] {
                folder.CheckReplaceable({"A", "B", "C", "D"});
              }),
              "cannot write C: No space left on device");
  }
  MakeFolder(scratch, "C");
  {
    NotingFolder folder(scratch.path());
    EXPECT_EQ(ErrorOf([&] {
                folder.CheckReplaceable({"A", "B", "C", "D"});
              }),
              "cannot write C: Is a directory");
    EXPECT_TRUE(folder.rooms.empty()) << "the kinds are checked before any room";
  }
  ::rmdir(scratch.Path("C").c_str());
  EXPECT_EQ(scratch.Listing(), before) << "no temporary file left";
  EXPECT_EQ(scratch.Listing("own"), std::vector<std::string>{"D"});
}

const std::vector<RaceFolder::NewFile> kSixFiles = {
    {"CHTPACE.DAT", "new pace"},   {"CHTGRADE.DAT", "new grade"}, {"CHTPURSE.DAT", "new purse"},
    {"CHTRIDER.DAT", "new rider"}, {"CHTPRIOR.DAT", "new prior"}, {"ODDS", "new odds"},
};

// The six files as an earlier run left them.
void PutOldFiles(const ScratchFolder& scratch) {
  for (const RaceFolder::NewFile& file : kSixFiles) scratch.Write(file.name, "old");
}

TEST(ReplaceTogether, ReplacesEveryFileAndLeavesNoTemporary) {
  ScratchFolder scratch("furlex-together");
  PutOldFiles(scratch);
  scratch.Write("own/ODDS", "old");
  ::unlink(scratch.Path("ODDS").c_str());
  Link(scratch, "own/ODDS", "ODDS");
  DirectoryFolder folder(scratch.path());
  folder.ReplaceTogether(kSixFiles);
  for (const RaceFolder::NewFile& file : kSixFiles) {
    EXPECT_EQ(scratch.Content(file.name), file.content) << file.name;
  }
  EXPECT_EQ(scratch.Content("own/ODDS"), "new odds") << "through the link";
  EXPECT_EQ(scratch.Listing().size(), kSixFiles.size() + 1);  // and own/
  EXPECT_EQ(scratch.Listing("own"), std::vector<std::string>{"ODDS"});
}

// As Replace does: each file keeps its mode, and a stale temporary of a
// killed writer beside it goes.
TEST(ReplaceTogether, KeepsEachFilesModeAndRemovesStaleTemporaries) {
  ScratchFolder scratch("furlex-together");
  PutOldFiles(scratch);
  ASSERT_EQ(::chmod(scratch.Path("ODDS").c_str(), 0600), 0);
  ASSERT_EQ(::chmod(scratch.Path("CHTPACE.DAT").c_str(), 0640), 0);
  scratch.Write(".ODDS.abcdef", "left by a writer long gone");
  const std::string stale = scratch.Path(".ODDS.abcdef");
  const struct timespec long_ago[2] = {{0, 0}, {0, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, stale.c_str(), long_ago, 0), 0);
  DirectoryFolder folder(scratch.path());
  folder.ReplaceTogether(kSixFiles);
  struct stat info {};
  ASSERT_EQ(::stat(scratch.Path("ODDS").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat(scratch.Path("CHTPACE.DAT").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(scratch.Listing().size(), kSixFiles.size()) << "the stale temporary is gone";
}

// A failure to write any file of the change replaces none of them.
TEST(ReplaceTogether, AFailureToWriteAnyReplacesNone) {
  static const struct {
    const char* what;
    std::optional<FileOperation> fault;  // on ODDS
    bool odds_a_folder;
    const char* report;
  } kCases[] = {
      {"ODDS a directory", std::nullopt, true, "cannot write ODDS: Is a directory"},
      {"a full disk", FileOperation::kWrite, false, "cannot write ODDS: No space left on device"},
      {"a failed flush", FileOperation::kSync, false, "cannot write ODDS: Input/output error"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch("furlex-together");
    PutOldFiles(scratch);
    if (c.odds_a_folder) {
      ::unlink(scratch.Path("ODDS").c_str());
      MakeFolder(scratch, "ODDS");
    }
    const std::vector<std::string> before = scratch.Listing();
    FaultyFolder folder(scratch.path());
    if (c.fault) folder.InjectFault(*c.fault, "ODDS");
    EXPECT_EQ(ErrorOf([&] { folder.ReplaceTogether(kSixFiles); }), c.report);
    for (const RaceFolder::NewFile& file : kSixFiles) {
      if (file.name != "ODDS" || !c.odds_a_folder) {
        EXPECT_EQ(scratch.Content(file.name), "old") << file.name;
      }
    }
    EXPECT_EQ(scratch.Listing(), before) << "no temporary file left";
  }
}

// A rename that fails after the others leaves what they did, and no
// temporary file.
TEST(ReplaceTogether, AFailedRenameLeavesNoTemporary) {
  ScratchFolder scratch("furlex-together");
  PutOldFiles(scratch);
  FaultyFolder folder(scratch.path());
  folder.InjectFault(FileOperation::kRename, "CHTPURSE.DAT");
  EXPECT_EQ(ErrorOf([&] { folder.ReplaceTogether(kSixFiles); }),
            "cannot write CHTPURSE.DAT: Permission denied");
  EXPECT_EQ(scratch.Content("CHTPACE.DAT"), "new pace");
  EXPECT_EQ(scratch.Content("CHTPURSE.DAT"), "old");
  EXPECT_EQ(scratch.Content("ODDS"), "old");
  EXPECT_EQ(scratch.Listing().size(), kSixFiles.size());
}

// A folder of its own kind checks every file before it replaces one.
TEST(ReplaceTogether, InMemoryAFailingWriteReplacesNone) {
  MemoryFolder folder;
  for (const RaceFolder::NewFile& file : kSixFiles) folder.Put(file.name, "old");
  folder.FailWrites("ODDS");
  EXPECT_EQ(ErrorOf([&] { folder.ReplaceTogether(kSixFiles); }),
            "cannot write ODDS: No space left on device");
  for (const RaceFolder::NewFile& file : kSixFiles) EXPECT_EQ(folder.Get(file.name), "old");
  folder.ReplaceTogether({{"NEW", "made"}});
  EXPECT_EQ(folder.Get("NEW"), "made");
}

// Contents written a piece at a time, far more than one write holds, land
// whole, each in its file, with no temporary left; a write that fails part
// way, or a writer that gives up, replaces neither file.
TEST(ReplaceStreamed, WritesEachContentAsItComesAndReplacesAllOrNone) {
  std::string big;
  for (int i = 0; big.size() < std::size_t{300} * 1024; ++i) big += std::to_string(i) + ",";
  const auto write_in_pieces = [&big](const std::vector<ByteSink*>& sinks) {
    for (std::size_t at = 0; at < big.size(); at += 1000) {
      sinks[0]->Write(std::string_view(big).substr(at, 1000));
      sinks[1]->Write(std::string_view(big).substr(at, 1000));
    }
    sinks[1]->Write(std::string(std::size_t{200} * 1024, 'x'));  // one piece larger than a write
  };
  static const struct {
    const char* what;
    std::optional<FileOperation> fault;  // on NEWER
    bool writer_gives_up;
    const char* report;  // "": both replaced
  } kCases[] = {
      {"sound", std::nullopt, false, ""},
      {"a full disk", FileOperation::kWrite, false, "cannot write NEWER: No space left on device"},
      {"a failed flush", FileOperation::kSync, false, "cannot write NEWER: Input/output error"},
      {"the writer gives up", std::nullopt, true, "cannot read SOURCE: it is broken"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch("furlex-streamed");
    scratch.Write("NEW", "old");
    scratch.Write("NEWER", "old");
    FaultyFolder folder(scratch.path());
    if (c.fault) folder.InjectFault(*c.fault, "NEWER");
    EXPECT_EQ(ErrorOf([&] {
                folder.ReplaceStreamed({"NEW", "NEWER"}, [&](const std::vector<ByteSink*>& sinks) {
                  write_in_pieces(sinks);
                  if (c.writer_gives_up) throw ServiceError("cannot read SOURCE: it is broken");
                });
              }),
              c.report);
    if (*c.report == '\0') {
      EXPECT_EQ(scratch.Content("NEW"), big);
      EXPECT_EQ(scratch.Content("NEWER"), big + std::string(std::size_t{200} * 1024, 'x'));
    } else {
      EXPECT_EQ(scratch.Content("NEW"), "old");
      EXPECT_EQ(scratch.Content("NEWER"), "old");
    }
    EXPECT_EQ(scratch.Listing(), (std::vector<std::string>{"NEW", "NEWER"}));
  }
}

TEST(ReplaceStreamed, InMemoryTheContentsAreGatheredAndReplacedTogether) {
  MemoryFolder folder;
  folder.Put("NEW", "old");
  const auto write = [](const std::vector<ByteSink*>& sinks) {
    sinks[0]->Write("first ");
    sinks[1]->Write("second");
    sinks[0]->Write("file");
  };
  folder.FailWrites("NEWER");
  EXPECT_EQ(ErrorOf([&] {
              folder.ReplaceStreamed({"NEW", "NEWER"}, write);
            }),
            "cannot write NEWER: No space left on device");
  EXPECT_EQ(folder.Get("NEW"), "old");
  EXPECT_FALSE(folder.Has("NEWER"));
  folder.ReplaceStreamed({"NEW", "OTHER"}, write);
  EXPECT_EQ(folder.Get("NEW"), "first file");
  EXPECT_EQ(folder.Get("OTHER"), "second");
}

}  // namespace
}  // namespace furlex
