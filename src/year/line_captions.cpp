/*
 * Fills one LineCaptions record with the fixed wording of the form's rows and step headings.
 * LoadYearParameters passes its own result here, since YearParameters inherits from LineCaptions,
 * so the texts land directly in the record that callers read. The assignments do not depend on
 * each other; their order just follows the steps of the form. The fields are views of string
 * literals, which last as long as the program, so a copied record stays valid without owning text.
 * A field left out here would stay an empty view, and the compiler would not object.
 */
#include "year/line_captions.h"

namespace quill {

// The blanks inside the texts are part of them: they line up the line
// numbers of neighbouring rows, and indent lines 101, 332 and the 3% row.
void LoadLineCaptions(LineCaptions& c) {
  // Steps 1 and 2: identification and the GST credit application.
  c.caption_step1              = "STEP 1 - IDENTIFICATION";
  c.caption_step2              = "STEP 2 - GOODS AND SERVICES TAX CREDIT APPLICATION";

  // Step 3, page 1: total income.
  c.caption_step3              = "STEP 3 - CALCULATION OF TOTAL INCOME";
  c.caption_employment_heading = "Employment Income before deductions";
  // The leading blanks count towards the width: 2 + 27 characters of text + 5 blanks put "(line"
  // after 34 characters, level with the unindented rows below. A change of indent has to be made
  // good in the inner blanks.
  c.caption_line101            = "  from Box 14 on all T4 slips     (line 101)";
  c.caption_line102            = "Commissions from T4 slip          (line 102)";
  c.caption_line104            = "Other employment income           (line 104)";
  c.caption_line113            = "Old age Security pension          (line 113)";
  c.caption_line114            = "Canada Pension Plan benefits      (line 114)";
  c.caption_line115            = "Other pensions or superannuation  (line 115)";
  // The longest text of this column: 33 characters and one blank make the 34. A longer wording
  // would need every padded caption of the step widened with it.
  c.caption_line118            = "Taxable family allowance payments (line 118)";
  c.caption_line119            = "U.I.C. insurance benefits         (line 119)";
  c.caption_line120            = "Taxable Canadian dividends        (line 120)";
  c.caption_line121            = "Interest and investment income    (line 121)";
  c.caption_line122            = "Partnership income                (line 122)";
  c.caption_line126            = "NET Rental income                 (line 126)";
  c.caption_line127            = "Taxable capital gains             (line 127)";
  c.caption_line128            = "Alimony or separation income      (line 128)";
  c.caption_line129            = "R.R.S.P. income                   (line 129)";
  c.caption_line130            = "Other income                      (line 130)";
  c.caption_line135            = "NET Business income               (line 135)";
  c.caption_line137            = "NET Professional income           (line 137)";
  c.caption_line139            = "NET Commission income             (line 139)";
  c.caption_line141            = "NET Farming income                (line 141)";
  c.caption_line143            = "NET Fishing income                (line 143)";
  c.caption_line144            = "Workers' Compensation payments    (line 144)";
  c.caption_line145            = "Social assistance payments        (line 145)";
  c.caption_line146            = "Net federal supplements           (line 146)";
  c.caption_line147            = "Total of lines 144 - 146          (line 147)";
  // Stands outside the column: 12 characters and 2 blanks put its number after 14.
  c.caption_line150            = "TOTAL INCOME  (line 150)";
  c.caption_line152            = "Disability benefits in line 114   (line 152)";

  // Step 4, page 2: deductions, net income and taxable income.
  c.caption_step4              = "STEP 4 - CALCULATION OF TAXABLE INCOME";
  c.caption_line200            = "Total income (line 200)";
  c.caption_line206            = "Pension adjustment amount             (line 206)";
  c.caption_line207            = "Registered pension plan contributions (line 207)";
  c.caption_line208            = "R.R.S.P. contributions                (line 208)";
  c.caption_line212            = "Union or professional dues            (line 212)";
  c.caption_line214            = "Child care expenses                   (line 214)";
  c.caption_line215            = "Attendant care expenses               (line 215)";
  c.caption_line217            = "Allowable investment losses           (line 217)";
  c.caption_line219            = "Moving expenses                       (line 219)";
  c.caption_line220            = "Alimony or separation paid            (line 220)";
  c.caption_line221            = "Carrying and interest charges         (line 221)";
  c.caption_line224            = "Exploration and development expenses  (line 224)";
  c.caption_line229            = "Other employment expenses             (line 229)";
  c.caption_line232            = "Other deductions                      (line 232)";
  c.caption_line233            = "Total deductions  (line 233)";
  c.caption_line234            = "Income before adjustments  (line 234)";
  c.caption_line235            = "Social benefits repayment  (line 235)";
  c.caption_line236            = "NET INCOME  (line 236)";
  c.caption_line237            = "Accumulated forward averaging amount (line 237)";
  c.caption_line239            = "Total of lines 236 and 237           (line 239)";
  c.caption_line248            = "Employee relocation loan    (line 248)";
  c.caption_line249            = "Stock option deduction      (line 249)";
  c.caption_line250            = "Other payments deduction    (line 250)";
  c.caption_line251            = "Limited partnership losses  (line 251)";
  c.caption_line252            = "Non-capital losses          (line 252)";
  c.caption_line253            = "Net capital losses          (line 253)";
  c.caption_line254            = "Capital gains deduction     (line 254)";
  c.caption_line255            = "Northern resident deduction (line 255)";
  c.caption_line256            = "Additional deductions       (line 256)";
  c.caption_line257            = "Total deductions            (line 257)";
  c.caption_line260            = "TAXABLE INCOME    (line 260)";

  // Step 5, page 3: non-refundable tax credits.
  c.caption_step5              = "STEP 5 - CALCULATION OF NON-REFUNDABLE TAX CREDITS";
  c.caption_line300            = "Basic personal amount               (line 300)";
  c.caption_line301            = "Claim for Old Age amount            (line 301)";
  c.caption_line303            = "Married amount                      (line 303)";
  c.caption_line304            = "Amounts for dependent children      (line 304)";
  c.caption_line305            = "Additional personal amounts         (line 305)";
  // A second wording for the same line number. Both are padded to 36 (27 + 9 blanks above, 28 + 8
  // here), so either one can fill the row without moving the number.
  c.caption_line305_equivalent = "Equivalent-to-married amount        (line 305)";
  c.caption_line308            = "Canada Pension Plan contributions   (line 308)";
  c.caption_line310            = "C.P.P from self-employment earnings (line 310)";
  c.caption_line312            = "Unemployment Insurance payments     (line 312)";
  c.caption_line314            = "Eligible pension income amount      (line 314)";
  c.caption_line316            = "Disability amount for self          (line 316)";
  c.caption_line318            = "Disability amount for dependant     (line 318)";
  c.caption_line320            = "Tuition fees for self               (line 320)";
  c.caption_line322            = "Education amount for self           (line 322)";
  c.caption_line324            = "Tuition & education transferred     (line 324)";
  c.caption_line326            = "Amounts transferred from spouse     (line 326)";
  c.caption_line330            = "Medical expenses     (line 330)";
  c.caption_medical_threshold  = " Subtract: 3% of Net Income";
  c.caption_line332            = " Allowable medical expenses (line 332)";
  c.caption_line335            = "Total  (line 335)";
  c.caption_line338            = "Line 335 X 17%              (line 338)";
  c.caption_line340            = "Charitable donations        (line 340)";
  c.caption_line342            = "Gifts to Canada or Province (line 342)";
  c.caption_line344            = "Total donations (line 344)";
  c.caption_line350            = "Total Non-Refundable Tax Credits  (line 350)";

  // Step 6, page 4: summary of tax, credits, refund or balance due.
  c.caption_step6              = "STEP 6 - SUMMARY OF TAX CREDITS";
  c.caption_line400            = "Taxable Income (line 400)";
  c.caption_line401            = "Federal Income Tax                (line 401)";
  c.caption_line402            = "Total non-refundable Tax credits  (line 402)";
  c.caption_line406            = "Federal Tax  (line 406)";
  c.caption_line409            = "Federal political contributions (line 409)";
  c.caption_line410            = "Allowable tax credit         (line 410)";
  c.caption_line412            = "Investment tax credit        (line 412)";
  c.caption_line414            = "Labour sponsored tax credit  (line 414)";
  c.caption_line416            = "Total of credits  (line 416)";
  c.caption_line417            = "Federal tax before surtax  (line 417)";
  c.caption_line419            = "Federal individual surtax  (line 419)";
  c.caption_line420            = "Net Federal Tax  (line 420)";
  c.caption_line421            = "Self employed C.P.P. payable      (line 421)";
  c.caption_line422            = "Repayment of Social Benefits      (line 422)";
  c.caption_line426            = "Repayment of child tax credit     (line 426)";
  c.caption_line428            = "Ontario Tax     (line 428)";
  c.caption_line435            = "Total Tax Payable     (line 435)";
  c.caption_line437            = "Total Tax deducted            (line 437)";
  c.caption_line444            = "Child Tax Credit              (line 444)";
  c.caption_line448            = "C.P.P. overpayment            (line 448)";
  c.caption_line450            = "U.I.C. overpayment            (line 450)";
  c.caption_line454            = "Investment tax credit refund  (line 454)";
  c.caption_line456            = "Part XII.2 tax credit         (line 456)";
  c.caption_line457            = "Employee & Partner GST rebate (line 457)";
  c.caption_line476            = "Tax paid by instalments       (line 476)";
  c.caption_line478            = "Forward averaging tax credit  (line 478)";
  c.caption_line479            = "Ontario tax credits           (line 479)";
  c.caption_line482            = "Total credits  (line 482)";
  c.caption_line484            = "Refund Due  (line 484)";
  c.caption_line485            = "Balance Due (line 485)";
}

}  // namespace quill
