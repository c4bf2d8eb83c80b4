// The last part of the form resource: every control and menu item that the
// text tables name on the pages of the other slices and that none of them
// has built, with its designed place and caption. Built after the slices,
// so that a slice that builds one of these itself keeps its own.
#include <string>

#include "shell/Form1RessourceOutils.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

enum class Genre { Etiquette, Bouton, Case, Radio, GroupeRadio, Panneau, Saisie, Defilement };

struct Manquant {
  Genre genre;
  const char* nom;
  const char* parent;  // "rappel": the page of the project recall window
  int l, t, w, h;
  const char* legende;
};

// In the order of their parents.
const Manquant manquants[] = {
    // Hidden panels of the collections page.
    {Genre::Panneau, "Panel5", "TabSheet1", 232, 304, 273, 129, ""},
    {Genre::Panneau, "Panel18", "TabSheet1", 240, 120, 420, 260, ""},
    {Genre::Panneau, "Panel20", "TabSheet1", 232, 80, 257, 113, ""},
    {Genre::Panneau, "Panel2", "rappel", 8, 300, 340, 120, "Nom de la collection"},
    // Workbook list page.
    {Genre::Etiquette, "Label11", "TabSheet14", 46, 52, 120, 13, "Collections"},
    {Genre::Etiquette, "Label8", "TabSheet14", 8, 326, 100, 13, "Collection :"},
    {Genre::Etiquette, "Label9", "TabSheet14", 8, 342, 120, 13, "Utilisateur"},
    {Genre::Bouton, "SpeedButton117", "TabSheet14", 170, 27, 23, 22, ""},
    {Genre::Bouton, "SpeedButton21", "TabSheet14", 196, 27, 23, 22, ""},
    {Genre::Bouton, "SpeedButton1101", "TabSheet14", 8, 373, 33, 33, ""},
    {Genre::Bouton, "SpeedButton190", "TabSheet14", 44, 373, 33, 33, ""},
    {Genre::Bouton, "SpeedButton17", "TabSheet14", 80, 373, 33, 33, ""},
    {Genre::Bouton, "SpeedButton16", "TabSheet14", 116, 373, 33, 33, ""},
    {Genre::Bouton, "SpeedButton38", "TabSheet14", 152, 373, 33, 33, ""},
    {Genre::Bouton, "SpeedButton5", "TabSheet14", 188, 373, 33, 33, ""},
    {Genre::Etiquette, "Label3", "TabSheet14", 8, 422, 120, 13, "Nouvelle collection"},
    {Genre::Saisie, "Edit4", "TabSheet14", 8, 450, 180, 21, ""},
    {Genre::Bouton, "SpeedButton3", "TabSheet14", 192, 447, 23, 22, ""},
    {Genre::Bouton, "SpeedButton1", "TabSheet14", 8, 475, 80, 25, "Créer"},
    {Genre::Bouton, "SpeedButton4", "TabSheet14", 96, 475, 23, 22, ""},
    {Genre::Etiquette, "Label125", "TabSheet14", 64, 538, 100, 13, "Outils"},
    {Genre::Bouton, "SpeedButton151", "TabSheet14", 8, 560, 33, 33, ""},
    {Genre::Bouton, "SpeedButton64", "TabSheet14", 44, 560, 33, 33, ""},
    {Genre::Bouton, "SpeedButton59", "TabSheet14", 80, 560, 33, 33, ""},
    {Genre::Bouton, "SpeedButton27", "TabSheet14", 116, 560, 33, 33, ""},
    {Genre::Bouton, "SpeedButton114", "TabSheet14", 152, 560, 33, 33, ""},
    {Genre::Bouton, "SpeedButton18", "TabSheet14", 188, 560, 33, 33, ""},
    // Photo page.
    // The thumbnails column (from 490) has its title above it and its counts below.
    {Genre::Defilement, "ScrollBox4", "TabSheet21", 490, 18, 263, 347, ""},
    {Genre::Etiquette, "Label136", "TabSheet21", 570, 2, 100, 13, "Photos"},
    {Genre::Etiquette, "Label200", "TabSheet21", 560, 566, 40, 13, "Total :"},
    {Genre::Etiquette, "Label201", "TabSheet21", 602, 566, 20, 13, "0"},
    {Genre::Etiquette, "Label100", "TabSheet21", 625, 566, 60, 13, "document (s)"},
    {Genre::Etiquette, "Label130", "TabSheet21", 500, 566, 40, 13, "Man->"},
    {Genre::Etiquette, "Label73", "TabSheet21", 500, 544, 70, 13, "Collection ->"},
    {Genre::Etiquette, "Label74", "TabSheet21", 590, 544, 100, 13, "Utilisateur"},
    {Genre::Etiquette, "Label2", "TabSheet21", 500, 522, 40, 13, "Année :"},
    {Genre::Etiquette, "Label6", "TabSheet21", 500, 500, 150, 13, "Photo"},
    {Genre::Bouton, "SpeedButton66", "TabSheet21", 500, 436, 23, 22, ""},
    {Genre::Bouton, "SpeedButton67", "TabSheet21", 526, 436, 23, 22, ""},
    {Genre::Bouton, "SpeedButton1306", "TabSheet21", 552, 436, 23, 22, ""},
    {Genre::Bouton, "SpeedButton1371", "TabSheet21", 676, 585, 33, 33, ""},
    // Videos page.
    {Genre::Etiquette, "Label137", "TabSheet19", 80, 600, 100, 13, "Vidéos"},
    {Genre::Bouton, "SpeedButton69", "TabSheet19", 490, 585, 23, 22, ""},
    {Genre::Bouton, "SpeedButton60", "TabSheet19", 516, 585, 23, 22, ""},
    {Genre::Bouton, "SpeedButton63", "TabSheet19", 542, 585, 23, 22, ""},
    // Other documents page.
    {Genre::Etiquette, "Label135", "TabSheet8", 80, 600, 100, 13, "Fichiers"},
    {Genre::Etiquette, "Label206", "TabSheet8", 490, 566, 100, 13, "Fichiers :"},
    {Genre::Bouton, "SpeedButton68", "TabSheet8", 490, 585, 23, 22, ""},
    {Genre::Bouton, "SpeedButton35", "TabSheet8", 516, 585, 23, 22, ""},
    {Genre::Bouton, "SpeedButton62", "TabSheet8", 542, 585, 23, 22, ""},
    // Project recall window.
    {Genre::Etiquette, "Label67", "rappel", 8, 576, 70, 13, "P/ Nombre ->"},
    {Genre::Etiquette, "Label29", "rappel", 120, 576, 40, 13, "Filtre :"},
    {Genre::Etiquette, "Label28", "rappel", 8, 594, 40, 13, "Fichier :"},
    {Genre::Etiquette, "Label69", "rappel", 60, 594, 120, 13, "Aucun Projet.."},
    {Genre::Etiquette, "Label72", "rappel", 200, 594, 20, 13, " ->"},
    {Genre::Bouton, "SpeedButton1820", "rappel", 230, 570, 23, 22, ""},
    {Genre::Bouton, "SpeedButton22", "rappel", 256, 570, 23, 22, ""},
    {Genre::Bouton, "SpeedButton33", "rappel", 200, 612, 75, 22, "Rappel"},
    {Genre::Bouton, "SpeedButton34", "rappel", 280, 612, 75, 22, "Sortie"},
    // Workbook name panel of the recall window and rename panel.
    {Genre::Saisie, "Edit2", "Panel2", 8, 24, 320, 21, ""},
    {Genre::Bouton, "SpeedButton1810", "Panel2", 8, 60, 80, 25, "Créer"},
    {Genre::Bouton, "SpeedButton1811", "Panel2", 96, 60, 80, 25, "Annuler"},
    {Genre::Saisie, "Edit15", "Panel5", 8, 40, 257, 21, ""},
    {Genre::Bouton, "SpeedButton19", "Panel5", 8, 90, 100, 25, "Renommer"},
    {Genre::Bouton, "SpeedButton20", "Panel5", 116, 90, 100, 25, "Annuler"},
    // Outlook import panel.
    // Within the 393 x 210 the panel is given when it is shown.
    {Genre::Etiquette, "Label174", "Panel18", 8, 8, 300, 13, "Importation de document"},
    {Genre::GroupeRadio, "RadioGroup5", "Panel18", 4, 26, 385, 100, "Type d'importation"},
    {Genre::Radio, "RadioButton11", "Panel18", 8, 44, 381, 17, "Ajouter les documents"},
    {Genre::Radio, "RadioButton12", "Panel18", 8, 68, 381, 17, "Création d'une collection"},
    {Genre::Radio, "RadioButton13", "Panel18", 8, 92, 381, 17, "Archiver dans l'année en cours"},
    {Genre::Bouton, "SpeedButton1010", "Panel18", 8, 176, 100, 25, "Importer"},
    {Genre::Bouton, "SpeedButton103", "Panel18", 116, 176, 100, 25, "Annuler"},
    // Year history panel.
    {Genre::Etiquette, "Label1", "Panel20", 8, 8, 150, 13, "Historique des Années"},
    {Genre::Etiquette, "Label75", "Panel20", 8, 60, 150, 13, "Années"},
    {Genre::Bouton, "SpeedButton74", "Panel20", 200, 28, 23, 22, ""},
    {Genre::Bouton, "SpeedButton115", "Panel20", 8, 80, 80, 25, "Fermer"},
};

TWinControl* parent_de(TForm1& f, const char* nom) {
  if (std::string(nom) == "rappel") {
    auto* rappel = dynamic_cast<TPageControl*>(f.FindComponent("PageControl1"));
    return rappel && rappel->PageCount() > 0 ? rappel->Pages(0) : nullptr;
  }
  return dynamic_cast<TWinControl*>(f.FindComponent(nom));
}

void cree_manquant(TForm1& f, const Manquant& m) {
  if (f.FindComponent(m.nom)) return;
  TWinControl* parent = parent_de(f, m.parent);
  if (!parent) return;
  TControl* c = nullptr;
  switch (m.genre) {
    case Genre::Etiquette: c = cree<TLabel>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::Bouton: c = cree<TSpeedButton>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::Case: c = cree<TCheckBox>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::Radio: c = cree<TRadioButton>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::GroupeRadio: c = cree<TRadioGroup>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::Panneau:
      c = cree<TPanel>(&f, parent, m.nom, m.l, m.t, m.w, m.h);
      c->SetVisible(false);  // the floating panels start hidden
      break;
    case Genre::Saisie: c = cree<TEdit>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::Defilement: c = cree<TScrollBox>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
  }
  c->SetCaption(m.legende);
}

}  // namespace

void TForm1::cree_ressource_complements() {
  const bool classeur_nomme = FindComponent("Label8") == nullptr;
  for (const Manquant& m : manquants) cree_manquant(*this, m);
  // The title of the selected workbook goes on the line above its name,
  // wherever its slice put it: in some languages it is longer than the gap before it.
  auto* titre = dynamic_cast<TControl*>(FindComponent("Label8"));
  auto* nom = dynamic_cast<TControl*>(FindComponent("Label9"));
  if (classeur_nomme && titre && nom && nom->Parent() == titre->Parent())
    titre->SetBounds(nom->Left(), nom->Top() - 16, titre->Width(), titre->Height());

  // Menu items of the workbook slice, under the designed parents.
  TMenuItem* classeur = article(this, Actions1, "Collection1", "Collection");
  article(this, classeur, "Afficherlescollectionsexistantes1", "Afficher les collections existantes");
  article(this, classeur, "Nouvellecollection1", "Nouvelle collection");
  article(this, classeur, "Renommerunecollection1", "Renommer une collection");
  article(this, classeur, "Slectiondunecollection1", "Sélection d'une collection");
  article(this, classeur, "Suppressiondunecollection1", "Suppression d'une collection");
  TMenuItem* affichage = article(this, Actions1, "Version1", "Mode");
  for (const char* nom : {"Avecslectionmannequin1", "Standard1"}) {
    if (FindComponent(nom)) continue;
    article(this, affichage, nom, nom[0] == 'A' ? "Avec sélection mannequin" : "Standard")
        ->SetEnabled(false);
  }
  if (!FindComponent("Renommerlacollection1") || !FindComponent("Supprimerlacollection1")) {
    auto* liste = new TPopupMenu(this);
    liste->SetName("PopupMenu2");
    article(this, liste->Items(), "Renommerlacollection1", "Renommer la collection");
    article(this, liste->Items(), "Supprimerlacollection1", "Supprimer la collection");
  }

  // The help buttons open the help window at their topic.
  if (auto* aide = dynamic_cast<TSpeedButton*>(FindComponent("SpeedButton1371")); aide && !aide->OnClick)
    aide->OnClick = [this](TObject* s) { SpeedButton1371Click(s); };
  if (auto* annuler = dynamic_cast<TSpeedButton*>(FindComponent("SpeedButton103"));
      annuler && !annuler->OnClick)
    annuler->OnClick = [this](TObject* s) { SpeedButton103Click(s); };
}

}  // namespace ostrel
