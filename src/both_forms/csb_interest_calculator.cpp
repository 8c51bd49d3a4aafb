/*
 * Works out the interest to report on Canada Savings Bonds from a menu that comes back until key 8
 * is chosen. The rates are first copied into the return, because the arithmetic for a series reads
 * them from that series' entry and not from the constants here. A series' screen leaves its
 * uncashed and cashed interest in the same entry, and key 8 adds up the entries of the selected
 * series. The two totals taken from T5 slips are stored as figures of their own and stay out of
 * that sum.
 */
#include "both_forms/csb_interest_calculator.h"

#include <string>
#include <string_view>

#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {

namespace {

using R = TaxReturn;
using E = CsbSeriesEntry;

// Bond rates are quoted per $100 of face value.
constexpr double kFaceValueUnit = 100;

// Dollars of interest per $100 of face value for the 1992 return, each
// with the working copy of the rate table that the return keeps beside
// the series' own.
struct TableRate {
  // Pointers to members let one loop fill every row: `series` finds the entry within the return,
  // and `rate` the field within that entry.
  CsbSeriesEntry TaxReturn::*series;
  double CsbSeriesEntry::*rate;  // accrual, change-of-method or prior-interest rate
  double TaxReturn::*copy;
  // Single precision, widened to double when it is stored, so 9.21f reaches the return as the
  // float nearest 9.21 and not as the double 9.21.
  float per_hundred;
};
constexpr TableRate kRates1992[] = {
    {&R::csb_s44, &E::accrual_rate, &R::csb_rate_s44_accrual, 9.21f},
    {&R::csb_s44, &E::change_method_rate, &R::csb_rate_s44_change, 32.05f},
    {&R::csb_s44, &E::prior_interest_rate, &R::csb_rate_s44_prior, 22.84f},
    {&R::csb_s43, &E::accrual_rate, &R::csb_rate_s43_accrual, 10.15f},
    {&R::csb_s43, &E::change_method_rate, &R::csb_rate_s43_change, 10.15f},
    {&R::csb_s43, &E::prior_interest_rate, &R::csb_rate_s43_prior, 35.33f},
    {&R::csb_s42, &E::accrual_rate, &R::csb_rate_s42_accrual, 11.06f},
    {&R::csb_s42, &E::change_method_rate, &R::csb_rate_s42_change, 25.38f},
    {&R::csb_s42, &E::prior_interest_rate, &R::csb_rate_s42_prior, 47.51f},
    {&R::csb_s41, &E::accrual_rate, &R::csb_rate_s41_accrual, 11.92f},
    {&R::csb_s41, &E::change_method_rate, &R::csb_rate_s41_change, 41.47f},
    {&R::csb_s41, &E::prior_interest_rate, &R::csb_rate_s41_prior, 58.94f},
    // S40 has matured: only cashed bonds remain.
    {&R::csb_s40, &E::prior_interest_rate, &R::csb_rate_s40_prior, 73.25f},
};

// The compound-interest series of the menu, keys 2 to 6.
struct CompoundSeries {
  char key;
  // A flag held as a float: compound_series sets it to 1, and ComputeCsbCompoundInterest counts
  // the series only while it equals 1.
  float TaxReturn::*selected;
  CsbSeriesEntry TaxReturn::*entry;
  std::string_view title;
  // True leaves out the uncashed questions. The rate table gives such a series no accrual or
  // change-of-method rate, so it must stay true for S40.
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
  // These rows are only printed. Their keys have to agree with kCompoundSeries and with the key
  // tests in CsbInterestCalculator, or a choice would open a different series from the one it
  // names.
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

// A total taken from T5 slips, on a screen of its own, as the figure `total`.
void slip_total(Session& s, double TaxReturn::*total, std::string_view title, std::string_view question,
                std::string_view slips) {
  s.console.clear_screen();
  text_row(s, title, 20);
  s.console.print_line();
  text_row(s, question);
  entry_row(s, total, slips, {.entry_at = column::memo_entry});
  blank_lines(s, 3);
  press_any_key(s, s.year.prompt_continue);
}

void compound_series(Session& s, const CompoundSeries& series) {
  TaxReturn& r = s.ret;
  // Set before any question is asked, so the series counts in the final sum whatever is answered;
  // the amounts in its entry then decide what it adds.
  r.*series.selected = 1;
  s.console.clear_screen();
  text_row(s, series.title, 20);
  CsbSeriesInterest(s, series.entry, series.matured);
}

}  // namespace

// Has to run before any interest is computed, since the two methods below multiply by the rates
// that it puts in the entries.
void StoreCsbRateTable(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::csb_units_divisor, "The rates are per $100 of face value", w.number(kFaceValueUnit));
  for (const TableRate& rate : kRates1992) {
    w.set({rate.series, rate.rate}, "Interest per $100 of face value, from the 1992 table",
          w.number(double(rate.per_hundred)));
    // Read back from the entry just set, not from the table again, so the two copies of a rate
    // cannot differ.
    w.set(rate.copy, "The series' rate, kept with the table", w[{rate.series, rate.rate}]);
  }
}

// The face value is turned into hundreds first, then multiplied by one rate. For S44 bonds of
// 1,000 the hundreds are 10: annual accrual gives 9.21 X 10 = 92.10, and the change of method
// gives 32.05 X 10 = 320.50.
void ComputeCsbUncashedInterest(TaxReturn& r, CsbSeriesEntry TaxReturn::*series, CsbMethod method) {
  Worksheet w(r);
  // Ties a field of the entry to the series in hand, so that the same steps serve each series.
  const auto bonds = [series](double CsbSeriesEntry::*amount) { return FigureField(series, amount); };
  w.set(bonds(&E::uncashed_hundreds), "Face value divided by 100",
        w[bonds(&E::uncashed_face_value)] / w.number(kFaceValueUnit));
  if (const Branch accrual = w.branch("The annual accrual method was chosen", method == CsbMethod::annual_accrual))
    w.set(bonds(&E::uncashed_interest), "Interest in 1992 per $100 X face value divided by 100",
          w[bonds(&E::accrual_rate)] * w[bonds(&E::uncashed_hundreds)]);
  else
    w.set(bonds(&E::uncashed_interest), "Change of method rate per $100 X face value divided by 100",
          w[bonds(&E::change_method_rate)] * w[bonds(&E::uncashed_hundreds)]);
}

// For S44 bonds of 1,000 with a T600 amount of 400, the hundreds are 10, the prior interest is
// 22.84 X 10 = 228.40 and the interest to report is 171.60. With a T600 amount of 200 the
// difference is -28.40, and 0 is reported.
void ComputeCsbCashedInterest(TaxReturn& r, CsbSeriesEntry TaxReturn::*series) {
  Worksheet w(r);
  const auto bonds = [series](double CsbSeriesEntry::*amount) { return FigureField(series, amount); };
  w.set(bonds(&E::cashed_hundreds), "Face value divided by 100",
        w[bonds(&E::cashed_face_value)] / w.number(kFaceValueUnit));
  // Must follow the hundreds and come before the subtraction, as each step reads the figure that
  // the one before it stored.
  w.set(bonds(&E::prior_interest_total), "Prior interest per $100 X face value divided by 100",
        w[bonds(&E::prior_interest_rate)] * w[bonds(&E::cashed_hundreds)]);
  w.set(bonds(&E::cashed_interest), "T600 slip less the total prior interest, not below 0",
        greater_of(w[bonds(&E::t600_amount)] - w[bonds(&E::prior_interest_total)], w.number(0)));
}

// Reads only interest already stored in the entries and computes none itself, so the series' own
// methods must have run first. The total is set afresh and not added to, so calling this again
// does not double it.
void ComputeCsbCompoundInterest(TaxReturn& r) {
  Worksheet w(r);
  // A series not chosen in the menu has nothing to report: its amounts
  // are 0 and stand as 0.
  const auto report = [&](float TaxReturn::*selected, CsbSeriesEntry TaxReturn::*series,
                          double CsbSeriesEntry::*amount) {
    return r.*selected == 1 ? w[{series, amount}] : w.number(0);
  };
  // S41 to S44 each bring an uncashed and a cashed amount; S40 brings only a cashed one, because
  // its uncashed questions are never asked.
  w.set(&R::csb_compound_interest, "Add the interest to report of charts 1 and 2",
        report(&R::csb_s43_selected, &R::csb_s43, &E::uncashed_interest) +
            report(&R::csb_s44_selected, &R::csb_s44, &E::uncashed_interest) +
            report(&R::csb_s42_selected, &R::csb_s42, &E::uncashed_interest) +
            report(&R::csb_s41_selected, &R::csb_s41, &E::uncashed_interest) +
            report(&R::csb_s44_selected, &R::csb_s44, &E::cashed_interest) +
            report(&R::csb_s43_selected, &R::csb_s43, &E::cashed_interest) +
            report(&R::csb_s42_selected, &R::csb_s42, &E::cashed_interest) +
            report(&R::csb_s41_selected, &R::csb_s41, &E::cashed_interest) +
            report(&R::csb_s40_selected, &R::csb_s40, &E::cashed_interest));
}

// Asks about uncashed bonds, then about cashed ones. The two halves use separate fields of the
// entry, so either can be answered without the other.
void CsbSeriesInterest(Session& s, CsbSeriesEntry TaxReturn::*series, bool matured) {
  TaxReturn& r = s.ret;
  const auto bonds = [series](double CsbSeriesEntry::*amount) { return FigureField(series, amount); };
  if (!matured) {
    s.console.print_line();
    s.console.print_line();
    constexpr std::string_view kUncashed = "Are you reporting interest from UNCASHED Bonds ?   Y OR N";
    if (question_row(s, kUncashed, 12)) {
      s.console.print_line();
      entry_row(s, bonds(&E::uncashed_face_value), "Please enter face value for uncashed bonds",
                {.entry_at = column::memo_entry});
      s.console.print_line();
      text_row(s, "Please select your method of reporting interest", 15);
      s.console.print_line();
      menu_line(s, 20, "A", "> Use annual accrual method");
      menu_line(s, 20, "C", "> Change from cash method to accrual method");
      const std::string method = choose_letter(s, "AC");
      // Anything but "A" is taken as the change of method. That holds while "AC" are the only
      // letters offered; a third letter would need a case of its own.
      ComputeCsbUncashedInterest(r, series, method == "A" ? CsbMethod::annual_accrual : CsbMethod::change_from_cash);
      s.console.print_line();
      // Shown from the entry, so this row has to come after the computation that fills it.
      display_row(s, "Interest to report for uncashed bonds", (r.*series).uncashed_interest,
                  {.caption_at = 10, .amount_at = column::amount});
    } else {
      // Each choice of the series replaces everything entered for it before.
      not_claimed(s, {bonds(&E::uncashed_face_value), bonds(&E::uncashed_hundreds), bonds(&E::uncashed_interest)},
                  kUncashed);
    }
  }

  s.console.print_line();
  constexpr std::string_view kCashed = "Are you reporting interest from CASHED Bonds ?   Y OR N";
  if (question_row(s, kCashed, 12)) {
    s.console.print_line();
    entry_row(s, bonds(&E::cashed_face_value), "Please enter face value for cashed bonds",
              {.entry_at = column::memo_entry});
    text_row(s, "Please enter the amount shown on your");
    entry_row(s, bonds(&E::t600_amount), " T600 slip for these bonds", {.entry_at = column::memo_entry});
    ComputeCsbCashedInterest(r, series);
    s.console.print_line();
    display_row(s, "Interest to report for cashed bonds", (r.*series).cashed_interest,
                {.caption_at = 10, .amount_at = column::amount});
    s.console.print_line();
    // The menu clears the screen as soon as this returns, so without the pause the cashed result
    // would vanish before it could be read.
    press_any_key(s, s.year.prompt_continue);
  } else {
    // The derived figures are listed beside the typed ones, so that nothing of an earlier cashed
    // claim is left in the entry to be added up later.
    not_claimed(s,
                {bonds(&E::cashed_face_value), bonds(&E::cashed_hundreds), bonds(&E::t600_amount),
                 bonds(&E::prior_interest_total), bonds(&E::cashed_interest)},
                kCashed);
  }
}
void CsbInterestCalculator(Session& s) {
  TaxReturn& r = s.ret;
  // Taken as needed from the start and withdrawn only at the exit, once the total is known to be
  // 0.
  r.csb_chart_needed = 1;
  StoreCsbRateTable(r);
  {
    // The totals of T5 slips stand as they are (0) until their screen is
    // chosen; each choice of it replaces the total.
    Worksheet w(r);
    for (double TaxReturn::*total : {&R::csb_s45_interest, &R::csb_regular_interest})
      w.set(total, "None entered from T5 slips", w.was(total));
  }

  for (;;) {
    show_menu(s);
    // A key that chooses none of the eight answers nothing: it is not kept
    // among the return's answers, however many are pressed.
    const std::string key = choose_letter(s, "12345678");

    if (key == "1") {
      slip_total(s, &R::csb_s45_interest, "Amounts for Series S45 (1990) and later bonds ",
                                      "Enter total amount of interest", "(total of all T5 slips)");
    } else if (key == "7") {
      slip_total(s, &R::csb_regular_interest, "AMOUNTS FOR REGULAR INTEREST " "\"R\"" " BONDS",
                                          "Enter total amount of interest for " "\"R\"" " type bonds",
                                          "(total of T5 slips)");
    } else if (key == "8") {
      // Summed once, on the way out. A series opened twice is therefore counted once, with the
      // amounts its entry holds last.
      ComputeCsbCompoundInterest(r);
      // Nothing to show on the annual accrual chart.
      if (r.csb_compound_interest == 0) r.csb_chart_needed = 0;
      s.console.clear_screen();
      return;
    } else {
      // Keys 2 to 6 arrive here, and each matches exactly one row of the table.
      for (const CompoundSeries& series : kCompoundSeries)
        if (key[0] == series.key) compound_series(s, series);
    }
  }
}

}  // namespace quill
