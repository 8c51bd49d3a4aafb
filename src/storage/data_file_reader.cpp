/*
 * Rebuilds a return by walking the bytes once from front to back, with the field table deciding
 * what each value is and where it goes. FieldReader holds the position, and each read consumes a
 * field and its separator, so reads must follow the written order exactly. Running out of bytes
 * throws EndsTooEarly, which read_data_file catches and turns into an outcome. The return is
 * filled in place, so after a failed read it may hold a mixture of new and earlier values.
 */
#include "storage/data_file_reader.h"

#include "storage/data_file_fields.h"
#include "text_format/code_page_437.h"
#include "text_format/typed_entry.h"

namespace quill {
namespace {

// Thrown when the bytes run out before a field.
struct EndsTooEarly {};

// Only views the bytes, so the buffer must outlive the reader.
class FieldReader {
 public:
  explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

  std::string text() {
    start_field();
    std::string raw;
    if (peek() == '"') {
      ++at_;
      // Without a closing quote the text takes all the remaining bytes, and the next field then
      // ends the read as too early.
      const std::size_t close = bytes_.find('"', at_);
      raw = bytes_.substr(at_, close - at_);
      at_ = close == std::string_view::npos ? bytes_.size() : close + 1;
      skip_blanks();
      skip_separator();
    } else {
      // An unquoted text runs to the next comma or line end, blanks
      // before that included; only line feeds and tabs are dropped.
      for (; at_ < bytes_.size() && !is_separator(bytes_[at_]); ++at_)
        if (bytes_[at_] != '\n' && bytes_[at_] != '\t') raw += bytes_[at_];
      skip_separator();
    }
    return from_code_page_437(raw);
  }

  double number() {
    start_field();
    const std::size_t begin = at_;
    while (at_ < bytes_.size() && !is_separator(bytes_[at_]) && bytes_[at_] != ' ' && bytes_[at_] != '\n') ++at_;
    // Two commas in a row enclose an empty field: in "5,,7" the second read parses an empty text,
    // and the third gives 7.
    const double value = parse_amount(bytes_.substr(begin, at_ - begin));
    skip_blanks();
    skip_separator();
    return value;
  }

 private:
  // Has no bounds check; start_field must have succeeded just before.
  char peek() const { return bytes_[at_]; }
  static bool is_separator(char c) { return c == ',' || c == '\r'; }

  void skip_blanks() {
    while (at_ < bytes_.size() && bytes_[at_] == ' ') ++at_;
  }
  // Blanks and the line feeds of earlier line ends, then there must be a
  // field.
  void start_field() {
    while (at_ < bytes_.size() && (bytes_[at_] == ' ' || bytes_[at_] == '\n')) ++at_;
    // A final separator does not supply another field: after "5," the next read throws.
    if (at_ >= bytes_.size()) throw EndsTooEarly{};
  }
  // One comma, or one line end.
  void skip_separator() {
    if (at_ >= bytes_.size()) return;
    if (bytes_[at_] == ',' || bytes_[at_] == '\n') {
      ++at_;
    } else if (bytes_[at_] == '\r') {
      ++at_;
      // CR LF counts as one separator, so the line feed is consumed along with its CR.
      if (at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
    }
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

template <class Entry>
Entry read_entry(FieldReader& in) {
  Entry entry;
  entry.name = in.text();
  entry.income = static_cast<float>(in.number());
  entry.claim = static_cast<float>(in.number());
  in.text();  // the record marker
  return entry;
}

}  // namespace

DataFileRead read_data_file(std::string_view bytes, std::string_view version_text, TaxReturn& ret) {
  DataFileRead result;
  FieldReader in(bytes);
  try {
    for (const DataField& field : fixed_records()) {
      switch (field.kind) {
        case DataField::Kind::text:
          ret.*field.text = in.text();
          break;
        case DataField::Kind::version:
          result.file_version_text = in.text();
          break;
        case DataField::Kind::marker:
          // Read and discarded, to move past the field without checking its content.
          in.text();
          break;
        case DataField::Kind::amount:
          ret.*field.amount = in.number();
          break;
        case DataField::Kind::flag:
          ret.*field.flag = static_cast<float>(in.number());
          break;
        case DataField::Kind::bond:
          (ret.*field.series).*field.bond = in.number();
          break;
        case DataField::Kind::reserved:
          in.number();
          break;
        case DataField::Kind::end_record:
          break;
      }
    }
    // Checked only after the fixed records, so a short file of another version is reported as
    // ending too early. On a mismatch the lists in ret are left as they were.
    if (result.file_version_text != version_text) {
      result.outcome = DataFileOutcome::other_version;
      return result;
    }
    for_each_list(ret, [&](double count, auto& list) {
      using Entry = typename std::decay_t<decltype(list)>::value_type;
      // Drops earlier entries so that the list holds only this file's records. A list not reached
      // before the bytes run out is not cleared.
      list.clear();
      for (std::size_t i = 0; i < list_length(count); ++i) list.push_back(read_entry<Entry>(in));
    });
    in.text();  // the closing record's marker
    result.outcome = DataFileOutcome::read;
  } catch (const EndsTooEarly&) {
    result.outcome = DataFileOutcome::ends_too_early;
  }
  return result;
}

}  // namespace quill
