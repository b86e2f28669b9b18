// The element screen: the handicapping elements of one horse of the
// user's own, in the look of PASTPERF's entry screens. The horse's name
// stands at the top; each element is asked on a row of its own, the
// answer kept for the horse shown in brackets beside the question. An
// answer its rule refuses is asked again at the same place, with the
// reason on the screen. "DATA FOR THIS HORSE CORRECT (Y/N)?" ends the
// horse; any answer but "Y" asks the horse again, the answers just given
// now kept.
//
//   row 2   the name at column 5 (cut to its room, ShownName),
//           ">>> HANDICAPPING ELEMENTS  <<<" at 26
//   rows 4, 6, 9, 11, 13, 15   the six questions (class: its scale on row 7);
//           the kept answer at column 52, "? " at 64, typed from 66
//   row 17  the separator; row 18 the reason for a refusal;
//   row 20  how Enter alone answers; row 23 the confirmation at column 22
#ifndef FURLEX_DARAVIVA_ELEMENT_SCREEN_H_
#define FURLEX_DARAVIVA_ELEMENT_SCREEN_H_

#include <string>

#include "console/console.h"
#include "daraviva/elements_file.h"

namespace furlex {

// Asks the elements of `name` on a cleared screen until confirmed, `kept`
// shown beside the questions. Each answer settles as typed (blanks around
// it dropped); Enter alone settles on the kept answer, or on "" (not
// known) where none is kept.
ElementAnswers EnterElements(Console& console, const std::string& name, ElementAnswers kept);

}  // namespace furlex

#endif  // FURLEX_DARAVIVA_ELEMENT_SCREEN_H_
