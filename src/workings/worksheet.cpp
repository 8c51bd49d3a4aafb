/*
 * Records arithmetic on the return's tape while it is being done: a term pairs a double with the
 * index of the step that made it. Terms start at the worksheet, combine through the free
 * functions, and end in set, which stores the double in the return and the step as its working.
 * Open branches share branch_, so whatever is set meanwhile is filed under the innermost one.
 */
#include "workings/worksheet.h"

#include <cassert>
#include <utility>

namespace quill {

Term traced(const Term& a, const Term& b, WorkingOp op, double value) {
  // Step indices mean something only on their own tape, so both operands must share one.
  assert(a.tape_ == b.tape_);
  return Term(*a.tape_, a.tape_->step(op, a.step_, b.step_, value), value);
}

Condition compared(const Term& a, const Term& b, WorkingOp op, bool holds) {
  assert(a.tape_ == b.tape_);
  return Condition(a.tape_->step(op, a.step_, b.step_, holds ? 1 : 0), holds);
}

Term rounded(const Term& unrounded, WorkingRounding how, double value) {
  Workings& tape = *unrounded.tape_;
  // The second operand slot holds the kind of rounding, not a step; written_working casts it back.
  return Term(tape, tape.step(WorkingOp::rounded, unrounded.step_, static_cast<std::uint32_t>(how), value), value);
}

Term Worksheet::operator[](FigureField figure) const {
  const double value = figure.of(r_);
  return Term(tape(), tape().step(WorkingOp::figure, figure.place(r_), 0, value), value);
}

Term Worksheet::was(FigureField figure) const {
  const double value = figure.of(r_);
  const std::uint32_t place = figure.place(r_);
  // Links to the working the figure has now, so call this before set replaces it.
  return Term(tape(), tape().step(WorkingOp::earlier, place, tape().latest(place), value), value);
}

Term Worksheet::year(float TaxYearParameters::*amount) const {
  assert(year_ != nullptr);
  const double value = double(year_->*amount);
  return Term(tape(), tape().step(WorkingOp::year_amount, place_of(*year_, amount), 0, value), value);
}

Term Worksheet::number(double value) const { return Term(tape(), tape().step(WorkingOp::number, 0, 0, value), value); }

Term Worksheet::rate(double value) const { return Term(tape(), tape().step(WorkingOp::rate, 0, 0, value), value); }

Term Worksheet::typed_amount(double value, std::string question) const {
  const std::uint32_t text = tape().keep_text(std::move(question));
  return Term(tape(), tape().step(WorkingOp::typed, text, 0, value), value);
}

void Worksheet::set(FigureField figure, std::string_view rule, const Term& value) {
  assert(value.tape_ == &tape());
  figure.set(r_, value.value());
  tape().computed(figure.place(r_), value.value(), rule, value.step_, branch_);
}

void Worksheet::typed(FigureField figure, double value, std::string question, std::optional<std::size_t> answer) {
  figure.set(r_, value);
  tape().typed(figure.place(r_), value, std::move(question), answer);
}

Branch Worksheet::branch(std::string_view words, const Condition& test) {
  // The argument is evaluated before the exchange, so the new branch records the old one as outer.
  // With 3 in force and 4 returned, branch_ becomes 4 and the guard restores 3. An else part still
  // runs inside the guard, with holds false.
  const std::uint32_t outer = std::exchange(
      branch_, tape().branch({.words = words, .test = test.step(), .outer = branch_, .holds = test.holds()}));
  return Branch(*this, outer, test.holds());
}

Branch Worksheet::branch(std::string_view words, bool holds) {
  const std::uint32_t outer = std::exchange(branch_, tape().branch({.words = words, .outer = branch_, .holds = holds}));
  return Branch(*this, outer, holds);
}

Branch Worksheet::answered(std::string question, bool yes) {
  const std::uint32_t text = tape().keep_text(std::move(question));
  const std::uint32_t outer = std::exchange(branch_, tape().branch({.words = {}, .question = text, .outer = branch_, .holds = yes}));
  return Branch(*this, outer, yes);
}

}  // namespace quill
