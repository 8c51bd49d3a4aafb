#pragma once
// The keys that answer a whole T1 SPECIAL return, in the order the
// interview asks: each amount by its line number (Enter alone for those not
// given) and, for each question, the key that answers it followed by the
// keys of the step a yes opens.

#include <cstdlib>
#include <map>
#include <string>

namespace quill::testing {

struct SpecialKeys {
  std::map<int, std::string> amounts;
  std::string bonds = "n";  // "y" and the calculator's keys
  std::string bonds_other_interest;
  std::string age = "n";
  std::string married = "n";  // "yn" + a key: the full married amount
  std::string children = "n";
  std::string equivalent = "n";  // not asked once a married amount is claimed
  std::string ui_method = "a";   // asked only when line 312 is above 0
  std::string disability_self = "n";
  std::string disability_dependant = "n";  // "y" is followed by line 318
  std::string political = "n";
  std::string schedule7 = "n";
  std::string ontario_tax = "x\n\nx";  // a key, its two counts, a key to go on
  std::string ontario_credits = "n";
  // The GST screen: a key and the spouse's income, unless Schedule 7 or an
  // Ontario credit form already formed the family income.
  std::string gst = "x\n";
  std::string end = "m";  // the end-of-calculation menu and what it asks

  std::string amount(int line) const {
    const auto it = amounts.find(line);
    return (it == amounts.end() ? std::string() : it->second) + "\n";
  }

  std::string income_page() const {
    std::string out;
    for (int line : {101, 104, 113, 114, 152, 115, 118, 119}) out += amount(line);
    out += bonds;
    out += bonds == "n" ? amount(121) : bonds_other_interest + "\n";
    for (int line : {128, 130, 144, 145, 146, 206, 207, 208, 212, 214, 221, 255, 256})
      out += amount(line);
    return out + "x";
  }

  std::string credits_page() const {
    std::string out = age + married + children;
    if (married == "n") out += equivalent;
    out += amount(308) + amount(312);
    if (std::atof(amount(312).c_str()) > 0) out += ui_method;
    out += amount(314) + disability_self + disability_dependant;
    if (disability_dependant != "n") out += amount(318);
    for (int line : {320, 322, 324}) out += amount(line);
    return out + amount(340) + "x";
  }

  std::string summary() const {
    return "x" + political + schedule7 + ontario_tax + amount(437) + amount(476) +
           ontario_credits + gst + end;
  }

  std::string script() const { return income_page() + credits_page() + summary(); }
};

}  // namespace quill::testing
