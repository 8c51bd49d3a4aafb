#pragma once
// The keys that answer the pages of the T1 GENERAL, for tests that run a
// page or the whole interview: each amount in the order of the page (Enter
// alone for those not given), each question's answer with the keys of what
// a yes opens, and the key under each press-any-key prompt.

#include <map>
#include <string>

namespace quill::testing {

// Appends `line`'s amount, or nothing, and the Enter.
inline void add_amount(std::string& out, const std::map<int, std::string>& amounts, int line) {
  if (auto it = amounts.find(line); it != amounts.end()) out += it->second;
  out += '\n';
}

struct Page1Keys {
  std::map<int, std::string> amounts;
  std::string schedule5 = "n";
  std::string schedule3 = "n";

  std::string script() const {
    std::string out;
    for (int line : {101, 102, 104, 113, 114, 152, 115, 118, 119}) add_amount(out, amounts, line);
    out += schedule5;
    add_amount(out, amounts, 126);
    out += schedule3;
    for (int line : {128, 129, 130, 135, 137, 139, 141, 143, 144, 145, 146})
      add_amount(out, amounts, line);
    out += 'x';
    return out;
  }
};

struct Page2Keys {
  std::map<int, std::string> amounts;
  // Empty when Schedule 5 ran on page 1, as the question is not asked then.
  std::string schedule5 = "n";
  // The two parts of a positive line 232, and the treaty part of a positive
  // line 256, each with its Enter.
  std::string line232_portions;
  std::string line256_portion;

  std::string script() const {
    std::string out;
    for (int line : {206, 207, 208, 212, 214, 215, 217, 219, 220}) add_amount(out, amounts, line);
    out += schedule5;
    add_amount(out, amounts, 229);
    add_amount(out, amounts, 232);
    out += line232_portions + 'x';
    for (int line : {237, 248, 249, 251, 252, 253, 254, 255, 256}) add_amount(out, amounts, line);
    out += line256_portion + 'x';
    return out;
  }
};

struct Page3Keys {
  std::map<int, std::string> amounts;
  std::string age = "n";
  std::string married = "n";   // "y" and the married amount's keys
  std::string children = "n";  // "y" and the children's keys
  std::string schedule6 = "n";
  std::string pay_period;      // the letter after a positive line 312
  std::string disability_self = "n";
  std::string disability_dependant = "n";  // "y", then line 318 is asked
  std::string schedule2 = "n";
  std::string schedule4 = "n";

  std::string script() const {
    std::string out = age + married + children + schedule6;
    add_amount(out, amounts, 308);
    add_amount(out, amounts, 312);
    out += pay_period;
    add_amount(out, amounts, 314);
    out += disability_self + disability_dependant;
    if (disability_dependant == "y") add_amount(out, amounts, 318);
    for (int line : {320, 322, 324}) add_amount(out, amounts, line);
    out += schedule2 + schedule4;
    for (int line : {340, 342}) add_amount(out, amounts, line);
    out += 'x';
    return out;
  }
};

// Page 4 and the end-of-calculation menu. The federal tax: "nx" takes the
// short calculation (no Schedule 1, the key under its notice), "y" chooses
// Schedule 1 and "x" is the key under the notice that makes it compulsory;
// Schedule 1's keys follow those two. The Ontario tax's keys go after
// Schedule 1, or after Schedule 7 on the short path.
struct Page4Keys {
  std::map<int, std::string> amounts;  // 412, 414, 437, 454, 456, 457, 476, 478
  std::string federal_tax = "nx";
  // Lines 500, 504, 507 and 508, the key under line 406, the forward
  // averaging credit, lines 511 and 518, the key under line 419.
  std::string schedule1 = "\n\n\n\nx\n\n\nx";
  std::string political = "n";  // "y" and line 409
  std::string schedule7 = "n";  // "y" and the schedule's keys
  // The key under its notice, the foreign tax credit, the two counts, the
  // Section III answer (with its three credits after a yes), the last key.
  std::string ontario_tax = "x\n\n\nnx";
  std::string ontario_credits = "n";  // "y", "a" or "b", and the form's keys
  // The GST screen's key and the spouse's income, asked while the family
  // income is 0; empty when it was formed before.
  std::string gst = "x\n";
  std::string end_menu = "m";

  bool with_schedule1() const { return federal_tax != "nx"; }

  std::string script() const {
    std::string out = federal_tax;
    if (with_schedule1()) out += schedule1 + ontario_tax;
    out += political;
    for (int line : {412, 414}) add_amount(out, amounts, line);
    out += schedule7;
    if (!with_schedule1()) out += ontario_tax;
    for (int line : {437, 454, 456, 457, 476, 478}) add_amount(out, amounts, line);
    return out + ontario_credits + gst + end_menu;
  }
};

}  // namespace quill::testing
