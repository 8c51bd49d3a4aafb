#include "screen/error_recovery.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/unwind.h"
#include "platform/device_failure.h"
#include "screen/dialogue.h"
#include "text_mode/screen.h"
#include "text_mode/visible_text.h"

namespace quill {
namespace {

// A line of a message: an empty line, a text at its column, or the
// press-any-key prompt at its column, which ends the message.
struct MessageLine {
  enum class Kind : std::uint8_t { empty, text, prompt };
  Kind kind = Kind::empty;
  int column = 1;
  std::string_view text{};
};

constexpr MessageLine text_at(int column, std::string_view text) {
  return {.kind = MessageLine::Kind::text, .column = column, .text = text};
}
constexpr MessageLine prompt_at(int column) { return {.kind = MessageLine::Kind::prompt, .column = column}; }

constexpr MessageLine kCorrect = text_at(27, "PLEASE CORRECT PROBLEM THEN");
constexpr MessageLine kEmpty{};
constexpr MessageLine kPrompt = prompt_at(26);

// What a full disk costs: elsewhere the data being written; for a save,
// which keeps the return for another drive or name, only the save.
constexpr std::string_view kDataLost = "DATA HAS BEEN LOST";
constexpr MessageLine kNotSaved = text_at(28, "THE RETURN WAS NOT SAVED");

struct Message {
  int kind;
  std::array<MessageLine, 8> lines;  // up to the prompt
  bool retry;
  // A save is not retried where trying the same drive and name again can
  // only fail again: the person chooses another at the end menu instead.
  bool retry_when_saving = retry;
};

constexpr std::array kMessages{
    Message{failure::out_of_paper,
            {{text_at(19, "A FAULT HAS BEEN DETECTED WITH YOUR PRINTER"),
              text_at(21, "IT MAY BE OUT OF PAPER OR IS TURNED OFF"),
              kCorrect, kEmpty, kPrompt}},
            true},
    Message{failure::file_not_found, {{text_at(33, "FILE NOT FOUND"), kEmpty, kPrompt}}, false},
    Message{failure::device_fault,
            {{text_at(9, "AN I/O FAULT HAS OCCURRED.  PLEASE MAKE SURE YOUR PRINTER IS ON"),
              kCorrect, kEmpty, kPrompt}},
            true},
    Message{failure::disk_full,
            {{text_at(34, "DISK IS FULL"), text_at(31, kDataLost), kEmpty, kPrompt}},
            false},
    Message{failure::write_protected, {{text_at(29, "DISK IS WRITE PROTECTED"), kCorrect, kEmpty, kPrompt}}, true},
    Message{failure::drive_not_ready, {{text_at(30, "DISK DRIVE NOT READY"), kCorrect, kEmpty, kPrompt}}, true},
    Message{failure::path_not_found, {{text_at(33, "PATH NOT FOUND"), kEmpty, kPrompt}}, true, false},
};

constexpr Message kUnknownOrigin{failure::unknown,
                                 {{text_at(29, "FAULT OF UNKNOWN ORIGIN"),
                                   kEmpty,
                                   text_at(21, "PLEASE CHECK YOUR DISK DRIVE OR PRINTER"),
                                   kEmpty, kEmpty, kEmpty,
                                   prompt_at(1)}},
                                 false};

const Message& message_for(int kind) {
  for (const Message& message : kMessages)
    if (message.kind == kind) return message;
  return kUnknownOrigin;
}

void banner(Session& s) {
  s.console.tab_to(15);
  s.console.set_colour(colour::yellow);
  s.console.print_text("<<<<<<<<<<<<<<<<<");
  s.console.set_colour(colour::blinking_light_red);
  s.console.print_text("  SYSTEM ERROR");
  s.console.set_colour(colour::yellow);
  s.console.print_line("  >>>>>>>>>>>>>>>>>");
  s.console.set_colour(colour::grey);
}

// The widest cause shown, and where one that is cut short ends.
constexpr std::size_t kWidestCause = Screen::kColumns - 2;
constexpr std::u32string_view kCutShort = U"...";

// A control character is never written to the screen as it came: a tab is
// a blank, any other (an escape sequence's lead included) a "?".
char32_t shown_character(char32_t ch) {
  if (ch == U'\t') return U' ';
  if (is_control_character(ch)) return U'?';
  return ch;
}

// The cause as it is shown: its control characters made visible, and cut
// to `widest` characters.
std::string shown_cause(std::string_view cause, std::size_t widest = kWidestCause) {
  std::u32string text = from_utf8(cause);
  for (char32_t& ch : text) ch = shown_character(ch);
  if (text.size() > widest) text = text.substr(0, widest - kCutShort.size()) + std::u32string(kCutShort);
  std::string shown;
  for (char32_t ch : text) shown += to_utf8(ch);
  return shown;
}

}  // namespace

std::string shown_in_one_row(std::string_view outside) { return shown_cause(outside); }

namespace {

// The cause under the message and its prompt, in grey, centred as the
// message is; the rest of its row is blanked so that nothing left there
// from the screen before runs into it.
void cause_row(Session& s, std::string_view cause) {
  const std::string shown = shown_cause(cause);
  const int width = static_cast<int>(from_utf8(shown).size());
  const int column = std::max(1, (Screen::kColumns - width) / 2);
  s.console.set_colour(colour::grey);
  s.console.tab_to(column);
  s.console.print_text(shown);
  s.console.print_line(std::string(static_cast<std::size_t>(Screen::kColumns - column - width), ' '));
}

}  // namespace

void ShowSystemError(Session& s, const DeviceFailure& failure, StepKind step) {
  const Message& message = message_for(failure.kind);
  const bool saving = step == StepKind::save;
  s.console.sound(60, 6);
  blank_lines(s, 2);
  banner(s);
  blank_lines(s, 3);
  for (const MessageLine& line : message.lines) {
    if (line.kind == MessageLine::Kind::empty) {
      s.console.print_line();
    } else if (line.kind == MessageLine::Kind::prompt) {
      text_row(s, s.year.prompt_continue, line.column);
      if (!failure.cause.empty()) cause_row(s, failure.cause);
      try {
        s.console.wait_key();
      } catch (const ProgramEnd&) {
        s.ended_at_fault = failure;
        throw;
      }
      break;
    } else if (saving && line.text == kDataLost) {
      text_row(s, kNotSaved.text, kNotSaved.column);
    } else {
      text_row(s, line.text, line.column);
    }
  }
  if (!(saving ? message.retry_when_saving : message.retry)) throw EscapeToMenu{};
}

void SaveFiles(Session& s, const std::vector<FileToSave>& files, StepKind kind) {
  Saved saved;
  ErrorRecovery(s, [&] { saved = s.platform.drives.save_files(files); }, kind);
  if (saved.tidied) return;
  // In the column of the saving line above it.
  constexpr int kNoticeAt = 15;
  constexpr std::string_view kTidyingLeft = "Saved; tidying up left for later (";
  const std::size_t room = Screen::kColumns - kNoticeAt + 1 - kTidyingLeft.size() - 1;
  text_row(s, std::string(kTidyingLeft) + shown_cause(saved.cause, room) + ")", kNoticeAt);
  s.console.delay(2);
}

void ErrorRecovery(Session& s, const std::function<void()>& step, StepKind kind) {
  for (;;) {
    try {
      s.console.show_now();
      step();
      return;
    } catch (const DeviceFailure& failure) {
      ShowSystemError(s, failure, kind);
    }
  }
}

}  // namespace quill
