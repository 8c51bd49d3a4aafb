/*
 * Turns a dependant's income into a claim and adds it to a running total in the return. A caller
 * opens the total with begin_claims, takes the number of people with count_entry, and then has
 * ask_dependant called for each person with a rule that supplies the amount and the income limit.
 * The total is only ever added to, so a person asked for twice is claimed twice.
 */
#include "both_forms/dependant_claims.h"

#include "screen/dialogue.h"
#include "text_format/plain_number.h"
#include "workings/worksheet.h"

namespace quill {

namespace {

using Y = TaxYearParameters;

// An amount held in single precision: rounded there where that changes
// it, so that a working shows the arithmetic wherever it is exact.
Term single(const Term& amount) {
  // A value such as 1500 survives the trip through float and is returned as it is; 0.1 does not,
  // and is rounded.
  return double(float(amount.value())) == amount.value() ? amount : held_in_single_precision(amount);
}

}  // namespace

// Positions count from 1, so 1 and 2 get the first rule and 3 onwards the second.
ClaimRule young_dependant_rule(int position) {
  if (position <= 2) return {&Y::child_amount_first_two, &Y::child_income_limit_first_two};
  return {&Y::child_amount_third_on, &Y::child_income_limit_third_on};
}

// The position is accepted but unused, so that ask_dependants can call either rule in the same
// way.
ClaimRule infirm_dependant_rule(int /*position*/) { return {&Y::infirm_child_amount, &Y::infirm_child_income_limit}; }

// Keeps the value already in the total instead of clearing it, so a caller that needs to start
// from 0 must set that beforehand.
void begin_claims(TaxReturn& r, double TaxReturn::*total) {
  Worksheet w(r);
  w.set(total, "Before any claim is added", w.was(total));
}

// With an amount of 400, a threshold of 2,500 and a limit of 2,900, say, an income of 2,600 gives
// 400 - 100 = 300. An income of exactly 2,900 gives 0 without being reported as over. The last
// branch has no floor of its own: it relies on the limit being the threshold plus the amount.
DependantClaim add_dependant_claim(TaxReturn& r, const TaxYearParameters& year, double TaxReturn::*total,
                                   float income, std::string question, ClaimRule rule) {
  Worksheet w(r, year);
  const Term typed = w.typed_amount(double(income), std::move(question));
  const Term so_far = w.was(total);
  if (const Branch over = w.branch("The dependant's income is over the limit", typed > w.year(rule.income_limit))) {
    w.set(total, "The claims so far: the income exceeds the maximum, nothing is added", so_far + w.number(0));
    return {0, true};
  } else if (const Branch under = w.branch("The dependant's income is under the threshold",
                                           typed < w.year(&Y::dependant_income_threshold))) {
    w.set(total, "The claims so far, plus the full amount", so_far + w.year(rule.amount));
    return {year.*rule.amount, false};
  } else {
    // Single precision throughout, as the incomes and claims are held.
    const Term claim = single(w.year(rule.amount) - single(typed - w.year(&Y::dependant_income_threshold)));
    w.set(total, "The claims so far, plus the amount less the income above the threshold", so_far + claim);
    return {float(claim.value()), false};
  }
}

void count_entry(Session& s, double TaxReturn::*count, std::string_view prompt, bool question) {
  for (;;) {
    const double typed = s.console.input_amount(prompt, question);
    if (typed <= kMostDependants) {
      keep_typed_figure(s, count, typed, prompt);
      return;
    }
    s.console.answers().forget_last_line();  // only the count taken is an answer
    warning_beep(s);
    text_row(s, "No more than" + plain_number(kMostDependants) +
                    "can be claimed here - please enter the number again");
  }
}

std::string born_in_prompt(const Session& s, std::string_view after) {
  // For the tax year 1992 this is 1974. plain_number brings the spaces around the number, so the
  // words beside it have none.
  return "claiming that were born in" + plain_number(s.year.tax_year - 18) + std::string(after);
}

std::string born_in_words(const Session& s) {
  return "born in" + plain_number(s.year.tax_year - 18) + "or later";
}

ClaimedPerson ask_dependant(Session& s, std::string_view noun, std::string_view which, int number,
                            ClaimRule rule, double TaxReturn::*total) {
  Console& c = s.console;
  ClaimedPerson p;
  c.print_line();
  c.tab_to(13);
  const std::string name_of = "What is the name of " + std::string(noun) + " #" + plain_number(float(number));
  c.print_text(name_of + " ? ");
  p.name = c.input_text({}, false, name_of + "(" + std::string(which) + ") ?");
  c.tab_to(20);
  const std::string asked = "What is " + p.name + "'s income  ";
  c.print_text(asked);
  p.income = float(c.input_amount({}, true));

  const DependantClaim claim = add_dependant_claim(s.ret, s.year, total, p.income, typed_question(s, asked), rule);
  if (claim.exceeds_maximum) text_row(s, "Income exceeds maximum", 20);
  p.claim = claim.claim;
  text_row(s, "Claim for " + p.name + " is " + amount_text(s, p.claim), 20);
  return p;
}

}  // namespace quill
