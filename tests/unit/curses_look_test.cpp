/*
 * Checks how cell_look turns a DOS colour into a colour pair, bold and blink on terminals with
 * sixteen colours, fewer or none.
 */
#include <gtest/gtest.h>

#include "console/screen.h"
#include "platform/curses_terminal.h"

namespace quill {
namespace {

// With colours the pair is the DOS colour plus one: yellow, 14, gives 15, or brown's 7 with bold.
TEST(CursesLook, MapsDosColoursToPairsBoldAndBlink) {
  struct Case {
    int colour;
    bool colours;
    bool sixteen;
    CellLook look;
  };
  const Case cases[] = {
      {colour::grey, true, true, {8, false, false}},
      {colour::yellow, true, true, {15, false, false}},
      {colour::yellow, true, false, {7, true, false}},  // brown + bold
      {colour::blinking_light_red, true, true, {13, false, true}},
      {colour::blinking_light_red, true, false, {5, true, true}},  // red + bold + blink
      {colour::white, false, false, {0, true, false}},
      {colour::grey, false, false, {0, false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cell_look(static_cast<std::uint8_t>(c.colour), c.colours, c.sixteen), c.look)
        << c.colour << " " << c.colours << c.sixteen;
}

}  // namespace
}  // namespace quill
