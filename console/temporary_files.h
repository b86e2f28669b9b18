// Temporary files: the names under which a file is written before it is
// put in place, and the removal of those that a killed writer left.
//
// A writer of the file BASE writes ".BASE.PID.XXXXXX" beside it (PID its
// process, XXXXXX made unique) and renames it over BASE; the prepare step
// writes ".BASE.new.PID". Older writers named theirs ".BASE.XXXXXX". One of
// these is stale when it is older than a minute or, where it names its
// writer, when that process is gone: no writer takes that long, and no
// running one is ever robbed of its file.
#ifndef FURLEX_CONSOLE_TEMPORARY_FILES_H_
#define FURLEX_CONSOLE_TEMPORARY_FILES_H_

#include <sys/types.h>

#include <ctime>
#include <string>

namespace furlex {

// The mkostemp template of a temporary for the file `base` in `folder`,
// written by the process `pid`.
std::string TemporaryTemplate(const std::string& folder, const std::string& base, pid_t pid);

// Removes from `folder` every stale temporary regular file of the file
// `base`, judged at the time `now`; nothing else, and nothing of another
// file. Failures are passed over: a leftover that stays does no harm.
void RemoveStaleTemporaries(const std::string& folder, const std::string& base,
                            std::time_t now = std::time(nullptr));

}  // namespace furlex

#endif  // FURLEX_CONSOLE_TEMPORARY_FILES_H_
