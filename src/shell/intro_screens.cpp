/*
 * Shows the title box, the page about the program and the terms of use, each waiting for a key.
 * IntroScreens builds each page as a table, with the year's texts and the menu's title line set
 * in, and show_page clears the screen and writes it. Each table has 22 rows, empty ones included,
 * which keeps the prompt on the same line throughout.
 */
#include "shell/intro_screens.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "screen/dialogue.h"
#include "shell/main_menu.h"
#include "screen/text_page.h"

namespace quill {
namespace {

void show_page(Session& s, std::span<const PageLine> lines) {
  s.console.clear_screen();
  print_page_lines(s, lines);
  press_any_key(s, s.year.prompt_continue);
}

constexpr int kYellow = colour::yellow;
constexpr int kWhite = colour::white;

// The credit inside the box: exactly 22 characters, centred.
constexpr std::string_view kCredit = "  the QUILL project   ";
// size() counts bytes, which are columns only while the credit is plain ASCII. Its row is then 8 +
// 22 + 7 = 37 columns, as wide as the box.
static_assert(kCredit.size() == 22);

}  // namespace

void IntroScreens(Session& s) {
  const YearParameters& y = s.year;
  // Kept in a named string because the pieces below only view it; a temporary would be gone before
  // the page is written.
  const std::string title = TitleLine(s);

  constexpr Piece kEmptyRow{"║                                   ║", kYellow};
  // Each box row must come to 37 columns, or the right edge is ragged. The frame and fixed words
  // leave 4 columns for the tax year (8 + 4 + 23 + 2) and 12 for the version (13 + 12 + 12). Piece
  // is spelled out where a colour is given, since bare inner braces would be taken for the array's
  // own.
  const PageLine box[] = {
      {}, {}, {},
      {22, {Piece{"╔═══════════════════════════════════╗", kYellow}}},
      {22, {kEmptyRow}},
      {22, {Piece{"║       ", kYellow}, Piece{y.tax_year_text, kWhite},
            Piece{" INCOME TAX PROGRAM    ", kWhite}, Piece{" ║", kYellow}}},
      {22, {kEmptyRow}},
      {22, {kEmptyRow}},
      {22, {Piece{"║            ", kYellow}, Piece{y.version_text, kWhite},
            Piece{"           ║", kYellow}}},
      {22, {Piece{"║              ", kYellow}, Piece{"(ONTARIO)", kWhite},
            Piece{"            ║", kYellow}}},
      {22, {kEmptyRow}},
      {22, {Piece{"║       ", kYellow}, Piece{kCredit, kWhite}, Piece{"      ║", kYellow}}},
      {22, {kEmptyRow}},
      {22, {Piece{"╚═══════════════════════════════════╝", kYellow}}},
      {}, {}, {}, {}, {}, {}, {}, {},
  };
  show_page(s, box);

  const PageLine about[] = {
      {30, {Piece{title, kYellow}}},
      {}, {},
      {8, {"This program was written as an aid for completing the ", y.tax_year_text, " Income"}},
      {7, {"Tax Return for Ontario residents.  It will calculate deductions and"}},
      {10, {"payments for the most common schedules.  It acts as a general"}},
      {13, {"calculator and assists with the flow of the Tax return."}},
      {}, {},
      {11, {"YOU are responsible for its input, and therefore, its output."}},
      {}, {},
      {9, {"While every reasonable effort has been made to check this program"}},
      {12, {"for accuracy, I cannot guarantee it to be completely free of"}},
      {30, {"errors or omissions."}},
      {}, {},
      {13, {"This program does not replace the need for professional"}},
      {14, {"tax advice or recommendations from Revenue Canada."}},
      {}, {}, {},
  };
  show_page(s, about);

  const PageLine terms[] = {
      {30, {Piece{title, kYellow}}},
      {},
      {8, {"This program is distributed free of charge.  You may copy it and"}},
      {8, {"give copies to others, provided each copy is complete and"}},
      {8, {"unchanged and no fee is asked for it beyond the cost of the copy."}},
      {8, {"It may not be sold, nor included with any product or service"}},
      {8, {"that is sold.  It comes without warranty of any kind: the whole"}},
      {8, {"risk of its use, and of the results it gives, is yours."}},
      {},
      {8, {"It is for your personal use only, not for preparing returns for a fee."}},
      {},
      {8, {"Thank you to all the users who wrote in with comments and suggestions."}},
      {},
      {8, {"Comments and suggestions may be sent to:"}},
      {12, {"the QUILL project,"}},
      {12, {"in the way the README file that comes"}},
      {12, {"with the program describes."}},
      {},
      {8, {"When you write, please quote ", y.version_text, "."}},
      {}, {}, {},
  };
  show_page(s, terms);
}

}  // namespace quill
