#include "both_forms/csb_interest_calculator.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "screen/dialogue.h"

namespace quill {

namespace {

// Bond rates are quoted per $100 of face value.
constexpr double kFaceValueUnit = 100;

// Dollars of interest per $100 of face value for the 1992 return.
struct SeriesRates {
  float accrual;         // annual accrual method, for the year
  float change_method;   // changing from the cash to the accrual method
  float prior_interest;  // reported in earlier years, for cashed bonds
};
struct RateTable {
  SeriesRates s44, s43, s42, s41;
  float s40_prior;  // S40 has matured: only cashed bonds remain
};
constexpr RateTable kRates1992{
    .s44 = {9.21f, 32.05f, 22.84f},
    .s43 = {10.15f, 10.15f, 35.33f},
    .s42 = {11.06f, 25.38f, 47.51f},
    .s41 = {11.92f, 41.47f, 58.94f},
    .s40_prior = 73.25f,
};

void store_rates(CsbSeriesEntry& e, const SeriesRates& rates, double& accrual, double& change,
                 double& prior) {
  accrual = e.accrual_rate = double(rates.accrual);
  change = e.change_method_rate = double(rates.change_method);
  prior = e.prior_interest_rate = double(rates.prior_interest);
}

// The compound-interest series of the menu, keys 2 to 6.
struct CompoundSeries {
  char key;
  float TaxReturn::*selected;
  CsbSeriesEntry TaxReturn::*entry;
  std::string_view title;
  bool matured;
};
constexpr CompoundSeries kCompoundSeries[] = {
    {'2', &TaxReturn::csb_s44_selected, &TaxReturn::csb_s44,
     "SERIES S44 (1989) COMPOUND INTEREST BONDS", false},
    {'3', &TaxReturn::csb_s43_selected, &TaxReturn::csb_s43,
     "SERIES S43 (1988) COMPOUND INTEREST BONDS", false},
    {'4', &TaxReturn::csb_s42_selected, &TaxReturn::csb_s42,
     "SERIES S42 (1987) COMPOUND INTEREST BONDS", false},
    {'5', &TaxReturn::csb_s41_selected, &TaxReturn::csb_s41,
     "SERIES S41 (1986) COMPOUND INTEREST BONDS", false},
    {'6', &TaxReturn::csb_s40_selected, &TaxReturn::csb_s40,
     "SERIES S40 (1985) COMPOUND INTEREST BONDS", true},
};

void show_menu(Session& s) {
  s.console.clear_screen();
  s.console.tab_to(27);
  heading_row(s, "CANADA SAVINGS BONDS (CSB)", colour::light_magenta);
  s.console.print_line();
  s.console.print_line();
  text_row(s, "Compound Interest " "\"C\"" " Bonds", 27);
  text_row(s, "Select series you are going to claim interest on.", 16);
  s.console.print_line();
  constexpr std::string_view kChoices[][2] = {
      {"1", ">   Series S45 (1990) and later"}, {"2", ">   Series S44 (1989)"},
      {"3", ">   Series S43 (1988)"},           {"4", ">   Series S42 (1987)"},
      {"5", ">   Series S41 (1986)"},           {"6", ">   Series S40 (1985)       [matured]"},
  };
  for (const auto& choice : kChoices) {
    menu_line(s, 25, choice[0], choice[1]);
    s.console.print_line();
  }
  s.console.print_line();
  s.console.print_line();
  menu_choice(s, 3, "7", "> Regular Interest " "\"R\"" " Bonds");
  menu_line(s, 49, "8", ">   Exit CSB calculations");
  s.console.print_line();
}

// A total taken from T5 slips, on a screen of its own.
double slip_total(Session& s, std::string_view title, std::string_view question,
                  std::string_view slips) {
  s.console.clear_screen();
  text_row(s, title, 20);
  s.console.print_line();
  text_row(s, question);
  const double total = entry_row(s, slips, {.entry_at = column::memo_entry});
  blank_lines(s, 3);
  press_any_key(s, s.year.prompt_continue);
  return total;
}

void compound_series(Session& s, const CompoundSeries& series) {
  TaxReturn& r = s.ret;
  CsbSeriesEntry& entry = r.*series.entry;
  r.*series.selected = 1;
  s.console.clear_screen();
  text_row(s, series.title, 20);

  CsbSeriesEntry work{};
  work.accrual_rate = entry.accrual_rate;
  work.change_method_rate = entry.change_method_rate;
  work.prior_interest_rate = entry.prior_interest_rate;
  CsbSeriesInterest(s, work, series.matured);

  // Each choice replaces everything entered for the series before.
  if (!series.matured) {
    entry.uncashed_face_value = work.uncashed_face_value;
    entry.uncashed_hundreds = work.uncashed_hundreds;
    entry.uncashed_interest = work.uncashed_interest;
  }
  entry.cashed_face_value = work.cashed_face_value;
  entry.cashed_hundreds = work.cashed_hundreds;
  entry.t600_amount = work.t600_amount;
  entry.prior_interest_total = work.prior_interest_total;
  entry.cashed_interest = work.cashed_interest;
}

}  // namespace

void StoreCsbRateTable(TaxReturn& r) {
  r.csb_units_divisor = kFaceValueUnit;
  store_rates(r.csb_s44, kRates1992.s44, r.csb_rate_s44_accrual, r.csb_rate_s44_change,
              r.csb_rate_s44_prior);
  store_rates(r.csb_s43, kRates1992.s43, r.csb_rate_s43_accrual, r.csb_rate_s43_change,
              r.csb_rate_s43_prior);
  store_rates(r.csb_s42, kRates1992.s42, r.csb_rate_s42_accrual, r.csb_rate_s42_change,
              r.csb_rate_s42_prior);
  store_rates(r.csb_s41, kRates1992.s41, r.csb_rate_s41_accrual, r.csb_rate_s41_change,
              r.csb_rate_s41_prior);
  r.csb_rate_s40_prior = r.csb_s40.prior_interest_rate = double(kRates1992.s40_prior);
}

void ComputeCsbUncashedInterest(CsbSeriesEntry& e, CsbMethod method) {
  e.uncashed_hundreds = e.uncashed_face_value / kFaceValueUnit;
  const double rate =
      method == CsbMethod::annual_accrual ? e.accrual_rate : e.change_method_rate;
  e.uncashed_interest = rate * e.uncashed_hundreds;
}

void ComputeCsbCashedInterest(CsbSeriesEntry& e) {
  e.cashed_hundreds = e.cashed_face_value / kFaceValueUnit;
  e.prior_interest_total = e.prior_interest_rate * e.cashed_hundreds;
  e.cashed_interest = std::max(e.t600_amount - e.prior_interest_total, 0.0);
}

double CsbCompoundInterestTotal(const TaxReturn& r) {
  return r.csb_s43.uncashed_interest + r.csb_s44.uncashed_interest + r.csb_s42.uncashed_interest +
         r.csb_s41.uncashed_interest + r.csb_s44.cashed_interest + r.csb_s43.cashed_interest +
         r.csb_s42.cashed_interest + r.csb_s41.cashed_interest + r.csb_s40.cashed_interest;
}

void CsbSeriesInterest(Session& s, CsbSeriesEntry& work, bool matured) {
  if (!matured) {
    s.console.print_line();
    s.console.print_line();
    if (question_row(s, "Are you reporting interest from UNCASHED Bonds ?   Y OR N", 12)) {
      s.console.print_line();
      work.uncashed_face_value = entry_row(s, "Please enter face value for uncashed bonds",
                                           {.entry_at = column::memo_entry});
      s.console.print_line();
      text_row(s, "Please select your method of reporting interest", 15);
      s.console.print_line();
      menu_line(s, 20, "A", "> Use annual accrual method");
      menu_line(s, 20, "C", "> Change from cash method to accrual method");
      const std::string method = choose_letter(s, "AC");
      ComputeCsbUncashedInterest(
          work, method == "A" ? CsbMethod::annual_accrual : CsbMethod::change_from_cash);
      s.console.print_line();
      display_row(s, "Interest to report for uncashed bonds", work.uncashed_interest,
                  {.caption_at = 10, .amount_at = column::amount});
    }
  }

  s.console.print_line();
  if (question_row(s, "Are you reporting interest from CASHED Bonds ?   Y OR N", 12)) {
    s.console.print_line();
    work.cashed_face_value =
        entry_row(s, "Please enter face value for cashed bonds", {.entry_at = column::memo_entry});
    text_row(s, "Please enter the amount shown on your");
    work.t600_amount = entry_row(s, " T600 slip for these bonds", {.entry_at = column::memo_entry});
    ComputeCsbCashedInterest(work);
    s.console.print_line();
    display_row(s, "Interest to report for cashed bonds", work.cashed_interest,
                {.caption_at = 10, .amount_at = column::amount});
    s.console.print_line();
    press_any_key(s, s.year.prompt_continue);
  }
}

void CsbInterestCalculator(Session& s) {
  TaxReturn& r = s.ret;
  r.csb_chart_needed = 1;
  StoreCsbRateTable(r);

  for (;;) {
    show_menu(s);
    // A key that chooses none of the eight answers nothing: it is not kept
    // among the return's answers, however many are pressed.
    const std::string key = choose_letter(s, "12345678");

    if (key == "1") {
      r.csb_s45_interest = slip_total(s, "Amounts for Series S45 (1990) and later bonds ",
                                      "Enter total amount of interest", "(total of all T5 slips)");
    } else if (key == "7") {
      r.csb_regular_interest = slip_total(s, "AMOUNTS FOR REGULAR INTEREST " "\"R\"" " BONDS",
                                          "Enter total amount of interest for " "\"R\"" " type bonds",
                                          "(total of T5 slips)");
    } else if (key == "8") {
      r.csb_compound_interest = CsbCompoundInterestTotal(r);
      // Nothing to show on the annual accrual chart.
      if (r.csb_compound_interest == 0) r.csb_chart_needed = 0;
      s.console.clear_screen();
      return;
    } else {
      for (const CompoundSeries& series : kCompoundSeries)
        if (key[0] == series.key) compound_series(s, series);
    }
  }
}

}  // namespace quill
