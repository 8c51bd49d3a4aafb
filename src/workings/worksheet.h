#pragma once
// The worksheet a step works its figures out on, so that each figure
// keeps how it was worked out (model/workings.h) by the very arithmetic
// that computes it.
//
// A Term is a number as the arithmetic carries it: its double, computed
// exactly as plain doubles would be (the same operations in the same
// order, the same widening of single-precision rates and year amounts),
// and its step on the return's tape. Terms come only from the worksheet
// (a figure of the return, an amount of the year, a number or rate
// written in the rule, an amount typed) and from each other, so no
// untraced number can enter a working. A step reads:
//
//   Worksheet w(r);
//   w.set(&R::line338, "Line 335 X 17%", w.rate(0.17f) * w[&R::line335]);
//
// and where it chooses a path, the branch is named for the figures set
// inside it:
//
//   if (const Branch over = w.branch("Taxable income is over the 17% bracket",
//                                    w[&R::line260] > w.year(&Y::federal_bracket_1))) { ... }
//
// Rules and the words of a branch must be texts of static storage (a
// literal, a caption of the year): they are kept as views.

#include <optional>
#include <string>
#include <string_view>

#include "model/cents.h"
#include "model/figure_field.h"
#include "model/tax_return.h"
#include "model/workings.h"
#include "year/year_parameters.h"

namespace quill {

class Condition;

class Term {
 public:
  double value() const { return value_; }

 private:
  friend class Worksheet;
  friend Term traced(const Term& a, const Term& b, WorkingOp op, double value);
  friend Term rounded(const Term& unrounded, WorkingRounding how, double value);
  friend Condition compared(const Term& a, const Term& b, WorkingOp op, bool holds);
  Term(Workings& tape, std::uint32_t step, double value) : tape_(&tape), step_(step), value_(value) {}

  Workings* tape_;
  std::uint32_t step_;
  double value_;
};

// The result of comparing two terms: whether it holds, and its step, for
// the branch it decides.
class Condition {
 public:
  explicit operator bool() const { return holds_; }
  bool holds() const { return holds_; }
  std::uint32_t step() const { return step_; }

 private:
  friend Condition compared(const Term& a, const Term& b, WorkingOp op, bool holds);
  Condition(std::uint32_t step, bool holds) : step_(step), holds_(holds) {}
  std::uint32_t step_;
  bool holds_;
};

// A step of the tape over two terms (for the operators below).
Term traced(const Term& a, const Term& b, WorkingOp op, double value);
Condition compared(const Term& a, const Term& b, WorkingOp op, bool holds);

inline Term operator+(const Term& a, const Term& b) { return traced(a, b, WorkingOp::plus, a.value() + b.value()); }
inline Term operator-(const Term& a, const Term& b) { return traced(a, b, WorkingOp::minus, a.value() - b.value()); }
inline Term operator*(const Term& a, const Term& b) { return traced(a, b, WorkingOp::times, a.value() * b.value()); }
inline Term operator/(const Term& a, const Term& b) {
  return traced(a, b, WorkingOp::divided_by, a.value() / b.value());
}
// As std::min and std::max choose: on a tie, the first.
inline Term lesser_of(const Term& a, const Term& b) {
  return traced(a, b, WorkingOp::lesser_of, b.value() < a.value() ? b.value() : a.value());
}
inline Term greater_of(const Term& a, const Term& b) {
  return traced(a, b, WorkingOp::greater_of, a.value() < b.value() ? b.value() : a.value());
}

inline Condition operator>(const Term& a, const Term& b) { return compared(a, b, WorkingOp::over, a.value() > b.value()); }
inline Condition operator>=(const Term& a, const Term& b) {
  return compared(a, b, WorkingOp::at_least, a.value() >= b.value());
}
inline Condition operator<(const Term& a, const Term& b) { return compared(a, b, WorkingOp::under, a.value() < b.value()); }
inline Condition operator<=(const Term& a, const Term& b) {
  return compared(a, b, WorkingOp::at_most, a.value() <= b.value());
}
inline Condition operator==(const Term& a, const Term& b) {
  return compared(a, b, WorkingOp::equal_to, a.value() == b.value());
}
inline Condition operator!=(const Term& a, const Term& b) {
  return compared(a, b, WorkingOp::not_equal_to, a.value() != b.value());
}

// Where the rule rounds: `value` is the rounded figure as the code
// rounds it; the working keeps the unrounded arithmetic beneath it.
Term rounded(const Term& unrounded, WorkingRounding how, double value);
inline Term round_to_cent(const Term& amount) {
  return rounded(amount, WorkingRounding::to_the_cent, round_to_cent(amount.value()));
}
inline Term held_in_single_precision(const Term& amount) {
  return rounded(amount, WorkingRounding::to_single_precision, double(float(amount.value())));
}

class Branch;

class Worksheet {
 public:
  explicit Worksheet(TaxReturn& r) : r_(r) {}
  Worksheet(TaxReturn& r, const TaxYearParameters& year) : r_(r), year_(&year) {}
  Worksheet(const Worksheet&) = delete;
  Worksheet& operator=(const Worksheet&) = delete;

  // A figure of the return as it stands.
  Term operator[](FigureField figure) const;
  // A figure as it stands before this step sets it again (a contribution
  // typed, then capped): written as its number, since the figure of that
  // name will hold another, and shown with the working it had.
  Term was(FigureField figure) const;
  // An amount of the year, widened from single precision as the code
  // widens it (the worksheet must have been given the year).
  Term year(float TaxYearParameters::*amount) const;
  // A number written in the rule: 0 for a floor, 2 for "twice".
  Term number(double value) const;
  // A rate written in the rule, as the code holds it: rate(0.17f) is
  // double(0.17f), shown as 17%.
  Term rate(float value) const { return rate(double(value)); }
  Term rate(double value) const;
  // An amount typed at `question` that is no figure of its own (a part
  // of a line, added into it).
  Term typed_amount(double value, std::string question) const;

  // The figure is `value`, worked out by `rule`: the return's field takes
  // it, and the figure keeps its working inside the branch in force.
  void set(FigureField figure, std::string_view rule, const Term& value);
  // The figure is `value`, typed at `question` (the caption it was asked
  // by, as the answers list names it) as the answer at `answer` of the
  // pass (none where answers are not being kept).
  void typed(FigureField figure, double value, std::string question, std::optional<std::size_t> answer);

  // A branch taken on `test`, in force for the figures set while it lives.
  Branch branch(std::string_view words, const Condition& test);
  // A branch on what is not a comparison of figures: a flag, a count.
  Branch branch(std::string_view words, bool holds);
  // A branch on a yes or no answered at `question` (copied).
  Branch answered(std::string question, bool yes);

 private:
  friend class Branch;
  Workings& tape() const { return r_.workings; }

  TaxReturn& r_;
  const TaxYearParameters* year_ = nullptr;
  std::uint32_t branch_ = kNoIndex;  // the innermost branch in force
};

// The branch in force while it lives; true when its test held.
class Branch {
 public:
  explicit operator bool() const { return holds_; }
  ~Branch() { sheet_.branch_ = outer_; }
  Branch(const Branch&) = delete;
  Branch& operator=(const Branch&) = delete;

 private:
  friend class Worksheet;
  Branch(Worksheet& sheet, std::uint32_t outer, bool holds) : sheet_(sheet), outer_(outer), holds_(holds) {}
  Worksheet& sheet_;
  std::uint32_t outer_;
  bool holds_;
};

}  // namespace quill
