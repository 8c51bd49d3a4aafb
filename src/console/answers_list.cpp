#include "console/answers_list.h"

#include <optional>
#include <string_view>
#include <utility>

namespace quill {
namespace {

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

// Where the next menu choice "<K>" of a row stands in `text`, or its end:
// a row may hold two choices side by side.
std::size_t next_choice(std::string_view text, std::string_view open, std::string_view close) {
  for (std::size_t at = text.find(open); at != std::string_view::npos; at = text.find(open, at + 1)) {
    const std::size_t k = at + open.size();
    if (k < text.size() && text.substr(k + 1).starts_with(close) &&
        ((text[k] >= 'A' && text[k] <= 'Z') || (text[k] >= '0' && text[k] <= '9')))
      return at;
  }
  return text.size();
}

// The words of the menu line "<K>..." that `asked` holds for key letter K
// (an answers file writes it "‹K›..."), up to the next choice on its row,
// or nothing when it is no choice.
std::optional<std::string> chosen_words(std::string_view asked, char k) {
  for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"<", ">"}, {"‹", "›"}}) {
    const std::string prefix = std::string(open) + k + std::string(close);
    if (!asked.starts_with(prefix)) continue;
    const std::string_view words = asked.substr(prefix.size());
    return single_spaced(words.substr(0, next_choice(words, open, close)));
  }
  return std::nullopt;
}

// The question as the list names it: what was read for the list when it
// was asked, else the caption the answer keeps.
std::string_view named(const Answer& answer, std::string_view kept) {
  return answer.listed.empty() ? kept : std::string_view(answer.listed);
}

// The last "(line N...)" of a caption that ends with it, from its "(".
std::size_t line_number_at(std::string_view caption) {
  if (!caption.ends_with(')')) return std::string_view::npos;
  const std::size_t open = caption.rfind('(');
  if (open == std::string_view::npos || !caption.substr(open + 1).starts_with("line ")) return std::string_view::npos;
  const std::size_t digits = open + 6;
  return digits < caption.size() && caption[digits] >= '0' && caption[digits] <= '9' ? open
                                                                                      : std::string_view::npos;
}

// `text` cut after its last whole word that ends within `width`.
std::string whole_words(std::string_view text, std::size_t width) {
  const std::u32string chars = from_utf8(text);
  if (chars.size() <= width) return std::string(text);
  std::size_t end = width;
  while (end > 0 && chars[end] != U' ') --end;
  if (end == 0) end = width;  // one word longer than the width
  // Nor half a parenthesis: "Business Investment loss (enter negative"
  // keeps only the words before it.
  int open = 0;
  std::size_t last_open = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (chars[i] == U'(' && open++ == 0) last_open = i;
    if (chars[i] == U')' && open > 0) --open;
  }
  if (open > 0 && last_open > 0) end = last_open;
  while (end > 0 && chars[end - 1] == U' ') --end;
  std::string out;
  for (std::size_t i = 0; i < end; ++i) append_utf8(out, chars[i]);
  return out;
}

ListedAnswer listed_key(const Answer& answer) {
  ListedAnswer row;
  const std::string key = last_key_text(answer.key);
  if (key.size() == 1) {
    if (std::optional<std::string> words = chosen_words(answer.asked, key[0])) {
      row.shown = ListedAnswer::Shown::choice;
      row.letter = static_cast<unsigned char>(key[0]);
      row.text = std::move(*words);
      row.caption = caption_without_choices(named(answer, answer.question));
      return row;
    }
  }
  row.caption = caption_without_choices(named(answer, answer.question));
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
      row.caption = caption_without_choices(named(answer, answer.asked));
      // An amount left empty shows empty, as on its row of the return,
      // also when read back from an answers file, which writes it 0.
      const std::string_view typed = trimmed(answer.line);
      row.text = answer.amount && (typed.empty() || typed == "0") ? std::string() : answer.line;
    } else {
      if (is_any_key_prompt(answer.question)) continue;
      row = listed_key(answer);
    }
    row.index = i;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string shortened_caption(std::string_view caption, std::size_t width) {
  if (from_utf8(caption).size() <= width) return std::string(caption);
  const std::string single = single_spaced(caption);
  if (from_utf8(single).size() <= width) return single;
  const std::size_t at = line_number_at(single);
  if (at == std::string::npos) return whole_words(single, width);
  // The line number kept whole at the end, as "(line N)" when the rest of
  // its parenthesis does not fit.
  const std::string_view words = trimmed(std::string_view(single).substr(0, at));
  std::string number = single.substr(at);
  if (from_utf8(words).size() + 1 + from_utf8(number).size() > width)
    number = single.substr(at, single.find_first_not_of("0123456789", at + 6) - at) + ")";
  const std::size_t room = width > from_utf8(number).size() + 1 ? width - from_utf8(number).size() - 1 : 0;
  const std::string kept = whole_words(words, room);
  return kept.empty() ? number : kept + " " + number;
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

}  // namespace quill
