/*
 * Builds the interview's rows from console calls: captions, typed amounts, shown amounts,
 * questions and menus. A typed amount goes from entry_row to keep_typed_figure, which looks up the
 * answer the console has just recorded and hands amount, question and place to a Worksheet on the
 * return. Yes/no claims also pass through a Worksheet, so a figure is stored together with the
 * answer it rests on. Rows that change the colour set it back to grey.
 */
#include "screen/dialogue.h"

#include "workings/worksheet.h"

namespace quill {

void text_row(Session& s, std::string_view text, int at_column) {
  if (at_column > 1) s.console.tab_to(at_column);
  s.console.print_line(text);
}

void heading_row(Session& s, std::string_view text, int colour) {
  s.console.set_colour(colour);
  s.console.print_line(text);
  s.console.set_colour(colour::grey);
}

void tagged_heading_row(Session& s, std::string_view heading, std::string_view tag,
                        int tag_column) {
  s.console.set_colour(colour::light_green);
  s.console.print_text(heading);
  s.console.tab_to(tag_column);
  s.console.print_line(tag);
  s.console.set_colour(colour::grey);
}

std::string amount_text(const Session& s, double amount) {
  return s.console.format_amount(s.year.mask_amount, amount);
}

double entry_row(Session& s, std::string_view caption, EntryColumns at) {
  if (at.caption_at > 1) s.console.tab_to(at.caption_at);
  s.console.print_text(caption);
  s.console.tab_to(at.entry_at);
  return s.console.input_amount("$");
}

double entry_row(Session& s, FigureField field, std::string_view caption, EntryColumns at) {
  const double amount = entry_row(s, caption, at);
  // This has to follow the read directly: the question and its place are taken from the last
  // recorded answer, and another input in between would attach the amount to the wrong one.
  keep_typed_figure(s, field, amount, caption);
  return amount;
}

namespace {

// The answer just recorded, where it is the line typed at a row.
const Answer* line_just_typed(const Session& s) {
  const AnswerRecorder& answers = s.console.answers();
  // The empty check comes before back(), which needs at least one answer. A last answer of another
  // kind, such as a key, gives null too.
  if (!answers.recording() || answers.answers().empty() || answers.answers().back().kind != Answer::Kind::line)
    return nullptr;
  return &answers.answers().back();
}

}  // namespace

std::string typed_question(const Session& s, std::string_view caption) {
  const Answer* typed = line_just_typed(s);
  if (typed == nullptr) return std::string(trimmed(caption));
  // The wording for the answers list wins; the text asked on screen serves only when that wording
  // is empty.
  return !typed->listed.empty() ? typed->listed : typed->asked;
}

void keep_typed_figure(Session& s, FigureField field, double amount, std::string_view caption) {
  std::optional<std::size_t> place;
  // The place counts from 0: with five answers kept, the one just typed is at 4. Without a typed
  // line it stays unset, and the question falls back to the caption.
  if (line_just_typed(s) != nullptr) place = s.console.answers().answers().size() - 1;
  Worksheet(s.ret).typed(field, amount, typed_question(s, caption), place);
}

void entry_rows(Session& s, std::span<const EntryLine> lines) {
  for (const EntryLine& line : lines) {
    // The caption is looked up at each row because it can depend on the session's year.
    const std::string_view caption = line.caption.text(s.year);
    entry_row(s, line.field, caption, {.entry_at = line.entry_column});
  }
}

void display_row(Session& s, std::string_view caption, double amount, DisplayColumns at) {
  if (at.caption_at > 1) s.console.tab_to(at.caption_at);
  s.console.print_text(caption);
  s.console.tab_to(at.amount_at);
  s.console.print_line(amount_text(s, amount));
}

bool question_row(Session& s, std::string_view question, int at_column) {
  text_row(s, question, at_column);
  s.console.wait_key();
  return s.console.last_key() == "Y";
}

void fixed_claim(Session& s, double TaxReturn::*line, std::string_view question, std::string_view caption,
                 float TaxYearParameters::*amount) {
  const bool claimed = question_row(s, question);
  Worksheet w(s.ret, s.year);
  const Branch yes = w.answered(std::string(trimmed(question)), claimed);
  // The answer is given to the worksheet before the figure that depends on it. A no stores 0 as
  // well, so an amount from an earlier pass does not survive.
  w.set(line, claimed ? "Claimed" : "Not claimed", claimed ? w.year(amount) : w.number(0));
  // Reads the figure back from the return, so it must come after the set above.
  if (claimed) display_row(s, caption, s.ret.*line);
}

void not_claimed(Session& s, FigureField line, std::string_view question) { not_claimed(s, {line}, question); }

void not_claimed(Session& s, std::initializer_list<FigureField> lines, std::string_view question) {
  Worksheet w(s.ret);
  const Branch no = w.answered(std::string(trimmed(question)), false);
  // One answer serves every figure in the list, so the question is entered in the worksheet once,
  // however many lines it sets to 0.
  for (const FigureField line : lines) w.set(line, "Not claimed", w.number(0));
}

void press_any_key(Session& s, std::string_view prompt, int at_column) {
  text_row(s, prompt, at_column);
  s.console.wait_key();
}

void blank_lines(Session& s, int count) {
  // A count of zero or less prints nothing.
  for (int i = 0; i < count; ++i) s.console.print_line();
}

void finish_schedule(Session& s, std::string_view prompt) {
  blank_lines(s, 3);
  press_any_key(s, prompt);
  s.console.clear_screen();
}

void menu_choice(Session& s, int at_column, std::string_view letter, std::string_view rest) {
  s.console.tab_to(at_column);
  s.console.print_text("<");
  s.console.set_colour(colour::yellow);
  s.console.print_text(letter);
  s.console.set_colour(colour::grey);
  s.console.print_text(rest);
}

void menu_line(Session& s, int at_column, std::string_view letter, std::string_view rest) {
  menu_choice(s, at_column, letter, rest);
  s.console.print_line();
}

std::string choose_letter(Session& s, std::string_view letters) {
  s.console.set_last_key("X");
  for (;;) {
    s.console.wait_key();
    const std::string& key = s.console.last_key();
    // The key must be exactly one character, so a longer key text is ignored even when it begins
    // with a listed letter. Matching is by exact case. The return makes a copy, which later keys
    // do not change.
    if (key.size() == 1 && letters.find(key[0]) != std::string_view::npos) return key;
    s.console.answers().forget_last_key();  // an ignored key answers nothing
  }
}

void warning_beep(Session& s) { s.console.warning_tones(); }

}  // namespace quill
