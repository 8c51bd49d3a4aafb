// Text between UTF-8 and the screen's characters: every text the console
// writes is decoded onto the screen, and the answers recorder reads the
// rows back as UTF-8 at every answer. A bad byte must become U+FFFD alone,
// never stop the decoder or swallow the characters after it.

#include <gtest/gtest.h>

#include <string>

#include "text_mode/screen.h"

namespace quill {
namespace {

struct DecodeCase {
  const char* what;
  std::string utf8;
  std::u32string chars;
};

TEST(ScreenText, DecodesEachSequenceAndGivesEachBadByteAReplacement) {
  const DecodeCase cases[] = {
      {"ASCII", "Line 101 $", U"Line 101 $"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x95\x90\xF0\x9F\x98\x80", U"\u00E9\u2550\U0001F600"},
      {"a sequence cut short at the end", "a\xE2\x95", U"a\uFFFD\uFFFD"},
      {"a lead byte before ASCII", "\xC3" "b", U"\uFFFDb"},
      {"a continuation byte alone", "\x80x", U"\uFFFDx"},
      {"an overlong form", "\xC0\x80\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80!", U"\uFFFD\uFFFD\uFFFD\uFFFD!"},
      {"nothing", "", U""},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(from_utf8(c.utf8), c.chars);
    Screen screen;
    screen.put_text(c.utf8, colour::yellow);
    for (std::size_t i = 0; i < c.chars.size(); ++i) {
      EXPECT_EQ(screen.at(1, static_cast<int>(i) + 1).ch, c.chars[i]) << "column " << i + 1;
      EXPECT_EQ(screen.at(1, static_cast<int>(i) + 1).colour, colour::yellow);
    }
    EXPECT_EQ(screen.column(), static_cast<int>(c.chars.size()) + 1);
  }
}

TEST(ScreenText, EncodesEveryLengthAndReplacesWhatIsNoCharacter) {
  const std::pair<char32_t, std::string> cases[] = {
      {U'A', "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"},    // a surrogate is no character: U+FFFD
      {0x110000, "\xEF\xBF\xBD"},  // nor is anything past U+10FFFF
  };
  for (const auto& [ch, utf8] : cases) {
    SCOPED_TRACE(static_cast<unsigned>(ch));
    EXPECT_EQ(to_utf8(ch), utf8);
    std::string appended = "x";
    append_utf8(appended, ch);
    EXPECT_EQ(appended, "x" + utf8);
  }
}

TEST(ScreenText, ReadsAnyColumnsOfARowBack) {
  Screen screen;
  screen.move_to(3, 5);
  screen.put_text("\u2554\u2550 Line 101 \u00E9 $", colour::grey);
  EXPECT_EQ(screen.text_of(3, 5, 19), "\u2554\u2550 Line 101 \u00E9 $");
  EXPECT_EQ(screen.text_of(3, 7, 14), " Line 10");
  EXPECT_EQ(screen.text_of(3, 1, 4), "    ");
  EXPECT_EQ(screen.text_of(3, 6, 5), "");  // an empty range
  EXPECT_EQ(screen.text_of(3, 70, 99), std::string(11, ' '));  // cut at column 80
  EXPECT_EQ(screen.row_text(3), "    \u2554\u2550 Line 101 \u00E9 $" + std::string(61, ' '));
  EXPECT_EQ(screen.text_of(3, 1, Screen::kColumns), screen.row_text(3));
}

}  // namespace
}  // namespace quill
