// Corrections made at random on random returns of both forms. Each case is
// seeded, so that a failure names it: a return answered at random by a
// person reading the screens, one of its answers corrected (an amount, a
// count up or down, a Y or N flipped, another menu letter) with F2 pressed
// at the end-of-calculation menu, at a later question or at a stop of
// another correction, and Enter or the kept key at every stop. Whatever
// the case, the run comes back with what the correction changed; no stop
// shows an empty line for a question answered before; the journal, taken
// up by the next QUILL, gives the same return; and the answers file saved
// with it replays to its data file. Under the sanitizers, nothing of it
// may touch memory wrongly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "answers_notation/notation.h"
#include "console/answer_subjects.h"
#include "console/answers_journal.h"
#include "console/answers_list.h"
#include "console/unwind.h"
#include "folder.h"
#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/memory_drives.h"
#include "platform/memory_printer.h"
#include "platform/journal_file.h"
#include "shell/main_loop.h"
#include "shell/read_back_answers.h"
#include "storage/data_file_reader.h"
#include "storage/data_file_writer.h"

namespace quill {
namespace {

using testing::Folder;

// Where F2 is pressed to ask for the correction.
enum class AskedAt { end_menu, later_question, stop_of_another };

struct PropertyCase {
  char form;  // 'g' the T1 GENERAL, 's' the T1 SPECIAL
  AskedAt at;
  std::uint32_t seed;
};

std::string describe(const PropertyCase& c) {
  static constexpr const char* kAt[] = {"at the end menu", "at a later question", "at a stop of another"};
  return std::string(c.form == 'g' ? "T1 GENERAL" : "T1 SPECIAL") + ", F2 " + kAt[static_cast<int>(c.at)] +
         ", seed " + std::to_string(c.seed);
}

// --- the screen as the person reads it ---------------------------------------

std::string row_text(const Screen& screen, int row) {
  std::string text = screen.row_text(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool shows(const Screen& screen, std::string_view text) {
  for (int r = 1; r <= Screen::kRows; ++r)
    if (screen.row_text(r).find(text) != std::string::npos) return true;
  return false;
}

// The text left of the cursor on its row.
std::string left_of_cursor(const Screen& screen) {
  const int left = screen.wrap_pending() ? Screen::kColumns : screen.column() - 1;
  std::string text;
  const auto cells = screen.row_cells(screen.row());
  for (int c = 0; c < left; ++c) append_utf8(text, cells[static_cast<std::size_t>(c)].ch);
  return text;
}

// The row that asks a key question: the cursor's, else the nearest above
// that holds text.
std::string question_row(const Screen& screen) {
  for (int r = screen.row(); r >= 1; --r)
    if (!row_is_blank(screen, r)) return row_text(screen, r);
  return {};
}

// The menu letters "<K>" on the screen, in the order they stand.
std::string menu_letters(const Screen& screen) {
  std::string letters;
  for (int r = 1; r <= Screen::kRows; ++r) {
    const std::string text = screen.row_text(r);
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
      const char k = text[i + 1];
      if (text[i] == '<' && text[i + 2] == '>' && ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')))
        letters += k;
    }
  }
  return letters;
}

constexpr std::string_view kAnsweredBefore = "Answered before: ";

// What a key stop says was answered before: "Y", "N", or a menu line
// "<A> words".
std::string answered_before(const Screen& screen) {
  return std::string(trimmed(row_text(screen, screen.row())).substr(kAnsweredBefore.size()));
}

enum class Asks { other, main_menu, end_menu, changes, answers_list, key_stop, typed, prompt, yes_no, menu, name, drive };

Asks asks(const Screen& screen) {
  if (row_text(screen, 1).find("WHAT THE CORRECTION CHANGED") != std::string::npos) return Asks::changes;
  if (row_text(screen, 1).find("ANSWERS GIVEN TO THIS RETURN") != std::string::npos) return Asks::answers_list;
  if (shows(screen, "MAIN  MENU")) return Asks::main_menu;
  const std::string question = question_row(screen);
  if (question.find("Press F2 to see the answers given") != std::string::npos && shows(screen, "SAVE data to disk"))
    return Asks::end_menu;
  const std::string row = row_text(screen, screen.row());
  if (row.find("Enter new drive or <CR> for no change") != std::string::npos) return Asks::drive;
  if (screen.row() > 1 && row_text(screen, screen.row() - 1).find("Please enter a file name") != std::string::npos)
    return Asks::name;
  if (trimmed(row).starts_with(kAnsweredBefore)) return Asks::key_stop;
  if (!trimmed(left_of_cursor(screen)).empty()) return Asks::typed;
  if (question.find("ress any key") != std::string::npos) return Asks::prompt;
  if (ends_with_y_or_n(trimmed(question)) || trimmed(question).ends_with('?')) return Asks::yes_no;
  if (!menu_letters(screen).empty()) return Asks::menu;
  return Asks::other;
}

// What stands typed after the prompt of a typed question: nothing when
// the cursor follows the prompt or the caption's blank.
bool typed_something(const Screen& screen) {
  const std::string left = left_of_cursor(screen);
  return !left.empty() && std::string_view("$> ?").find(left.back()) == std::string_view::npos;
}

// --- the person -------------------------------------------------------------

std::vector<Key> keys_of(std::string_view script) {
  std::vector<Key> keys;
  for (const ScriptStep& step : parse_key_script(script)) keys.push_back(step.key);
  return keys;
}

bool is_count(std::string_view caption) {
  for (std::string_view count : {"How many", "Number of", "number of", "born in", "(line 545", "(line 546)"})
    if (caption.find(count) != std::string_view::npos) return true;
  return false;
}

// A typed question reached in the run a correction made, and whether it
// stood empty when the person was handed it.
struct TypedStop {
  std::size_t answer;  // the place its answer takes among the run's answers
  bool empty;
};

// Answers the screens of one run of the program as a person would, at
// random where the return is theirs to make, and as the case says where it
// is corrected. It reads the program's record of answers, as the answers
// list shows them, to choose what to correct.
class Person {
 public:
  enum class Goal {
    make_and_correct,  // the return, its corrections, up to the end menu after them
    take_up_and_save,  // the next start: the journal taken up, then saved as PROP
  };
  Person(const PropertyCase& c, Goal goal) : case_(c), goal_(goal), rng_(c.seed) {}
  void attach(const Console& console) { console_ = &console; }

  std::optional<Key> next(const Screen& screen);

  // What the run showed and did.
  bool came_back = false;
  bool reached_end_menu = false;
  std::string failure;  // empty while nothing went wrong
  std::size_t corrections = 0;
  std::vector<Answer> kept;  // the answers when the first correction was asked for
  std::vector<TypedStop> typed_stops;  // of the run the last correction made
  std::vector<Answer> final_answers;  // the corrected run's, at the end menu
  std::string journal;                // the journal then
  Folder* folder = nullptr;

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return pick(100) < percent; }
  std::string amount(std::string_view caption);
  std::optional<Key> answer_freely(const Screen& screen, Asks kind);
  std::optional<Key> ask_for_correction();
  std::optional<Key> correct(const Screen& screen, Asks kind);
  Key queued(std::string_view script) {
    for (const Key& k : keys_of(script)) queue_.push_back(k);
    Key k = queue_.front();
    queue_.pop_front();
    return k;
  }
  const std::vector<Answer>& answers() const { return console_->answers().answers(); }

  PropertyCase case_;
  Goal goal_;
  std::mt19937 rng_;
  const Console* console_ = nullptr;
  std::deque<Key> queue_;
  enum class Phase { start, interview, correcting, corrected, saving } phase_ = Phase::start;
  std::size_t reads_ = 0;
  std::size_t f2_at_ = 0;  // the interview's read F2 is pressed at (a later question)
  std::size_t interview_reads_ = 0;
  // The answer chosen to correct, once chosen in the list.
  std::optional<Answer> correcting_;
  // The same screen asked again after the key given: the next key tried.
  Screen last_screen_;
  int tries_ = 0;
};

std::string Person::amount(std::string_view caption) {
  static constexpr const char* kNames[] = {"ANN", "BOB", "CAT", "DAN"};
  if (caption.find("name of") != std::string_view::npos) return kNames[pick(4)];
  if (caption.find("(line 101)") != std::string_view::npos) return std::to_string(10000 + pick(40000));
  if (is_count(caption)) return std::to_string(pick(3));
  if (chance(60)) return {};
  return std::to_string(1 + pick(3000));
}

std::optional<Key> Person::answer_freely(const Screen& screen, Asks kind) {
  switch (kind) {
    case Asks::typed:
      return queued(amount(question_row(screen)) + "\n");
    case Asks::yes_no:
      return Key::character(chance(30) ? U'y' : U'n');
    case Asks::menu: {
      const std::string letters = menu_letters(screen);
      const char letter = letters[static_cast<std::size_t>(pick(static_cast<int>(letters.size())))];
      return Key::character(static_cast<unsigned char>(std::tolower(letter)));
    }
    default:
      return Key::character(U' ');
  }
}

std::optional<Key> Person::ask_for_correction() {
  if (corrections == 0) kept = answers();
  ++corrections;
  typed_stops.clear();  // the run this correction makes is the one to look at
  // A row of the list: for the first of two, one that states a fact, so
  // that the run stops at the answers that depend on it.
  const std::vector<ListedAnswer> rows = listed_answers(answers(), 1);
  if (rows.empty()) {
    failure = "no answers to correct";
    return std::nullopt;
  }
  std::vector<std::size_t> choices;
  if (case_.at == AskedAt::stop_of_another && corrections == 1)
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (facts_stated_by(answers()[rows[i].index]).any()) choices.push_back(i);
  if (choices.empty())
    for (std::size_t i = 0; i < rows.size(); ++i) choices.push_back(i);
  const std::size_t row = choices[static_cast<std::size_t>(pick(static_cast<int>(choices.size())))];
  correcting_ = answers()[rows[row].index];
  std::string keys = "<F2><Home>";
  for (std::size_t i = 0; i < row; ++i) keys += "<Down>";
  phase_ = Phase::correcting;
  return queued(keys + "<Enter>");
}

// At the corrected question: another answer than the one kept.
std::optional<Key> Person::correct(const Screen& screen, Asks kind) {
  phase_ = Phase::corrected;
  const Answer& old = *correcting_;
  if (kind == Asks::typed) {
    std::string line = trimmed(old.line).empty() ? "0" : std::string(trimmed(old.line));
    if (is_count(old.question)) {
      const int count = std::atoi(line.c_str());
      line = std::to_string(count > 0 && chance(50) ? count - 1 : count + 1);
    } else if (old.question.find("name of") != std::string::npos) {
      line = line == "ZOE" ? "YAN" : "ZOE";
    } else {
      line = std::to_string(std::atoi(line.c_str()) + 1 + pick(5000));
    }
    return queued("<S-Esc>" + line + "\n");
  }
  if (kind == Asks::key_stop) {
    const std::string before = answered_before(screen);
    if (before == "Y") return Key::character(U'n');
    if (before == "N") return Key::character(U'y');
    // A menu: another of its letters.
    for (char k : menu_letters(screen))
      if (before.find(std::string("<") + k + ">") == std::string::npos)
        return Key::character(static_cast<unsigned char>(std::tolower(k)));
  }
  return Key::character(U' ');
}

std::optional<Key> Person::next(const Screen& screen) {
  if (++reads_ > 6000) {
    failure = "the run never ended";
    return std::nullopt;
  }
  if (!queue_.empty()) {
    const Key k = queue_.front();
    queue_.pop_front();
    last_screen_ = screen;
    return k;
  }
  // The same screen after the key given: the question ignored it.
  if (screen == last_screen_) {
    static constexpr char32_t kTries[] = {U'n', U'x', U'a', U'1', U'\r', U'y', U'b', U'2', U'8', U' '};
    if (tries_ >= static_cast<int>(std::size(kTries))) {
      failure = "stuck at: " + question_row(screen);
      return std::nullopt;
    }
    return Key::character(kTries[tries_++]);
  }
  tries_ = 0;
  last_screen_ = screen;
  const Asks kind = asks(screen);

  switch (phase_) {
    case Phase::start:
      if (kind == Asks::yes_no && question_row(screen).find("Continue this return ?") != std::string::npos) {
        phase_ = Phase::interview;
        return Key::character(U'y');
      }
      if (kind != Asks::main_menu) return Key::character(U' ');  // the intro pages
      if (goal_ == Goal::take_up_and_save) {
        failure = "the journal was not offered";
        return std::nullopt;
      }
      phase_ = Phase::interview;
      // The Special's interview is the shorter.
      f2_at_ = case_.form == 'g' ? 20 + static_cast<std::size_t>(pick(80)) : 8 + static_cast<std::size_t>(pick(24));
      return Key::character(static_cast<unsigned char>(case_.form));

    case Phase::interview:
      if (goal_ == Goal::take_up_and_save) {
        if (kind != Asks::end_menu) {
          failure = "taken up, the run stopped before the end menu: " + question_row(screen);
          return std::nullopt;
        }
        phase_ = Phase::saving;
        return queued("s");
      }
      if (kind == Asks::end_menu) {
        if (case_.at == AskedAt::later_question) {
          failure = "the return ended before the question F2 was to be pressed at";
          return std::nullopt;
        }
        return ask_for_correction();
      }
      if (case_.at == AskedAt::later_question && ++interview_reads_ == f2_at_ && kind != Asks::other)
        return ask_for_correction();
      return answer_freely(screen, kind);

    case Phase::correcting:
      return correct(screen, kind);

    case Phase::corrected:
      switch (kind) {
        case Asks::changes:
          came_back = true;
          return Key::character(U' ');
        case Asks::end_menu:
          reached_end_menu = true;
          if (!came_back) failure = "back at the end menu without what the correction changed";
          final_answers = answers();
          journal = [this] {
            for (const FoundJournal& found : JournalFile::found_in(folder->path())) {
              std::string text = folder->read(found.name);
              text.resize(std::min(text.size(), text.find('\0')));
              return text;
            }
            return std::string();
          }();
          return std::nullopt;  // the program ends here, its journal left
        case Asks::key_stop:
          if (!came_back && case_.at == AskedAt::stop_of_another && corrections == 1)
            return ask_for_correction();
          {
            // The kept key: the letter of "<K>" or Y, N.
            const std::string before = answered_before(screen);
            const char k = before.starts_with('<') && before.size() > 1 ? before[1] : before[0];
            return Key::character(static_cast<unsigned char>(std::tolower(k)));
          }
        case Asks::typed:
          if (!came_back) {
            typed_stops.push_back({answers().size(), !typed_something(screen)});
            if (typed_something(screen) && case_.at == AskedAt::stop_of_another && corrections == 1)
              return ask_for_correction();
          }
          if (typed_something(screen)) return Key::character(U'\r');
          return answer_freely(screen, kind);
        default:
          return answer_freely(screen, kind);
      }

    case Phase::saving:
      if (kind == Asks::drive) return Key::character(U'\r');
      if (kind == Asks::name) return queued("PROP\n");
      if (kind == Asks::main_menu) {
        reached_end_menu = true;
        return Key::character(U'q');
      }
      failure = "saving, asked: " + question_row(screen);
      return std::nullopt;
  }
  return std::nullopt;
}

// The terminal the person sits at: each screen the program shows is what
// they answer.
class PersonAtTerminal final : public Terminal {
 public:
  explicit PersonAtTerminal(Person& person) : person_(person) {}
  void present(const Screen& screen) override { shown_ = screen; }
  InputEvent read_key() override {
    do_quiet_work();
    const std::optional<Key> key = person_.next(shown_);
    return key ? InputEvent::of(*key) : InputEvent::ended();
  }
  void tone(int, int) override {}
  void pause(int) override {}
  void suspend(const Screen&) override {}
  void resume() override {}
  TerminalSize size() const override { return {Screen::kColumns, Screen::kRows}; }
  bool interrupted() const override { return false; }
  Waited wait_for_child(std::span<pollfd>, int) override { return Waited::ready; }

 private:
  Person& person_;
  Screen shown_;
};

// One start of the program in `folder` (its journal's) with the person at
// its terminal, saving to `drives`; the return as the run left it.
TaxReturn run_program(Person& person, Folder& folder, MemoryDrives& drives) {
  PersonAtTerminal terminal(person);
  FixedClock clock;
  NoShell shell;
  MemoryPrinter printer;
  Platform platform{terminal, clock, shell, printer, drives};
  AnswersJournal journal(folder.path());
  Console console(terminal);
  console.keep_answers_in(&journal);
  Session s{console, platform};
  person.attach(console);
  person.folder = &folder;
  try {
    StartUp(s);
    MainLoop(s);
  } catch (const ProgramEnd&) {
  }
  return s.ret;
}

// A return as its data file holds it, whenever and under whatever name.
std::string as_filed(TaxReturn ret) {
  ret.saved_date.clear();
  ret.saved_time.clear();
  ret.data_file_name.clear();
  return write_data_file(ret, LoadYearParameters().version_text);
}

void expect_properties(const PropertyCase& c) {
  SCOPED_TRACE(describe(c));
  Folder folder;
  MemoryDrives unsaved;
  Person corrector(c, Person::Goal::make_and_correct);
  const TaxReturn corrected = run_program(corrector, folder, unsaved);
  ASSERT_EQ(corrector.failure, "");
  ASSERT_TRUE(corrector.reached_end_menu);
  EXPECT_TRUE(corrector.came_back);

  // A typed question the run stopped at, with an answer kept for its
  // asking, shows that answer.
  for (const TypedStop& stop : corrector.typed_stops) {
    if (!stop.empty || stop.answer >= corrector.final_answers.size()) continue;
    const Answer& given = corrector.final_answers[stop.answer];
    if (given.kind != Answer::Kind::line) continue;
    const auto same = [&](const Answer& a) {
      return a.kind == given.kind && a.question == given.question && a.part == given.part;
    };
    std::size_t occurrence = 0;
    for (std::size_t i = 0; i < stop.answer; ++i) occurrence += same(corrector.final_answers[i]);
    for (const Answer& a : corrector.kept)
      if (same(a) && occurrence-- == 0) {
        EXPECT_EQ(trimmed(a.line), "") << "handed over empty: " << given.question;
        break;
      }
  }

  // The next QUILL takes the journal up and saves it as PROP.
  ASSERT_NE(corrector.journal, "");
  MemoryDrives drives;
  Person next(c, Person::Goal::take_up_and_save);
  run_program(next, folder, drives);
  ASSERT_EQ(next.failure, "");
  ASSERT_TRUE(next.reached_end_menu);
  const auto* files = drives.files('C');
  ASSERT_NE(files, nullptr);
  ASSERT_EQ(files->count("PROP.TAX"), 1u);
  ASSERT_EQ(files->count("PROP.KEYS"), 1u);
  TaxReturn saved;
  ASSERT_EQ(read_data_file(files->at("PROP.TAX"), LoadYearParameters().version_text, saved).outcome,
            DataFileOutcome::read);
  EXPECT_EQ(as_filed(saved), as_filed(corrected));
  EXPECT_EQ(ReadBackSavedAnswers(files->at("PROP.KEYS"), saved).outcome, SavedAnswers::Outcome::read);
}

TEST(CorrectionProperties, EveryRandomCorrectionComesBackAndKeepsItsReturn) {
  std::vector<PropertyCase> cases;
  for (char form : {'g', 's'})
    for (AskedAt at : {AskedAt::end_menu, AskedAt::later_question, AskedAt::stop_of_another})
      for (std::uint32_t seed = 1; seed <= 12; ++seed) cases.push_back({form, at, seed});
  for (const PropertyCase& c : cases) expect_properties(c);
}

}  // namespace
}  // namespace quill
