/*
 * Asks for the donation lines, splits their total at 250 dollars and shows the credit on each
 * part. The form decides whether the second line is asked for and added. All results are kept in
 * the return and worked out again after each entry, so the closing rows reflect both lines.
 */
#include "both_forms/donations_credit.h"

#include <string>

#include "screen/dialogue.h"
#include "screen/form_wording.h"

namespace quill {

namespace {
constexpr double kFirstDonations = 250;
constexpr double kCreditOnFirstDonations = 42.50;  // 17% of the first 250
}  // namespace

void ComputeDonationsCredit(TaxReturn& r) {
  // Donations above 20% of net income are only warned about.
  r.donation_limit = double(0.2f) * r.line236;
  // The T1 SPECIAL has no line for gifts to the Crown.
  r.line344 = special_form(r) ? r.line340 : r.line342 + r.line340;

  if (r.line344 == 0) {
    r.donations_first = r.donations_credit_first = 0;
    r.donations_balance = r.donations_credit_balance = 0;
  } else if (r.line344 > kFirstDonations) {
    // A total of 400 gives 42.50 on the first 250 and 29% of the other 150, 43.50, for 86.00 in
    // all. Exactly 250 takes the branch below, with no balance.
    r.donations_first = kFirstDonations;
    r.donations_credit_first = kCreditOnFirstDonations;
    r.donations_balance = r.line344 - kFirstDonations;
    r.donations_credit_balance = double(0.29f) * r.donations_balance;
  } else {
    r.donations_first = r.line344;
    r.donations_credit_first = double(0.17f) * r.line344;
    r.donations_balance = r.donations_credit_balance = 0;
  }
}

void DonationsCredit(Session& s) {
  TaxReturn& r = s.ret;
  r.line340 = entry_row(s, s.year.caption_line340, {.entry_at = column::memo_entry});
  ComputeDonationsCredit(r);
  if (r.line340 > r.donation_limit) text_row(s, "***Donations exceed limit - see guide***", 20);

  if (!special_form(r)) {
    r.line342 = entry_row(s, s.year.caption_line342, {.entry_at = column::memo_entry});
    ComputeDonationsCredit(r);
    display_row(s, s.year.caption_line344, r.line344, {.caption_at = 13, .amount_at = 55});
  }

  display_row(s, "On the first   " + amount_text(s, r.donations_first) + " the credit at 17% is",
              r.donations_credit_first, {.caption_at = 5, .amount_at = column::amount});
  display_row(s, "On the balance " + amount_text(s, r.donations_balance) + " the credit at 29% is",
              r.donations_credit_balance, {.caption_at = 5, .amount_at = column::amount});
}

}  // namespace quill
