/*
 * Turns recorded steps of arithmetic into text, and reads expressions in text into a value. The
 * writer starts at one step and follows operand indices down to the leaves, adding parentheses
 * only where the grouping or a sign calls for them; a leaf writer switches it to wording for
 * people. The reader computes while it parses, keeping just a position and the first fault, and
 * asks a callback for the value of each bracketed name. The writer's binding levels mirror the
 * reader's layers of sum, product and factor, so a change to one has to be matched in the other.
 */
#include "workings/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "workings/figure_catalogue.h"

namespace quill {

std::string exact_number(double value) {
  // Without a format, to_chars gives the shortest digits that read back as the same double, such
  // as 0.1, and 32 characters are enough for any. It adds no terminating NUL, so the end comes
  // from its result.
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, written.ptr);
}

namespace {

// How tightly an operation binds: a comparison loosest, a leaf and a call
// of min or max tightest.
int binding(WorkingOp op) {
  switch (op) {
    case WorkingOp::over:
    case WorkingOp::at_least:
    case WorkingOp::under:
    case WorkingOp::at_most:
    case WorkingOp::equal_to:
    case WorkingOp::not_equal_to:
      return 0;
    case WorkingOp::plus:
    case WorkingOp::minus:
      return 1;
    case WorkingOp::times:
    case WorkingOp::divided_by:
      return 2;
    default:
      // The writer also relies on 3 to mean a step that needs no parentheses for grouping.
      return 3;
  }
}

std::string_view sign_of(WorkingOp op, bool spoken) {
  switch (op) {
    case WorkingOp::plus:
      return " + ";
    case WorkingOp::minus:
      return " - ";
    case WorkingOp::times:
      return spoken ? " X " : " * ";
    case WorkingOp::divided_by:
      return " / ";
    case WorkingOp::over:
      return " > ";
    case WorkingOp::at_least:
      return " >= ";
    case WorkingOp::under:
      return " < ";
    case WorkingOp::at_most:
      return " <= ";
    case WorkingOp::equal_to:
      return " = ";
    case WorkingOp::not_equal_to:
      return " != ";
    default:
      return " ? ";
  }
}

// Writes the expression, or, given a leaf writer, the arithmetic as a
// person reads it.
class Writer {
 public:
  // The workings, the list of uses and the leaf writer are held by reference or pointer, so they
  // must outlive the writer.
  Writer(const Workings& workings, std::vector<std::uint32_t>& uses, const LeafWriter* spoken = nullptr)
      : workings_(workings), uses_(uses), spoken_(spoken) {}

  void write(std::uint32_t index) {
    const WorkingStep& step = workings_.step_at(index);
    switch (step.op) {
      case WorkingOp::figure:
        figure(step);
        return;
      case WorkingOp::year_amount:
      case WorkingOp::number:
      case WorkingOp::rate:
      case WorkingOp::typed:
      case WorkingOp::earlier:
      case WorkingOp::rounded:
        // These are leaves even when a value came from other steps: the stored value is written
        // and nothing behind it is followed, so figures behind it are not added to the uses.
        out_ += spoken_ != nullptr ? (*spoken_)(step) : exact_number(step.value);
        return;
      case WorkingOp::lesser_of:
      case WorkingOp::greater_of:
        if (spoken_ != nullptr)
          out_ += step.op == WorkingOp::lesser_of ? "the lesser of (" : "the greater of (";
        else
          out_ += step.op == WorkingOp::lesser_of ? "min(" : "max(";
        // The comma and the closing parenthesis already bound both operands, so they are written
        // bare, negative numbers included: min(-1, 2).
        write(step.a);
        out_ += ", ";
        write(step.b);
        out_ += ")";
        return;
      default:
        operand(step.a, binding(step.op), false);
        out_ += sign_of(step.op, spoken_ != nullptr);
        operand(step.b, binding(step.op), true);
        return;
    }
  }

  // Moves the buffer out, so it can be called only on a writer that is being given up.
  std::string text() && { return std::move(out_); }

 private:
  // An operand of an operation binding `parent`: in parentheses where it
  // binds more loosely, or, on the right, as loosely (a - (b - c)), and
  // a negative number always, so that no two signs meet (spoken, a
  // figure is a number too).
  void operand(std::uint32_t index, int parent, bool right) {
    const WorkingStep& step = workings_.step_at(index);
    const int own = binding(step.op);
    // A figure written as a bracketed name shows no sign, so its value matters here only when it
    // is spoken.
    const bool number = step.op == WorkingOp::figure ? spoken_ != nullptr
                                                       : step.op != WorkingOp::lesser_of && step.op != WorkingOp::greater_of;
    // The sign bit also catches negative zero, which exact_number writes as -0; the spoken form
    // treats it as plain zero.
    const bool negative = spoken_ != nullptr ? step.value < 0 : std::signbit(step.value);
    const bool negative_number = own == 3 && number && negative;
    // Equal binding needs parentheses only on the right, since the reader works left to right: 10
    // - (4 - 3) is 9, but without them it would read as 6 - 3. On the left, (10 - 4) - 3 loses
    // nothing by being written bare.
    const bool parenthesised = own < parent || (right && own == parent) || negative_number;
    if (parenthesised) out_ += "(";
    write(index);
    if (parenthesised) out_ += ")";
  }

  void figure(const WorkingStep& step) {
    // For a figure, this field is its place in the catalogue, not the index of another step as it
    // is for an operation.
    const std::uint32_t place = step.a;
    // Each place is listed once, in order of first appearance, after whatever the caller's list
    // already holds.
    if (std::find(uses_.begin(), uses_.end(), place) == uses_.end()) uses_.push_back(place);
    if (spoken_ != nullptr) {
      out_ += (*spoken_)(step);
      return;
    }
    const CatalogueEntry* entry = catalogued_at(place);
    out_ += "[";
    out_ += entry != nullptr ? std::string(entry->figure->name) : "field at " + std::to_string(place);
    out_ += "]";
  }

  const Workings& workings_;
  std::vector<std::uint32_t>& uses_;
  const LeafWriter* spoken_;
  std::string out_;
};

// A recursive-descent reading of the language, evaluating as it goes.
class Reader {
 public:
  Reader(std::string_view text, const FigureByName& figure) : text_(text), figure_(figure) {}

  Evaluation expression_alone() {
    const std::optional<double> value = sum();
    return finish(value);
  }

  Evaluation test_alone() {
    const std::optional<double> left = sum();
    if (!left) return finish(left);
    blanks();
    // The two-character signs come first: if ">" were tried before ">=", it would match and leave
    // "=" where a number should begin.
    static constexpr std::pair<std::string_view, WorkingOp> kSigns[] = {
        {">=", WorkingOp::at_least}, {"<=", WorkingOp::at_most}, {"!=", WorkingOp::not_equal_to},
        {">", WorkingOp::over},      {"<", WorkingOp::under},    {"=", WorkingOp::equal_to},
    };
    for (const auto& [sign, op] : kSigns) {
      if (!text_.substr(at_).starts_with(sign)) continue;
      at_ += sign.size();
      const std::optional<double> right = sum();
      if (!right) return finish(right);
      // The answer is 1 or 0, so a false test is still a value, unlike a fault. Doubles are
      // compared exactly: 0.1 + 0.2 = 0.3 gives 0.
      return finish(holds(op, *left, *right) ? 1.0 : 0.0);
    }
    return fail("a comparison expected");
  }

 private:
  static bool holds(WorkingOp op, double a, double b) {
    switch (op) {
      case WorkingOp::over:
        return a > b;
      case WorkingOp::at_least:
        return a >= b;
      case WorkingOp::under:
        return a < b;
      case WorkingOp::at_most:
        return a <= b;
      case WorkingOp::equal_to:
        return a == b;
      default:
        return a != b;
    }
  }

  Evaluation finish(std::optional<double> value) {
    if (!value) return {std::nullopt, fault_};
    blanks();
    // A value counts only if nothing but blanks follows it: "2 3" fails at column 3, and so does a
    // second comparison after the first.
    if (at_ != text_.size()) return fail("unexpected text");
    return {value, {}};
  }

  Evaluation fail(std::string why) {
    return {std::nullopt, why + " at column " + std::to_string(at_ + 1) + " of \"" + std::string(text_) + "\""};
  }

  std::optional<double> failed(std::string why) {
    // The first fault is kept, with the position it was found at; the callers then just pass the
    // empty value up.
    if (fault_.empty()) fault_ = fail(std::move(why)).fault;
    return std::nullopt;
  }

  void blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  // Blanks are skipped even when the character does not match, so a failed take can still advance
  // the position; factor and chain rely on this to stand at the next real character.
  bool take(char c) {
    blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  // Precedence comes from the nesting: for 2 + 3 * 4, sum reads the product 2, takes "+", and
  // product then returns 12 before sum adds it, giving 14.
  std::optional<double> sum() { return chain(&Reader::product, '+', '-'); }
  std::optional<double> product() { return chain(&Reader::factor, '*', '/'); }

  // Operands joined by the two operations of one binding, left to right.
  std::optional<double> chain(std::optional<double> (Reader::*operand)(), char one, char other) {
    std::optional<double> value = (this->*operand)();
    // A failed first operand skips the loop and is returned empty. Otherwise each result becomes
    // the left side of the next operation, so 10 - 4 - 3 goes 6, then 3.
    while (value) {
      const char op = take(one) ? one : take(other) ? other : '\0';
      if (op == '\0') break;
      const std::optional<double> right = (this->*operand)();
      if (!right) return right;
      *value = op == '+' ? *value + *right : op == '-' ? *value - *right : op == '*' ? *value * *right : *value / *right;
    }
    return value;
  }

  std::optional<double> factor() {
    blanks();
    if (take('(')) {
      const std::optional<double> value = sum();
      if (!value) return value;
      if (!take(')')) return failed("\")\" expected");
      return value;
    }
    if (take('[')) {
      const std::size_t end = text_.find(']', at_);
      if (end == std::string_view::npos) return failed("\"]\" expected");
      const std::string_view name = text_.substr(at_, end - at_);
      const std::optional<double> value = figure_(name);
      if (!value) return failed("[" + std::string(name) + "] is no figure");
      // Moved past the bracket only after the lookup, so that an unknown name is reported at the
      // column where it starts. The name is passed exactly as typed, blanks included.
      at_ = end + 1;
      return value;
    }
    for (const std::string_view call : {"min", "max"}) {
      if (!text_.substr(at_).starts_with(call)) continue;
      at_ += call.size();
      if (!take('(')) return failed("\"(\" expected");
      const std::optional<double> a = sum();
      if (!a) return a;
      if (!take(',')) return failed("\",\" expected");
      const std::optional<double> b = sum();
      if (!b) return b;
      if (!take(')')) return failed("\")\" expected");
      // As std::min and std::max choose: on a tie, the first.
      return call == "min" ? (*b < *a ? *b : *a) : (*a < *b ? *b : *a);
    }
    double value = 0;
    const char* from = text_.data() + at_;
    // A minus sign is accepted only as part of a number: 3 - -2 is 5, while a minus before a
    // bracket or parenthesis is a fault. Exponents are read too, which exact_number may write, and
    // a number too large for a double is a fault.
    const auto read = std::from_chars(from, text_.data() + text_.size(), value);
    if (read.ec != std::errc() || read.ptr == from) return failed("a number, [line], \"(\", min or max expected");
    at_ += static_cast<std::size_t>(read.ptr - from);
    return value;
  }

  std::string_view text_;
  const FigureByName& figure_;
  std::size_t at_ = 0;
  std::string fault_;
};

}  // namespace

std::string written_expression(const Workings& workings, std::uint32_t step, std::vector<std::uint32_t>& uses) {
  Writer writer(workings, uses);
  writer.write(step);
  return std::move(writer).text();
}

std::string spoken_expression(const Workings& workings, std::uint32_t step, const LeafWriter& leaf) {
  // Writer needs a list to collect figures in; the spoken form has no use for it, so it is
  // dropped.
  std::vector<std::uint32_t> uses;
  Writer writer(workings, uses, &leaf);
  writer.write(step);
  return std::move(writer).text();
}

Evaluation evaluate_expression(std::string_view text, const FigureByName& figure) {
  return Reader(text, figure).expression_alone();
}

Evaluation evaluate_test(std::string_view text, const FigureByName& figure) {
  return Reader(text, figure).test_alone();
}

}  // namespace quill
