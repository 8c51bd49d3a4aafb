// What a correction changed: the rows made from the return before and
// after, and the screen that shows them, page by page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "shell/what_changed.h"

namespace quill {
namespace {

using testing::row_of;
using testing::StepHarness;

// A row as "caption|before|after".
std::vector<std::string> rows_of(const TaxReturn& before, const TaxReturn& after) {
  std::vector<std::string> out;
  for (const ChangedFigure& f : what_changed(before, after, LoadYearParameters()))
    out.push_back(f.caption + "|" + f.before + "|" + f.after);
  return out;
}

// A return worked out to its end: total payable and total credits, and the
// refund or balance due they leave.
TaxReturn worked_out(double payable, double credits) {
  TaxReturn r;
  r.line150 = 45000;
  r.line435 = payable;
  r.line482 = credits;
  r.refund_or_balance = payable > credits ? payable - credits : credits - payable;
  return r;
}

TEST(WhatChanged, TheLinesThatChangedInTheFormsOrderThenTheRefundOrBalanceDue) {
  struct Case {
    const char* name;
    TaxReturn before, after;
    std::vector<std::string> rows;
  };
  TaxReturn later_lines = worked_out(1000, 1500);
  later_lines.line350 = 1200;
  later_lines.line101 = 50000;
  TaxReturn cent_less = worked_out(1000, 1500);
  cent_less.line150 = 45000.004;
  TaxReturn not_worked_out;
  not_worked_out.line101 = 45000;
  TaxReturn corrected_early;
  corrected_early.line101 = 50000;
  const Case cases[] = {
      {"nothing changed", worked_out(1000, 1500), worked_out(1000, 1500), {}},
      {"less than a cent is no change", worked_out(1000, 1500), cent_less, {}},
      {"line 101 before line 350, though the fields stand otherwise; the refund the same",
       worked_out(1000, 1500), later_lines,
       {"Employment Income before deductions from Box 14 on all T4 slips     (line 101)|       $0.00|  $50,000.00",
        "Total Non-Refundable Tax Credits  (line 350)|       $0.00|   $1,200.00", "||",
        "Refund Due  (line 484)|     $500.00|     $500.00"}},
      {"a refund that became a balance due: both lines, and a note",
       worked_out(1000, 1500), worked_out(1800, 1500),
       {"Total Tax Payable     (line 435)|   $1,000.00|   $1,800.00", "||",
        "Refund Due  (line 484)|     $500.00|       $0.00", "Balance Due (line 485)|       $0.00|     $300.00",
        "The refund has become a balance due||"}},
      {"a balance due that became a refund", worked_out(1800, 1500), worked_out(1800, 2000),
       {"Total credits  (line 482)|   $1,500.00|   $2,000.00", "||",
        "Refund Due  (line 484)|       $0.00|     $200.00", "Balance Due (line 485)|     $300.00|       $0.00",
        "The balance due has become a refund||"}},
      // Worked out to its end with nothing payable, or with no credits.
      {"credits alone, a refund", worked_out(0, 500), worked_out(0, 650),
       {"Total credits  (line 482)|     $500.00|     $650.00", "||",
        "Refund Due  (line 484)|     $500.00|     $650.00"}},
      {"tax alone, a balance due", worked_out(300, 0), worked_out(420, 0),
       {"Total Tax Payable     (line 435)|     $300.00|     $420.00", "||",
        "Balance Due (line 485)|     $300.00|     $420.00"}},
      {"a return not worked out to its end has no refund or balance due row", not_worked_out, corrected_early,
       {"Employment Income before deductions from Box 14 on all T4 slips     (line 101)|  $45,000.00|  $50,000.00"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rows_of(c.before, c.after), c.rows) << c.name;
}

std::vector<ChangedFigure> numbered_rows(int count) {
  std::vector<ChangedFigure> rows;
  for (int i = 1; i <= count; ++i) rows.push_back({"Line " + std::to_string(i), "$1.00", "$2.00"});
  return rows;
}

TEST(WhatChangedScreen, PgUpAndPgDnTurnThePagesAnyOtherKeyPutsTheQuestionBack) {
  // 19 rows a page: 25 rows make two. PgDn past the last page and PgUp
  // before the first change nothing.
  StepHarness h("<PgDn><PgDn><PgUp><PgUp>x");
  h.run([](Session& s) {
    s.console.print_text("Please enter selection ");
    s.console.show_what_changed(numbered_rows(25));
    s.console.wait_key();
  });
  const auto& shots = h.terminal().snapshots();
  ASSERT_EQ(shots.size(), 6u);
  struct Seen {
    const char* first;  // the first row of the page, at row 4
    const char* last;   // its last row
    int last_row;
  };
  const Seen seen[] = {{"Line 1", "Line 19", 22}, {"Line 20", "Line 25", 9}, {"Line 20", "Line 25", 9},
                       {"Line 1", "Line 19", 22}, {"Line 1", "Line 19", 22}};
  for (std::size_t i = 0; i < std::size(seen); ++i) {
    const Screen& page = shots[i].screen;
    SCOPED_TRACE(i);
    EXPECT_EQ(row_of(page, 1), "                          WHAT THE CORRECTION CHANGED");
    EXPECT_EQ(row_of(page, 3), "                                                         Before          After");
    EXPECT_EQ(row_of(page, 4), testing::at_column(std::string("  ") + seen[i].first, 52, "$1.00          $2.00"));
    EXPECT_EQ(row_of(page, seen[i].last_row).substr(0, 2 + std::string(seen[i].last).size()),
              std::string("  ") + seen[i].last);
    EXPECT_EQ(row_of(page, seen[i].last_row + 1), "");
    EXPECT_EQ(row_of(page, 24), i == 1 || i == 2 ? "                                                                     Page 2 of 2"
                                                 : "                                                                     Page 1 of 2");
    EXPECT_EQ(row_of(page, 25), "        <PgUp> <PgDn> more lines     [ Press any other key to continue ]");
  }
  // The question as it stood, and the key that went on answered nothing.
  EXPECT_EQ(row_of(shots[5].screen, 1), "Please enter selection");
  EXPECT_EQ(shots[5].screen.column(), 24);
}

TEST(WhatChangedScreen, ALastPageOfExactlyNineteenRowsIsWholeAndLast) {
  // 19 rows are one page, 38 two; PgDn from the last page stays there.
  for (int count : {19, 38}) {
    SCOPED_TRACE(count);
    StepHarness h("<PgDn><PgDn>x");
    h.run([&](Session& s) { s.console.show_what_changed(numbered_rows(count)); });
    const auto& shots = h.terminal().snapshots();
    ASSERT_EQ(shots.size(), 3u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
      SCOPED_TRACE(i);
      const Screen& page = shots[i].screen;
      const int first = count == 38 && i > 0 ? 20 : 1;
      EXPECT_EQ(row_of(page, 4).substr(0, 9), "  Line " + std::to_string(first) + (first < 10 ? " " : ""));
      EXPECT_EQ(row_of(page, 22).substr(0, 9), "  Line " + std::to_string(first + 18));
      EXPECT_EQ(row_of(page, 23), "");
      if (count == 19) {
        EXPECT_EQ(row_of(page, 24), "");
        EXPECT_EQ(row_of(page, 25), "                         [ Press any key to continue ]");
      } else {
        EXPECT_EQ(row_of(page, 24), std::string(69, ' ') + (i == 0 ? "Page 1 of 2" : "Page 2 of 2"));
        EXPECT_EQ(row_of(page, 25), "        <PgUp> <PgDn> more lines     [ Press any other key to continue ]");
      }
    }
  }
}

TEST(WhatChangedScreen, SaysWhenNothingChanged) {
  StepHarness h("x");
  h.run([](Session& s) { s.console.show_what_changed({}); });
  const Screen& screen = h.terminal().snapshots().at(0).screen;
  EXPECT_EQ(row_of(screen, 1), "                          WHAT THE CORRECTION CHANGED");
  EXPECT_EQ(row_of(screen, 3), "");
  EXPECT_EQ(row_of(screen, 5), "  Nothing changed");
  EXPECT_EQ(row_of(screen, 24), "");
  EXPECT_EQ(row_of(screen, 25), "                         [ Press any key to continue ]");
}

}  // namespace
}  // namespace quill
