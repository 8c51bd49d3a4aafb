#include "ontario/credit_form.h"

#include <algorithm>
#include <string>

#include "ontario/family_income.h"
#include "ontario/ohosp_credit.h"
#include "ontario/ontario_political_credit.h"
#include "screen/dialogue.h"
#include "screen/form_wording.h"

namespace quill {

// The income above the base must already be set, which FamilyIncome does. Example with a cap of
// 500: rent of 6,000 gives a rent part and occupancy cost of 1,200, so the property tax credit is
// 120 + 500 = 620. A spouse and two children give 100 + 100 + 100 = 300, so line C is 920. At a
// rate of 2% on 10,000, line D is 200, and lines E and F are 720.
void ComputeCreditForm(TaxReturn& r, const CreditForm& f, const TaxYearParameters& year) {
  // The rate is a single-precision 0.2 widened to double, slightly above 0.2; a plain double
  // literal could move a result that lies on a rounding edge.
  r.*f.rent_part = double(0.2f) * r.*f.line555;
  r.*f.line559 = r.*f.line556 + r.*f.rent_part + r.*f.line558;
  const double cap = double(year.*f.occupancy_cap);
  r.*f.property_tax_base = r.*f.line559 < cap ? r.*f.line559 : cap;
  r.*f.occupancy_tenth = double(0.1f) * r.*f.line559;
  r.*f.property_tax_credit = r.*f.occupancy_tenth + r.*f.property_tax_base;
  r.*f.line593 = 100;
  r.*f.children_sales_tax_credit = 50 * r.*f.line566;
  r.*f.sales_tax_credit = r.*f.line596 + r.*f.line593 + r.*f.children_sales_tax_credit;
  r.*f.lineC = r.*f.sales_tax_credit + r.*f.property_tax_credit;
  r.*f.lineD = std::max(double(f.reduction_rate) * r.*f.income_above_base, 0.0);
  r.*f.lineE = std::max(r.*f.lineC - r.*f.lineD, 0.0);
  r.*f.lineF = r.*f.lineE < 1000 ? r.*f.lineE : 1000;
}

// Lines J and O are the T1C fields whichever form runs; only line F comes from the form's own
// table.
void ComputeLine479(TaxReturn& r, const CreditForm& f) {
  r.line479 = r.t1c_lineJ + r.*f.lineF + r.t1c_lineO;
}

namespace {

constexpr int kWorking = 60;
constexpr int kTotal = 65;

std::string with_year(const Session& s, std::string_view before, std::string_view after) {
  return std::string(before) + std::string(s.year.tax_year_text) + std::string(after);
}

void PropertyTaxCredit(Session& s, const CreditForm& f) {
  TaxReturn& r = s.ret;
  text_row(s, "Property Tax Credit");
  r.*f.line555 =
      entry_row(s, with_year(s, "Total rental payments in ", " (line 555) "), {.entry_at = kTotal});
  // This pass is for the rent part shown on the next row; the occupancy cost is settled by the
  // second pass, once property taxes and residence are entered.
  ComputeCreditForm(r, f, s.year);
  text_row(s, "Rental payments" + amount_text(s, r.*f.line555) + " x 20% =" + amount_text(s, r.*f.rent_part));
  r.*f.line556 = entry_row(s, with_year(s, "Property Taxes paid in ", "   (line 556) "),
                           {.entry_at = kWorking});
  r.*f.line558 = question_row(s, "Claiming for College residence ?         Y or N") ? 25 : 0;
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
  r.*f.line596 = 0;
  if (question_row(s, "Do you have an additional claim for spouse ?       Y or N")) {
    r.*f.line596 = 100;
    display_row(s, "Claim for spouse (line 596)", r.*f.line596, {.amount_at = kWorking});
  }
  r.*f.line566 = 0;
  if (question_row(s, "Are you claiming for dependent children ?          Y or N")) {
    r.*f.line566 = s.console.input_amount(
        "How many dependent children are you claiming ? (line 566)         ");
    ComputeCreditForm(r, f, s.year);
    display_row(s, "Claim for dependent children ", r.*f.children_sales_tax_credit,
                {.amount_at = kWorking});
  }
  // Needed on the No path too, where the cleared claims have not yet reached the total or lines C
  // to F.
  ComputeCreditForm(r, f, s.year);
  display_row(s, "Total Sales Tax Credit", r.*f.sales_tax_credit, {.amount_at = kTotal});
}

// Only prints; the values are those left by the last ComputeCreditForm call in SalesTaxCredit.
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

void OptionalCredits(Session& s, const CreditForm& f) {
  TaxReturn& r = s.ret;
  if (question_row(s, with_year(s, "Did you make any O.H.O.S.P. contributions in ", " ?   Y or N"))) {
    if (f.copies_line_f) r.t1c_lineF = r.*f.lineF;
    OhospCredit(s);
  }
  if (question_row(s, with_year(s, f.political_question, " ?   Y or N"))) {
    if (f.copies_line_f) r.t1c_lineF = r.*f.lineF;
    OntarioPoliticalCredit(s);
  }
}

}  // namespace

void CreditFormInterview(Session& s, const CreditForm& f) {
  TaxReturn& r = s.ret;
  // Set before FamilyIncome runs, because its base amount rows appear only for forms already
  // marked as started.
  r.*f.done = 1;
  s.console.clear_screen();
  heading_row(s, f.title_ends_with_year ? with_year(s, f.title, "") : std::string(f.title),
              colour::light_magenta);
  s.console.print_line();
  text_row(s, f.income_heading);
  FamilyIncome(s);
  s.console.print_line();

  PropertyTaxCredit(s, f);
  SalesTaxCredit(s, f);
  NetCredits(s, f);
  OptionalCredits(s, f);

  // Has to follow OptionalCredits, which may change lines J and O.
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
