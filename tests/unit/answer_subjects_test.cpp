// The subjects of a correction against the questions the screens really
// ask: whole returns of both forms are typed and the answers they record
// are matched to the table, so that a caption typed wrong in the table, a
// question the form no longer asks, or a question dropped from its subject
// shows here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/answer_subjects.h"
#include "golden.h"
#include "harness.h"
#include "interview_keys.h"
#include "special_keys.h"

namespace quill {
namespace {

using testing::Page1Keys;
using testing::Page2Keys;
using testing::Page3Keys;
using testing::Page4Keys;
using testing::SpecialKeys;

// A T1 GENERAL beside the examples: a spouse with no income to speak of,
// the equivalent-to-married amount claimed on Schedule 6 all the same
// (with its warning) with a young dependant, a disability amount
// transferred from a dependant, a treaty-exempt part of line 256, and the
// GST screen asking the spouse's income.
std::string general_equivalent_and_dependant() {
  Page1Keys p1;
  p1.amounts = {{101, "30000"}};
  Page2Keys p2;
  p2.amounts = {{256, "300"}};
  p2.line256_portion = "100\n";
  Page3Keys p3;
  p3.married = "yn" "x";
  p3.schedule6 = "y" "y" "y" "n" "1000\n" "x" "1\n" "KIM\n" "0\n" "n" "x";
  p3.disability_dependant = "y";
  p3.amounts = {{318, "500"}};
  return "abc" "g" + p1.script() + p2.script() + p3.script() + Page4Keys{}.script();
}

// A T1 SPECIAL of a single person of 65 claiming the equivalent-to-married
// amount for a relative with no income.
std::string special_equivalent() {
  SpecialKeys k;
  k.age = "y";
  k.equivalent = "y" "n" "x";
  return "abc" "s" + k.script();
}

struct Asked {
  std::string run;
  Answer answer;
};

// Every answer the returns above, the examples and the golden returns
// recorded, with the run that asked it.
const std::vector<Asked>& asked_answers() {
  static const std::vector<Asked> all = [] {
    const std::vector<std::pair<std::string, std::string>> runs = {
        {"examples/general_full.keys", testing::example("general_full.keys")},
        {"examples/general_return.keys", testing::example("general_return.keys")},
        {"examples/general_simple.keys", testing::example("general_simple.keys")},
        {"examples/special_full.keys", testing::example("special_full.keys")},
        {"examples/special_seniors.keys", testing::example("special_seniors.keys")},
        {"golden/general_full.keys", testing::golden("general_full.keys")},
        {"golden/general_minimal.keys", testing::golden("general_minimal.keys")},
        {"golden/general_seniors.keys", testing::golden("general_seniors.keys")},
        {"the equivalent-to-married amount and a dependant", general_equivalent_and_dependant()},
        {"a single person of 65 on the T1 SPECIAL", special_equivalent()},
    };
    std::vector<Asked> answers;
    for (const auto& [name, keys] : runs) {
      testing::StepHarness h(keys);
      h.run(testing::StartUpAndOneReturn);
      const std::vector<Answer>& given = h.session().console.answers().answers();
      EXPECT_GT(given.size(), 40u) << name << " did not run its return";
      for (const Answer& a : given) answers.push_back({name, a});
    }
    return answers;
  }();
  return all;
}

TEST(AnswerSubjects, EveryQuestionOfTheTableIsOneTheFormAsks) {
  for (const Subject& subject : answer_subjects()) {
    for (const auto* questions : {&subject.facts, &subject.depending}) {
      for (const SubjectQuestion& q : *questions) {
        bool asked = false;
        for (const Asked& a : asked_answers()) asked = asked || asks(q, a.answer);
        EXPECT_TRUE(asked) << subject.name << ": no question asked opens with \"" << q.opens
                           << "\" and closes with \"" << q.closes << "\" for the part \"" << q.part << "\"";
      }
    }
  }
}

// A caption as the screen shows it, its runs of blanks taken as one.
std::string words(std::string_view caption) {
  std::string out;
  for (char ch : trimmed(caption))
    if (ch != ' ' || !out.ends_with(' ')) out += ch;
  return out;
}

// The subjects named in `names` ("the spouse|the spouse's net income").
Subjects named(std::string_view names) {
  Subjects found;
  while (!names.empty()) {
    const std::size_t bar = names.find('|');
    const std::string_view name = names.substr(0, bar);
    bool known = false;
    for (std::size_t i = 0; i < answer_subjects().size(); ++i)
      if (answer_subjects()[i].name == name) found.set(i), known = true;
    EXPECT_TRUE(known) << "no subject named " << name;
    names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
  }
  return found;
}

// The names of `subjects`, as named() reads them.
std::string names_of(Subjects subjects) {
  std::string out;
  for (std::size_t i = 0; i < answer_subjects().size(); ++i)
    if (subjects.test(i)) out += (out.empty() ? "" : "|") + std::string(answer_subjects()[i].name);
  return out;
}

// Questions as the returns ask them (their blanks taken as one) and the
// subjects each belongs to: those whose fact it states, a change of it
// carried to their later questions, and those it only depends on.
struct Belongs {
  std::string_view caption;
  std::string_view part;
  std::string_view states;
  std::string_view depends = {};
};

constexpr std::string_view kEmployment = "employment income";
constexpr std::string_view kForeign = "foreign income";
constexpr std::string_view kCpp = "CPP through employment";
constexpr std::string_view kAge = "age 65 or over";
constexpr std::string_view kSpouse = "the spouse";
constexpr std::string_view kSpouseIncome = "the spouse's net income";
constexpr std::string_view kChildren = "dependent children";
constexpr std::string_view kInfirm = "infirm children";
constexpr std::string_view kDependants = "other dependants";
constexpr std::string_view kInfirmOrDependants = "infirm children|other dependants";

const Belongs kBelongs[] = {
    {"from Box 14 on all T4 slips (line 101)", "", kEmployment},
    {"Pensionable earnings from employment", "", kCpp, kEmployment},
    {"Your contributions through employment", "", kCpp, kEmployment},
    {"Canada Pension Plan contributions (line 308)", "", kCpp, kEmployment},
    {"Unemployment Insurance payments (line 312)", "", "", kEmployment},

    {"Total income from Foreign Sources", "", kForeign},
    {"under a tax treaty ?", "", kForeign},
    {"Income tax paid to Foreign country (line 507)", "", kForeign},
    {"Total Net Foreign Income (line 508)", "", kForeign},
    {"Additional Foreign Tax Credit (line 511)", "", kForeign},
    {"Subtract: Provincial Foreign Tax Credit from form T2036", "", kForeign},

    {"Claiming for Age amount (65 or older) ? Y or N", "", kAge},
    {"Claiming for Old Age amount (65 or older) ? Y or N", "", kAge},
    {"Eligible pension income amount (line 314)", "", "", kAge},
    {"<B> Form for Seniors", "", "", kAge},

    {"AND supported spouse in 1992 ? Y or N", "", kSpouse},
    {"Was spouse's NET income (from line 236 on their return) over $538.00 ?", "", kSpouseIncome},
    {"Was spouse's NET income over $5,918.00 ?", "", kSpouseIncome},
    {"Enter spouse's NET income", "", kSpouseIncome},
    {"Complete Schedule 2 - Amounts Transferred from Spouse? Y or N", "", "", kSpouse},
    {"Pension income eligible amount (line 1)", "", kSpouseIncome, kSpouse},
    {"Old age security (line 2)", "", kSpouseIncome, kSpouse},
    {"C.P.P. benefits (line 3)", "", kSpouseIncome, kSpouse},
    {"Total of all other income (line 4)", "", kSpouseIncome, kSpouse},
    {"Total deductions from income (line 6)", "", kSpouseIncome, kSpouse},
    {"Add: Forward averaging withdrawal (line 8)", "", "", kSpouse},
    {"Deductions from Net income (line 10)", "", "", kSpouse},
    {"Spouse's C.P.P. contributions (line 13)", "", "", kSpouse},
    {"Spouse's U.I.C. premiums (line 14)", "", "", kSpouse},
    {"Was your spouse 65 years of age or over ? Y or N", "", "", kSpouse},
    {"Was your spouse disabled ? Y or N", "", "", kSpouse},
    {"Spouse's education or tuition fees", "", "", kSpouse},
    {"Spouse's exempt income", "", "", kSpouse},
    {"Are you claiming for Equivalent to Married Amount ? Y or N", "Schedule 6", "", kSpouse},
    {"Do you have an additional claim for spouse ? Y or N", "", "", kSpouse},
    {"Are you claiming income for spouse as well ? Y or N", "", "", kSpouse},
    {"Your spouse's contribution to their plan", "", "", kSpouse},
    {"Your Spouse's Net Income (line 2)", "", kSpouseIncome, kSpouse},
    {"Your Spouse's Net Income", "", kSpouseIncome, kSpouse},

    {"Do you have any dependent children ? Y or N", "", kChildren},
    {"claiming that were born in 1974 or later.", "young children", kChildren},
    {"What is the name of child # 1 ?", "young children", "", kChildren},
    {"What is BOB's income ?", "young children", "", kChildren},
    {"Are you claiming children that are infirm ? Y or N", "", kInfirm},
    {"How many infirm children are you claiming ?", "infirm children", kInfirm},
    {"What is the name of child # 1 ?", "infirm children", "", kInfirm},
    {"What is CAL's income ?", "infirm children", "", kInfirm},
    {"claiming that were born in 1974 or later.", "Schedule 6", kDependants},
    {"What is the name of dependant # 1 ?", "Schedule 6", "", kDependants},
    {"What is KIM's income ?", "Schedule 6", "", kDependants},
    {"Are you claiming dependants 19 years of age and/or infirm ? Y or N", "Schedule 6", kDependants},
    {"How many additional dependants are you claiming ?", "Schedule 6", kDependants},
    {"What is GRANDMA's income ?", "Schedule 6", "", kDependants},
    {"Are you claiming Disability Amount for Dependant ? Y or N", "", kDependants},
    {"Disability amount for dependant (line 318)", "", kDependants},
    {"Number of dependent children born in 1974 or later", "", kChildren, kInfirmOrDependants},
    {"Number of disabled dependants", "", "", kInfirmOrDependants},
    {"(line 545 on schedule 7)", "", kChildren},
    {"Number of children born in 1986 or later (line 546)", "", kChildren},
    {"Child care expenses (line 550)", "", "", kChildren},
    {"Are you claiming for dependent children ? Y or N", "", kChildren, kInfirmOrDependants},
    {"How many dependent children are you claiming ? (line 566)", "", kChildren, kInfirmOrDependants},

    // Questions about none: the same words in other places, another
    // person's income, and figures the facts above leave as they are.
    {"Other employment income (line 104)", "", ""},
    {"Child care expenses (line 214)", "", ""},
    {"Was relative's income over $538.00 ?", "Schedule 6", ""},
    {"Enter spouse's income", "Schedule 6", ""},
    {"Are you claiming Equivalent-to-married amount ? Y or N", "", ""},
    {"Other supporting Person's Net Income (line 3)", "", ""},
    {"Enter Child Tax Credit Prepayment (line 15)", "", ""},
    {"Your contributions to plan", "", ""},
    {"Are you claiming Disability Amount for Yourself ? Y or N", "", ""},
};

TEST(AnswerSubjects, EachQuestionAskedBelongsToTheSubjectsOfItsFacts) {
  for (const Belongs& b : kBelongs) {
    SCOPED_TRACE(std::string(b.caption) + (b.part.empty() ? "" : " (" + std::string(b.part) + ")"));
    const Subjects states = named(b.states);
    const Subjects about = states | named(b.depends);
    int found = 0;
    for (const Asked& a : asked_answers()) {
      if (words(a.answer.question) != b.caption || a.answer.part != b.part) continue;
      ++found;
      EXPECT_EQ(names_of(facts_stated_by(a.answer)), names_of(states)) << a.run;
      EXPECT_EQ(names_of(subjects_of(a.answer)), names_of(about)) << a.run;
    }
    EXPECT_GT(found, 0) << "never asked";
  }
}

}  // namespace
}  // namespace quill
