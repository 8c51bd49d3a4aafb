#include "console/console.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>
#include <vector>

#include "console/unwind.h"
#include "text_format/plain_number.h"
#include "text_format/typed_entry.h"

namespace quill {

void Console::check_break() const {
  if (!terminal_.interrupted()) return;
  const int signal_number = terminal_.stopped_by();
  if (saving_ && (signal_number == SIGHUP || signal_number == SIGTERM)) return;  // once the save is done
  throw ProgramEnd{ProgramEnd::Why::ctrl_break};
}


void Console::write(std::string_view text) {
  screen_.put_text(text, static_cast<std::uint8_t>(colour_));
}

void Console::clear_screen() {
  check_break();
  screen_.clear();
}

// Keeping the low five bits holds the value in 0 to 31, so the casts to a one-byte cell colour
// lose nothing; 0x27 becomes 7.
void Console::set_colour(int colour) { colour_ = colour & 0x1F; }

void Console::print_text(std::string_view text, bool end_line) {
  check_break();
  write(text);
  if (end_line) screen_.new_line();
}

void Console::print_number(float value) { print_text(plain_number(value)); }
void Console::print_number(double value) { print_text(plain_number(value)); }

// The clamp keeps the target on the row. From column 20, a tab to 10 ends the line and then writes
// nine blanks, which overwrite whatever stood there.
void Console::tab_to(int column) {
  column = std::clamp(column, 1, Screen::kColumns);
  if (screen_.logical_column() > column) screen_.new_line();
  while (screen_.logical_column() < column) screen_.put(U' ', static_cast<std::uint8_t>(colour_));
}

void Console::next_zone() {
  static constexpr std::array kZoneStarts{15, 29, 43, 57};
  const int column = screen_.logical_column();
  // The comparison is strict, so a cursor already on a zone start moves on: from column 15 it goes
  // to 29, and from 57 or beyond no start is left.
  for (int start : kZoneStarts) {
    if (start > column) {
      tab_to(start);
      return;
    }
  }
  screen_.new_line();  // the next zone would start at column 71
}

void Console::locate(int row, int column) { screen_.move_to(row, column); }

std::string Console::format_amount(const AmountMask& mask, double value) const {
  return quill::format_amount(mask, value);
}

void Console::begin_correction(CorrectionPlan plan, std::function<void()> when_back) {
  plan_ = std::move(plan);
  when_back_ = std::move(when_back);
  fed_.clear();
  next_fed_ = 0;
}

void Console::end_correction() {
  plan_.reset();
  answered_before_.reset();
  when_back_ = nullptr;
  fed_.clear();
  next_fed_ = 0;
  unseen_ = false;
}

void Console::keep_answers() {
  if (!journal_) return;
  // While a correction run holds answers still to give, the journal keeps
  // the return as it stood before: the answers given so far would not run
  // straight with those still to come.
  if (plan_ && plan_->holds_answers()) return;
  const AnswerRecorder::Changes changes = answers_.take_changes();
  if (!changes.any) return;  // nearly every key: a digit typed
  journal_->keep(answers_, changes);
  if (journal_->unsynced()) {
    terminal_.when_quiet([journal = journal_] { journal->sync(); });
  } else {
    terminal_.when_quiet({});  // removed, or nothing to sync: no wake-up for it
  }
}

void Console::return_saved() {
  if (!journal_) return;  // kept nowhere: the record stays as the save left it
  answers_.end_return();
  journal_->keep(answers_, answers_.take_changes());
  journal_->remove_now();  // a correction run or not
}

void Console::put_to_plan(Answer::Kind kind, const std::string& caption) {
  fed_.clear();
  next_fed_ = 0;
  answered_before_.reset();
  if (!plan_) return;
  CorrectionStep step = plan_->at({kind, caption}, asking_for_, answers_.answers());
  if (step.last) plan_.reset();
  if (step.back && when_back_) {
    back_at_ = {kind, caption};
    back_typed_.clear();
    for (const Key& key : step.keys) append_utf8(back_typed_, key.ch);
    std::exchange(when_back_, nullptr)();
  }
  fed_ = std::move(step.keys);
  answered_before_ = std::move(step.answered_before);
  unseen_ = step.kind == CorrectionStep::Kind::feed;
}

Correction Console::correction_asked(const CorrectionRequested& asked) const {
  const std::vector<Answer>& given = answers_.answers();
  QuestionPlace at = place_after(given, asked.asked_from, asked.part, asked.typed);
  if (plan_) return plan_->asked_again(given, asked.answer, std::move(at));
  return correction_of(given, asked.answer, std::move(at));
}

InputEvent Console::next_event() {
  if (next_fed_ < fed_.size()) return InputEvent::of(fed_[next_fed_++]);
  // The person answers: the answers given so far on disk first, then the
  // screen as the run left it, drawn once.
  unseen_ = false;
  keep_answers();
  terminal_.present(screen_);
  InputEvent event = terminal_.read_key();
  switch (event.kind) {
    case InputEvent::Kind::interrupt:
      throw ProgramEnd{ProgramEnd::Why::ctrl_break};
    case InputEvent::Kind::end_of_input:
      throw ProgramEnd{ProgramEnd::Why::input_ended};
    case InputEvent::Kind::key:
      break;
  }
  return event;
}

namespace {
// Esc with Ctrl or Alt is neither trapped nor passed on: it is no key.
bool is_dropped_esc(const Key& key) { return key.ch == ascii::esc && !key.shift && (key.ctrl || key.alt); }
}  // namespace

bool Console::opens_answers_list(const Key& key) const {
  return in_interview_ && key.is_plain(scan::f2);
}

bool Console::opens_workings(const Key& key) const {
  return in_interview_ && show_workings_ && key.is_plain(scan::f3);
}

void Console::show_own_answers(const AskedQuestion& at, std::string_view typed) {
  show_answers_list(answers_.answers(), interview_first_answer_, at, typed);
}

namespace {
constexpr std::string_view kAbandonQuestion = "Abandon this return and lose its answers ?  Y or N";
}  // namespace

// The screen is taken by value because callers pass screen_ itself, which the question then writes
// over.
void Console::service_escape_trap(Screen back_to) {
  if (!in_interview_) throw EscapeToMenu{};
  // A whole return is at stake: asked first, on the next line.
  if (screen_.logical_column() > 1) screen_.new_line();
  print_text(kAbandonQuestion);
  for (;;) {
    // Read through next_event rather than wait_key, so the reply is neither recorded as an answer
    // nor left in last_key_. A second plain Esc counts as any key but Y and goes back to the
    // question.
    const Key key = next_event().key;
    if (is_dropped_esc(key)) continue;
    if (last_key_text(key) == "Y") throw EscapeToMenu{};
    break;
  }
  screen_ = std::move(back_to);
}

void Console::wait_key() {
  if (plan_) put_to_plan(Answer::Kind::key, asked_at_cursor(screen_));
  if (answers_.return_from()) question_waiting_ = awaited_question(screen_);
  // Asked again by a correction, the question has what was answered
  // before under it while the person answers; the answer is the
  // question's as it was asked.
  std::optional<Screen> asked;
  if (answered_before_) {
    asked = screen_;
    show_answered_before(*std::exchange(answered_before_, std::nullopt));
  }
  for (;;) {
    const Key key = next_event().key;
    if (trap_armed_ && key.is_plain_esc()) {
      service_escape_trap(screen_);
      continue;
    }
    if (is_dropped_esc(key)) continue;
    if (opens_answers_list(key)) {
      show_own_answers({Answer::Kind::key, asked_at_cursor(asked ? *asked : screen_)}, {});
      continue;
    }
    if (opens_workings(key)) {
      show_workings_({Answer::Kind::key, asked_at_cursor(asked ? *asked : screen_)}, {}, asking_for_);
      continue;
    }
    if (asked) screen_ = *std::move(asked);
    last_key_ = last_key_text(key);
    answers_.record_key(key, screen_, asking_for_);
    return;
  }
}

Console::TypedLine Console::read_line() {
  // The caption of the row, taken before the typing covers the screen.
  std::string asked = answers_.recording() || plan_ || in_interview_ ? asked_at_cursor(screen_) : std::string();
  if (plan_) put_to_plan(Answer::Kind::line, asked);
  // And as the answers list will name it.
  std::string listed = answers_.recording() ? listed_question(screen_) : std::string();
  if (answers_.return_from()) question_waiting_ = listed;
  // Where each typed character was echoed, so that Backspace can find it
  // again even after the screen has scrolled.
  struct Echo {
    char32_t ch;
    int row;
    int column;
    long scrolls;
  };
  std::vector<Echo> typed;
  // A plain Esc is serviced when the line ends. Kept, the line is back as
  // it stood at that Enter, the keys typed after the Esc included, to be
  // finished or edited: an Esc slipped in among the digits costs none.
  bool escape_due = false;

  const auto erase_last = [&] {
    const Echo echo = typed.back();
    typed.pop_back();
    const int row = echo.row - static_cast<int>(screen_.scroll_count() - echo.scrolls);
    if (row < 1) return;  // scrolled off the top: nothing left to blank
    screen_.set(row, echo.column, Cell{U' ', static_cast<std::uint8_t>(colour_)});
    screen_.move_to(row, echo.column);
  };

  for (;;) {
    const Key key = next_event().key;
    if (key.ch == ascii::enter && escape_due) {
      service_escape_trap(screen_);
      escape_due = false;
      continue;
    }
    if (key.ch == ascii::enter) {
      screen_.new_line();
      std::string line;
      for (const Echo& echo : typed) append_utf8(line, echo.ch);
      return {std::move(line), std::move(asked), asking_for_, std::move(listed)};
    }
    if (opens_answers_list(key) || opens_workings(key)) {
      std::string line;
      for (const Echo& echo : typed) append_utf8(line, echo.ch);
      if (opens_answers_list(key))
        show_own_answers({Answer::Kind::line, asked}, line);
      else
        show_workings_({Answer::Kind::line, asked}, line, asking_for_);
    } else if (key.ch == ascii::esc) {
      if (trap_armed_ && key.is_plain_esc()) {
        escape_due = true;
      } else if (!is_dropped_esc(key)) {
        while (!typed.empty()) erase_last();
      }
    } else if (key.ch == ascii::backspace || (key.is_extended() && key.scan == scan::left)) {
      if (!typed.empty()) erase_last();
    } else if (key.is_printable() && typed.size() < kLongestTypedLine) {
      screen_.put(key.ch, static_cast<std::uint8_t>(colour_));
      const int column = screen_.wrap_pending() ? Screen::kColumns : screen_.column() - 1;
      typed.push_back({key.ch, screen_.row(), column, screen_.scroll_count()});
    }
  }
}

namespace {
constexpr std::string_view kMisreadAmount =
    "Digits only, with no $ or commas (for example 1250.50) - please type it again";
constexpr std::string_view kTooLargeAmount = "The amount is too large - please enter the amount again";
}  // namespace

double Console::input_amount(std::string_view prompt, bool question) {
  // The row as it stands before the prompt: its caption, written again in
  // its own colours when an amount is refused, so the whole row is asked
  // again with the prompt at the same column.
  const int left = screen_.wrap_pending() ? Screen::kColumns : screen_.column() - 1;
  const auto row = screen_.row_cells(screen_.row());
  const std::vector<Cell> caption(row.begin(), row.begin() + left);
  // Named in the answers list as first asked: asked again, the row above
  // it is the refusal.
  std::optional<std::string> listed;
  for (;;) {
    print_text(prompt);
    if (question) print_text("? ");
    TypedLine line = read_line();
    if (!listed) listed = std::move(line.listed);
    const TypedAmount amount = read_typed_amount(line.text);
    if (amount.reading == TypedAmount::Reading::number) {
      answers_.record_line(std::move(line.text), true, std::move(line.asked), std::move(line.part),
                           std::move(*listed));
      return amount.value;
    }
    warning_tones();
    print_wrapped_line(amount.reading == TypedAmount::Reading::too_large ? kTooLargeAmount
                                                                         : kMisreadAmount);
    for (const Cell& cell : caption) screen_.put(cell.ch, cell.colour);
  }
}

std::string Console::input_text(std::string_view prompt, bool question, std::string listed_as) {
  print_text(prompt);
  if (question) print_text("? ");
  TypedLine line = read_line();
  std::string item = parse_text_item(line.text);
  answers_.record_line(std::move(line.text), false, std::move(line.asked), std::move(line.part),
                       listed_as.empty() ? std::move(line.listed) : std::move(listed_as));
  return item;
}

void Console::print_wrapped_line(std::string_view text) {
  for (;;) {
    const std::size_t room = static_cast<std::size_t>(Screen::kColumns + 1 - screen_.logical_column());
    // At column 1 the room is 80, and a blank at index 80 still serves, since the 80 characters
    // before it fill the row exactly. Without a usable blank the rest is written as it is.
    const std::size_t cut = text.size() > room ? text.rfind(' ', room) : std::string_view::npos;
    if (cut == std::string_view::npos || cut == 0) break;
    print_line(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  print_line(text);
}

void Console::warning_tones() {
  if (plan_) plan_->warned();
  sound(1000, 1);
  sound(500, 1);
}

void Console::sound(int hertz, int ticks) {
  // Checked ahead of unseen_, so that Ctrl-Break also ends a run that is answering by itself.
  check_break();
  if (unseen_) return;
  terminal_.present(screen_);
  terminal_.tone(hertz, ticks);
}

void Console::delay(int seconds) {
  check_break();
  if (unseen_) return;
  terminal_.present(screen_);
  terminal_.pause(seconds);
  // A Ctrl-Break during the pause takes effect here instead of waiting for the next write or key.
  check_break();
}

}  // namespace quill
