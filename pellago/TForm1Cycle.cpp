// The window's life: its constructor, the ways out, the button-state timer,
// the languages, help, the maker's site, the parameters dialog, and the
// import-side handlers the constructor runs.
#include <string>

#include "family/Messages.h"
#include "family/Motifs.h"
#include "pellago/Magasins.h"
#include "pellago/Scanners.h"
#include "pellago/TForm1.h"
#include "pellago/TForm12.h"
#include "pellago/TForm2.h"
#include "pellago/Textes.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "librairies/CycleFenetre.h"

namespace lib_pellago {

using ostrel::langue_interface;
using ostrel::message_langue;

namespace {

using ostrel::contient;

}  // namespace

TForm1::TForm1(TComponent* Owner, EtatPellago& e) : TForm(Owner), etat(e) {
  cree_ressource();
  construit();
}

TForm1::~TForm1() = default;

void TForm1::construit() {
  lit_donnees(etat);
  lit_clients(etat);
  const win32::LocalTime maintenant = win32::Now();
  etat.annee_du_jour = maintenant.year;
  std::int32_t langue = langue_interface;
  lit_liste_archives(etat, langue);
  langue_interface = langue;
  SetBounds(0, 0, 1024, 735);
  win32::CreateDir(chemin_programme(etat, "Archives_E"));
  win32::CreateDir(chemin_programme(etat, "Archives_R"));

  const std::string annee = std::to_string(maintenant.year);
  // The lists end in 2025; a later calendar year is added so that it can be chosen.
  for (int a = 2026; a <= maintenant.year; ++a)
    for (TComboBox* c : {ComboBox3, ComboBox2})
      if (c->Items()->IndexOf(std::to_string(a)) < 0) c->Items()->Add(std::to_string(a));
  Edit14->SetText(annee);
  ComboBox3->SetItemIndex(ComboBox3->Items()->IndexOf(annee.substr(0, 4)));
  etat.index_annee_en_cours = ComboBox3->ItemIndex();
  ComboBox2->SetItemIndex(etat.index_annee_en_cours);
  etat.annee_export = etat.annee_import = annee;

  etat.prefixe_source = "Images/" + etat.annee_export + "/";
  etat.dossier_source_export = chemin_programme(etat, "Images/" + etat.annee_export);
  liste_tous_fichiers(etat, etat.dossier_source_export);
  liste_images_bmp(etat, etat.dossier_source_export);
  Label20->SetCaption(std::to_string(etat.images_bmp.size()));
  CheckListBox3->Items()->Clear();
  if (etat.index_annee_en_cours >= 0) {
    ComboBox2->SetItemIndex(etat.index_annee_en_cours);
    ComboBox2Change(ComboBox2);
  } else {
    // A year outside the lists: the year's own folder is still the source.
    applique_annee_export();
  }
  for (TCheckListBox* l : {CheckListBox3, CheckListBox1, CheckListBox2}) l->SetScrollWidth(400);
  ListBox1->SetScrollWidth(400);

  // The work folder of received archives is emptied only once it is the folder meant.
  vide_dossier(etat, chemin_programme(etat, "Archives_R/" + annee + "/temp"));
  CheckListBox2->Items()->Clear();
  image_travail = new TImage(this);

  for (int k = 0; k < RecentsArchives::Emplacements; ++k)
    if (!etat.recents_import.chemin(k).empty()) ajoute_article_recent(k);

  langue = langue_interface;
  lit_pstat(etat, langue);
  langue_interface = langue;
  this->langue(langue_interface);

  for (TImage* i : {Image1, Image2}) {
    TBitmap blanc;
    blanc.SetSize(282, 390);
    blanc.Canvas()->Brush()->SetColor(clWhite);
    blanc.Canvas()->FillRect(TRect{0, 0, 282, 390});
    i->Picture()->SetBitmap(&blanc);
  }
  Edit1->SetText("");
  // An archive named in an earlier opening is still the current one: its
  // name and its rows come back from its folder, so that a creation never
  // writes it without the files added before.
  if (etat.nom_archive_verifie == 1 && etat.archive_a_nommer == 0 && !etat.nom_archive.empty() &&
      win32::DirectoryExists(dossier_archive())) {
    Edit1->SetText(etat.nom_archive);
    Edit1->SetEnabled(false);
    Label4->SetCaption(etat.nom_archive + ".zip");
    liste_tous_fichiers(etat, dossier_archive());
    for (const auto& n : etat.fichiers_choisis) CheckListBox1->SetChecked(CheckListBox1->Items()->Add(n), true);
  } else if (etat.archive_a_nommer == 0) {
    // Its folder is gone: the name field is empty, so the name typed next is
    // checked and used, and the ZIP of before (still there to be sent) is never
    // rewritten from a folder that no longer holds its files.
    etat.nom_archive_verifie = 0;
    etat.archive_a_nommer = 1;
  }

  switch (etat.donnees_echange.mode()) {
    case 1:
      PageControl1->SetActivePage(TabSheet2);
      break;
    case 2:
      PageControl1->SetActivePage(TabSheet1);
      break;
    case 4:
      PageControl1->SetActivePage(TabSheet1);
      if (etat.donnees_echange.chemin().size() > 5) {
        // The parts are joined by "_": a name with "-" is refused by the name rules.
        const std::string nom = std::to_string(maintenant.year) + "_" + std::to_string(maintenant.month) + "_" +
                                std::to_string(maintenant.day) + "_" + std::to_string(maintenant.hour) + "_" +
                                std::to_string(maintenant.minute);
        Edit1->SetText(nom);
        Label4->SetCaption(nom);
        etat.nom_archive_verifie = 0;
        archive_automatique();
      }
      break;
    default:
      break;
  }

  liste_collections(etat, chemin_programme(etat, "Images/" + etat.annee_import));
  for (TComboBox* c : {ComboBox5, ComboBox1}) {
    c->Items()->Clear();
    c->Items()->Add("Utilisateur");
  }
  if (etat.nombre_collections > 0) {
    for (TComboBox* c : {ComboBox5, ComboBox1}) {
      for (const auto& n : etat.collections) c->Items()->Add(n);
      c->SetItemIndex(0);
    }
    ComboBox5Change(ComboBox5);
  }
  liste_fichiers(etat, chemin_programme(etat, "Images/" + etat.annee_import));
  Label18->SetCaption(std::to_string(etat.nombre_fichiers));
  ListBox1->Items()->Clear();
  for (const auto& n : etat.fichiers_dossier) ListBox1->Items()->Add(n);
  ComboBox5->SetItemIndex(-1);
  Label76->SetCaption("...");
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton111Click(TObject*) {
  sortie();
  Close();
}

void TForm1::sortie() {
  sortie_en_cours_ = true;
  ecrit_liste_archives(etat, langue_interface);
  if (etat.archive_rappelee == 1 && etat.liste_archive_modifiee == 1) SpeedButton23Click(this);
  if (SpeedButton6->Enabled() && etat.liste_archive_modifiee == 1 && langue_interface >= 0 &&
      langue_interface <= 2) {
    if (message_langue(textes::question_sortie, titre_message_velmora, MB_YESNO | MB_ICONINFORMATION) == IDYES)
      SpeedButton6Click(this);
  }
}

void TForm1::Sortie1Click(TObject*) {
  ecrit_liste_archives(etat, langue_interface);
  sortie_en_cours_ = true;
  Close();
}

void TForm1::FormCloseQuery(TObject*, bool&) {
  // The window has no close box; a window manager that closes it anyway goes
  // the exit button's way, with its questions.
  if (!sortie_en_cours_) sortie();
}

void TForm1::FormClose(TObject*, TCloseAction&) { ecrit_liste_archives(etat, langue_interface); }

void TForm1::Timer1Timer(TObject*) {
  const bool photo = ListBox1->Count() > 0 && ListBox1->ItemIndex() >= 0;
  bool tournable = photo;
  if (photo) {
    const std::string n = LowerCase(ListBox1->Items()->Strings(ListBox1->ItemIndex()));
    for (const char* m : {"avi", "mpg", "wmv", "mov", "raw", "gif", "tif"})
      if (contient(n, m)) tournable = false;
  }
  SpeedButton51->SetEnabled(tournable);
  SpeedButton52->SetEnabled(tournable);
  SpeedButton20->SetEnabled(photo);
  SpeedButton24->SetEnabled(etat.archive_prete == 1);
  if (CheckListBox3->Count() > 0 && CheckListBox3->ItemIndex() < 0) CheckListBox3->SetItemIndex(0);
  SpeedButton6->SetEnabled(CheckListBox1->Count() > 0 && etat.archive_a_nommer == 0);
  if (CheckListBox1->Count() > 0 && etat.archive_a_nommer == 0) {
    if (CheckListBox1->ItemIndex() < 0) CheckListBox1->SetItemIndex(0);
    Label22->SetCaption(std::to_string(CheckListBox1->Count()));
  }
  SpeedButton21->SetEnabled(CheckListBox1->ItemIndex() >= 0);
  SpeedButton7->SetEnabled(CheckListBox1->ItemIndex() >= 0);
  SpeedButton27->SetEnabled(ListBox1->ItemIndex() >= 0);
  SpeedButton2->SetEnabled(CheckListBox2->ItemIndex() >= 0);
  if (CheckListBox2->ItemIndex() < 0 || etat.coches_import == 0) SpeedButton1->SetEnabled(false);
  else if (etat.coches_import > 1) SpeedButton1->SetEnabled(true);
  SpeedButton4->SetEnabled(CheckListBox3->ItemIndex() >= 0);
  if (CheckListBox3->ItemIndex() < 0 || etat.coches_export == 0) SpeedButton5->SetEnabled(false);
  else if (etat.coches_export > 1) SpeedButton5->SetEnabled(true);
  if (CheckListBox2->Count() > 0 && CheckListBox2->ItemIndex() < 0) CheckListBox2->SetItemIndex(0);
}

void TForm1::langue(int l) {
  if (lib_commun::applique_langue(this, textes::fenetre, textes::titre_export, textes::titre_import, l))
    ComboBox9Change(ComboBox9);  // the quality word speaks the new language
}

void TForm1::Accslaideenligne1Click(TObject*) {
  etat.sujet_aide = 1;
  TForm12 aide(Application, etat);
  aide.ShowModal();
}

void TForm1::SpeedButton25Click(TObject*) {
  etat.sujet_aide = 3;
  TForm12 aide(Application, etat);
  aide.ShowModal();
}

void TForm1::Paramtre1Click(TObject*) {
  {
    TForm2 parametres(Application, etat);
    parametres.ShowModal();
  }
  static const Texte3 lecteurs[3] = {
      {" Lecteur en cours-> VISIONNEUSE ", "Reader in progress-> VISIONNEUSE ", "Lettore in corso-> VISIONNEUSE "},
      {" Lecteur en cours-> QuickTime ", "Reader in progress-> QuickTime ", "Lettore in corso-> QuickTime "},
      {" Lecteur en cours-> VLC Média Player ", "Reader in progress-> VLC Média Player ",
       "Lettore in corso-> VLC Média Player "}};
  if (etat.choix_lecteur_video >= 1 && etat.choix_lecteur_video <= 3)
    GroupBox1->SetCaption(ostrel::choisit(lecteurs[etat.choix_lecteur_video - 1], langue_interface));
}

void TForm1::TabSheet2Show(TObject*) {
  const int l = langue_interface;
  if (l >= 0 && l <= 2) SetCaption(ostrel::choisit(textes::titre_import, l));
  CheckListBox2->Items()->Clear();
  Label1->SetCaption("...");
  Label12->SetCaption("...");
  Label16->SetCaption("0");
  RadioButton5Click(RadioButton5);
}

void TForm1::RadioButton5Click(TObject*) {
  // The "Image" destination: the collection chosen in ComboBox5 of the import year.
  if (!RadioButton5->Checked()) {
    RadioButton5->SetChecked(true);  // runs this handler again, checked
    return;
  }
  if (etat.etat_destination != 1) decoche_liste_recue();
  etat.etat_destination = 1;
  ComboBox5Change(ComboBox5);
}

}  // namespace lib_pellago
