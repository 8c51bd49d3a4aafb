#pragma once
// Whole returns of both forms answered from a seeded choice, for the
// checks that must hold over any return rather than over the few typed by
// hand. Each return is the keys of one pass from the intro pages to the
// end-of-calculation menu's M (LAST.TAX), with what it chose said in
// words for the failure that names it.
//
// The choices reach the Ontario tax on both forms (with and without
// Schedule 1 on the T1 GENERAL, the foreign tax credit, the counts of the
// reduction, Section III) and the Ontario credit forms, standard and
// seniors', with their optional O.H.O.S.P. and political credits, over
// incomes and amounts that fall on either side of each limit; and the
// steps both forms share: the social benefits repaid, the savings bonds on
// the T1 SPECIAL, the age and disability amounts, the children and their
// claims, Schedule 6 on the T1 GENERAL and the equivalent-to-married
// amount on the Special, the C.P.P. and U.I. caps, the donations, the
// political contribution credit and Schedule 7. The income is line 101
// and the benefits, and nothing is deducted, so that net income is at
// least line 101 and taxable income no more than the two together.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "interview_keys.h"
#include "special_keys.h"

namespace quill::testing {

// The same choices from the same seed, on every machine.
class SeededChoice {
 public:
  explicit SeededChoice(std::uint64_t seed) : seed_(seed) {}

  unsigned below(unsigned n) {
    seed_ = seed_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<unsigned>((seed_ >> 33) % n);
  }
  bool one_in(unsigned n) { return below(n) == 0; }
  // An amount from `least` to `most` dollars, with cents one time in two.
  double amount(unsigned least, unsigned most) {
    const double dollars = least + below(most - least + 1);
    return one_in(2) ? dollars : dollars + below(100) / 100.0;
  }
  // The same as typed, or nothing at all one time in `none_in`.
  std::string typed(unsigned least, unsigned most, unsigned none_in = 4) {
    if (one_in(none_in)) return "";
    return typed_amount(amount(least, most));
  }
  static std::string typed_amount(double amount) {
    std::string text = std::to_string(amount);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

 private:
  std::uint64_t seed_;
};

struct RandomReturn {
  std::string what;  // the choices, for the failure that names the return
  std::string keys;
};

// What the Ontario steps are asked, for either form.
struct RandomOntario {
  std::string tax;      // the T1C screen's keys, after its notice's key
  std::string credits;  // "n", or "y", the form's letter and its keys
  bool family_income_formed = false;
  std::string what;
};

// `income` is line 236; the spouse's net income was entered for the married
// amount when `spouse_entered`; Schedule 7 formed the family income before
// when `formed_before`, so that the credit form only shows it.
inline RandomOntario random_ontario(SeededChoice& c, bool general, double income, bool spouse_entered,
                                    double spouse_income, bool formed_before = false) {
  RandomOntario o;
  // Section I and II: the foreign tax credit (the T1 GENERAL), the counts,
  // Section III (the T1 GENERAL).
  o.tax = "x";
  if (general) o.tax += c.typed(0, 15000, 2) + "\n";
  const std::string children = c.one_in(3) ? std::to_string(c.below(4)) : "";
  const std::string disabled = c.one_in(4) ? std::to_string(c.below(3)) : "";
  o.tax += children + "\n" + disabled + "\n";
  o.what = "T1C counts " + (children.empty() ? "-" : children) + " and " + (disabled.empty() ? "-" : disabled);
  if (general) {
    if (c.one_in(3)) {
      o.tax += "y" + c.typed(0, 3000) + "\n" + c.typed(0, 2000) + "\n" + c.typed(0, 1000) + "\n";
      o.what += ", Section III";
    } else {
      o.tax += "n";
    }
  }
  o.tax += "x";

  if (c.one_in(4)) {
    o.credits = "n";
    return o;
  }
  const bool seniors = c.one_in(2);
  o.credits = std::string("y") + (seniors ? "b" : "a");
  o.what += seniors ? ", seniors' credits" : ", standard credits";
  // The family income: the spouse's asked unless entered for the married
  // amount, another supporting person's; a key.
  double family = income + spouse_income;
  if (formed_before) {
    o.credits += "x";
  } else {
    if (!spouse_entered) {
      const double spouse = c.one_in(2) ? 0 : c.amount(0, 40000);
      family += spouse;
      o.credits += SeededChoice::typed_amount(spouse) + "\n";
    }
    const double other = c.one_in(3) ? c.amount(0, 15000) : 0;
    family += other;
    o.credits += SeededChoice::typed_amount(other) + "\n" + "x";
  }
  o.family_income_formed = family > 0;
  // Rent, property taxes, the college residence; the spouse's and the
  // children's sales tax credits.
  o.credits += c.typed(0, 12000, 2) + "\n" + c.typed(0, 5000, 2) + "\n";
  o.credits += c.one_in(4) ? "y" : "n";
  o.credits += c.one_in(2) ? "y" : "n";
  o.credits += c.one_in(3) ? "y" + std::to_string(c.below(5)) + "\n" : "n";
  // O.H.O.S.P.: the spouse's claim, the contributions (the spouse's only
  // with a claim, which half of a positive income makes).
  if (c.one_in(2)) {
    const bool claim = c.one_in(2);
    o.credits += std::string("y") + (claim ? "y" : "n") + c.typed(0, 2600) + "\n";
    if (claim && family > 0) o.credits += c.typed(0, 2600) + "\n";
    o.what += claim ? ", O.H.O.S.P. with the spouse" : ", O.H.O.S.P.";
  } else {
    o.credits += "n";
  }
  // The political credit over its tiers and past its cap.
  if (c.one_in(2)) {
    static constexpr unsigned kMost[] = {0, 200, 800, 3000};
    const unsigned most = kMost[c.below(4)];
    o.credits += "y" + (most == 0 ? std::string() : c.typed(1, most, 6)) + "\n";
    o.what += ", political credit";
  } else {
    o.credits += "n";
  }
  o.credits += "z";
  return o;
}

// The income of line 101, on either side of the federal brackets and of
// the Ontario surtax thresholds.
inline double random_income(SeededChoice& c) {
  static constexpr unsigned kMost[] = {20000, 45000, 60000, 130000};
  return c.amount(1, kMost[c.below(4)]);
}

// The married amount's keys: none claimed, the full amount, or the
// spouse's net income entered between its thresholds.
struct RandomMarriage {
  std::string keys = "n";
  bool spouse_entered = false;
  double spouse_income = 0;
};

inline RandomMarriage random_marriage(SeededChoice& c) {
  RandomMarriage m;
  switch (c.below(3)) {
    case 0:
      break;
    case 1:
      m.keys = "yn" "x";
      break;
    default:
      m.spouse_entered = true;
      m.spouse_income = c.amount(539, 5917);
      m.keys = "yyn" + SeededChoice::typed_amount(m.spouse_income) + "\n" + "x";
      break;
  }
  return m;
}

// Two lists of dependants, as line 304 and Schedule 6 ask them: the count
// of the young ones (below `young_below`) and each one's name and income
// about the limits of its claim, then one time in `others_in` the count of
// the infirm (or older) ones and theirs; then the key that returns to the
// credits page.
inline std::string random_dependants(SeededChoice& c, unsigned young_below, unsigned others_in) {
  const unsigned young = c.below(young_below);
  std::string keys = std::to_string(young) + "\n";
  for (unsigned n = 0; n < young; ++n) keys += "KID\n" + c.typed(2500, 3700, 3) + "\n";
  if (c.one_in(others_in)) {
    const unsigned others = 1 + c.below(2);
    keys += "y" + std::to_string(others) + "\n";
    for (unsigned n = 0; n < others; ++n) keys += "TOM\n" + c.typed(2500, 4400, 3) + "\n";
  } else {
    keys += "n";
  }
  return keys + "x";
}

inline std::string random_children(SeededChoice& c) { return random_dependants(c, 5, 3); }

// Schedule 6 line B: the relative's income not over 538, over 5,918, or
// typed between them (or below, as typed); then the key to go on.
inline std::string random_equivalent(SeededChoice& c) {
  switch (c.below(3)) {
    case 0:
      return "nx";
    case 1:
      return "yyx";
    default:
      return "yn" + c.typed(0, 6500, 6) + "\nx";
  }
}

// The T1 GENERAL's Schedule 6: line B on a yes, then its two lists.
inline std::string random_schedule6(SeededChoice& c) {
  const std::string equivalent = c.one_in(2) ? "y" + random_equivalent(c) : "n";
  return equivalent + random_dependants(c, 4, 2);
}

// The savings-bond calculator's menu: a few choices, each series asked its
// uncashed bonds (not S40) and its cashed ones; then 8 to leave.
inline std::string random_bonds(SeededChoice& c) {
  std::string keys;
  for (unsigned n = c.below(4); n > 0; --n) {
    const unsigned choice = 1 + c.below(7);
    keys += std::to_string(choice);
    if (choice == 1 || choice == 7) {
      keys += c.typed(0, 800) + "\n" + "x";
      continue;
    }
    if (choice != 6) keys += c.one_in(2) ? "y" + c.typed(0, 5000, 3) + "\n" + (c.one_in(2) ? "a" : "c") : "n";
    keys += c.one_in(2) ? "y" + c.typed(0, 3000, 3) + "\n" + c.typed(0, 1500, 3) + "\n" + "x" : "n";
  }
  return keys + "8";
}

// Line 312 on either side of the three largest premiums, and the pay
// period asked when it is above 0.
struct RandomPremiums {
  std::string line312;
  std::string pay_period;
};

inline RandomPremiums random_premiums(SeededChoice& c) {
  RandomPremiums p{c.typed(0, 1300, 3), ""};
  if (std::atof(p.line312.c_str()) > 0) p.pay_period = std::string(1, "abc"[c.below(3)]);
  return p;
}

// Line 409 about the slices of the political credit, on a yes.
inline std::string random_political(SeededChoice& c) {
  if (c.one_in(2)) return "n";
  return "y" + c.typed(0, 1500, 6) + "\n";
}

// Schedule 7 on a yes: the family income of Part A (unless formed before:
// the spouse's unless entered for the married amount, another supporting
// person's) and its key, the two counts, the child care expenses, the
// prepayment and the key that returns to the summary.
struct RandomSchedule7 {
  std::string keys = "n";
  bool ran = false;
};

inline RandomSchedule7 random_schedule7(SeededChoice& c, bool spouse_entered) {
  if (c.one_in(2)) return {};
  RandomSchedule7 s{"y", true};
  if (!spouse_entered) s.keys += c.typed(0, 30000) + "\n";
  s.keys += c.typed(0, 8000, 2) + "\n" + "x";
  s.keys += std::to_string(c.below(4)) + "\n" + std::to_string(c.below(3)) + "\n";
  s.keys += c.typed(0, 2000) + "\n" + c.typed(0, 1500) + "\n" + "x";
  return s;
}

// The social benefits of page 1 that a repayment may take back: O.A.S.,
// family allowance and U.I. benefits.
inline void random_benefits(SeededChoice& c, std::map<int, std::string>& amounts, double& most) {
  for (const auto& [line, largest] : {std::pair{113, 5000u}, std::pair{118, 1500u}, std::pair{119, 15000u}}) {
    const std::string typed = c.typed(0, largest, 2);
    if (!typed.empty()) amounts[line] = typed;
    most += std::atof(typed.c_str());
  }
}

// The credits page's claims both forms ask: the age and disability
// amounts, the children, the C.P.P. contributions and U.I. premiums about
// their largest, the donations about 250.
template <class Keys>
std::string random_credits(SeededChoice& m, Keys& k, RandomPremiums& premiums) {
  std::string what;
  k.age = m.one_in(4) ? "y" : "n";
  k.disability_self = m.one_in(4) ? "y" : "n";
  if (m.one_in(2)) {
    k.children = "y" + random_children(m);
    what += ", children";
  }
  premiums = random_premiums(m);
  for (const auto& [line, typed] : {std::pair{308, m.typed(0, 900, 3)}, std::pair{312, premiums.line312},
                                    std::pair{340, m.typed(0, 800, 2)}})
    if (!typed.empty()) k.amounts[line] = typed;
  return what;
}

// `m` chooses what the steps both forms share are asked (the credits
// page, the bonds, the political credit and Schedule 7), apart from `c`,
// which chooses the rest as it always has.
inline RandomReturn random_general(SeededChoice& c, SeededChoice& m) {
  const double income = random_income(c);
  const RandomMarriage married = random_marriage(c);
  Page1Keys p1;
  p1.amounts = {{101, SeededChoice::typed_amount(income)}};
  double benefits = 0;
  random_benefits(m, p1.amounts, benefits);
  Page3Keys p3;
  p3.married = married.keys;
  RandomPremiums premiums;
  std::string what = random_credits(m, p3, premiums);
  p3.pay_period = premiums.pay_period;
  if (m.one_in(3)) {
    p3.schedule6 = "y" + random_schedule6(m);
    what += ", Schedule 6";
  }
  if (const std::string gifts = m.typed(0, 400, 3); !gifts.empty()) p3.amounts[342] = gifts;
  Page4Keys p4;
  // Schedule 1 is compulsory from 59,180 of taxable income, and chosen
  // below it one time in three. Taxable income is line 101 and the
  // benefits less their repayment: where that may reach 59,180, the Y
  // that chooses Schedule 1 is also the key under the notice that makes
  // it compulsory.
  const bool chosen = income < 59180 && c.one_in(3);
  p4.federal_tax = income >= 59180 ? "x" : chosen || income + benefits >= 59180 ? "y" : "nx";
  p4.political = random_political(m);
  const RandomSchedule7 schedule7 = random_schedule7(m, married.spouse_entered);
  p4.schedule7 = schedule7.keys;
  const RandomOntario ontario =
      random_ontario(c, true, income, married.spouse_entered, married.spouse_income, schedule7.ran);
  p4.ontario_tax = ontario.tax;
  p4.ontario_credits = ontario.credits;
  p4.gst = ontario.family_income_formed || schedule7.ran ? "" : married.spouse_entered ? "x" : "x\n";
  return {"GENERAL, line 101 " + p1.amounts[101] + ", " + (p4.with_schedule1() ? "Schedule 1, " : "") +
              (married.keys == "n" ? "" : "married, ") + ontario.what + what + (schedule7.ran ? ", Schedule 7" : ""),
          "abc" "g" + p1.script() + Page2Keys{}.script() + p3.script() + p4.script()};
}

inline RandomReturn random_special(SeededChoice& c, SeededChoice& m) {
  const double income = random_income(c);
  const RandomMarriage married = random_marriage(c);
  SpecialKeys k;
  k.amounts = {{101, SeededChoice::typed_amount(income)}};
  double benefits = 0;
  random_benefits(m, k.amounts, benefits);
  std::string what;
  if (m.one_in(3)) {
    k.bonds = "y" + random_bonds(m);
    k.bonds_other_interest = m.typed(0, 500);
    what += ", bonds";
  } else if (const std::string interest = m.typed(0, 2000, 2); !interest.empty()) {
    k.amounts[121] = interest;
  }
  k.married = married.keys;
  RandomPremiums premiums;
  what += random_credits(m, k, premiums);
  if (!premiums.pay_period.empty()) k.ui_method = premiums.pay_period;
  if (m.one_in(2)) k.equivalent = "y" + random_equivalent(m);
  k.political = random_political(m);
  const RandomSchedule7 schedule7 = random_schedule7(m, married.spouse_entered);
  k.schedule7 = schedule7.keys;
  const RandomOntario ontario =
      random_ontario(c, false, income, married.spouse_entered, married.spouse_income, schedule7.ran);
  k.ontario_tax = ontario.tax;
  k.ontario_credits = ontario.credits;
  k.gst = ontario.family_income_formed || schedule7.ran ? "" : married.spouse_entered ? "x" : "x\n";
  return {"SPECIAL, line 101 " + k.amounts[101] + ", " + (married.keys == "n" ? "" : "married, ") + ontario.what +
              what + (schedule7.ran ? ", Schedule 7" : ""),
          "abc" "s" + k.script()};
}

// `count` returns, the two forms in turn, from `seed`.
inline std::vector<RandomReturn> random_returns(std::uint64_t seed, int count) {
  SeededChoice c(seed);
  SeededChoice m(seed + 1);
  std::vector<RandomReturn> returns;
  for (int n = 0; n < count; ++n) returns.push_back(n % 2 == 0 ? random_general(c, m) : random_special(c, m));
  return returns;
}

}  // namespace quill::testing
