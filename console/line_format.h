// The line format shared by every data file.
//
// A write is one line: items separated by commas, ended by CR LF. A text is
// written between double quotes, a double quote inside it doubled (""); a
// number as its shortest plain decimal text.
//
// A read takes items one at a time, across line ends: a line end separates
// items as a comma does, and blanks and line ends before an item are
// skipped. A quoted text ends at its closing quote and may hold commas and
// blanks; anything between the closing quote and the next separator is
// dropped. An unquoted text runs to the next comma or line end, its leading
// blanks dropped. CR LF, LF and CR alone all end a line.
#ifndef FURLEX_CONSOLE_LINE_FORMAT_H_
#define FURLEX_CONSOLE_LINE_FORMAT_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace furlex {

// One item of a data file: a text or a number.
using Item = std::variant<std::string, float>;

// The line (CR LF included) that one write of `items` produces.
std::string EncodeLine(const std::vector<Item>& items);

// A source of bytes read in order: a file, or a string in tests.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `capacity` bytes into `buffer`; 0 at the end. May throw
  // ServiceError when the underlying read fails.
  virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
};

class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string text) : text_(std::move(text)) {}
  std::size_t Read(char* buffer, std::size_t capacity) override;

 private:
  std::string text_;
  std::size_t position_ = 0;
};

// Where bytes are written in order, a piece at a time: a file being made,
// or a string in tests.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Appends `bytes`. May throw ServiceError when the underlying write fails.
  virtual void Write(std::string_view bytes) = 0;
};

class StringSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { text_.append(bytes); }
  const std::string& text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Reads `source` and writes a copy of every byte read to `copy`, so one
// pass over a file both reads it and keeps it as it was.
class CopyingSource : public ByteSource {
 public:
  CopyingSource(ByteSource& source, ByteSink& copy) : source_(source), copy_(copy) {}
  std::size_t Read(char* buffer, std::size_t capacity) override;

 private:
  ByteSource& source_;
  ByteSink& copy_;
};

// Splits a byte stream into items, holding one buffer of it at a time, so a
// file of any size is read in constant memory.
class ItemReader {
 public:
  explicit ItemReader(ByteSource& source);

  // The longest item taken whole. No text of the system comes near it; a
  // longer one is cut there, so a file of any shape is read in constant
  // memory.
  static constexpr std::size_t kMaxItemLength = std::size_t{64} * 1024;

  // The next item's text into `text` (quotes removed, "" undoubled);
  // false at the end of the data.
  bool Next(std::string* text);
  // Whether the item Next gave last was cut at kMaxItemLength; the rest of
  // it is then not read.
  bool cut() const { return cut_; }

  // The bytes in the buffer not yet taken, for a reader of one file that
  // passes over common items faster than Next can; valid until the next
  // call of Next. Skip(n) takes the first n of them, which must end where
  // Next may go on: after an item's separator, or among the blanks and
  // line ends before the next item.
  std::string_view Buffered() const { return {buffer_.get() + position_, size_ - position_}; }
  void Skip(std::size_t n) { position_ += n; }
  // How many bytes of the source have been taken so far: where the next
  // item's reading starts (before the blanks and line ends that may lead
  // it), for a report that points to the place in the file.
  std::uint64_t Taken() const { return earlier_buffers_ + position_; }

 private:
  // The next byte, or -1 at the end; inline, as it runs for most bytes.
  int Peek() {
    if (position_ == size_ && !Refill()) return -1;
    return static_cast<unsigned char>(buffer_[position_]);
  }
  bool Refill();  // the source's next bytes into the buffer; false at its end
  void Advance() { ++position_; }

  // The steps of Next. SkipToItem passes the blanks and line ends before
  // an item and gives the byte after them (-1 at the end). An item lying
  // in the buffer whole, its separator with it, is taken in one step by
  // TakeBufferedQuoted (from after its opening quote) or
  // TakeBufferedUnquoted; any other is read by ReadQuoted or ReadUnquoted
  // up to its end or just past kMaxItemLength, and EndItem then cuts it or
  // passes its separator.
  int SkipToItem();
  bool TakeBufferedQuoted(std::string* text);
  bool TakeBufferedUnquoted(std::string* text);
  void ReadQuoted(std::string* text);
  void ReadUnquoted(std::string* text);
  void EndItem(std::string* text);
  void SkipToSeparator();

  ByteSource& source_;
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  std::uint64_t earlier_buffers_ = 0;  // the bytes of the buffers before this one
  bool ended_ = false;
  bool cut_ = false;
};

}  // namespace furlex

#endif  // FURLEX_CONSOLE_LINE_FORMAT_H_
