#pragma once
// What every step of the program works on: the console, the machine's
// devices, the year's parameters, the return being prepared and the data
// drive. Procedures take the session as their one argument.

#include <optional>
#include <string>

#include "console/console.h"
#include "model/tax_return.h"
#include "platform/device_failure.h"
#include "platform/platform.h"
#include "year/year_parameters.h"

namespace quill {

struct Session {
  Console& console;
  Platform& platform;
  YearParameters year = LoadYearParameters();
  TaxReturn ret{};
  // "A:" to "F:", or empty before the user has chosen one. The one value
  // that survives a main-loop pass.
  std::string data_drive{};
  // The last return worked out in an earlier pass, as the pass after it
  // cleared it: what a run of the program leaves for its workings to be
  // read (quill-replay --workings).
  TaxReturn last_worked_out{};
  // The failure whose error screen the program ended at, waiting for its
  // key (a key script that ran out there): what the failed step was to do
  // was not done.
  std::optional<DeviceFailure> ended_at_fault{};
};

}  // namespace quill
