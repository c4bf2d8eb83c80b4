// The project slice's part of the main window's form resource: the project
// entries of the menus and the project recall window, with their bindings.
#include <type_traits>

#include "family/Ressource.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

TSpeedButton* bouton(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int w,
                     const char* caption, const char* hint) {
  auto* b = cree<TSpeedButton>(owner, parent, name, l, t, w, 25);
  b->SetCaption(caption);
  b->SetHint(hint);
  return b;
}

TMenuItem* inactif(TMenuItem* m) {
  m->SetEnabled(false);
  return m;
}

// "Sortie" of the recall window: the floating panels' own exit when the
// window has one, else it only hides the window.
template <class Fenetre>
void sortie_rappel(Fenetre& f, TObject* sender) {
  if constexpr (requires { f.Sortir(sender); }) f.Sortir(sender);
  else f.PageControl1->SetVisible(false);
}

}  // namespace

void TForm1::cree_ressource_projets() {
  // Projet menu; the recent projects follow the separator.
  Ouvrir1 = article(this, Rappel1, "Ouvrir1", "Ouvrir");
  // There is always a drawing in the view: it can always be saved.
  Sauver1 = article(this, Rappel1, "Sauver1", "Sauver");
  SauverSous1 = article(this, Rappel1, "SauverSous1", "Sauver Sous?");
  Sauver1->SetEnabled(true);
  SauverSous1->SetEnabled(true);
  Toutlesprojets3 = inactif(article(this, Rappel1, "Toutlesprojets3", "Tout les projets"));
  Destruction1 = inactif(article(this, Rappel1, "Destruction1", "Destruction des Projets"));
  Nouveau1 = inactif(article(this, Rappel1, "Nouveau1", "Nouveau"));
  Dernierprojetdit1 = article(this, Rappel1, "Dernierprojetdit1", "Dernier projet édité");
  N6 = article(this, Rappel1, "N6", "-");
  Ouvrir1->OnClick = [this](TObject* s) { Ouvrir1Click(s); };
  Sauver1->OnClick = [this](TObject* s) { Sauver1Click(s); };
  SauverSous1->OnClick = [this](TObject* s) { SauverSous1Click(s); };
  Toutlesprojets3->OnClick = [this](TObject* s) { Toutlesprojets1Click(s); };
  Destruction1->OnClick = [this](TObject* s) { Toutlesprojets1Click(s); };
  Nouveau1->OnClick = [this](TObject* s) { Nouveau_projet(s); };
  Dernierprojetdit1->OnClick = [this](TObject* s) { Dernierprojetdit1Click(s); };

  // The pop-up menu of the pictures: "Les Fichiers", which the editor builds,
  // and the last projects.
  Fichiers2 = trouve<TMenuItem>(this, "Fichiers2");
  RappeldernierProjet1 = article(this, Fichiers2, "RappeldernierProjet1", "Rappel dernier Projet");
  Ouvrir2 = article(this, Fichiers2, "Ouvrir2", "Ouvrir");
  Sauver2 = article(this, Fichiers2, "Sauver2", "Sauver");
  Sauversous2 = article(this, Fichiers2, "Sauversous2", "Sauver sous?");
  Nouveau2 = trouve<TMenuItem>(this, "Nouveau2");
  // The project entries open the sub-menu, in their designed order.
  int rang = 0;
  for (TMenuItem* m : {RappeldernierProjet1, Ouvrir2, Sauver2, Sauversous2, Nouveau2})
    Fichiers2->Insert(rang++, m);
  RappeldernierProjet1->OnClick = [this](TObject* s) { RappeldudernierProjet1Click(s); };
  Ouvrir2->OnClick = [this](TObject* s) { Ouvrir1Click(s); };
  Sauver2->OnClick = [this](TObject* s) { Sauver1Click(s); };
  Sauversous2->OnClick = [this](TObject* s) { SauverSous1Click(s); };
  // A new drawing asks first whether the changed one is saved.
  Nouveau2->OnClick = [this](TObject* s) { Nouveau1Click(s); };
  DernierProjetutilis1 =
      article(this, PopupMenu1->Items(), "DernierProjetutilis1", "Dernier Projet utilisé");
  DernierProjetutilis1->OnClick = [this](TObject* s) { Dernierprojetdit1Click(s); };
  DernireTacheffectue2 = inactif(
      article(this, PopupMenu1->Items(), "DernireTacheffectue2", "Version précédente du Projet"));
  DernireTacheffectue3 = inactif(
      article(this, PopupMenu1->Items(), "DernireTacheffectue3", "Dernière Tache éffectuée"));

  // Actions > saved versions (disabled in the form), built with the menu bar.
  GestiondesfichiersBak1 = trouve<TMenuItem>(this, "GestiondesfichiersBak1");
  RappeldufichierBak1 = trouve<TMenuItem>(this, "RappeldufichierBak1");
  Sauvegardeautomatique1 = trouve<TMenuItem>(this, "Sauvegardeautomatique1");
  RappeldufichierBak1->OnClick = [this](TObject* s) { RappeldufichierBak1Click(s); };
  Sauvegardeautomatique1->OnClick = [this](TObject* s) { Sauvegardeautomatique1Click(s); };

  // Actions > Collection > "Sélection d'une collection" shows the recall window.
  trouve<TMenuItem>(this, "Slectiondunecollection1")->OnClick = [this](TObject* s) {
    SpeedButton2Click(s);
  };

  // The project recall window, floating over the collections page.
  PageControl1->SetBounds(543, 0, 380, 665);
  TWinControl* page = TabSheet3;
  Image1000->SetBounds(10, 5, 352, 487);
  Image1000->SetStretch(true);
  Image1000->OnDblClick = [this](TObject* s) { Image1000DblClick(s); };

  Label67 = etiquette(this, page, "Label67", 8, 500, "P/ Nombre ->", 66);
  Label71 = etiquette(this, page, "Label71", 86, 500, "000", 24);
  Label70 = etiquette(this, page, "Label70", 110, 500, "/", 6);
  Label68->SetBounds(118, 500, 26, 13);
  if (Label68->Caption().empty()) Label68->SetCaption("000");
  UpDown9 = cree<TUpDown>(this, page, "UpDown9", 146, 496, 41, 22);
  UpDown9->SetOrientation(udHorizontal);
  UpDown9->SetMin(-1);
  UpDown9->SetMax(1000);
  UpDown9->SetPosition(1);
  UpDown9->SetWrap(false);
  UpDown9->OnClick = [this](TObject* s, TUDBtnType b) { UpDown9Click(s, b); };
  Label29 = etiquette(this, page, "Label29", 196, 500, "Filtre :", 34);
  Label31 = etiquette(this, page, "Label31", 234, 500, "Aucun Projet..", 128);

  Label28 = etiquette(this, page, "Label28", 8, 522, "Fichier :", 46);
  Label69 = etiquette(this, page, "Label69", 74, 522, "Aucun Projet..", 288);
  gauche_label69 = Label69->Left();

  ComboBox2->SetBounds(8, 540, 236, 21);
  if (ComboBox2->Text().empty()) ComboBox2->SetText("Aucun Fichier");
  ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };
  ComboBox1->SetBounds(248, 540, 114, 21);  // wide enough for " Tutti i Progetti "
  ComboBox1->SetEnabled(true);  // the user chooses the filter too
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };

  Label72 = etiquette(this, page, "Label72", 8, 570, "Classeur ->", 66);
  Label76 = etiquette(this, page, "Label76", 96, 570, "Utilisateur", 90);
  Label76->SetAutoSize(false);
  Label76->SetBounds(96, 570, 90, 13);
  Label65 = trouve<TLabel>(this, "Label65");
  ComboBox5->SetBounds(236, 566, 126, 21);
  ComboBox5->OnChange = [this](TObject* s) { ComboBox5Change(s); };

  SpeedButton1820 = trouve<TSpeedButton>(this, "SpeedButton1820");
  SpeedButton1820->SetBounds(8, 594, 25, 25);
  SpeedButton22 = bouton(this, page, "SpeedButton22", 38, 594, 25, "✖",
                         "Suppression du fichier sélectionné");
  SpeedButton22->SetEnabled(false);
  SpeedButton22->OnClick = [this](TObject* s) { SpeedButton22Click(s); };
  SpeedButton33 = bouton(this, page, "SpeedButton33", 200, 594, 78, "Rappel",
                         "Rappel du projet en cours de visualisation");
  SpeedButton33->OnClick = [this](TObject* s) { SpeedButton33Click(s); };
  SpeedButton34 = bouton(this, page, "SpeedButton34", 284, 594, 78, "Sortie", "Sorite sans rappel");
  SpeedButton34->OnClick = [this](TObject* s) { sortie_rappel(*this, s); };
  CheckBox2 = cree<TCheckBox>(this, page, "CheckBox2", 70, 598, 110, 17);
  CheckBox2->SetCaption("Habillage Man");
  CheckBox2->SetVisible(false);
  CheckBox2->SetEnabled(false);
}

}  // namespace ostrel
