/*
 * Asks which drive and which name a return's data file gets, and reduces both answers to plain
 * upper-case parts. AskFileName runs AskDataDrive first, because the path it stores in
 * s.ret.data_file_name is built on s.data_drive as that question leaves it. Answers are handled as
 * whole characters and become UTF-8 again last, so no cut falls inside one.
 */
#include "shell/file_names.h"

#include "screen/dialogue.h"
#include "text_mode/screen.h"

namespace quill {
namespace {

// Only a to z change; an accented letter keeps its case.
char32_t upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

std::u32string upper_case(std::string_view text) {
  std::u32string chars = from_utf8(text);
  for (char32_t& c : chars) c = upper(c);
  return chars;
}

std::string utf8_of(std::u32string_view chars) {
  std::string out;
  for (char32_t c : chars) append_utf8(out, c);
  return out;
}

}  // namespace

std::string CleanFileName(std::string_view typed) {
  std::u32string name = upper_case(typed);
  // This must come before the cut below, which also stops at ':'. "b:smith.tax" becomes
  // "SMITH.TAX" here and "SMITH" there; cut first, it would leave "B".
  if (const std::size_t colon = name.find(U':'); colon != std::u32string::npos) name.erase(0, colon + 1);
  name = name.substr(0, name.find_first_of(U".\\/*:"));
  // Eight characters, not bytes: an accented letter counts once.
  return utf8_of(std::u32string_view(name).substr(0, 8));
}

std::string drive_from_answer(std::string_view answer) {
  static constexpr std::u32string_view kDropped = U"GHIJKLMNOPQRSTUVWXYZ:.,?/\\*1234567890";
  // The first character not in kDropped decides, so "1b" skips the digit and gives "B:".
  for (char32_t c : upper_case(answer))
    if (kDropped.find(c) == std::u32string_view::npos) return utf8_of(std::u32string(1, c)) + ":";
  return "C:";
}

void AskDataDrive(Session& s) {
  if (s.data_drive.empty()) s.data_drive = "C:";
  s.console.print_line();
  s.console.tab_to(20);
  s.console.print_text("Drive to be used is  ");
  s.console.set_colour(colour::yellow);
  s.console.print_line(s.data_drive);
  s.console.set_colour(colour::grey);
  const std::string answer = s.console.input_text("Enter new drive or <CR> for no change  >");
  if (!answer.empty()) {
    s.data_drive = drive_from_answer(answer);
  } else if (s.data_drive != "C:") {
    // Enter keeps a drive chosen in an earlier pass; a replay of the answers
    // starts the program afresh, on C:, so the answer kept is the drive.
    s.console.answers().restate_last_line(s.data_drive);
  }
}

void AskFileName(Session& s) {
  AskDataDrive(s);
  s.console.print_line();
  s.console.print_line("Please enter a file name (extention will be added)");
  const std::string typed = s.console.input_text("Example: enter  HUSBAND  for file  HUSBAND.TAX            >");
  s.console.print_line();
  std::string name = CleanFileName(typed);
  // An answer such as ".tax" cleans to nothing; on drive C: it gives "C:LAST.TAX".
  if (name.empty()) name = "LAST";
  s.ret.data_file_name = s.data_drive + name + ".TAX";
}

}  // namespace quill
