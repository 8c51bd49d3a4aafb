// libFuzzer target for the data-file reader: any bytes at all, as a damaged
// or hand-written file might hold. Nothing may crash or hang; nothing read
// may be infinite or not a number; no list may hold more entries than the
// bytes could carry; and a file read and written again must read back to
// the same bytes once more.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "storage/data_file_fields.h"
#include "storage/data_file_reader.h"
#include "storage/data_file_writer.h"

namespace {

constexpr std::string_view kVersion = "VERSION 92.2";

void require(bool condition) {
  if (!condition) __builtin_trap();
}

void require_finite(const quill::TaxReturn& r) {
  for (const quill::DataField& f : quill::fixed_records()) {
    if (f.kind == quill::DataField::Kind::amount) require(std::isfinite(r.*f.amount));
    if (f.kind == quill::DataField::Kind::flag) require(std::isfinite(r.*f.flag));
    if (f.kind == quill::DataField::Kind::bond) require(std::isfinite((r.*f.series).*f.bond));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  quill::TaxReturn r;
  const quill::DataFileRead read = quill::read_data_file(bytes, kVersion, r);
  require_finite(r);
  quill::for_each_list(r, [&](double, const auto& list) {
    require(list.size() <= size / 4);
    for (const auto& entry : list) require(std::isfinite(entry.income) && std::isfinite(entry.claim));
  });
  if (read.outcome != quill::DataFileOutcome::read) return 0;

  const std::string written = quill::write_data_file(r, kVersion);
  quill::TaxReturn again;
  require(quill::read_data_file(written, kVersion, again).outcome == quill::DataFileOutcome::read);
  require(quill::write_data_file(again, kVersion) == written);
  return 0;
}
