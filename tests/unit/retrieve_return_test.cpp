// Retrieving a saved return: the listing of the data drive, the name
// question, the refusals, and the one-page summary.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>

#include "folder.h"
#include "harness.h"
#include "platform/folder_drives.h"
#include "saved_return.h"
#include "shell/main_loop.h"
#include "shell/retrieve_return.h"
#include "storage/data_file_reader.h"
#include "storage/data_file_writer.h"

namespace quill {
namespace {

using testing::column_of;
using testing::field_at;
using testing::find_row;
using testing::FailingDrives;
using testing::StepHarness;

// The figures are picked so that each sum the summary makes can be told from its parts, and the
// tests below change single fields of it. `stored_name` goes into the return itself and may differ
// from the name of the file that holds it.
TaxReturn saved_return(std::string stored_name) {
  TaxReturn r = testing::stamped_return(std::move(stored_name));
  r.line101 = 45000;
  r.line113 = 100;
  r.line114 = 200;
  r.line115 = 300;
  r.line121 = 400.5;
  r.line150 = 46000.5;
  r.line236 = 44000;
  r.line260 = 43000;
  r.line300 = 6456;
  r.line303 = 5380;
  r.sched6_lineB = 5000;
  r.line304 = 800;
  r.sched6_lineC = 1200;
  r.line350 = 3000;
  r.line435 = 9000;
  r.line437 = 8000;
  r.line444 = 100;
  r.line479 = 50;
  // The credits add up, 8,000 + 100 + 50 = 8,150, and leave 9,000 - 8,150 = 850 of tax, so the
  // plain return is a balance due.
  r.line482 = 8150;
  r.refund_or_balance = 850;
  return r;
}

// The label must be the one the program accepts when it reads; a file carrying another is refused,
// as RefusesAFileOfAnotherVersion shows.
std::string file_of(const TaxReturn& r) { return write_data_file(r, "VERSION 92.2"); }

// A file of `size` bytes that takes no room: a hole from end to end.
bool truncate_to(const std::string& path, off_t size) {
  // truncate() works on a file that already exists, so the temporary stream creates it, and closes
  // it at the end of the statement, before the size is set.
  std::ofstream{path};
  return truncate(path.c_str(), size) == 0;
}

TEST(RetrieveReturn, ListsTheDriveThenShowsTheSummaryOfTheFileNamed) {
  // Enter alone keeps drive C:, then the name is typed, and x is the "any other key" that leaves
  // the summary.
  StepHarness h("\nhusband\nx");
  auto& files = h.drives().files_of('C');
  files["HUSBAND.TAX"] = file_of(saved_return("C:HUSBAND.TAX"));
  // The name is stored in small letters, yet the listing shows it in capitals and in its sorted
  // place.
  files["wife.tax"] = file_of(saved_return("C:WIFE.TAX"));
  // This file and the next two must stay out of the listing: one has another extension, one has a
  // name longer than eight characters, and one has a second dot. Their bytes still count against
  // the free space.
  files["NOTES.TXT"] = "not a return";
  files["TOOLONGNAME.TAX"] = "unreachable";
  files["A.B.TAX"] = "unreachable";
  // A folder whose name ends in .TAX is listed, marked <DIR> in the gap after its cell.
  h.drives().add_folder('C', "OLD.TAX");
  h.drives().set_space(100000);
  EXPECT_EQ(h.run(RetrieveReturn), StepHarness::Ending::returned);

  const Screen* listing = h.seen_showing("Enter the File name");
  ASSERT_NE(listing, nullptr);
  EXPECT_EQ(testing::row_of(*listing, 2), "                   Drive to be used is  C:");
  EXPECT_EQ(testing::row_of(*listing, 6), "                   C:  Directory of QUILL files");
  EXPECT_EQ(listing->at(6, 20).colour, colour::yellow);
  EXPECT_EQ(testing::row_of(*listing, 7), "HUSBAND .TAX      OLD     .TAX<DIR> WIFE    .TAX");
  // The fake's free space: what the three unlisted files and the two
  // returns leave of 100,000 bytes.
  const std::size_t free =
      100000 - files["HUSBAND.TAX"].size() - files["wife.tax"].size() - std::string("not a return").size() -
      2 * std::string("unreachable").size();
  EXPECT_EQ(testing::row_of(*listing, 8), " " + std::to_string(free) + " Bytes free");
  for (int r = 9; r <= 11; ++r) EXPECT_EQ(testing::row_of(*listing, r), "");
  EXPECT_EQ(testing::row_of(*listing, 12), "    Enter the File name (extention .TAX will be added)  >husband");

  const Screen* waiting = h.seen_showing("ONE PAGE SUMMARY");
  ASSERT_NE(waiting, nullptr);
  const Screen& shown = *waiting;
  EXPECT_EQ(testing::row_of(shown, 1),
            "  C:HUSBAND.TAX             QUILL ONE PAGE SUMMARY              T1:GENERAL");
  EXPECT_EQ(column_of(shown, 1, "QUILL"), 29);
  EXPECT_EQ(column_of(shown, 1, "T1:"), 65);
  EXPECT_EQ(shown.at(1, 29).colour, colour::yellow);
  EXPECT_EQ(shown.at(1, 65).colour, colour::grey);
  // A caption fills columns 1 to 64 and its amount starts at column 65; the loop below checks the
  // two parts separately.
  struct Row {
    int row;
    const char* caption;
    const char* amount;
  };
  const Row rows[] = {
      {3, "Employment income", "  $45,000.00"},
      {4, "Pension and/or interest income", "   $1,000.50"},
      {5, "Total income", "  $46,000.50"},
      {6, "Net income", "  $44,000.00"},
      {7, "    Taxable income", "  $43,000.00"},
      {9, "Basic personal amount", "   $6,456.00"},
      {10, "Married amount", "   $5,380.00"},
      {11, "Total amount for dependants", "   $2,000.00"},
      {12, "    Total non-refundable Tax credits", "   $3,000.00"},
      {14, "    Total Tax payable", "   $9,000.00"},
      {16, "Income Tax paid", "   $8,000.00"},
      {17, "Child Tax credit", "     $100.00"},
      {18, "Ontario Tax credits", "      $50.00"},
      {19, "    Total credits", "   $8,150.00"},
      {21, "Balance due", "     $850.00"},
  };
  for (const Row& r : rows) {
    const std::string caption = r.caption;
    // The caption is padded to 64 columns before comparing, so a stray character between it and
    // the amount fails the test too.
    EXPECT_EQ(testing::row_of(shown, r.row).substr(0, 64), caption + std::string(64 - caption.size(), ' '))
        << r.row;
    EXPECT_EQ(field_at(shown, r.row, 65), r.amount) << r.row;
  }
  // These rows stay blank to part the groups of the page; a line written one row off would land in
  // one of them.
  for (int r : {2, 8, 13, 15, 20, 22}) EXPECT_EQ(testing::row_of(shown, r), "") << r;
  EXPECT_EQ(testing::row_of(shown, 23),
            "   <P>  Print file   <T>  Text file   < >  any other key returns to main menu");
  for (int column : {5, 23}) EXPECT_EQ(shown.at(23, column).colour, colour::yellow) << column;
  // Just the letters P and T stand out. Their brackets, at 4, 6, 22 and 24, and the blank key of
  // "< >", at 39 and 40, keep the ordinary colour.
  for (int column : {4, 6, 22, 24, 39, 40}) EXPECT_EQ(shown.at(23, column).colour, colour::grey) << column;
  // Every key was used, so the step asked for exactly what the script typed.
  EXPECT_EQ(h.terminal().steps_left(), 0u);
}

TEST(RetrieveReturn, EveryWayOfTypingTheNameFindsTheSameFile) {
  // An extension already typed is not added twice, case does not matter, leading blanks are
  // dropped, and a drive letter typed with the name does not move the search away from C:, chosen
  // at the question before.
  for (const char* typed : {"husband.tax", "HUSBAND", "a:husband", "  husband"}) {
    StepHarness h(std::string("\n") + typed + "\nx");
    h.drives().files_of('C')["husband.tax"] = file_of(saved_return("C:HUSBAND.TAX"));
    EXPECT_EQ(h.run(RetrieveReturn), StepHarness::Ending::returned) << typed;
    EXPECT_NE(h.seen_showing("ONE PAGE SUMMARY"), nullptr) << typed;
  }
}

TEST(RetrieveReturn, TheSummaryShowsTheStoredNameAndDecidesRefundFromTheTotals) {
  TaxReturn r = saved_return("C:JOHN.TAX");
  // 9,000 - 9,001.50 is -1.50. The stored amount is 0 under the 2-dollar rule, so it cannot tell a
  // refund from a balance; the caption has to come from comparing the totals.
  r.line482 = 9001.5;  // credits above tax by less than 2 dollars
  r.refund_or_balance = 0;
  r.equivalent_claimed = 1;
  StepHarness h("b\nmary\nx");
  h.drives().add_drive('B');
  // The file is MARY.TAX but the return inside it says JOHN, so the heading shows which of the two
  // names is used.
  h.drives().files_of('B')["MARY.TAX"] = file_of(r);
  EXPECT_EQ(h.run(RetrieveReturn), StepHarness::Ending::returned);
  const Screen* shown = h.seen_showing("ONE PAGE SUMMARY");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(column_of(*shown, 1, "C:JOHN.TAX"), 3);
  EXPECT_EQ(testing::row_of(*shown, 10).substr(0, 28), "Equivalent to married amount");
  EXPECT_EQ(field_at(*shown, 10, 65), "   $5,000.00");
  EXPECT_EQ(testing::row_of(*shown, 21).substr(0, 10), "Refund due");
  EXPECT_EQ(field_at(*shown, 21, 65), "       $0.00");
  // The drive typed at the question stays in the session as its data drive, with the colon added.
  EXPECT_EQ(h.session().data_drive, "B:");
}

TEST(RetrieveReturn, RefusesAFileOfAnotherVersion) {
  std::string bytes = file_of(saved_return("C:OLD.TAX"));
  // The new label is as long as the old, 12 characters, so nothing after it moves and the version
  // alone can be the reason for refusal.
  bytes.replace(bytes.find("VERSION 92.2"), 12, "VERSION 91.3");
  StepHarness h("\nold\nx");
  h.drives().files_of('C')["OLD.TAX"] = bytes;
  // The refusal ends the step in the ordinary way, returned and not escaped, after one key at the
  // notice.
  EXPECT_EQ(h.run(RetrieveReturn), StepHarness::Ending::returned);
  const Screen& s = h.screen();
  const int row = find_row(s, "FILE NOT COMPATIBLE WITH QUILL");
  ASSERT_NE(row, 0);
  EXPECT_EQ(column_of(s, row, "FILE NOT COMPATIBLE"), 18);
  EXPECT_EQ(testing::row_of(s, row - 1), "");
  EXPECT_EQ(testing::row_of(s, row + 3), "[ Press any key to continue ]");
  EXPECT_EQ(h.seen_showing("ONE PAGE SUMMARY"), nullptr);
  ASSERT_EQ(h.terminal().tones().size(), 1u);
  EXPECT_EQ(h.terminal().tones()[0].hertz, 60);
}

TEST(RetrieveReturn, FailuresShowTheirMessageAndRetryOrGoBackToTheMenu) {
  struct Case {
    const char* what;
    // In most cases x acknowledges the message and the step ends escaped. For the drive that is
    // not ready, x tries again, meets the same failure, and Esc gives up. For the read error, the
    // first x tries again and the second leaves the summary.
    const char* script;
    std::function<void(FailingDrives&)> arrange;
    const char* message;
    StepHarness::Ending ending;
    const char* cause;
  };
  // The arranging lambdas hold this by reference, so it must outlive the table that holds them.
  const std::string good = file_of(saved_return("C:HUSBAND.TAX"));
  const Case cases[] = {
      {"no data file on the drive", "\nx", [](FailingDrives&) {}, "FILE NOT FOUND", StepHarness::Ending::escaped,
       "no return files (.TAX) on C:"},
      {"a name that is not there", "\nmary\nx",
       [&](FailingDrives& d) { d.files_of('C')["HUSBAND.TAX"] = good; }, "FILE NOT FOUND",
       StepHarness::Ending::escaped, "MARY.TAX is not on C:"},
      {"an empty name", "\n\nx", [&](FailingDrives& d) { d.files_of('C')["HUSBAND.TAX"] = good; },
       "FILE NOT FOUND", StepHarness::Ending::escaped, ".TAX is not on C:"},
      {"a file that ends too early", "\nhusband\nx",
       [&](FailingDrives& d) { d.files_of('C')["HUSBAND.TAX"] = good.substr(0, 900); },
       "FAULT OF UNKNOWN ORIGIN", StepHarness::Ending::escaped,
       "C:HUSBAND.TAX ends too early to be a return"},
      {"a file far larger than any return", "\nhusband\nx",
       [&](FailingDrives& d) { d.files_of('C')["HUSBAND.TAX"] = good + std::string(kLargestFile, ' '); },
       "FAULT OF UNKNOWN ORIGIN", StepHarness::Ending::escaped, "HUSBAND.TAX is too large to be a return"},
      {"a drive without its folder, then Esc", "a\nx<Esc>", [](FailingDrives&) {}, "DISK DRIVE NOT READY",
       StepHarness::Ending::escaped, "folder A does not exist"},
      {"a drive letter that is no drive, then Esc", "-\n<Esc>", [](FailingDrives&) {}, "PATH NOT FOUND",
       StepHarness::Ending::escaped, "there is no drive -: (A: to F: only)"},
      {"a read that fails once with EIO", "\nhusband\nxx",
       [&](FailingDrives& d) {
         d.files_of('C')["HUSBAND.TAX"] = good;
         // The first read fails and no later one does, so trying again finds the file whole and
         // the step goes on to the summary.
         d.fail_call(FailingDrives::Operation::read, 1, EIO);
       },
       "AN I/O FAULT HAS OCCURRED", StepHarness::Ending::returned,
       "Input/output error"},
  };
  for (const Case& c : cases) {
    StepHarness h(c.script);
    c.arrange(h.drives());
    EXPECT_EQ(h.run(RetrieveReturn), c.ending) << c.what;
    const Screen* seen = h.seen_showing(c.message);
    ASSERT_NE(seen, nullptr) << c.what;
    EXPECT_EQ(testing::cause_line(*seen), c.cause) << c.what;
    // The summary must appear in exactly the cases that end returned; a failure that was given up
    // may not show a half-read return.
    EXPECT_EQ(h.seen_showing("ONE PAGE SUMMARY") != nullptr, c.ending == StepHarness::Ending::returned)
        << c.what;
  }
}

// Peak memory of this process so far, in kilobytes.
long peak_kilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux this is in kilobytes. It is a high-water mark that never falls, so a difference of
  // two readings is growth beyond the earlier peak, not memory now in use.
  return usage.ru_maxrss;
}

// Whatever stands in a folder under a data file's name that is not a data
// file is a damaged file: shown at once as of unknown origin, without
// waiting for a writer and without reading the thing into memory.
TEST(RetrieveReturn, WhatIsNoPlainFileOfAReturnsSizeIsADamagedFileFoundAtOnce) {
  struct Case {
    const char* what;
    // It returns whether the thing could be made, so that a failed set-up stops the test instead
    // of passing for a file that is not found.
    std::function<bool(const std::string& path)> make;
    const char* cause;
  };
  const Case cases[] = {
      {"a pipe no program writes to", [](const std::string& path) { return mkfifo(path.c_str(), 0644) == 0; },
       "X.TAX is a pipe, not a file"},
      {"a link to an endless device", [](const std::string& path) { return symlink("/dev/zero", path.c_str()) == 0; },
       "X.TAX is a device, not a file"},
      {"a folder", [](const std::string& path) { return mkdir(path.c_str(), 0755) == 0; },
       "X.TAX is a folder, not a file"},
      {"a file of a gigabyte", [](const std::string& path) { return truncate_to(path, 1L << 30); },
       "X.TAX is too large to be a return"},
      {"a file one byte past the bound", [](const std::string& path) { return truncate_to(path, kLargestFile + 1); },
       "X.TAX is too large to be a return"},
  };
  for (const Case& c : cases) {
    // Each case gets a folder of its own, so X.TAX is the one entry and nothing is left from the
    // case before.
    testing::Folder folder;
    ASSERT_TRUE(c.make(folder.path() + "/X.TAX")) << c.what;
    FolderDrives drives(folder.path());
    StepHarness h("\nx\nx", drives);
    const long memory_before = peak_kilobytes();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(h.run(RetrieveReturn), StepHarness::Ending::escaped) << c.what;
    // Opening a pipe for reading normally waits until some program opens it for writing. Half a
    // second leaves room for a slow machine and still catches such a wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << c.what;
    // 16 * 1024 kilobytes is 16 megabytes, far below the gigabyte file, so reading that file whole
    // would break the limit.
    EXPECT_LT(peak_kilobytes() - memory_before, 16 * 1024) << c.what;
    const Screen* fault = h.seen_showing("FAULT OF UNKNOWN ORIGIN");
    ASSERT_NE(fault, nullptr) << c.what;
    EXPECT_EQ(testing::cause_line(*fault), c.cause) << c.what;
  }
}

// The bound itself is allowed: a file of `kLargestFile` bytes is read whole, while the case of one
// byte more, above, is refused.
TEST(FolderDrives, ReadsAPlainFileUpToTheBound) {
  testing::Folder folder;
  FolderDrives drives(folder.path());
  folder.write("FULL.TAX", std::string(kLargestFile, 'x'));
  EXPECT_EQ(drives.read_file("C:FULL.TAX").size(), kLargestFile);
  // Through the case-blind lookup as well.
  ASSERT_EQ(symlink("/dev/zero", (folder.path() + "/zero.tax").c_str()), 0);
  // The link is named zero.tax and asked for as ZERO.TAX, so the exact name does not match on a
  // case-sensitive file system, and the check for a device must hold for the name found instead.
  EXPECT_EQ(testing::failure_of([&] { drives.read_file("C:ZERO.TAX"); }), failure::unknown);
}

TEST(RetrieveReturn, ShowsTheNameItLooksForAboveTheFailure) {
  StepHarness h("\nmary\nx");
  // Some .TAX file has to be there, or the step fails before it asks for a name. Its content does
  // not matter, since another name is typed.
  h.drives().files_of('C')["HUSBAND.TAX"] = "x";
  EXPECT_EQ(h.run(RetrieveReturn), StepHarness::Ending::escaped);
  const Screen* seen = h.seen_showing("FILE NOT FOUND");
  ASSERT_NE(seen, nullptr);
  const int row = find_row(*seen, "The file retrieved will be  >");
  EXPECT_EQ(column_of(*seen, row, "C:MARY.TAX"), 43);
  EXPECT_EQ(testing::row_of(*seen, row + 1), "");
  EXPECT_EQ(testing::row_of(*seen, row + 2), "            ............Please wait");
}

TEST(RetrieveReturn, TheListingPutsFourCellsToALine) {
  // Enter takes the drive and Esc leaves the name question, by which time the listing is on the
  // screen.
  StepHarness h("\n<Esc>\n");
  for (const char* name : {"A.TAX", "B.TAX", "C.TAX", "D.TAX", "E.TAX", "F.TAX"})
    h.drives().files_of('C')[name] = "x";
  h.run(RetrieveReturn);
  const Screen* listing = h.seen_showing("Enter the File name");
  ASSERT_NE(listing, nullptr);
  // A cell is 18 columns: the name padded to 8, the extension in 4, and a gap of 6 that a folder's
  // <DIR> mark would use. Six files therefore make a line of four and a line of two.
  EXPECT_EQ(testing::row_of(*listing, 7), "A       .TAX      B       .TAX      C       .TAX      D       .TAX");
  EXPECT_EQ(testing::row_of(*listing, 8), "E       .TAX      F       .TAX");
  // The number of bytes free is not the point here, so the end of the row is enough to show that
  // the line follows straight after the last cells.
  EXPECT_EQ(testing::row_of(*listing, 9).substr(testing::row_of(*listing, 9).size() - 10), "Bytes free");
}

}  // namespace
}  // namespace quill

namespace quill {
namespace {

TEST(RetrieveReturn, IsTheMainMenusR) {
  // r picks the choice, Enter and the name follow, x leaves the summary for the menu, and q ends
  // the loop.
  testing::StepHarness h("r\nhusband\nxq");
  // An empty return will do, since what is tested is the way from the menu to the summary and
  // back.
  h.drives().files_of('C')["HUSBAND.TAX"] = write_data_file(TaxReturn{}, "VERSION 92.2");
  EXPECT_EQ(h.run([](Session& s) { MainLoop(s); }), testing::StepHarness::Ending::returned);
  EXPECT_NE(h.seen_showing("ONE PAGE SUMMARY"), nullptr);
  EXPECT_NE(testing::find_row(h.screen(), "MAIN  MENU"), 0);
  EXPECT_EQ(h.ret().data_file_name, "");  // the next pass cleared it
}

}  // namespace
}  // namespace quill

namespace quill {
namespace {

// The example T1 GENERAL typed to its end and saved with M, then read back
// with R in the next pass: the summary gives the figures the interview
// showed, and the file written again from what was read is the same file.
TEST(RetrieveReturn, AWholeGeneralReturnComesBackAsItWasShown) {
  std::ifstream example(std::string(QUILL_EXAMPLES_DIR) + "/general_return.keys");
  const std::string answers((std::istreambuf_iterator<char>(example)), {});
  // A file that cannot be opened reads as an empty string, so this stops the test before it runs
  // on keys that were never loaded.
  ASSERT_FALSE(answers.empty());
  auto run = RunScript(answers + "r\nlast\nxq");
  ASSERT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);

  const Screen* summary = nullptr;
  // The last matching snapshot wins. The pointer goes into the snapshots held by `run`, which must
  // live as long as `summary` is used.
  for (const auto& shot : run->terminal.snapshots())
    if (testing::find_row(shot.screen, "ONE PAGE SUMMARY") != 0) summary = &shot.screen;
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(testing::column_of(*summary, 1, "LAST.TAX"), 3);
  EXPECT_EQ(testing::column_of(*summary, 1, "T1:GENERAL"), 65);
  struct Row {
    int row;
    const char* amount;
  };
  // Row 11 is the other dependants of line 305 (773) and line 304 (2,107).
  for (const Row r : {Row{5, "  $46,410.37"}, Row{6, "  $39,460.37"}, Row{7, "  $39,460.37"},
                      Row{10, "   $3,918.00"}, Row{11, "   $2,880.00"}, Row{12, "   $3,813.96"},
                      Row{14, "   $5,938.91"}, Row{16, "   $6,200.00"}, Row{17, "     $638.03"},
                      Row{18, "      $75.00"}, Row{19, "   $7,217.03"}, Row{21, "   $1,278.12"}})
    EXPECT_EQ(testing::field_at(*summary, r.row, 65), r.amount) << r.row;
  // The credits exceed the tax: 7,217.03 - 5,938.91 = 1,278.12, the amount on this row.
  EXPECT_EQ(testing::row_of(*summary, 21).substr(0, 10), "Refund due");

  const std::string& bytes = run->drives.files('C')->at("LAST.TAX");
  TaxReturn back;
  ASSERT_EQ(read_data_file(bytes, "VERSION 92.2", back).outcome, DataFileOutcome::read);
  // The children are a list whose length varies from return to return, so their count is checked
  // on its own before the bytes are compared.
  EXPECT_EQ(back.children.size(), 2u);
  // Comparing whole files covers the fields the summary does not show: a written value that the
  // reader lost or put in the wrong place would come out different here.
  EXPECT_EQ(write_data_file(back, "VERSION 92.2"), bytes);
}

}  // namespace
}  // namespace quill
