// The last part of the form resource: the controls that the text tables name
// on the pages of the other slices and that have no commands yet, with their
// designed place and caption. Built after the slices, on their pages.

#include "family/Ressource.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

enum class Genre { Etiquette, Bouton, Radio, GroupeRadio, Panneau };

struct Manquant {
  Genre genre;
  const char* nom;
  const char* parent;
  int l, t, w, h;
  const char* legende;
};

// In the order of their parents.
const Manquant manquants[] = {
    // Hidden panels of the collections page.
    {Genre::Panneau, "Panel20", "TabSheet1", 232, 80, 257, 113, ""},
    // Workbook list page.
    {Genre::Etiquette, "Label11", "TabSheet14", 46, 52, 120, 13, "Collections"},
    {Genre::Etiquette, "Label8", "TabSheet14", 8, 326, 100, 13, "Collection :"},
    {Genre::Bouton, "SpeedButton117", "TabSheet14", 170, 27, 23, 22, ""},
    {Genre::Bouton, "SpeedButton1101", "TabSheet14", 8, 373, 33, 33, ""},
    {Genre::Bouton, "SpeedButton190", "TabSheet14", 44, 373, 33, 33, ""},
    {Genre::Bouton, "SpeedButton17", "TabSheet14", 80, 373, 33, 33, ""},
    {Genre::Bouton, "SpeedButton16", "TabSheet14", 116, 373, 33, 33, ""},
    {Genre::Etiquette, "Label3", "TabSheet14", 8, 422, 120, 13, "Nouvelle collection"},
    {Genre::Bouton, "SpeedButton4", "TabSheet14", 96, 475, 23, 22, ""},
    {Genre::Etiquette, "Label125", "TabSheet14", 64, 538, 100, 13, "Outils"},
    // Photo page.
    // The thumbnails column (from 490) has its title above it and its counts below.
    {Genre::Etiquette, "Label136", "TabSheet21", 570, 2, 100, 13, "Photos"},
    {Genre::Etiquette, "Label200", "TabSheet21", 560, 566, 40, 13, "Total :"},
    {Genre::Etiquette, "Label100", "TabSheet21", 625, 566, 60, 13, "document (s)"},
    {Genre::Etiquette, "Label130", "TabSheet21", 500, 566, 40, 13, "Man->"},
    {Genre::Etiquette, "Label73", "TabSheet21", 500, 544, 70, 13, "Collection ->"},
    {Genre::Etiquette, "Label2", "TabSheet21", 500, 522, 40, 13, "Année :"},
    {Genre::Etiquette, "Label6", "TabSheet21", 500, 500, 150, 13, "Photo"},
    {Genre::Bouton, "SpeedButton1371", "TabSheet21", 676, 585, 33, 33, ""},
    // Videos page.
    {Genre::Etiquette, "Label137", "TabSheet19", 80, 600, 100, 13, "Vidéos"},
    // Other documents page.
    {Genre::Etiquette, "Label135", "TabSheet8", 80, 600, 100, 13, "Fichiers"},
    {Genre::Etiquette, "Label206", "TabSheet8", 490, 566, 100, 13, "Fichiers :"},
    // Outlook import panel.
    // Within the 393 x 210 the panel is given when it is shown.
    {Genre::Etiquette, "Label174", "Panel18", 8, 8, 300, 13, "Importation de document"},
    {Genre::GroupeRadio, "RadioGroup5", "Panel18", 4, 26, 385, 100, "Type d'importation"},
    {Genre::Radio, "RadioButton13", "Panel18", 8, 92, 381, 17, "Archiver dans l'année en cours"},
    {Genre::Bouton, "SpeedButton1010", "Panel18", 8, 176, 100, 25, "Importer"},
    {Genre::Bouton, "SpeedButton103", "Panel18", 116, 176, 100, 25, "Annuler"},
    // Year history panel.
    {Genre::Etiquette, "Label1", "Panel20", 8, 8, 150, 13, "Historique des Années"},
    {Genre::Etiquette, "Label75", "Panel20", 8, 60, 150, 13, "Années"},
    {Genre::Bouton, "SpeedButton74", "Panel20", 200, 28, 23, 22, ""},
    {Genre::Bouton, "SpeedButton115", "Panel20", 8, 80, 80, 25, "Fermer"},
};

void cree_manquant(TForm1& f, const Manquant& m) {
  auto* parent = trouve<TWinControl>(&f, m.parent);
  TControl* c = nullptr;
  switch (m.genre) {
    case Genre::Etiquette: c = cree<TLabel>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::Bouton: c = cree<TSpeedButton>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::Radio: c = cree<TRadioButton>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::GroupeRadio: c = cree<TRadioGroup>(&f, parent, m.nom, m.l, m.t, m.w, m.h); break;
    case Genre::Panneau:
      c = cree<TPanel>(&f, parent, m.nom, m.l, m.t, m.w, m.h);
      c->SetVisible(false);  // the floating panels start hidden
      break;
  }
  c->SetCaption(m.legende);
}

}  // namespace

void TForm1::cree_ressource_complements() {
  for (const Manquant& m : manquants) cree_manquant(*this, m);
  // The title of the selected workbook goes on the line above its name: in
  // some languages it is longer than the gap before it.
  auto* titre = trouve<TControl>(this, "Label8");
  auto* nom = trouve<TControl>(this, "Label9");
  titre->SetBounds(nom->Left(), nom->Top() - 16, titre->Width(), titre->Height());

  // The help buttons open the help window at their topic.
  trouve<TSpeedButton>(this, "SpeedButton1371")->OnClick = [this](TObject* s) {
    SpeedButton1371Click(s);
  };
  trouve<TSpeedButton>(this, "SpeedButton103")->OnClick = [this](TObject* s) {
    SpeedButton103Click(s);
  };
}

}  // namespace ostrel
