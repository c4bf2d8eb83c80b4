// Navigation between the four working pages, the tab position and the display modes.
#include "editor/EtatEditeur.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

// Shows or hides tabs, the main menu and PageControl13 according to two choices. The access mode,
// read from the check of Accsmenu1, decides whether PageControl2 offers all four working tabs or a
// single one, and acces_page applies it at each move between pages. The display mode decides
// whether the menu and PageControl13 are there, and sizes the drawing view when the menu is gone.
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
  // In menu mode just the requested tab stays visible; in tab mode the second condition is true
  // for all four. This runs before SetActivePage so that the page is visible when it becomes
  // active.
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
  // The position cycles through 1 to 4: from 3 it goes to 4, and from 4 it reaches 5 and wraps to
  // 1.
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
  // The drawing view fits the window by the zoom and the kind of page.
  const int CW = ClientWidth(), CH = ClientHeight();
  // Fits a page of PW by PH into the window, keeping 167 pixels of width free. For a 1000 by 800
  // page in a 900 by 600 client area, the view becomes 733 by 600 and ScrollBar1 appears, 598 high
  // at left 809.
  auto page_photo = [&](int PW, int PH) {
    Image1->SetHeight(CH > PH ? PH : CH);
    Image1->SetWidth(CW - 167 > PW ? PW : CW - 167);
    if (CH < PH) {
      ScrollBar1->SetHeight(CH - 2);
      ScrollBar1->SetVisible(true);
    } else {
      ScrollBar1->SetHeight(409);
      ScrollBar1->SetVisible(false);
    }
    ScrollBar1->SetLeft(Image1->Width() + 76);
  };
  const bool photo = type_page == 3 || type_page == 4;
  // A type_page of 2 at zoom 0 matches no branch, so the view keeps its size.
  if (mode_zoom == 0 && type_page == 1) {
    ScrollBar2->SetVisible(false);
    ScrollBar1->SetHeight(CH - 2);
    ScrollBar1->SetVisible(false);
    Image1->SetWidth(458);
    Image1->SetHeight(410);
  } else if (mode_zoom == 0 && photo) {
    page_photo(largeur_image, hauteur_image);
  } else if (mode_zoom == 1 && (type_page == 1 || type_page == 2)) {
    // For a 1000 by 700 client area the view is 833 by 700, ScrollBar1 is 682 high at left 909,
    // and ScrollBar2 is 815 wide at top 681.
    Image1->SetHeight(CH);
    Image1->SetWidth(CW - 167);
    ScrollBar1->SetHeight(CH - 18);
    ScrollBar1->SetLeft(CW - 91);
    ScrollBar2->SetWidth(CW - 185);
    ScrollBar2->SetTop(CH - 19);
  } else if (mode_zoom == 1 && photo) {
    page_photo(2 * largeur_image, 2 * hauteur_image);
  }
}

void TForm1::SpeedButton190Click(TObject* Sender) { Accsloutildexpdition1Click(Sender); }

void TForm1::PageControl2Change(TObject* Sender) {
  // Leaving a page with a changed archive: offer to rebuild it.
  if (archive_modifiee == 1) reconstruit_archive_modifiee(Sender);
}

void TForm1::FormShow(TObject*) {
  // The mouse wheel scrolls the thumbnails.
  if (PageControl15->ActivePage() != TabSheet21) return;
  // CanFocus is asked first because SetFocus raises an exception on a control that is hidden or
  // disabled.
  if (auto* vignettes = dynamic_cast<TWinControl*>(controle("ScrollBox4")))
    if (vignettes->CanFocus()) vignettes->SetFocus();
}

// Leaving Handled false lets the key go on to the menu shortcuts and the focused control.
void TForm1::FormShortCut(WORD&, TShiftState, bool& Handled) { Handled = false; }

}  // namespace ostrel
