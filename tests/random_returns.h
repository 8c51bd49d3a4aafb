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
// incomes and amounts that fall on either side of each limit. The income
// is line 101 alone, so that net and taxable income are known to be it.

#include <cstdint>
#include <string>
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
// amount when `spouse_entered`.
inline RandomOntario random_ontario(SeededChoice& c, bool general, double income, bool spouse_entered,
                                    double spouse_income) {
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
  if (!spouse_entered) {
    const double spouse = c.one_in(2) ? 0 : c.amount(0, 40000);
    family += spouse;
    o.credits += SeededChoice::typed_amount(spouse) + "\n";
  }
  const double other = c.one_in(3) ? c.amount(0, 15000) : 0;
  family += other;
  o.credits += SeededChoice::typed_amount(other) + "\n" + "x";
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

inline RandomReturn random_general(SeededChoice& c) {
  const double income = random_income(c);
  const RandomMarriage married = random_marriage(c);
  Page1Keys p1;
  p1.amounts = {{101, SeededChoice::typed_amount(income)}};
  Page3Keys p3;
  p3.married = married.keys;
  Page4Keys p4;
  // Schedule 1 is compulsory from 59,180 of taxable income, and chosen
  // below it one time in three.
  p4.federal_tax = income >= 59180 ? "x" : c.one_in(3) ? "y" : "nx";
  const RandomOntario ontario = random_ontario(c, true, income, married.spouse_entered, married.spouse_income);
  p4.ontario_tax = ontario.tax;
  p4.ontario_credits = ontario.credits;
  p4.gst = ontario.family_income_formed ? "" : married.spouse_entered ? "x" : "x\n";
  return {"GENERAL, line 101 " + p1.amounts[101] + ", " + (p4.with_schedule1() ? "Schedule 1, " : "") +
              (married.keys == "n" ? "" : "married, ") + ontario.what,
          "abc" "g" + p1.script() + Page2Keys{}.script() + p3.script() + p4.script()};
}

inline RandomReturn random_special(SeededChoice& c) {
  const double income = random_income(c);
  const RandomMarriage married = random_marriage(c);
  SpecialKeys k;
  k.amounts = {{101, SeededChoice::typed_amount(income)}};
  k.married = married.keys;
  const RandomOntario ontario = random_ontario(c, false, income, married.spouse_entered, married.spouse_income);
  k.ontario_tax = ontario.tax;
  k.ontario_credits = ontario.credits;
  k.gst = ontario.family_income_formed ? "" : married.spouse_entered ? "x" : "x\n";
  return {"SPECIAL, line 101 " + k.amounts[101] + ", " + (married.keys == "n" ? "" : "married, ") + ontario.what,
          "abc" "s" + k.script()};
}

// `count` returns, the two forms in turn, from `seed`.
inline std::vector<RandomReturn> random_returns(std::uint64_t seed, int count) {
  SeededChoice c(seed);
  std::vector<RandomReturn> returns;
  for (int n = 0; n < count; ++n) returns.push_back(n % 2 == 0 ? random_general(c) : random_special(c));
  return returns;
}

}  // namespace quill::testing
