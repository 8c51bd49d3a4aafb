#include <gtest/gtest.h>

#include "platform/key_script.h"

namespace quill {
namespace {

std::string round_trip(std::string_view script) {
  std::string out;
  for (const ScriptStep& step : parse_key_script(script)) out += describe_step(step);
  return out;
}

TEST(KeyScript, ReadsCharactersNamedKeysAndLineEnds) {
  const auto steps = parse_key_script("1,5\n<Esc><S-Esc><F10><lt>é<A-x><Resize 70x20><C-c>");
  ASSERT_EQ(steps.size(), 12u);
  EXPECT_EQ(steps[3].key.ch, ascii::enter);
  EXPECT_TRUE(steps[4].key.is_plain_esc());
  EXPECT_TRUE(steps[5].key.shift);
  EXPECT_EQ(steps[6].key.scan, scan::f10);
  EXPECT_EQ(steps[7].key.ch, U'<');
  EXPECT_EQ(steps[8].key.ch, U'é');
  EXPECT_TRUE(steps[9].key.alt);
  EXPECT_EQ(steps[10].kind, ScriptStep::Kind::resize);
  EXPECT_EQ(steps[11].kind, ScriptStep::Kind::ctrl_break);
  EXPECT_EQ(steps[10].size.columns, 70);

  EXPECT_EQ(round_trip("12\r\nab<Left><S-F1>"), "12<Enter>ab<Left><S-F1>");
}

TEST(KeyScript, CommentLinesGiveNoKeys) {
  EXPECT_EQ(round_trip("<# page 1 >\n1500\n   <# line 104>\n250<# line 113>\n"),
            "1500<Enter>250<Enter>");
}

TEST(KeyScript, NamesTheLineOfAnUnknownKey) {
  for (const char* bad : {"12\n<Foo>", "12\n3 < 4", "<Resize 80>", "<S->"}) {
    try {
      parse_key_script(bad);
      ADD_FAILURE() << bad;
    } catch (const KeyScriptError& error) {
      EXPECT_NE(std::string(error.what()).find("line"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace quill
