#include "console/answer_recorder.h"

#include <algorithm>
#include <string_view>

namespace quill {
namespace {

// The text of columns `from` to `to` of a row, read from the cells. These
// run at every answer, so they avoid building rows they do not need.
std::string cells_text(const Screen& screen, int row, int from, int to) {
  std::string out;
  const auto cells = screen.row_cells(row);
  for (int c = from; c <= to; ++c) append_utf8(out, cells[static_cast<std::size_t>(c - 1)].ch);
  return out;
}

bool row_is_blank(const Screen& screen, int row) {
  for (const Cell& cell : screen.row_cells(row))
    if (cell.ch != U' ') return false;
  return true;
}

// A row's text without the blanks around it and without the prompt that
// ends an entry row ("$" for amounts, ">" for the file and drive questions).
std::string caption_of(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && (text.back() == '$' || text.back() == '>')) text = trimmed(text.substr(0, text.size() - 1));
  return std::string(text);
}

std::string nearest_caption_above(const Screen& screen, int row) {
  for (int r = row - 1; r >= 1; --r) {
    if (row_is_blank(screen, r)) continue;
    std::string caption = caption_of(cells_text(screen, r, 1, Screen::kColumns));
    if (!caption.empty()) return caption;
  }
  return {};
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

// The letter or digit a key chooses a menu line with, or 0.
char32_t choice_letter(const Key& key) {
  const std::string letter = last_key_text(key);
  const bool letter_or_digit = letter.size() == 1 && ((letter[0] >= 'A' && letter[0] <= 'Z') ||
                                                      (letter[0] >= '0' && letter[0] <= '9'));
  return letter_or_digit ? static_cast<unsigned char>(letter[0]) : 0;
}

}  // namespace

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
  std::string heading = asked != question ? menu_heading(screen, key) : std::string();
  answers_.push_back({Answer::Kind::key, key, {}, false, std::move(asked), std::move(question), std::move(heading),
                      std::move(part)});
}

void AnswerRecorder::record_line(std::string line, bool amount, std::string asked, std::string part) {
  if (mode_ != Mode::pass) return;
  std::string question = asked;
  answers_.push_back(
      {Answer::Kind::line, {}, std::move(line), amount, std::move(asked), std::move(question), {}, std::move(part)});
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

bool is_any_key_prompt(std::string_view question) { return question.find("any key") != std::string_view::npos; }

std::string asked_at_cursor(const Screen& screen) {
  const int left = screen.wrap_pending() ? Screen::kColumns : screen.column() - 1;
  std::string caption = caption_of(cells_text(screen, screen.row(), 1, left));
  return caption.empty() ? nearest_caption_above(screen, screen.row()) : caption;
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

std::string menu_heading(const Screen& screen, const Key& key) {
  const char32_t k = choice_letter(key);
  if (k == 0) return {};
  int row = 1;
  while (row <= Screen::kRows && choice_column(screen, row, k) == 0) ++row;
  if (row > Screen::kRows) return {};
  // Up to the first line of the menu; a heading may stand left of it.
  while (row > 1 && is_choice_row(screen, row - 1)) --row;
  const auto cells = screen.row_cells(row);
  int first = 1;  // the column of the row's first "<"
  while (cells[static_cast<std::size_t>(first - 1)].ch != U'<') ++first;
  if (std::string left = caption_of(cells_text(screen, row, 1, first - 1)); !left.empty()) return left;
  return nearest_caption_above(screen, row);
}

}  // namespace quill
