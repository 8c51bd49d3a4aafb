#include "both_forms/dependant_claims.h"

#include "screen/dialogue.h"
#include "text_format/plain_number.h"

namespace quill {

ClaimRule young_dependant_rule(const TaxYearParameters& year, int position) {
  if (position <= 2) return {year.child_amount_first_two, year.child_income_limit_first_two};
  return {year.child_amount_third_on, year.child_income_limit_third_on};
}

ClaimRule infirm_dependant_rule(const TaxYearParameters& year, int /*position*/) {
  return {year.infirm_child_amount, year.infirm_child_income_limit};
}

DependantClaim claim_for_income(float income, ClaimRule rule, const TaxYearParameters& year) {
  if (income > rule.income_limit) return {0, true};
  if (income < year.dependant_income_threshold) return {rule.amount, false};
  // Single precision throughout, as the incomes and claims are held.
  return {rule.amount - (income - year.dependant_income_threshold), false};
}

double count_entry(Session& s, std::string_view prompt, bool question) {
  for (;;) {
    const double count = s.console.input_amount(prompt, question);
    if (count <= kMostDependants) return count;
    s.console.answers().forget_last_line();  // only the count taken is an answer
    warning_beep(s);
    text_row(s, "No more than" + plain_number(kMostDependants) +
                    "can be claimed here - please enter the number again");
  }
}

std::string born_in_prompt(const Session& s, std::string_view after) {
  return "claiming that were born in" + plain_number(s.year.tax_year - 18) + std::string(after);
}

std::string born_in_words(const Session& s) {
  return "born in" + plain_number(s.year.tax_year - 18) + "or later";
}

ClaimedPerson ask_dependant(Session& s, std::string_view noun, std::string_view which, int number,
                            ClaimRule rule) {
  Console& c = s.console;
  ClaimedPerson p;
  c.print_line();
  c.tab_to(13);
  const std::string name_of = "What is the name of " + std::string(noun) + " #" + plain_number(float(number));
  c.print_text(name_of + " ? ");
  p.name = c.input_text({}, false, name_of + "(" + std::string(which) + ") ?");
  c.tab_to(20);
  c.print_text("What is " + p.name + "'s income  ");
  p.income = float(c.input_amount({}, true));

  const DependantClaim claim = claim_for_income(p.income, rule, s.year);
  if (claim.exceeds_maximum) text_row(s, "Income exceeds maximum", 20);
  p.claim = claim.claim;
  text_row(s, "Claim for " + p.name + " is " + amount_text(s, p.claim), 20);
  return p;
}

}  // namespace quill
