// The keyboard decoder on the bytes terminals send: each case is the bytes
// (a list of writes, the terminal going quiet after each) and the keys they
// give, in key-script notation. A key script naming those keys must give the
// very same keys, so that a replay shows what a person saw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers_notation/notation.h"
#include "text_mode/key_decoder.h"

namespace quill {
namespace {

// Feeds terminal bytes to a KeyDecoder and compares the resulting keys with a key script, as text
// and as parsed steps. The tests hand tables of cases to expect_cases, which runs them through
// decode_writes; step_of turns decoded keys into script steps, and described joins those steps
// into one string. An interrupt or suspend becomes a step with no key in it, since only the plain
// key kind carries one over. The decoder is fed, settled and then drained, in that order, and a
// fresh one is built per case, so nothing it learns leaks into the next.
ScriptStep step_of(const DecodedKey& decoded) {
  switch (decoded.kind) {
    case DecodedKey::Kind::interrupt: return {ScriptStep::Kind::ctrl_break, {}, {}};
    case DecodedKey::Kind::suspend: return {ScriptStep::Kind::suspend, {}, {}};
    case DecodedKey::Kind::key: break;
  }
  return {ScriptStep::Kind::key, decoded.key, {}};
}

// One decoder takes the whole list, so what it learned or left pending in one write still counts
// in the next. Where the writes are split therefore matters: ESC and y in one write give
// <Esc><A-y>, but as two writes they give <Esc>y.
std::vector<ScriptStep> decode_writes(const std::vector<std::string>& writes, bool utf8 = true) {
  KeyDecoder decoder(utf8);
  std::vector<ScriptStep> steps;
  for (const std::string& write : writes) {
    decoder.feed(write);
    decoder.settle();  // the terminal goes quiet after each write
    while (const auto key = decoder.next()) steps.push_back(step_of(*key));
  }
  return steps;
}

// Steps are joined with no separator, and an empty list gives an empty string, which is how a case
// expects no keys.
std::string described(const std::vector<ScriptStep>& steps) {
  std::string out;
  for (const ScriptStep& step : steps) out += describe_step(step);
  return out;
}

struct Case {
  const char* what;
  std::vector<std::string> writes;
  // Compared literally with the described steps, so it must use the spelling describe_step
  // produces, not just one the parser accepts.
  const char* keys;  // key-script notation
};

// The text comparison gives a readable failure; comparing the parsed steps also catches keys that
// differ but are described alike. Decoding here is always UTF-8.
void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::vector<ScriptStep> decoded = decode_writes(c.writes);
    EXPECT_EQ(described(decoded), c.keys) << c.what;
    EXPECT_EQ(parse_key_script(c.keys), decoded) << c.what << ": the key script gives other keys";
  }
}

// The NUL case builds its string by count, because a literal "\0" would convert to an empty string
// and feed nothing.
TEST(KeyDecoder, CharactersAndControlCharacters) {
  expect_cases({
      {"digits and Enter", {"12.5\r"}, "12.5<Enter>"},
      {"line feed is Enter too", {"1\n"}, "1<Enter>"},
      {"accented letter", {"\xc3\xa9"}, "é"},
      {"box character", {"\xe2\x95\x94"}, "╔"},
      {"four-byte character", {"\xf0\x9f\x98\x80"}, "😀"},
      {"Ctrl-C is Ctrl-Break", {"\x03"}, "<C-c>"},
      {"Ctrl-Z stops like a job", {"\x1a"}, "<C-z>"},
      {"Ctrl+H is Backspace", {"\x08"}, "<Bksp>"},
      {"DEL is Backspace", {"\x7f"}, "<Bksp>"},
      {"Ctrl+Y is control character 25", {"\x19"}, "<C-y>"},
      {"Ctrl+I is Tab", {"\x09"}, "<Tab>"},
      {"NUL gives nothing", {std::string(1, '\0')}, ""},
  });
}

// Literals such as "\xff" "23" are split because a hex escape takes in as many hex digits as
// follow. The C1 case is well-formed UTF-8, U+009B, yet must give no key either.
TEST(KeyDecoder, AnInvalidByteIsDroppedAloneWhereverItStands) {
  expect_cases({
      {"bad byte among digits", {"1\xff" "23\r"}, "123<Enter>"},
      {"bad byte then Ctrl-C", {"\xff\x03"}, "<C-c>"},
      {"stray continuation bytes", {"\x80\xbf" "4"}, "4"},
      {"overlong slash", {"\xc0\xaf" "5"}, "5"},
      {"surrogate", {"\xed\xa0\x80" "6"}, "6"},
      {"beyond U+10FFFF", {"\xf4\x90\x80\x80" "7"}, "7"},
      {"lead byte cut off by a digit", {"\xe2\x82" "8\r"}, "8<Enter>"},
      {"lead byte cut off by Esc", {"\xc3\x1b"}, "<Esc>"},
      {"C1 control", {"\xc2\x9b" "9"}, "9"},
      {"character cut short at the end", {"\xe2\x82", "1"}, "1"},
  });
  // A bad byte at each place in "12<Enter>" takes nothing else with it.
  const std::string line = "12\r";
  // The bound includes line.size(), so the bad byte is also tried after the Enter: four positions
  // for three bytes.
  for (std::size_t at = 0; at <= line.size(); ++at) {
    std::string bytes = line;
    bytes.insert(at, "\xfe");
    EXPECT_EQ(described(decode_writes({bytes})), "12<Enter>") << "bad byte at " << at;
  }
}

TEST(KeyDecoder, EscIsNeverTakenForAlt) {
  // Where the terminal may send Alt+x as ESC x, a character right behind
  // ESC is Esc and then Alt with it: neither can answer yes or choose.
  expect_cases({
      {"lone Esc", {"\x1b"}, "<Esc>"},
      {"Esc and Enter in one write", {"\x1b\r"}, "<Esc><Enter>"},
      {"Esc and y in one write", {"\x1by"}, "<Esc><A-y>"},
      {"Esc and Q, or Alt+Shift+Q", {"\x1bQ"}, "<Esc><S-A-q>"},
      {"Esc and a blank", {"\x1b "}, "<Esc><A-Space>"},
      {"Esc and a letter beyond ASCII", {"\x1b\xc3\xa9"}, "<Esc>é"},
      {"Esc twice", {"\x1b\x1b"}, "<Esc><Esc>"},
      {"Esc then Ctrl-C", {"\x1b\x03"}, "<Esc><C-c>"},
      {"Esc, then y a moment later", {"\x1b", "y"}, "<Esc>y"},
      {"Esc and [ then quiet", {"\x1b["}, "<Esc><A-[>"},
      {"Esc and P then quiet", {"\x1bP"}, "<Esc><S-A-p>"},
      {"Esc and ] then Enter", {"\x1b]\r"}, "<Esc><A-]><Enter>"},
      {"Esc and [ then Enter", {"\x1b[\r"}, "<Esc><A-[><Enter>"},
      {"Esc before a cursor key", {"\x1b\x1b[A"}, "<Esc><Up>"},
      // A terminal that has sent a key of modifyOtherKeys reports Alt
      // itself: from then on ESC y is Esc, then y.
      {"after a modifyOtherKeys key", {"\x1b[27;2;27~\x1by"}, "<S-Esc><Esc>y"},
      {"after a CSI u key", {"\x1b[121;3u\x1bq"}, "<A-y><Esc>q"},
  });
}

// The modifier parameter is one plus a sum of Shift 1, Alt 2 and Ctrl 4. In ESC [27;4;81~ the 4
// means Shift and Alt, and 81 is Q, giving <S-A-q>. The CSI u form puts the character first: 121;3
// is y with Alt.
TEST(KeyDecoder, ModifiedKeysAsModifyOtherKeysAndCsiUReportThem) {
  expect_cases({
      {"Shift+Esc", {"\x1b[27;2;27~"}, "<S-Esc>"},
      {"Ctrl+Esc", {"\x1b[27;5;27~"}, "<C-Esc>"},
      {"Alt+Esc, CSI u", {"\x1b[27;3u"}, "<A-Esc>"},
      {"Esc, CSI u", {"\x1b[27u"}, "<Esc>"},
      {"Alt+q is an extended key", {"\x1b[27;3;113~"}, "<A-q>"},
      {"Alt+Y, CSI u", {"\x1b[121;3u"}, "<A-y>"},
      {"Alt+Shift+Q", {"\x1b[27;4;81~"}, "<S-A-q>"},
      {"Alt+1", {"\x1b[49;3u"}, "<A-1>"},
      {"Alt with a letter beyond ASCII", {"\x1b[233;3u"}, "<A-é>"},
      {"Ctrl+H from modifyOtherKeys is Backspace", {"\x1b[27;5;104~"}, "<Bksp>"},
      {"Ctrl+Y, CSI u", {"\x1b[121;5u"}, "<C-y>"},
      {"Ctrl-C, modifyOtherKeys", {"\x1b[27;5;99~"}, "<C-c>"},
      {"Ctrl-C, CSI u", {"\x1b[99;5u"}, "<C-c>"},
      {"Ctrl+Enter", {"\x1b[27;5;13~"}, "<C-Enter>"},
      {"Shift+Tab, CSI u", {"\x1b[9;2u"}, "<S-Tab>"},
      {"Shift+Tab", {"\x1b[Z"}, "<S-Tab>"},
  });
  // The keys the Alt letters give never equal the letter.
  const ScriptStep alt_q = parse_key_script("<A-q>").front();
  EXPECT_TRUE(alt_q.key.is_extended());
  // The explicit length keeps the leading zero byte, where a plain literal would end and compare
  // as empty.
  EXPECT_EQ(last_key_text(alt_q.key), std::string("\0\x10", 2));
}

TEST(KeyDecoder, CursorAndFunctionKeys) {
  expect_cases({
      {"Up", {"\x1b[A"}, "<Up>"},
      {"Up, application mode", {"\x1bOA"}, "<Up>"},
      {"Ctrl+Up", {"\x1b[1;5A"}, "<C-Up>"},
      {"Delete", {"\x1b[3~"}, "<Del>"},
      {"Page Down", {"\x1b[6~"}, "<PgDn>"},
      {"Shift+F12", {"\x1b[24;2~"}, "<S-F12>"},
      {"F1, SS3", {"\x1bOP"}, "<F1>"},
      {"F5", {"\x1b[15~"}, "<F5>"},
      {"F1 of the Linux console", {"\x1b[[A"}, "<F1>"},
      {"keypad Enter", {"\x1bOM"}, "<Enter>"},
      {"keypad 7", {"\x1bOw"}, "7"},
      {"a key right behind a sequence", {"\x1b[1;5Az"}, "<C-Up>z"},
  });
}

// An X10 report carries exactly three raw bytes after the M, so in ESC [M !!2 the blank and both
// exclamation marks go and the 2 remains. Those bytes need not be valid UTF-8, as the \xff case
// shows.
TEST(KeyDecoder, ReportsAndRepliesAreConsumedWhole) {
  expect_cases({
      {"SGR mouse report", {"1\x1b[<0;10;10M2"}, "12"},
      {"X10 mouse report", {"1\x1b[M !!2"}, "12"},
      {"X10 report far right", {"\x1b[M\xff\xff\xff" "3"}, "3"},
      {"OSC title ended by BEL", {"\x1b]0;title\x07" "4"}, "4"},
      {"OSC colour reply ended by ST", {"\x1b]11;rgb:0000/0000/0000\x1b\\5"}, "5"},
      {"DCS reply", {"\x1bP1$r0m\x1b\\6"}, "6"},
      {"APC string", {"\x1b_abc\x1b\\7"}, "7"},
      {"cursor position report", {"\x1b[24;80R8"}, "8"},
      {"device attributes", {"\x1b[?1;2c9"}, "9"},
      {"bracketed paste mark", {"\x1b[200~"}, ""},
      {"unknown final byte", {"\x1b[5x"}, ""},
      {"longer than any key", {"\x1b[" + std::string(300, ';') + "~z"}, "z"},
      {"sequence cut short by quiet", {"\x1b[27;2", "1"}, "1"},
      {"string cut short by quiet", {"\x1b]0;ab", "c"}, "c"},
  });
}

// The byte that cuts a sequence is itself decoded, while the unfinished part is dropped. Inside
// OSC an ESC might begin the ST terminator; followed by x instead of a backslash, it is read
// afresh as <Esc><A-x>.
TEST(KeyDecoder, NoSequenceSwallowsCtrlCEnterOrEsc) {
  expect_cases({
      {"Ctrl-C inside CSI", {"\x1b[1;\x03"}, "<C-c>"},
      {"Ctrl-C inside a mouse report", {"\x1b[M \x03"}, "<C-c>"},
      {"Enter inside OSC", {"\x1b]0;ti\r"}, "<Enter>"},
      {"Ctrl-C inside DCS", {"\x1bPab\x03"}, "<C-c>"},
      {"Esc inside CSI", {"\x1b[1\x1b"}, "<Esc>"},
      {"Esc inside OSC", {"\x1b]0;t\x1bx"}, "<Esc><A-x>"},
      {"a character beyond ASCII cuts CSI", {"\x1b[1\xc3\xa9"}, "é"},
  });
}

TEST(KeyDecoder, Latin1WhereTheTerminalIsNotUtf8) {
  // Calls decode_writes directly because expect_cases cannot turn UTF-8 off. The single byte \xe9
  // becomes é, which is described in UTF-8, and \x85, a C1 control in Latin-1, gives nothing.
  EXPECT_EQ(described(decode_writes({"\xe9" "1\x85"}, /*utf8=*/false)), "é1");
}

}  // namespace
}  // namespace quill
