#pragma once
// The collection edition's mail panel: its own SMTP component and presets.
namespace ostrel {

class TForm1;

void applique_panneau_mail_brisane(TForm1& f);

}  // namespace ostrel
