// Texts fitted to the columns of a screen: a table's cell cut where it is
// too long and padded with blanks where it is too short, so that the next
// cell starts in its column.
#ifndef FURLEX_CONSOLE_TEXT_FIT_H_
#define FURLEX_CONSOLE_TEXT_FIT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace furlex {

// The first `width` characters of `text` (all of it when shorter).
inline std::string CutToWidth(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, width));
}

// `text` cut or padded with blanks to exactly `width` characters.
inline std::string FitToWidth(std::string_view text, std::size_t width) {
  std::string fitted = CutToWidth(text, width);
  fitted.resize(width, ' ');
  return fitted;
}

}  // namespace furlex

#endif  // FURLEX_CONSOLE_TEXT_FIT_H_
