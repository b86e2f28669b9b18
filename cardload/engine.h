// The rating engine and the answer rules, as CARDLOAD takes them from the
// engine's own folder: the one place that says where they live.
#ifndef FURLEX_CARDLOAD_ENGINE_H_
#define FURLEX_CARDLOAD_ENGINE_H_

#include "rating/answer_rules.h"      // IWYU pragma: export
#include "rating/horse_averages.h"    // IWYU pragma: export
#include "rating/past_performance.h"  // IWYU pragma: export
#include "rating/rating.h"            // IWYU pragma: export
#include "rating/result_files.h"      // IWYU pragma: export
#include "rating/tables.h"            // IWYU pragma: export

#endif  // FURLEX_CARDLOAD_ENGINE_H_
