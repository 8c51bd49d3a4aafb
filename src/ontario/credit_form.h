#pragma once
// What the standard Ontario tax credits form and the seniors' form share:
// the property tax credit, the sales tax credit, their reduction by a part
// of the family income above a base, the 1,000 limit (line F), the
// optional O.H.O.S.P. and political credits, and line 479. Each form keeps
// its results in fields of its own; a form is a table of those fields and
// of what the two say and compute differently.

#include <string_view>

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

struct CreditForm {
  float TaxReturn::*done;
  std::string_view title;
  bool title_ends_with_year;
  std::string_view income_heading;
  // The property tax credit's fixed part is the lesser of this and the
  // occupancy cost, worked out by `property_tax_base_rule`.
  float TaxYearParameters::*occupancy_cap;
  std::string_view property_tax_base_rule;
  // Line D: `reduction_rate` of the family income above the form's base,
  // worked out by `line_d_rule`.
  double TaxReturn::*income_above_base;
  float reduction_rate;
  std::string_view line_d_rule;
  std::string_view line_d_caption;
  int line_d_column;
  int blank_lines_after_line_f;
  std::string_view political_question;  // up to the year
  // The seniors' form hands its line F to the O.H.O.S.P. and political
  // steps, which read the standard form's.
  bool copies_line_f;
  struct Reminder {
    std::string_view text;
    int column;
  };
  Reminder reminder[2];  // shown when line 479 is not 0; an empty text shows nothing

  double TaxReturn::*line555;  // rent paid
  double TaxReturn::*rent_part;
  double TaxReturn::*line556;  // property taxes paid
  double TaxReturn::*line558;  // college residence
  double TaxReturn::*line559;  // occupancy cost
  double TaxReturn::*property_tax_base;
  double TaxReturn::*occupancy_tenth;
  double TaxReturn::*property_tax_credit;
  double TaxReturn::*line593;  // basic sales tax credit
  double TaxReturn::*line596;  // for the spouse
  double TaxReturn::*line566;  // number of dependent children
  double TaxReturn::*children_sales_tax_credit;
  double TaxReturn::*sales_tax_credit;
  double TaxReturn::*lineC;
  double TaxReturn::*lineD;
  double TaxReturn::*lineE;
  double TaxReturn::*lineF;
};

// Every derived line of the form from its entered lines: the rent part
// (20%), the occupancy cost, the property tax credit (the capped part plus
// 10% of the occupancy cost), the sales tax credit (100, 100 for the
// spouse, 50 a child), line C, line D and line E (never below 0) and line
// F (at most 1,000). Only recomputes, so it may run after each entry.
void ComputeCreditForm(TaxReturn& r, const CreditForm& form, const TaxYearParameters& year);

// Line 479: the O.H.O.S.P. credit, the form's line F and the political credit.
void ComputeLine479(TaxReturn& r, const CreditForm& form);

// The whole form on its own screen, cleared before and after, with the
// family income at its start. Sets line 479.
void CreditFormInterview(Session& s, const CreditForm& form);

}  // namespace quill
