#include "console/answer_subjects.h"

#include <array>

namespace quill {
namespace {

// The parts the children's and dependants' steps name (Console::AskingFor).
constexpr std::string_view kYoungChildren = "young children";
constexpr std::string_view kInfirmChildren = "infirm children";
constexpr std::string_view kSchedule6 = "Schedule 6";

// Children born in 1974 or later: the count and names on page 3 (or the
// Special's personal amounts), the Ontario tax reduction's count, Schedule
// 7's eligible children (line 545) and young children (line 546), and the
// Ontario sales tax credit's count (line 566) on either Ontario form.
constexpr std::array kChildren{
    SubjectQuestion{"Do you have any dependent children ?", "Y or N"},
    SubjectQuestion{"claiming that were born in", "or later.", kYoungChildren},
    SubjectQuestion{"What is the name of child #", "?", kYoungChildren},
    SubjectQuestion{"Number of dependent children born in", "or later"},
    SubjectQuestion{"(line 545 on schedule 7)"},
    SubjectQuestion{"Number of children born in", "(line 546)"},
    SubjectQuestion{"Are you claiming for dependent children ?", "Y or N"},
    SubjectQuestion{"How many dependent children are you claiming ? (line 566)"},
};

// The spouse: the married amount's questions and income, Schedule 2's
// details of the spouse's income, the spouse's net income of the family
// income (Ontario credits and Schedule 7, or the GST screen), and the
// spouse's claims on the Ontario credit forms and O.H.O.S.P.
constexpr std::array kSpouse{
    SubjectQuestion{"AND supported spouse in", "Y or N"},
    SubjectQuestion{"Was spouse's NET income (from line 236 on their return) over"},
    SubjectQuestion{"Was spouse's NET income over"},
    SubjectQuestion{"Enter spouse's NET income"},
    SubjectQuestion{"Complete Schedule 2 - Amounts Transferred from Spouse?", "Y or N"},
    SubjectQuestion{"Pension income eligible amount", "(line 1)"},
    SubjectQuestion{"Old age security", "(line 2)"},
    SubjectQuestion{"C.P.P. benefits", "(line 3)"},
    SubjectQuestion{"Total of all other income", "(line 4)"},
    SubjectQuestion{"Total deductions from income", "(line 6)"},
    SubjectQuestion{"Add: Forward averaging withdrawal", "(line 8)"},
    SubjectQuestion{"Deductions from Net income", "(line 10)"},
    SubjectQuestion{"Spouse's C.P.P. contributions", "(line 13)"},
    SubjectQuestion{"Spouse's U.I.C. premiums", "(line 14)"},
    SubjectQuestion{"Was your spouse 65 years of age or over ?", "Y or N"},
    SubjectQuestion{"Was your spouse disabled ?", "Y or N"},
    SubjectQuestion{"Spouse's education or tuition fees"},
    SubjectQuestion{"Spouse's exempt income"},
    SubjectQuestion{"Your Spouse's Net Income"},
    SubjectQuestion{"Do you have an additional claim for spouse ?", "Y or N"},
    SubjectQuestion{"Are you claiming income for spouse as well ?", "Y or N"},
    SubjectQuestion{"Your spouse's contribution to their plan"},
};

// Dependants who are infirm or disabled: the infirm children and the
// infirm dependants of Schedule 6, the disability amount transferred from
// a dependant (line 318), and the Ontario tax reduction's count of
// disabled dependants.
constexpr std::array kInfirmDependants{
    SubjectQuestion{"Are you claiming children that are infirm ?", "Y or N"},
    SubjectQuestion{"How many infirm children are you claiming", "?", kInfirmChildren},
    SubjectQuestion{"Are you claiming dependants 19 years of age and/or infirm ?", "Y or N", kSchedule6},
    SubjectQuestion{"How many additional dependants are you claiming", "?", kSchedule6},
    SubjectQuestion{"Are you claiming Disability Amount for Dependant ?", "Y or N"},
    SubjectQuestion{"Disability amount for dependant", "(line 318)"},
    SubjectQuestion{"Number of disabled dependants"},
};

// The filer's CPP contributions through employment: Schedule 8's, then
// line 308.
constexpr std::array kEmployeeCpp{
    SubjectQuestion{"Your contributions through employment"},
    SubjectQuestion{"Canada Pension Plan contributions", "(line 308)"},
};

// Income from foreign sources: Schedule 5's, then Schedule 1's net
// foreign income (line 508) for the foreign tax credit.
constexpr std::array kForeignIncome{
    SubjectQuestion{"Total income from Foreign Sources"},
    SubjectQuestion{"Total Net Foreign Income", "(line 508)"},
};

constexpr std::array kSubjects{
    Subject{"children", kChildren},
    Subject{"spouse", kSpouse},
    Subject{"infirm or disabled dependants", kInfirmDependants},
    Subject{"CPP contributions through employment", kEmployeeCpp},
    Subject{"foreign income", kForeignIncome},
};

bool asks(const SubjectQuestion& q, const Answer& answer) {
  const std::string_view caption = answer.question;
  return answer.part == q.part && caption.size() >= q.opens.size() + q.closes.size() &&
         caption.starts_with(q.opens) && caption.ends_with(q.closes);
}

}  // namespace

std::span<const Subject> answer_subjects() { return kSubjects; }

std::optional<std::size_t> subject_of(const Answer& answer) {
  for (std::size_t i = 0; i < kSubjects.size(); ++i)
    for (const SubjectQuestion& q : kSubjects[i].questions)
      if (asks(q, answer)) return i;
  return std::nullopt;
}

}  // namespace quill
