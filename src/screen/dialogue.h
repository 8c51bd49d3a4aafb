#pragma once
// The rows every interview screen is built from. An entry row prints its
// caption, moves to the entry column and reads an amount after "$"; a
// display row shows an amount through the amount mask; a question row asks
// a yes/no question, where only Y (either case) means yes.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/figure_field.h"
#include "screen/session.h"

namespace quill {

// Columns where the screens read and show amounts.
namespace column {
inline constexpr int entry = 70;        // ordinary lines
inline constexpr int memo_entry = 60;   // memo lines and sub-amounts
inline constexpr int amount = 67;       // computed amounts
inline constexpr int summary_entry = 65;
}  // namespace column

// Text at `column` (1: where the cursor is), ending the line.
void text_row(Session& s, std::string_view text, int at_column = 1);

// A heading in `colour`, ending the line; the colour goes back to grey.
void heading_row(Session& s, std::string_view text, int colour);

// A light green heading of a page with its tag ("PAGE 2", "T1 SPECIAL
// FORM") on the same line at `tag_column`; the colour goes back to grey.
void tagged_heading_row(Session& s, std::string_view heading, std::string_view tag,
                        int tag_column = 70);

// `amount` through the amount mask, for an amount inside a sentence.
std::string amount_text(const Session& s, double amount);

// Where an entry row stands: its caption from `caption_at` (1: where the
// cursor is), the "$" at `entry_at`.
struct EntryColumns {
  int caption_at = 1;
  int entry_at = column::entry;
};

// The caption, then "$" and one typed amount.
double entry_row(Session& s, std::string_view caption, EntryColumns at = {});
// The same typed as the figure `field` of the return, which keeps it with
// its question (its working, which F2 on it corrects). Returns the amount.
double entry_row(Session& s, FigureField field, std::string_view caption, EntryColumns at = {});

// The amount just typed at the row captioned `caption` is the figure
// `field`: the return takes it and keeps it as typed, with the question as
// the answers list names it and the answer's place among the pass's
// answers. For rows that read their amount some other way.
void keep_typed_figure(Session& s, FigureField field, double amount, std::string_view caption);

// The question of the line just typed at the row captioned `caption`, as
// the answers list names it; where no answers are kept, the caption. For
// an amount typed that is no figure of its own (Worksheet::typed_amount).
std::string typed_question(const Session& s, std::string_view caption);

// The caption of a row of a table: a line's caption of the year, or, on a
// schedule whose rows carry texts of their own, that text.
class RowCaption {
 public:
  constexpr RowCaption(std::string_view LineCaptions::*line) : line_(line) {}
  constexpr RowCaption(const char* text) : text_(text) {}
  std::string_view text(const LineCaptions& captions) const {
    return line_ != nullptr ? captions.*line_ : text_;
  }

 private:
  std::string_view LineCaptions::*line_ = nullptr;
  std::string_view text_;
};

// One entry row of a table: its caption, its entry column and the field of
// the return that takes the amount.
struct EntryLine {
  RowCaption caption;
  int entry_column;
  double TaxReturn::*field;
};

// The entry rows of a table, one after another.
void entry_rows(Session& s, std::span<const EntryLine> lines);

// Where a display row stands: its caption from `caption_at` (1: where the
// cursor is), the amount at `amount_at`.
struct DisplayColumns {
  int caption_at = 1;
  int amount_at = column::amount;
};

// The caption, then `amount` through the amount mask.
void display_row(Session& s, std::string_view caption, double amount, DisplayColumns at = {});

// The question (ending in "Y or N"), then one key: true only for Y.
bool question_row(Session& s, std::string_view question, int at_column = 1);

// A fixed amount claimed with one yes as the figure `line`: the year's
// `amount` on a yes and 0 on a no, worked out on the answer to `question`.
// The caption and the amount are shown when claimed.
void fixed_claim(Session& s, double TaxReturn::*line, std::string_view question, std::string_view caption,
                 float TaxYearParameters::*amount);

// The figure `line` is 0 for a no to `question`: its working says so.
void not_claimed(Session& s, FigureField line, std::string_view question);
// The same for each of the figures a step would have worked out.
void not_claimed(Session& s, std::initializer_list<FigureField> lines, std::string_view question);

// A step that a yes opens. `line`, which the step writes, is set to 0 before
// the question, so a no leaves 0 whatever the record held.
template <class Step>
void optional_step(Session& s, std::string_view question, double TaxReturn::*line, Step step,
                   int at_column = 1) {
  s.ret.*line = 0;
  if (question_row(s, question, at_column))
    step(s);
  else
    not_claimed(s, line, question);
}

// A press-any-key prompt at `at_column` and one key, which is not used.
void press_any_key(Session& s, std::string_view prompt, int at_column = 1);

// `count` empty lines.
void blank_lines(Session& s, int count);

// How a schedule ends: three empty lines, the press-any-key `prompt`, one
// key, and a cleared screen for the page that called it.
void finish_schedule(Session& s, std::string_view prompt);

// One menu choice: "<", the letter in yellow, then `rest` (">..."), ending
// the line.
void menu_line(Session& s, int at_column, std::string_view letter, std::string_view rest);
// The same without ending the line, for two choices on one row.
void menu_choice(Session& s, int at_column, std::string_view letter, std::string_view rest);

// Read keys until one of `letters` arrives; others are ignored without any
// message. Returns the letter, which also stays in last_key.
std::string choose_letter(Session& s, std::string_view letters);

// The two-tone warning for an entry beyond a limit.
void warning_beep(Session& s);

}  // namespace quill
