#pragma once
// What each amount of the year is called where a working shows it: the
// name a person checking the return reads beside the amount ("Basic
// personal amount $6,456.00"). Every numeric parameter of the year has one.

#include <span>
#include <string_view>

#include "year/year_parameters.h"

namespace quill {

struct YearAmountName {
  float TaxYearParameters::*amount;
  std::string_view name;
};

// Every amount of the year with its name, in the order the parameters are
// declared.
std::span<const YearAmountName> year_amount_names();

}  // namespace quill
