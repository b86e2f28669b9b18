// Every file operation of every program, made to fail on a real folder.
//
// For each program, each file it reads (open, a read that fails at once, a
// read that fails halfway) and each file it writes (write, flush to disk,
// rename over the old file), the program must end with an error report
// naming the file; the files it wrote before the failing one must be whole
// (as a run without the fault writes them), every other file exactly as it
// was, and no temporary file may be left in the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "console/program.h"
#include "console/race_files.h"
#include "console/race_folder.h"
#include "console/service_error.h"
#include "furlex/program_table.h"
#include "rating/result_record.h"
#include "testing/faulty_folder.h"
#include "testing/memory_folder.h"
#include "testing/scratch_folder.h"
#include "testing/scripted_frontend.h"

namespace furlex {
namespace {

using Files = std::map<std::string, std::string>;

const std::string kNames =
    "\"ALYSHEBA\",\"BET TWICE\",\"SHERLUCK\",\"EASY GOER\",\"SUNDAY SILENCE\","
    "\"RUN, FAST\",\"\",\"\",\"\",\"\",\"5/12/26\",\"AP/3/ALW\"\r\n";
const std::string kOldRecord = "\"RESULTS OF AN EARLIER RACE\"\r\n";

// A race folder as the programs meet it: the race files, the database, the
// chart files, and the result files of an earlier race.
Files SeedFiles() {
  const std::string chart_values = "60,55,0,49,100,50,75,80,65,70,";
  const std::string header = "\"5/12/26\",\"AP/3/ALW\"";
  Files files = {
      {"DISPLAY", "\"1\"\r\n"},
      {"NAMES", kNames},
      {"AVERAGES.TXT", "\"BIG RED\",1.5\r\n\"ZZEND\",1.3\r\n"},
      {"CHTPACE.DAT",
       chart_values + header + ",\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"\",\"\",\"\",\"\"\r\n"},
      {"CHTGRADE.DAT", chart_values + header + "\r\n"},
      {"CHTPURSE.DAT", chart_values + header + "\r\n"},
      {"CHTRIDER.DAT", chart_values + header + "\r\n"},
      {"CHTPRIOR.DAT", chart_values + header + "\r\n"},
  };
  for (const ResultFile& file : kResultFiles) {
    switch (file.content) {
      case ResultContent::kRecord:
        files[file.name] = kOldRecord;
        break;
      case ResultContent::kStretchAverages:
        files[file.name] = "-2,-2,1,-2,-1,3,0,0,0,0\r\n";
        break;
      case ResultContent::kBestRatedName:
        files[file.name] = "\"SECRETARIAT\"\r\n";
        break;
    }
  }
  return files;
}

// The result files, in the order the rating writes them.
std::vector<std::string> ResultFileNames() {
  std::vector<std::string> names;
  for (const ResultFile& file : kResultFiles) names.emplace_back(file.name);
  return names;
}

// A temporary race folder, removed whole at the end of the test.
class TemporaryFolder {
 public:
  const std::string& path() const { return scratch_.path(); }

  void Write(const Files& files) const {
    for (const auto& [name, content] : files) scratch_.Write(name, content);
  }
  // Every entry of the folder, hidden ones included, with its content.
  Files Read() const {
    Files files;
    for (const std::string& name : scratch_.Listing()) files[name] = scratch_.Content(name);
    return files;
  }

 private:
  ScratchFolder scratch_{"furlex-faults"};
};

// One program, the keys that take it through its files, and those files in
// the order it reads and writes them.
struct ProgramCase {
  const char* program;
  std::function<void(ScriptedFrontend&)> script;
  std::vector<std::string> reads;
  std::vector<std::string> writes;
};

void TypeAll(ScriptedFrontend& keys, std::initializer_list<std::string_view> answers) {
  for (std::string_view answer : answers) keys.Type(answer);
}

const std::vector<ProgramCase>& ProgramCases() {
  static const std::vector<ProgramCase> kCases = [] {
    std::vector<ProgramCase> list = {
        {"RACEGATE",
         [](ScriptedFrontend& keys) {
           keys.PressAnyKey();
           TypeAll(keys, {"6/1/26", "BEL/9/G1", "BIG RED", "", "", "", "", "Y"});
         },
         {"DISPLAY"},
         {"DATA", "NAMES"}},
        {"PASTPERF",
         [](ScriptedFrontend& keys) {
           keys.Type("8").PressAnyKey();
           // Weight today, the last race, its calls; not in the database,
           // no earlier races; confirmed; then on to DARAVIVA.
           TypeAll(keys, {"126", "1.5", "3", "8", "120", "0", "2", "3", "1", "1", "N", "Y", "N"});
         },
         {"DISPLAY", "NAMES", "AVERAGES.TXT"},
         ResultFileNames()},
        {"TOOLDESK", [](ScriptedFrontend& keys) { keys.Type("5"); }, {"DISPLAY"}, {}},
        {"PLOTPICK", [](ScriptedFrontend& keys) { keys.Type("7"); }, {"DISPLAY"}, {}},
        {"CHTPACE",
         [](ScriptedFrontend& keys) { keys.PressAnyKey(); },
         {"DISPLAY", "CHTPACE.DAT"},
         {}},
    };
    for (const char* chart : {"CHTLATE", "CHTGRADE", "CHTPURSE", "CHTRIDER", "CHTPRIOR"}) {
      list.push_back({chart,
                      [](ScriptedFrontend& keys) { keys.PressAnyKey(); },
                      {"DISPLAY", "NAMES", std::string(chart) + ".DAT"},
                      {}});
    }
    return list;
  }();
  return kCases;
}

Ending Run(const ProgramCase& program, DirectoryFolder& folder) {
  ScriptedFrontend keys;
  program.script(keys);
  Console console(keys);
  Services services{console, folder};
  return RunProgram(*FindInTable(SystemPrograms(), program.program), services);
}

// What the program leaves in a folder when nothing fails.
Files CleanRun(const ProgramCase& program) {
  TemporaryFolder folder;
  folder.Write(SeedFiles());
  DirectoryFolder directory(folder.path());
  const Ending ending = Run(program, directory);
  EXPECT_NE(ending.kind, Ending::kError) << program.program << ": " << ending.detail;
  return folder.Read();
}

struct Fault {
  FileOperation operation;
  std::size_t short_read_bytes;  // kRead: bytes read before it fails
  const char* what;
};

void ExpectFaultReported(const ProgramCase& program, const std::string& file, const Fault& fault,
                         const Files& clean) {
  SCOPED_TRACE(std::string(program.program) + ", " + fault.what + " " + file);
  TemporaryFolder folder;
  const Files seed = SeedFiles();
  folder.Write(seed);
  FaultyFolder directory(folder.path());
  directory.InjectFault(fault.operation, file, fault.short_read_bytes);

  const Ending ending = Run(program, directory);
  ASSERT_EQ(ending.kind, Ending::kError) << ending.detail;
  const std::string verb = fault.operation == FileOperation::kOpen   ? "cannot open "
                           : fault.operation == FileOperation::kRead ? "cannot read "
                                                                     : "cannot write ";
  EXPECT_EQ(ending.detail.rfind(verb + file + ": ", 0), 0u) << ending.detail;

  // Written before the failing file: whole, as the clean run wrote them.
  Files expected = seed;
  // (A failing read comes before every write.)
  const auto failing = std::find(program.writes.begin(), program.writes.end(), file);
  if (failing != program.writes.end()) {
    for (auto written = program.writes.begin(); written != failing; ++written) {
      expected[*written] = clean.at(*written);
    }
  }
  const Files after = folder.Read();
  for (const auto& [name, content] : after) {
    EXPECT_TRUE(expected.count(name)) << "left behind: " << name;
  }
  for (const auto& [name, content] : expected) {
    const auto it = after.find(name);
    ASSERT_NE(it, after.end()) << name << " is gone";
    EXPECT_EQ(it->second, content) << name;
  }
}

TEST(FileFaults, EveryReadThatFailsIsReportedAndChangesNothing) {
  for (const ProgramCase& program : ProgramCases()) {
    const Files clean = CleanRun(program);
    for (const std::string& file : program.reads) {
      const std::size_t half = SeedFiles().at(file).size() / 2;
      const Fault faults[] = {{FileOperation::kOpen, 0, "open"},
                              {FileOperation::kRead, 0, "read"},
                              {FileOperation::kRead, half, "short read of"}};
      for (const Fault& fault : faults) ExpectFaultReported(program, file, fault, clean);
    }
  }
}

TEST(FileFaults, EveryWriteThatFailsIsReportedAndLeavesOldOrWholeFiles) {
  for (const ProgramCase& program : ProgramCases()) {
    if (program.writes.empty()) continue;
    const Files clean = CleanRun(program);
    for (const std::string& file : program.writes) {
      // The clean run must have written something new, or the test below
      // could not tell the old file from the new one.
      ASSERT_NE(clean.at(file), SeedFiles().at(file)) << program.program << " " << file;
      const Fault faults[] = {{FileOperation::kWrite, 0, "write"},
                              {FileOperation::kSync, 0, "flush to disk of"},
                              {FileOperation::kRename, 0, "rename of"}};
      for (const Fault& fault : faults) ExpectFaultReported(program, file, fault, clean);
    }
  }
}

// A number a file cannot hold (an infinity reads back as no number) is
// refused before anything is written; the old file stays.
TEST(FileFaults, ANumberThatCannotBeReadBackIsNeverWritten) {
  static const float kCases[] = {std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
  for (const float value : kCases) {
    MemoryFolder folder;
    folder.Put("DATA", kOldRecord);
    try {
      WriteItems(folder, "DATA", {1.5f, value});
      ADD_FAILURE() << "wrote " << value;
    } catch (const ServiceError& error) {
      EXPECT_EQ(std::string(error.what()), "cannot write DATA: item 2 is not a finite number");
    }
    EXPECT_EQ(folder.Get("DATA"), kOldRecord);
  }
}

}  // namespace
}  // namespace furlex
