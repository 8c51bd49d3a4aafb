/*
 * Shows the two forms as a lettered menu and runs the chosen one; the letters passed are "AB", so
 * the else branch means B.
 */
#include "ontario/ontario_credit_choice.h"

#include "ontario/ontario_tax_credits.h"
#include "ontario/seniors_tax_credits.h"
#include "screen/dialogue.h"

namespace quill {

void ChooseOntarioCreditForm(Session& s) {
  menu_line(s, 15, "A", "> Standard form");
  menu_line(s, 15, "B", "> Form for Seniors");
  if (choose_letter(s, "AB") == "A")
    OntarioTaxCredits(s);
  else
    SeniorsTaxCredits(s);
}

}  // namespace quill
