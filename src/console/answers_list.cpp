#include "console/answers_list.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "console/screen_texts.h"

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

// The words of a single-spaced text.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// A word that leaves a row hanging when the row ends on it: "claiming
// that", "Total Net Gain (loss) for", "Securities &".
bool dangles(std::string_view word) {
  static constexpr std::string_view kDangling[] = {"&",  "-",  "a",  "an",   "and", "and/or", "any", "are",
                                                   "as", "at", "by", "for",  "from", "in",    "is",  "of",
                                                   "on", "or", "that", "the", "to",  "were",  "with", "you",
                                                   "your"};
  std::string lower;
  for (char c : word)
    if (c != '(') lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return std::find(std::begin(kDangling), std::end(kDangling), lower) != std::end(kDangling);
}

// Words joined by blanks.
std::string joined(std::span<const std::string_view> words) {
  std::string out;
  for (std::string_view w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

// Opening words that end a row: a comma after the last says more follows,
// and goes ("Total Net Gain (loss) for Bonds").
std::string opening(std::span<const std::string_view> words) {
  std::string out = joined(words);
  if (out.ends_with(',')) out.pop_back();
  return out;
}

// How deep in parentheses the words leave a reader, and how many of their
// ")" close a "(" that stands before them.
struct Parentheses {
  int open = 0;
  int closed_before = 0;
};
Parentheses parentheses_of(std::span<const std::string_view> words) {
  Parentheses p;
  for (std::string_view w : words) {
    for (char c : w) {
      if (c == '(') ++p.open;
      if (c != ')') continue;
      if (p.open > 0)
        --p.open;
      else
        ++p.closed_before;
    }
  }
  return p;
}

// `text` cut after its last whole word that ends within `width`, never on
// a word that leaves it hanging nor inside a parenthesis.
std::string whole_words(std::string_view text, std::size_t width) {
  if (length_of(text) <= width) return std::string(text);
  const std::vector<std::string_view> words = words_of(text);
  const std::span<const std::string_view> all(words);
  std::size_t count = 0;
  while (count < words.size() && length_of(joined(all.first(count + 1))) <= width) ++count;
  // Nor half a parenthesis: "Business Investment loss (enter negative"
  // keeps only the words before it.
  while (count > 1 && (parentheses_of(all.first(count)).open > 0 || dangles(words[count - 1]))) --count;
  if (count == 0) return cut(text, static_cast<int>(width));  // one word longer than the width
  return opening(all.first(count));
}

// A form's question goes on in capitals on its second row ("AND supported
// spouse in 1992 ?"): where the words dropped can end there, what follows
// is the question itself.
bool opens_clause(std::string_view word) { return word == "AND" || word == "OR"; }

// `text` with words from its middle left out and "..." in their place, so
// that both its opening words (what it asks) and its closing words (what
// tells it from its like: "over $538.00", "born in 1974 or later") are
// seen: the opening words up to half the room, the closing words in the
// rest, then the opening words again as far as they go. A parenthesis the
// opening words leave open is closed after the "..."; none is left half.
// Empty where no such cut fits.
std::string middle_left_out(std::string_view text, std::size_t width) {
  constexpr std::size_t kLeftOut = 5;  // " ... "
  const std::vector<std::string_view> words = words_of(text);
  const std::span<const std::string_view> all(words);
  const std::size_t n = words.size();
  // The row the first `head` and last `tail` words make, or none.
  const auto row = [&](std::size_t head, std::size_t tail) -> std::optional<std::string> {
    if (head == 0 || tail == 0 || head + tail >= n || dangles(words[head - 1])) return std::nullopt;
    const Parentheses opened = parentheses_of(all.first(head)), closing = parentheses_of(all.last(tail));
    if (closing.closed_before > opened.open) return std::nullopt;
    std::string shown = opening(all.first(head)) + " ..." +
                        std::string(static_cast<std::size_t>(opened.open - closing.closed_before), ')') + " " +
                        joined(all.last(tail));
    if (length_of(shown) > width) return std::nullopt;
    return shown;
  };
  if (width <= kLeftOut) return {};
  const std::size_t half = (width - kLeftOut) / 2;
  std::size_t head = 0;
  for (std::size_t h = 1; h < n && length_of(joined(all.first(h))) <= half; ++h)
    if (!dangles(words[h - 1])) head = h;
  if (head == 0) head = 1;
  std::size_t tail = 0, clause = 0;
  for (std::size_t t = 1; head + t < n; ++t) {
    if (!row(head, t)) continue;
    tail = t;
    if (opens_clause(words[n - t])) clause = t;
  }
  if (clause != 0) tail = clause;
  if (tail == 0) return {};
  // A word that dangles is passed over on the way to one that does not.
  for (std::size_t h = head + 1; h + tail < n; ++h)
    if (row(h, tail)) head = h;
  return *row(head, tail);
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
  if (length_of(caption) <= width) return std::string(caption);
  const std::string single = single_spaced(caption);
  if (length_of(single) <= width) return single;
  const std::size_t at = line_number_at(single);
  if (at == std::string::npos) {
    // The full stop or question mark that ends it says least, and goes
    // first; then words from its middle.
    std::string_view words = single;
    if (words.ends_with('.') || words.ends_with('?')) words = trimmed(words.substr(0, words.size() - 1));
    if (length_of(words) <= width) return std::string(words);
    std::string shown = middle_left_out(words, width);
    return shown.empty() ? whole_words(words, width) : shown;
  }
  // The line number kept whole at the end, as "(line N)" when the rest of
  // its parenthesis does not fit.
  const std::string_view words = trimmed(std::string_view(single).substr(0, at));
  std::string number = single.substr(at);
  if (length_of(words) + 1 + length_of(number) > width)
    number = single.substr(at, single.find_first_not_of("0123456789", at + 6) - at) + ")";
  const std::size_t room = width > length_of(number) + 1 ? width - length_of(number) - 1 : 0;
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
