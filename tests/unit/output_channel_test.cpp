// The printed line as the line builder makes it, the two kinds of output
// channel, the printer's faults and their retry, and the `lp` printer run
// against stand-in commands.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "failing_printer.h"
#include "platform/child_process.h"
#include "platform/lp_printer.h"
#include "platform/scripted_terminal.h"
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
  testing::FailingPrinter printer;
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

  // The process whose id the stand-in wrote to `name` runs (a zombie no
  // longer counts). False when the file holds no id.
  bool still_running(const std::string& name) {
    const std::string id = read(name);
    if (id.empty()) return false;
    std::ifstream stat("/proc/" + id.substr(0, id.find('\n')) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
  }

  // The process whose id the stand-in wrote to `name` has ended, or ends
  // within 10 seconds: killed processes other than our own child go a
  // moment later. False when the file holds no id, so that a stand-in that
  // never started the process proves nothing; one still running is ended
  // here, so that a failing test leaves nothing behind.
  bool gone_soon(const std::string& name) {
    if (read(name).empty()) return false;
    for (int tries = 0; tries < 1000 && still_running(name); ++tries) usleep(10'000);
    if (!still_running(name)) return true;
    kill(std::stoi(read(name)), SIGKILL);
    return false;
  }

  ScriptedTerminal terminal_{{}};
  std::string folder_;
};

// A terminal on which Esc is pressed while `lp` runs, once the stand-in
// has written the file `ready`.
class EscWhileLpRuns final : public Terminal {
 public:
  explicit EscWhileLpRuns(std::string ready) : ready_(std::move(ready)) {}
  void present(const Screen&) override {}
  InputEvent read_key() override { return InputEvent::ended(); }
  void tone(int, int) override {}
  void pause(int) override {}
  void suspend(const Screen&) override {}
  void resume() override {}
  TerminalSize size() const override { return {}; }
  bool interrupted() const override { return false; }
  Waited wait_for_child(std::span<pollfd> watched, int milliseconds) override {
    if (!pressed && std::filesystem::exists(ready_)) {
      pressed = true;
      return Waited::abandoned;
    }
    const int ready = poll(watched.data(), watched.size(), std::min(milliseconds, 20));
    return ready > 0 ? Waited::ready : Waited::timed_out;
  }
  bool pressed = false;

 private:
  std::string ready_;
};

TEST_F(StandInLp, TheJobGoesToLpsStandardInputWithNoShellBetween) {
  // The arguments are recorded too: only -s, nothing of the text.
  LpPrinter printer(terminal_, command("echo \"$@\" > " + folder_ + "/args; cat > " + folder_ + "/job"));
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
  LpPrinter printer(terminal_, command("if [ -e " + folder_ + "/once ]; then cat > " + folder_ + "/job; else touch " +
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
      {"stopped reading, saying it succeeded", "exit 0", "lp ended before it had read the whole job"},
      {"stopped reading, saying it failed", "exit 1", "lp stopped reading the job"},
      // A flood of error output is read and dropped as it comes: neither
      // lp blocks on it nor does it pile up anywhere. The stand-in notes
      // how much its error output holds once it has written 50 MB there.
      {"a flood after its complaint",
       "echo 'lp: Unable to connect' >&2; yes 'lp: more' | head -c 50000000 >&2; "
       "stat -L -c %s /dev/stderr > " + folder_ + "/held; " + reads + "exit 1",
       "lp: Unable to connect"},
      {"one line far wider than a screen", "head -c 5000000 /dev/zero | tr '\\0' x >&2; exit 1",
       std::string(ChildProcess::kLongestErrorLine, 'x')},
      {"missing", "", "no-such-lp: No such file or directory"},
  };
  for (const Case& c : cases) {
    LpPrinter printer(terminal_, c.body.empty() ? folder_ + "/no-such-lp" : command(c.body));
    printer.start_job();
    printer.write(std::string(1 << 20, 'x'));  // far more than a pipe holds
    EXPECT_EQ(printer.finish_job(), PrinterFault::io_fault) << c.what;
    EXPECT_EQ(printer.fault_cause(), c.cause) << c.what;
  }
  EXPECT_LT(std::stoll(read("held")), 1 << 20) << "the flood was kept";
}

TEST_F(StandInLp, AnLpThatSaysItSucceededHavingReadPartOfTheJobIsAnIoFault) {
  // A job that fits in the pipe, and one that does not: lp ends with
  // status 0 having read nothing, or only its first bytes.
  for (const std::size_t size : {std::size_t{600}, std::size_t{1} << 20}) {
    for (const char* body : {"exit 0", "dd bs=1 count=10 of=/dev/null 2>/dev/null; exit 0"}) {
      SCOPED_TRACE(std::string(body) + ", a job of " + std::to_string(size) + " bytes");
      LpPrinter printer(terminal_, command(body));
      printer.start_job();
      printer.write(std::string(size, 'x'));
      EXPECT_EQ(printer.finish_job(), PrinterFault::io_fault);
      EXPECT_EQ(printer.fault_cause(), "lp ended before it had read the whole job");
    }
  }
  // One that reads it all and ends without waiting for the end of its
  // input has printed it.
  LpPrinter printer(terminal_, command("dd bs=1 count=600 of=" + folder_ + "/job 2>/dev/null; exit 0"));
  printer.start_job();
  printer.write(std::string(600, 'x'));
  EXPECT_EQ(printer.finish_job(), PrinterFault::none);
  EXPECT_EQ(read("job"), std::string(600, 'x'));
}

TEST_F(StandInLp, NothingLpStartedOutlivesTheJobWhetherLpEndsOrHangs) {
  // Each writes the ids of what must not outlive the hand-over. Those that
  // hang read none of their input, which is more than a pipe holds, and
  // are ended at the time limit; the others end by themselves.
  const std::string pid = "echo $$ > " + folder_ + "/pid; ";
  const std::string kid = "sleep 1000 & echo $! > " + folder_ + "/kid; ";
  const std::string limit = "lp did not finish within 1 second";
  struct Case {
    const char* what;
    std::string body;
    PrinterFault fault;
    std::string cause;  // when it is a fault
    bool leaves_a_kid;
  };
  const Case cases[] = {
      {"hangs", pid + "exec sleep 1000", PrinterFault::timed_out, limit, false},
      {"hangs waiting for its child", pid + kid + "wait", PrinterFault::timed_out, limit, true},
      {"hangs deaf to SIGTERM", "trap '' TERM; " + pid + "while :; do sleep 1; done", PrinterFault::timed_out, limit,
       false},
      {"hangs writing its error output without end", pid + "exec yes 'lp: flooding' >&2", PrinterFault::timed_out,
       limit, false},
      {"takes the job and ends, its child still running", pid + kid + "cat >/dev/null", PrinterFault::none, "", true},
      {"fails, its child still running", pid + kid + "cat >/dev/null; exit 1", PrinterFault::io_fault,
       "lp ended with status 1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder_ + "/pid");
    std::filesystem::remove(folder_ + "/kid");
    LpPrinter printer(terminal_, command(c.body), std::chrono::milliseconds(1000));
    printer.start_job();
    printer.write(std::string(1 << 20, 'x'));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(printer.finish_job(), c.fault);
    if (c.fault != PrinterFault::none) {
      EXPECT_EQ(printer.fault_cause(), c.cause);
    }
    const auto took = std::chrono::steady_clock::now() - start;
    if (c.fault == PrinterFault::timed_out) {
      EXPECT_GE(took, std::chrono::milliseconds(1000));
    }
    EXPECT_LT(took, std::chrono::seconds(10));
    EXPECT_NE(read("pid"), "");
    EXPECT_FALSE(still_running("pid"));
    if (c.leaves_a_kid) {
      EXPECT_TRUE(gone_soon("kid"));
    }
  }
}

TEST_F(StandInLp, EscWhileLpRunsEndsItAsAnIoFaultAndTheRetryHandsTheSameJobOver) {
  // Hangs the first time, takes the job the second.
  const std::string body = "if [ -e " + folder_ + "/pid ]; then cat > " + folder_ + "/job; else echo $$ > " +
                           folder_ + "/pid; exec sleep 1000; fi";
  EscWhileLpRuns terminal(folder_ + "/pid");
  LpPrinter printer(terminal, command(body));
  printer.start_job();
  printer.write("page\r\n");
  EXPECT_EQ(printer.finish_job(), PrinterFault::io_fault);
  EXPECT_EQ(printer.fault_cause(), "lp had not finished when Esc was pressed");
  EXPECT_TRUE(terminal.pressed);
  EXPECT_FALSE(still_running("pid"));
  EXPECT_EQ(printer.finish_job(), PrinterFault::none);
  EXPECT_EQ(read("job"), "page\r\n");
}

TEST_F(StandInLp, ATerminationSignalWhileLpRunsEndsItAndStopsTheRun) {
  // The stand-in sends SIGTERM to this process. It is held back here
  // outside the wait, as the wait holds it back, so that it can only be
  // taken by the wait.
  sigset_t term, previous;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &term, &previous);
  LpPrinter printer(terminal_, command("echo $$ > " + folder_ + "/pid; kill -TERM $PPID; exec sleep 1000"));
  printer.start_job();
  printer.write("page\r\n");
  const PrinterFault fault = printer.finish_job();
  sigset_t pending;
  sigpending(&pending);
  const bool left_pending = sigismember(&pending, SIGTERM) == 1;
  if (left_pending) {
    const timespec no_wait{0, 0};
    sigtimedwait(&term, nullptr, &no_wait);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);

  EXPECT_EQ(fault, PrinterFault::io_fault);
  EXPECT_EQ(terminal_.stopped_by(), SIGTERM);
  EXPECT_TRUE(terminal_.interrupted());
  EXPECT_FALSE(left_pending);
  EXPECT_FALSE(still_running("pid"));
}

TEST(PrintTimeLimit, IsThirtySecondsUnlessQuillPrintTimeoutGivesWholeSeconds) {
  struct Case {
    const char* value;
    long seconds;
  };
  for (const Case c : {Case{nullptr, 30}, Case{"5", 5}, Case{"86400", 86400}, Case{"0", 30}, Case{"-3", 30},
                       Case{"2.5", 30}, Case{"", 30}, Case{"86401", 30}, Case{"9x", 30}}) {
    if (c.value == nullptr) {
      unsetenv("QUILL_PRINT_TIMEOUT");
    } else {
      setenv("QUILL_PRINT_TIMEOUT", c.value, 1);
    }
    EXPECT_EQ(print_time_limit(), std::chrono::seconds(c.seconds)) << (c.value ? c.value : "unset");
  }
  unsetenv("QUILL_PRINT_TIMEOUT");
}

}  // namespace
}  // namespace quill
