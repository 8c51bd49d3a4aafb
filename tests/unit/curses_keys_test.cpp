/*
 * Feeds hand-made curses input to the key decoder and compares what comes out with tables of
 * expected keys and events. Small builders make the inputs and the expected results, and run plays
 * the terminal: it passes the first input directly and hands out the others through a callback
 * that reports when nothing is waiting. Because the decoder pulls what it needs, a test can also
 * see how much it consumed.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/curses_keys.h"

// For the KEY_* codes only.
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace quill::curses_keys {
namespace {

using Kind = Decoded::Kind;

// The leading flag tells a character from a curses key code: false here, true in code() below. The
// last member is the key's name, which stays empty except in the final check of ExtendedKeyNames.
Input ch(char32_t c) { return Input{false, static_cast<std::uint32_t>(c), {}}; }
Input code(int c) { return Input{true, static_cast<std::uint32_t>(c), {}}; }

// Gives one input for each byte, without joining UTF-8. The cast to unsigned char stops sign
// extension: where char is signed, byte 0x90 would otherwise arrive as 0xFFFFFF90.
std::vector<Input> bytes(std::string_view text) {
  std::vector<Input> out;
  for (char c : text) out.push_back(ch(static_cast<unsigned char>(c)));
  return out;
}

// Decodes the first key of `inputs`; what the decoder did not take is left
// in `rest`.
Decoded run(std::vector<Input> inputs, std::deque<Input>* rest = nullptr) {
  // The inputs must not be empty, since front() on an empty deque is undefined.
  std::deque<Input> queue(inputs.begin(), inputs.end());
  const Input first = queue.front();
  queue.pop_front();
  // An empty optional means nothing more is waiting. That is how a lone Esc differs from the start
  // of a sequence.
  const Decoded decoded = decode(first, [&]() -> std::optional<Input> {
    if (queue.empty()) return std::nullopt;
    Input next = queue.front();
    queue.pop_front();
    return next;
  });
  if (rest != nullptr) *rest = queue;
  return decoded;
}

// Sets all three flags, so earlier modifiers are replaced and not added to. The key is a copy,
// which leaves the caller's key unmodified.
Key mods(Key key, bool shift, bool ctrl, bool alt) {
  key.shift = shift;
  key.ctrl = ctrl;
  key.alt = alt;
  return key;
}

Decoded key(Key k) { return {Kind::key, k}; }
Decoded of(Kind kind) { return {kind, {}}; }

// For kinds other than key only the kind must match; whatever the decoder left in the key member
// goes unchecked. The label matters because a failure is reported at the lines in here, not at the
// table row.
void expect_same(const Decoded& expected, const Decoded& actual, const std::string& what) {
  EXPECT_EQ(expected.kind, actual.kind) << what;
  if (expected.kind == Kind::key) {
    EXPECT_EQ(expected.key, actual.key) << what;
  }
}

// Ctrl-C and Ctrl-Z arrive as 3 and 26, the letters' places in the alphabet. Function keys run on
// in twelves: 13 is 12 + 1, so Shift+F1, and 26 is 24 + 2, so Ctrl+F2. 0x110000 is one past the
// last Unicode code point. Shift+Tab is expected as an extended key, not as the tab character with
// shift set.
TEST(CursesKeys, SingleInputs) {
  const Key plain_enter = Key::character(ascii::enter);
  const Key backspace = Key::character(ascii::backspace);
  struct Case {
    std::string what;
    Input in;
    Decoded expected;
  } cases[] = {
      {"Ctrl-C", ch(3), of(Kind::interrupt)},
      {"Ctrl-Z", ch(26), of(Kind::suspend)},
      {"CR", ch(13), key(plain_enter)},
      {"LF", ch(10), key(plain_enter)},
      {"KEY_ENTER", code(KEY_ENTER), key(plain_enter)},
      {"DEL", ch(127), key(backspace)},
      {"BS", ch(8), key(backspace)},
      {"KEY_BACKSPACE", code(KEY_BACKSPACE), key(backspace)},
      {"Tab", ch(9), key(Key::character(ascii::tab))},
      {"letter", ch(U'g'), key(Key::character(U'g'))},
      {"accented", ch(U'é'), key(Key::character(U'é'))},
      {"NUL", ch(0), of(Kind::none)},
      {"surrogate", ch(0xD800), of(Kind::none)},
      {"beyond Unicode", ch(0x110000), of(Kind::none)},
      {"F1", code(KEY_F(1)), key(Key::extended(scan::f1))},
      {"F12", code(KEY_F(12)), key(Key::extended(scan::f12))},
      {"F13 is Shift+F1", code(KEY_F(13)), key(mods(Key::extended(scan::f1), true, false, false))},
      {"F26 is Ctrl+F2", code(KEY_F(26)), key(mods(Key::extended(scan::f2), false, true, false))},
      {"Up", code(KEY_UP), key(Key::extended(scan::up))},
      {"Page Down", code(KEY_NPAGE), key(Key::extended(scan::page_down))},
      {"Insert", code(KEY_IC), key(Key::extended(scan::insert))},
      {"Delete", code(KEY_DC), key(Key::extended(scan::del))},
      {"Shift+Left", code(KEY_SLEFT), key(mods(Key::extended(scan::left), true, false, false))},
      {"Shift+Up", code(KEY_SR), key(mods(Key::extended(scan::up), true, false, false))},
      {"Shift+Tab", code(KEY_BTAB), key(mods(Key::extended(15), true, false, false))},
      {"resize", code(KEY_RESIZE), of(Kind::resize)},
      {"mouse", code(KEY_MOUSE), of(Kind::none)},
  };
  for (const Case& c : cases) expect_same(c.expected, run({c.in}), c.what);
}

// The modifier number in a sequence is one plus a sum of shift 1, alt 2 and ctrl 4, so 2 is Shift,
// 3 is Alt and 5 is Ctrl. The two notations order things differently: "27;5;99~" gives the
// modifier before the character, "99;5u" after it. Both mean Ctrl with c (99) and must interrupt
// just as byte 3 does.
TEST(CursesKeys, EscapeAndWhatFollowsIt) {
  const Key esc = Key::character(ascii::esc);
  struct Case {
    std::string what;
    std::vector<Input> in;
    Decoded expected;
  } cases[] = {
      {"lone Esc", bytes("\x1b"), key(esc)},
      {"Alt+x", bytes("\x1bx"), key(mods(Key::character(U'x'), false, false, true))},
      {"Alt+Up from curses", {ch(27), code(KEY_UP)},
       key(mods(Key::extended(scan::up), false, false, true))},
      {"Alt+Esc", bytes("\x1b\x1b"), key(mods(esc, false, false, true))},
      {"Esc then Ctrl-C", bytes("\x1b\x03"), of(Kind::interrupt)},
      {"Shift+Esc, modifyOtherKeys", bytes("\x1b[27;2;27~"), key(mods(esc, true, false, false))},
      {"Ctrl+Esc, modifyOtherKeys", bytes("\x1b[27;5;27~"), key(mods(esc, false, true, false))},
      {"Shift+Esc, CSI u", bytes("\x1b[27;2u"), key(mods(esc, true, false, false))},
      {"Alt+Esc, CSI u", bytes("\x1b[27;3u"), key(mods(esc, false, false, true))},
      {"Ctrl-C, modifyOtherKeys", bytes("\x1b[27;5;99~"), of(Kind::interrupt)},
      {"Ctrl-C, CSI u", bytes("\x1b[99;5u"), of(Kind::interrupt)},
      {"Ctrl+Enter", bytes("\x1b[27;5;13~"), key(mods(Key::character(ascii::enter), false, true, false))},
      {"Shift+Tab, CSI u", bytes("\x1b[9;2u"), key(mods(Key::extended(15), true, false, false))},
      {"Ctrl+Up", bytes("\x1b[1;5A"), key(mods(Key::extended(scan::up), false, true, false))},
      {"Delete", bytes("\x1b[3~"), key(Key::extended(scan::del))},
      {"Shift+F12", bytes("\x1b[24;2~"), key(mods(Key::extended(scan::f12), true, false, false))},
      {"F1, SS3", bytes("\x1bOP"), key(Key::extended(scan::f1))},
      {"Home, SS3", bytes("\x1bOH"), key(Key::extended(scan::home))},
      {"Alt+[ alone", bytes("\x1b["), key(mods(Key::character(U'['), false, false, true))},
      {"bracketed paste mark", bytes("\x1b[200~"), of(Kind::none)},
      {"device report", bytes("\x1b[?1;2c"), of(Kind::none)},
      {"unknown final byte", bytes("\x1b[5x"), of(Kind::none)},
      {"sequence cut short", bytes("\x1b[27;2"), of(Kind::none)},
      {"huge parameter", bytes("\x1b[99999999999999u"), of(Kind::none)},
  };
  for (const Case& c : cases) expect_same(c.expected, run(c.in), c.what);
}

TEST(CursesKeys, TakesExactlyOneKeysInput) {
  // A key right behind a sequence is the next key, not part of this one.
  std::deque<Input> rest;
  // The z must stay in the queue: 5 means Ctrl and A ends the sequence.
  std::vector<Input> in = bytes("\x1b[1;5Az");
  expect_same(key(mods(Key::extended(scan::up), false, true, false)), run(in, &rest), "Ctrl+Up");
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest.front().value, U'z');

  // A sequence longer than any key's is swallowed whole: none of it may
  // turn into typed characters.
  in = bytes("\x1b[" + std::string(300, ';') + "~z");
  expect_same(of(Kind::none), run(in, &rest), "long sequence");
  // Stops the test here when nothing is left, because back() below needs an element.
  ASSERT_FALSE(rest.empty());
  // Looks at the last input and not the first, so the test leaves open whether the closing ~ was
  // consumed too.
  EXPECT_EQ(rest.back().value, U'z');
  for (const Input& left : rest) EXPECT_NE(left.value, U';');
}

// The digit at the end of a name is the same modifier number as in the sequences: 6 is 1 + 1 + 4,
// Shift and Ctrl, and no digit means no modifiers. An unknown name or a suffix that is not a digit
// gives none. In the last check the number lies beyond KEY_MAX, so the name has to decide.
TEST(CursesKeys, ExtendedKeyNames) {
  struct Case {
    std::string_view name;
    Decoded expected;
  } cases[] = {
      {"kUP5", key(mods(Key::extended(scan::up), false, true, false))},
      {"kDC3", key(mods(Key::extended(scan::del), false, false, true))},
      {"kRIT2", key(mods(Key::extended(scan::right), true, false, false))},
      {"kNXT6", key(mods(Key::extended(scan::page_down), true, true, false))},
      {"kHOM", key(Key::extended(scan::home))},
      {"kUPx", of(Kind::none)},
      {"kxIN", of(Kind::none)},
  };
  for (const Case& c : cases) expect_same(c.expected, decode_key_name(c.name), std::string(c.name));
  // The terminal hands such codes over with their name.
  expect_same(key(mods(Key::extended(scan::up), false, true, false)),
              run({Input{true, KEY_MAX + 7, "kUP5"}}), "code beyond KEY_MAX");
}

}  // namespace
}  // namespace quill::curses_keys
