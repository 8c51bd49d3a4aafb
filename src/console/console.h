#pragma once
// The console every screen is written through: teletype output onto the
// in-memory Screen, single keys and typed lines from the Terminal, tones,
// pauses, and the Esc trap.
//
// The Esc trap: once armed (from the first main-loop pass on), a plain Esc
// never reaches the program. It is serviced at once at a single-key read;
// inside a typed line it is swallowed, marks the trap due, and is serviced
// when the line ends with Enter. Serviced, it abandons the work (throws
// EscapeToMenu) -- during an interview only after a Y to "Abandon this
// return and lose its answers ?  Y or N", asked on the next line; any other
// key puts the question back: a single-key question as it stood at the
// Esc, a typed line as it stood at the Enter, every key typed included.
// Shift+Esc is an ordinary key: returned by wait_key, and inside a typed
// line it erases what was typed. Ctrl-Break ends the program (throws
// ProgramEnd) at the next key read or screen write.
//
// A correction run: the return is run again from its start with the
// answers kept from an earlier run. Each question is first put to the
// correction plan; the keys it gives come in through the same reads as a
// person's keys, so no step of the return can tell them apart. While the
// run answers by itself nothing is shown, sounded or waited for: the screen
// goes to the terminal only where the person answers. A key question the
// plan hands back to the person shows what it was answered before on the
// row under it while they answer; the step reads their key on the question
// as it was asked.
//
// The answers list: during an interview, F2 at any key read or typed line
// shows the list of the answers given so far over the question; Esc or F2
// there puts the question back exactly as it stood, the typed part of a
// line and the cursor included. F2 is no answer and is not recorded.
//
// How the figures were worked out: during an interview, F3 at any key
// read or typed line, and at the screen of what a correction changed,
// hands the question to the screen given (show_workings_with), which is
// shown over it and puts it back the same way. F3 is no answer either.

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/answer_recorder.h"
#include "console/answers_journal.h"
#include "console/changes_list.h"
#include "console/correction_plan.h"
#include "platform/terminal.h"
#include "text_format/amount_mask.h"
#include "text_mode/screen.h"

namespace quill {

struct CorrectionRequested;

class Console {
 public:
  static constexpr std::size_t kLongestTypedLine = 255;

  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  void clear_screen();
  void set_colour(int colour);
  // Write at the cursor; with `end_line` move to column 1 of the next row.
  void print_text(std::string_view text, bool end_line = false);
  // Shorthand for print_text(text, true).
  void print_line(std::string_view text = {}) { print_text(text, true); }
  // The plain number format, with a blank (or "-") before and a blank after.
  void print_number(float value);
  void print_number(double value);
  // Move right to `column` by writing blanks; already past it, end the line
  // first.
  void tab_to(int column);
  // Move to the next 14-column print zone (15, 29, 43, 57), at least one
  // column on; where the next zone would be column 71, end the line instead.
  void next_zone();
  void locate(int row, int column);
  int cursor_row() const { return screen_.row(); }
  std::string format_amount(const AmountMask& mask, double value) const;

  // Wait for one key and keep it, upper-cased, in last_key.
  void wait_key();
  const std::string& last_key() const { return last_key_; }
  void set_last_key(std::string key) { last_key_ = std::move(key); }

  // Read one typed line after `prompt` (and "? " when `question`). An
  // amount that is not a number (read_typed_amount) is refused with the
  // two-tone warning and a line saying why, and the whole row is asked
  // again; only the line taken is kept among the answers.
  double input_amount(std::string_view prompt = {}, bool question = false);
  // A text line; the answers list names it `listed_as` where that is given,
  // instead of by the caption on the screen.
  std::string input_text(std::string_view prompt = {}, bool question = false, std::string listed_as = {});

  void sound(int hertz, int ticks);
  // The two-tone warning for an entry that is refused, or an answer beyond
  // a limit or against another claim. During a correction run, a warning
  // about the person's answer hands them the next question too, so that
  // they see it under the warning, as a straight run shows it.
  void warning_tones();
  void delay(int seconds);

  // Hand the screen as it stands to the terminal, which otherwise gets it
  // only at a key read, a tone or a pause: before a device or file
  // operation that can take a while, so that what the screen says is seen
  // meanwhile. Not while a correction runs unseen.
  void show_now() {
    if (!unseen_) terminal_.present(screen_);
  }

  // Arm the Esc trap; it stays armed until the program ends.
  void arm_escape_trap() { trap_armed_ = true; }
  bool escape_trap_armed() const { return trap_armed_; }

  // An interview runs from its first question until the end-of-calculation
  // menu has taken its letter. Only then does F2 open the answers list
  // (the answers from the interview's first on) and Esc ask before it
  // throws the return away.
  void begin_interview() {
    in_interview_ = true;
    interview_first_answer_ = answers_.answers().size();
    answers_.begin_return();
  }
  void end_interview() { in_interview_ = false; }
  // Back in the same interview (its end-of-calculation choice asked again
  // after a save that failed): its answers still start where they did.
  void resume_interview() { in_interview_ = true; }
  bool in_interview() const { return in_interview_; }

  // A save has begun (the end menu's letter; the drive and the name are
  // key reads, which still end the program at once): the person has asked
  // for the return to be kept. A closed window (SIGHUP) or SIGTERM from
  // here on waits for the save, which goes on with its pauses cut short;
  // once end_save says the files are in place, or the save was given up,
  // the program ends at its next screen write or key read, as anywhere.
  // Ctrl-C and other signals end it at once as always.
  void begin_save() { saving_ = true; }
  void end_save() { saving_ = false; }

  // Show the answers list of `answers` (from the one at `first`) over the
  // screen until Esc or F2, then put the screen, the cursor and the colour
  // back. `at` is the question it was opened at and `typed` the part of a
  // line typed there. Enter on an answer throws CorrectionRequested once
  // corrections are taken (set_corrections_taken); until then it beeps.
  void show_answers_list(const std::vector<Answer>& answers, std::size_t first, const AskedQuestion& at,
                         std::string_view typed);

  void set_corrections_taken(bool taken) { corrections_taken_ = taken; }
  bool corrections_taken() const { return corrections_taken_; }

  // Show what a correction changed over the screen (`rows`; none: nothing
  // did), PgUp and PgDn turning its pages, F3 showing how the figures
  // were worked out, until any other key; then put the screen, the cursor
  // and the colour back. The keys answer nothing.
  void show_what_changed(const std::vector<ChangedFigure>& rows);

  // What F3 shows over a question of an interview: `show` is given the
  // question, the part of a line typed there and the part of the return
  // it is asked for, for a correction asked from it. None: F3 is a key
  // like any other.
  using OverQuestion =
      std::function<void(const AskedQuestion& at, std::string_view typed, std::string_view part)>;
  void show_workings_with(OverQuestion show) { show_workings_ = std::move(show); }

  // Every answer read in this main-loop pass: each key wait_key returned
  // and each typed line as Enter ended it.
  AnswerRecorder& answers() { return answers_; }
  const AnswerRecorder& answers() const { return answers_; }

  // The journal that keeps the answers of a return on disk as they are
  // given, brought up to date before each question the person is shown;
  // none (tests, replays) keeps them nowhere.
  void keep_answers_in(AnswersJournal* journal) { journal_ = journal; }
  AnswersJournal* journal() const { return journal_; }
  // The return is saved: its answers need no keeping, and its journal goes
  // at once.
  void return_saved();

  // Run from the next question on by `plan`, until it hands the person the
  // return for good or end_correction. `when_back` is called once the run
  // is back at the question the correction was asked from, before the
  // person sees it (to show what the correction changed).
  void begin_correction(CorrectionPlan plan, std::function<void()> when_back = {});
  void end_correction();
  bool correcting() const { return plan_.has_value(); }
  // The correction `asked` (Enter in the answers list of this pass): of
  // the answers given, or, asked on the way of a correction run, of those
  // and the answers it still holds for the questions to come, with its
  // stops still to make and its place to come back to.
  Correction correction_asked(const CorrectionRequested& asked) const;
  // The end-of-calculation menu's choice is asked next: the interview's
  // last question, where a correction run comes back whatever it holds.
  void at_end_of_calculation() {
    if (plan_) plan_->interview_ends();
  }

  const Screen& screen() const { return screen_; }

  // Keeps the screen, its cursor and the colour as they stand, and puts
  // them back when it goes, for a screen of the console's own shown over
  // the question (a list). Not when a throw ends it (a correction asked
  // for, the program's end): the question goes with it, and the screen
  // stays as it was left for what comes next.
  class KeptScreen {
   public:
    explicit KeptScreen(Console& console)
        : console_(console), screen_(console.screen_), colour_(console.colour_), throws_(std::uncaught_exceptions()) {}
    ~KeptScreen() {
      if (std::uncaught_exceptions() != throws_) return;
      console_.screen_ = std::move(screen_);
      console_.colour_ = colour_;
    }
    KeptScreen(const KeptScreen&) = delete;
    KeptScreen& operator=(const KeptScreen&) = delete;

   private:
    Console& console_;
    Screen screen_;
    int colour_;
    int throws_;
  };

  // A key for a screen of the console's own over the question: it answers
  // nothing, so it is neither recorded nor trapped, and no correction is
  // put to it.
  Key screen_key() { return next_event().key; }

  // The question the person was last asked in a return not yet saved, as
  // the answers list names it: where keys that ran out left the return.
  const std::string& question_waiting() const { return question_waiting_; }

  // The questions asked while one lives are asked for `part` of the return
  // (the young children, the infirm ones, Schedule 6), where the same
  // caption is asked for more than one part: a corrected return gives a
  // kept answer only to a question of the part it was given for.
  class AskingFor {
   public:
    AskingFor(Console& console, std::string part)
        : console_(console), before_(std::exchange(console.asking_for_, std::move(part))) {}
    ~AskingFor() { console_.asking_for_ = std::move(before_); }
    AskingFor(const AskingFor&) = delete;
    AskingFor& operator=(const AskingFor&) = delete;

   private:
    Console& console_;
    std::string before_;
  };
  Terminal& terminal() { return terminal_; }

 private:
  // A line ended by Enter, with the caption of the row it was typed on.
  struct TypedLine {
    std::string text;
    std::string asked;
    std::string part;  // the part of the return it was asked for
    std::string listed;  // the question as the answers list names it
  };
  TypedLine read_line();
  // A line of ASCII text, broken at a blank where it would run past
  // column 80 rather than inside a word.
  void print_wrapped_line(std::string_view text);
  void put_to_plan(Answer::Kind kind, const std::string& caption);
  // Under a single-key question a correction hands back to the person:
  // the answer given before, as the answers list shows it.
  void show_answered_before(const Answer& before);
  // The journal up to date with the answers.
  void keep_answers();
  // The Esc trap serviced. Outside an interview: EscapeToMenu at once.
  // During one: the abandon question on the next line; Y (either case)
  // throws EscapeToMenu, any other key puts `back_to` on the screen again
  // and returns, for the question to be asked again.
  void service_escape_trap(Screen back_to);
  InputEvent next_event();
  // F2 during an interview: the list of this return's answers; F3: how
  // its figures were worked out.
  bool opens_answers_list(const Key& key) const;
  bool opens_workings(const Key& key) const;
  void show_own_answers(const AskedQuestion& at, std::string_view typed);
  void check_break() const;
  void write(std::string_view text);

  Terminal& terminal_;
  Screen screen_;
  std::string asking_for_;  // the part of the return asked for (AskingFor)
  int colour_ = colour::grey;
  std::string last_key_;
  bool trap_armed_ = false;
  AnswerRecorder answers_;

  AnswersJournal* journal_ = nullptr;

  OverQuestion show_workings_;

  std::optional<CorrectionPlan> plan_;
  std::function<void()> when_back_;
  // The question the correction run is back at, and the part of a line
  // typed there again, while what it changed is shown.
  AskedQuestion back_at_;
  std::string back_typed_;
  std::vector<Key> fed_;  // the plan's keys for the question being asked
  std::optional<Answer> answered_before_;  // and what it was answered before
  std::size_t next_fed_ = 0;
  bool unseen_ = false;  // the run is answering by itself
  bool in_interview_ = false;
  std::size_t interview_first_answer_ = 0;
  bool corrections_taken_ = false;
  bool saving_ = false;
  std::string question_waiting_;
};

}  // namespace quill
