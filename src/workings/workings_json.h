#pragma once
// The workings of a return as JSON lines, one object a figure, in the
// form's order, for every figure that has a working:
//
//   {"line": "338", "caption": "Line 335 X 17%  (line 338)", "figure": 3727.96..., "shown": "$3,727.96",
//    "rule": "Line 335 X 17%", "uses": ["335"], "expression": "0.17000000178813934 * [335]"}
//
// "figure" and every number in an expression are written so that they
// read back as the same double. A typed figure has "typed": true and the
// "question" it answered instead of a rule; a computed one may add
// "branch", the paths its step took (outermost first: "when", "holds" and,
// where it compares figures, "test"), and, where the figure itself was
// rounded, "rounded" (how) and "unrounded" (the arithmetic before, whose
// figures "uses" names too; "expression" is then the rounded number).

#include <string>
#include <vector>

#include "model/tax_return.h"
#include "year/year_parameters.h"

namespace quill {

std::vector<std::string> workings_json_lines(const TaxReturn& r, const YearParameters& year);

}  // namespace quill
