#pragma once
// What the data file holds, field by field: one table that both the writer
// and the reader follow, so the two cannot drift apart.
//
// The file is text in the DOS character set, one record a line ended by
// CR LF, fields separated by single commas. Records 1 to 47 are fixed; then
// the four lists (dependent children, infirm children, and the younger and
// older dependants of Schedule 6) follow their counts, one record an entry;
// a closing record with one marker ends the file.

#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "model/tax_return.h"

namespace quill {

struct DataField {
  enum class Kind {
    text,        // a text of the return, between double quotes
    version,     // the program's version text (read back separately)
    marker,      // the record marker: a fixed text that is never examined
    amount,      // a double-precision amount
    flag,        // a single-precision flag or amount
    bond,        // an amount of one savings-bond series
    reserved,    // a number always written as 0
    end_record,  // not a field: the record ends here
  };
  Kind kind = Kind::end_record;
  std::string TaxReturn::*text = nullptr;
  double TaxReturn::*amount = nullptr;
  float TaxReturn::*flag = nullptr;
  CsbSeriesEntry TaxReturn::*series = nullptr;
  double CsbSeriesEntry::*bond = nullptr;
};

// Records 1 to 47, in the order written, each closed by an end_record.
std::span<const DataField> fixed_records();

// The content of the record marker: CR, the thirty characters
// ",1,0,1,1,0,1,0,1,0,1,1,1,0,0,1", BS, BS and BEL.
inline constexpr std::string_view kRecordMarker = "\r,1,0,1,1,0,1,0,1,0,1,1,1,0,0,1\b\b\a";

// How many list records a count gives: the whole numbers from 1 that fit
// under it, so none for a count below 1 and two for 2.5.
inline std::size_t list_length(double count) {
  return count >= 1 && std::isfinite(count) ? static_cast<std::size_t>(std::floor(count)) : 0;
}

// The four lists in file order, each with its count: `visit(count, list)`.
// An entry of each list is a name, an income and a claim.
template <class Return, class Visit>
void for_each_list(Return& ret, Visit&& visit) {
  visit(ret.children_count, ret.children);
  visit(ret.infirm_children_count, ret.infirm_children);
  visit(ret.sched6_young_count, ret.sched6_young_dependants);
  visit(ret.sched6_older_count, ret.sched6_older_dependants);
}

}  // namespace quill
