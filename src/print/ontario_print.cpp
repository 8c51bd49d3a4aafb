/*
 * Prints the Ontario income tax page, the standard credits page and the seniors' credits page from
 * tables of rows, with the few lines that depend on a choice written by hand between them. Nothing
 * is calculated here: the amounts come from the return or the year's parameters and must be in
 * place before printing, and the rates and dollar limits in the texts are wording only.
 * OntarioTaxPrint leaves out some tables on the Special form. SeniorsCreditsPrint may go on to
 * OntarioCreditsPrint, after changing one line of the return for it.
 */
#include "print/ontario_print.h"

#include "model/return_form.h"
#include "print/print_rows.h"

namespace quill {
namespace {

using namespace items;
using TR = TaxReturn;

// Whatever special_form does not accept is printed as General.
bool general_form(const Session& s) { return !special_form(s.ret); }

// Empty braces are a row without items, which still ends its line and so gives one empty line;
// blank(2) gives two.
constexpr PrintRow kTaxTitle[] = {
    {col(31), text("ONTARIO INCOME TAX"), col(70), text("T1C(ONT)")},
    PrintRow::blank(2),
    {text("SECTION I  Ontario Income Tax")},
    {},
};

// The two numbered rows repeat the basic tax inside the sentence, so the width of that amount
// moves what follows. Each row has 11 characters before it and 23 after, 34 in all, which leaves
// 15 for the amount; a longer one would reach column 50 and push the surtax onto a line of its
// own. The last row prints the total twice, at 50 under its two parts and at 67 in the page's
// outer column.
constexpr PrintRow kSurtax[] = {
    {text("Basic Ontario Income Tax: 54.5% of Federal Tax"), col(67), amount(&TR::ontario_basic_tax)},
    {text("Add: Ontario Surtax")},
    {text("1. (Amount "), amount(&TR::ontario_basic_tax), text(" minus $5,500)  X 7% = "), col(50),
     amount(&TR::ontario_surtax_1)},
    {text("2. (Amount "), amount(&TR::ontario_basic_tax), text(" minus $10,000) X 7% = "), col(50),
     amount(&TR::ontario_surtax_2)},
    {col(8), text("Ontario Surtax"), col(50), amount(&TR::ontario_surtax), col(67), amount(&TR::ontario_surtax)},
};

// On the Special form the Ontario income tax row that opens kReduction follows the surtax
// directly.
constexpr PrintRow kGeneralSubtotal[] = {
    {col(50), text("Sub-Total"), col(67), amount(&TR::ontario_tax_subtotal)},
    {text("Subtract: Provincial Foreign Tax Credit"), col(67), amount(&TR::provincial_foreign_tax_credit)},
};

// Columns 12 and 13 make up for the one character by which the two "Number of" captions differ, so
// both equals signs fall in column 32. The rows with X 3 and X 2 hold 22 characters of text,
// leaving 29 for their two inline amounts together before column 52 would start a new line.
constexpr PrintRow kReduction[] = {
    {col(41), text("Ontario Income Tax"), col(67), amount(&TR::ontario_income_tax)},
    PrintRow::blank(3),
    {text("SECTION II  Ontario Tax Reduction")},
    {},
    {text("Personal Amount Calculation")},
    {text("Basic amount"), col(50), amount(&TR::ontario_personal_amount)},
    {text("Amount for dependent children")},
    {col(12), text("Number of children  ="), number(&TR::ontario_children_count), text(" X $375"), col(50),
     amount(&TR::ontario_children_amount)},
    {},
    {text("Amount for disabled dependants")},
    {col(13), text("Number of disabled ="), number(&TR::ontario_disabled_count), text(" X $375"), col(50),
     amount(&TR::ontario_disabled_amount)},
    {},
    {text("Total Personal Amount"), col(50), amount(&TR::ontario_total_personal_amount), col(67),
     amount(&TR::ontario_total_personal_amount)},
    PrintRow::blank(2),
    {text("Ontario Tax Reduction Calculation")},
    {text("Enter: amount "), amount(&TR::ontario_total_personal_amount), text(" X 3  = "),
     amount(&TR::ontario_reduction_base), col(52), amount(&TR::ontario_reduction_base)},
    {text("Enter: amount "), amount(&TR::ontario_income_tax), text(" X 2  = "), amount(&TR::ontario_reduction_offset),
     col(52), amount(&TR::ontario_reduction_offset)},
    {},
    {text("Ontario Tax Reduction:"), col(52), amount(&TR::ontario_tax_reduction), col(67),
     amount(&TR::ontario_tax_reduction)},
    {},
    {text("Ontario Tax:"), col(67), amount(&TR::ontario_tax_after_reduction)},
};

// Printed on the General form whether or not the credits were claimed.
constexpr PrintRow kSectionIII[] = {
    PrintRow::blank(3),
    {text("SECTION III  Ontario Investment and Worker Ownership Program Tax Credit")},
    {},
    {text("Ontario Labour-Sponsored Investment Fund Credit"), col(52), amount(&TR::oiwop_labour_fund_credit)},
    {text("Ontario Employee Ownership Credit"), col(52), amount(&TR::oiwop_employee_ownership_credit)},
    {text("Unused 1991 Credit"), col(52), amount(&TR::oiwop_unused_credit)},
    {text("Total Investment and Ownership Credit"), col(52), amount(&TR::oiwop_total_credit), col(67),
     amount(&TR::oiwop_total_credit)},
    {},
    {text("Ontario Tax: - enter on line 428 of return"), col(67), amount(&TR::line428)},
};

constexpr PrintRow kCreditsIncome[] = {
    {col(30), text("ONTARIO TAX CREDITS")},
    {},
    {text("Calculation of Income for Ontario Tax Credits")},
    {},
    {text("Your Net Income"), col(52), text("(1)"), col(55), amount(&TR::line236)},
    {text("Your spouse's Net Income"), col(52), text("(2)"), col(55), amount(&TR::family_spouse_net_income)},
    {text("Other supporting person's Net Income"), col(52), text("(3)"), col(55),
     amount(&TR::family_other_net_income)},
    {col(15), text("Total Income for OHOSP"), col(52), text("(4)"), col(55), amount(&TR::family_net_income),
     text("  (A)")},
    {col(17), text("Subtract base amount"), col(55), amount(&TaxYearParameters::credit_base_amount)},
    {text("Total Income for property and sales tax calculations"), col(55), amount(&TR::t1c_lineB), text("  (B)")},
    PrintRow::blank(2),
    {text("PROPERTY TAX CREDIT")},
    {tax_year(), text("rental payments = "), number(&TR::t1c_line555), text("X 20% ="), col(45),
     amount(&TR::t1c_rent_part)},
    {text("Property Taxes paid in"), tax_year(), text("(line 556)"), col(45), amount(&TR::t1c_line556)},
    {text("Claim for College residence (line 558)"), col(45), amount(&TR::t1c_line558)},
    {col(14), text("Occupancy Cost (line 559)"), col(45), amount(&TR::t1c_line559)},
    {text("Lesser of - $250 or occupancy cost"), col(52), amount(&TR::property_tax_base)},
    {text("ADD: 10% of occupancy Cost (from line 559)"), col(52), amount(&TR::occupancy_tenth)},
    {col(10), text("Total Property Tax Credit"), col(52), amount(&TR::property_tax_credit), col(64),
     amount(&TR::property_tax_credit)},
    PrintRow::blank(2),
    {text("SALES TAX CREDIT")},
    {text("Basic Sales Tax Credit      (line 593)"), col(50), amount(&TR::t1c_line593)},
    {text("Additional claim for spouse (line 596)"), col(50), amount(&TR::t1c_line596)},
    {text("Number of dependent children is"), number(&TR::t1c_line566), text("X $50.00"), col(50),
     amount(&TR::children_sales_tax_credit)},
    {col(20), text("Total Sales Tax Credit"), col(50), amount(&TR::sales_tax_credit), col(64),
     amount(&TR::sales_tax_credit)},
    {col(20), text("Total of above credits"), col(64), amount(&TR::t1c_lineC), text("(C)")},
    {},
    {text("Less 2% of line (B)"), col(64), amount(&TR::t1c_lineD), text("(D)")},
    {col(10), text("NET PROPERTY & SALES TAX CREDITS"), col(64), amount(&TR::t1c_lineE), text("(E)")},
    {col(10), text("Amount (E) or $1000.00, whichever is less"), col(64), amount(&TR::t1c_lineF), text("(F)")},
    {},
    {text("O.H.O.S.P. credit calculation for"), tax_year()},
    {text("Qualifying Income (line a)"), col(50), amount(&TR::family_net_income)},
    {text("Claim for spouse  (line b)"), col(50), amount(&TR::ohosp_spouse_claim)},
    {col(10), text("OHOSP total Qualifying income (line 597)"), col(50), amount(&TR::t1c_line597), text("(G)")},
    {text("Your contributions to plan"), col(50), amount(&TR::ohosp_own_contributions)},
    {text("Your spouse's contribution to their plan"), col(50), amount(&TR::ohosp_spouse_contributions)},
    {col(10), text("Total contributions"), col(50), amount(&TR::t1c_lineH), text("(H)")},
};

// Takes up the page after the factor line, so the first row still belongs to the O.H.O.S.P.
// credit. The last row sends the form feed, and OntarioCreditsPrint must not send another.
constexpr PrintRow kCreditsPolitical[] = {
    {col(10), text("O.H.O.S.P. Tax credit"), col(50), amount(&TR::t1c_lineJ), col(64), amount(&TR::t1c_lineJ),
     text("(J)")},
    {},
    {text("Calculation of Ontario Political Contribution Tax Credit for"), tax_year()},
    {text("Total Ontario Political Contributions"), col(40), amount(&TR::t1c_line565)},
    {text("Allowable credit")},
    {text("     75% of first $200.00"), col(55), amount(&TR::political_tier1)},
    {text("     50% of next  $600.00"), col(55), amount(&TR::political_tier2)},
    {text("     33 1/3% exceeding $800.00"), col(55), amount(&TR::political_tier3)},
    {col(20), text("Total allowable credit"), col(55), amount(&TR::t1c_lineK), text("(K)")},
    {text("Ontario tax from line 428"), col(55), amount(&TR::line428), text("(L)")},
    {text("Subtract: Ontario Tax Credits from line (F)"), col(55), amount(&TR::t1c_lineF), text("(M)")},
    {col(20), text("Ontario Tax in excess"), col(55), amount(&TR::t1c_lineN), text("(N)")},
    {text("Allowable Ontario Political credit"), col(64), amount(&TR::t1c_lineO), text("(O)")},
    {},
    {col(20), text("Ontario Tax Credits (line 479)"), col(64), amount(&TR::line479)},
    {},
    PrintRow::page_end(),
};

// The credits here have their own sen_ fields, so one return can hold different figures for the
// two pages. The letters do not match the standard page: (A) here is the income after the base
// amount is subtracted, which is (B) there, and (B) here is the property tax base.
constexpr PrintRow kSeniors[] = {
    {col(25), text("ONTARIO TAX CREDITS FOR SENIORS")},
    {},
    {text("Calculation of Income for Ontario Tax Credits for Seniors")},
    {},
    {text("Your Net Income"), col(52), text("(1)"), col(55), amount(&TR::line236)},
    {text("Your spouse's Net Income"), col(52), text("(2)"), col(55), amount(&TR::family_spouse_net_income)},
    {text("Other supporting person's Net Income"), col(52), text("(3)"), col(55),
     amount(&TR::family_other_net_income)},
    {col(25), text("Total Income"), col(55), amount(&TR::seniors_family_net_income)},
    {col(17), text("Subtract base amount"), col(55), amount(&TaxYearParameters::senior_credit_base_amount)},
    {text("Total Income for property and sales tax calculations"), col(55), amount(&TR::seniors_lineA),
     text("  (A)")},
    PrintRow::blank(2),
    {text("PROPERTY TAX CREDIT")},
    {tax_year(), text("rental payments = "), number(&TR::sen_line555), text("X 20% ="), col(45),
     amount(&TR::sen_rent_part)},
    {text("Property Taxes paid in"), tax_year(), text("(line 556)"), col(45), amount(&TR::sen_line556)},
    {text("Claim for College residence (line 558)"), col(45), amount(&TR::sen_line558)},
    {col(14), text("Occupancy Cost (line 559)"), col(45), amount(&TR::sen_line559)},
    {text("Lesser of - $500 or occupancy cost"), col(52), amount(&TR::sen_property_tax_base), text("  (B)")},
    {text("ADD: 10% of occupancy Cost (from line 559)"), col(52), amount(&TR::sen_occupancy_tenth)},
    {col(10), text("Total Property Tax Credit"), col(52), amount(&TR::sen_property_tax_credit), col(64),
     amount(&TR::sen_property_tax_credit)},
    PrintRow::blank(2),
    {text("SALES TAX CREDIT")},
    {text("Basic Sales Tax Credit      (line 593)"), col(50), amount(&TR::sen_line593)},
    {text("Additional claim for spouse (line 596)"), col(50), amount(&TR::sen_line596)},
    {text("Number of dependent children is"), number(&TR::sen_line566), text("X $50.00"), col(50),
     amount(&TR::sen_children_sales_tax_credit)},
    {col(20), text("Total Sales Tax Credit"), col(50), amount(&TR::sen_sales_tax_credit), col(64),
     amount(&TR::sen_sales_tax_credit)},
    {col(20), text("Total of above credits"), col(64), amount(&TR::sen_lineC), text("(C)")},
    {},
    {text("Less 4% of line (A)"), col(64), amount(&TR::sen_lineD), text("(D)")},
    {col(10), text("Net Property & Sales Tax Credits"), col(64), amount(&TR::sen_lineE), text("(E)")},
    {},
    {text("Ontario Tax Credits")},
    {text("Amount (E) or $1000.00, whichever is less"), col(64), amount(&TR::sen_lineF), text("(F)")},
    PrintRow::page_end(),
};

}  // namespace

void OntarioTaxPrint(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  progress_line(s, "PRINTING ONTARIO INCOME TAX", 27);
  print_rows(s, out, kTaxTitle);
  if (general_form(s)) {
    out.text("Basic Federal tax").column(57);
    out.amount(r.sched1_done == 1 ? r.sched1_line506 : r.line406, s.year.mask_amount).end_line();
  }
  print_rows(s, out, kSurtax);
  if (general_form(s)) print_rows(s, out, kGeneralSubtotal);
  print_rows(s, out, kReduction);
  if (general_form(s)) print_rows(s, out, kSectionIII);
  // None of the tables above holds a page end, since the last one printed differs between the
  // forms.
  out.form_feed();
}

void OntarioCreditsPrint(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING ONTARIO TAX CREDITS", 26);
  print_rows(s, out, kCreditsIncome);
  // The O.H.O.S.P. factor, three decimals; without one the page shows .000.
  out.text("Tax credit factor - from reverse side of form");
  // The test is for exactly zero; a factor that only rounds to zero still goes through the mask.
  // The caption is 45 characters long, so neither column 54 nor 57 starts a new line.
  if (s.ret.t1c_lineI == 0) {
    out.column(57).text(".000 (I)");
  } else {
    out.column(54).amount(s.ret.t1c_lineI, s.year.mask_fraction).text("    (I)");
  }
  out.end_line();
  print_rows(s, out, kCreditsPolitical);
}

void SeniorsCreditsPrint(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING ONTARIO TAX CREDITS FOR SENIORS", 20);
  print_rows(s, out, kSeniors);
  // One of the two credits is enough: the seniors' table has rows for neither, so the standard
  // page follows as a second page with its own progress line.
  if (s.ret.ohosp_done == 1 || s.ret.ontario_political_done == 1) {
    // This must come before the call, which prints the value as line (F) and again as line (M). It
    // overwrites the return itself and is not undone after printing; the other t1c_ lines print as
    // the return holds them.
    s.ret.t1c_lineF = s.ret.sen_lineF;
    OntarioCreditsPrint(s, out);
  }
}

}  // namespace quill
