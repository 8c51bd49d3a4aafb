#include "console/answer_recorder.h"

#include <algorithm>
#include <string_view>

namespace quill {
namespace {

// The text of columns `from` to `to` of a row, read from the cells. These
// run at every answer, so they avoid building rows they do not need.
std::string cells_text(const Screen& screen, int row, int from, int to) { return screen.text_of(row, from, to); }

// A row's text without the blanks around it and without the prompt that
// ends an entry row ("$" for amounts, ">" for the file and drive questions).
std::string caption_of(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && (text.back() == '$' || text.back() == '>')) text = trimmed(text.substr(0, text.size() - 1));
  return std::string(text);
}

std::string row_caption(const Screen& screen, int row) {
  return caption_of(cells_text(screen, row, 1, Screen::kColumns));
}

// The nearest row above `row` that holds a caption, or 0.
int caption_row_above(const Screen& screen, int row) {
  for (int r = row - 1; r >= 1; --r)
    if (!row_is_blank(screen, r) && !row_caption(screen, r).empty()) return r;
  return 0;
}

std::string nearest_caption_above(const Screen& screen, int row) {
  const int above = caption_row_above(screen, row);
  return above == 0 ? std::string() : row_caption(screen, above);
}

// The text left of the cursor on its row, as a caption.
std::string caption_left_of_cursor(const Screen& screen) {
  const int left = screen.wrap_pending() ? Screen::kColumns : screen.column() - 1;
  return caption_of(cells_text(screen, screen.row(), 1, left));
}

// The column where "<K>" stands on `row`, or 0.
int choice_column(const Screen& screen, int row, char32_t k) {
  const auto cells = screen.row_cells(row);
  for (std::size_t i = 0; i + 2 < cells.size(); ++i)
    if (cells[i].ch == U'<' && cells[i + 1].ch == k && cells[i + 2].ch == U'>') return static_cast<int>(i) + 1;
  return 0;
}

// A row holding a menu choice: "<K>" with K a capital letter or a digit.
bool is_choice_row(const Screen& screen, int row) {
  const auto cells = screen.row_cells(row);
  for (std::size_t i = 0; i + 2 < cells.size(); ++i) {
    const char32_t k = cells[i + 1].ch;
    if (cells[i].ch == U'<' && cells[i + 2].ch == U'>' && ((k >= U'A' && k <= U'Z') || (k >= U'0' && k <= U'9')))
      return true;
  }
  return false;
}

// A row that can open a caption the next row continues: words alone, with
// no amount or entry prompt, no menu choice, and no question of its own.
bool holds_words_alone(const Screen& screen, int row) {
  if (row < 1 || row_is_blank(screen, row) || is_choice_row(screen, row)) return false;
  const std::string text = cells_text(screen, row, 1, Screen::kColumns);
  const std::string_view words = trimmed(text);
  return text.find('$') == std::string::npos && !words.ends_with('>') && !ends_with_y_or_n(words) &&
         !is_any_key_prompt(words);
}

// The second row of a caption: it begins with "(" or a small letter, as
// "(line 545 on schedule 7)" and "claiming that were born in 1974 or later.",
// or with a joining word in capitals, as "AND supported spouse in 1992 ?"
// under "Were you married on or before December 31, 1992".
bool continues_caption(std::string_view caption) {
  caption = trimmed(caption);
  return !caption.empty() && (caption[0] == '(' || (caption[0] >= 'a' && caption[0] <= 'z') ||
                              caption.starts_with("AND ") || caption.starts_with("OR "));
}

// `caption`, standing on `row`, with the row above joined in front of it
// where it continues that row.
std::string joined_to_row_above(const Screen& screen, int row, std::string caption) {
  if (!continues_caption(caption) || !holds_words_alone(screen, row - 1)) return caption;
  return row_caption(screen, row - 1) + " " + caption;
}

// The letter or digit a key chooses a menu line with, or 0.
char32_t choice_letter(const Key& key) {
  const std::string letter = last_key_text(key);
  const bool letter_or_digit = letter.size() == 1 && ((letter[0] >= 'A' && letter[0] <= 'Z') ||
                                                      (letter[0] >= '0' && letter[0] <= '9'));
  return letter_or_digit ? static_cast<unsigned char>(letter[0]) : 0;
}

}  // namespace

bool row_is_blank(const Screen& screen, int row) {
  for (const Cell& cell : screen.row_cells(row))
    if (cell.ch != U' ') return false;
  return true;
}

int first_column(const Screen& screen, int row) {
  const auto cells = screen.row_cells(row);
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (cells[i].ch != U' ') return static_cast<int>(i) + 1;
  return 0;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void AnswerRecorder::changed_from(std::size_t index) {
  unchanged_ = std::min(unchanged_, index);
  // An answer given and taken back since the last look changes nothing.
  if (index < taken_) changed_ = true;
}

void AnswerRecorder::begin_start_up() {
  mode_ = Mode::start_up;
  start_up_keys_ = 0;
  answers_.clear();
  return_from_.reset();
  changed_from(0);
  changed_ = true;
}

void AnswerRecorder::begin_pass() {
  mode_ = Mode::pass;
  answers_.clear();
  return_from_.reset();
  changed_from(0);
  changed_ = true;
}

void AnswerRecorder::begin_return() {
  return_from_ = answers_.size();
  changed_ = true;
}

void AnswerRecorder::end_return() {
  if (!return_from_) return;
  return_from_.reset();
  changed_ = true;
}

AnswerRecorder::Changes AnswerRecorder::take_changes() {
  const Changes changes{changed_ || answers_.size() != taken_, std::min(unchanged_, taken_)};
  taken_ = unchanged_ = answers_.size();
  changed_ = false;
  return changes;
}

void AnswerRecorder::stop() {
  if (mode_ == Mode::pass) mode_ = Mode::stopped;
}

void AnswerRecorder::resume_from(std::size_t kept) {
  if (mode_ == Mode::start_up) return;
  mode_ = Mode::pass;
  if (answers_.size() > kept) {
    answers_.resize(kept);
    changed_from(kept);
  }
}

void AnswerRecorder::record_key(const Key& key, const Screen& screen, std::string part) {
  if (mode_ == Mode::start_up) ++start_up_keys_;
  if (mode_ != Mode::pass) return;
  std::string question = asked_at_cursor(screen);
  std::string asked = asked_by_key(screen, key, question);
  // A menu choice is asked "<K>...", whatever row the cursor stands under.
  std::string listed = asked.starts_with('<') ? menu_heading(screen, key) : std::string();
  if (listed.empty()) listed = listed_question(screen);
  answers_.push_back({Answer::Kind::key, key, {}, false, std::move(asked), std::move(question), std::move(listed),
                      std::move(part)});
}

void AnswerRecorder::record_line(std::string line, bool amount, std::string asked, std::string part,
                                 std::string listed) {
  if (mode_ != Mode::pass) return;
  std::string question = asked;
  answers_.push_back({Answer::Kind::line, {}, std::move(line), amount, std::move(asked), std::move(question),
                      std::move(listed), std::move(part)});
}

void AnswerRecorder::forget_last_key() {
  if (mode_ == Mode::pass && !answers_.empty() && answers_.back().kind == Answer::Kind::key) {
    answers_.pop_back();
    changed_from(answers_.size());
  }
}

void AnswerRecorder::forget_last_line() {
  if (mode_ == Mode::pass && !answers_.empty() && answers_.back().kind == Answer::Kind::line) {
    answers_.pop_back();
    changed_from(answers_.size());
  }
}

void AnswerRecorder::restate_last_line(std::string line) {
  if (mode_ == Mode::pass && !answers_.empty() && answers_.back().kind == Answer::Kind::line) {
    answers_.back().line = std::move(line);
    changed_from(answers_.size() - 1);
  }
}

bool is_yes_no_question(std::string_view question) { return question.ends_with("Y or N"); }

bool ends_with_y_or_n(std::string_view text) {
  constexpr std::string_view kYOrN = "y or n";
  if (text.size() < kYOrN.size()) return false;
  const std::string_view tail = text.substr(text.size() - kYOrN.size());
  for (std::size_t i = 0; i < kYOrN.size(); ++i) {
    const char c = tail[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kYOrN[i]) return false;
  }
  return true;
}

bool is_any_key_prompt(std::string_view question) { return question.find("any key") != std::string_view::npos; }

std::string asked_at_cursor(const Screen& screen) {
  std::string caption = caption_left_of_cursor(screen);
  return caption.empty() ? nearest_caption_above(screen, screen.row()) : caption;
}

std::string listed_question(const Screen& screen) {
  if (std::string caption = caption_left_of_cursor(screen); !caption.empty())
    return joined_to_row_above(screen, screen.row(), std::move(caption));
  const int row = caption_row_above(screen, screen.row());
  return row == 0 ? std::string() : joined_to_row_above(screen, row, row_caption(screen, row));
}

std::string asked_by_key(const Screen& screen, const Key& key) {
  return asked_by_key(screen, key, asked_at_cursor(screen));
}

std::string asked_by_key(const Screen& screen, const Key& key, std::string at_cursor) {
  // A yes/no question or a press-any-key prompt is no menu; nearly every
  // single key answers one, and this runs at every key.
  if (is_yes_no_question(at_cursor) || is_any_key_prompt(at_cursor)) return at_cursor;
  if (const char32_t k = choice_letter(key); k != 0) {
    for (int r = 1; r <= Screen::kRows; ++r) {
      if (const int c = choice_column(screen, r, k); c != 0)
        return caption_of(cells_text(screen, r, c, Screen::kColumns));
    }
  }
  return at_cursor;
}

std::string awaited_question(const Screen& screen) {
  const std::string at_cursor = asked_at_cursor(screen);
  if (is_yes_no_question(at_cursor) || is_any_key_prompt(at_cursor)) return listed_question(screen);
  // The menu nearest above the cursor, by its first choice shown.
  for (int r = screen.row(); r >= 1; --r) {
    const auto cells = screen.row_cells(r);
    for (std::size_t i = 0; i + 2 < cells.size(); ++i) {
      if (cells[i].ch != U'<' || cells[i + 2].ch != U'>') continue;
      const char32_t k = cells[i + 1].ch;
      if (!((k >= U'A' && k <= U'Z') || (k >= U'0' && k <= U'9'))) continue;
      if (std::string heading = menu_heading(screen, Key::character(k)); !heading.empty()) return heading;
    }
  }
  return listed_question(screen);
}

std::string menu_heading(const Screen& screen, const Key& key) {
  const char32_t k = choice_letter(key);
  if (k == 0) return {};
  int row = 1;
  while (row <= Screen::kRows && choice_column(screen, row, k) == 0) ++row;
  if (row > Screen::kRows) return {};
  // Up to the first line of the menu, over blank rows between its lines
  // (the savings-bond series stand a row apart); a heading may stand left
  // of it.
  for (int r = row - 1; r >= 1; --r) {
    if (row_is_blank(screen, r)) continue;
    if (!is_choice_row(screen, r)) break;
    row = r;
  }
  const auto cells = screen.row_cells(row);
  int first = 1;  // the column of the row's first "<"
  while (cells[static_cast<std::size_t>(first - 1)].ch != U'<') ++first;
  if (std::string left = caption_of(cells_text(screen, row, 1, first - 1)); !left.empty()) return left;
  const int above = caption_row_above(screen, row);
  if (above == 0) return {};
  std::string heading = row_caption(screen, above);
  if (continues_caption(heading)) return joined_to_row_above(screen, above, std::move(heading));
  if (holds_words_alone(screen, above - 1) && first_column(screen, above - 1) == first_column(screen, above))
    return row_caption(screen, above - 1);
  return heading;
}

}  // namespace quill
