// How the figures were worked out: the arithmetic recorded as it runs,
// written as expressions that give the figures exactly, the catalogue
// that names them, and the check over whole returns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "federal/general_page3.h"
#include "federal/general_page4.h"
#include "harness.h"
#include "random_returns.h"
#include "storage/data_file_reader.h"
#include "text_format/plain_number.h"
#include "worked_out.h"
#include "workings/expression.h"
#include "workings/figure_catalogue.h"
#include "workings/working_check.h"
#include "workings/workings_json.h"
#include "workings/worksheet.h"
#include "workings/written_working.h"
#include "year/year_amount_names.h"

namespace quill {
namespace {

using R = TaxReturn;
using Y = TaxYearParameters;

const YearParameters kYear = LoadYearParameters();

// The figure a [name] stands for in `r`.
FigureByName figures_of(const TaxReturn& r) {
  return [&r](std::string_view name) -> std::optional<double> {
    const CatalogueEntry* entry = catalogued_named(name);
    if (entry == nullptr) return std::nullopt;
    return entry->figure->field.of(r);
  };
}

WrittenWorking working_of(const TaxReturn& r, double TaxReturn::*field) {
  const FigureWorking* working = r.workings.of(place_of(r, field));
  EXPECT_NE(working, nullptr);
  return working != nullptr ? written_working(r.workings, *working) : WrittenWorking{};
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ExactNumber, ReadsBackAsTheSameDouble) {
  const double values[] = {0,      -0.0,     0.1,     1.0 / 3,   double(0.17f), double(0.26f), 1107.5999755859375,
                           1e-7,   5e-324,   1e15,    -2382.94, std::numeric_limits<double>::max()};
  for (const double value : values) {
    const std::string text = exact_number(value);
    SCOPED_TRACE(text);
    const Evaluation read = evaluate_expression(text, figures_of(TaxReturn{}));
    ASSERT_TRUE(read.value) << read.fault;
    EXPECT_TRUE(same_bits(*read.value, value));
  }
  EXPECT_EQ(exact_number(double(0.17f)), "0.17000000178813934");
  EXPECT_EQ(exact_number(4300), "4300");
}

// Each working written as the code did its arithmetic: the grouping of a
// sum is part of its value in doubles, so the expression keeps it.
TEST(WrittenExpression, KeepsTheOrderOfTheArithmeticAndGivesItsValue) {
  TaxReturn r{};
  r.line101 = 0.1;
  r.line104 = 0.2;
  r.line113 = 0.3;
  r.line114 = -7.5;
  Worksheet w(r, kYear);
  const Term a = w[&R::line101], b = w[&R::line104], c = w[&R::line113], d = w[&R::line114];
  struct Case {
    Term term;
    const char* expression;
  };
  const Case cases[] = {
      {a + b + c, "[101] + [104] + [113]"},
      {a + (b + c), "[101] + ([104] + [113])"},  // 0.6000000000000001 against 0.6
      {a - (b - c), "[101] - ([104] - [113])"},
      {(a + b) * c, "([101] + [104]) * [113]"},
      {a * b / c, "[101] * [104] / [113]"},
      {a / (b * c), "[101] / ([104] * [113])"},
      {lesser_of(a, d) - greater_of(d, w.number(0)), "min([101], [114]) - max([114], 0)"},
      {a - w.number(-5), "[101] - (-5)"},
      {w.rate(0.17f) * (d - w.year(&Y::federal_bracket_1)), "0.17000000178813934 * ([114] - 29590)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    w.set(&R::line150, "rule", c.term);
    const WrittenWorking written = working_of(r, &R::line150);
    EXPECT_EQ(written.expression, c.expression);
    const Evaluation value = evaluate_expression(written.expression, figures_of(r));
    ASSERT_TRUE(value.value) << value.fault;
    EXPECT_TRUE(same_bits(*value.value, c.term.value())) << exact_number(*value.value);
  }
}

TEST(WrittenExpression, ARoundedFigureIsItsNumberWithTheArithmeticBeforeIt) {
  TaxReturn r{};
  r.line308 = 1000.256;
  Worksheet w(r, kYear);
  w.set(&R::line448, "Overpaid, to the cent", round_to_cent(w[&R::line308] - w.year(&Y::cpp_max_contribution)));
  const WrittenWorking written = working_of(r, &R::line448);
  EXPECT_EQ(r.line448, 304.26);
  EXPECT_EQ(written.expression, "304.26");
  ASSERT_TRUE(written.rounding);
  EXPECT_EQ(*written.rounding, WorkingRounding::to_the_cent);
  EXPECT_EQ(written.unrounded, "[308] - 696");
  EXPECT_EQ(written.uses, std::vector<std::uint32_t>{place_of(r, &R::line308)});
  testing::expect_workings_hold(r);
}

TEST(EvaluateExpression, SaysWhyItCannot) {
  const TaxReturn r{};
  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"[101] + [999]", "[999] is no figure at column 10"},
      {"(1 + 2", "\")\" expected at column 7"},
      {"max(1 2)", "\",\" expected at column 7"},
      {"1 + * 2", "a number, [line], \"(\", min or max expected at column 5"},
      {"1 2", "unexpected text at column 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Evaluation value = evaluate_expression(c.text, figures_of(r));
    EXPECT_FALSE(value.value);
    EXPECT_TRUE(value.fault.starts_with(c.fault)) << value.fault;
  }
  EXPECT_EQ(evaluate_test("[101] + 1 >= 1", figures_of(r)).value, 1.0);
  EXPECT_EQ(evaluate_test("2 != 2", figures_of(r)).value, 0.0);
}

// The short calculation's branch: which bracket, tested on the figures,
// and the arithmetic of the path taken.
TEST(ShortFederalTaxWorking, NamesTheBracketAndGivesLines401And406) {
  struct Case {
    double taxable;
    bool over;
    const char* line401;
  };
  const Case cases[] = {
      {29590, false, "0.17000000178813934 * [260]"},
      {40000, true, "[Schedule 1 tax on remaining] + [Schedule 1 tax on the first]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxable);
    TaxReturn r{};
    r.line260 = c.taxable;
    r.line350 = 1097.52;
    ComputeShortFederalTax(r, kYear);
    const WrittenWorking line401 = working_of(r, &R::line401);
    EXPECT_EQ(line401.expression, c.line401);
    ASSERT_EQ(line401.branches.size(), 1u);
    EXPECT_EQ(line401.branches[0].words, "Taxable income is over the 17% bracket");
    EXPECT_EQ(line401.branches[0].holds, c.over);
    EXPECT_EQ(line401.branches[0].test, "[260] > 29590");
    const WrittenWorking line406 = working_of(r, &R::line406);
    EXPECT_EQ(line406.expression, "max([401] - [350], 0)");
    EXPECT_TRUE(line406.branches.empty());
    const WorkingsCheck check = check_workings(r);
    EXPECT_TRUE(check.faults.empty()) << check.faults.front();
    EXPECT_EQ(check.unworked, (std::vector<std::string>{"260", "350"}));
  }
}

// A working that no longer gives its figure, because the figure was set
// again without one, is found.
TEST(CheckWorkings, FindsAFigureChangedBehindItsWorking) {
  TaxReturn r{};
  r.line335 = 10000;
  Worksheet w(r);
  w.set(&R::line338, "Line 335 X 17%", w.rate(0.17f) * w[&R::line335]);
  testing::expect_workings_hold(r);
  r.line335 = 12000;  // 338 not worked out again
  const WorkingsCheck stale = check_workings(r);
  ASSERT_EQ(stale.faults.size(), 1u);
  EXPECT_TRUE(stale.faults[0].starts_with("line 338: 0.17000000178813934 * [335] comes to 2040.0000214576721, not "))
      << stale.faults[0];
  r.line335 = 10000;
  r.line338 = 1700;  // set behind its working
  EXPECT_EQ(check_workings(r).faults,
            std::vector<std::string>{"line 338: its working gives 1700.0000178813934 but the return holds 1700"});
}

TEST(FigureCatalogue, NamesEachFigureOnceInTheFormsOrder) {
  std::set<std::string_view> names;
  std::set<std::uint32_t> places;
  for (const CatalogueEntry& entry : figure_catalogue()) {
    EXPECT_TRUE(names.insert(entry.figure->name).second) << entry.figure->name;
    EXPECT_TRUE(places.insert(entry.place).second) << entry.figure->name;
    EXPECT_EQ(catalogued_at(entry.place), &entry);
    EXPECT_EQ(catalogued_named(entry.figure->name), &entry);
    EXPECT_FALSE(group_title(entry.group).empty());
  }
  const auto at = [](std::string_view name) {
    const auto all = figure_catalogue();
    return std::find_if(all.begin(), all.end(), [&](const CatalogueEntry& e) { return e.figure->name == name; }) -
           all.begin();
  };
  EXPECT_LT(at("101"), at("152"));
  EXPECT_LT(at("152"), at("115"));
  EXPECT_LT(at("332"), at("335"));
  EXPECT_LT(at("482"), at("484 or 485"));
  EXPECT_EQ(figure_caption(*catalogued_named("101"), kYear),
            "Employment Income before deductions from Box 14 on all T4 slips     (line 101)");
  EXPECT_EQ(shown_figure(*catalogued_named("338"), 1368.840014398098, kYear), "$1,368.84");
}

// A figure inside a savings-bond series, and a flag, are named by their
// own place and read and set where they are held.
TEST(FigureField, NamesAnAmountOfASeriesAndAFlagByTheirOwnPlace) {
  TaxReturn r{};
  const FigureField s44{&R::csb_s44, &CsbSeriesEntry::uncashed_interest};
  const FigureField s43{&R::csb_s43, &CsbSeriesEntry::uncashed_interest};
  const FigureField verdict = &R::gst_may_qualify;
  const std::set<std::uint32_t> places = {s44.place(r), s43.place(r), verdict.place(r),
                                          FigureField(&R::line150).place(r)};
  EXPECT_EQ(places.size(), 4u);
  Worksheet w(r);
  w.set(s44, "rule", w.number(92.1));
  w.set(verdict, "rule", w.number(1));
  EXPECT_EQ(r.csb_s44.uncashed_interest, 92.1);
  EXPECT_EQ(r.csb_s43.uncashed_interest, 0);
  EXPECT_EQ(r.gst_may_qualify, 1.0f);
  EXPECT_EQ(r.workings.of(s44.place(r))->figure, 92.1);
  EXPECT_EQ(w[verdict].value(), 1.0);
}

TEST(YearAmountNames, NameEveryAmountOfTheYear) {
  const TaxYearParameters probe{};
  std::set<std::uint32_t> places;
  for (const YearAmountName& named : year_amount_names()) {
    EXPECT_FALSE(named.name.empty());
    places.insert(place_of(probe, named.amount));
  }
  EXPECT_EQ(places.size() * sizeof(float), sizeof(TaxYearParameters));
}

// A typed figure keeps its question and its answer's place, the answer
// F2 on it corrects.
TEST(TypedFigures, KeepTheirQuestionAndTheirAnswer) {
  std::ifstream file(std::string(QUILL_EXAMPLES_DIR) + "/general_simple.keys");
  std::ostringstream keys;
  keys << file.rdbuf();
  testing::StepHarness run(keys.str());
  run.run(testing::StartUpAndOneReturn);
  const TaxReturn& r = run.ret();
  const FigureWorking* line437 = r.workings.of(place_of(r, &R::line437));
  ASSERT_NE(line437, nullptr);
  ASSERT_TRUE(line437->typed());
  EXPECT_EQ(r.workings.text_at(line437->question), "Total Tax deducted            (line 437)");
  const std::vector<Answer>& answers = run.session().console.answers().answers();
  ASSERT_TRUE(line437->answer && *line437->answer < answers.size());
  EXPECT_EQ(answers[*line437->answer].line, "4300");
}

// The lines a working names that are still worked out, in some of the
// returns below, without recording how. The check holds each return to
// every other rule; a line here that every return works out with its
// working is an error, so that the list only shrinks.
const std::set<std::string> kNotYetWorkedOut = {
    // Page 1.
    "120", "121", "122", "127",
    // Page 2.
    "232 U.I.C. repayment", "232 O.A.S. repayment", "234", "236", "254", "256 exempt under a tax treaty",
    "260",
    // Page 3.
    "305", "310", "326", "332",
    // Page 4.
    "410", "426", "444", "479",
};

std::string read_text(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A whole return typed from `keys`: each working gives its figure and
// names only lines that have workings or are still listed above (those it
// names are added to `unworked`), and the figures with workings are those
// the saved data file holds.
void expect_accounted_for(const std::string& keys, std::set<std::string>& unworked) {
  const auto run = RunScript(keys, false);
  const TaxReturn& r = run->outcome.worked_out;
  ASSERT_FALSE(r.workings.empty());
  const WorkingsCheck check = check_workings(r);
  for (const std::string& fault : check.faults) ADD_FAILURE() << fault;
  for (const std::string& name : check.unworked) {
    EXPECT_TRUE(kNotYetWorkedOut.contains(name)) << name;
    unworked.insert(name);
  }

  TaxReturn saved;
  // The name the return was saved under (a T printout names it .TXT),
  // on C: where it has no drive (M's LAST.TAX).
  std::string name = r.data_file_name.substr(0, r.data_file_name.rfind('.')) + ".TAX";
  if (name.find(':') == std::string::npos) name = "C:" + name;
  const DataFileRead read = read_data_file(run->drives.read_file(name), kYear.version_text, saved);
  ASSERT_EQ(read.outcome, DataFileOutcome::read) << name << " [" << read.file_version_text << "]";
  for (const CatalogueEntry& entry : figure_catalogue()) {
    const FigureWorking* working = r.workings.of(entry.place);
    if (working == nullptr) continue;
    EXPECT_EQ(plain_digits(working->figure, 15), plain_digits(entry.figure->field.of(saved), 15)) << entry.figure->name;
  }
}

// Every example and every golden return.
TEST(CheckWorkings, WholeReturnsAccountForTheirFigures) {
  const std::string files[] = {
      std::string(QUILL_EXAMPLES_DIR) + "/general_simple.keys",  std::string(QUILL_EXAMPLES_DIR) + "/general_full.keys",
      std::string(QUILL_EXAMPLES_DIR) + "/general_return.keys",  std::string(QUILL_EXAMPLES_DIR) + "/special_full.keys",
      std::string(QUILL_EXAMPLES_DIR) + "/special_seniors.keys", std::string(QUILL_GOLDEN_DIR) + "/general_minimal.keys",
      std::string(QUILL_GOLDEN_DIR) + "/general_full.keys",      std::string(QUILL_GOLDEN_DIR) + "/general_seniors.keys",
  };
  std::set<std::string> unworked;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const std::string keys = read_text(file);
    ASSERT_FALSE(keys.empty());
    expect_accounted_for(keys, unworked);
  }
  for (const std::string& name : kNotYetWorkedOut)
    EXPECT_TRUE(unworked.contains(name)) << name << " is worked out with its working in every return now";
}

// Returns of both forms answered from a seeded choice (random_returns.h),
// each of which must reach the end-of-calculation menu and save.
TEST(CheckWorkings, SeededReturnsOfBothFormsAccountForTheirFigures) {
  std::set<std::string> unworked;
  for (const testing::RandomReturn& r : testing::random_returns(1992, 200)) {
    SCOPED_TRACE(r.what);
    expect_accounted_for(r.keys, unworked);
  }
}

// One object a line, in the form's order, the numbers exact.
TEST(WorkingsJson, GivesEachFigureWithItsWorking) {
  const auto run = RunScript(read_text(std::string(QUILL_EXAMPLES_DIR) + "/general_simple.keys"), false);
  const std::vector<std::string> lines = workings_json_lines(run->outcome.worked_out, kYear);
  const auto line = [&](std::string_view start) {
    for (const std::string& l : lines)
      if (l.starts_with(start)) return l;
    return std::string("(none)");
  };
  EXPECT_EQ(line("{\"line\": \"338\""),
            "{\"line\": \"338\", \"caption\": \"Line 335 X 17% (line 338)\", \"figure\": 1368.840014398098, "
            "\"shown\": \"$1,368.84\", \"rule\": \"Line 335 X 17%\", \"uses\": [\"335\"], "
            "\"expression\": \"0.17000000178813934 * [335]\"}");
  EXPECT_EQ(line("{\"line\": \"437\""),
            "{\"line\": \"437\", \"caption\": \"Total Tax deducted (line 437)\", \"figure\": 4300, "
            "\"shown\": \"$4,300.00\", \"typed\": true, \"question\": \"Total Tax deducted (line 437)\"}");
  EXPECT_EQ(line("{\"line\": \"401\""),
            "{\"line\": \"401\", \"caption\": \"Federal Income Tax (line 401)\", \"figure\": 4165.000043809414, "
            "\"shown\": \"$4,165.00\", \"rule\": \"Taxable income X 17%\", \"uses\": [\"260\"], "
            "\"expression\": \"0.17000000178813934 * [260]\", \"branch\": [{\"when\": \"Taxable income is over "
            "the 17% bracket\", \"holds\": false, \"test\": \"[260] > 29590\"}]}");
  // The form's order: page 1 before page 4.
  const auto at = [&](std::string_view start) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }) -
           lines.begin();
  };
  EXPECT_LT(at("{\"line\": \"101\""), at("{\"line\": \"338\""));
  EXPECT_LT(at("{\"line\": \"338\""), at("{\"line\": \"482\""));
}

}  // namespace
}  // namespace quill
