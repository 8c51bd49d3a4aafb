// What a correction changed: the rows made from the return before and
// after, every figure the printout shows among them, and the screen that
// shows them, page by page, after corrections of whole returns.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/answers_list.h"
#include "golden.h"
#include "harness.h"
#include "interview_keys.h"
#include "print/return_printout.h"
#include "shell/what_changed.h"
#include "special_keys.h"
#include "storage/data_file_fields.h"

namespace quill {
namespace {

using testing::row_of;
using testing::StepHarness;

// A row as "caption|before|after", a heading as "[caption]".
std::vector<std::string> rows_of(const TaxReturn& before, const TaxReturn& after) {
  std::vector<std::string> out;
  for (const ChangedFigure& f : what_changed(before, after, LoadYearParameters()))
    out.push_back(f.heading ? "[" + f.caption + "]" : f.caption + "|" + f.before + "|" + f.after);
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

TEST(WhatChanged, TheLinesThatChangedInTheFormsOrderUnderTheirFormsThenTheRefundOrBalanceDue) {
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
  // The short calculation works in Schedule 1's fields: no figure of a
  // return without Schedule 1, one of a return with it, or brought in by
  // the correction.
  TaxReturn short_calculation = worked_out(1000, 1500);
  short_calculation.sched1_remaining = 1500;
  TaxReturn schedule1 = short_calculation;
  schedule1.sched1_done = 1;
  schedule1.sched1_remaining = 2000;
  // A count is a whole number.
  TaxReturn schedule7 = worked_out(1000, 1500);
  schedule7.sched7_done = 1;
  schedule7.sched7_line545 = 2;
  TaxReturn schedule7_after = schedule7;
  schedule7_after.sched7_line545 = 3;
  // The T1 SPECIAL keeps its line 305 in Schedule 6's line B.
  TaxReturn special = worked_out(1000, 1500);
  special.return_form = "SPECIAL";
  special.equivalent_claimed = 1;
  special.sched6_lineB = 3918;
  TaxReturn special_after = special;
  special_after.sched6_lineB = 1918;
  // The GST screen's verdict, given at the end-of-calculation menu.
  TaxReturn qualifies = worked_out(1000, 1500);
  qualifies.gst_may_qualify = 1;
  const Case cases[] = {
      {"nothing changed", worked_out(1000, 1500), worked_out(1000, 1500), {}},
      {"less than a cent is no change", worked_out(1000, 1500), cent_less, {}},
      {"line 101 before line 350, though the fields stand otherwise; the refund the same",
       worked_out(1000, 1500), later_lines,
       {"[T1 page 1: total income]",
        "Employment Income before deductions from Box 14 on all T4 slips     (line 101)|$0.00|$50,000.00",
        "[T1 page 3: non-refundable tax credits]", "Total Non-Refundable Tax Credits  (line 350)|$0.00|$1,200.00",
        "||", "Refund Due  (line 484)|$500.00|$500.00"}},
      {"a refund that became a balance due: both lines, and a note",
       worked_out(1000, 1500), worked_out(1800, 1500),
       {"[T1 page 4: summary of tax and credits]", "Total Tax Payable     (line 435)|$1,000.00|$1,800.00", "||",
        "Refund Due  (line 484)|$500.00|$0.00", "Balance Due (line 485)|$0.00|$300.00",
        "The refund has become a balance due||"}},
      {"a balance due that became a refund", worked_out(1800, 1500), worked_out(1800, 2000),
       {"[T1 page 4: summary of tax and credits]", "Total credits  (line 482)|$1,500.00|$2,000.00", "||",
        "Refund Due  (line 484)|$0.00|$200.00", "Balance Due (line 485)|$300.00|$0.00",
        "The balance due has become a refund||"}},
      // Worked out to its end with nothing payable, or with no credits.
      {"credits alone, a refund", worked_out(0, 500), worked_out(0, 650),
       {"[T1 page 4: summary of tax and credits]", "Total credits  (line 482)|$500.00|$650.00", "||",
        "Refund Due  (line 484)|$500.00|$650.00"}},
      {"tax alone, a balance due", worked_out(300, 0), worked_out(420, 0),
       {"[T1 page 4: summary of tax and credits]", "Total Tax Payable     (line 435)|$300.00|$420.00", "||",
        "Balance Due (line 485)|$300.00|$420.00"}},
      {"a return not worked out to its end has no refund or balance due row", not_worked_out, corrected_early,
       {"[T1 page 1: total income]",
        "Employment Income before deductions from Box 14 on all T4 slips     (line 101)|$45,000.00|$50,000.00"}},
      {"Schedule 1's fields, worked in by the short calculation", worked_out(1000, 1500), short_calculation, {}},
      {"Schedule 1's figures, the schedule brought in", short_calculation, schedule1,
       {"[Schedule 1: detailed tax calculation]", "On remaining (taxable income above the base)|$1,500.00|$2,000.00",
        "||",
        "Refund Due  (line 484)|$500.00|$500.00"}},
      {"a count", schedule7, schedule7_after,
       {"[Schedule 7: child tax credit]", "Number of Eligible Children (line 545)|2|3", "||",
        "Refund Due  (line 484)|$500.00|$500.00"}},
      {"the T1 SPECIAL's line 305, and the line B it is kept in", special, special_after,
       {"[T1 page 3: non-refundable tax credits]", "Equivalent-to-married amount        (line 305)|$3,918.00|$1,918.00",
        "[Schedule 6: additional personal amounts]", "Equivalent-to-married amount (line B)|$3,918.00|$1,918.00", "||",
        "Refund Due  (line 484)|$500.00|$500.00"}},
      {"the GST credit lost", qualifies, worked_out(1000, 1500),
       {"[GST credit]", "Before: YOU MAY QUALIFY FOR A GST CREDIT||",
        "After:  POSSIBLY, YOU MAY *NOT* QUALIFY FOR A GST CREDIT||", "||", "Refund Due  (line 484)|$500.00|$500.00"}},
      {"the GST credit gained", worked_out(1000, 1500), qualifies,
       {"[GST credit]", "Before: POSSIBLY, YOU MAY *NOT* QUALIFY FOR A GST CREDIT||",
        "After:  YOU MAY QUALIFY FOR A GST CREDIT||", "||", "Refund Due  (line 484)|$500.00|$500.00"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rows_of(c.before, c.after), c.rows) << c.name;
}

// The return's printout, as a text file holds it.
std::string printout_of(const TaxReturn& r) {
  StepHarness h("");
  h.ret() = r;
  std::string text;
  h.run([&](Session& s) { text = TextPrintout(s, FormRule::general_or_special); });
  return text;
}

// Every figure the printout of a whole return shows is on the screen when
// it changes: each amount of the data file (a savings-bond series' too),
// moved alone, that changes the printout gives a row with its figure
// before and after. The returns are
// the examples and golden answer files of both forms, between them every
// schedule, the savings bonds' charts and both Ontario credit forms.
TEST(WhatChanged, EveryFigureThePrintoutShowsIsShownWhenItChanges) {
  const YearParameters year = LoadYearParameters();
  const std::string returns[] = {
      testing::example("general_full.keys"),   testing::example("general_return.keys"),
      testing::example("special_full.keys"),   testing::example("special_seniors.keys"),
      testing::golden("general_seniors.keys"), testing::golden("general_minimal.keys"),
  };
  std::size_t chart_cells_printed = 0;
  for (const std::string& keys : returns) {
    StepHarness h(keys);
    h.run(testing::StartUpAndOneReturn);
    const TaxReturn& before = h.ret();
    SCOPED_TRACE(before.return_form + " " + keys.substr(0, keys.find('\n')));
    const std::string printed = printout_of(before);
    ASSERT_NE(printed.find("ONTARIO INCOME TAX"), std::string::npos);
    std::size_t field = 0;
    for (const DataField& d : fixed_records()) {
      ++field;
      TaxReturn after = before;
      if (d.kind == DataField::Kind::amount)
        after.*d.amount += 1234.5;
      else if (d.kind == DataField::Kind::bond)
        after.*d.series.*d.bond += 1234.5;  // a cell of the savings bonds' charts
      else
        continue;
      if (printout_of(after) == printed) continue;
      chart_cells_printed += d.kind == DataField::Kind::bond;
      // Only the one figure differs: any row with two figures is its own.
      bool shown = false;
      for (const ChangedFigure& row : what_changed(before, after, year))
        shown = shown || (!row.heading && !row.before.empty() && row.before != row.after);
      EXPECT_TRUE(shown) << "the data file's field " << field;
    }
  }
  EXPECT_GT(chart_cells_printed, 0u);  // the T1 SPECIAL's savings bonds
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
    // Each figure at the right of its column, under its head.
    EXPECT_EQ(row_of(page, 4), testing::at_column(std::string("  ") + seen[i].first, 59, "$1.00          $2.00"));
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


// --- after a correction of a whole return --------------------------------

// The keys of `typed`, a return up to its end-of-calculation menu, then F2
// there and Enter on the answer to the question that begins with `asked`,
// its old answer erased and `answer` typed.
std::string corrected(const std::string& typed, std::string_view asked, const std::string& answer) {
  StepHarness straight(typed + "m");
  straight.run(testing::StartUpAndOneReturn);
  const std::vector<ListedAnswer> rows = listed_answers(straight.session().console.answers().answers(), 1);
  std::size_t row = 0;
  while (row < rows.size() && !rows[row].caption.starts_with(asked)) ++row;
  EXPECT_LT(row, rows.size()) << asked;
  std::string keys = typed + "<F2><Home>";
  for (std::size_t i = 0; i < row; ++i) keys += "<Down>";
  return keys + "<Enter><S-Esc>" + answer + "\n";
}

// The whole program on `keys`, as the person runs it: corrections are taken
// in its main loop.
std::unique_ptr<StepHarness> whole_program(const std::string& keys) {
  auto h = std::make_unique<StepHarness>(keys);
  h->run([](Session& s) {
    StartUp(s);
    MainLoop(s);
  });
  return h;
}

// The rows of the changes screen, every page of it, as the screens from
// the `first` key read on showed them, PgDn turning the pages.
std::vector<std::string> changes_seen(const std::vector<ScriptedTerminal::Snapshot>& shots, std::size_t first) {
  std::vector<std::string> rows;
  std::string last_page;
  for (std::size_t at = first; at < shots.size(); ++at) {
    const Screen& page = shots[at].screen;
    if (row_of(page, 1) != "                          WHAT THE CORRECTION CHANGED") break;
    if (row_of(page, 24) == last_page) continue;
    last_page = row_of(page, 24);
    for (int r = 4; r <= 22; ++r) rows.push_back(row_of(page, r));
  }
  return rows;
}

// A caption and its two figures as the changes screen shows them.
std::string shown(std::string_view caption, std::string_view before, std::string_view after) {
  const int before_at = 64 - static_cast<int>(before.size()), after_at = 79 - static_cast<int>(after.size());
  return testing::at_column(testing::at_column("  " + std::string(caption), before_at, before), after_at, after);
}

// Whether `rows` holds `wanted` in their order, under the heading `heading`
// (the last heading above each of them).
::testing::AssertionResult shows_under(const std::vector<std::string>& rows, std::string_view heading,
                                       const std::vector<std::string>& wanted) {
  std::size_t next = 0;
  std::string under;
  for (const std::string& row : rows) {
    if (!row.empty() && row[0] != ' ') under = row;
    if (next < wanted.size() && row == wanted[next]) {
      if (under != heading)
        return ::testing::AssertionFailure() << "\"" << row << "\" stands under \"" << under << "\"";
      ++next;
    }
  }
  if (next == wanted.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no row \"" << wanted[next] << "\"";
}

TEST(WhatChangedScreen, TheSpecialsLine305ShowsWithScheduleSixsLineB) {
  // A T1 SPECIAL claiming the equivalent-to-married amount for a relative
  // whose income was 2,000: 5,918 less 2,000, 3,918, on line 305; corrected
  // to 4,000 it is 1,918. A key under the amount, as first asked.
  testing::SpecialKeys special;
  special.amounts = {{101, "30000"}};
  special.equivalent = "yyn" "2000\n" "x";
  special.end = "";
  const std::string keys = corrected("abcs" + special.script(), "Enter spouse's income", "4000") + "x";
  const auto h = whole_program(keys + "<PgDn> m");
  const auto rows = changes_seen(h->terminal().snapshots(), parse_key_script(keys).size());
  EXPECT_TRUE(shows_under(rows, "T1 page 3: non-refundable tax credits",
                          {shown("Equivalent-to-married amount        (line 305)", "$3,918.00", "$1,918.00"),
                           shown("Total  (line 335)", "$10,374.00", "$8,374.00")}));
  EXPECT_TRUE(shows_under(rows, "Schedule 6: additional personal amounts",
                          {shown("Relative's net income (for line B)", "$2,000.00", "$4,000.00"),
                           shown("Equivalent-to-married amount (line B)", "$3,918.00", "$1,918.00")}));
}

TEST(WhatChangedScreen, AGstVerdictThatTurnsIsShownInTheGstScreensWords) {
  // 30,000 of net income qualifies a family without children; 6,000 more
  // of other income (line 130) takes it past 34,000.
  testing::Page1Keys page1;
  page1.amounts = {{101, "30000"}};
  testing::Page4Keys page4;
  page4.end_menu = "";
  const std::string typed =
      "abcg" + page1.script() + testing::Page2Keys{}.script() + testing::Page3Keys{}.script() + page4.script();
  const std::string keys = corrected(typed, "Other income", "6000");
  const auto h = whole_program(keys + "<PgDn> m");
  const auto rows = changes_seen(h->terminal().snapshots(), parse_key_script(keys).size());
  EXPECT_TRUE(shows_under(rows, "T1 page 2: net income and taxable income",
                          {shown("NET INCOME  (line 236)", "$30,000.00", "$36,000.00")}));
  EXPECT_TRUE(shows_under(rows, "GST credit",
                          {"  Before: YOU MAY QUALIFY FOR A GST CREDIT",
                           "  After:  POSSIBLY, YOU MAY *NOT* QUALIFY FOR A GST CREDIT"}));
  // The balance due still last.
  EXPECT_TRUE(shows_under(rows, "GST credit", {shown("Balance Due (line 485)", "$6,422.14", "$8,902.54")}));
}

TEST(WhatChangedScreen, ScheduleOneAndTheOntarioFormsShowTheirOwnLines) {
  // The fullest example, line 101 corrected from 65,210.37 to 65,000:
  // 210.37 less taxable income, at 29% 61.01 less federal tax.
  std::string typed = testing::example("general_full.keys");
  ASSERT_TRUE(typed.ends_with("m\n"));
  typed.resize(typed.size() - 2);
  // Enter at each stop the new amount makes: Schedule 8's employment
  // earnings and contributions, the key under the schedule, lines 308 and
  // 312.
  const std::string keys = corrected(typed, "Employment Income", "65000") + "\n\n" "x" "\n\n";
  const auto h = whole_program(keys + "<PgDn><PgDn> m");
  const auto rows = changes_seen(h->terminal().snapshots(), parse_key_script(keys).size());
  // Basic federal tax 12,274.54 less 61.01; its surtax 4.5% of it.
  EXPECT_TRUE(shows_under(rows, "Schedule 1: detailed tax calculation",
                          {shown("Tax on remaining", "$4,083.31", "$4,022.30"),
                           shown("BASIC FEDERAL TAX (line 506)", "$12,274.54", "$12,213.53"),
                           shown("Individual Surtax (line 510)", "$552.35", "$549.61")}));
  // 54.5% of the basic federal tax; 7% of what it leaves above 5,500.
  EXPECT_TRUE(shows_under(rows, "T1C (ONT): Ontario income tax",
                          {shown("Basic Ontario Income Tax: 54.5% of Federal Tax", "$6,689.62", "$6,656.37"),
                           shown("Ontario Surtax", "$83.27", "$80.95")}));
  // The family income, 210.37 less, less the seniors' base of 22,000.
  EXPECT_TRUE(shows_under(rows, "Ontario tax credits for seniors",
                          {shown("Total Income for property and sales tax (line A)", "$53,260.37", "$53,050.00")}));
  // The factor of a lower qualifying income on 2,300 of contributions.
  EXPECT_TRUE(shows_under(rows, "O.H.O.S.P. credit",
                          {shown("Tax credit factor (line I)", ".030", ".031"),
                           shown("O.H.O.S.P. Tax credit (line J)", "$69.00", "$71.30")}));
  EXPECT_TRUE(shows_under(rows, "Ontario political contribution credit",
                          {shown("Ontario Tax in excess (line N)", "$6,622.90", "$6,587.32")}));
}

}  // namespace
}  // namespace quill
