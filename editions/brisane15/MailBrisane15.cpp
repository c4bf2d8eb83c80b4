#include "editions/brisane15/MailBrisane15.h"

#include "editions/brisane/PanneauMailBrisane.h"
#include "shell/TForm1.h"

namespace ostrel {

void applique_mail_brisane15(TForm1& f) {
  PanneauMailBrisane* p = panneau_mail_brisane(f);
  if (!p) return;
  // Status and bar only: nothing is recorded.
  p->NMSMTP1.OnSuccess = [p](TObject*) { p->montre_succes(); };
}

}  // namespace ostrel
