/*
 * Prints blocks that printouts have in common: the banner with its star box, the GST block and the
 * dependent children block. Each writes whole lines and ends with its last line closed, so the
 * caller can go straight on; none of them writes a form feed.
 */
#include "print/shared_blocks.h"

#include <algorithm>
#include <string>

#include "print/print_rows.h"

namespace quill {
namespace {

using namespace items;

constexpr int kBoxColumn = 23;
constexpr std::size_t kBoxInside = 35;  // the frame is 37 characters wide

// A line of the box with `inside` centred between the two stars.
std::string framed(std::string_view inside) {
  // An odd blank goes to the right: 20 characters leave 15 blanks, 7 before and 8 after. Text over
  // 35 characters gets no blanks and is cut by the resize, so the right star keeps its place.
  const std::size_t left = (kBoxInside - std::min(inside.size(), kBoxInside)) / 2;
  std::string line = "*" + std::string(left, ' ') + std::string(inside);
  line.resize(kBoxInside + 1, ' ');
  return line + "*";
}

constexpr PrintRow kBannerFoot[] = {
    {},
    {col(5), text("            THIS IS A WORKING COPY - RETAIN FOR YOUR RECORDS")},
    {col(5), text("CHECK FOR ERRORS THEN COPY THIS INFORMATION ONTO YOUR INCOME TAX RETURN")},
    {},
    {col(5), text("              DO NOT SEND THIS PRINT OUT TO REVENUE CANADA")},
    PrintRow::blank(2),
};

}  // namespace

void BannerPrint(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  // A file name of 37 or more characters pushes the date onto the next line.
  out.text(r.data_file_name).column(37).text(r.saved_date).column(70).text(r.saved_time).end_line();
  out.end_line();
  const std::string edge(kBoxInside + 2, '*');
  const std::string empty = framed("");
  // The lines not built by framed() are spaced by hand and keep the frame straight only for texts
  // of the expected length: "GENERAL" and "SPECIAL", both seven letters, give 14 + 7 + 16 = 37.
  const std::string box[] = {
      edge,
      empty,
      "*      " + std::string(s.year.tax_year_text) + " INCOME TAX PROGRAM      *",
      "*          T1 " + r.return_form + " FORM          *",
      empty,
      "*            " + std::string(s.year.version_text) + "           *",
      "*             (ONTARIO)             *",
      empty,
      framed("WRITTEN BY THE " + std::string(s.year.product_name) + " DEVELOPERS"),
      empty,
      edge,
  };
  for (const std::string& line : box) {
    out.column(kBoxColumn).text(line);
    out.end_line();
  }
  print_rows(s, out, kBannerFoot);
}

void GstBlockPrint(Session& s, LineBuilder& out) {
  out.text(s.year.caption_step2).end_line();
  out.end_line();
  out.text("Number of qualified children claimed is ").column(59);
  // Infirm children are counted apart from the others, so both counts are added: 1 and 2 print as
  // 3.
  out.number(s.ret.infirm_children_count + s.ret.children_count).end_line();
  out.end_line();
  out.text("Your spouse's net income").column(50).amount(s.ret.family_spouse_net_income, s.year.mask_amount);
  out.end_line();
  out.end_line();
}

// A label and name that together reach 35 characters move the income to the next line. "For infirm
// dependant " takes 21, which leaves room for a name of 13.
void dependant_line(const Session& s, LineBuilder& out, std::string_view label, std::string_view name,
                    float income, float claim) {
  out.text(label).text(name);
  out.column(35).text("income is ").amount(income, s.year.mask_amount);
  out.column(60).text("Claim ").column(67).amount(claim, s.year.mask_amount);
  out.end_line();
}

// Prints the two lists of children one after the other, with a sentence in place of an empty list,
// then the total from line304, which is not added up here.
void ChildrenBlockPrint(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  out.text("Amounts for Dependent Children - see your guide - LINE 304").end_line();
  out.end_line();
  if (r.children_count == 0) {
    // For tax year 1992 the year shown is 1974.
    out.column(15).text("No children born in").number(s.year.tax_year - 18).text("or later have been claimed");
    out.end_line();
  } else {
    dependant_lines<DependentChild>(s, out, "For dependant ", r.children, r.children_count);
  }
  out.end_line();
  if (r.infirm_children_count == 0) {
    out.end_line();
    out.column(22).text("No infirm children have been claimed").end_line();
    out.empty_lines(2);
  } else {
    dependant_lines<DependentChild>(s, out, "For infirm dependant ", r.infirm_children, r.infirm_children_count);
    out.end_line();
  }
  out.column(15).text("Total claim for dependent children on line 304").column(62);
  out.amount(r.line304, s.year.mask_amount).end_line();
}

}  // namespace quill
