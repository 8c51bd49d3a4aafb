#pragma once
// The blocks both printouts share: the banner that opens page 1, the GST
// block after it, the dependent children of line 304 and the two lines of
// the donations credit.

#include <span>
#include <string_view>

#include "print/line_builder.h"
#include "print/print_rows.h"
#include "screen/session.h"

namespace quill {

// The two lines of the donations credit under the total of gifts: the first
// amount (line 345) at 17% and the rest at 29%, each amount at column 40 and
// its credit at 67. `rest` names the line the rest is taken from, the total
// of gifts: "Subtract line 345 from 344" on the T1 GENERAL, whose line 344
// adds the gifts to Canada or a province (line 342) to line 340, and "...
// from 340" on the T1 SPECIAL, which has no line 342 and prints no line 344.
constexpr std::array<PrintRow, 2> donations_credit_rows(std::string_view rest) {
  using namespace items;
  return {{{col(13), text("First amount    (line 345)"), col(40), amount(&TaxReturn::donations_first),
            text(" credit at 17%"), col(67), amount(&TaxReturn::donations_credit_first)},
           {col(13), text(rest), col(40), amount(&TaxReturn::donations_balance), text(" credit at 29%"),
            col(67), amount(&TaxReturn::donations_credit_balance)}}};
}

// 20 lines: the data file's name with the date and time it was saved, the
// framed title, the working-copy notice, two empty lines.
void BannerPrint(Session& s, LineBuilder& out);

// 6 lines: the GST credit application's number of children and spouse's
// net income.
void GstBlockPrint(Session& s, LineBuilder& out);

// The children and infirm children claimed on line 304, with their total.
void ChildrenBlockPrint(Session& s, LineBuilder& out);

// One dependant: `label` ("For dependant "), the name, then at column 35
// "income is " and the income, at column 60 "Claim " and at 67 the claim.
// A name that ends past column 34 moves the income to the next line.
void dependant_line(const Session& s, LineBuilder& out, std::string_view label, std::string_view name,
                    float income, float claim);

// The first `count` people of `people` (entries 1 to the count), one line
// each, with `empty_after` empty lines after each.
template <class Person>
void dependant_lines(const Session& s, LineBuilder& out, std::string_view label, std::span<const Person> people,
                     double count, int empty_after = 0) {
  for (std::size_t i = 1; i <= people.size() && static_cast<double>(i) <= count; ++i) {
    const Person& person = people[i - 1];
    dependant_line(s, out, label, person.name, person.income, person.claim);
    out.empty_lines(empty_after);
  }
}

}  // namespace quill
