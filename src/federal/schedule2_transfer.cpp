#include "federal/schedule2_transfer.h"

#include <algorithm>
#include <string>

#include "screen/dialogue.h"

namespace quill {

namespace {
// The spouse's pension income amount is at most 1,000 dollars.
constexpr double kPensionAmountMax = 1000;
}  // namespace

// The lines are computed in order of dependence, so moving one up would make it read a value from
// the previous call.
void ComputeSchedule2(TaxReturn& r, const TaxYearParameters& year) {
  // Section A, in the schedule's own order of addition.
  r.sched2_line5 = r.sched2_line2 + r.sched2_line1 + r.sched2_line3 + r.sched2_line4;
  r.sched2_line7 = std::max(r.sched2_line5 - r.sched2_line6, 0.0);
  r.sched2_line9 = r.sched2_line8 + r.sched2_line7;
  r.sched2_line11 = std::max(r.sched2_line9 - r.sched2_line10, 0.0);
  r.sched2_line12 = year.basic_personal_amount;
  r.sched2_line15 = r.sched2_line13 + r.sched2_line12 + r.sched2_line14;
  r.sched2_line16 = std::max(r.sched2_line11 - r.sched2_line15, 0.0);

  // Section B: the tuition amount above the maximum is only warned about;
  // the pension amount counts after the exempt income, up to its cap.
  r.sched2_line20 =
      std::clamp(r.sched2_line1 - r.sched2_exempt_income, 0.0, kPensionAmountMax);
  r.sched2_line21 = r.sched2_line18 + r.sched2_line17 + r.sched2_line19 + r.sched2_line20;
  // Amounts of 4,000 against an adjusted taxable income of 1,500 transfer 2,500; an income of
  // 4,000 or more transfers nothing.
  r.line326 = std::max(r.sched2_line21 - r.sched2_line16, 0.0);
}

namespace {

using R = TaxReturn;

// Each row ties a caption to the field its entry fills. The table is read in one go, so the
// derived lines are recomputed once after the last row.
constexpr EntryLine kIncomeLines[] = {
    {"Pension income eligible amount      (line 1)", column::entry, &R::sched2_line1},
    {"Old age security                    (line 2)", column::entry, &R::sched2_line2},
    {"C.P.P. benefits                     (line 3)", column::entry, &R::sched2_line3},
    {"Total of all other income           (line 4)", column::entry, &R::sched2_line4},
};

constexpr EntryLine kSpouseContributions[] = {
    {"Spouse's C.P.P. contributions       (line 13)", column::memo_entry, &R::sched2_line13},
    {"Spouse's U.I.C. premiums            (line 14)", column::memo_entry, &R::sched2_line14},
};

// One entry row at the ordinary column; the derived lines follow it.
void entry(Session& s, std::string_view caption, double R::*field) {
  // The member pointer lets one helper fill any amount of the return, and the recomputation lets
  // the caller display a dependent line straight away.
  s.ret.*field = entry_row(s, caption, {.entry_at = column::entry});
  ComputeSchedule2(s.ret, s.year);
}

// Section A: the spouse's income down to the adjusted taxable income.
void SpouseIncome(Session& s) {
  TaxReturn& r = s.ret;
  Console& c = s.console;
  text_row(s, "A - Details of Spouse's Income");
  c.print_line();
  entry_rows(s, kIncomeLines);
  ComputeSchedule2(r, s.year);
  display_row(s, "Total income (line 5)", r.sched2_line5,
              {.caption_at = 24, .amount_at = column::amount});
  c.print_line();

  entry(s, "Total deductions from income        (line 6)", &R::sched2_line6);
  display_row(s, "Spouse's Net Income  (line 7)", r.sched2_line7,
              {.caption_at = 16, .amount_at = column::amount});
  c.print_line();
  entry(s, "Add: Forward averaging withdrawal   (line 8)", &R::sched2_line8);
  display_row(s, "TOTAL        (line 9)", r.sched2_line9,
              {.caption_at = 24, .amount_at = column::amount});
  entry(s, "Deductions from Net income          (line 10)", &R::sched2_line10);
  c.print_line();
  display_row(s, "Spouse's Taxable Income  (line 11)", r.sched2_line11,
              {.caption_at = 12, .amount_at = column::amount});
  c.print_line();

  display_row(s, "Spouse's basic personal amount      (line 12)", r.sched2_line12,
              {.amount_at = column::memo_entry});
  entry_rows(s, kSpouseContributions);
  ComputeSchedule2(r, s.year);
  display_row(s, "Total of lines 12 to 14 (line 15)", r.sched2_line15,
              {.caption_at = 13, .amount_at = column::amount});
  display_row(s, "   Spouse's adjusted taxable income (line 16)", r.sched2_line16);
  c.print_line();
}

// Section B: the amounts the spouse cannot use.
void AmountsTransferred(Session& s) {
  TaxReturn& r = s.ret;
  const YearParameters& year = s.year;
  text_row(s, year.double_rule);
  text_row(s, "B - Calculations of Amounts Transferred");
  s.console.print_line();

  // A refusal returns 0, which also clears a claim from an earlier run. The year's amounts are
  // floats, and the cast keeps both returns of the same type, as the deduced return type of a
  // lambda requires.
  const auto claim = [&s](std::string_view question, std::string_view shown, float amount) {
    if (!question_row(s, question)) return 0.0;
    display_row(s, shown, amount);
    return double(amount);
  };
  r.sched2_line17 = claim("Was your spouse 65 years of age or over ?      Y or N",
                          "Claim on line 17", year.age_amount);
  r.sched2_line18 = claim("Was your spouse disabled ?                     Y or N",
                          "Claim on line 18", year.disability_amount);

  entry(s, "Spouse's education or tuition fees", &R::sched2_line19);
  if (r.sched2_line19 > year.spouse_tuition_transfer_max)
    text_row(s, "*** EXCEEDS MAXIMUM OF " + amount_text(s, year.spouse_tuition_transfer_max) +
                    " ***",
             25);

  display_row(s, "Amount from line 1", r.sched2_line1, {.amount_at = column::memo_entry});
  r.sched2_exempt_income = entry_row(s, "Spouse's exempt income", {.entry_at = column::memo_entry});
  ComputeSchedule2(r, year);
  display_row(s, "Pension income amount  (line 20)", r.sched2_line20);
  display_row(s, "Total amounts  (line 21)", r.sched2_line21,
              {.caption_at = 9, .amount_at = column::amount});
  display_row(s, "Subtract line 16 above (line 22)", r.sched2_line16);
  display_row(s, "   Amounts transferred (line 23)", r.line326);
}

}  // namespace

void Schedule2Transfer(Session& s) {
  s.console.clear_screen();
  s.ret.sched2_done = 1;
  heading_row(s, "Schedule 2 - Amounts transferred from Spouse", colour::light_magenta);
  s.console.print_line();
  SpouseIncome(s);
  AmountsTransferred(s);
  finish_schedule(s, s.year.prompt_page_3);
}

}  // namespace quill
