// The window's life: its constructor, the close guard and the ways out, the
// button-state timer, the languages, help and the recall menus.
#include <string>

#include "family/Messages.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "quindel/TForm1.h"
#include "quindel/TForm12.h"
#include "quindel/Textes.h"
#include "family/VidageDossier.h"
#include "platform/win32/StoreFile.h"
#include "librairies/CycleFenetre.h"

namespace lib_quindel {

using ostrel::langue_interface;
using ostrel::message_langue;

TForm1::TForm1(TComponent* Owner, EtatQuindel& e) : TForm(Owner), etat(e) {
  cree_ressource();
  construit();
}

TForm1::~TForm1() = default;

void TForm1::construit() {
  win32::ReadStore(chemin_programme(etat, "donnees.inf"), etat.donnees_echange.data(), etat.donnees_echange.taille());
  const win32::LocalTime maintenant = win32::Now();
  etat.annee_du_jour = maintenant.year;
  const std::string annee = annee_courante(etat);
  win32::CreateDir(chemin_programme(etat, "Archives_E"));
  win32::CreateDir(chemin_programme(etat, "Archives_R"));
  DirectoryListBox1->SetDirectory(chemin_programme(etat, "Images"));
  for (TCheckListBox* l : {CheckListBox3, CheckListBox1, CheckListBox2}) l->SetScrollWidth(560);

  // The work folder of received archives is emptied only once it is the folder meant.
  if (win32::DirectoryExists(dossier_reception(etat)))
    ostrel::prepare_dossier_vide(dossier_reception(etat), etat.dossier_installation);
  CheckListBox2->Items()->Clear();

  for (int k = 0; k < Anneau::Emplacements; ++k) {
    if (!etat.archives_recentes_export.chemins[k].empty()) ajoute_rappel_export(k);
    if (!etat.archives_recentes_import.chemins[k].empty()) ajoute_rappel_import(k);
  }
  langue(langue_interface);
  image_travail = new TImage(this);
  image_import = new TImage(this);
  {
    TBitmap blanc;
    blanc.SetSize(282, 390);
    blanc.Canvas()->Brush()->SetColor(clWhite);
    blanc.Canvas()->FillRect(TRect{0, 0, 282, 390});
    Image1->Picture()->SetBitmap(&blanc);
  }

  switch (etat.donnees_echange.mode()) {
    case 1:
      PageControl1->SetActivePage(TabSheet2);
      break;
    case 4:
      PageControl1->SetActivePage(TabSheet1);
      if (etat.donnees_echange.chemin().size() > 5) {
        // Joined by "_": the name rules refuse "-".
        Edit1->SetText(std::to_string(maintenant.year) + "_" + std::to_string(maintenant.month) + "_" +
                       std::to_string(maintenant.day) + "_" + std::to_string(maintenant.hour) + "_" +
                       std::to_string(maintenant.minute));
        etat.nom_valide = 0;
        if (verifie_nom_collection()) archive_automatique();
      }
      break;
    default:
      PageControl1->SetActivePage(TabSheet1);
      break;
  }

  // The lists end in 2025; a later calendar year is added so that it can be chosen.
  for (int a = 2026; a <= maintenant.year; ++a)
    if (ComboBox2->Items()->IndexOf(std::to_string(a)) < 0) ComboBox2->Items()->Add(std::to_string(a));
  ComboBox2->SetItemIndex(ComboBox2->Items()->IndexOf(annee.substr(0, 4)));
  etat.index_annee_en_cours = ComboBox2->ItemIndex();

  etat.annee_images = annee;
  const std::string dossier_annee = chemin_programme(etat, "Images/" + annee);
  if (compte_dessins(dossier_annee) > 0) {
    const auto collections = liste_collections(dossier_annee);
    ComboBox5->Items()->Clear();
    ComboBox5->Items()->Add("Utilisateur");
    for (const auto& n : collections) ComboBox5->Items()->Add(n);
    Label33->SetCaption(std::to_string(collections.size()));
    ComboBox5->SetItemIndex(0);
    ComboBox5Change(ComboBox5);
  }
  prepare_onglet_import();
  // The drawing's archive stays pending, so that the tab's reset offers to keep it.
  if (CheckListBox1->Count() == 0) etat.contenu_modifie = 0;
  Timer1Timer(Timer1);
}

// The guard of the export tab: a changed recalled archive is rebuilt; a
// changed new archive with rows is offered for creation. Tested on the rows
// and flags themselves, never on a button state the timer sets later.
void TForm1::garde_fermeture(bool fermeture) {
  win32::SetCurrentDir(etat.dossier_installation);
  if (etat.archive_rappelee == 1 && etat.contenu_modifie == 1) SpeedButton23Click(this);
  const bool a_creer = CheckListBox1->Count() > 0 && etat.nouvelle_archive == 1 && etat.archive_creee == 0;
  if (a_creer && etat.contenu_modifie == 1 &&
      message_langue(textes::question_sortie, titre_message_velmora, MB_YESNO | MB_ICONINFORMATION) == IDYES)
    SpeedButton6Click(this);
  if (!fermeture) etat.contenu_modifie = 0;
}

void TForm1::TabSheet1Exit(TObject*) { garde_fermeture(false); }

void TForm1::SpeedButton111Click(TObject*) {
  garde_fermeture(true);
  sortie_en_cours_ = true;
  Close();
}

void TForm1::Sortie1Click(TObject*) {
  win32::SetCurrentDir(etat.dossier_installation);
  ecrit_liste_archives(etat);
  sortie_en_cours_ = true;
  Close();
}

void TForm1::FormCloseQuery(TObject*, bool&) {
  // The window has no close box; a window manager that closes it anyway goes
  // the exit button's way, with its question.
  if (!sortie_en_cours_) {
    sortie_en_cours_ = true;
    garde_fermeture(true);
  }
}

void TForm1::FormClose(TObject*, TCloseAction&) { win32::SetCurrentDir(etat.dossier_installation); }

void TForm1::Timer1Timer(TObject*) {
  SpeedButton24->SetEnabled(etat.envoi_possible == 1);
  const bool lignes = CheckListBox1->Count() > 0;
  SpeedButton6->SetEnabled(lignes && etat.nouvelle_archive == 1 && etat.archive_creee == 0);
  if (lignes) {
    if (CheckListBox1->ItemIndex() < 0) CheckListBox1->SetItemIndex(0);
    Label22->SetCaption(std::to_string(CheckListBox1->Count()));
  }
  if (CheckListBox3->Count() > 0 && CheckListBox3->ItemIndex() < 0) CheckListBox3->SetItemIndex(0);
  SpeedButton4->SetEnabled(CheckListBox3->ItemIndex() >= 0);
  SpeedButton5->SetEnabled(CheckListBox3->ItemIndex() >= 0);
  SpeedButton21->SetEnabled(CheckListBox1->ItemIndex() >= 0);
  SpeedButton7->SetEnabled(CheckListBox1->ItemIndex() >= 0);
  if (CheckListBox2->Count() > 0 && CheckListBox2->ItemIndex() < 0) CheckListBox2->SetItemIndex(0);
  if (CheckListBox2->ItemIndex() < 0) SpeedButton2->SetEnabled(false);
  else SpeedButton2->SetEnabled(destination_annee());
}

void TForm1::langue(int l) {
  // In French the caption is the window's own, whatever the tab.
  if (lib_commun::applique_langue(this, textes::fenetre, textes::titre_export, textes::titre_import, l) && l == 0)
    SetCaption(textes::titre_francais.fr);
}

void TForm1::aide(int sujet) {
  etat.sujet_aide = sujet;
  TForm12 fenetre_aide(Application, etat);
  fenetre_aide.ShowModal();
}

void TForm1::ajoute_rappel_export(int slot) {
  auto* m = new TMenuItem(this);
  m->SetCaption(etat.archives_recentes_export.chemins[slot]);
  m->OnClick = [this, slot](TObject*) { rappel_recent_export(slot); };
  Rappel1->Add(m);
}

void TForm1::ajoute_rappel_import(int slot) {
  auto* m = new TMenuItem(this);
  m->SetCaption(etat.archives_recentes_import.chemins[slot]);
  m->OnClick = [this, slot](TObject*) { rappel_recent_import(slot); };
  Importation->Add(m);
}

void TForm1::rappel_recent_export(int slot) {
  PageControl1->SetActivePage(TabSheet1);
  const std::string chemin = etat.archives_recentes_export.chemins[slot];
  // The slot is not recorded again.
  if (!chemin.empty()) rappelle(chemin, false);
}

}  // namespace lib_quindel
