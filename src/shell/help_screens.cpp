/*
 * Shows the general help as a run of full screens, each waiting for a key before the next replaces
 * it. HelpScreens builds the text of all the pages and hands them in order to show_page, which
 * draws the heading, the lines and the prompt. The product name and the prompt come from s.year,
 * so the year parameters must be loaded before the call; MainLoop does this on each pass ahead of
 * the menu. The pages change nothing in the return.
 */
#include "shell/help_screens.h"

#include <string_view>
#include <vector>

#include "screen/dialogue.h"
#include "screen/text_page.h"

namespace quill {
namespace {

// Draws one page from an empty screen and comes back once press_any_key does. The heading takes
// two rows, its title and a blank one, so the page's own lines start on row 3. The function keeps
// nothing between calls, and pages can be added or reordered without touching it.
void show_page(Session& s, const std::vector<PageLine>& lines) {
  Console& c = s.console;
  // Clearing first matters because pages differ in line length: the ends of longer lines from the
  // page before would otherwise show beside shorter ones.
  c.clear_screen();
  c.tab_to(25);
  c.set_colour(colour::yellow);
  // The title is put together from two pieces on one row. print_text does not end the row, and the
  // space that parts the pieces is the first character of the second.
  c.print_text(s.year.product_name);
  c.print_text(" GENERAL HELP INFORMATION");
  // The colour stays set on the console until it is changed, so it goes back to grey here; left
  // out, the body of the page would be yellow too.
  c.set_colour(colour::grey);
  // The first call ends the title's row, the second leaves the blank row under it.
  c.print_line();
  c.print_line();
  print_page_lines(s, lines);
  // This wait is what keeps a page up: without it the clear_screen of the next page, or the menu
  // after the last, would wipe the text before it could be read.
  press_any_key(s, s.year.prompt_continue);
}

}  // namespace

// Runs inside a menu pass, after ResetForPass has already cleared the return, so there is no work
// in progress to keep. When it comes back, RunPass returns true and the next pass draws the menu
// again.
void HelpScreens(Session& s) {
  // A view owns no characters, so the product name in s.year must stay unchanged until the last
  // page has been shown. Nothing in this function reloads the year.
  const std::string_view product = s.year.product_name;
  // Each entry is a column and the pieces of text to print from there; {} is an empty row. The
  // numbers are placed so that all text lines up at column 7: "1. " is three characters from
  // column 4, "10. " four from column 3. Pieces beside product carry their own spaces. Every page
  // has 20 entries, padded with {} at the end where the text is shorter, so with the two heading
  // rows each prompt comes after row 22. Keep that count when adding or removing a line. The table
  // is rebuilt on each call; a static one would keep the first call's product name.
  const std::vector<PageLine> pages[] = {
      {
          {4, {"1. Enter data as it is requested.  DO NOT enter dollar signs ($)"}},
          {7, {"or commas (,).  Precede any losses (negative values) with a (-)"}},
          {7, {"sign.  To go back after pressing the «ENTER» key, press F2."}},
          {},
          {4, {"2. If you have no data to input on a given line, just press"}},
          {7, {"the «ENTER» key."}},
          {},
          {4, {"3. Responding to a \"Yes or No\" question by pressing the «ENTER»"}},
          {7, {"key is the same as entering  \"No\"."}},
          {},
          {4, {"4. You may be required to total some dollar value inputs such as"}},
          {7, {"Employment Income.  In this example you would simply total all"}},
          {7, {"income from Box 14 on all of your T4 slips.  You would enter this"}},
          {7, {"total as \"Employment Income\"."}},
          {},
          {4, {"5. Have your TAX RETURN close by and use it as a reference.  The"}},
          {7, {"program follows it quite closely.  Consult your Tax Guide to"}},
          {7, {"determine whether you need to use the Special form or the"}},
          {7, {"General form and to answer any questions you may have."}},
          {},
      },
      {
          {4, {"6. Some printers may not print all lines on a single page."}},
          {7, {"If this happens, ensure that your printer is configured"}},
          {7, {"to print at least 62 lines on a page (not including margins)."}},
          {},
          {4, {"7. Note: The early release of QUILL version (92.0) dated"}},
          {7, {"February 1 1993 had a problem with the UIC premium paid input"}},
          {7, {"(line 312).  It is corrected in this version."}},
          {},
          {4, {"8. It is advisable to save your data to disk immediately after"}},
          {7, {"completing the calculations for a given Tax Return.  This way it"}},
          {7, {"is available for printing at a later date.  I suggest you use the"}},
          {7, {"name of the person whose Return you are working on as a file"}},
          {7, {"name.  Do not enter pathways.      Example file C:OWNER.TAX"}},
          {},
          {7, {"If you choose not to save the data from the last calculations"}},
          {7, {"performed, ", product, " will automatically save the data in a file"}},
          {7, {"named  LAST.TAX"}},
          {},
          {7, {"Files may be printed by <R>etrieving them via the Main menu."}},
          {},
      },
      {
          {4, {"9. All data is written to the current drive and directory."}},
          {},
          {3, {"10. Files may be retrieved for a one page summary and/or printing"}},
          {7, {"or a TEXT file.  To correct one, press F2 at its summary."}},
          {},
          {3, {"11. Files saved by editions of this program for earlier tax years"}},
          {7, {"are not compatible with ", product, " and cannot be recalled.  The"}},
          {7, {"calculations differ from year to year."}},
          {},
          {3, {"12. The maximum number of pages that will be printed is 15.  After"}},
          {7, {"printing the information, check for errors, then copy the data"}},
          {7, {"onto your Tax Return.  Do not send the printout to Revenue Canada."}},
          {},
          {3, {"13. Data may be saved to disk as a TEXT file.  This will allow you"}},
          {7, {"to view your completed form, without printing it, using any word"}},
          {7, {"processor or DOS text editor."}},
          {},
          {3, {"14. Press Esc or Esc <CR> to return to the Main Menu; during a return"}},
          {7, {"Esc first asks whether to abandon it.  To exit, press «Ctrl-Break»."}},
          {},
      },
      {
          {3, {"15. This program is distributed free of charge.  You may copy it and"}},
          {7, {"give copies to others, provided each copy is complete and unchanged"}},
          {7, {"and no fee is asked for it.  It comes without warranty of any kind;"}},
          {7, {"the whole risk of its use, and of its results, is yours."}},
          {},
          {3, {"16. I cannot answer tax questions nor respond to any computer based"}},
          {7, {"problems.  Please refer them to the proper professionals."}},
          {},
          {3, {"17. This program is the result of hundreds of hours of work.  It"}},
          {7, {"does not make use of fancy graphics or pull down menus.  It was"}},
          {7, {"designed to provide an easy way to make the somewhat over"}},
          {7, {"whelming task of completing your Tax Return simpler."}},
          {},
          {7, {"I have attempted to make the program easy to use without having"}},
          {7, {"to be a computer expert or read any manuals.  If you desire to"}},
          {7, {"have a program that does more, I suggest you purchase one of the"}},
          {7, {"many excellent Tax programs that are on the market."}},
          {},
          {},
          {},
      },
      {
          {3, {"18. You can look back at your answers and correct one.  Press F2 at"}},
          {7, {"any question of a return: the answers given so far are listed, one"}},
          {7, {"a line, the last one selected.  Move with the arrow keys, PgUp,"}},
          {7, {"PgDn, Home and End.  Esc or F2 puts you back at the question just"}},
          {7, {"as you left it, with what you had typed still there."}},
          {},
          {3, {"19. To correct an answer, select it and press «ENTER».  Its question"}},
          {7, {"comes back as it was first asked, with your answer ready to edit."}},
          {7, {"When you have answered it, ", product, " goes on by itself with your later"}},
          {7, {"answers.  It stops at a question the change has opened, and at each"}},
          {7, {"later question about the same thing (children, spouse), your answer"}},
          {7, {"typed again («ENTER» keeps it) or, for a Y or N, shown below it.  Back"}},
          {7, {"where you pressed F2, a screen shows each line whose figure changed."}},
          {7, {"A saved return is corrected the same way: press F2 at its summary."}},
          {},
          {3, {"20. Esc during a return first asks, on the line below the question:"}},
          {7, {"\"Abandon this return and lose its answers ?  Y or N\"   Y returns to"}},
          {7, {"the Main Menu and the answers are lost; any other key puts you back"}},
          {7, {"at the question."}},
          {},
      },
      {
          {3, {"21. You can see how each figure was worked out.  Press F3 at any"}},
          {7, {"question of a return: the figures so far are listed under their"}},
          {7, {"forms.  Select one and press «ENTER»: its rule, the branch it took,"}},
          {7, {"the arithmetic and the figures it used are shown.  «ENTER» on a"}},
          {7, {"figure used shows how that one was worked out.  Esc goes back one"}},
          {7, {"step, F3 straight back to the question as you left it.  F2 on a"}},
          {7, {"typed figure corrects that answer, as in the answers list.  F3 also"}},
          {7, {"works where a correction shows what it changed, and at the summary"}},
          {7, {"of a saved return whose answers file is beside it."}},
          {},
          {7, {"The amounts are shown to the cent but kept to fractions of one, so"}},
          {7, {"those shown can add up to a cent more or less; the working then"}},
          {7, {"says so and gives them to four places."}},
          {},
          {},
          {},
          {},
          {},
          {},
          {},
      },
  };
  // The pages appear in table order, and the loop itself has no test for leaving early. If
  // EscapeToMenu is thrown while a page waits, it passes straight through to MainLoop; the
  // remaining pages are skipped and the table is freed on the way, so no tidying up is needed
  // here.
  for (const std::vector<PageLine>& page : pages) show_page(s, page);
}

}  // namespace quill
