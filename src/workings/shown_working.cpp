/*
 * Turns recorded workings into text for a screen. listed_figures walks the catalogue in the form's
 * order and gives each row the index of its latest working; that index, with the same workings, is
 * what shown_working takes to build the full account of one figure. Reader does the building and
 * keeps only references to the workings and the year, so both must outlive it. It goes over a
 * figure's arithmetic more than once: as words, then as numbers read back from the amounts as
 * printed, to decide whether a second line with four decimal places is needed.
 */
#include "workings/shown_working.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "model/cents.h"
#include "text_format/amount_mask.h"
#include "workings/expression.h"
#include "workings/figure_catalogue.h"
#include "workings/written_working.h"
#include "year/year_amount_names.h"

namespace quill {
namespace {

// The fractions of a cent a figure keeps, written out: an amount to four
// places, with its dollar sign where the form shows one.
constexpr AmountMask kFourPlaces = AmountMask::parse("$$###,###,###,###.####");
constexpr AmountMask kFourPlacesPlain = AmountMask::parse("###,###,###,###.####");

// The number an amount shown stands for: its digits, point and sign.
double value_of_shown(std::string_view shown) {
  // Dropping everything else lets from_chars read a grouped amount: "$1,234.50" becomes "1234.50"
  // and gives 1234.5. A text without digits leaves the value at 0.
  std::string digits;
  for (const char c : shown)
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') digits += c;
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// A rate as the rule writes it: 17%, 4.5%.
std::string percent(double rate) {
  char text[32];
  // Four decimals hide the binary noise of the multiplication. The point they bring also stops the
  // stripping of zeros below: 0.2 gives "20.0000", then "20.", then "20", never "2".
  std::snprintf(text, sizeof text, "%.4f", rate * 100);
  std::string out = text;
  out.erase(out.find_last_not_of('0') + 1);
  if (out.back() == '.') out.pop_back();
  return out + "%";
}

// "Total (line 335)" under the name "335" is "Total": the line number is
// the name's own. Under "Schedule 2 line 12", "(line 12)" goes likewise.
std::string without_own_line(std::string text, std::string_view name) {
  text = single_spaced(text);
  if (!text.ends_with(")")) return text;
  const std::size_t open = text.rfind(" (line ");
  if (open == std::string::npos) return text;
  const std::string_view line = std::string_view(text).substr(open + 7, text.size() - open - 8);
  if (name != line && !name.ends_with(" line " + std::string(line))) return text;
  text.erase(open);
  return text;
}

// A line of words, with an amount or an answer on its right.
WorkingLine words(std::string text, std::string right = {}) {
  WorkingLine line;
  line.text = std::move(text);
  line.right = std::move(right);
  return line;
}

// A step that is neither a leaf nor a rounding is taken to have two operand steps, in a and b. An
// operation without operands has to be listed here, or the walks below would follow its fields as
// step indexes. A rounding is not listed because its a is a step but its b is the kind of
// rounding; callers test for it themselves.
bool is_leaf(WorkingOp op) {
  switch (op) {
    case WorkingOp::figure:
    case WorkingOp::year_amount:
    case WorkingOp::number:
    case WorkingOp::rate:
    case WorkingOp::typed:
    case WorkingOp::earlier:
      return true;
    default:
      return false;
  }
}

// Finds the year's amount by its place within the parameters, measured against one default-built
// object kept for all calls. Null when no named amount lies there, which callers must allow for.
const YearAmountName* year_amount_at(std::uint32_t place) {
  static const TaxYearParameters probe{};
  for (const YearAmountName& name : year_amount_names())
    if (place_of(probe, name.amount) == place) return &name;
  return nullptr;
}

// Does a recorded rounding again on another value. Three decimals: 1.2346 becomes 1234.6, then
// 1235, then 1.235. Single precision goes through float and back. A kind that is not listed leaves
// the value as it is.
double rounded_as(WorkingRounding how, double value) {
  switch (how) {
    case WorkingRounding::to_the_cent:
      return round_to_cent(value);
    case WorkingRounding::to_three_decimals:
      return std::round(value * 1000) / 1000;
    case WorkingRounding::to_single_precision:
      return double(float(value));
  }
  return value;
}

// A working read for the screen, with the year's masks and names.
class Reader {
 public:
  Reader(const Workings& workings, const YearParameters& year) : workings_(workings), year_(year) {}

  // The index must be that of a recorded working; it is not checked here, so kNoIndex must not be
  // passed. A typed figure returns early, before its rule, branches or root step are read.
  ShownWorking shown(std::uint32_t index) const {
    const FigureWorking& working = workings_.recorded()[index];
    ShownWorking out;
    const CatalogueEntry* entry = catalogued_at(working.place);
    out.title = entry != nullptr ? line_name(entry->figure->name) + "  " + listed_caption(*entry)
                                 : "The figure at " + std::to_string(working.place);
    out.shown = shown_amount(mask_of_figure(working.place), working.figure);
    if (working.typed()) {
      out.lines.push_back(words("Typed in answer to the question"));
      out.lines.push_back(words(single_spaced(workings_.text_at(working.question))));
      out.answer = working.answer;
      return out;
    }
    out.lines.push_back(words("Rule: " + std::string(working.rule)));
    std::vector<const WorkingBranch*> branches;
    // Each branch links to the one around it, so the walk goes from the innermost outwards and the
    // list is reversed to read from the outside in.
    for (std::uint32_t b = working.branch; b != kNoIndex; b = workings_.branch_at(b).outer)
      branches.push_back(&workings_.branch_at(b));
    std::reverse(branches.begin(), branches.end());
    for (const WorkingBranch* branch : branches) out.lines.push_back(branch_line(*branch));

    add_arithmetic(working, out);
    std::vector<WorkingLine> used;
    std::vector<std::pair<WorkingOp, std::uint32_t>> seen;
    collect_used(working.root, used, seen);
    // The tests share `seen` with the arithmetic, so a figure used in both is listed once, at its
    // place in the arithmetic.
    for (const WorkingBranch* branch : branches)
      if (branch->test != kNoIndex) collect_used(branch->test, used, seen);
    if (!used.empty()) {
      out.lines.push_back(words("Figures used:"));
      for (WorkingLine& line : used) out.lines.push_back(std::move(line));
    }
    return out;
  }

  // The arithmetic, where it is more than one amount: that of the figure,
  // or for a figure rounded, that before the rounding, in the amounts as
  // shown. Those are rounded to the cent, and the figures keep what lies
  // below it, so that the arithmetic shown can be a cent off: then the
  // same to four places.
  void add_arithmetic(const FigureWorking& working, ShownWorking& out) const {
    const WorkingStep& root = workings_.step_at(working.root);
    const bool rounded = root.op == WorkingOp::rounded;
    // For a rounded figure the arithmetic is the step under the root, and root.b is read as the
    // kind of rounding, not as a step.
    const std::uint32_t arithmetic = rounded ? root.a : working.root;
    const WorkingStep& top = workings_.step_at(arithmetic);
    // One amount, or a value already rounded, leaves no sum to write out.
    if (is_leaf(top.op) || top.op == WorkingOp::rounded) return;
    const std::string rounding = rounded ? ", " + std::string(rounding_words(static_cast<WorkingRounding>(root.b))) : "";
    out.lines.push_back(words(
        "Worked out: " + spoken_expression(workings_, arithmetic, [this](const WorkingStep& s) { return shown_leaf(s); }) +
            rounding,
        out.shown));
    double from_shown = shown_arithmetic(arithmetic);
    // The same rounding has to be applied before the comparison, or a figure rounded by its rule
    // would be compared with an unrounded one.
    if (rounded) from_shown = rounded_as(static_cast<WorkingRounding>(root.b), from_shown);
    // Compares the printed texts, so a difference too small to print adds no line. Amounts of
    // 1.004 and 1.004 print as 1.00 and 1.00, which make 2.00, while their sum of 2.008 prints as
    // 2.01: there the second line is needed. Dividing by an amount that prints as 0.00 gives no
    // finite result, and no second line.
    if (!std::isfinite(from_shown) || shown_amount(mask_of_figure(working.place), from_shown) == out.shown) return;
    out.lines.push_back(words(
        "The cents shown do not add up: kept to four places, " +
        spoken_expression(workings_, arithmetic, [this](const WorkingStep& s) { return four_places_leaf(s); }) +
        " = " + four_places(mask_of_figure(working.place), top.value) + rounding));
  }

  std::string listed_caption(const CatalogueEntry& entry) const {
    return without_own_line(figure_caption(entry, year_), entry.figure->name);
  }

  const AmountMask& mask_of_figure(std::uint32_t place) const {
    const CatalogueEntry* entry = catalogued_at(place);
    // The arrows bind before the .* operator, so the figure's mask member is fetched first and
    // then applied to the year. The reference returned points into the year's parameters.
    return entry != nullptr ? year_.*entry->figure->mask : year_.mask_amount;
  }

 private:
  WorkingLine branch_line(const WorkingBranch& branch) const {
    // A branch that turned on a question shows the question's text; any other shows the rule's own
    // words.
    std::string text = single_spaced(branch.question != kNoIndex ? std::string_view(workings_.text_at(branch.question))
                                                                 : branch.words);
    if (branch.test != kNoIndex)
      text += ": " + spoken_expression(workings_, branch.test, [this](const WorkingStep& s) { return shown_leaf(s); });
    return words(std::move(text), branch.holds ? "Yes" : "No");
  }

  // The figures and amounts the arithmetic at `index` used, each once, in
  // the order it first used them; numbers and rates are the rule's own.
  void collect_used(std::uint32_t index, std::vector<WorkingLine>& used,
                    std::vector<std::pair<WorkingOp, std::uint32_t>>& seen) const {
    // Goes depth first with the left operand before the right, which gives the order of first use.
    const WorkingStep& step = workings_.step_at(index);
    if (step.op == WorkingOp::rounded) {
      collect_used(step.a, used, seen);
      return;
    }
    if (!is_leaf(step.op)) {
      collect_used(step.a, used, seen);
      collect_used(step.b, used, seen);
      return;
    }
    if (step.op == WorkingOp::number || step.op == WorkingOp::rate) return;
    // The operation is part of the key, so a place read both as it stands and as worked out before
    // gets a row for each.
    const std::pair<WorkingOp, std::uint32_t> key{step.op, step.a};
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return;
    seen.push_back(key);
    used.push_back(used_line(step));
  }

  WorkingLine used_line(const WorkingStep& step) const {
    WorkingLine line = words({}, shown_leaf(step));
    line.used = true;
    switch (step.op) {
      case WorkingOp::figure:
      case WorkingOp::earlier: {
        const CatalogueEntry* entry = catalogued_at(step.a);
        const std::string name = entry != nullptr ? std::string(entry->figure->name) : std::to_string(step.a);
        // A plain figure opens its latest working; an earlier one opens the working its step
        // recorded in b, since the place may have been worked out again afterwards.
        line.opens = step.op == WorkingOp::figure ? workings_.latest(step.a) : step.b;
        const FigureWorking* then = line.opens != kNoIndex ? &workings_.recorded()[line.opens] : nullptr;
        const bool typed = then != nullptr && then->typed();
        // A typed figure is described by the question it answered instead of its caption. This
        // local hides the function words() for the rest of the case.
        const std::string words = typed ? without_own_line(workings_.text_at(then->question), name)
                                  : entry != nullptr ? listed_caption(*entry)
                                                     : std::string();
        if (step.op == WorkingOp::figure)
          line.text = line_name(name) + "  " + words;
        else
          line.text = line_name(name) + (typed ? " as typed: " : " as worked out before: ") + words;
        return line;
      }
      case WorkingOp::typed:
        line.text = single_spaced(workings_.text_at(step.a));
        return line;
      // Only year amounts get here, as collect_used has already turned away numbers and rates and
      // gone through roundings to what lies beneath.
      default: {
        const YearAmountName* name = year_amount_at(step.a);
        line.text = name != nullptr ? std::string(name->name) : "An amount of the year";
        return line;
      }
    }
  }

  // How a leaf is shown: through the mask of its figure, as an amount of
  // money, or as the rule writes a number or a rate.
  const AmountMask* mask_of_leaf(const WorkingStep& step) const {
    // Null means that no mask applies and shown_leaf writes the value exactly. The tax year needs
    // this, or it would print like a sum of money.
    switch (step.op) {
      case WorkingOp::figure:
      case WorkingOp::earlier:
        return &mask_of_figure(step.a);
      case WorkingOp::year_amount:
        return year_amount_at(step.a) != nullptr && year_amount_at(step.a)->amount == &TaxYearParameters::tax_year
                   ? nullptr
                   : &year_.mask_amount;
      case WorkingOp::typed:
        return &year_.mask_amount;
      case WorkingOp::rounded:
        return static_cast<WorkingRounding>(step.b) == WorkingRounding::to_three_decimals ? nullptr
                                                                                          : &year_.mask_amount;
      default:
        return nullptr;
    }
  }

  std::string shown_leaf(const WorkingStep& step) const {
    // A rate has no mask, so without this test 0.17 would be written as a bare number instead of
    // 17%.
    if (step.op == WorkingOp::rate) return percent(step.value);
    const AmountMask* mask = mask_of_leaf(step);
    return mask != nullptr ? shown_amount(*mask, step.value) : exact_number(step.value);
  }

  std::string four_places_leaf(const WorkingStep& step) const {
    const AmountMask* mask = mask_of_leaf(step);
    return mask != nullptr ? four_places(*mask, step.value) : shown_leaf(step);
  }

  static std::string four_places(const AmountMask& mask, double value) {
    // The dollar sign follows the figure's own mask, whether that sign floats or stands fixed.
    return shown_amount(mask.floating_dollar || mask.literal_dollar ? kFourPlaces : kFourPlacesPlain, value);
  }

  // The arithmetic at `index` done again on the amounts as they are shown.
  double shown_arithmetic(std::uint32_t index) const {
    const WorkingStep& step = workings_.step_at(index);
    // Stops at an inner rounding as at a leaf and takes its result as printed. A masked amount is
    // read back from its text, so 1.004 counts as 1.00 when its mask shows cents; a value without
    // a mask is used in full.
    if (is_leaf(step.op) || step.op == WorkingOp::rounded) {
      if (step.op == WorkingOp::rate) return value_of_shown(percent(step.value)) / 100;
      return mask_of_leaf(step) != nullptr ? value_of_shown(shown_leaf(step)) : step.value;
    }
    const double a = shown_arithmetic(step.a), b = shown_arithmetic(step.b);
    switch (step.op) {
      case WorkingOp::plus:
        return a + b;
      case WorkingOp::minus:
        return a - b;
      case WorkingOp::times:
        return a * b;
      case WorkingOp::divided_by:
        return a / b;
      case WorkingOp::lesser_of:
        return b < a ? b : a;
      case WorkingOp::greater_of:
        return a < b ? b : a;
      default:
        return step.value;
    }
  }

  const Workings& workings_;
  const YearParameters& year_;
};

}  // namespace

std::string line_name(std::string_view name) {
  const bool t1_line = !name.empty() && name.front() >= '0' && name.front() <= '9' &&
                       name.find_first_not_of("0123456789 or") == std::string_view::npos;
  return t1_line ? "Line " + std::string(name) : std::string(name);
}

std::vector<ListedFigure> listed_figures(const Workings& workings, const YearParameters& year) {
  const Reader reader(workings, year);
  std::vector<ListedFigure> rows;
  std::optional<FigureGroup> group;
  for (const CatalogueEntry& entry : figure_catalogue()) {
    const std::uint32_t index = workings.latest(entry.place);
    if (index == kNoIndex) continue;
    // The group starts empty, so the first figure listed always gets a heading. Figures without a
    // working were skipped above, so a group with none gets no heading. One heading per group
    // relies on the catalogue keeping each group's figures together.
    if (group != entry.group) {
      group = entry.group;
      ListedFigure heading;
      heading.heading = group_title(entry.group);
      rows.push_back(std::move(heading));
    }
    rows.push_back({.heading = {},
                    .name = std::string(entry.figure->name),
                    .caption = reader.listed_caption(entry),
                    .shown = shown_figure(entry, workings.recorded()[index].figure, year),
                    .working = index});
  }
  return rows;
}

ShownWorking shown_working(const Workings& workings, std::uint32_t index, const YearParameters& year) {
  return Reader(workings, year).shown(index);
}

}  // namespace quill
