/*
 * Tests that EncodeLine writes lines as the format in console/line_format.h says and that
 * ItemReader splits data back into the same items. The split is compared across sources that hand
 * the bytes over in pieces of several sizes, so the result must not depend on where a buffer ends.
 * Items longer than kMaxItemLength must come back cut to that length, with cut() set.
 * CountingSource records how far into the source the reader went, which bounds its reading even
 * when each text byte is written as two.
 */
#include "console/line_format.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/piece_source.h"

namespace furlex {
namespace {

// The items Next gives from one StringSource, in order; the piece-wise reads below are compared
// against this.
std::vector<std::string> ReadAll(const std::string& data) {
  StringSource source(data);
  ItemReader reader(source);
  std::vector<std::string> items;
  std::string item;
  while (reader.Next(&item)) items.push_back(item);
  return items;
}

using Texts = std::vector<std::string>;

TEST(EncodeLine, QuotesTextsAndEndsWithCrLf) {
  // 1.542345f comes out as 1.542345 and -2.0f as plain -2, and an empty text is still written as a
  // pair of quotes.
  EXPECT_EQ(EncodeLine({std::string("ALYSHEBA"), std::string(""), 1.542345f, -2.0f}),
            "\"ALYSHEBA\",\"\",1.542345,-2\r\n");
  EXPECT_EQ(EncodeLine({}), "\r\n");
  // Each inner quote is doubled, so the closing "" of HI and the closing quote of the item make
  // three quotes in a row.
  EXPECT_EQ(EncodeLine({std::string("SAY \"HI\"")}), "\"SAY \"\"HI\"\"\"\r\n");
}

TEST(ItemReader, SplitsItemsAsTheLineFormatSays) {
  static const struct {
    const char* data;
    Texts items;
  } kCases[] = {
      {"", {}},
      {"\r\n", {}},
      {"\"A\",\"B\"\r\n", {"A", "B"}},
      {"\"A, B C\",\"\"\r\n", {"A, B C", ""}},        // commas and blanks inside quotes
      {"1,2\r\n3\r\n", {"1", "2", "3"}},              // items across line ends
      {"1,2\n3\r4", {"1", "2", "3", "4"}},            // LF and CR alone end lines too
      {"  ABC DEF  ,  12", {"ABC DEF  ", "12"}},      // unquoted: leading blanks dropped
      {"A,,B", {"A", "", "B"}},                       // an empty item between commas
      {"\"AB\"CD,E", {"AB", "E"}},                    // after the closing quote: dropped
      {"\"SAY \"\"HI\"\"\",X", {"SAY \"HI\"", "X"}},  // doubled quotes
      {"\"UNCLOSED, TO THE END", {"UNCLOSED, TO THE END"}},
      {"\"A\"\r\n\r\n\"B\"\r\n", {"A", "B"}},  // empty lines make no items
      {"\"A\r\nB\"", {"A\r\nB"}},              // a line end inside quotes is text
  };
  // A failing case is labelled with its input data.
  for (const auto& c : kCases) EXPECT_EQ(ReadAll(c.data), c.items) << c.data;
}

// The texts hold commas, leading and trailing blanks and quotes; all come back unchanged because
// EncodeLine quotes them, whereas an unquoted " LEAD" would lose its blank.
TEST(ItemReader, ReadsBackWhatEncodeLineWrote) {
  const std::vector<std::string> texts = {
      "",       "ALYSHEBA", "SUNDAY SILENCE", "A,B",      " LEAD",
      "TRAIL ", "\"",       "\"\"",           "X\"Y,Z\"", "5/12/26"};
  std::string data;
  for (const std::string& text : texts) data += EncodeLine({text, 1.5f});
  std::vector<std::string> expected;
  for (const std::string& text : texts) {
    expected.push_back(text);
    // The float 1.5f is written as 1.5, and it reads back as that text.
    expected.push_back("1.5");
  }
  EXPECT_EQ(ReadAll(data), expected);
}

TEST(ItemReader, DoesNotDependOnHowTheBytesArrive) {
  const std::string data = "\"A \"\"Q\"\" B\",  7.5\r\n\"X\",\"\"\r\n";
  PieceSource source(data, 1);  // every item straddles a buffer boundary somewhere
  ItemReader reader(source);
  Texts items;
  std::string item;
  while (reader.Next(&item)) items.push_back(item);
  // The unquoted "  7.5" loses its leading blanks, and the doubled quotes inside the first item
  // are undoubled.
  EXPECT_EQ(items, ReadAll(data));
  EXPECT_EQ(items, (Texts{"A \"Q\" B", "7.5", "X", ""}));
}

TEST(ItemReader, ReadsLongAndShortItemsTheSameInPiecesOfAnySize) {
  static const struct {
    const char* data;
    Texts items;
  } kCases[] = {
      {"\"SILVER HARBOR 0999990\",1.433\r\n\"ZZEND\",1.3\r\n",
       {"SILVER HARBOR 0999990", "1.433", "ZZEND", "1.3"}},
      {"\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"\"QUOTED\"\" AT 27\",X",
       {"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"QUOTED\" AT 27", "X"}},
      {"\"1234567\",\"12345678\",\"123456789\",\"\",\"A\"",
       {"1234567", "12345678", "123456789", "", "A"}},
      {"\"LONG NAME AND THEN\" DROPPED TEXT ,NEXT", {"LONG NAME AND THEN", "NEXT"}},
      {"\"A LONG NAME\"\rUNQUOTED AND LONG\r\n,,1",
       {"A LONG NAME", "UNQUOTED AND LONG", "", "", "1"}},
      {"\"A LONG NAME ENDS THE DATA\"", {"A LONG NAME ENDS THE DATA"}},
      {"\"A LONG UNCLOSED NAME, TO THE END", {"A LONG UNCLOSED NAME, TO THE END"}},
      {"   LEADING BLANKS DROPPED  ,\n\n  \"QUOTED\"\r\n", {"LEADING BLANKS DROPPED  ", "QUOTED"}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ReadAll(c.data), c.items) << c.data;
    // Sizes range from one byte to more than any case's data, so an item and its separator
    // sometimes arrive together and sometimes split at every point. Sizes 7 to 9 sit around the
    // lengths of the third case's items.
    for (std::size_t piece : {1, 2, 3, 5, 7, 8, 9, 16, 1000}) {
      PieceSource source(c.data, piece);
      ItemReader reader(source);
      Texts items;
      std::string item;
      while (reader.Next(&item)) items.push_back(item);
      EXPECT_EQ(items, c.items) << c.data << " in pieces of " << piece;
    }
  }
}

TEST(ItemReader, CutsAnItemLongerThanTheLimitAndSaysSo) {
  const std::size_t limit = ItemReader::kMaxItemLength;
  static const struct {
    std::size_t length;
    bool quoted, cut;
  } kCases[] = {{limit, false, false},   {limit, true, false},     {limit + 1, false, true},
                {limit + 1, true, true}, {5 * limit, false, true}, {5 * limit, true, true}};
  for (const auto& c : kCases) {
    const std::string item(c.length, 'A');
    StringSource source((c.quoted ? "\"" + item + "\"" : item) + ",\"NEXT\"\r\n");
    ItemReader reader(source);
    std::string text;
    ASSERT_TRUE(reader.Next(&text));
    EXPECT_EQ(reader.cut(), c.cut) << c.length << (c.quoted ? " quoted" : "");
    // For limit + 1 the text is limit bytes long, and for limit it is all of it.
    EXPECT_EQ(text.size(), std::min(c.length, limit));
    // The following item is checked only when nothing was cut.
    if (!c.cut) {
      ASSERT_TRUE(reader.Next(&text));
      EXPECT_EQ(text, "NEXT");
      EXPECT_FALSE(reader.cut());
    }
  }
}

// A source that counts the bytes it has handed out.
class CountingSource : public ByteSource {
 public:
  explicit CountingSource(std::string text) : text_(std::move(text)) {}
  std::size_t Read(char* buffer, std::size_t capacity) override {
    // At the end n is 0, which is what ByteSource::Read gives there.
    const std::size_t n = std::min(capacity, text_.size() - handed_out_);
    text_.copy(buffer, n, handed_out_);
    handed_out_ += n;
    return n;
  }
  std::size_t HandedOut() const { return handed_out_; }

 private:
  std::string text_;
  std::size_t handed_out_ = 0;
};

TEST(ItemReader, ReadsAnItemOfDoubledQuotesNoFurtherThanTheLimit) {
  const std::size_t limit = ItemReader::kMaxItemLength;
  // The item's text (doubled quotes undoubled), and how it is written.
  const auto doubled = [](const std::string& text) {
    std::string written;
    for (char c : text) written += c == '"' ? std::string("\"\"") : std::string(1, c);
    return written;
  };
  // Every one of these 5 * limit quotes is written doubled, so 10 * limit bytes stand for them in
  // the data.
  const std::string quotes(5 * limit, '"');
  const std::string mixed = [limit] {
    std::string text;
    while (text.size() < 5 * limit) text += "A\"";
    return text;
  }();
  // The cut falls exactly on the doubled quote, one byte past the limit.
  const std::string just_over = std::string(limit, 'A') + '"';
  // The closed ending places a further item after the long one, and the empty one runs the item to
  // the end of the data.
  static const char* const kEndings[] = {"\",\"NEXT\"\r\n", ""};  // closed; unclosed to the end
  for (const std::string* text : {&quotes, &mixed, &just_over}) {
    for (const char* ending : kEndings) {
      const std::string data = "\"" + doubled(*text) + ending;
      CountingSource source(data);
      ItemReader reader(source);
      std::string item;
      ASSERT_TRUE(reader.Next(&item));
      EXPECT_TRUE(reader.cut()) << text->size() << " " << ending;
      // The kept text is counted after undoubling: the first limit bytes of the text, not of its
      // written form.
      EXPECT_TRUE(item == text->substr(0, limit)) << "the text's first " << limit << " bytes";
      // Constant memory: the reader stops about the limit into the item.
      EXPECT_LE(source.HandedOut(), 3 * limit) << text->size() << " " << ending;
    }
  }
}

}  // namespace
}  // namespace furlex
