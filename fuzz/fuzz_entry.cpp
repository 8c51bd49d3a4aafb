// libFuzzer target for what a person can type: amounts, text items, and the
// same bytes as keys into a typed line of the console and as a key script.
// Nothing may crash, hang, or give a number the screens cannot show.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/amount_mask.h"
#include "console/console.h"
#include "console/typed_entry.h"
#include "console/unwind.h"
#include "platform/key_script.h"
#include "platform/scripted_terminal.h"

namespace {

constexpr quill::AmountMask kAmount = quill::AmountMask::parse("$$###,###.##");

void require(bool condition) {
  if (!condition) __builtin_trap();
}

bool shows_cleanly(const std::string& text) {
  return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const double amount = quill::parse_amount(line);
  require(std::isfinite(amount) && std::fabs(amount) < quill::kLargestTypedAmount);
  require(shows_cleanly(quill::format_amount(kAmount, amount)));

  const std::string item = quill::parse_text_item(line);
  require(item.size() <= line.size());

  // The bytes as keys typed into an amount entry, ended by Enter; the
  // first 300 are plenty, as a line holds 255 characters.
  std::vector<quill::ScriptStep> keys;
  for (char32_t ch : quill::from_utf8(line.substr(0, 300))) keys.push_back({quill::ScriptStep::Kind::key, quill::Key::character(ch), {}});
  keys.push_back({quill::ScriptStep::Kind::key, quill::Key::character(quill::ascii::enter), {}});
  quill::ScriptedTerminal terminal(std::move(keys), /*keep_snapshots=*/false);
  quill::Console console(terminal);
  console.arm_escape_trap();
  try {
    const double typed = console.input_amount("$");
    require(std::isfinite(typed) && std::fabs(typed) < quill::kLargestTypedAmount);
  } catch (const quill::EscapeToMenu&) {
  } catch (const quill::ProgramEnd&) {
  }

  try {
    (void)quill::parse_key_script(line);
  } catch (const quill::KeyScriptError&) {
  }
  return 0;
}
