#pragma once
// Whether the family may qualify for the goods and services tax credit:
// the family net income against five limits that rise with the number of
// children. No credit amount is worked out.

#include <string_view>

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

// Forms the family income first when no step has formed it yet (it is
// exactly 0), from the filer's and the spouse's net incomes. Prints the
// verdict on the running screen.
void GstCreditCheck(Session& s);

// The dependent children claimed on line 304, infirm children included.
double gst_children(const TaxReturn& r);

// The verdict, gst_may_qualify: favourable (1) for a family income below
// 34,000; or below 36,000 with at least 1 child, 38,500 with 2, 40,500
// with 3, 42,500 with 4; or any income with 5 or more.
void ComputeGstVerdict(TaxReturn& r, const TaxYearParameters& year);

// The verdict as the GST screen words it.
inline constexpr std::string_view kGstMayQualify = "YOU MAY QUALIFY FOR A GST CREDIT";
inline constexpr std::string_view kGstMayNotQualify = "POSSIBLY, YOU MAY *NOT* QUALIFY FOR A GST CREDIT";

}  // namespace quill
