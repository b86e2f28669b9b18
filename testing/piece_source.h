// PieceSource: a text handed out at most `piece` bytes a read, so that the
// items of a reader fall across its buffers anywhere; and, where asked, a
// read that fails once `readable` bytes are out, as a failing disk would.
#ifndef FURLEX_TESTING_PIECE_SOURCE_H_
#define FURLEX_TESTING_PIECE_SOURCE_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "console/line_format.h"
#include "console/service_error.h"

namespace furlex {

class PieceSource : public ByteSource {
 public:
  static constexpr std::size_t kWhole = std::string::npos;

  // Once `readable` bytes are out, every read throws `failure`.
  PieceSource(std::string text, std::size_t piece, std::size_t readable = kWhole,
              std::string failure = "")
      : text_(std::move(text)), piece_(piece), readable_(readable), failure_(std::move(failure)) {}

  std::size_t Read(char* buffer, std::size_t capacity) override {
    if (position_ >= readable_) throw ServiceError(failure_);
    const std::size_t n =
        std::min({capacity, piece_, text_.size() - position_, readable_ - position_});
    text_.copy(buffer, n, position_);
    position_ += n;
    return n;
  }

 private:
  std::string text_;
  std::size_t piece_;
  std::size_t readable_;
  std::string failure_;
  std::size_t position_ = 0;
};

}  // namespace furlex

#endif  // FURLEX_TESTING_PIECE_SOURCE_H_
