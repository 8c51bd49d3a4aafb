/*
 * Forms the family net income from the filer's stored net income and the incomes of the spouse and
 * another supporting person, then derives what is left above the two base amounts. FamilyIncome
 * picks one of two paths by the stored total: FormIncome asks, computes and shows, while
 * ShowFormedIncome prints the stored lines without recomputing. The results stay in the return,
 * where the credit forms read them.
 */
#include "ontario/family_income.h"

#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {

bool family_income_formed(const TaxReturn& r) { return r.family_net_income > 0; }

// The total is set first because the other three lines read it, directly or through the seniors'
// copy. Incomes of 15,000 and 20,000 give a total of 35,000, and bases of 4,000 and 22,000 leave
// 31,000 on line B and 13,000 on the seniors' line A. The rule texts quote those bases while the
// amounts come from the year's parameters, so the two must be kept in step.
void ComputeFamilyIncome(TaxReturn& r, const TaxYearParameters& year) {
  using R = TaxReturn;
  using Y = TaxYearParameters;
  Worksheet w(r, year);
  // The fourth addend is never asked (a saved return may carry one): it
  // takes part as it stands.
  w.set(&R::family_net_income, "Total Income: lines 2, 1 and 3 added",
        w[&R::family_spouse_net_income] + w[&R::line236] + w[&R::family_other_net_income] +
            w.was(&R::family_extra_income));
  w.set(&R::seniors_family_net_income, "Total Income", w[&R::family_net_income]);
  w.set(&R::t1c_lineB, "Total Income less the base amount of $4,000, not below 0",
        greater_of(w[&R::family_net_income] - w.year(&Y::credit_base_amount), w.number(0)));
  w.set(&R::seniors_lineA, "Total Income less the base amount of $22,000, not below 0",
        greater_of(w[&R::seniors_family_net_income] - w.year(&Y::senior_credit_base_amount), w.number(0)));
}

namespace {

constexpr int kAmount = 65;

constexpr std::string_view kOwnIncome = "Your Net Income                      (line 1)";
constexpr std::string_view kSpouseIncome = "Your Spouse's Net Income             (line 2)";
constexpr std::string_view kOtherIncome = "Other supporting Person's Net Income (line 3)";

// The income above the base amount of each credit form that has started.
// The first run and the later ones word and place these rows a little
// differently.
struct BaseAmountRows {
  int caption_column;
  std::string_view seniors_total;
};
constexpr BaseAmountRows kFirstRun{5, "Total income for Seniors"};
constexpr BaseAmountRows kLaterRun{16, "Total for Tax Credits for Seniors"};

// The two tests are independent, so a return with both forms started shows both sets of rows.
void base_amount_rows(Session& s, const BaseAmountRows& rows) {
  const TaxReturn& r = s.ret;
  if (r.ontario_credits_done == 1) {
    display_row(s, "Subtract base amount", s.year.credit_base_amount,
                {.caption_at = rows.caption_column, .amount_at = kAmount});
    display_row(s, "Total for Ontario Property and Sales Tax calculations", r.t1c_lineB,
                {.caption_at = 5, .amount_at = kAmount});
  }
  if (r.seniors_credits_done == 1) {
    display_row(s, "Subtract base amount", s.year.senior_credit_base_amount,
                {.caption_at = rows.caption_column, .amount_at = kAmount});
    display_row(s, rows.seniors_total, r.seniors_lineA, {.caption_at = 5, .amount_at = kAmount});
  }
}

void ShowFormedIncome(Session& s) {
  const TaxReturn& r = s.ret;
  s.console.print_line();
  display_row(s, kOwnIncome, r.line236, {.amount_at = kAmount});
  display_row(s, kSpouseIncome, r.family_spouse_net_income, {.amount_at = kAmount});
  display_row(s, kOtherIncome, r.family_other_net_income, {.amount_at = kAmount});
  display_row(s, "Total Income", r.family_net_income, {.caption_at = 5, .amount_at = kAmount});
  base_amount_rows(s, kLaterRun);
}

void FormIncome(Session& s) {
  TaxReturn& r = s.ret;
  text_row(s, "The following calculation is used for Ontario Tax Credits, Child Tax Credits", 2);
  text_row(s, "and Ontario Tax Credits for Seniors", 23);
  s.console.print_line();
  heading_row(s, "Schedule 7 - Part A", colour::light_magenta);
  s.console.print_line();
  display_row(s, kOwnIncome, r.line236, {.amount_at = kAmount});
  // The spouse's income entered for the married amount is not asked again.
  Worksheet w(r);
  // The Branch declared in the condition is in scope in the else part too, so either way the
  // spouse's income is recorded under this test. A stored 12,000 is copied; 0 or less leads to the
  // question.
  if (const Branch entered = w.branch("The spouse's net income was entered for the married amount",
                                      w[&TaxReturn::spouse_net_income] > w.number(0))) {
    w.set(&TaxReturn::family_spouse_net_income, "The spouse's net income entered for the married amount",
          w[&TaxReturn::spouse_net_income]);
    display_row(s, kSpouseIncome, r.family_spouse_net_income, {.amount_at = kAmount});
  } else {
    entry_row(s, &TaxReturn::family_spouse_net_income, kSpouseIncome, {.entry_at = kAmount});
  }
  entry_row(s, &TaxReturn::family_other_net_income, kOtherIncome, {.entry_at = kAmount});
  // Runs after both incomes are in, since the rows below print the total and the lines it sets.
  ComputeFamilyIncome(r, s.year);
  display_row(s, "Total Income", r.family_net_income, {.caption_at = 5, .amount_at = kAmount});
  base_amount_rows(s, kFirstRun);
}

}  // namespace

void FamilyIncome(Session& s) {
  if (family_income_formed(s.ret))
    ShowFormedIncome(s);
  else
    FormIncome(s);
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
}

}  // namespace quill
