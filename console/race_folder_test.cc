#include "console/race_folder.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "console/service_error.h"

namespace furlex {
namespace {

class DirectoryFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char templ[] = "/tmp/furlex-folder-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    directory_ = templ;
  }
  void TearDown() override {
    for (const std::string& name : Listing()) ::unlink((directory_ + "/" + name).c_str());
    ::rmdir(directory_.c_str());
  }
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory_.c_str());
    while (dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Content(const std::string& name) const {
    std::ifstream in(directory_ + "/" + name, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  static std::string ReadWhole(RaceFolder& folder, const std::string& name) {
    auto source = folder.OpenInput(name);
    std::string data;
    char buffer[7];
    while (std::size_t n = source->Read(buffer, sizeof buffer)) data.append(buffer, n);
    return data;
  }
  std::string directory_;
};

TEST_F(DirectoryFolderTest, ReplaceWritesTheWholeFileAndLeavesNoTemporary) {
  DirectoryFolder folder(directory_);
  folder.Replace("DATA", "old\r\n");
  folder.Replace("DATA", "new line\r\n");
  EXPECT_EQ(Content("DATA"), "new line\r\n");
  EXPECT_EQ(ReadWhole(folder, "DATA"), "new line\r\n");
  EXPECT_EQ(Listing(), std::vector<std::string>{"DATA"});
}

TEST_F(DirectoryFolderTest, AFailedWriteKeepsTheOldFileWhole) {
  for (FileOperation operation :
       {FileOperation::kWrite, FileOperation::kSync, FileOperation::kRename}) {
    DirectoryFolder folder(directory_);
    folder.Replace("ADATA", "\"OLD\"\r\n");
    folder.InjectFault(operation, "ADATA");
    EXPECT_THROW(folder.Replace("ADATA", "\"NEW\"\r\n"), ServiceError);
    EXPECT_EQ(Content("ADATA"), "\"OLD\"\r\n");
    EXPECT_EQ(Listing(), std::vector<std::string>{"ADATA"});
  }
}

TEST_F(DirectoryFolderTest, OpenAndReadFailuresNameTheFile) {
  DirectoryFolder folder(directory_);
  try {
    folder.OpenInput("NAMES");
    FAIL() << "opened a missing file";
  } catch (const ServiceError& error) {
    EXPECT_STREQ(error.what(), "cannot open NAMES: no such file");
  }
  folder.Replace("NAMES", "\"A\",\"B\"\r\n");
  folder.InjectFault(FileOperation::kRead, "NAMES", 3);
  auto source = folder.OpenInput("NAMES");
  char buffer[64];
  EXPECT_EQ(source->Read(buffer, sizeof buffer), 3u);
  EXPECT_THROW(source->Read(buffer, sizeof buffer), ServiceError);
}

TEST_F(DirectoryFolderTest, AFileThatIsNotThereIsNoSuchFileAndADanglingLinkToo) {
  DirectoryFolder folder(directory_);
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
  folder.InjectFault(FileOperation::kOpen, "DISPLAY");
  try {
    folder.OpenInput("DISPLAY");
    ADD_FAILURE() << "DISPLAY opened";
  } catch (const NoSuchFile&) {
    ADD_FAILURE() << "an input/output error taken for a missing file";
  } catch (const ServiceError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot open DISPLAY: Input/output error");
  }
}

}  // namespace
}  // namespace furlex
