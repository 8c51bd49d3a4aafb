// The printed line as the line builder makes it, the two kinds of output
// channel, the printer's faults and their retry, and the `lp` printer run
// against stand-in commands.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fake_printer.h"
#include "platform/lp_printer.h"
#include "print/line_builder.h"
#include "print/output_channel.h"
#include "year/year_parameters.h"

namespace quill {
namespace {

const YearParameters kYear = LoadYearParameters();

// What a text-file channel would write, built by `build`.
template <class Build>
std::string printed(Build&& build) {
  std::string file;
  OutputChannel out([&](std::string_view text) { file = text; });
  LineBuilder line(out);
  build(line);
  out.close();
  return file;
}

TEST(LineBuilder, ItemsLandInTheirColumnsAndEveryLineEndsInCrLf) {
  EXPECT_EQ(printed([](LineBuilder& l) { l.text("Total").column(10).text("X").end_line(); }),
            "Total    X\r\n");
  // A column already reached ends the line first and pads the new one.
  EXPECT_EQ(printed([](LineBuilder& l) { l.text("123456789").column(9).text("X").end_line(); }),
            "123456789\r\n        X\r\n");
  EXPECT_EQ(printed([](LineBuilder& l) { l.text("12345678").column(9).text("X").end_line(); }), "12345678X\r\n");
  // Amounts through their mask, numbers in the plain format.
  EXPECT_EQ(printed([](LineBuilder& l) {
              l.amount(1234.5, kYear.mask_amount).text("|").amount(0.25, kYear.mask_fraction).end_line();
            }),
            "   $1,234.50|.250\r\n");
  EXPECT_EQ(printed([](LineBuilder& l) { l.text("born in").number(1992.0f - 18).text("or later").end_line(); }),
            "born in 1974 or later\r\n");
  EXPECT_EQ(printed([](LineBuilder& l) { l.number(-2.0).end_line(); }), "-2 \r\n");
  // An overflowing amount pushes what follows to the right.
  EXPECT_EQ(printed([](LineBuilder& l) { l.amount(1234567, kYear.mask_amount).text("|").end_line(); }),
            "%$1,234,567.00|\r\n");
}

TEST(LineBuilder, EmptyLinesAndTheFormFeedLine) {
  EXPECT_EQ(printed([](LineBuilder& l) {
              l.text("A").end_line();
              l.empty_lines(2);
              l.form_feed();
              l.text("B").end_line();
            }),
            "A\r\n\r\n\r\n\f\r\nB\r\n");
}

TEST(LineBuilder, AccentedLettersCountOneColumnEach) {
  // "Zoë" is 3 characters in 4 bytes: the column still holds.
  EXPECT_EQ(printed([](LineBuilder& l) { l.text("Zoë").column(6).text("|").end_line(); }), "Zoë  |\r\n");
  const std::string long_name = "For dependant Anne-Émilie Bérubé-Côté";  // ends past column 34
  EXPECT_EQ(printed([&](LineBuilder& l) { l.text(long_name).column(35).text("income is ").end_line(); }),
            long_name + "\r\n" + std::string(34, ' ') + "income is \r\n");
}

// The printer channel: every line goes out as it is written, with CR LF.
struct PrinterRun {
  FakePrinter printer;
  std::vector<int> codes;  // what the error handler was shown
  std::vector<std::string> causes;
  int abandon_after = -1;  // the handler gives up at this fault (0-based)

  void print(int lines) {
    OutputChannel out(printer, [this](const DeviceFailure& failure) {
      codes.push_back(failure.kind);
      causes.push_back(failure.cause);
      if (static_cast<int>(codes.size()) - 1 == abandon_after) throw std::string("abandoned");
    });
    LineBuilder line(out);
    for (int i = 1; i <= lines; ++i) line.text("line ").number(static_cast<double>(i)).end_line();
    out.close();
  }
};

std::string expected_lines(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) text += "line  " + std::to_string(i) + " \r\n";
  return text;
}

TEST(PrinterChannel, AFaultAtALineSendsThatLineAgainAndThePrintoutGoesOn) {
  struct Case {
    PrinterFault fault;
    int times;
    int code;
  };
  for (const Case c : {Case{PrinterFault::out_of_paper, 1, failure::out_of_paper},
                       Case{PrinterFault::io_fault, 3, failure::device_fault},
                       Case{PrinterFault::timed_out, 1, failure::unknown}}) {
    PrinterRun run;
    run.printer.fail_at_line(4, c.fault, c.times);
    run.print(6);
    ASSERT_EQ(run.printer.jobs().size(), 1u);
    EXPECT_EQ(run.printer.jobs()[0], expected_lines(6));
    EXPECT_EQ(run.codes, std::vector<int>(static_cast<std::size_t>(c.times), c.code));
    EXPECT_EQ(run.printer.write_attempts(), 6 + c.times);
  }
}

TEST(PrinterChannel, AFaultAtTheFinishHandsTheSameJobOverAgain) {
  PrinterRun run;
  run.printer.fail_at_finish(PrinterFault::io_fault, 2, "lp: No default destination");
  run.print(3);
  EXPECT_EQ(run.codes, (std::vector<int>{failure::device_fault, failure::device_fault}));
  EXPECT_EQ(run.causes, std::vector<std::string>(2, "lp: No default destination"));
  ASSERT_EQ(run.printer.jobs().size(), 1u);
  EXPECT_EQ(run.printer.jobs()[0], expected_lines(3));
}

TEST(PrinterChannel, AnAbandonedPrintoutLeavesNoJobAndTheNextStartsClean) {
  PrinterRun run;
  run.printer.fail_at_line(2, PrinterFault::out_of_paper, 5);
  run.abandon_after = 1;  // the second time the screen shows, the user gives up
  EXPECT_THROW(run.print(4), std::string);
  EXPECT_TRUE(run.printer.jobs().empty());

  PrinterRun again;
  again.printer.start_job();
  again.print(2);
  EXPECT_EQ(again.printer.jobs().at(0), expected_lines(2));
}

TEST(TextFileChannel, HoldsTheSameBytesAsThePrinterJob) {
  PrinterRun run;
  run.print(5);
  std::string file;
  {
    OutputChannel out([&](std::string_view text) { file = text; });
    LineBuilder line(out);
    for (int i = 1; i <= 5; ++i) line.text("line ").number(static_cast<double>(i)).end_line();
    EXPECT_TRUE(file.empty()) << "nothing is written before the channel is closed";
    out.close();
  }
  EXPECT_EQ(file, run.printer.jobs().at(0));
}

// A stand-in for `lp` in a fresh folder.
class StandInLp : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quill-lp-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string command(const std::string& body) {
    const std::string path = folder_ + "/lp";
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
    return path;
  }
  std::string read(const std::string& name) {
    std::ifstream file(folder_ + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::string folder_;
};

TEST_F(StandInLp, TheJobGoesToLpsStandardInputWithNoShellBetween) {
  // The arguments are recorded too: only -s, nothing of the text.
  LpPrinter printer(command("echo \"$@\" > " + folder_ + "/args; cat > " + folder_ + "/job"));
  printer.start_job();
  const std::string text = "Zoë; $(touch " + folder_ + "/ran) `touch " + folder_ + "/ran` \r\n\f\r\n";
  EXPECT_EQ(printer.write(text), PrinterFault::none);
  EXPECT_EQ(read("job"), "") << "nothing leaves before the finish";
  EXPECT_EQ(printer.finish_job(), PrinterFault::none);
  EXPECT_EQ(read("job"), text);
  EXPECT_EQ(read("args"), "-s\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/ran"));
}

TEST_F(StandInLp, AFailingLpIsAnIoFaultAndTheRetryHandsOverTheSameJob) {
  // Fails the first time (no default destination), then takes the job.
  LpPrinter printer(command("if [ -e " + folder_ + "/once ]; then cat > " + folder_ + "/job; else touch " +
                            folder_ + "/once; exit 1; fi"));
  printer.start_job();
  printer.write("page\r\n");
  EXPECT_EQ(printer.finish_job(), PrinterFault::io_fault);
  EXPECT_EQ(printer.finish_job(), PrinterFault::none);
  EXPECT_EQ(read("job"), "page\r\n");
}

TEST_F(StandInLp, AFailingLpIsAnIoFaultWhoseCauseIsTheFirstLineLpSaid) {
  struct Case {
    const char* what;
    std::string body;  // of the stand-in; "" for no `lp` at all
    std::string cause;
  };
  const std::string reads = "cat >/dev/null; ";
  const Case cases[] = {
      {"its complaint", reads + "echo 'lp: No default destination' >&2; exit 1", "lp: No default destination"},
      {"the first line, blanks around it dropped",
       reads + "printf '\\n  lp: The printer or class does not exist.  \\r\\nlp: more\\n' >&2; exit 1",
       "lp: The printer or class does not exist."},
      {"what it printed to its output is not taken", reads + "echo 'request id is x-1'; exit 3", "lp ended with status 3"},
      {"a crash", reads + "kill -SEGV $$", "lp was ended by signal 11 (Segmentation fault)"},
      {"stopped reading", "exit 0", "lp stopped reading the job"},
      {"missing", "", "no-such-lp: No such file or directory"},
  };
  for (const Case& c : cases) {
    LpPrinter printer(c.body.empty() ? folder_ + "/no-such-lp" : command(c.body));
    printer.start_job();
    printer.write(std::string(1 << 20, 'x'));  // far more than a pipe holds
    EXPECT_EQ(printer.finish_job(), PrinterFault::io_fault) << c.what;
    EXPECT_EQ(printer.fault_cause(), c.cause) << c.what;
  }
}

}  // namespace
}  // namespace quill
