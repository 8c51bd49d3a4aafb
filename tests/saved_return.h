#pragma once
// A return as it stands when saved: stamped with the fixed clock's moment,
// named, and of the GENERAL form.

#include <string>

#include "model/tax_return.h"

namespace quill::testing {

inline TaxReturn stamped_return(std::string stored_name) {
  TaxReturn r;
  r.saved_date = "04-30-1993";
  r.saved_time = "12:00:00";
  r.data_file_name = std::move(stored_name);
  r.return_form = "GENERAL";
  return r;
}

}  // namespace quill::testing
