/*
 * Writes one JSON object per line of output for each catalogued figure that has a working, in the
 * catalogue's order. The helpers return finished JSON text, which Object joins under its keys, so
 * a value must be quoted or formatted before it is handed over. Keys that do not apply are left
 * out, not written empty.
 */
#include "workings/workings_json.h"

#include <cmath>
#include <cstdio>

#include "workings/expression.h"
#include "workings/figure_catalogue.h"
#include "workings/written_working.h"

namespace quill {
namespace {

// A JSON string: quotes, backslashes and control characters escaped; the
// rest (UTF-8) as it is.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      // The cast matters where char is signed: a UTF-8 byte above 0x7f would be negative and be
      // escaped as a control character.
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Room for the six characters of an escape and the closing null.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A JSON number, exactly; JSON has none for what is not finite.
std::string number(double value) { return std::isfinite(value) ? exact_number(value) : "null"; }

// Builds an object in the order of the calls. Only the key is quoted here. The opening brace comes
// with the first field, so at least one must be added before text(), which moves the contents out
// and ends the object's use.
class Object {
 public:
  Object& field(std::string_view key, const std::string& json) {
    out_ += out_.empty() ? "{" : ", ";
    out_ += quoted(key) + ": " + json;
    return *this;
  }
  std::string text() && { return std::move(out_) + "}"; }

 private:
  std::string out_;
};

std::string names_of(const std::vector<std::uint32_t>& places) {
  std::string out = "[";
  for (const std::uint32_t place : places) {
    // A size above 1 means that something follows the opening bracket, so a comma is due.
    if (out.size() > 1) out += ", ";
    const CatalogueEntry* entry = catalogued_at(place);
    // The fallback name is a temporary that quoted() only views; it lasts to the end of this
    // statement, so the choice must not be moved into a string_view variable.
    out += quoted(entry != nullptr ? entry->figure->name : "field at " + std::to_string(place));
  }
  return out + "]";
}

std::string branches_of(const std::vector<WrittenBranch>& branches) {
  std::string out = "[";
  for (const WrittenBranch& b : branches) {
    if (out.size() > 1) out += ", ";
    Object branch;
    branch.field("when", quoted(single_spaced(b.words))).field("holds", b.holds ? "true" : "false");
    if (!b.test.empty()) branch.field("test", quoted(b.test));
    out += std::move(branch).text();
  }
  return out + "]";
}

}  // namespace

std::vector<std::string> workings_json_lines(const TaxReturn& r, const YearParameters& year) {
  std::vector<std::string> lines;
  for (const CatalogueEntry& entry : figure_catalogue()) {
    const FigureWorking* working = r.workings.of(entry.place);
    if (working == nullptr) continue;
    const WrittenWorking written = written_working(r.workings, *working);
    Object line;
    line.field("line", quoted(entry.figure->name))
        .field("caption", quoted(single_spaced(figure_caption(entry, year))))
        .field("figure", number(working->figure))
        .field("shown", quoted(shown_figure(entry, working->figure, year)));
    // "typed" appears only on typed figures; a computed one is told by the lack of it and carries
    // its rule and expression instead.
    if (working->typed()) {
      line.field("typed", "true").field("question", quoted(single_spaced(written.question)));
    } else {
      line.field("rule", quoted(written.rule))
          .field("uses", names_of(written.uses))
          .field("expression", quoted(written.expression));
      if (!written.branches.empty()) line.field("branch", branches_of(written.branches));
      // "unrounded" holds the expression before the rounding, and both keys appear together or not
      // at all.
      if (written.rounding)
        line.field("rounded", quoted(rounding_words(*written.rounding))).field("unrounded", quoted(written.unrounded));
    }
    lines.push_back(std::move(line).text());
  }
  return lines;
}

}  // namespace quill
