#pragma once
// The claim for one dependant, and the rows that ask for a list of them,
// shared by the dependent children of line 304 and the other dependants of
// Schedule 6.

#include <string>
#include <string_view>
#include <vector>

#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

// The full amount for one dependant and the income at which it is used up
// (the income threshold plus the amount), as amounts of the year.
struct ClaimRule {
  float TaxYearParameters::*amount;
  float TaxYearParameters::*income_limit;
};

// The first two young dependants, the third and later, and the infirm or
// older ones (the same whatever their place in the list).
ClaimRule young_dependant_rule(int position);
ClaimRule infirm_dependant_rule(int position);

// The claim for a dependant's income, held in single precision as the
// incomes and claims are: the full amount below the threshold, one dollar
// less for each dollar above it, and 0 from the limit on. An income above
// the limit is reported, one exactly at it is not. The claim is added to
// the figure `total` (line 304, Schedule 6 line C), whose working says
// which it was; `question` is where the income was typed.
struct DependantClaim {
  float claim;
  bool exceeds_maximum;
};
DependantClaim add_dependant_claim(TaxReturn& r, const TaxYearParameters& year, double TaxReturn::*total,
                                   float income, std::string question, ClaimRule rule);

// The figure `total`, before any dependant's claim is added to it.
void begin_claims(TaxReturn& r, double TaxReturn::*total);

// The most people one count may bring in: more than any return carries,
// and the bound that keeps a mistyped count from asking for names forever.
inline constexpr double kMostDependants = 99;

// A count of dependants typed after `prompt` into `count`. A count above
// the bound is answered with a line under the entry, and the count is
// asked again. Any other count, fractions and negatives too, is taken as
// typed.
void count_entry(Session& s, double TaxReturn::*count, std::string_view prompt, bool question = false);

// The prompt that carries the count of the young dependants:
// "claiming that were born in 1974 or later." and `after`.
std::string born_in_prompt(const Session& s, std::string_view after);
// Which of a form's two lists of dependants a name is asked for, in the
// words the answers list tells them apart by: "born in 1974 or later" for
// the young ones (the infirm or older ones are named by their callers).
std::string born_in_words(const Session& s);

// One dependant as typed, with the claim shown for it.
struct ClaimedPerson {
  std::string name;
  float income;
  float claim;
};

// The name and income rows of dependant `number` ("What is the name of
// child # 1  ? "), the "Income exceeds maximum" line when it applies and
// the claim row; the claim is added to the figure `total`. The answers
// list names the name's question with `which` list it is asked for ("What
// is the name of child # 1 (infirm) ?"), since the screen asks alike for
// both of a form's lists.
ClaimedPerson ask_dependant(Session& s, std::string_view noun, std::string_view which, int number,
                            ClaimRule rule, double TaxReturn::*total);

// Asks dependants 1, 2, ... while the number is not above `count` (so 2.5
// asks for two and a count below 1 for none), appending each to `people` as
// it is typed and adding its claim to the figure `total`.
template <class Person, class Rule>
void ask_dependants(Session& s, std::string_view noun, std::string_view which, double count, Rule rule,
                    std::vector<Person>& people, double TaxReturn::*total) {
  for (int number = 1; number <= count; ++number) {
    ClaimedPerson p = ask_dependant(s, noun, which, number, rule(number), total);
    people.push_back({std::move(p.name), p.income, p.claim});
  }
}

}  // namespace quill
