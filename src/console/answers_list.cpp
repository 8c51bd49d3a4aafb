#include "console/answers_list.h"

#include <optional>
#include <string_view>
#include <utility>

namespace quill {
namespace {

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

// A question answered with Y for yes and any other key for no: it ends in
// "Y or N" (in either case) or in a question mark.
bool asks_yes_or_no(std::string_view question) {
  question = trimmed(question);
  return ends_with_y_or_n(question) || question.ends_with('?');
}

// The caption without its "Y or N", which the answer column makes plain.
std::string caption_without_choices(std::string_view caption) {
  caption = trimmed(caption);
  if (ends_with_y_or_n(caption)) caption = trimmed(caption.substr(0, caption.size() - 6));
  return std::string(caption);
}

// Runs of blanks as one blank, for a menu line's words in the list.
std::string single_spaced(std::string_view text) {
  std::string out;
  for (char c : trimmed(text))
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return out;
}

// The words of the menu line "<K>..." that `asked` holds for key letter K
// (an answers file writes it "‹K›..."), or nothing when it is no choice.
std::optional<std::string> chosen_words(std::string_view asked, char k) {
  for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"<", ">"}, {"‹", "›"}}) {
    const std::string prefix = std::string(open) + k + std::string(close);
    if (asked.starts_with(prefix)) return single_spaced(asked.substr(prefix.size()));
  }
  return std::nullopt;
}

ListedAnswer listed_key(const Answer& answer) {
  ListedAnswer row;
  const std::string key = last_key_text(answer.key);
  if (key.size() == 1 && answer.asked != answer.question) {
    if (std::optional<std::string> words = chosen_words(answer.asked, key[0])) {
      row.shown = ListedAnswer::Shown::choice;
      row.letter = static_cast<unsigned char>(key[0]);
      row.text = std::move(*words);
      row.caption = caption_without_choices(answer.menu_heading.empty() ? answer.question : answer.menu_heading);
      return row;
    }
  }
  row.caption = caption_without_choices(answer.question);
  if (asks_yes_or_no(answer.question)) {
    row.shown = key == "Y" ? ListedAnswer::Shown::yes : ListedAnswer::Shown::no;
  } else {
    row.shown = ListedAnswer::Shown::key;
    row.text = answer.key.ch == ascii::enter ? "Enter" : answer.key.is_printable() ? key : "another key";
  }
  return row;
}

}  // namespace

std::vector<ListedAnswer> listed_answers(const std::vector<Answer>& answers, std::size_t first) {
  std::vector<ListedAnswer> rows;
  for (std::size_t i = first; i < answers.size(); ++i) {
    const Answer& answer = answers[i];
    ListedAnswer row;
    if (answer.kind == Answer::Kind::line) {
      row.caption = caption_without_choices(answer.asked);
      row.text = answer.line;
    } else {
      if (is_any_key_prompt(answer.question)) continue;
      row = listed_key(answer);
    }
    row.index = i;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string answer_text(const ListedAnswer& row) {
  switch (row.shown) {
    case ListedAnswer::Shown::yes:
      return "Yes";
    case ListedAnswer::Shown::no:
      return "No";
    case ListedAnswer::Shown::choice:
      return "<" + to_utf8(row.letter) + "> " + row.text;
    case ListedAnswer::Shown::typed:
    case ListedAnswer::Shown::key:
      break;
  }
  return row.text;
}

AnswersListView::AnswersListView(std::size_t rows, std::size_t page)
    : rows_(rows), page_(page == 0 ? 1 : page) {
  if (rows_ > 0) selected_ = rows_ - 1;
  top_ = last_top();
}

void AnswersListView::keep_selection_shown() {
  if (selected_ < top_) top_ = selected_;
  if (selected_ >= top_ + page_) top_ = selected_ + 1 - page_;
}

bool AnswersListView::move(Move how) {
  if (rows_ == 0) return false;
  const std::size_t was_selected = selected_;
  const std::size_t was_top = top_;
  const std::size_t last = rows_ - 1;
  switch (how) {
    case Move::up:
      if (selected_ > 0) --selected_;
      break;
    case Move::down:
      if (selected_ < last) ++selected_;
      break;
    case Move::page_up:
      // A screen back: the rows above come into view, the selection
      // keeps its place on the screen.
      selected_ = selected_ > page_ ? selected_ - page_ : 0;
      top_ = top_ > page_ ? top_ - page_ : 0;
      break;
    case Move::page_down:
      selected_ = std::min(selected_ + page_, last);
      top_ = std::min(top_ + page_, last_top());
      break;
    case Move::first:
      selected_ = 0;
      top_ = 0;
      break;
    case Move::last:
      selected_ = last;
      top_ = last_top();
      break;
  }
  keep_selection_shown();
  return selected_ != was_selected || top_ != was_top;
}

}  // namespace quill
