// Navigation between the four working pages, the tab position and the display modes.
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

void TForm1::Accsmenu1Click(TObject* Sender) {
  Accsmenu1->SetChecked(true);
  Accsonglet1->SetChecked(false);
  TabSheet1->SetTabVisible(true);
  TabSheet2->SetTabVisible(false);
  TabSheet5->SetTabVisible(false);
  TabSheet9->SetTabVisible(false);
  acces_par_menu = 1;
  reglages_systeme.set_acces_par_menu(1);
}

void TForm1::Accsonglet1Click(TObject* Sender) {
  Accsmenu1->SetChecked(false);
  Accsonglet1->SetChecked(true);
  for (TTabSheet* s : {TabSheet1, TabSheet2, TabSheet5, TabSheet9}) s->SetTabVisible(true);
  acces_par_menu = 0;
  reglages_systeme.set_acces_par_menu(0);
}

void TForm1::acces_page(TTabSheet* page, TMenuItem* item) {
  const bool mode_menu = Accsmenu1->Checked();
  for (TTabSheet* s : {TabSheet1, TabSheet2, TabSheet5, TabSheet9})
    s->SetTabVisible(s == page || !mode_menu);
  PageControl2->SetActivePage(page);
  for (TMenuItem* m : {Accsauxcollections1, Accsloutildexpdition1, Accslarchivegeetsauvegarde1,
                       Accsloutildetransfertsurserveur1})
    m->SetChecked(m == item);
}

void TForm1::Accsauxcollections1Click(TObject*) { acces_page(TabSheet1, Accsauxcollections1); }
void TForm1::Accsloutildexpdition1Click(TObject*) { acces_page(TabSheet2, Accsloutildexpdition1); }
void TForm1::Accslarchivegeetsauvegarde1Click(TObject*) {
  acces_page(TabSheet5, Accslarchivegeetsauvegarde1);
}
void TForm1::Accsloutildetransfertsurserveur1Click(TObject*) {
  acces_page(TabSheet9, Accsloutildetransfertsurserveur1);
}

void TForm1::Positiononglet1Click(TObject* Sender) {
  Accsauxcollections1Click(Sender);
  position_onglets = position_onglets + 1;
  if (position_onglets == 5) position_onglets = 1;
  applique_position_onglets(position_onglets);
}

void TForm1::ModeMenuImages1Click() {
  ModeMenuImages1->SetChecked(true);
  ModeMenu1->SetChecked(false);
  if (Menu() == nullptr) SetMenu(MainMenu1);
  PageControl13->SetVisible(true);
  Image1->SetHeight(650);
}

void TForm1::ModeMenu1Click() {
  ModeMenuImages1->SetChecked(false);
  ModeMenu1->SetChecked(true);
  if (Menu() == nullptr) SetMenu(MainMenu1);
  PageControl13->SetVisible(false);
}

void TForm1::ModeImages1Click() {
  ModeMenuImages1->SetChecked(false);
  ModeMenu1->SetChecked(false);
  SetMenu(nullptr);
  PageControl13->SetVisible(true);
}

}  // namespace ostrel
