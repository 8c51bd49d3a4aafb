#include "shell/retrieve_return.h"

#include <algorithm>
#include <optional>

#include "console/correction_plan.h"
#include "console/unwind.h"
#include "platform/device_failure.h"
#include "screen/dialogue.h"
#include "screen/error_recovery.h"
#include "screen/figure_workings.h"
#include "shell/answers_file.h"
#include "shell/file_names.h"
#include "shell/one_page_summary.h"
#include "shell/print_runs.h"
#include "shell/read_back_answers.h"
#include "storage/data_file_reader.h"
#include "text_mode/screen.h"

namespace quill {
namespace {

// The row under the print choice: the F2 line, or what F2 found instead.
constexpr int kSummaryNoteRow = 24;
const std::string kF2 = last_key_text(Key::extended(scan::f2));
const std::string kF3 = last_key_text(Key::extended(scan::f3));

std::string ascii_upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string padded(const std::string& text, std::size_t width) {
  const std::size_t length = from_utf8(text).size();
  return length >= width ? text : text + std::string(width - length, ' ');
}

// Four 18-column cells to a line: one that would start at column 73 goes to
// the next line.
void show_listing(Session& s, const std::vector<std::string>& cells, std::uint64_t free_bytes) {
  s.console.print_line();
  for (const std::string& cell : cells) {
    if (s.console.screen().logical_column() >= 73) s.console.print_line();
    s.console.print_text(cell);
  }
  s.console.print_line();
  s.console.print_number(static_cast<double>(free_bytes));
  s.console.print_line("Bytes free");
}

void file_not_compatible(Session& s) {
  s.console.sound(60, 6);
  s.console.print_line();
  text_row(s, "FILE NOT COMPATIBLE WITH " + std::string(s.year.product_name), 18);
  blank_lines(s, 2);
  press_any_key(s, s.year.prompt_continue);
}

// A line in place of the F2 line under the summary, the cursor left where
// the summary waits.
void summary_note(Session& s, std::string_view text) {
  const int row = s.console.cursor_row();
  const int column = s.console.screen().column();
  s.console.locate(kSummaryNoteRow, 1);
  s.console.print_text(padded(std::string(text), Screen::kColumns - 1));
  s.console.locate(row, column);
}

// The return's answers file, read back and run in memory, for F2 and F3
// at the summary; none, with the line under the summary saying why and
// what `cannot` be done, where the file is missing, belongs to another
// save or does not make the return saved. Nothing is written and the
// summary stays. The answers file is the one beside the file retrieved:
// the name the data file holds is where it was first saved, which a copy
// does not change.
std::optional<SavedAnswers> ReadAnswersBeside(Session& s, const std::string& retrieved, std::string_view data_file,
                                              std::string_view cannot, std::string_view unchanged) {
  const std::string keys_file = answers_file_name(retrieved);
  std::string keys;
  bool missing = false;
  ErrorRecovery(s, [&] {
    try {
      keys = s.platform.drives.read_file(keys_file);
    } catch (const DeviceFailure& failure) {
      if (failure.kind != failure::file_not_found) throw;
      missing = true;
    }
  });
  if (missing) {
    summary_note(s, "No answers file " + keys_file + " beside this return - " + std::string(cannot));
    return std::nullopt;
  }
  // Stamped with another data file's checksum: the answers of another
  // save of that name, told without running them.
  if (answers_belong(keys, data_file) == AnswersBelong::to_another_save) {
    summary_note(s, another_save_line(keys));
    return std::nullopt;
  }
  SavedAnswers saved = ReadBackSavedAnswers(keys, s.ret);
  switch (saved.outcome) {
    case SavedAnswers::Outcome::not_a_return:
      summary_note(s, keys_file + " does not hold the answers of a whole return - " + std::string(unchanged));
      return std::nullopt;
    case SavedAnswers::Outcome::another_return:
      summary_note(s, keys_file + " gives another return than the one saved - " + std::string(unchanged));
      return std::nullopt;
    case SavedAnswers::Outcome::read:
      break;
  }
  return saved;
}

// F2 at the summary: the return's answers listed; an answer chosen there
// is corrected by running the return again from its start, up to the
// end-of-calculation menu.
void CorrectSavedReturn(Session& s, const std::string& retrieved, std::string_view data_file) {
  const std::optional<SavedAnswers> saved =
      ReadAnswersBeside(s, retrieved, data_file, "it cannot be corrected", "nothing changed");
  if (!saved) return;
  try {
    s.console.show_answers_list(saved->answers, 1, {Answer::Kind::key, asked_at_cursor(s.console.screen())}, {});
  } catch (const CorrectionRequested& asked) {
    throw correction_of(saved->answers, asked.answer, place_after(saved->answers, saved->end_menu, {}));
  }
}

// F3 at the summary: how the figures were worked out, as the return's
// answers work them out again; F2 on a typed figure's working corrects
// it as the answers list does.
void ShowSavedWorkings(Session& s, const std::string& retrieved, std::string_view data_file) {
  const std::optional<SavedAnswers> saved =
      ReadAnswersBeside(s, retrieved, data_file, "no workings shown", "no workings shown");
  if (!saved) return;
  ShowHowFiguresWereWorkedOut(s, saved->worked_out, [&saved](std::size_t answer) {
    if (answer > 0 && answer < saved->answers.size())
      throw correction_of(saved->answers, answer, place_after(saved->answers, saved->end_menu, {}));
  });
}

}  // namespace

std::vector<std::string> data_file_cells(const std::vector<FolderEntry>& entries) {
  std::vector<std::string> cells;
  for (const FolderEntry& entry : entries) {
    const std::string name = ascii_upper(entry.name);
    const std::size_t point = name.rfind('.');
    if (point == std::string::npos || name.substr(point + 1) != "TAX") continue;
    const std::string base = name.substr(0, point);
    if (base.empty() || CleanFileName(base) != base) continue;
    cells.push_back(padded(base, 8) + ".TAX" + (entry.directory ? "<DIR> " : "      "));
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

void RetrieveReturn(Session& s) {
  s.console.clear_screen();
  AskDataDrive(s);
  blank_lines(s, 2);
  s.console.tab_to(20);
  s.console.set_colour(colour::yellow);
  s.console.print_text(s.data_drive + "  Directory of " + std::string(s.year.product_name) + " files");
  s.console.set_colour(colour::grey);

  std::vector<std::string> cells;
  std::uint64_t free_bytes = 0;
  ErrorRecovery(s, [&] {
    const FolderListing listing = s.platform.drives.list(s.data_drive);
    cells = data_file_cells(listing.entries);
    free_bytes = listing.free_bytes;
    if (cells.empty()) throw DeviceFailure{failure::file_not_found, "no return files (.TAX) on " + s.data_drive};
  });
  show_listing(s, cells, free_bytes);

  blank_lines(s, 3);
  const std::string typed = s.console.input_text("    Enter the File name (extention .TAX will be added)  >");
  const std::string retrieved = s.data_drive + CleanFileName(typed) + ".TAX";
  s.ret.data_file_name = retrieved;
  s.console.print_line();
  s.console.print_text("    The file retrieved will be  >");
  s.console.next_zone();
  s.console.print_line(s.ret.data_file_name);
  s.console.print_line();
  s.console.print_line("            ............Please wait");

  DataFileRead read;
  std::string bytes;
  ErrorRecovery(s, [&] {
    bytes = s.platform.drives.read_file(s.ret.data_file_name);
    read = read_data_file(bytes, s.year.version_text, s.ret);
    if (read.outcome == DataFileOutcome::ends_too_early)
      throw DeviceFailure{failure::unknown, s.ret.data_file_name + " ends too early to be a return"};
  });
  if (read.outcome == DataFileOutcome::other_version) {
    file_not_compatible(s);
    return;
  }

  OnePageSummary(s);
  text_row(s, "Press F2 to see the answers given and correct one", 14);
  for (;;) {
    s.console.wait_key();
    if (s.console.last_key() == kF2) {
      CorrectSavedReturn(s, retrieved, bytes);
      continue;
    }
    if (s.console.last_key() == kF3) {
      ShowSavedWorkings(s, retrieved, bytes);
      continue;
    }
    if (s.console.last_key() == "P") PrinterRun(s, FormRule::exactly);
    // Beside the file retrieved, as the end menu's T writes it beside the
    // data file it saves.
    if (s.console.last_key() == "T") TextFileRun(s, retrieved.substr(0, retrieved.find('.')) + ".TXT");
    return;
  }
}

}  // namespace quill
