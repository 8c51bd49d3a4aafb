// Whole returns saved with their answers, then re-run from the answers file
// the way quill-replay runs it: the same data file but for the moment of
// saving, the same printout, the same answers; and an answer corrected in
// the file changes the return as the form's rules say.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "harness.h"
#include "special_keys.h"
#include "storage/checksum.h"
#include "storage/data_file_reader.h"

namespace quill {
namespace {

using testing::SpecialKeys;

// The moment the typed return was saved, and the replay's fixed one.
constexpr std::string_view kTypedDate = "12-20-2026", kTypedTime = "07:41:09";
constexpr std::string_view kReplayDate = "04-30-1993", kReplayTime = "12:00:00";

// The answers as the replay saves them again: the same answers, stamped
// with the replay's moment and the checksum of the data file it wrote.
std::string restamped(std::string keys, const std::string& data_file) {
  const std::size_t at = keys.find("<# Saved ");
  if (at == std::string::npos) return "(no stamp in) " + keys;
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08X", crc32(data_file));
  keys.replace(at, keys.find('\n', at) - at,
               "<# Saved " + std::string(kReplayDate) + " " + std::string(kReplayTime) +
                   "; the data file's CRC-32 is " + crc + ".>");
  return keys;
}

// A file written by the typed run as the replay would write it: with the
// replay's date and time wherever the date and time of saving stand.
std::string at_replay_moment(std::string text) {
  for (const auto& [from, to] : {std::pair{kTypedDate, kReplayDate}, std::pair{kTypedTime, kReplayTime}})
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
      text.replace(at, from.size(), to);
  return text;
}

// The whole program as a person ran it, on the machine's clock of that
// day, saving to `drives`.
void run_as_typed(std::string_view script, Drives& drives, MemoryPrinter* printed = nullptr) {
  ScriptedTerminal terminal(parse_key_script(script), false);
  FixedClock clock{std::string(kTypedDate), std::string(kTypedTime)};
  NoShell shell;
  MemoryPrinter own_printer;
  Platform platform{terminal, clock, shell, printed != nullptr ? *printed : own_printer, drives};
  const ProgramOutcome outcome = RunProgram(platform);
  ASSERT_EQ(outcome.ending, ProgramOutcome::Ending::input_ended);
  EXPECT_EQ(terminal.steps_left(), 0u);
}

const std::string& file_on(const MemoryDrives& drives, char drive, const std::string& name) {
  static const std::string none = "(no such file)";
  const auto* files = drives.files(drive);
  if (files == nullptr || files->count(name) == 0) return none;
  return files->at(name);
}

// The data file NAME.TAX and the printout NAME.TXT (when the typed run
// wrote one) on C: of both runs, the same but for the moment of saving,
// which the typed run had.
void expect_same_but_the_moment(const MemoryDrives& typed, const MemoryDrives& replayed, const std::string& name) {
  for (const std::string& file : {name + ".TAX", name + ".TXT"}) {
    SCOPED_TRACE(file);
    const std::string& before = file_on(typed, 'C', file);
    if (file.ends_with(".TXT") && before == "(no such file)") {
      EXPECT_EQ(file_on(replayed, 'C', file), before);
      continue;
    }
    EXPECT_NE(before.find(kTypedTime), std::string::npos);
    EXPECT_EQ(file_on(replayed, 'C', file), at_replay_moment(before));
  }
}

// A T1 SPECIAL with a spouse and two children, one of them with a name
// that holds a comma, a quote and a "<"; some amounts typed with
// corrections; saved as SMITH with its printout as SMITH.TXT.
SpecialKeys family_special(const std::string& employment) {
  SpecialKeys k;
  k.amounts = {{101, employment}, {207, "1500"}, {208, "2OOO<Bksp><Bksp><Bksp>000"}, {308, "800"},
               {312, "900"},       {437, "3000"}};
  k.married = "yn" "x";
  k.children = "y" "2\n\"O'NEIL, <lt>ANN>\"\n0\nBOB<S-Esc>ROBERT\n0\n" "n" "x";
  k.ontario_tax = "x" "2\n\n" "x";
  k.ontario_credits = "y" "a" "\n\n" "x" "6000\n\n" "n" "y" "y2\n" "nn" "x";
  k.gst = "";
  k.end = "t" "\n" "smith\n";
  return k;
}

TEST(AnswersReplay, AWholeSpecialReturnComesBackTheSame) {
  MemoryDrives typed;
  run_as_typed("abc" "s" + family_special("30000").script(), typed);
  const std::string& keys = file_on(typed, 'C', "SMITH.KEYS");
  ASSERT_NE(keys, "(no such file)");
  EXPECT_NE(keys.find("\"O'NEIL, <lt>ANN>\"<# What is the name of child # 1  ?>"), std::string::npos)
      << keys;

  MemoryDrives replayed;
  auto run = RunScript(keys, false, &replayed);
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::input_ended);
  expect_same_but_the_moment(typed, replayed, "SMITH");
  EXPECT_EQ(file_on(replayed, 'C', "SMITH.KEYS"), restamped(keys, file_on(replayed, 'C', "SMITH.TAX")));
}

std::string read_example(const std::string& name) {
  std::ifstream file(std::string(QUILL_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every example return, saved with its answers and replayed from them. An
// example that ends with M is made to end with T and a name, so that its
// printout is written too.
TEST(AnswersReplay, EveryExampleReturnComesBackTheSame) {
  const struct {
    const char* example;
    const char* saved_as;
  } examples[] = {
      {"general_return.keys", "HUSBAND"}, {"general_simple.keys", "SIMPLE"},
      {"general_full.keys", "FULL"},      {"special_full.keys", "SMITH"},
      {"special_seniors.keys", "JONES"},
  };
  for (const auto& e : examples) {
    SCOPED_TRACE(e.example);
    std::string script = read_example(e.example);
    if (script.ends_with("xm\n")) script.replace(script.size() - 2, 2, "t\n" + std::string(e.saved_as) + "\n");
    MemoryDrives typed;
    run_as_typed(script, typed);
    const std::string& keys = file_on(typed, 'C', std::string(e.saved_as) + ".KEYS");
    ASSERT_NE(keys, "(no such file)");

    MemoryDrives replayed;
    RunScript(keys, false, &replayed);
    expect_same_but_the_moment(typed, replayed, e.saved_as);
    EXPECT_EQ(file_on(replayed, 'C', std::string(e.saved_as) + ".KEYS"),
              restamped(keys, file_on(replayed, 'C', std::string(e.saved_as) + ".TAX")));
  }
}

// A return abandoned with Esc leaves nothing in the answers of the next;
// a return saved and printed with P replays to the same printout.
TEST(AnswersReplay, OnlyTheSavedReturnAndItsPrintout) {
  SpecialKeys k;
  k.amounts = {{101, "30000"}, {437, "5000"}};
  k.end = "p" "\n" "smith\n" "x";  // the key at the printer prompt
  MemoryDrives typed;
  MemoryPrinter printed;
  run_as_typed("abc" "g" "12000\n" "<Esc>\n" "y" "s" + k.script(), typed, &printed);
  const std::string& keys = file_on(typed, 'C', "SMITH.KEYS");
  EXPECT_EQ(keys.find("12000"), std::string::npos);
  EXPECT_NE(keys.find("<# the introduction pages, one key each>s<# ‹S›"), std::string::npos);
  EXPECT_TRUE(keys.ends_with("<Space><# any key at the printer prompt>"));

  MemoryDrives replayed;
  auto run = RunScript(keys, false, &replayed);
  EXPECT_EQ(run->terminal.steps_left(), 0u);
  ASSERT_EQ(printed.jobs().size(), 1u);
  ASSERT_EQ(run->printer.jobs().size(), 1u);
  EXPECT_EQ(run->printer.jobs()[0], at_replay_moment(printed.jobs()[0]));
}

// A data drive chosen in an earlier pass and kept with Enter at the drive
// question: a replay starts the program afresh, on C:, so the answers keep
// the drive itself, and the return is saved again where it was.
TEST(AnswersReplay, ADriveKeptFromAnEarlierPassIsSavedToAgain) {
  SpecialKeys k;
  k.amounts = {{101, "30000"}, {437, "5000"}};
  k.end = "s" "\n" "smith\n";
  MemoryDrives typed;
  typed.add_drive('D');
  // R on D:, which holds no data file yet: FILE NOT FOUND, a key, the menu.
  run_as_typed("abc" "r" "d\n" "x" "s" + k.script(), typed);
  const std::string& keys = file_on(typed, 'D', "SMITH.KEYS");
  ASSERT_NE(keys, "(no such file)");
  EXPECT_NE(keys.find("D:<# Enter new drive or ‹CR› for no change>"), std::string::npos) << keys;

  MemoryDrives replayed;
  replayed.add_drive('D');
  RunScript(keys, false, &replayed);
  EXPECT_EQ(file_on(replayed, 'D', "SMITH.TAX"), at_replay_moment(file_on(typed, 'D', "SMITH.TAX")));
  EXPECT_EQ(file_on(replayed, 'C', "SMITH.TAX"), "(no such file)");
  EXPECT_EQ(file_on(replayed, 'D', "SMITH.KEYS"), restamped(keys, file_on(replayed, 'D', "SMITH.TAX")));
}

// The cent an amount shows as.
double cents(double amount) { return std::floor(amount * 100 + 0.5) / 100; }

TaxReturn read_back(const std::string& data_file) {
  TaxReturn r;
  EXPECT_EQ(read_data_file(data_file, "VERSION 92.2", r).outcome, DataFileOutcome::read);
  return r;
}

// Amounts refused as typed are no answers: the answers file holds only the
// lines taken, and replays to the same return.
TEST(AnswersReplay, RefusedAmountsAreLeftOut) {
  SpecialKeys k;
  k.amounts = {{101, "30,000\n$30000\n30000"}, {308, "5OO\n500"}, {437, "1e15\n5000"}};
  k.end = "s" "\n" "smith\n";
  MemoryDrives typed;
  run_as_typed("abc" "s" + k.script(), typed);
  const std::string& keys = file_on(typed, 'C', "SMITH.KEYS");
  ASSERT_NE(keys, "(no such file)");
  for (const char* refused : {"30,000", "$30000", "5OO", "1e15"})
    EXPECT_EQ(keys.find(refused), std::string::npos) << refused;
  EXPECT_NE(keys.find("30000<# from Box 14 on all T4 slips     (line 101)>"), std::string::npos) << keys;

  MemoryDrives replayed;
  auto run = RunScript(keys, false, &replayed);
  EXPECT_EQ(run->terminal.steps_left(), 0u);
  expect_same_but_the_moment(typed, replayed, "SMITH");
  EXPECT_EQ(read_back(file_on(replayed, 'C', "SMITH.TAX")).line101, 30000);
}

TEST(AnswersReplay, CorrectingTheEmploymentIncomeRecomputesTheReturn) {
  SpecialKeys k;
  k.amounts = {{101, "30000"}, {308, "500"}, {437, "5000"}};  // M: saved as LAST
  MemoryDrives typed;
  run_as_typed("abc" "s" + k.script(), typed);
  std::string keys = file_on(typed, 'C', "LAST.KEYS");
  const std::size_t at = keys.find("30000<# from Box 14 on all T4 slips     (line 101)>");
  ASSERT_NE(at, std::string::npos) << keys;
  keys.replace(at, 5, "40000");

  MemoryDrives replayed;
  RunScript(keys, false, &replayed);
  const TaxReturn was = read_back(file_on(typed, 'C', "LAST.TAX"));
  const TaxReturn now = read_back(file_on(replayed, 'C', "LAST.TAX"));
  // Worked by hand. The credits are 17% of 6,456 + 500 = 1,182.52 either
  // way. At 30,000 of taxable income the tax on income is 5,030 + 26% of
  // 410 = 5,136.60; less the credits 3,954.08; surtax 4.5% of that 177.93;
  // Ontario 54.5% of it 2,154.97 (too much for any reduction); payable
  // 3,954.08 + 177.93 + 2,154.97 = 6,286.99 (6,286.987 unrounded) against
  // 5,000 deducted. The 10,000 more is taxed at 26%: 2,600 more federal
  // tax, 117 more surtax, 1,417 more Ontario tax, 4,134 more payable.
  const struct {
    double TaxReturn::*field;
    double was, now;
  } expected[] = {
      {&TaxReturn::line101, 30000, 40000},         {&TaxReturn::line150, 30000, 40000},
      {&TaxReturn::line236, 30000, 40000},         {&TaxReturn::line260, 30000, 40000},
      {&TaxReturn::line350, 1182.52, 1182.52},     {&TaxReturn::line401, 5136.60, 7736.60},
      {&TaxReturn::line406, 3954.08, 6554.08},     {&TaxReturn::line419, 177.93, 294.93},
      {&TaxReturn::line420, 4132.01, 6849.01},     {&TaxReturn::line428, 2154.97, 3571.97},
      {&TaxReturn::line435, 6286.99, 10420.99},    {&TaxReturn::line482, 5000, 5000},
      {&TaxReturn::refund_or_balance, 1286.99, 5420.99},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(cents(was.*e.field), e.was);
    EXPECT_EQ(cents(now.*e.field), e.now);
  }
  EXPECT_GT(now.line435, now.line482);  // a balance due, as before
}

}  // namespace
}  // namespace quill
