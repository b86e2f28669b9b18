/*
 * Tests DirectoryFolder and FaultyFolder on a scratch directory. Replace must write the whole new
 * content, leave no temporary file beside it, and keep an existing file's mode. FaultyFolder makes
 * one chosen operation (write, sync, rename, read or open) fail for one named file only. That lets
 * the tests check that a failed replace keeps the old file and that each report names the file and
 * gives the system's error text. Missing files and dangling links must surface as NoSuchFile, and
 * any other open failure must not.
 */
#include "console/race_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "console/service_error.h"
#include "testing/error_of.h"
#include "testing/faulty_folder.h"
#include "testing/scratch_folder.h"

namespace furlex {
namespace {

class DirectoryFolderTest : public ::testing::Test {
 protected:
  static std::string ReadWhole(RaceFolder& folder, const std::string& name) {
    auto source = folder.OpenInput(name);
    std::string data;
    // A seven-byte buffer makes ReadWhole join several Read calls; for "new line\r\n" it reads 7,
    // then 3, then 0, which ends the loop.
    char buffer[7];
    while (std::size_t n = source->Read(buffer, sizeof buffer)) data.append(buffer, n);
    return data;
  }
  // The report of the ServiceError that `action` ends with; "" if none.
  ScratchFolder scratch_{"furlex-folder"};
  const std::string directory_ = scratch_.path();
};

// The second Replace overwrites the first, and a listing holding only DATA shows no temporary file
// was left.
TEST_F(DirectoryFolderTest, ReplaceWritesTheWholeFileAndLeavesNoTemporary) {
  DirectoryFolder folder(directory_);
  folder.Replace("DATA", "old\r\n");
  folder.Replace("DATA", "new line\r\n");
  EXPECT_EQ(scratch_.Content("DATA"), "new line\r\n");
  EXPECT_EQ(ReadWhole(folder, "DATA"), "new line\r\n");
  EXPECT_EQ(scratch_.Listing(), std::vector<std::string>{"DATA"});
}

TEST_F(DirectoryFolderTest, AReplacedFileKeepsItsModeAndANewOneGetsTheUsual) {
  DirectoryFolder folder(directory_);
  // Each round starts without FACTORS, since it is unlinked at the end. The first Replace creates
  // it, chmod sets the mode, and only the second Replace is checked; 0444 shows that even a
  // read-only file is replaced with its mode kept.
  for (const mode_t mode : {0600, 0640, 0604, 0444}) {
    folder.Replace("FACTORS", "old\r\n");
    ASSERT_EQ(::chmod(scratch_.Path("FACTORS").c_str(), mode), 0);
    folder.Replace("FACTORS", "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(scratch_.Path("FACTORS").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_EQ(info.st_uid, ::getuid());
    ::unlink(scratch_.Path("FACTORS").c_str());
  }
  // The umask is fixed so that a new file's mode is predictable: 0666 less the 022 bits gives the
  // expected 0644. The old mask is put back straight after.
  const mode_t mask = ::umask(022);
  folder.Replace("ODDS", "new\r\n");
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(scratch_.Path("ODDS").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(DirectoryFolderTest, AFailedWriteKeepsTheOldFileWhole) {
  static const struct {
    FileOperation operation;
    int error;
  } kCases[] = {
      {FileOperation::kWrite, ENOSPC},
      {FileOperation::kSync, EIO},
      {FileOperation::kRename, EACCES},
  };
  // A fresh FaultyFolder per case keeps an earlier case's fault from carrying over; each operation
  // fails with the error the case lists, and the report ends with that error's text.
  for (const auto& c : kCases) {
    FaultyFolder folder(directory_);
    folder.Replace("ADATA", "\"OLD\"\r\n");
    folder.InjectFault(c.operation, "ADATA");
    EXPECT_EQ(ErrorOf([&] { folder.Replace("ADATA", "\"NEW\"\r\n"); }),
              std::string("cannot write ADATA: ") + std::strerror(c.error));
    EXPECT_EQ(scratch_.Content("ADATA"), "\"OLD\"\r\n");
    EXPECT_EQ(scratch_.Listing(), std::vector<std::string>{"ADATA"});
    // The fault is the named file's alone.
    folder.Replace("DATA", "\"D\"\r\n");
    EXPECT_EQ(scratch_.Content("DATA"), "\"D\"\r\n");
    ::unlink((directory_ + "/DATA").c_str());
  }
}

TEST_F(DirectoryFolderTest, OpenAndReadFailuresNameTheFile) {
  FaultyFolder folder(directory_);
  EXPECT_EQ(ErrorOf([&] { folder.OpenInput("NAMES"); }), "cannot open NAMES: no such file");
  folder.Replace("NAMES", "\"A\",\"B\"\r\n");
  folder.Replace("DATA", "\"D\"\r\n");
  const std::string read_error = std::string("cannot read NAMES: ") + std::strerror(EIO);
  char buffer[64];

  // A read that ends short: the bytes before the fault, then the report.
  folder.InjectFault(FileOperation::kRead, "NAMES", 3);
  auto source = folder.OpenInput("NAMES");
  EXPECT_EQ(source->Read(buffer, sizeof buffer), 3u);
  EXPECT_EQ(ErrorOf([&] { source->Read(buffer, sizeof buffer); }), read_error);

  // A count of 0 makes the very first Read fail, with no bytes delivered.
  folder.InjectFault(FileOperation::kRead, "NAMES", 0);
  EXPECT_EQ(ErrorOf([&] { folder.OpenInput("NAMES")->Read(buffer, sizeof buffer); }), read_error);

  // An injected open fault reports the system's error text, not "no such file".
  folder.InjectFault(FileOperation::kOpen, "NAMES");
  EXPECT_EQ(ErrorOf([&] { folder.OpenInput("NAMES"); }),
            std::string("cannot open NAMES: ") + std::strerror(EIO));

  // The faults are the named file's alone.
  EXPECT_EQ(ReadWhole(folder, "DATA"), "\"D\"\r\n");
}

TEST_F(DirectoryFolderTest, AFileThatIsNotThereIsNoSuchFileAndADanglingLinkToo) {
  DirectoryFolder folder(directory_);
  // The link points at a path that was never made, so it dangles and must be reported like a file
  // that is not there.
  ASSERT_EQ(::symlink((directory_ + "/gone").c_str(), (directory_ + "/AVERAGES.TXT").c_str()), 0);
  for (const char* name : {"NAMES", "AVERAGES.TXT"}) {
    try {
      folder.OpenInput(name);
      ADD_FAILURE() << name << " opened";
    } catch (const NoSuchFile& error) {
      EXPECT_EQ(std::string(error.what()), std::string("cannot open ") + name + ": no such file");
    }
  }
  // Any other failure to open is a ServiceError of its own kind.
  folder.Replace("DISPLAY", "\"1\"\r\n");
  FaultyFolder faulty(directory_);
  faulty.InjectFault(FileOperation::kOpen, "DISPLAY");
  // NoSuchFile is caught before ServiceError, so an input/output failure misreported as a missing
  // file is flagged instead of passing.
  try {
    faulty.OpenInput("DISPLAY");
    ADD_FAILURE() << "DISPLAY opened";
  } catch (const NoSuchFile&) {
    ADD_FAILURE() << "an input/output error taken for a missing file";
  } catch (const ServiceError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot open DISPLAY: Input/output error");
  }
}

}  // namespace
}  // namespace furlex
