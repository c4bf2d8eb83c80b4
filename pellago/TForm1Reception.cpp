// The import tab's receiving half: the dialog by source kind, unpacking a
// received archive into the work folder, the single-file receivers, the
// received list with its checks, preview and stepping, the import year,
// emptying a collection, and the recent menu. Every path is absolute, built
// from the program folder or from the path the user chose.
#include <string>
#include <vector>

#include "family/BudgetExtraction.h"
#include "family/EntreesRefusees.h"
#include "family/Messages.h"
#include "family/Motifs.h"
#include "pellago/Magasins.h"
#include "pellago/Scanners.h"
#include "pellago/TForm1.h"
#include "pellago/Textes.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"
#include "platform/zipkit/Zip.h"
#include "family/QuartDeTour.h"

namespace lib_pellago {

using ostrel::langue_interface;
using ostrel::message_langue;

namespace {

using ostrel::contient;
using ostrel::contient_un;
using ostrel::nom_nu;

// Lowering the name first makes "CLIP.AVI" a video as much as "clip.avi".
bool est_video(const std::string& nom) { return contient_un(LowerCase(nom), {"avi", "mpg", "wmv", "mov"}); }

// Gives the last three characters, so "photo.jpg" yields "jpg". A string of three characters or
// fewer comes back whole, which keeps the subtraction from going below zero.
std::string fin3(const std::string& s) { return s.size() > 3 ? s.substr(s.size() - 3) : s; }

void information(const Texte3& texte, const Texte3& titre) { message_langue(texte, titre, MB_OK | MB_ICONINFORMATION); }

// The two folders are one when they resolve to the same place, whatever the spelling.
bool meme_dossier(const std::string& a, const std::string& b) {
  // One of the folders may not be set yet, for instance before a destination has been shown; that
  // is not a match.
  if (a.empty() || b.empty()) return false;
  const std::string ca = win32::CanonicalPath(a), cb = win32::CanonicalPath(b);
  // If the first path cannot be resolved, the folders count as different even when the second one
  // fails in the same way.
  return !ca.empty() && ca == cb;
}

// The blank goes in before each load, so a failed one does not leave the previous entry's picture
// beside the new name.
void apercu_blanc(TImage* image) {
  TBitmap blanc;
  blanc.SetSize(282, 390);
  blanc.Canvas()->Brush()->SetColor(clWhite);
  blanc.Canvas()->FillRect(TRect{0, 0, 282, 390});
  image->Picture()->SetBitmap(&blanc);
}

void aligne(TLabel* l, const std::string& nom, std::size_t limite) {
  l->SetAlignment(nom.size() > limite ? taRightJustify : taLeftJustify);
  l->SetCaption(nom);
}

}  // namespace

std::string TForm1::dossier_travail() const {
  // The year is part of the path: for 2010 this gives Archives_R/2010/temp under the program
  // folder. Unpacking, listing and single-file copies all use this one path.
  return chemin_programme(etat, "Archives_R/" + std::to_string(etat.annee_du_jour) + "/temp");
}

// ---- opening ----

void TForm1::SpeedButton8Click(TObject*) {
  // Holds back previews while the list is being filled: CheckListBox2Click returns at once as long
  // as this is 0. It goes back to 1 at the end, or earlier when a picture is to be shown.
  etat.liste_prete = 0;
  Label1->SetCaption("...");
  etat.photo_jpg = 0;
  if (PageControl1->ActivePage() != TabSheet2) PageControl1->SetActivePage(TabSheet2);
  const std::string annee = std::to_string(etat.annee_du_jour);
  win32::ForceDirectories(chemin_programme(etat, "Archives_E/" + annee));
  etat.compteur_regle = 0;
  CheckListBox2->SetScrollWidth(480);
  OpenDialog2->SetInitialDir(chemin_programme(etat, "Archives_R/" + annee));
  if (RadioButton4->Checked()) OpenDialog2->SetFilter("Archive (ZIP)|*.zip");
  else if (RadioButton19->Checked())
    OpenDialog2->SetFilter("Fichier (JPG)|*.jpg|Fichier (BMP)|*.bmp|Fichier (RAW)|*.raw");
  else if (RadioButton20->Checked())
    OpenDialog2->SetFilter("Vidéo (AVI / MPEG / MPG / WMV / MOV)|*.avi;*.mpg;*.wmv;*.mov");
  else if (RadioButton21->Checked()) OpenDialog2->SetFilter("Tous (*.*)|*.*");

  // The loop brings the dialog back only after a file was chosen in the destination folder. A
  // usable choice leaves through the break at the bottom, and cancelling ends the loop.
  while (OpenDialog2->Execute()) {
    if (!CheckBox1->Checked()) CheckBox1->SetChecked(true);
    etat.coches_import = 0;
    etat.chemin_archive = OpenDialog2->FileName();
    // The folder of the chosen path itself: the dialog leaves no folder current.
    etat.dossier_source_import = win32::ParentFolder(etat.chemin_archive);
    etat.dossier_reception = etat.dossier_source_import;
    // The destination is the one ComboBox5Change stored last. On a match it is moved back to the
    // year's folder and the user is asked for another file.
    if (meme_dossier(etat.dossier_reception, etat.dossier_destination)) {
      information(textes::source_destination, textes::titre_message_brisane);
      ComboBox5->SetItemIndex(0);
      ComboBox5Change(ComboBox5);
      continue;
    }
    const std::string e = fin3(etat.chemin_archive);
    // Capitals are accepted for every kind: "ARCHIVE.ZIP" is as much an archive as "archive.zip".
    const std::string bas = LowerCase(e);
    // A single letter is enough on three characters: "zip" has a z.
    if (RadioButton4->Checked() && contient(bas, "z")) recoit_archive();
    if (RadioButton19->Checked()) {
      // The letters b, j and r tell "bmp", "jpg" and "raw" apart, as none of these three contains
      // the letter of another. One receiver therefore runs for each of them.
      if (contient(bas, "b")) recoit_bmp();
      if (contient(bas, "j")) {
        etat.photo_jpg = 1;
        recoit_jpg();
      }
      if (contient(bas, "r")) recoit_raw();
      if (CheckListBox2->Count() > 0) {
        // The receivers have already clicked the list, but with liste_prete at 0 that click did
        // nothing. It is set to 1 here so that this one loads the preview.
        etat.liste_prete = 1;
        CheckListBox2Click(CheckListBox2);
      }
    }
    // The photo hint is set for every kind and then replaced below when the file is a video.
    CheckListBox2->SetHint(ostrel::choisit(textes::bulle_photo, langue_interface));
    if (RadioButton20->Checked() && est_video(nom_nu(etat.chemin_archive))) {
      CheckListBox2->SetHint(ostrel::choisit(textes::bulle_video, langue_interface));
      recoit_video();
    }
    if (RadioButton21->Checked()) {
      recoit_autre();
      Label16->SetCaption("1");
    }
    // The receivers check entries from code, so the count is taken again from the list before the
    // user can start an import.
    CheckListBox2ClickCheck(CheckListBox2);
    break;
  }
  etat.liste_prete = 1;
  // Also reached when the dialog is cancelled; the path is then the one from an earlier opening,
  // or empty, which enregistre_ouverture ignores.
  enregistre_ouverture();
}

// ---- an archive ----

void TForm1::recoit_archive() {
  // Unpacking must come first, since the list is made by scanning the work folder and not by
  // reading the archive's own directory.
  decompresse_archive();
  liste_archive_decompressee();
}

void TForm1::decompresse_archive() {
  const std::string temp = dossier_travail();
  win32::ForceDirectories(temp);
  // The kit refuses a name that is already present, so files left by an earlier archive would
  // cause entries of this one to be skipped.
  vide_dossier(etat, temp);
  Label1->SetCaption(nom_nu(etat.chemin_archive));
  zipkit::HZIP zip = zipkit::ouvre_zip_lecture(etat.chemin_archive);
  // The work folder has been emptied by now, so after this return the listing does not offer the
  // previous archive's files as if they came from this one.
  if (!zip) {
    message_langue(std::string(ostrel::choisit(textes::archive_illisible, langue_interface)) + etat.chemin_archive,
                   textes::titre_brisane_info, MB_OK | MB_ICONINFORMATION);
    return;
  }
  zipkit::EntreeZip total;
  // Index -1 asks for the archive as a whole, and the index field of the result then holds the
  // number of entries.
  zipkit::lit_entree_zip(zip, -1, &total);
  int n = total.index < 0 ? 0 : total.index;
  ProgressBar2->SetPosition(0);
  // At least 1, so that the bar has a valid range for an archive without entries.
  ProgressBar2->SetMax(n > 0 ? n : 1);
  ProgressBar2->SetVisible(true);
  Label38->SetCaption(std::to_string(n));
  for (TLabel* l : {Label35, Label36, Label37, Label38}) {
    l->SetVisible(true);
    l->Repaint();
  }
  ProgressBar2->Repaint();
  // Sets where entries are written, so it has to come before the first extraction.
  zipkit::dossier_extraction_zip(zip, temp);
  // An archive over the budget is not unpacked at all. Setting n to 0 skips the loop but still
  // goes through the closing of the archive and the hiding of the bar and labels.
  if (!ostrel::BudgetExtraction().accepte(zip, etat.chemin_archive, textes::titre_brisane_info)) n = 0;
  // The kit refuses names that would land outside the work folder, links,
  // damaged entries and names already there; the user is told which ones were
  // left out, and why.
  std::string ignorees;
  for (int i = 0; i < n; ++i) {
    zipkit::EntreeZip e;
    const zipkit::ZRESULT lue = zipkit::lit_entree_zip(zip, i, &e);
    if (lue != zipkit::ZR_OK) {
      // An entry that cannot be read has no usable name, so it is reported by its rank counted
      // from 1: index 0 appears as "#1".
      ignorees += ostrel::ligne_entree_refusee("#" + std::to_string(i + 1), lue, langue_interface);
    } else if (!e.dossier) {
      const zipkit::ZRESULT r = zipkit::extrait_entree_zip(zip, i, e.nom);
      // A refused entry is noted and the loop goes on, so one bad file does not cost the user the
      // others. The notes are shown together in one message after the archive is closed.
      if (r != zipkit::ZR_OK) ignorees += ostrel::ligne_entree_refusee(e.nom, r, langue_interface);
    }
    ProgressBar2->StepBy(1);
    ProgressBar2->Repaint();
    Label36->SetCaption(std::to_string(i));
    Label36->Repaint();
  }
  zipkit::ferme_zip_lecture(zip);
  ProgressBar2->SetMax(250);
  ProgressBar2->SetVisible(false);
  for (TLabel* l : {Label35, Label36, Label37, Label38}) l->SetVisible(false);
  if (!ignorees.empty())
    message_langue(std::string(ostrel::choisit(textes::entrees_ignorees, langue_interface)) + ignorees,
                   textes::titre_brisane_info, MB_OK | MB_ICONINFORMATION);
}

void TForm1::liste_archive_decompressee() {
  // From here on, previews and imports read the unpacked files and not the folder that holds the
  // archive.
  etat.dossier_source_import = dossier_travail();
  liste_tous_fichiers(etat, etat.dossier_source_import);
  Label16->SetCaption(std::to_string(etat.nombre_choisis));
  CheckListBox2->Items()->Clear();
  if (etat.nombre_choisis == 0) return;
  // Add returns the position the name received, and that same position is checked: everything from
  // an archive starts out selected for import.
  for (const auto& n : etat.fichiers_choisis) CheckListBox2->SetChecked(CheckListBox2->Items()->Add(n), true);
  if (!est_video(etat.fichiers_choisis.back())) {
    CheckListBox2->SetItemIndex(0);
    CheckListBox2Click(CheckListBox2);
  }
}

// ---- single files ----

void TForm1::cree_dossier_temp() { win32::ForceDirectories(dossier_travail()); }

void TForm1::copie_fichier_recu() {
  etat.liste_archive_modifiee = 1;
  // A file of that name already in the work folder stays as it is.
  win32::CopyFile(etat.chemin_archive, dossier_travail() + "/" + nom_nu(etat.chemin_archive), true);
}

namespace {

// Selects the scan recoit_fichier runs on the source folder.
enum class Lister { Tous, Jpg, Raw, Videos };

}  // namespace

// The steps the five receivers share; -1 when the source folder lists nothing.
static int recoit_fichier(TForm1& f, Lister lister, bool tous_coches) {
  EtatPellago& e = f.etat;
  const std::string choisi = nom_nu(e.chemin_archive);
  f.CheckListBox2->Items()->Add(choisi);
  // The folder must exist before copie_fichier_recu writes into it.
  f.cree_dossier_temp();
  f.copie_fichier_recu();
  // The scan covers the chosen file's own folder, so its neighbours are listed with it. Opening
  // b.jpg beside a.jpg and c.jpg offers all three.
  switch (lister) {
    case Lister::Tous: liste_tous_fichiers(e, e.dossier_source_import); break;
    case Lister::Jpg: liste_jpg(e, e.dossier_source_import); break;
    case Lister::Raw: liste_raw(e, e.dossier_source_import); break;
    case Lister::Videos: liste_videos(e, e.dossier_source_import); break;
  }
  f.Label16->SetCaption(std::to_string(e.nombre_choisis));
  f.CheckListBox2->Items()->Clear();
  if (e.nombre_choisis == 0) return -1;
  // Stays at 0, the first entry, if the scan does not return the chosen name.
  int retenu = 0;
  for (const auto& n : e.fichiers_choisis) {
    const int k = f.CheckListBox2->Items()->Add(n);
    f.CheckListBox2->SetChecked(k, tous_coches);
    // The chosen file is checked even when tous_coches is false. In the example of a.jpg, b.jpg
    // and c.jpg, the value returned is 1, the position of b.jpg.
    if (n == choisi) {
      f.CheckListBox2->SetChecked(k, true);
      retenu = k;
    }
  }
  f.CheckListBox2->SetItemIndex(retenu);
  return retenu;
}

void TForm1::recoit_bmp() {
  // Uses the scan of all files, so files of other kinds in the folder are listed and checked too,
  // unlike recoit_jpg and recoit_raw, which have a scan of their own.
  const int k = recoit_fichier(*this, Lister::Tous, true);
  if (k < 0) return;
  CheckListBox2->SetItemIndex(k);
  CheckListBox2Click(CheckListBox2);
}

void TForm1::recoit_jpg() {
  const int k = recoit_fichier(*this, Lister::Jpg, true);
  if (k < 0) return;
  CheckListBox2->SetItemIndex(k);
  CheckListBox2Click(CheckListBox2);
}

void TForm1::recoit_raw() {
  const int k = recoit_fichier(*this, Lister::Raw, true);
  if (k < 0) return;
  CheckListBox2->SetItemIndex(k);
  CheckListBox2Click(CheckListBox2);
}

void TForm1::recoit_video() {
  // No frame of a video is shown, so a blank bitmap replaces the picture left by the previous
  // file.
  TBitmap blanc;
  blanc.SetSize(700, 700);
  Image1->Picture()->SetBitmap(&blanc);
  ProgressBar2->SetEnabled(true);
  const int k = recoit_fichier(*this, Lister::Videos, true);
  if (k >= 0) {
    ProgressBar2->SetMax(etat.nombre_choisis);
    ProgressBar2->SetPosition(etat.nombre_choisis);
    CheckListBox2->SetItemIndex(k);
    CheckListBox2Click(CheckListBox2);
  }
  ProgressBar2->SetPosition(0);
  ProgressBar2->SetEnabled(false);
}

void TForm1::recoit_autre() {
  // Unlike the other receivers, this one leaves the neighbours unchecked, so an import takes only
  // the file the user picked unless more are checked by hand.
  const int k = recoit_fichier(*this, Lister::Tous, false);
  if (k < 0) return;
  if (CheckBox1->Checked()) CheckBox1->SetChecked(false);  // its OnClick unchecks every entry
  CheckListBox2->SetItemIndex(k);
  // The preview is that of the received file itself.
  const int prete = etat.liste_prete;
  // The click needs liste_prete at 1 to load anything. The earlier value is put back afterwards,
  // because the opening that called this method may still be under way.
  etat.liste_prete = 1;
  CheckListBox2Click(CheckListBox2);
  etat.liste_prete = prete;
  Label12->SetCaption(CheckListBox2->Items()->Strings(k));
  // Unchecking CheckBox1 above also cleared this entry, so it has to be checked again at the end.
  CheckListBox2->SetChecked(k, true);
}

// ---- the received list ----

void TForm1::CheckListBox2Click(TObject*) {
  // Nothing is previewed while a list is being built or a batch is importing, both of which hold
  // liste_prete at 0.
  if (etat.nombre_choisis == 0 || etat.liste_prete == 0 || CheckListBox2->Count() == 0) return;
  if (CheckListBox2->ItemIndex() < 0) CheckListBox2->SetItemIndex(0);
  const int k = CheckListBox2->ItemIndex();
  // Keeps the arrows on the clicked entry, so that the next step in UpDown1Click starts from it.
  UpDown1->SetPosition(k);
  apercu_blanc(Image1);
  const std::string nom = CheckListBox2->Items()->Strings(k);
  const std::string chemin = etat.dossier_source_import + "/" + nom;
  // Set before the tests on the file, so that a video, which gets no preview here, can still be
  // opened by the double click that follows.
  chemin_apercu_ = chemin;
  if (win32::FileExists(chemin)) {
    const std::string bas = LowerCase(nom);
    if (est_video(nom)) return;
    if (contient(bas, "bmp") || contient(bas, "jpg")) {
      try {
        ostrel::charge_droite(*Image1->Picture(), chemin);
        Image8->Picture()->Assign(Image1->Picture());
        // Comes after the load, so a damaged picture leaves the earlier working image in place and
        // the pointer valid.
        delete image_travail;
        image_travail = new TImage(this);
        image_travail->Picture()->Assign(Image1->Picture());
      } catch (const Exception&) {
        // A damaged picture leaves the blank preview; its name is still shown.
      }
    }
  }
  aligne(Label12, nom, 40);
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
  const int n = CheckListBox2->Count();
  if (etat.nombre_choisis == 0 || n == 0) return;
  if (CheckListBox2->ItemIndex() < 0) CheckListBox2->SetItemIndex(0);
  // With 10 entries, a position of 10 goes to 0 and -1 goes to 9. The result is written to the
  // arrows and to the list, so the two stay on the same entry.
  int p = UpDown1->Position();
  if (p >= n) p = 0;  // the list wraps
  if (p < 0) p = n - 1;
  UpDown1->SetPosition(p);
  CheckListBox2->SetItemIndex(p);
  apercu_blanc(Image1);
  const std::string nom = CheckListBox2->Items()->Strings(p);
  const std::string chemin = etat.dossier_source_import + "/" + nom;
  // Stepping sets the double-click target just as a click does; otherwise a double click could
  // open the entry shown before.
  chemin_apercu_ = chemin;
  const std::string bas = LowerCase(nom);
  if (win32::FileExists(chemin) && (contient(bas, "jpg") || contient(bas, "bmp"))) {
    try {
      ostrel::charge_droite(*Image1->Picture(), chemin);
      Image8->Picture()->Assign(Image1->Picture());
      delete image_travail;
      image_travail = new TImage(this);
      image_travail->Picture()->Assign(Image1->Picture());
    } catch (const Exception&) {
    }
  }
  aligne(Label12, nom, 40);
}

void TForm1::CheckBox1Click(TObject*) {
  const bool tout = CheckBox1->Checked();
  for (int k = 0; k < CheckListBox2->Count(); ++k) CheckListBox2->SetChecked(k, tout);
  // SpeedButton1Click takes the range of its progress bar from this count, so it has to follow the
  // checks.
  etat.coches_import = tout ? CheckListBox2->Count() : 0;
  Label16->SetCaption(std::to_string(etat.coches_import));
}

void TForm1::CheckListBox2ClickCheck(TObject*) {
  // Counts the whole list again instead of adding or subtracting one, so the result is right
  // however the checks were changed. With an empty list the label keeps its text.
  int n = 0;
  for (int k = 0; k < CheckListBox2->Count(); ++k)
    if (CheckListBox2->Checked(k)) ++n;
  etat.coches_import = n;
  if (CheckListBox2->Count() > 0) Label16->SetCaption(std::to_string(n));
}

// ---- the import year and emptying a collection ----

void TForm1::ComboBox3Change(TObject*) {
  const int i = ComboBox3->ItemIndex();
  // Indexes above the current year's stand for years to come. They are refused, and the selection
  // goes back to the current year.
  if (i > etat.index_annee_en_cours) {
    information(textes::annee_future, textes::titre_info_velmora);
    ComboBox3->SetItemIndex(etat.index_annee_en_cours);
    return;
  }
  if (i < 0) return;
  liste_dossiers_images(etat);
  const std::string annee = ComboBox3->Items()->Strings(i);
  Edit14->SetText(annee);
  for (const auto& d : etat.dossiers_images) {
    // Only the first four characters are compared, so a folder named "2010_x" matches the year
    // 2010.
    if (d.substr(0, 4) != annee.substr(0, 4)) continue;
    etat.annee_import = annee;
    liste_collections(etat, chemin_programme(etat, "Images/" + etat.annee_import));
    ComboBox5->Items()->Clear();
    // This entry must come first: dossier_collection treats index 0 as the year's folder itself
    // and reads the subfolder names from index 1 on.
    ComboBox5->Items()->Add("Utilisateur");
    for (const auto& c : etat.collections) ComboBox5->Items()->Add(c);
    // The right half always shows the year now chosen, so that no import goes
    // into a year other than the one shown.
    ComboBox5->SetItemIndex(0);
    ComboBox5Change(ComboBox5);
    return;
  }
  message_langue(textes::annee_absente, std::string("Information de VELMORA"), MB_OK | MB_ICONINFORMATION);
  // No folder matched. The selection returns to the current year, while etat.annee_import keeps
  // its value, so imports still go to the year used before.
  ComboBox3->SetItemIndex(etat.index_annee_en_cours);
}

void TForm1::SpeedButton20Click(TObject*) {
  // With nothing selected there is no collection to empty.
  const int i = ComboBox5->ItemIndex();
  if (i < 0) return;
  const std::string nom = ComboBox5->Items()->Strings(i);
  const std::string dossier = dossier_collection();
  const std::string titre = std::string(ostrel::choisit(textes::titre_collection, langue_interface)) + nom;
  // The question names the collection, and any answer but Yes leaves it as it is. For the first
  // entry, the folder in question is the year's own.
  if (message_langue(textes::vider_collection, titre, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // Only that folder's plain files go, once it is checked to be the folder meant.
  vide_dossier(etat, dossier);
  ComboBox5Change(ComboBox5);
}

// ---- the recent menu ----

void TForm1::ajoute_article_recent(int k) {
  if (k < 0 || k >= RecentsArchives::Emplacements) return;
  // A reference to the slot, so the item created below is stored in the array and found again the
  // next time.
  TMenuItem*& m = articles_recents_[k];
  if (!m) {
    m = new TMenuItem(this);
    // The item keeps its slot number and not a path. The path is looked up at the click, so a slot
    // that has since been reused opens the file its caption shows.
    m->OnClick = [this, k](TObject*) { rappel_import(k); };
    Importation->Add(m);
  }
  // An existing item only gets a new caption, which keeps the menu to one line per slot.
  m->SetCaption(etat.recents_import.chemin(k));
}

void TForm1::enregistre_ouverture() {
  if (etat.chemin_archive.empty()) return;
  // The menu changes only when ajoute_recent returns true, and then only the slot written last is
  // redrawn.
  if (ajoute_recent(etat.recents_import, etat.chemin_archive))
    ajoute_article_recent(etat.recents_import.dernier_emplacement());
}

void TForm1::rappel_import(int k) {
  etat.recents_import.set_emplacement_courant(k);
  // The path is copied into the state because rouvre_archive_recue takes no argument and reads it
  // from there.
  etat.chemin_rappel = etat.recents_import.chemin(k);
  rouvre_archive_recue();
}

void TForm1::rouvre_archive_recue() {
  // Repeats the steps of an opening without the dialog. The kind is told from the file's last
  // three characters alone, not from the radio buttons.
  Label1->SetCaption("...");
  etat.chemin_archive = etat.chemin_rappel;
  if (PageControl1->ActivePage() != TabSheet2) PageControl1->SetActivePage(TabSheet2);
  win32::ForceDirectories(chemin_programme(etat, "Archives_E/" + std::to_string(etat.annee_du_jour)));
  etat.compteur_regle = 0;
  CheckListBox2->SetScrollWidth(480);
  const std::string e = fin3(etat.chemin_archive);
  etat.dossier_source_import = win32::ParentFolder(etat.chemin_archive);
  // Set to 1 before the receivers run, so their own click on the list loads the preview. An
  // opening through the dialog holds it at 0 during that time.
  etat.liste_prete = 1;
  if (contient(LowerCase(e), "z")) recoit_archive();
  if (contient(e, "B") || contient(e, "b")) recoit_bmp();
  if (contient(e, "j")) {
    etat.photo_jpg = 1;
    recoit_jpg();
  }
  // Brings the count and its label in line with the checks the receivers have just made.
  CheckListBox2ClickCheck(CheckListBox2);
}

}  // namespace lib_pellago
