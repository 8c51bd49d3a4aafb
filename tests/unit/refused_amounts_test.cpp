// Typed amounts that are not numbers, or too large to be one, are refused
// where they are typed: the warning, a line saying why, and the whole row
// asked again, on both forms; the answers keep only the line taken.

#include <gtest/gtest.h>

#include <string>

#include "both_forms/dependent_children.h"
#include "federal/general_page1.h"
#include "harness.h"
#include "interview_keys.h"
#include "special/special_income_page.h"
#include "special_keys.h"

namespace quill {
namespace {

using testing::find_row;
using testing::Page1Keys;
using testing::row_of;
using testing::SpecialKeys;
using testing::StepHarness;
using Ending = StepHarness::Ending;

// 77 characters: the whole notice stands on the row under the entry.
constexpr const char* kDigitsOnly = "Digits only, with no $ or commas (for example 1250.50) - please type it again";
constexpr const char* kTooLarge = "The amount is too large - please enter the amount again";

// The page of a form that asks line 101 first, with `line101` typed there.
struct Form {
  const char* name;
  std::string (*keys)(const std::string& line101);
  void (*page)(Session&);
};

std::string general_keys(const std::string& line101) {
  Page1Keys k;
  k.amounts = {{101, line101}};
  return k.script();
}

std::string special_keys(const std::string& line101) {
  SpecialKeys k;
  k.amounts = {{101, line101}};
  return k.income_page();
}

void special_income_page(Session& s) {
  s.ret.return_form = "SPECIAL";
  SpecialIncomePage(s);
}

const Form kForms[] = {
    {"GENERAL", general_keys, GeneralPage1},
    {"SPECIAL", special_keys, special_income_page},
};

TEST(RefusedAmounts, AMisreadOrTooLargeAmountIsAskedAgainOnBothForms) {
  struct Case {
    const char* typed;
    const char* refusal;  // on one row, from column 1 under the entry
  };
  const Case cases[] = {
      {"1,250", kDigitsOnly}, {"$100", kDigitsOnly},  {"12a34", kDigitsOnly}, {"12.50abc", kDigitsOnly},
      {"1.2.3", kDigitsOnly}, {"abc", kDigitsOnly},   {"  -", kDigitsOnly},   {"3e", kDigitsOnly},
      {"1 000", kDigitsOnly}, {"1e15", kTooLarge},    {"-1e15", kTooLarge},   {"1e400", kTooLarge},
  };
  for (const Form& form : kForms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(form.name) + ": " + c.typed);
      StepHarness h(form.keys(std::string(c.typed) + "\n45000"));
      ASSERT_EQ(h.run(form.page), Ending::returned);
      EXPECT_EQ(h.ret().line101, 45000);

      const Screen* seen = h.first_seen_showing("(line 104)");
      ASSERT_NE(seen, nullptr);
      const int typed = find_row(*seen, "(line 101)");
      ASSERT_NE(typed, 0);
      const std::string refused_row = row_of(*seen, typed);
      ASSERT_TRUE(refused_row.ends_with("$" + std::string(c.typed)));
      const std::string asked = refused_row.substr(0, refused_row.size() - std::string(c.typed).size());
      EXPECT_EQ(row_of(*seen, typed + 1), c.refusal);
      // The refusal takes two rows: the notice, then the row asked again.
      const int again = typed + 2;
      // The row asked again: its caption in its colours, "$" at its column.
      EXPECT_EQ(row_of(*seen, again), asked + "45000");
      for (int column = 1; column <= static_cast<int>(asked.size()); ++column)
        EXPECT_EQ(seen->at(again, column), seen->at(typed, column)) << column;

      // The two-tone warning, once, as the line was refused.
      const auto& tones = h.terminal().tones();
      int warnings = 0;
      for (std::size_t i = 0; i + 1 < tones.size(); ++i)
        if (tones[i].hertz == 1000 && tones[i + 1].hertz == 500) ++warnings;
      EXPECT_EQ(warnings, 1);

      // Only the line taken is an answer.
      const auto& answers = h.session().console.answers().answers();
      ASSERT_FALSE(answers.empty());
      EXPECT_EQ(answers.front().line, "45000");
      const std::string caption = asked.substr(0, asked.find_last_not_of(" $") + 1);
      EXPECT_EQ(answers.front().asked, caption.substr(caption.find_first_not_of(' ')));
      EXPECT_EQ(answers[1].line, "");
    }
  }
}

TEST(RefusedAmounts, AnAmountThatIsANumberIsTakenAtOnce) {
  const struct {
    const char* typed;
    double value;
  } cases[] = {
      {"", 0}, {"1e5", 100000}, {"1D3", 1000}, {"-.5", -0.5}, {"  42  ", 42},
  };
  for (const Form& form : kForms) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(form.name) + ": \"" + c.typed + "\"");
      StepHarness h(form.keys(c.typed));
      ASSERT_EQ(h.run(form.page), Ending::returned);
      EXPECT_EQ(h.ret().line101, c.value);
      const Screen* seen = h.first_seen_showing("(line 104)");
      ASSERT_NE(seen, nullptr);
      EXPECT_EQ(find_row(*seen, "please type it again"), 0);
      EXPECT_EQ(find_row(*seen, "please enter the amount again"), 0);
    }
  }
}

TEST(RefusedAmounts, ACountAskedByItsPromptIsAskedAgainWithIt) {
  // The prompt is written by the entry itself, after a caption of its own.
  StepHarness h("12 children\n0\nn" "x");
  ASSERT_EQ(h.run(DependentChildren), Ending::returned);
  EXPECT_EQ(h.ret().children_count, 0);
  const Screen* seen = h.seen_showing("Are you claiming children that are infirm");
  ASSERT_NE(seen, nullptr);
  const int typed = find_row(*seen, "claiming that were born in 1974 or later.  12 children");
  ASSERT_NE(typed, 0);
  EXPECT_EQ(row_of(*seen, typed + 1), kDigitsOnly);
  EXPECT_EQ(row_of(*seen, typed + 2), "claiming that were born in 1974 or later.  0");
}

}  // namespace
}  // namespace quill
