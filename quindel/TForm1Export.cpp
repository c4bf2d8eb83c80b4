// The export tab: the sources and their previews, the archive list, the name
// check, the archive file (creation, recall, rebuild, deletion) and sending
// through the mail tool. Every path is built from the program folder.
#include <algorithm>
#include <random>
#include <initializer_list>
#include <string>

#include "family/BudgetExtraction.h"
#include "family/EntreesRefusees.h"
#include "family/Messages.h"
#include "family/Motifs.h"
#include "family/VidageDossier.h"
#include "librairies/NomArchive.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win32/Clock.h"
#include "platform/vcl/TravailEnCours.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Paths.h"
#include "platform/win32/StoreFile.h"
#include "platform/zipkit/Zip.h"
#include "quindel/TForm1.h"
#include "quindel/Textes.h"
#include "family/QuartDeTour.h"

namespace lib_quindel {

using lib_commun::VerdictNom;
using ostrel::langue_interface;
using ostrel::message_langue;

namespace {

using ostrel::contient;
using ostrel::contient_un;
using ostrel::nom_nu;

// The name is lowercased first, so PHOTO.JPG and plan.bmp both count as pictures.
bool image(const std::string& nom) {
  const std::string bas = LowerCase(nom);
  return contient(bas, "jpg") || contient(bas, "bmp");
}

// A program takes a name starting with "-" for an option.
std::string argument_fichier(const std::string& nom) { return !nom.empty() && nom[0] == '-' ? "./" + nom : nom; }

// The three overloads differ in what is already resolved: a Texte3 still holds its languages,
// while a plain string is shown as it stands.
void information(const Texte3& texte, const Texte3& titre) { message_langue(texte, titre, MB_OK | MB_ICONINFORMATION); }

void information(const std::string& texte, const Texte3& titre) {
  message_langue(texte, titre, MB_OK | MB_ICONINFORMATION);
}

void information(const std::string& texte, const std::string& titre) {
  message_langue(texte, titre, MB_OK | MB_ICONINFORMATION);
}

// Resolves a text to the interface language at once, which is needed wherever a path or file name
// is appended to it.
std::string texte(const Texte3& t) { return ostrel::choisit(t, langue_interface); }

void decrit(TImage* travail, TLabel* taille, TLabel* genre) {
  const int w = travail->Picture()->Width(), h = travail->Picture()->Height();
  taille->SetCaption("X=" + std::to_string(w) + " / Y=" + std::to_string(h));
  // The type captions exist in French alone; in the other languages the size is still shown and
  // genre is left untouched.
  if (langue_interface != 0) return;
  // The exact sizes come before the range: 80 x 80 also fits the last test (width 10 to 90, height
  // up to 90), so testing Motif earlier would hide Tissus. A size that fits no branch leaves the
  // caption as it was.
  if (w == 470 && h == 650) genre->SetCaption("Type : Vêtement | Mannequin | Habillage");
  else if (w == 458 && h == 430) genre->SetCaption("Type : Canevas");
  else if (w == 480 && h == 417) genre->SetCaption("Type : Accessoire");
  else if (w == 80 && h == 80) genre->SetCaption("Type : Tissus");
  else if (w >= 10 && w <= 90 && h <= 90) genre->SetCaption("Type : Motif");
}

}  // namespace

// Shared with the import tab.
void decrit_image(TImage* travail, TLabel* taille, TLabel* genre) { decrit(travail, taille, genre); }

// Empty while no archive is named. Code that copies into or deletes from the folder tests
// nom_archive first, because "" + "/" + a name would point at the root of the drive.
std::string TForm1::dossier_travail() const {
  return etat.nom_archive.empty() ? std::string() : annee_archives(etat) + "/" + etat.nom_archive;
}

std::string TForm1::dossier_collection() const {
  std::string d = chemin_programme(etat, "Images/" + etat.annee_images);
  const int i = ComboBox5->ItemIndex();
  // Row 0 is "Utilisateur", the year folder itself, so a subfolder is added from row 1 on. With
  // annee_images "2024" and row 2 reading "Robes", the result ends in Images/2024/Robes; with no
  // selection it ends in Images/2024.
  if (i > 0) d += "/" + ComboBox5->Items()->Strings(i);
  return d;
}

// ---- the tab and its sources ----

void TForm1::TabSheet1Show(TObject*) {
  SetCaption(ostrel::choisit(textes::titre_export, langue_interface));
  if (Edit1->Enabled()) Edit1->SetText("");
  // The reset runs before the sources are listed again: it may offer to write pending changes, and
  // it empties CheckListBox1, against which ComboBox5Change sets its ticks.
  SpeedButton19Click(this);
  etat.contenu_modifie = 0;
  ComboBox2Change(ComboBox2);
  ComboBox5->SetItemIndex(0);
  ComboBox5Change(ComboBox5);
}

void TForm1::ComboBox2Change(TObject*) {
  int i = ComboBox2->ItemIndex();
  // Row positions are compared instead of years, which relies on the list running from the oldest
  // year to the newest. A negative index_annee_en_cours means the current year has no row, and
  // then the limit is not applied.
  if (etat.index_annee_en_cours >= 0 && i > etat.index_annee_en_cours) {
    information(textes::annee_future, textes::titre_info_velmora);
    ComboBox2->SetItemIndex(etat.index_annee_en_cours);
    i = etat.index_annee_en_cours;
  }
  std::string annee = i >= 0 ? ComboBox2->Items()->Strings(i) : annee_courante(etat);
  // The missing-year message depends on Images listing at least one folder; when it lists none,
  // the lists are simply filled from what the year folder gives.
  const bool des_annees = !liste_collections(chemin_programme(etat, "Images")).empty();
  if (des_annees && !win32::DirectoryExists(chemin_programme(etat, "Images/" + annee))) {
    information(textes::annee_absente, textes::titre_info_velmora);
    annee = annee_courante(etat);
    ComboBox2->SetItemIndex(etat.index_annee_en_cours);
  }
  etat.annee_images = annee;
  const auto collections = liste_collections(chemin_programme(etat, "Images/" + annee));
  ComboBox5->Items()->Clear();
  // This row must stay first: dossier_collection reads index 0 as the year folder and later rows
  // as collections.
  ComboBox5->Items()->Add("Utilisateur");
  for (const auto& n : collections) ComboBox5->Items()->Add(n);
  Label33->SetCaption(std::to_string(collections.size()));
  ComboBox5->SetItemIndex(0);
  ComboBox5Change(ComboBox5);
  // A name already accepted stays as it is.
  if (Edit1->Enabled()) Edit1->SetText(ComboBox5->Items()->Strings(0));
}

void TForm1::ComboBox5Change(TObject*) {
  CheckListBox3->SetScrollWidth(560);
  const std::string dossier = dossier_collection();
  // The rows built with this prefix are used directly as file paths by the previews, the existence
  // tests and the packing of a new archive.
  etat.prefixe_sources = dossier + "/";
  etat.table_sources = liste_fichiers_sources(dossier, etat.prefixe_sources);
  Label20->SetCaption(std::to_string(etat.table_sources.size()));
  CheckListBox3->Items()->Clear();
  UpDown2->SetPosition(0);
  // With nothing to list, the previews and Label28 keep what they showed, but the buttons are
  // still refreshed, since the emptied list has no selected row.
  if (etat.table_sources.empty()) {
    Timer1Timer(Timer1);
    return;
  }
  for (const auto& s : etat.table_sources) {
    // The index returned by Add is the row to tick, whatever its place in the list.
    const int k = CheckListBox3->Items()->Add(s);
    // A file already in the archive list shows as added.
    for (int j = 0; j < CheckListBox1->Count(); ++j)
      if (CheckListBox1->Items()->Strings(j) == s) CheckListBox3->SetChecked(k, true);
  }
  const std::string premier = etat.table_sources[0];
  // The first row is selected and previewed when it is a picture on disk; otherwise Timer1Timer
  // below selects it without a preview.
  if (premier.size() >= 3 && image(nom_nu(premier)) && win32::FileExists(premier)) {
    CheckListBox3->SetItemIndex(0);
    apercu_export(premier);
    Label28->SetCaption(premier);
  }
  // The buttons follow the new list at once, not at the next tick.
  Timer1Timer(Timer1);
}

// Unlike ComboBox2Change, this takes the selected year without checks or messages.
// Rappeldunearchive2Click and rappelle also call it, to bring the source list back to row 0 of
// that year.
void TForm1::RadioButton9Click(TObject*) {
  const int i = ComboBox2->ItemIndex();
  etat.annee_images = i >= 0 ? ComboBox2->Items()->Strings(i) : annee_courante(etat);
  ComboBox5->SetItemIndex(0);
  ComboBox5Change(ComboBox5);
}

void TForm1::apercu_export(const std::string& chemin) {
  // A picture the loader cannot read leaves the previews as they were.
  try {
    ostrel::charge_droite(*Image3->Picture(), chemin);
    Image5->Picture()->Assign(Image3->Picture());
    // The size labels are taken from this separate plain load, not from the picture that
    // charge_droite prepared for display. It comes after the display load, so if that one throws,
    // the labels are not touched either.
    image_travail->Picture()->LoadFromFile(chemin);
    decrit(image_travail, Label30, Label31);
  } catch (const std::exception&) {
  }
}

void TForm1::CheckListBox3Click(TObject*) {
  const int i = CheckListBox3->ItemIndex();
  if (CheckListBox3->Count() == 0 || i < 0) return;
  const std::string ligne = CheckListBox3->Items()->Strings(i);
  const std::string nu = nom_nu(ligne);
  const std::string bas = LowerCase(nu);
  // A mov file gets a message and nothing else: neither UpDown2 nor Label28 follows the click.
  if (contient(bas, "mov")) {
    information(textes::message_mov, textes::titre_brisane_info);
    return;
  }
  if (contient_un(bas, {"avi", "mpg", "wmv"})) {
    // The player receives the bare name and runs with the collection folder as its directory,
    // where that name resolves.
    win32::WinExecArgs(chemin_programme(etat, "lecteur_video.exe"), {argument_fichier(nu)}, dossier_collection());
    return;
  }
  if (image(nu) && win32::FileExists(ligne)) apercu_export(ligne);
  // Keeps the arrows on the clicked row, so that the next step starts from here and not from an
  // older position.
  UpDown2->SetPosition(i);
  Label28->SetCaption(ligne);
}

void TForm1::UpDown2Click(TObject*, TUDBtnType) {
  const int n = CheckListBox3->Count();
  if (n == 0) return;
  if (CheckListBox3->ItemIndex() < 0) CheckListBox3->SetItemIndex(0);
  int p = UpDown2->Position();
  // Past the last row comes the first one again; never outside the list.
  if (p >= n || p < 0) p = 0;
  UpDown2->SetPosition(p);
  CheckListBox3->SetItemIndex(p);
  const std::string chemin = CheckListBox3->Items()->Strings(p);
  if (image(nom_nu(chemin)) && win32::FileExists(chemin)) apercu_export(chemin);
  Label28->SetCaption(chemin);
}

void TForm1::CheckListBox1Click(TObject*) {
  const int i = CheckListBox1->ItemIndex();
  if (i < 0) return;
  // The place is set again at each use because SpeedButton41Click moves the same page to 152.
  PageControl2->SetBounds(128, 5, 385, 588);
  PageControl2->SetVisible(true);
  const std::string ligne = CheckListBox1->Items()->Strings(i);
  const std::string nu = nom_nu(ligne);
  const std::string bas = LowerCase(nu);
  // Rows of a new archive are the source paths themselves. For a recalled one the file is looked
  // up by its bare name in the work folder, where rappelle unpacked it.
  const std::string fichier = etat.nouvelle_archive == 1 ? ligne : dossier_travail() + "/" + nu;
  if (contient(bas, "mov")) {
    information(textes::message_mov, textes::titre_brisane_info);
    return;
  }
  // Films are played from a recalled archive alone; in a new one the row passes on to the picture
  // test below.
  if (etat.nouvelle_archive == 0 && contient_un(bas, {"avi", "mpg", "wmv"})) {
    PageControl2->SetVisible(false);
    Label28->SetCaption(nu);
    win32::WinExecArgs(chemin_programme(etat, "lecteur_video.exe"), {argument_fichier(nu)}, dossier_travail());
    return;
  }
  // An unreadable picture leaves Image5 as it was, and UpDown3 still follows the selected row.
  try {
    if (image(nu) && win32::FileExists(fichier)) ostrel::charge_droite(*Image5->Picture(), fichier);
  } catch (const std::exception&) {
  }
  UpDown3->SetPosition(i);
}

void TForm1::UpDown3Click(TObject*, TUDBtnType) {
  const int n = CheckListBox1->Count();
  if (n == 0) return;
  int p = UpDown3->Position();
  if (p >= n || p < 0) p = 0;
  UpDown3->SetPosition(p);
  const int courant = CheckListBox1->ItemIndex();
  if (courant >= 0 && contient_un(LowerCase(nom_nu(CheckListBox1->Items()->Strings(courant))),
                                  {"avi", "mpg", "wmv", "mov"}))
    return;
  CheckListBox1->SetItemIndex(p);
  // The click handler is reused so that the arrows and the mouse lead to the same preview.
  CheckListBox1Click(CheckListBox1);
}

void TForm1::SpeedButton22Click(TObject*) {
  PageControl2->SetBounds(128, 5, 385, 588);
  PageControl2->SetVisible(!PageControl2->Visible());
}

void TForm1::SpeedButton41Click(TObject*) {
  PageControl2->SetBounds(152, 5, 385, 588);
  // Image5 may still hold the archive row last clicked, so the source preview is copied back
  // before the page is shown.
  Image5->Picture()->Assign(Image3->Picture());
  PageControl2->SetVisible(!PageControl2->Visible());
}

void TForm1::SpeedButton460Click(TObject*) {
  win32::ShellExecute("open", dossier_collection(), "", "", win32::SW_SHOWNORMAL);
}

// ---- the name and the archive list ----

bool TForm1::verifie_nom_collection() {
  // The steps go from cheap to lasting: the text is tidied and checked, then the disk is searched
  // for the name, and the folder is created last. A refusal before that leaves the field editable
  // and nom_valide unchanged.
  std::string nom = Edit1->Text();
  if (nom.empty()) {
    information(texte(textes::nom_vide), std::string(" Message de Velmora "));
    return false;
  }
  // Spaces are replaced before the rules are applied and the result is written back, so the user
  // sees the name in use: "mes tissus" becomes "mes_tissus".
  std::replace(nom.begin(), nom.end(), ' ', '_');
  Edit1->SetText(nom);
  switch (lib_commun::verifie_regles_nom(nom)) {
    case VerdictNom::Accepte: break;
    case VerdictNom::Vide: information(texte(textes::nom_vide), std::string(" Message de Velmora ")); return false;
    case VerdictNom::Reserve: information(textes::nom_reserve, textes::titre_brisane_reserve); return false;
    case VerdictNom::TropCourt: information(textes::nom_court, textes::titre_brisane_info); return false;
    case VerdictNom::Tiret: information(textes::nom_tiret, textes::titre_brisane_message); return false;
    case VerdictNom::Interdit: information(textes::nom_interdit, textes::titre_brisane_message); return false;
  }
  const std::string annee = annee_archives(etat);
  // The year's folder must exist before the work folder can be created inside it.
  win32::ForceDirectories(annee);
  // Used for the year: its work folder or its archive is there already.
  if (win32::NameExists(annee + "/" + nom) || win32::NameExists(annee + "/" + nom + ".zip")) {
    message_langue(textes::nom_utilise, "Archive-> " + nom, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  // Creating the folder reserves the name even if no archive is ever written: a later check of the
  // same name finds it used while the folder remains.
  if (!win32::CreateDir(annee + "/" + nom)) {
    information(texte(textes::dossier_travail_refuse) + annee + "/" + nom, titre_message_velmora);
    return false;
  }
  // The field is locked so that its text cannot drift from the accepted name; SpeedButton19Click
  // unlocks it and resets nom_valide.
  Edit1->SetEnabled(false);
  Label4->SetCaption(nom);
  etat.nom_archive = nom;
  etat.nom_fichier_archive = nom + ".zip";
  etat.nom_valide = 1;
  return true;
}

void TForm1::copie_dans_travail(const std::string& source) {
  // An existing file of that name is left as it is.
  if (etat.nouvelle_archive == 0 && !etat.nom_archive.empty())
    win32::CopyFile(source, dossier_travail() + "/" + nom_nu(source), true);
}

// Callers first make sure that the row is not ticked and that its bare name is not in
// CheckListBox1; nothing is checked again here. Both lists are ticked together, and a recalled
// archive also gets its copy of the file, because its rebuild reads from the work folder.
void TForm1::ajoute_ligne(int source) {
  const std::string ligne = CheckListBox3->Items()->Strings(source);
  const int k = CheckListBox1->Items()->Add(ligne);
  CheckListBox1->SetChecked(k, true);
  CheckListBox1->SetItemIndex(k);
  CheckListBox3->SetChecked(source, true);
  copie_dans_travail(ligne);
}

namespace {

// Compares bare names, so Images/2024/a.jpg and Images/2023/a.jpg count as the same entry although
// their rows differ.
bool nom_present(TCheckListBox* liste, const std::string& nu) {
  for (int j = 0; j < liste->Count(); ++j)
    if (nom_nu(liste->Items()->Strings(j)) == nu) return true;
  return false;
}

}  // namespace

void TForm1::SpeedButton4Click(TObject*) {
  CheckListBox1->SetScrollWidth(560);
  // nom_valide spares later additions this check, which has to run once per name: a second run
  // would find the work folder it created itself and refuse the name as used.
  if (etat.nom_valide != 1 && !verifie_nom_collection()) {
    etat.contenu_modifie = 1;
    return;
  }
  etat.contenu_modifie = 1;
  if (CheckListBox3->Count() == 0) return;
  if (CheckListBox3->ItemIndex() < 0) CheckListBox3->SetItemIndex(0);
  const int i = CheckListBox3->ItemIndex();
  // The tick stands for "already in the archive", so the selected row is refused here and not
  // added twice.
  if (CheckListBox3->Checked(i)) {
    information(textes::deja_charge, titre_message_velmora);
    return;
  }
  // Entries are named by their bare names: two files of one name would clash.
  if (nom_present(CheckListBox1, nom_nu(CheckListBox3->Items()->Strings(i)))) {
    information(textes::meme_nom, titre_message_velmora);
    return;
  }
  ajoute_ligne(i);
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton5Click(TObject*) {
  CheckListBox1->SetScrollWidth(560);
  if (etat.nom_valide != 1 && !verifie_nom_collection()) {
    etat.contenu_modifie = 1;
    return;
  }
  etat.contenu_modifie = 1;
  const int n = CheckListBox3->Count();
  if (n == 0) return;
  if (CheckListBox3->ItemIndex() < 0) CheckListBox3->SetItemIndex(0);
  if (CheckListBox1->Count() == n) return;
  ProgressBar4->SetEnabled(true);
  ProgressBar4->SetPosition(0);
  ProgressBar4->SetMax(n);
  // Name clashes are remembered and reported once after the loop, so a large collection does not
  // raise a message for each one; the other files are still added.
  bool refuse = false;
  for (int k = 0; k < n; ++k) {
    ProgressBar4->SetPosition(k + 1);
    // Rows already added are passed over without the message that SpeedButton4Click gives.
    if (CheckListBox3->Checked(k)) continue;
    if (nom_present(CheckListBox1, nom_nu(CheckListBox3->Items()->Strings(k)))) {
      refuse = true;
      continue;
    }
    ajoute_ligne(k);
  }
  ProgressBar4->SetPosition(0);
  ProgressBar4->SetEnabled(false);
  if (refuse) information(textes::meme_nom, titre_message_velmora);
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton21Click(TObject*) {
  if (etat.nom_valide != 1 && !verifie_nom_collection()) return;
  const int i = CheckListBox1->ItemIndex();
  if (i < 0) return;
  const std::string ligne = CheckListBox1->Items()->Strings(i);
  // Rows are matched by their full text, so the tick goes from the same file alone, which can then
  // be added again.
  for (int k = 0; k < CheckListBox3->Count(); ++k)
    if (CheckListBox3->Items()->Strings(k) == ligne) CheckListBox3->SetChecked(k, false);
  CheckListBox1->Items()->Delete(i);
  Label22->SetCaption(std::to_string(CheckListBox1->Count()));
  // For a recalled archive the copy in the work folder goes too: copie_dans_travail does not
  // overwrite, so a leftover would be packed in place of a file of that name added later. For a
  // new archive the rows are the user's own sources, and their files are left alone.
  if (etat.archive_rappelee == 1 && !etat.nom_archive.empty() && win32::IsRealFolder(dossier_travail()))
    win32::DeleteFile(dossier_travail() + "/" + nom_nu(ligne));
  etat.contenu_modifie = 1;
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton7Click(TObject*) {
  if (etat.nom_valide != 1 && !verifie_nom_collection()) return;
  // The rows go first and the name stays accepted, so the archive can be filled again without a
  // new check.
  CheckListBox1->Items()->Clear();
  Label22->SetCaption("0");
  for (int k = 0; k < CheckListBox3->Count(); ++k) CheckListBox3->SetChecked(k, false);
  // Only the verified work folder of the archive is ever emptied.
  if (etat.archive_rappelee == 1 && !etat.nom_archive.empty() && win32::IsRealFolder(dossier_travail()))
    ostrel::prepare_dossier_vide(dossier_travail(), etat.dossier_installation);
  etat.contenu_modifie = 1;
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton19Click(TObject*) {
  if (etat.contenu_modifie == 1 &&
      message_langue(textes::question_modifiee, titre_message_velmora, MB_YESNO | MB_ICONINFORMATION) == IDYES) {
    // A recalled archive is rebuilt from its work folder, a new one is created from its sources.
    // This has to happen before the fields below are cleared, since both need the name, the flags
    // and the rows.
    if (etat.archive_rappelee == 1) SpeedButton23Click(this);
    else SpeedButton6Click(this);
  }
  const win32::LocalTime t = win32::Now();
  Edit1->SetEnabled(true);
  // Only a suggestion, because nom_valide goes back to 0 below. The parts are not padded: 5 March
  // 2024 at 14:07 gives 5_3_2024_14_7.
  Edit1->SetText(std::to_string(t.day) + "_" + std::to_string(t.month) + "_" + std::to_string(t.year) + "_" +
                 std::to_string(t.hour) + "_" + std::to_string(t.minute));
  Label22->SetCaption("0");
  Label4->SetCaption("...");
  etat.nom_valide = 0;
  etat.archive_rappelee = 0;
  CheckListBox1->Items()->Clear();
  for (int k = 0; k < CheckListBox3->Count(); ++k) CheckListBox3->SetChecked(k, false);
  etat.nouvelle_archive = 1;
  etat.archive_creee = 0;
  PageControl2->SetVisible(false);
  etat.envoi_possible = 0;
  etat.contenu_modifie = 0;
  // With the name cleared, dossier_travail() is empty, and the guarded copies and deletions no
  // longer reach the previous archive's folder.
  etat.nom_archive.clear();
  Timer1Timer(Timer1);
}

void TForm1::archive_automatique() {
  std::string dessin = etat.donnees_echange.chemin();
  std::replace(dessin.begin(), dessin.end(), '\\', '/');
  // A path without a leading slash is taken from the program folder: Images\2024\a.bmp first
  // becomes Images/2024/a.bmp and is then resolved there.
  if (!dessin.empty() && dessin[0] != '/') dessin = chemin_programme(etat, dessin);
  // A missing drawing leaves the list empty, and construit then clears the changed flag.
  if (!win32::FileExists(dessin)) return;
  apercu_export(dessin);
  Label28->SetCaption(dessin);
  CheckListBox1->SetChecked(CheckListBox1->Items()->Add(dessin), true);
  // No ZIP is written here; the flag makes garde_fermeture or the reset offer its creation.
  etat.contenu_modifie = 1;
}

// ---- the archive file ----

namespace {

// Writes `zip` from (entry name, file) pairs; false on any failure, and then
// the archive on disk stays as it was (the kit writes through a temporary file).
bool ecrit_zip(const std::string& zip, const std::vector<std::pair<std::string, std::string>>& fichiers,
               TProgressBar* jauge) {
  // Written beside it under a hidden name, put in place only when every file went in.
  std::random_device alea;
  // The temporary file lies in the archive's own folder, so putting it in place is a rename and
  // not a copy between drives. The random number keeps it apart from leftovers of another run.
  const std::string base = win32::ParentFolder(zip) + "/." + nom_nu(zip) + ".quindel-" + std::to_string(alea());
  const std::string provisoire = base + ".tmp", ancien = base + ".old";
  zipkit::HZIP z = zipkit::cree_zip(provisoire);
  if (!z) return false;
  bool ok = true;
  jauge->SetPosition(0);
  // A maximum of at least 1 keeps the gauge's range valid for an empty list.
  jauge->SetMax(std::max<int>(1, static_cast<int>(fichiers.size())));
  jauge->SetVisible(true);
  // The first entry that fails ends the loop, since an incomplete archive is thrown away in the
  // end.
  for (std::size_t k = 0; k < fichiers.size() && ok; ++k) {
    ok = zipkit::ajoute_fichier_zip(z, fichiers[k].first, fichiers[k].second) == zipkit::ZR_OK;
    jauge->SetPosition(static_cast<int>(k) + 1);
  }
  // Closing happens even after a failed entry, which releases the file before it is deleted. Its
  // result counts as well, because a ZIP's central directory is written at the end and the archive
  // cannot be read without it.
  const bool ferme = zipkit::ferme_zip_ecriture(z) == zipkit::ZR_OK;
  jauge->SetMax(250);
  jauge->SetVisible(false);
  if (!ok || !ferme) {
    win32::DeleteFile(provisoire);
    return false;
  }
  // The archive it replaces steps aside first and comes back if the new one cannot take its place.
  const bool remplace = win32::FileExists(zip);
  // If this rename fails, the old archive has not moved, so removing the temporary file is enough
  // to leave the disk as it was.
  if (remplace && !win32::RenameFile(zip, ancien)) {
    win32::DeleteFile(provisoire);
    return false;
  }
  if (!win32::RenameFile(provisoire, zip)) {
    if (remplace) win32::RenameFile(ancien, zip);
    win32::DeleteFile(provisoire);
    return false;
  }
  // The previous archive is deleted last, once the new one bears its name; until then it could
  // still be put back.
  if (remplace) win32::DeleteFile(ancien);
  return true;
}

}  // namespace

void TForm1::SpeedButton6Click(TObject*) {
  win32::SetCurrentDir(etat.dossier_installation);
  // Only under a name that passed the check, whose work folder is there.
  if (etat.nom_valide != 1 || etat.nom_archive.empty()) {
    if (!verifie_nom_collection()) return;
  }
  if (CheckListBox1->Count() == 0) return;
  win32::ForceDirectories(annee_archives(etat));
  Label56->SetVisible(true);
  // Set again from nom_archive, as SpeedButton24Click builds the path of the archive to send from
  // this field.
  etat.nom_fichier_archive = etat.nom_archive + ".zip";
  std::vector<std::pair<std::string, std::string>> fichiers;
  for (int k = 0; k < CheckListBox1->Count(); ++k) {
    const std::string ligne = CheckListBox1->Items()->Strings(k);
    // Entries are stored under bare names, without folders. The file read is the source itself for
    // a new archive and the work-folder copy otherwise.
    fichiers.emplace_back(nom_nu(ligne), etat.nouvelle_archive == 1 ? ligne : dossier_travail() + "/" + nom_nu(ligne));
  }
  const std::string zip = annee_archives(etat) + "/" + etat.nom_fichier_archive;
  const bool ok = ecrit_zip(zip, fichiers, CGauge1);
  Label56->SetVisible(false);
  // On failure the flags stay as they are, so the changes still count as pending and the creation
  // can be tried again.
  if (!ok) {
    information(texte(textes::archive_non_ecrite) + zip, titre_message_velmora);
    return;
  }
  Label4->SetCaption(etat.nom_fichier_archive);
  // Through Timer1Timer this disables SpeedButton6, and garde_fermeture stops offering the
  // creation.
  etat.archive_creee = 1;
  etat.envoi_possible = 1;
  etat.contenu_modifie = 0;
  const std::int64_t taille = win32::FileSize(zip);
  if (taille >= 0) {
    // Counted in thousands of bytes, rounded down: 2,345,678 bytes show as 2345 KB, while
    // 12,345,678 give 12345, which reaches the 10000 limit and shows as 12 MB.
    etat.taille_archive_ko = static_cast<std::int32_t>(taille / 1000);
    Label4->SetCaption(etat.nom_fichier_archive + " [ " +
                       (etat.taille_archive_ko < 10000 ? std::to_string(etat.taille_archive_ko) + " KB]"
                                                       : std::to_string(etat.taille_archive_ko / 1000) + " MB]"));
  }
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton23Click(TObject*) {
  // Nothing to rebuild unless an archive was recalled; a new one goes through SpeedButton6Click.
  if (etat.nom_archive.empty() || etat.archive_rappelee != 1) return;
  // An emptied list leaves the archive on disk as it was.
  if (CheckListBox1->Count() == 0) {
    // The flag is cleared although nothing is written, so that the guard does not come back to
    // this archive.
    etat.contenu_modifie = 0;
    return;
  }
  std::vector<std::pair<std::string, std::string>> fichiers;
  for (int k = 0; k < CheckListBox1->Count(); ++k) {
    const std::string nu = nom_nu(CheckListBox1->Items()->Strings(k));
    // Every file is read from the work folder, including those added since the recall, which
    // copie_dans_travail placed there.
    fichiers.emplace_back(nu, dossier_travail() + "/" + nu);
  }
  const std::string zip = annee_archives(etat) + "/" + etat.nom_archive + ".zip";
  if (!ecrit_zip(zip, fichiers, CGauge1)) {
    information(texte(textes::archive_non_ecrite) + zip, titre_message_velmora);
    return;
  }
  // Reached only after a successful write; on failure the flag stays set and the rebuild can be
  // tried again.
  etat.contenu_modifie = 0;
}

void TForm1::Rappeldunearchive2Click(TObject*) {
  PageControl1->SetActivePage(TabSheet1);
  CheckListBox1->SetScrollWidth(400);
  win32::ForceDirectories(annee_archives(etat));
  OpenDialog1->SetInitialDir(annee_archives(etat));
  if (!OpenDialog1->Execute()) {
    // A cancelled dialog recalls nothing, but the source list is still refreshed.
    RadioButton9Click(RadioButton9);
    return;
  }
  rappelle(OpenDialog1->FileName(), true);
}

bool TForm1::rappelle(const std::string& chemin, bool enregistre) {
  const std::string annee = annee_archives(etat);
  win32::ForceDirectories(annee);
  // Only the current year's archives: their work folders lie beside them.
  if (win32::CanonicalPath(win32::ParentFolder(chemin)) != win32::CanonicalPath(annee) ||
      !win32::FileExists(chemin)) {
    information(texte(textes::archive_hors_annee) + chemin, titre_message_velmora);
    return false;
  }
  const std::string fichier = nom_nu(chemin);
  const std::string bas = LowerCase(fichier);
  // The test is made in lower case while the name keeps its own: Robe.ZIP gives Robe. A file
  // called just .zip is not longer than 4 characters, gives an empty name and is refused below.
  std::string nom = bas.size() > 4 && bas.substr(bas.size() - 4) == ".zip" ? fichier.substr(0, fichier.size() - 4) : "";
  std::string regle = nom;
  // regle is a copy handed to the check; comparing it afterwards refuses a name that the check
  // altered, as the work folder and the archive must bear exactly the same name.
  if (nom.empty() || lib_commun::verifie_regles_nom(regle) != VerdictNom::Accepte || regle != nom) {
    information(texte(textes::nom_interdit) + fichier, textes::titre_brisane_message);
    return false;
  }
  etat.archive_choisie = chemin;
  // Placed after the path and name checks, so a refused file leaves the current work alone. It
  // must come before the opening and the emptying below: the pending archive may be the very one
  // being recalled, and its rebuild still needs both its file and its work folder.
  SpeedButton19Click(this);
  zipkit::HZIP z = zipkit::ouvre_zip_lecture(chemin);
  if (!z) {
    information(texte(textes::archive_illisible) + chemin, titre_message_velmora);
    return false;
  }
  const std::string travail = annee + "/" + nom;
  // Emptied only once it is checked to be a real folder of its own (never a
  // file of that name, never through a link).
  if (!ostrel::prepare_dossier_vide(travail, etat.dossier_installation)) {
    zipkit::ferme_zip_lecture(z);
    information(texte(textes::dossier_travail_refuse) + travail, titre_message_velmora);
    return false;
  }
  zipkit::EntreeZip total;
  // Index -1 asks for the archive as a whole; total.index then holds the number of entries, which
  // bounds the loop below.
  zipkit::lit_entree_zip(z, -1, &total);
  CGauge1->SetPosition(0);
  CGauge1->SetMax(std::max(1, total.index));
  CGauge1->SetVisible(true);
  // Set before extraction, as the entries are then extracted under their own relative names.
  zipkit::dossier_extraction_zip(z, travail);
  // Recalled only whole: a rewrite of what was left packed would lose it.
  if (!ostrel::BudgetExtraction().accepte(z, chemin, titre_message_velmora)) {
    zipkit::ferme_zip_lecture(z);
    CGauge1->SetVisible(false);
    return false;
  }
  // The window repaints, also inside a long entry; Escape stops the unpacking.
  TTravailEnCours en_cours;
  // The callback refers to en_cours, so the archive has to be closed while that object still
  // exists, as happens right after the loop.
  zipkit::suivi_zip(z, [&en_cours](std::uint64_t) { return en_cours.Avance(); });
  std::string refusees;
  for (int k = 0; k < total.index; ++k) {
    zipkit::EntreeZip entree;
    // The kit refuses unsafe names, links, damaged entries and existing targets.
    const zipkit::ZRESULT lue = zipkit::lit_entree_zip(z, k, &entree);
    // The order matters: when reading failed, entree cannot be relied on and that error is kept.
    // Folder entries count as done, links are refused, and the rest is extracted.
    const zipkit::ZRESULT r = lue != zipkit::ZR_OK ? lue
                              : entree.dossier    ? zipkit::ZR_OK
                              : entree.lien       ? zipkit::ZR_LINK
                                                  : zipkit::extrait_entree_zip(z, k, entree.nom);
    // A stop by Escape is not listed as a refusal; it is handled after the loop. An entry whose
    // description could not be read is shown by its place: k = 2 gives #3.
    if (r != zipkit::ZR_OK && r != zipkit::ZR_ABORT)
      refusees += ostrel::ligne_entree_refusee(lue == zipkit::ZR_OK ? entree.nom : "#" + std::to_string(k + 1), r,
                                               langue_interface);
    CGauge1->SetPosition(k + 1);
    if (!en_cours.Avance()) break;
  }
  zipkit::ferme_zip_lecture(z);
  CGauge1->SetMax(250);
  CGauge1->SetVisible(false);
  if (en_cours.Annule()) {
    // Stopped: nothing is recalled, and no half-unpacked folder is left beside the archive.
    win32::RemoveTree(travail);
    return false;
  }
  // One refused entry undoes the whole recall, because a later rebuild packs the work folder alone
  // and would drop that entry for good. The window is left on the blank new archive that the reset
  // prepared.
  if (!refusees.empty()) {
    message_langue(ostrel::rappel_refuse(refusees, langue_interface), titre_message_velmora,
                   MB_OK | MB_ICONINFORMATION);
    win32::RemoveTree(travail);
    return false;
  }

  etat.table_noms = liste_fichiers_dossier(travail);
  Label22->SetCaption(std::to_string(etat.table_noms.size()));
  // From here on the rows are resolved in the work folder instead of being read as source paths.
  etat.nouvelle_archive = 0;
  for (const auto& n : etat.table_noms) CheckListBox1->SetChecked(CheckListBox1->Items()->Add(n), true);
  etat.nom_archive = nom;
  etat.nom_fichier_archive = nom + ".zip";
  Edit1->SetText(nom);
  Edit1->SetEnabled(false);
  // Set directly, since the rules were checked above and verifie_nom_collection would refuse the
  // name: its archive and its folder exist.
  etat.nom_valide = 1;
  RadioButton9Click(RadioButton9);
  Label4->SetCaption(etat.nom_fichier_archive);
  // The archive is already on disk, so it can be sent without being rebuilt.
  etat.envoi_possible = 1;
  etat.archive_rappelee = 1;
  if (enregistre) {
    // A negative slot means there is no menu item to add.
    const int slot = etat.archives_recentes_export.enregistre(chemin);
    if (slot >= 0) ajoute_rappel_export(slot);
  }
  Timer1Timer(Timer1);
  return true;
}

void TForm1::SupprimeruneArchiveZIP1Click(TObject*) {
  PageControl1->SetActivePage(TabSheet1);
  const std::string annee = annee_archives(etat);
  win32::ForceDirectories(annee);
  OpenDialog1->SetInitialDir(annee);
  if (!OpenDialog1->Execute()) return;
  const std::string chemin = OpenDialog1->FileName();
  // Only an archive of the year's folder is deleted, nothing else the dialog may return.
  if (!win32::IsFileOfKindIn(chemin, annee, ".zip")) {
    information(texte(textes::suppression_refusee) + chemin, titre_message_velmora);
    return;
  }
  win32::DeleteFile(chemin);
  // The outcome is read from the disk and not from the call's result. The work folder is not
  // removed here, and while it exists verifie_nom_collection still treats the name as used.
  message_langue(win32::NameExists(chemin) ? textes::archive_non_supprimee : textes::archive_supprimee, chemin,
                 MB_OK | MB_ICONINFORMATION);
}

void TForm1::SpeedButton24Click(TObject*) {
  if (etat.envoi_possible != 1 || etat.nom_fichier_archive.empty()) return;
  const std::string zip = annee_archives(etat) + "/" + etat.nom_fichier_archive;
  // Measured now: the archive sent is the one in the window, recalled or created.
  const std::int64_t taille = win32::FileSize(zip);
  // A negative size means that the file could not be measured, for instance because it was deleted
  // since its creation or recall.
  if (taille < 0) {
    information(texte(textes::archive_introuvable) + zip, titre_message_velmora);
    return;
  }
  // The division rounds down, so the question starts at 5,001,000 bytes: 5,000,999 gives 5000,
  // which is not above the limit.
  if (taille / 1000 > 5000 &&
      message_langue(textes::poids_envoi, textes::titre_brisane_envoi, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  win32::SetCurrentDir(etat.dossier_installation);
  // The exchange record takes the bare file name, while the full path goes on the command line.
  // The record is stored before the launch, so that the started program finds it up to date.
  etat.donnees_echange.set_chemin(etat.nom_fichier_archive);
  win32::WriteStore(chemin_programme(etat, "donnees.inf"), etat.donnees_echange.data(),
                    etat.donnees_echange.taille());
  win32::WinExecArgs("corriv.exe", {zip}, etat.dossier_installation);
}

}  // namespace lib_quindel
