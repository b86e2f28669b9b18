// ProgramRun: one run of a program on a scripted keyboard and a folder in
// memory, for tests. Queue keys on `keys`, put files in `folder`, call Go,
// then read the ending, the files and the screens shown.
#ifndef FURLEX_TESTING_PROGRAM_RUN_H_
#define FURLEX_TESTING_PROGRAM_RUN_H_

#include <string>

#include "console/program.h"
#include "testing/memory_folder.h"
#include "testing/scripted_frontend.h"

namespace furlex {

struct ProgramRun {
  // A folder holding DISPLAY with `display` as its one text.
  explicit ProgramRun(const std::string& display = "1") {
    folder.Put("DISPLAY", "\"" + display + "\"\r\n");
  }
  Ending Go(ProgramFunction program) {
    Console console(keys);
    Services services{console, folder};
    Ending ending = RunProgram(program, services);
    last = console.screen();
    return ending;
  }
  // The screen as the user saw it last before the program ended.
  const Screen& LastShown() const { return keys.shown().back(); }

  ScriptedFrontend keys;
  MemoryFolder folder;
  Screen last;  // the program's screen when it ended
};

}  // namespace furlex

#endif  // FURLEX_TESTING_PROGRAM_RUN_H_
