#include "ontario/credit_form.h"

#include <string>

#include "ontario/family_income.h"
#include "ontario/ohosp_credit.h"
#include "ontario/ontario_political_credit.h"
#include "screen/dialogue.h"
#include "screen/form_wording.h"
#include "workings/worksheet.h"

namespace quill {

namespace {
using R = TaxReturn;
}  // namespace

// The sets run in order of dependence: a line is set before a later one reads it, so moving one up
// would pick up a value from the previous run. Assume a cap of 500, a 2% reduction rate and 10,000
// of income above the base: rent of 6,000 gives a rent part and occupancy cost of 1,200 and a
// property tax credit of 120 + 500 = 620. With a spouse and two children the sales tax credit is
// 100 + 100 + 100 = 300, so line C is 920, line D 200, and lines E and F 720.
void ComputeCreditForm(TaxReturn& r, const CreditForm& f, const TaxYearParameters& year) {
  Worksheet w(r, year);
  w.set(f.rent_part, "Rental payments X 20%", w.rate(0.2f) * w[f.line555]);
  w.set(f.line559, "Occupancy Cost: line 556, 20% of the rent and line 558 added",
        w[f.line556] + w[f.rent_part] + w[f.line558]);
  w.set(f.property_tax_base, f.property_tax_base_rule, lesser_of(w.year(f.occupancy_cap), w[f.line559]));
  w.set(f.occupancy_tenth, "10% of occupancy Cost (from line 559)", w.rate(0.1f) * w[f.line559]);
  w.set(f.property_tax_credit, "Total Property Tax Credit: the 10% plus the lesser amount",
        w[f.occupancy_tenth] + w[f.property_tax_base]);
  w.set(f.line593, "Basic Sales Tax Credit", w.number(100));
  w.set(f.children_sales_tax_credit, "Number of dependent children X $50.00", w.number(50) * w[f.line566]);
  w.set(f.sales_tax_credit, "Total Sales Tax Credit: lines 596 and 593 and the children's credit added",
        w[f.line596] + w[f.line593] + w[f.children_sales_tax_credit]);
  w.set(f.lineC, "Total of above credits: the sales tax credit plus the property tax credit",
        w[f.sales_tax_credit] + w[f.property_tax_credit]);
  w.set(f.lineD, f.line_d_rule, greater_of(w.rate(f.reduction_rate) * w[f.income_above_base], w.number(0)));
  w.set(f.lineE, "Line C less line D, not below 0", greater_of(w[f.lineC] - w[f.lineD], w.number(0)));
  w.set(f.lineF, "Amount (E) or $1000.00, whichever is less", lesser_of(w.number(1000), w[f.lineE]));
}

void ComputeLine479(TaxReturn& r, const CreditForm& f) {
  Worksheet w(r);
  w.set(&R::line479, "Line J plus line F plus line O", w[&R::t1c_lineJ] + w[f.lineF] + w[&R::t1c_lineO]);
}

namespace {

constexpr int kWorking = 60;
constexpr int kTotal = 65;

// A fixed amount claimed on a yes, 0 on a no, with its answer. Returns
// the answer.
bool amount_on_yes(Session& s, double TaxReturn::*line, std::string_view question, std::string_view rule,
                   double amount) {
  const bool yes = question_row(s, question);
  Worksheet w(s.ret);
  // The question is copied into a string for the working, while the rule is kept as a view, so
  // callers must pass rule text of static storage.
  const Branch answered = w.answered(std::string(trimmed(question)), yes);
  w.set(line, yes ? rule : "Not claimed", w.number(yes ? amount : 0));
  return yes;
}

std::string with_year(const Session& s, std::string_view before, std::string_view after) {
  return std::string(before) + std::string(s.year.tax_year_text) + std::string(after);
}

void PropertyTaxCredit(Session& s, const CreditForm& f) {
  TaxReturn& r = s.ret;
  text_row(s, "Property Tax Credit");
  entry_row(s, f.line555, with_year(s, "Total rental payments in ", " (line 555) "), {.entry_at = kTotal});
  // Brings the rent part up to date for the next row; property taxes and the college claim still
  // have their earlier values here.
  ComputeCreditForm(r, f, s.year);
  text_row(s, "Rental payments" + amount_text(s, r.*f.line555) + " x 20% =" + amount_text(s, r.*f.rent_part));
  entry_row(s, f.line556, with_year(s, "Property Taxes paid in ", "   (line 556) "), {.entry_at = kWorking});
  amount_on_yes(s, f.line558, "Claiming for College residence ?         Y or N", "Claim for College residence", 25);
  ComputeCreditForm(r, f, s.year);
  s.console.print_line();
  display_row(s, "Total Occupancy Cost (line 559)", r.*f.line559, {.amount_at = kWorking});
  display_row(s, "Enter this amount on the next line ", r.*f.property_tax_base,
              {.amount_at = kWorking});
  display_row(s, "ADD: 10% of occupancy Cost (from line 559)", r.*f.occupancy_tenth,
              {.amount_at = kWorking});
  display_row(s, "Total Property Tax Credit ", r.*f.property_tax_credit, {.amount_at = kWorking});
  s.console.print_line();
}

void SalesTaxCredit(Session& s, const CreditForm& f) {
  TaxReturn& r = s.ret;
  text_row(s, "SALES TAX CREDIT");
  display_row(s, "Basic Sales Tax Credit (line 593)", r.*f.line593, {.amount_at = kWorking});
  if (amount_on_yes(s, f.line596, "Do you have an additional claim for spouse ?       Y or N",
                    "Additional claim for spouse", 100))
    display_row(s, "Claim for spouse (line 596)", r.*f.line596, {.amount_at = kWorking});
  optional_step(s, "Are you claiming for dependent children ?          Y or N", f.line566, [&f](Session& s) {
    constexpr std::string_view kCount = "How many dependent children are you claiming ? (line 566)         ";
    // The count is stored before the recompute, so three children show 150 in the row below.
    keep_typed_figure(s, f.line566, s.console.input_amount(kCount), kCount);
    ComputeCreditForm(s.ret, f, s.year);
    display_row(s, "Claim for dependent children ", s.ret.*f.children_sales_tax_credit, {.amount_at = kWorking});
  });
  ComputeCreditForm(r, f, s.year);
  display_row(s, "Total Sales Tax Credit", r.*f.sales_tax_credit, {.amount_at = kTotal});
}

void NetCredits(Session& s, const CreditForm& f) {
  const TaxReturn& r = s.ret;
  display_row(s, "Total of above credits (line C)", r.*f.lineC,
              {.caption_at = 12, .amount_at = kTotal});
  display_row(s, f.line_d_caption, r.*f.lineD,
              {.caption_at = f.line_d_column, .amount_at = kTotal});
  display_row(s, "NET PROPERTY & SALES TAX CREDITS  (line E)", r.*f.lineE, {.amount_at = kTotal});
  display_row(s, "Lesser of line (E) or $1,000      (line F) ", r.*f.lineF, {.amount_at = kTotal});
  blank_lines(s, f.blank_lines_after_line_f);
}

// The seniors' form hands its line F to the O.H.O.S.P. and political
// steps, which read the standard form's.
void hand_on_line_f(Session& s, const CreditForm& f) {
  if (!f.copies_line_f) return;
  Worksheet w(s.ret);
  w.set(&R::t1c_lineF, "The seniors' line F", w[f.lineF]);
}

// An optional credit: its step on a yes; on a no its line (J or O) stays
// as it stands, 0 on a return that has not claimed it.
template <class Step>
void optional_credit(Session& s, const CreditForm& f, const std::string& question, double TaxReturn::*line,
                     Step step) {
  if (question_row(s, question)) {
    hand_on_line_f(s, f);
    step(s);
    return;
  }
  Worksheet w(s.ret);
  const Branch no = w.answered(std::string(trimmed(question)), false);
  // w.was reads the line as it stood before this set, with its earlier working, so a line J of 300
  // is kept at 300 and its new working does not point to itself.
  w.set(line, "Not claimed", w.was(line));
}

void OptionalCredits(Session& s, const CreditForm& f) {
  optional_credit(s, f, with_year(s, "Did you make any O.H.O.S.P. contributions in ", " ?   Y or N"), &R::t1c_lineJ,
                  OhospCredit);
  optional_credit(s, f, with_year(s, f.political_question, " ?   Y or N"), &R::t1c_lineO, OntarioPoliticalCredit);
}

}  // namespace

void CreditFormInterview(Session& s, const CreditForm& f) {
  TaxReturn& r = s.ret;
  // Set before FamilyIncome, whose base amount rows print for a credit form once its done flag is
  // 1.
  r.*f.done = 1;
  s.console.clear_screen();
  heading_row(s, f.title_ends_with_year ? with_year(s, f.title, "") : std::string(f.title),
              colour::light_magenta);
  s.console.print_line();
  text_row(s, f.income_heading);
  FamilyIncome(s);
  s.console.print_line();

  // The steps share the return rather than passing results, so their order matters: NetCredits
  // computes nothing and prints lines C to F as SalesTaxCredit left them.
  PropertyTaxCredit(s, f);
  SalesTaxCredit(s, f);
  NetCredits(s, f);
  OptionalCredits(s, f);

  ComputeLine479(r, f);
  s.console.print_line();
  display_row(s, "Ontario Tax Credits (enter on line 479)", r.line479);
  s.console.print_line();
  if (r.line479 != 0) {
    for (const CreditForm::Reminder& line : f.reminder)
      if (!line.text.empty()) text_row(s, line.text, line.column);
    s.console.print_line();
  }
  s.console.print_line();
  press_any_key(s, return_to_summary_page(s));
  s.console.clear_screen();
}

}  // namespace quill
