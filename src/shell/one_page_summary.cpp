/*
 * Draws a one-page digest of the return in s.ret, reading stored figures and working out nothing
 * beyond a few sums. The rows are tables of captions with functions that fetch the amounts;
 * OnePageSummary walks them in order through summary_row and picks the one row that depends on the
 * claim. The title, the tables and the result fill rows 1 to 21, which puts the choices on row 23,
 * so an added row moves them down.
 */
#include "shell/one_page_summary.h"

#include <string_view>

#include "model/refund_or_balance.h"
#include "screen/dialogue.h"

namespace quill {
namespace {

// One row of the summary; no caption is an empty row.
struct SummaryRow {
  std::string_view caption;
  // A plain function pointer, so the lambdas in the tables can capture nothing and must take all
  // they need from the return. {} leaves it null, and summary_row tests that, not the caption.
  double (*amount)(const TaxReturn&);
};

constexpr SummaryRow kIncomeRows[] = {
    {"Employment income", [](const TaxReturn& r) { return r.line101; }},
    {"Pension and/or interest income",
     [](const TaxReturn& r) { return r.line114 + r.line113 + r.line115 + r.line121; }},
    {"Total income", [](const TaxReturn& r) { return r.line150; }},
    {"Net income", [](const TaxReturn& r) { return r.line236; }},
    {"    Taxable income", [](const TaxReturn& r) { return r.line260; }},
    {},
    {"Basic personal amount", [](const TaxReturn& r) { return r.line300; }},
};

// This row and kMarriedRow stand outside the tables because they compete for one place.
constexpr SummaryRow kEquivalentRow{"Equivalent to married amount",
                                    [](const TaxReturn& r) { return r.sched6_lineB; }};
constexpr SummaryRow kMarriedRow{"Married amount", [](const TaxReturn& r) { return r.line303; }};

constexpr SummaryRow kCreditRows[] = {
    {"Total amount for dependants", [](const TaxReturn& r) { return r.sched6_lineC + r.line304; }},
    {"    Total non-refundable Tax credits", [](const TaxReturn& r) { return r.line350; }},
    {},
    {"    Total Tax payable", [](const TaxReturn& r) { return r.line435; }},
    {},
    {"Income Tax paid", [](const TaxReturn& r) { return r.line437; }},
    {"Child Tax credit", [](const TaxReturn& r) { return r.line444; }},
    {"Ontario Tax credits", [](const TaxReturn& r) { return r.line479; }},
    {"    Total credits", [](const TaxReturn& r) { return r.line482; }},
    {},
};

void summary_row(Session& s, const SummaryRow& row) {
  if (row.amount == nullptr) {
    s.console.print_line();
  } else {
    display_row(s, row.caption, row.amount(s.ret), {.amount_at = column::summary_entry});
  }
}

}  // namespace

void OnePageSummary(Session& s) {
  s.console.clear_screen();
  s.console.tab_to(3);
  s.console.print_text(s.ret.data_file_name);
  s.console.tab_to(29);
  s.console.set_colour(colour::yellow);
  s.console.print_text(std::string(s.year.product_name) + " ONE PAGE SUMMARY");
  s.console.set_colour(colour::grey);
  s.console.tab_to(65);
  s.console.print_line("T1:" + s.ret.return_form);
  s.console.print_line();

  for (const SummaryRow& row : kIncomeRows) summary_row(s, row);
  // Exactly one of the two is drawn, which keeps the row count fixed. Any value but 1 gives the
  // married row, even when its amount is zero.
  summary_row(s, s.ret.equivalent_claimed == 1 ? kEquivalentRow : kMarriedRow);
  for (const SummaryRow& row : kCreditRows) summary_row(s, row);
  // is_refund chooses only the caption; the amount comes from the same field either way.
  display_row(s, is_refund(s.ret) ? "Refund due" : "Balance due", s.ret.refund_or_balance,
              {.amount_at = column::summary_entry});
  s.console.print_line();
  menu_choice(s, 4, "P", ">  Print file   ");
  menu_line(s, 22, "T", ">  Text file   < >  any other key returns to main menu");
}

}  // namespace quill
