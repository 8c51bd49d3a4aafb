/*
 * Builds the whole data file in memory as one string, following the same field table and list
 * order as the reader. RecordWriter places the commas, quotes and line ends, while write_data_file
 * chooses the values. Changing the order on one side only would make files unreadable.
 */
#include "storage/data_file_writer.h"

#include <algorithm>

#include "storage/data_file_fields.h"
#include "text_format/code_page_437.h"
#include "text_format/plain_number.h"

namespace quill {
namespace {

class RecordWriter {
 public:
  void text(std::string_view utf8) {
    std::string bytes = to_code_page_437(utf8);
    // A double quote inside a text would end the field early when read back, so it becomes an
    // apostrophe. It is done after the conversion, on the bytes actually written.
    std::replace(bytes.begin(), bytes.end(), '"', '\'');
    quoted(bytes);
  }
  void quoted(std::string_view bytes) {
    separate();
    out_ += '"';
    out_ += bytes;
    out_ += '"';
  }
  void number(double value) {
    separate();
    out_ += plain_digits(value, 15);
  }
  void end_record() {
    out_ += "\r\n";
    first_ = true;
  }
  std::string take() { return std::move(out_); }

 private:
  void separate() {
    // The comma goes before every field except a record's first: text A and number 5 give "A",5
    // and no trailing comma.
    if (!first_) out_ += ',';
    first_ = false;
  }
  std::string out_;
  bool first_ = true;
};

}  // namespace

std::string write_data_file(const TaxReturn& ret, std::string_view version_text) {
  RecordWriter out;
  for (const DataField& field : fixed_records()) {
    switch (field.kind) {
      case DataField::Kind::text:
        out.text(ret.*field.text);
        break;
      case DataField::Kind::version:
        out.text(version_text);
        break;
      case DataField::Kind::marker:
        // Skips the conversion in text() so the marker's control characters go out unchanged.
        out.quoted(kRecordMarker);
        break;
      case DataField::Kind::amount:
        out.number(ret.*field.amount);
        break;
      case DataField::Kind::flag:
        out.number(ret.*field.flag);
        break;
      case DataField::Kind::bond:
        out.number((ret.*field.series).*field.bond);
        break;
      case DataField::Kind::reserved:
        out.number(0);
        break;
      case DataField::Kind::end_record:
        out.end_record();
        break;
    }
  }
  // An entry the count promises but the list lacks is written empty.
  for_each_list(ret, [&](double count, const auto& list) {
    using Entry = typename std::decay_t<decltype(list)>::value_type;
    // The count rules, not the list's size: entries beyond it are not saved. A count of 2.5 writes
    // two records even if the list holds one.
    for (std::size_t i = 0; i < list_length(count); ++i) {
      const Entry entry = i < list.size() ? list[i] : Entry{};
      out.text(entry.name);
      out.number(entry.income);
      out.number(entry.claim);
      out.quoted(kRecordMarker);
      out.end_record();
    }
  });
  out.quoted(kRecordMarker);
  out.end_record();
  return out.take();
}

}  // namespace quill
