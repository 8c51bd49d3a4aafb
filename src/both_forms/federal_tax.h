#pragma once
// The federal rates and surtax shared by page 4's short calculation and
// Schedule 1.
//
// Rates are single-precision constants widened to double, as the program
// has always applied them: 26% is 0.25999999046325684.

#include <string_view>

#include "model/tax_return.h"
#include "workings/worksheet.h"
#include "year/year_parameters.h"

namespace quill {

// The three bracket rates, 17%, 26% and 29%, kept in the return.
void SetFederalRates(TaxReturn& r);

// A bracket of the tax on taxable income above the first, as the work
// chart of Schedule 1 and of the T1 SPECIAL writes it: the base its fixed
// tax is due on, that tax, and the rate on what remains above the base.
struct UpperBracket {
  float TaxYearParameters::*base;
  float TaxYearParameters::*tax_on_base;
  double TaxReturn::*rate;
  std::string_view base_rule, tax_on_base_rule, rate_rule, tax_on_remaining_rule;
};

inline constexpr UpperBracket kTopBracket = {
    &TaxYearParameters::federal_bracket_2, &TaxYearParameters::federal_tax_on_bracket_2, &TaxReturn::federal_rate_high,
    "On the first: the top of the 26% bracket", "The tax on the first two brackets", "The rate on remaining: 29%",
    "Remaining X 29%"};
inline constexpr UpperBracket kMiddleBracket = {
    &TaxYearParameters::federal_bracket_1, &TaxYearParameters::federal_tax_on_bracket_1,
    &TaxReturn::federal_rate_middle, "On the first: the top of the 17% bracket", "The tax on the 17% bracket",
    "The rate on remaining: 26%", "Remaining X 26%"};

// The work chart's row of taxable income in `bracket`, on `w` (which
// holds the year): the base and its tax, what remains above it, the rate
// and the tax on what remains. The rates must have been set.
void TaxInBracket(Worksheet& w, const TaxReturn& r, const UpperBracket& bracket);

// The two parts of the federal individual surtax on `base`, worked on `w`,
// which holds the year: 4.5% of all of it, and 5% of the part above the
// surtax threshold (never below 0).
Term federal_surtax_general(const Worksheet& w, const Term& base);
Term federal_surtax_high(const Worksheet& w, const Term& base);

}  // namespace quill
