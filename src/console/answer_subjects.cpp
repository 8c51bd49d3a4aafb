#include "console/answer_subjects.h"

#include <algorithm>
#include <array>

namespace quill {
namespace {

// The parts the children's and dependants' steps name (Console::AskingFor).
constexpr std::string_view kYoungChildren = "young children";
constexpr std::string_view kInfirmChildren = "infirm children";
constexpr std::string_view kSchedule6 = "Schedule 6";

// A child's or a dependant's income, asked by name.
constexpr std::string_view kWhatIs = "What is ";
constexpr std::string_view kIncome = "'s income  ?";

// Questions of more than one subject, joined into one subject's list.
template <std::size_t... N>
constexpr auto joined(const std::array<SubjectQuestion, N>&... parts) {
  std::array<SubjectQuestion, (N + ...)> all{};
  auto at = all.begin();
  ((at = std::ranges::copy(parts, at).out), ...);
  return all;
}

// The CPP paid through employment, which Schedule 8 counts against the
// contribution on self-employment earnings and line 308 claims, and the
// pensionable earnings it was paid on.
constexpr std::array kEmployeeCpp{
    SubjectQuestion{"Pensionable earnings from employment"},
    SubjectQuestion{"Your contributions through employment"},
    SubjectQuestion{"Canada Pension Plan contributions", "(line 308)"},
};

// Employment income on the T4 slips, which the CPP and the U.I. premiums
// are paid on and limited by. Lines 102 and 104 are left out: commissions
// are already in line 101, and other employment income bears no
// contributions.
constexpr std::array kEmploymentFacts{
    SubjectQuestion{"from Box 14 on all T4 slips", "(line 101)"},
};
constexpr auto kEmploymentDepending =
    joined(kEmployeeCpp, std::array{SubjectQuestion{"Unemployment Insurance payments", "(line 312)"}});

// Income from foreign sources: Schedule 5's, the part of line 256 exempt
// under a tax treaty (taken off it for the credit), and the foreign tax
// credits it allows: Schedule 1's tax paid and net foreign income (lines
// 507 and 508), the surtax's additional credit (line 511) and Ontario's.
constexpr std::array kForeignIncome{
    SubjectQuestion{"Total income from Foreign Sources"},
    SubjectQuestion{"under a tax treaty ?"},
    SubjectQuestion{"Income tax paid to Foreign country", "(line 507)"},
    SubjectQuestion{"Total Net Foreign Income", "(line 508)"},
    SubjectQuestion{"Additional Foreign Tax Credit", "(line 511)"},
    SubjectQuestion{"Subtract: Provincial Foreign Tax Credit from form T2036"},
};

// The filer's age: from 65 a pension qualifies for the pension income
// amount (line 314) in more of its kinds, and the seniors' Ontario tax
// credit form is theirs.
constexpr std::array kAgeFacts{
    SubjectQuestion{"Claiming for Age amount (65 or older) ?", "Y or N"},
    SubjectQuestion{"Claiming for Old Age amount (65 or older) ?", "Y or N"},
};
constexpr std::array kAgeDepending{
    SubjectQuestion{"Eligible pension income amount", "(line 314)"},
    SubjectQuestion{"<B> Form for Seniors"},
};

// The spouse's net income on Schedule 2 (line 5 less line 6), and where
// the family income takes it (Schedule 7, the Ontario credits, the GST
// screen).
constexpr std::array kSchedule2SpouseIncome{
    SubjectQuestion{"Pension income eligible amount", "(line 1)"},
    SubjectQuestion{"Old age security", "(line 2)"},
    SubjectQuestion{"C.P.P. benefits", "(line 3)"},
    SubjectQuestion{"Total of all other income", "(line 4)"},
    SubjectQuestion{"Total deductions from income", "(line 6)"},
};
constexpr std::array kFamilySpouseIncome{
    SubjectQuestion{"Your Spouse's Net Income"},
};

// The spouse's net income, wherever it is asked: the married amount's two
// limits and the income itself, Schedule 2's and the family income's.
constexpr auto kSpouseIncome = joined(
    std::array{
        SubjectQuestion{"Was spouse's NET income (from line 236 on their return) over"},
        SubjectQuestion{"Was spouse's NET income over"},
        SubjectQuestion{"Enter spouse's NET income"},
    },
    kSchedule2SpouseIncome, kFamilySpouseIncome);

// Whether there is a spouse: Schedule 2's transfer from the spouse, the
// equivalent-to-married amount of Schedule 6 (claimed by those without
// one), the spouse's sales tax credit (line 596) and O.H.O.S.P. claim on
// either Ontario credit form, and the spouse's net income of the family
// income. The married amount's own questions are opened or closed by it.
constexpr std::array kSpouseFacts{
    SubjectQuestion{"AND supported spouse in", "Y or N"},
};
constexpr auto kSpouseDepending = joined(
    std::array{SubjectQuestion{"Complete Schedule 2 - Amounts Transferred from Spouse?", "Y or N"}},
    kSchedule2SpouseIncome,
    std::array{
        SubjectQuestion{"Add: Forward averaging withdrawal", "(line 8)"},
        SubjectQuestion{"Deductions from Net income", "(line 10)"},
        SubjectQuestion{"Spouse's C.P.P. contributions", "(line 13)"},
        SubjectQuestion{"Spouse's U.I.C. premiums", "(line 14)"},
        SubjectQuestion{"Was your spouse 65 years of age or over ?", "Y or N"},
        SubjectQuestion{"Was your spouse disabled ?", "Y or N"},
        SubjectQuestion{"Spouse's education or tuition fees"},
        SubjectQuestion{"Spouse's exempt income"},
        SubjectQuestion{"Are you claiming for Equivalent to Married Amount ?", "Y or N", kSchedule6},
        SubjectQuestion{"Do you have an additional claim for spouse ?", "Y or N"},
        SubjectQuestion{"Are you claiming income for spouse as well ?", "Y or N"},
        SubjectQuestion{"Your spouse's contribution to their plan"},
    },
    kFamilySpouseIncome);

// The Ontario counts of children and dependants: the tax reduction's
// children born in 1974 or later and disabled dependants, and the sales
// tax credit's dependent children (line 566). The infirm children and the
// dependants of Schedule 6 are counted in them with the children.
constexpr SubjectQuestion kOntarioChildren{"Number of dependent children born in", "or later"};
constexpr SubjectQuestion kOntarioDisabled{"Number of disabled dependants"};
constexpr SubjectQuestion kClaimingChildren{"Are you claiming for dependent children ?", "Y or N"};
constexpr SubjectQuestion kLine566{"How many dependent children are you claiming ? (line 566)"};

// The dependent children born in 1974 or later: their count on page 3
// (or the Special's personal amounts), the Ontario tax reduction's,
// Schedule 7's eligible and young children (lines 545 and 546) and the
// Ontario sales tax credit's (line 566) on either credit form. A count
// changed, each child's name and income are asked again, as is the child
// care that line 550 limits by the young children.
constexpr std::array kChildrenFacts{
    SubjectQuestion{"Do you have any dependent children ?", "Y or N"},
    SubjectQuestion{"claiming that were born in", "or later.", kYoungChildren},
    kOntarioChildren,
    SubjectQuestion{"(line 545 on schedule 7)"},
    SubjectQuestion{"Number of children born in", "(line 546)"},
    kClaimingChildren,
    kLine566,
};
constexpr std::array kChildrenDepending{
    SubjectQuestion{"What is the name of child #", "?", kYoungChildren},
    SubjectQuestion{kWhatIs, kIncome, kYoungChildren},
    SubjectQuestion{"Child care expenses", "(line 550)"},
};

// The infirm children: their names and incomes, and the Ontario counts.
constexpr std::array kInfirmChildrenFacts{
    SubjectQuestion{"Are you claiming children that are infirm ?", "Y or N"},
    SubjectQuestion{"How many infirm children are you claiming", "?", kInfirmChildren},
};
constexpr std::array kInfirmChildrenDepending{
    SubjectQuestion{"What is the name of child #", "?", kInfirmChildren},
    SubjectQuestion{kWhatIs, kIncome, kInfirmChildren},
    kOntarioChildren, kOntarioDisabled, kClaimingChildren, kLine566,
};

// The other dependants of Schedule 6, young or 19 and over or infirm,
// and the disability amount transferred from a dependant (line 318):
// their names and incomes, and the Ontario counts.
constexpr std::array kDependantsFacts{
    SubjectQuestion{"claiming that were born in", "or later.", kSchedule6},
    SubjectQuestion{"Are you claiming dependants 19 years of age and/or infirm ?", "Y or N", kSchedule6},
    SubjectQuestion{"How many additional dependants are you claiming", "?", kSchedule6},
    SubjectQuestion{"Are you claiming Disability Amount for Dependant ?", "Y or N"},
    SubjectQuestion{"Disability amount for dependant", "(line 318)"},
};
constexpr std::array kDependantsDepending{
    SubjectQuestion{"What is the name of dependant #", "?", kSchedule6},
    SubjectQuestion{kWhatIs, kIncome, kSchedule6},
    kOntarioChildren, kOntarioDisabled, kClaimingChildren, kLine566,
};

constexpr std::array kSubjects{
    Subject{"employment income", kEmploymentFacts, kEmploymentDepending},
    Subject{"foreign income", kForeignIncome},
    Subject{"CPP through employment", kEmployeeCpp},
    Subject{"age 65 or over", kAgeFacts, kAgeDepending},
    Subject{"the spouse", kSpouseFacts, kSpouseDepending},
    Subject{"the spouse's net income", kSpouseIncome},
    Subject{"dependent children", kChildrenFacts, kChildrenDepending},
    Subject{"infirm children", kInfirmChildrenFacts, kInfirmChildrenDepending},
    Subject{"other dependants", kDependantsFacts, kDependantsDepending},
};
static_assert(kSubjects.size() <= Subjects().size());

bool asks_any(std::span<const SubjectQuestion> questions, const Answer& answer) {
  return std::ranges::any_of(questions, [&answer](const SubjectQuestion& q) { return asks(q, answer); });
}

}  // namespace

std::span<const Subject> answer_subjects() { return kSubjects; }

bool asks(const SubjectQuestion& q, const Answer& answer) {
  const std::string_view caption = answer.question;
  return answer.part == q.part && caption.size() >= q.opens.size() + q.closes.size() &&
         caption.starts_with(q.opens) && caption.ends_with(q.closes);
}

Subjects facts_stated_by(const Answer& answer) {
  Subjects found;
  for (std::size_t i = 0; i < kSubjects.size(); ++i)
    if (asks_any(kSubjects[i].facts, answer)) found.set(i);
  return found;
}

Subjects subjects_of(const Answer& answer) {
  Subjects found = facts_stated_by(answer);
  for (std::size_t i = 0; i < kSubjects.size(); ++i)
    if (asks_any(kSubjects[i].depending, answer)) found.set(i);
  return found;
}

}  // namespace quill
