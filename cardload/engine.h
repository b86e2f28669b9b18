// The rating engine and the answer rules, as CARDLOAD takes them from the
// rating program: the one place that says where they live, so CARDLOAD
// follows them if they move.
#ifndef FURLEX_CARDLOAD_ENGINE_H_
#define FURLEX_CARDLOAD_ENGINE_H_

#include "pastperf/answer_rules.h"    // IWYU pragma: export
#include "pastperf/entry_screens.h"   // IWYU pragma: export
#include "pastperf/horse_averages.h"  // IWYU pragma: export
#include "pastperf/horse_step.h"      // IWYU pragma: export
#include "pastperf/rating.h"          // IWYU pragma: export
#include "pastperf/result_files.h"    // IWYU pragma: export
#include "pastperf/tables.h"          // IWYU pragma: export

#endif  // FURLEX_CARDLOAD_ENGINE_H_
