#pragma once
// A working's arithmetic written as an expression, and its evaluation.
//
// The language is small enough to be checked by anyone: numbers, [name]
// for a figure of the return (its name in the catalogue: [338],
// [Schedule 7 line 5]), + - * / with the usual precedence and left to
// right, parentheses, and min(a, b), max(a, b). Evaluated in doubles with
// the figures of the lines it names, an expression gives its figure
// exactly: it is written with the operations in the order the code did
// them, each number so that it reads back as the same double. Where the
// code rounds, the language cannot say it: the rounded number stands as a
// number, and the working keeps the unrounded arithmetic beside it.
// The test of a branch is two expressions compared: > >= < <= = !=.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/workings.h"

namespace quill {

// `value` written so that reading it back gives the same double: the
// shortest digits that do.
std::string exact_number(double value);

// The expression of the arithmetic ending at `step`. Each figure it names
// is added to `uses` (its place in the return) the first time it is named.
std::string written_expression(const Workings& workings, std::uint32_t step, std::vector<std::uint32_t>& uses);

// The same arithmetic as a person checking the return reads it: each
// leaf (a figure, an amount, a number, a rate) as `leaf` writes it, X for
// times and "the lesser of (a, b)", "the greater of (a, b)", grouped as
// the expression groups it.
using LeafWriter = std::function<std::string(const WorkingStep& leaf)>;
std::string spoken_expression(const Workings& workings, std::uint32_t step, const LeafWriter& leaf);

// What an expression comes to, or why it cannot be evaluated.
struct Evaluation {
  std::optional<double> value;
  std::string fault;  // where `value` is empty
};

// The figure a [name] stands for, or none when the name is no figure.
using FigureByName = std::function<std::optional<double>(std::string_view name)>;

Evaluation evaluate_expression(std::string_view text, const FigureByName& figure);
// A branch's test: 1 when it holds, 0 when not.
Evaluation evaluate_test(std::string_view text, const FigureByName& figure);

}  // namespace quill
