// libFuzzer target for what a person can type: amounts, text items, the
// same bytes as keys into a typed line of the console, as a key script, as
// the answers to the dependent-children dialogue (counts, names, incomes),
// and as the bytes a terminal sends to the key decoder. Nothing may crash,
// hang, or give a number the screens cannot show or a key that is no key.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "answers_notation/notation.h"
#include "both_forms/dependant_claims.h"
#include "both_forms/dependent_children.h"
#include "console/console.h"
#include "console/unwind.h"
#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/memory_drives.h"
#include "platform/memory_printer.h"
#include "platform/scripted_terminal.h"
#include "screen/session.h"
#include "text_format/amount_mask.h"
#include "text_format/typed_entry.h"
#include "text_mode/key_decoder.h"

namespace {

constexpr quill::AmountMask kAmount = quill::AmountMask::parse("$$###,###.##");

void require(bool condition) {
  if (!condition) __builtin_trap();
}

bool shows_cleanly(const std::string& text) {
  return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

std::vector<quill::ScriptStep> keys_of(std::string_view bytes) {
  std::vector<quill::ScriptStep> keys;
  for (char32_t ch : quill::from_utf8(bytes)) {
    if (ch == U'\n') ch = quill::ascii::enter;
    keys.push_back({quill::ScriptStep::Kind::key, quill::Key::character(ch), {}});
  }
  return keys;
}

// The bytes as every key of the dependent-children dialogue, on either form.
void dependent_children(std::string_view bytes, bool special) {
  quill::ScriptedTerminal terminal(keys_of(bytes), /*keep_snapshots=*/false);
  quill::FixedClock clock;
  quill::NoShell shell;
  quill::MemoryPrinter printer;
  quill::MemoryDrives drives;
  quill::Platform platform{terminal, clock, shell, printer, drives};
  quill::Console console(terminal);
  console.arm_escape_trap();
  quill::Session s{console, platform};
  s.ret.return_form = special ? "SPECIAL" : "GENERAL";
  try {
    quill::DependentChildren(s);
  } catch (const quill::EscapeToMenu&) {
  } catch (const quill::ProgramEnd&) {
  }
  const quill::TaxReturn& r = s.ret;
  require(r.children.size() <= quill::kMostDependants);
  require(r.infirm_children.size() <= quill::kMostDependants);
  require(r.children_count <= quill::kMostDependants);
  require(r.infirm_children_count <= quill::kMostDependants);
  require(std::isfinite(r.line304) && r.line304 >= 0);
  require(shows_cleanly(quill::format_amount(kAmount, r.line304)));
  // A name is one typed line: at most 255 characters (not bytes).
  for (const auto& child : r.children)
    require(quill::from_utf8(child.name).size() <= quill::Console::kLongestTypedLine);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const double amount = quill::parse_amount(line);
  require(std::isfinite(amount) && std::fabs(amount) < quill::kLargestTypedAmount);
  require(shows_cleanly(quill::format_amount(kAmount, amount)));

  // A typed amount taken is the line's leading number, within the limit.
  const quill::TypedAmount taken = quill::read_typed_amount(line);
  if (taken.reading == quill::TypedAmount::Reading::number) require(taken.value == amount);

  const std::string item = quill::parse_text_item(line);
  require(item.size() <= line.size());

  // The bytes as keys typed into an amount entry, ended by Enter; the
  // first 300 are plenty, as a line holds 255 characters.
  std::vector<quill::ScriptStep> keys = keys_of(line.substr(0, 300));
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

  dependent_children(line.substr(0, 6000), size % 2 == 1);

  try {
    (void)quill::parse_key_script(line);
  } catch (const quill::KeyScriptError&) {
  }

  // The bytes as the terminal's, the terminal going quiet after each NUL.
  // Every key is a valid character or an extended key, never more keys than
  // bytes, and a Ctrl-C byte always comes through.
  for (bool utf8 : {true, false}) {
    quill::KeyDecoder decoder(utf8);
    std::size_t decoded = 0;
    bool interrupted = false;
    const auto take = [&] {
      while (const auto key = decoder.next()) {
        ++decoded;
        if (key->kind == quill::DecodedKey::Kind::interrupt) interrupted = true;
        if (key->kind != quill::DecodedKey::Kind::key) continue;
        const char32_t ch = key->key.ch;
        require(ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF));
        require(!(ch >= 0x80 && ch < 0xA0));
        require(!key->key.is_extended() || key->key.scan != 0);
      }
    };
    for (char byte : line) {
      decoder.feed(static_cast<std::uint8_t>(byte));
      if (byte == '\0') decoder.settle();
      take();
    }
    decoder.settle();
    take();
    require(!decoder.unfinished());
    require(decoded <= line.size());
    if (line.find('\x03') != std::string_view::npos) require(interrupted);
  }
  return 0;
}
