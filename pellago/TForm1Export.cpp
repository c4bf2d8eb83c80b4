// The export tab: its sources, the archive list with its folder, the ZIP file
// (creation, recall, rewrite, deletion), sending through the mail tool and the
// previews. Every path is built from the program folder.
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "family/BudgetExtraction.h"
#include "family/EntreesRefusees.h"
#include "family/Messages.h"
#include "family/Motifs.h"
#include "family/Ressource.h"
#include "pellago/Magasins.h"
#include "librairies/NomArchive.h"
#include "pellago/Scanners.h"
#include "pellago/TForm1.h"
#include "pellago/Textes.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/jpeg/Orientation.h"
#include "platform/vcl/TravailEnCours.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Paths.h"
#include "platform/zipkit/Zip.h"
#include "family/QuartDeTour.h"

namespace lib_pellago {

using lib_commun::VerdictNom;
using lib_commun::verifie_regles_nom;
using ostrel::langue_interface;
using ostrel::message_langue;
using ostrel::trouve_si;

namespace {

using ostrel::contient;
using ostrel::contient_un;
using ostrel::nom_nu;

// A program takes a name starting with "-" for an option.
std::string argument_fichier(const std::string& nom) { return !nom.empty() && nom[0] == '-' ? "./" + nom : nom; }

// Reads the clock afresh at each call, so two calls around New Year can differ. Work that needs
// one year throughout keeps the first answer in a local or in etat.annee_archive.
std::string annee_courante() { return std::to_string(win32::Now().year); }

void information(const Texte3& texte, const Texte3& titre) {
  message_langue(texte, titre, MB_OK | MB_ICONINFORMATION);
}

// The message of a refused name; false when the name passed.
bool refuse_nom(VerdictNom v) {
  // Each refusing verdict shows its own message, then leaves the switch for the common return
  // true. With no default branch, a verdict added to VerdictNom without a case here would be
  // refused without a message.
  switch (v) {
    case VerdictNom::Accepte: return false;
    case VerdictNom::Vide: information(textes::nom_vide, textes::titre_brisane_info); break;
    case VerdictNom::Reserve: information(textes::nom_reserve, textes::titre_brisane_reserve); break;
    case VerdictNom::TropCourt: information(textes::nom_court, textes::titre_brisane_info); break;
    case VerdictNom::Tiret: information(textes::nom_tiret, textes::titre_brisane_message); break;
    case VerdictNom::Interdit: information(textes::nom_interdit, textes::titre_brisane_message); break;
  }
  return true;
}

}  // namespace

// Built from etat.annee_archive and not from today's year, so an archive named in December keeps
// its folder in January. With an empty etat.nom_archive the path is the year's folder itself: test
// the name or archive_a_nommer before emptying or deleting through it.
std::string TForm1::dossier_archive() const {
  return dossier_archives_annee(etat, etat.annee_archive) + "/" + etat.nom_archive;
}

// The ZIP sits beside the working folder and not in it: Noel gives the folder Noel and the file
// Noel.zip, both under the year's folder.
std::string TForm1::zip_archive() const { return dossier_archive() + ".zip"; }

void TForm1::TabSheet1Show(TObject*) {
  const int l = langue_interface;
  // A language index outside 0 to 2 has no title to choose, so the caption stays as it is.
  if (l >= 0 && l <= 2) SetCaption(ostrel::choisit(textes::titre_export, l));
}

// ---- sources ----

void TForm1::liste_source(const std::string& dossier) {
  // The folder is remembered even when it turns out empty. The rows of CheckListBox3 are names
  // without a folder, and the other methods put etat.dossier_source_export in front of them to
  // reach the file.
  etat.dossier_source_export = dossier;
  liste_fichiers(etat, dossier);
  Label20->SetCaption(std::to_string(etat.nombre_fichiers));
  CheckListBox3->Items()->Clear();
  // An empty folder leaves an empty list and a count of 0. Callers test etat.nombre_fichiers again
  // before they touch fichiers_dossier[0].
  if (etat.nombre_fichiers == 0) return;
  UpDown2->SetPosition(0);
  for (const auto& n : etat.fichiers_dossier) CheckListBox3->Items()->Add(n);
  // The warning comes from 499 files on; the rows are already listed by then, so it informs and
  // stops nothing.
  if (etat.nombre_fichiers > 498) information(textes::trop_de_fichiers, titre_message_velmora);
}

// Loads one file into both views, then reloads it into image_travail, whose size
// affiche_type_dessin reads for the X/Y and type labels. Any Exception thrown on the way ends
// here, so callers can pass a file without checking that it decodes.
void TForm1::montre_apercu(const std::string& chemin) {
  try {
    ostrel::charge_droite(*Image3->Picture(), chemin);
    Image5->Picture()->Assign(Image3->Picture());
    delete image_travail;
    image_travail = new TImage(this);
    image_travail->Picture()->LoadFromFile(chemin);
    affiche_type_dessin();
  } catch (const Exception&) {
    // A damaged picture leaves the previews as they were.
  }
}

// Lists the pictures of the export year. Row 0 of ComboBox1 stands for the year's folder itself
// and any later row for a subfolder: with year 2024, row 0 lists Images/2024 and a row named Hiver
// lists Images/2024/Hiver.
void TForm1::RadioButton9Click(TObject*) {
  SpeedButton46->SetEnabled(false);
  std::string dossier = chemin_programme(etat, "Images/" + etat.annee_export);
  const int i = ComboBox1->ItemIndex();
  if (i > 0) dossier += "/" + ComboBox1->Items()->Strings(i);
  liste_source(dossier);
  if (etat.nombre_fichiers == 0) return;
  // Starts from the number of files listed; CheckListBox3ClickCheck replaces it with the number of
  // marks at the first click on a box.
  etat.coches_export = etat.nombre_fichiers;
  const std::string premier = etat.fichiers_dossier[0];
  const std::string bas = LowerCase(premier);
  if ((contient(bas, "jpg") || contient(bas, "bmp")) && win32::FileExists(dossier + "/" + premier))
    montre_apercu(dossier + "/" + premier);
  Label28->SetAlignment(premier.size() > 35 ? taRightJustify : taLeftJustify);
  Label28->SetCaption(premier);
}

// Reopens the file dialog's button, which RadioButton9Click disables while the year's pictures are
// the source.
void TForm1::RadioButton3Click(TObject*) { SpeedButton46->SetEnabled(true); }

// Lists a bank given by its path under the program folder and previews its first file.
// liste_source writes the new count into Label20, so the caption is saved beforehand and put back
// when compte is false.
void TForm1::liste_banque(const std::string& relatif, bool compte) {
  const std::string avant = Label20->Caption();
  liste_source(chemin_programme(etat, relatif));
  if (!compte) Label20->SetCaption(avant);
  if (etat.nombre_fichiers == 0) return;
  const std::string premier = etat.dossier_source_export + "/" + etat.fichiers_dossier[0];
  if (win32::FileExists(premier)) montre_apercu(premier);
}

void TForm1::accessoire(int k) {
  // This table and the next are read with the same k, so their order must stay matched: k = 4
  // gives the folder Chapeaux and the button SpeedButton12. A new accessory needs a row in both,
  // and the bound of 10 below raised.
  static const char* const dossiers[11] = {"Bottes",   "Boucles",   "Boutons",  "Ceintures",
                                           "Chapeaux", "Chaussures", "Colliers", "Cravattes",
                                           "Foulards", "Lunettes",  "Noeud"};
  static const char* const boutons[11] = {"SpeedButton3",  "SpeedButton9",  "SpeedButton10", "SpeedButton11",
                                          "SpeedButton12", "SpeedButton13", "SpeedButton14", "SpeedButton15",
                                          "SpeedButton16", "SpeedButton17", "SpeedButton18"};
  if (k < 0 || k > 10) return;
  // Checking "Accessoire" lists the boots first, as its own click does.
  if (!RadioButton10->Checked()) RadioButton10->SetChecked(true);
  // The button is looked up by its component name. If none is found, only the pressed look is lost
  // and the bank is still listed.
  if (auto* b = trouve_si<TSpeedButton>(this, boutons[k])) b->SetDown(true);
  // The buttons' bank keeps the previous count on show.
  liste_banque(std::string("accessoires/") + dossiers[k], k != 2);
}

// Sorts the clicked row by kind: unreadable formats get a message, videos go to the external
// player, and jpg or bmp files are previewed. The first two return early, so only the last path
// moves UpDown2 and reaches the final caption.
void TForm1::CheckListBox3Click(TObject*) {
  const int i = CheckListBox3->ItemIndex();
  if (CheckListBox3->Count() == 0 || i < 0) return;
  const std::string ligne = CheckListBox3->Items()->Strings(i);
  const std::string nu = nom_nu(ligne);
  const std::string bas = LowerCase(nu);
  if (contient_un(bas, {"mov", "raw", "tif", "png", "gif"})) {
    information(textes::format_illisible, textes::titre_brisane_info);
    return;
  }
  if (contient_un(bas, {"avi", "mpg", "wmv"})) {
    Label28->SetAlignment(nu.size() > 27 ? taRightJustify : taLeftJustify);
    Label28->SetCaption(nu);
    // The player gets the bare name, with the source folder passed beside it. argument_fichier
    // turns -film.avi into ./-film.avi so that it is not read as an option.
    win32::WinExecArgs(chemin_programme(etat, "lecteur_video.exe"), {argument_fichier(nu)},
                       etat.dossier_source_export);
    etat.liste_prete = 1;
    return;
  }
  const std::string chemin = etat.dossier_source_export + "/" + ligne;
  if ((contient(bas, "jpg") || contient(bas, "bmp")) && win32::FileExists(chemin)) montre_apercu(chemin);
  // Keeps the arrows in step with the mouse: the next press of UpDown2 starts from the clicked
  // row.
  UpDown2->SetPosition(i);
  Label28->SetAlignment(nu.size() > 30 ? taRightJustify : taLeftJustify);
  Label28->SetCaption(nu);
}

// Steps through the source list with one extra stop after the last row, where nothing is selected.
// With 5 rows, positions 0 to 4 select a row, 5 clears the selection, 6 wraps to 0, and -1 goes to
// 5.
void TForm1::UpDown2Click(TObject*, TUDBtnType) {
  const int n = CheckListBox3->Count();
  if (n == 0) return;
  if (CheckListBox3->ItemIndex() < 0) CheckListBox3->SetItemIndex(0);
  int p = UpDown2->Position();
  if (p >= n + 1) p = 0;
  if (p < 0) p = n;
  UpDown2->SetPosition(p);
  CheckListBox3->SetItemIndex(p < n ? p : -1);
  // On the extra stop there is no row to read, so the method ends before Strings(p).
  if (p >= n) return;
  const std::string nom = CheckListBox3->Items()->Strings(p);
  const std::string bas = LowerCase(nom);
  const std::string chemin = etat.dossier_source_export + "/" + nom;
  if ((contient(bas, "jpg") || contient(bas, "bmp")) && win32::FileExists(chemin)) montre_apercu(chemin);
  Label28->SetAlignment(nom.size() > 27 ? taRightJustify : taLeftJustify);
  Label28->SetCaption(nom);
}

void TForm1::CheckListBox3ClickCheck(TObject*) {
  int coches = 0;
  for (int k = 0; k < CheckListBox3->Count(); ++k)
    if (CheckListBox3->Checked(k)) ++coches;
  etat.coches_export = coches;
  Label20->SetCaption(std::to_string(coches));
  // The marks say what is in the archive list: only its commands set them, so
  // a mark the user sets on a row the list lacks is taken back.
  for (int k = 0; k < CheckListBox3->Count(); ++k) {
    if (!CheckListBox3->Checked(k)) continue;
    const std::string ligne = CheckListBox3->Items()->Strings(k);
    bool dans_archive = false;
    // Rows are compared as whole text, as SpeedButton21Click does when it clears a mark, and the
    // search stops at the first match.
    for (int j = 0; j < CheckListBox1->Count() && !dans_archive; ++j)
      dans_archive = CheckListBox1->Items()->Strings(j) == ligne;
    if (!dans_archive) CheckListBox3->SetChecked(k, false);
  }
}

void TForm1::CheckBox2Click(TObject*) {
  const int n = CheckListBox3->Count();
  const bool tout = CheckBox2->Checked();
  for (int k = 0; k < n; ++k) CheckListBox3->SetChecked(k, tout);
  etat.coches_export = tout ? n - 1 : 0;
  Label20->SetCaption(std::to_string(tout ? n : 0));
}

void TForm1::SpeedButton48Click(TObject*) { Image3->SetStretch(!Image3->Stretch()); }

void TForm1::ComboBox1Change(TObject*) {
  if (!RadioButton9->Checked()) RadioButton9->SetChecked(true);
  CheckListBox3->SetScrollWidth(480);
  // Called directly, since the radio button may have been checked already while the collection has
  // changed and the list must follow it.
  RadioButton9Click(RadioButton9);
  const int i = ComboBox1->ItemIndex();
  if (i >= 0) Label26->SetCaption(ComboBox1->Items()->Strings(i));
}

void TForm1::CheckBox7Click(TObject*) { ComboBox2->SetEnabled(!ComboBox2->Enabled()); }

// Accepts a year only if it is not later than the current one and has a picture folder. A refused
// year puts the box back on the current year, and a missing folder also lists that year again.
void TForm1::ComboBox2Change(TObject*) {
  if (ComboBox2->ItemIndex() > etat.index_annee_en_cours) {
    information(textes::annee_future, textes::titre_info_velmora);
    ComboBox2->SetItemIndex(etat.index_annee_en_cours);
    return;
  }
  // Refreshes etat.dossiers_images before the search. With no picture folder at all, the method
  // stops and etat.annee_export keeps its former value.
  liste_dossiers_images(etat);
  if (etat.nombre_dossiers_images == 0) return;
  const std::string choisie = ComboBox2->Text();
  // Only the first four characters of a folder name count as its year, and the first match is
  // enough.
  for (const auto& d : etat.dossiers_images)
    if (d.substr(0, 4) == choisie) {
      applique_annee_export();
      return;
    }
  message_langue(textes::annee_absente, std::string("Information de VELMORA"), MB_OK | MB_ICONINFORMATION);
  ComboBox2->SetItemIndex(etat.index_annee_en_cours);
  applique_annee_export();
}

void TForm1::applique_annee_export() {
  // The year must be set before the calls below: RadioButton9Click and liste_collections_export
  // both build their folder from etat.annee_export. With nothing selected, the former year stays.
  if (ComboBox2->ItemIndex() >= 0) etat.annee_export = ComboBox2->Text();
  ComboBox1->SetItemIndex(0);
  ComboBox1Change(ComboBox1);
  liste_collections_export();
}

void TForm1::liste_collections_export() {
  liste_collections(etat, chemin_programme(etat, "Images/" + etat.annee_export));
  ComboBox1->Items()->Clear();
  // This entry must stay first: RadioButton9Click takes index 0 as the year's own folder and adds
  // no subfolder for it. The collections follow from index 1.
  ComboBox1->Items()->Add("Utilisateur");
  for (const auto& c : etat.collections) ComboBox1->Items()->Add(c);
  ComboBox1->SetItemIndex(0);
  ComboBox1Change(ComboBox1);
}

// Reads image_travail, so a picture must have been loaded into it first, as montre_apercu does.
// The size is shown in every language, the type only for language index 0.
void TForm1::affiche_type_dessin() {
  const int w = image_travail->Picture()->Width(), h = image_travail->Picture()->Height();
  Label30->SetCaption("X=" + std::to_string(w) + " / Y=" + std::to_string(h));
  if (langue_interface != 0) return;
  const char* type = nullptr;
  // Exact sizes are tested before the range for Motif, which would otherwise also take 80 x 80. So
  // 80 x 80 gives Tissus and 60 x 40 gives Motif, while 600 x 400 matches nothing and Label31
  // keeps its text.
  if (w == 470 && h == 650) type = "Type : Vêtement | Mannequin | Habillage";
  else if (w == 458 && h == 430) type = "Type : Canevas";
  else if (w == 480 && h == 417) type = "Type : Accessoire";
  else if (w == 80 && h == 80) type = "Type : Tissus";
  else if (w >= 10 && w <= 90 && h <= 90) type = "Type : Motif";
  if (type) Label31->SetCaption(type);
}

// ---- the archive list ----

int TForm1::cherche_ligne(const std::string& nu) const {
  // Compares names without their folder, because the copies all lie flat in the archive folder:
  // two sources both called robe.jpg would claim the same file there. Returns the first matching
  // row, or -1.
  for (int k = 0; k < CheckListBox1->Count(); ++k)
    if (nom_nu(CheckListBox1->Items()->Strings(k)) == nu) return k;
  return -1;
}

bool TForm1::copie_dans_archive(const std::string& source) {
  // Never over a copy already there.
  return win32::CopyFile(source, dossier_archive() + "/" + nom_nu(source), true);
}

// Turns the text of Edit1 into a real archive: checks the name, creates its folder, fixes name and
// year in etat, then copies the rows already listed. The list commands call it while
// nom_archive_verifie is 0 and give up the addition or removal when it returns false.
bool TForm1::verifie_nom_archive() {
  std::string nom = Edit1->Text();
  const VerdictNom v = verifie_regles_nom(nom);
  // verifie_regles_nom may alter the name it is given. The result goes back into the box even when
  // the verdict is then a refusal, so the user sees the text that was judged; the three verdicts
  // excluded here leave the box untouched.
  if (v != VerdictNom::Vide && v != VerdictNom::Reserve && v != VerdictNom::TropCourt) Edit1->SetText(nom);
  if (refuse_nom(v)) return false;
  // The year is taken now, once: the folder and its ZIP never fall into two years.
  const std::string annee = annee_courante();
  const std::string annee_dossier = dossier_archives_annee(etat, annee);
  win32::ForceDirectories(annee_dossier);
  const std::string dossier = annee_dossier + "/" + nom;
  // Either one is enough to refuse: an old folder would mix its files with the new ones, and an
  // old ZIP would be replaced at the first creation.
  if (win32::NameExists(dossier) || win32::NameExists(dossier + ".zip")) {
    message_langue(textes::nom_utilise, "Archive-> " + nom, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  // Nothing in etat has changed yet, so a failure leaves the name editable and the next command
  // tries again.
  if (!win32::CreateDir(dossier)) {
    information(textes::archive_non_ecrite, titre_message_velmora);
    return false;
  }
  // From here the name is locked, because the folder on disk carries it. SpeedButton19Click opens
  // the box again for the next archive.
  Edit1->SetEnabled(false);
  etat.nom_archive = nom;
  etat.annee_archive = annee;
  etat.nom_archive_verifie = 1;
  // 0 says that the folder exists: ajoute_ligne then copies each new row at once, and removals
  // delete the copy.
  etat.archive_a_nommer = 0;
  // Rows listed before the folder existed (the drawing of a one-drawing export) get their copies now.
  for (int k = 0; k < CheckListBox1->Count(); ++k) {
    const std::string ligne = CheckListBox1->Items()->Strings(k);
    // A row holding a slash is already a full path; any other is a name inside the current source
    // folder. ajoute_ligne applies the same rule.
    copie_dans_archive(ligne.find('/') != std::string::npos ? ligne : etat.dossier_source_export + "/" + ligne);
  }
  return true;
}

// Adds one row to the archive list, marks it and copies its file. source is the matching row of
// CheckListBox3, or -1 when the file came from the dialog. A name already listed gets a message
// and false, and nothing changes.
bool TForm1::ajoute_ligne(const std::string& ligne, int source) {
  if (cherche_ligne(nom_nu(ligne)) >= 0) {
    information(textes::deja_charge, titre_message_velmora);
    return false;
  }
  const int k = CheckListBox1->Items()->Add(ligne);
  // Checked from the start, because SpeedButton6Click packs only checked rows.
  CheckListBox1->SetChecked(k, true);
  if (source >= 0) CheckListBox3->SetChecked(source, true);
  // Before the archive is named there is no folder to copy into; verifie_nom_archive makes up for
  // those copies later.
  if (etat.archive_a_nommer == 0)
    copie_dans_archive(ligne.find('/') != std::string::npos ? ligne : etat.dossier_source_export + "/" + ligne);
  return true;
}

void TForm1::SpeedButton4Click(TObject*) {
  // The name comes before any addition, since the copy needs the archive's folder.
  if (etat.nom_archive_verifie == 0 && !verifie_nom_archive()) {
    etat.liste_archive_modifiee = 1;
    return;
  }
  if (CheckListBox3->Count() == 0) return;
  CheckListBox1->SetScrollWidth(400);
  if (CheckListBox3->ItemIndex() < 0) CheckListBox3->SetItemIndex(0);
  const int i = CheckListBox3->ItemIndex();
  // A mark in the source list means that the row is already in the archive, so it is refused
  // before the search by name.
  if (CheckListBox3->Checked(i)) {
    information(textes::deja_charge, titre_message_velmora);
    return;
  }
  if (!ajoute_ligne(CheckListBox3->Items()->Strings(i), i)) return;
  etat.liste_archive_modifiee = 1;
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton5Click(TObject*) {
  if (etat.nom_archive_verifie == 0 && !verifie_nom_archive()) {
    etat.liste_archive_modifiee = 1;
    return;
  }
  const int n = CheckListBox3->Count();
  if (n == 0) return;
  if (CheckListBox3->ItemIndex() < 0) CheckListBox3->SetItemIndex(0);
  // Equal counts are taken as everything already added, which avoids emptying the folder and
  // copying it all again.
  if (CheckListBox1->Count() == n) return;
  // Starts from nothing: the list, the marks and the copies are cleared, then each source row is
  // added anew.
  SpeedButton7Click(this);
  CheckListBox1->SetScrollWidth(400);
  ProgressBar4->SetPosition(0);
  ProgressBar4->SetMax(n);
  ProgressBar4->SetEnabled(true);
  for (int k = 0; k < n; ++k) {
    ProgressBar4->SetPosition(k + 1);
    const std::string ligne = CheckListBox3->Items()->Strings(k);
    // Tested here so that ajoute_ligne does not stop the loop with a message for each duplicate.
    if (!CheckListBox3->Checked(k) && cherche_ligne(nom_nu(ligne)) < 0) ajoute_ligne(ligne, k);
  }
  ProgressBar4->SetPosition(0);
  ProgressBar4->SetEnabled(false);
  etat.liste_archive_modifiee = 1;
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton21Click(TObject*) {
  if (etat.nom_archive_verifie == 0 && !verifie_nom_archive()) return;
  const int i = CheckListBox1->ItemIndex();
  if (i < 0) return;
  // Read before the row is deleted: the text is still needed to clear the mark and to find the
  // copy.
  const std::string ligne = CheckListBox1->Items()->Strings(i);
  for (int k = 0; k < CheckListBox3->Count(); ++k)
    if (CheckListBox3->Items()->Strings(k) == ligne) CheckListBox3->SetChecked(k, false);
  CheckListBox1->Items()->Delete(i);
  Label22->SetCaption(std::to_string(CheckListBox1->Count()));
  // Removes the copy in the archive folder, found by its bare name; the picture in the source
  // folder stays.
  if (etat.archive_a_nommer == 0) win32::DeleteFile(dossier_archive() + "/" + nom_nu(ligne));
  etat.liste_archive_modifiee = 1;
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton7Click(TObject*) {
  if (etat.nom_archive_verifie == 0 && !verifie_nom_archive()) return;
  CheckListBox1->Items()->Clear();
  Label22->SetCaption("0");
  for (int k = 0; k < CheckListBox3->Count(); ++k) CheckListBox3->SetChecked(k, false);
  // Emptied only once the archive has a name. Without one, dossier_archive would point at the
  // year's folder, which holds the other archives.
  if (etat.archive_a_nommer == 0) vide_dossier(etat, dossier_archive());
  etat.liste_archive_modifiee = 1;
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton46Click(TObject*) {
  OpenPictureDialog2->SetFilter(
      "Fichier (JPG)|*.jpg|Fichier (BMP)|*.bmp|Archive (ZIP)|*.zip|Vidéo (AVI,MPEG,MPG,WMV)|*.avi;*.mpg;*.wmv");
  const char* maison = std::getenv("HOME");
  // An unset or empty HOME opens the dialog at the root.
  OpenPictureDialog2->SetInitialDir(maison && *maison ? maison : "/");
  if (!OpenPictureDialog2->Execute()) return;
  etat.chemin_archive = OpenPictureDialog2->FileName();
  // The chosen file's folder becomes the source list, even if the file itself is then refused as a
  // duplicate.
  liste_source(win32::ParentFolder(etat.chemin_archive));
  if (etat.nombre_fichiers == 0) return;
  CheckListBox1->SetScrollWidth(400);
  // The row keeps the full path, so the copy does not depend on the current source folder. The -1
  // leaves the marks of CheckListBox3 alone.
  if ((etat.nom_archive_verifie == 1 || verifie_nom_archive())) ajoute_ligne(etat.chemin_archive, -1);
  etat.liste_archive_modifiee = 1;
  Timer1Timer(Timer1);
}

void TForm1::SpeedButton28Click(TObject*) { Edit1->SetText(""); }

// Prepares the export of the one drawing named in the exchange data: finds it among the pictures,
// previews it and puts its full path at the top of the archive list. Nothing is copied here;
// verifie_nom_archive does that once the name is accepted.
void TForm1::archive_automatique() {
  etat.chemin_archive = etat.donnees_echange.chemin();
  liste_source(chemin_programme(etat, "Images"));
  if (etat.nombre_fichiers == 0) return;
  // Without a match, the first row is the one selected and marked.
  int retenue = 0;
  for (int k = 0; k < CheckListBox3->Count(); ++k)
    if (CheckListBox3->Items()->Strings(k) == etat.chemin_archive ||
        etat.dossier_source_export + "/" + CheckListBox3->Items()->Strings(k) == etat.chemin_archive) {
      CheckListBox3->SetChecked(k, true);
      retenue = k;
    }
  CheckListBox3->SetItemIndex(retenue);
  CheckListBox3->SetChecked(retenue, true);
  // Works on the selected row, so SetItemIndex has to come before it.
  CheckListBox3Click(CheckListBox3);
  CheckListBox1->SetScrollWidth(400);
  CheckListBox1->Items()->Insert(0, etat.chemin_archive);
  CheckListBox1->SetChecked(0, true);
  etat.liste_archive_modifiee = 1;
}

// ---- the archive file ----

bool TForm1::ecrit_zip(bool coches_seules) {
  zipkit::HZIP zip = zipkit::cree_zip(zip_archive());
  if (!zip) return false;
  bool ok = true;
  // Each step of ComboBox4 costs ten points of quality: index 0 gives 95, 1 gives 85, 5 gives 45.
  // With nothing selected the index is -1, which std::max raises to 0, hence 95.
  const int qualite = 95 - 10 * std::max(0, ComboBox4->ItemIndex());
  CGauge1->SetPosition(0);
  CGauge1->SetMax(std::max(1, CheckListBox1->Count()));
  CGauge1->SetVisible(true);
  // The window repaints while it packs; Escape spoils the archive, whose close then keeps the old one.
  TTravailEnCours en_cours;
  zipkit::suivi_zip(zip, [&en_cours](std::uint64_t) { return en_cours.Avance(); });
  std::string trop_grandes;
  for (int k = 0; k < CheckListBox1->Count() && ok; ++k) {
    CheckListBox1->SetItemIndex(k);
    const std::string nu = nom_nu(CheckListBox1->Items()->Strings(k));
    const std::string source = dossier_archive() + "/" + nu;
    CGauge1->SetPosition(k + 1);
    if (coches_seules && !CheckListBox1->Checked(k)) continue;
    // A row whose copy is missing is skipped and does not fail the archive.
    if (!win32::FileExists(source)) continue;
    if (coches_seules && CheckBox8->Checked() && contient(LowerCase(nu), "jpg")) {
      bool trop_grande = false;
      const jpeg::EncodeResult octets = jpeg::ReencodeUpright(source, qualite, &trop_grande);
      // The names are gathered and shown in one message after the close, so that no dialog
      // interrupts the packing.
      if (trop_grande) trop_grandes += nu + "\n";
      const std::string provisoire = fichier_provisoire();
      // The new JPEG passes through a temporary file that only its owner can read (0600), since
      // the ZIP takes its entries from files. The copy in the archive folder keeps its original
      // quality.
      if (octets && win32::WriteFileAtomically(provisoire, octets.value.data(), octets.value.size(), 0600)) {
        ok = zipkit::ajoute_fichier_zip(zip, nu, provisoire) == zipkit::ZR_OK;
        // Deleted whether or not the addition worked, so that no temporary file stays behind.
        win32::DeleteFile(provisoire);
        continue;
      }
      // A picture that cannot be re-encoded goes in as it is.
    }
    ok = zipkit::ajoute_fichier_zip(zip, nu, source) == zipkit::ZR_OK;
  }
  // A failed add leaves the handle broken: closing then puts nothing in place.
  const bool ferme = zipkit::ferme_zip_ecriture(zip) == zipkit::ZR_OK;
  CGauge1->SetMax(250);
  CGauge1->SetVisible(false);
  if (!trop_grandes.empty())
    message_langue(ostrel::choisit(textes::photos_trop_grandes_archive, langue_interface) + trop_grandes,
                   titre_message_velmora, MB_OK | MB_ICONINFORMATION);
  return ok && ferme;
}

// Shows the size in thousands of bytes, then in millions from 10000 up: 2345678 bytes read as 2345
// KB, 12345678 as 12 MB. If the size cannot be read, the label and etat.poids_archive stay as they
// were.
void TForm1::montre_poids() {
  const std::string nom = etat.nom_archive + ".zip";
  const std::int64_t taille = win32::FileSize(zip_archive());
  if (taille < 0) return;
  etat.poids_archive = static_cast<std::int32_t>(taille / 1000);
  Label4->SetCaption(nom + " [ " +
                     (etat.poids_archive < 10000 ? std::to_string(etat.poids_archive) + " KB]"
                                                 : std::to_string(etat.poids_archive / 1000) + " MB]"));
}

// Creates the ZIP from the checked rows. archive_prete is set only after ecrit_zip succeeds, which
// is what SpeedButton24Click waits for; after a failure the list still counts as modified.
void TForm1::SpeedButton6Click(TObject*) {
  if (etat.archive_a_nommer != 0 || etat.nom_archive.empty()) return;
  int coches = 0;
  for (int k = 0; k < CheckListBox1->Count(); ++k)
    if (CheckListBox1->Checked(k)) ++coches;
  if (coches == 0) {
    information(textes::aucune_coche, titre_message_velmora);
    return;
  }
  // Made again because the folder may have gone since the archive was named.
  win32::ForceDirectories(dossier_archives_annee(etat, etat.annee_archive));
  Label56->SetVisible(true);
  const bool ok = ecrit_zip(true);
  Label56->SetVisible(false);
  if (!ok) {
    information(textes::archive_non_ecrite, titre_message_velmora);
    return;
  }
  Label4->SetCaption(etat.nom_archive + ".zip");
  etat.archive_prete = 1;
  etat.liste_archive_modifiee = 0;
  montre_poids();
  Timer1Timer(Timer1);
}

// Closes the current archive before another starts: offers to save a modified list, then puts
// every field back to the unnamed state. The save must come first, as both save commands still
// need etat.nom_archive and the rows.
void TForm1::regle_ancienne_archive() {
  if (etat.liste_archive_modifiee == 1 &&
      message_langue(textes::question_modifiee, titre_message_velmora, MB_YESNO | MB_ICONINFORMATION) == IDYES) {
    // A recalled archive is rewritten with all its rows; a new one is created from the checked
    // rows only.
    if (etat.archive_rappelee == 1) SpeedButton23Click(this);
    else SpeedButton6Click(this);
  }
  Label22->SetCaption("0");
  Label4->SetCaption("...");
  etat.nom_archive_verifie = 0;
  etat.archive_rappelee = 0;
  CheckListBox1->Items()->Clear();
  for (int k = 0; k < CheckListBox3->Count(); ++k) CheckListBox3->SetChecked(k, false);
  etat.archive_a_nommer = 1;
  PageControl2->SetVisible(false);
  etat.archive_prete = 0;
  etat.liste_archive_modifiee = 0;
  etat.nom_archive.clear();
  etat.poids_archive = 0;
}

void TForm1::SpeedButton19Click(TObject*) {
  PageControl1->SetActivePage(TabSheet1);
  regle_ancienne_archive();
  const win32::LocalTime t = win32::Now();
  // Proposes the date and time as a name, without leading zeros: 5 March 2024 at 9:07 gives
  // 5_3_2024_9_7. It is only a proposal: the first list command still has it checked by
  // verifie_nom_archive.
  Edit1->SetText(std::to_string(t.day) + "_" + std::to_string(t.month) + "_" + std::to_string(t.year) + "_" +
                 std::to_string(t.hour) + "_" + std::to_string(t.minute));
  Edit1->SetEnabled(true);
  Timer1Timer(Timer1);
}

// Reopens an archive for editing: checks its name, closes the current archive, unpacks the ZIP
// into its emptied folder, then fills the list from that folder. The flags that let the list be
// edited are set only at the end, so an early return leaves the archive unnamed.
void TForm1::Rappeldunearchive2Click(TObject*) {
  PageControl1->SetActivePage(TabSheet1);
  CheckListBox1->SetScrollWidth(400);
  const std::string annee = annee_courante();
  OpenDialog1->SetInitialDir(dossier_archives_annee(etat, annee));
  if (!OpenDialog1->Execute()) return;
  const std::string chemin = OpenDialog1->FileName();
  const std::string fichier = nom_nu(chemin);
  // Drops the four characters of .zip. A file name of four characters or fewer leaves an empty
  // name for the rules to judge.
  std::string nom = fichier.size() > 4 ? fichier.substr(0, fichier.size() - 4) : std::string();
  // verifie_regles_nom can change nom. A changed name would no longer be that of the ZIP on disk,
  // so the comparison below refuses it.
  const std::string tel_quel = nom;
  const VerdictNom v = verifie_regles_nom(nom);
  // Only an archive whose own name passes the rules is unpacked, and only into its own folder.
  if (refuse_nom(v)) return;
  if (nom != tel_quel) {
    information(textes::nom_interdit, textes::titre_brisane_message);
    return;
  }
  etat.chemin_archive = chemin;
  // Must run before the two fields below change: it may still save the previous archive under its
  // own name and year.
  regle_ancienne_archive();
  etat.nom_archive = nom;
  etat.annee_archive = annee;
  Label4->SetCaption(nom + ".zip");
  const std::string dossier = dossier_archive();
  // Emptied first so that leftovers do not enter the list, which is read back from the folder. On
  // failure the name is cleared, and the save commands then do nothing.
  if (!vide_dossier(etat, dossier)) {
    etat.nom_archive.clear();
    return;
  }
  if (zipkit::HZIP zip = zipkit::ouvre_zip_lecture(zip_archive())) {
    // Recalled only whole: a rewrite of what was left packed would lose it.
    zipkit::dossier_extraction_zip(zip, dossier);
    // Judged before any entry is extracted. A refusal closes the ZIP and forgets the name.
    if (!ostrel::BudgetExtraction().accepte(zip, zip_archive(), textes::titre_brisane_info)) {
      zipkit::ferme_zip_lecture(zip);
      etat.nom_archive.clear();
      return;
    }
    zipkit::EntreeZip total;
    // Asked for entry -1, the library gives the number of entries in total.index, which bounds the
    // loop and the gauge.
    zipkit::lit_entree_zip(zip, -1, &total);
    CGauge1->SetPosition(0);
    CGauge1->SetMax(std::max(1, total.index));
    CGauge1->SetVisible(true);
    zipkit::dossier_extraction_zip(zip, dossier);
    std::string refusees;
    for (int k = 0; k < total.index; ++k) {
      zipkit::EntreeZip entree;
      const zipkit::ZRESULT lue = zipkit::lit_entree_zip(zip, k, &entree);
      // An entry that cannot be read keeps its error code, a folder entry counts as done, and a
      // file is extracted under its own name inside the folder set above.
      const zipkit::ZRESULT r = lue != zipkit::ZR_OK ? lue
                                : entree.dossier    ? zipkit::ZR_OK
                                                    : zipkit::extrait_entree_zip(zip, k, entree.nom);
      // The loop goes on after a failure so that one message can list them all. An entry whose
      // name could not be read is shown by its rank: k = 2 gives #3.
      if (r != zipkit::ZR_OK)
        refusees += ostrel::ligne_entree_refusee(lue == zipkit::ZR_OK ? entree.nom : "#" + std::to_string(k + 1), r,
                                                 langue_interface);
      CGauge1->SetPosition(k + 1);
    }
    zipkit::ferme_zip_lecture(zip);
    CGauge1->SetMax(250);
    CGauge1->SetVisible(false);
    if (!refusees.empty()) {
      message_langue(ostrel::rappel_refuse(refusees, langue_interface), textes::titre_brisane_info,
                     MB_OK | MB_ICONINFORMATION);
      // A single refused entry undoes the whole recall: the partial files go, then the folder if
      // it could be emptied. The ZIP itself is not touched.
      if (vide_dossier(etat, dossier)) win32::RemoveDir(dossier);
      etat.nom_archive.clear();
      Label4->SetCaption("...");
      return;
    }
  }
  // The list comes from what is now on disk, through etat.fichiers_choisis, and not from the ZIP's
  // entries.
  liste_tous_fichiers(etat, dossier);
  Label22->SetCaption(std::to_string(etat.nombre_choisis));
  etat.archive_a_nommer = 0;
  // Recalled rows are checked: creating the archive again keeps every file.
  for (const auto& n : etat.fichiers_choisis) CheckListBox1->SetChecked(CheckListBox1->Items()->Add(n), true);
  Edit1->SetText(nom);
  Edit1->SetEnabled(false);
  // The name is already settled, so the list commands skip verifie_nom_archive, which would refuse
  // it because its folder exists.
  etat.nom_archive_verifie = 1;
  RadioButton9Click(RadioButton9);
  Label4->SetCaption(nom + ".zip");
  etat.archive_prete = 1;
  // Makes regle_ancienne_archive save through SpeedButton23Click, which rewrites every row,
  // instead of packing the checked ones.
  etat.archive_rappelee = 1;
  ajoute_recent(etat.recents_export, chemin);
  Timer1Timer(Timer1);
}

// Rewrites a recalled archive from all its rows, checked or not, without re-encoding. On failure
// liste_archive_modifiee stays set, so the question about saving comes back later.
void TForm1::SpeedButton23Click(TObject*) {
  if (etat.nom_archive.empty()) return;
  win32::ForceDirectories(dossier_archives_annee(etat, etat.annee_archive));
  // An emptied list leaves the archive on disk as it was.
  if (CheckListBox1->Count() == 0) {
    etat.liste_archive_modifiee = 0;
    return;
  }
  if (!ecrit_zip(false)) {
    information(textes::archive_non_ecrite, titre_message_velmora);
    return;
  }
  Label4->SetCaption("Archive_E/" + etat.nom_archive + ".zip");
  etat.liste_archive_modifiee = 0;
}

void TForm1::SupprimeruneArchiveZIP1Click(TObject*) {
  PageControl1->SetActivePage(TabSheet1);
  CheckListBox1->SetScrollWidth(400);
  const std::string annee = dossier_archives_annee(etat, annee_courante());
  win32::ForceDirectories(annee);
  OpenDialog1->SetInitialDir(annee);
  if (!OpenDialog1->Execute()) return;
  const std::string chemin = OpenDialog1->FileName();
  // Only an archive of the year's folder is deleted, nothing else the dialog may return.
  if (!win32::IsFileOfKindIn(chemin, annee, ".zip")) {
    message_langue(std::string(ostrel::choisit(textes::suppression_refusee, langue_interface)) + chemin,
                   titre_message_velmora, MB_OK | MB_ICONINFORMATION);
    return;
  }
  etat.chemin_archive = chemin;
  // Only the ZIP goes. A working folder of the same name stays, and verifie_nom_archive then still
  // finds that name taken.
  win32::DeleteFile(etat.chemin_archive);
  // Success is said only when the file is gone.
  message_langue(win32::NameExists(etat.chemin_archive) ? textes::archive_non_supprimee : textes::archive_supprimee,
                 etat.chemin_archive, MB_OK | MB_ICONINFORMATION);
}

void TForm1::SpeedButton29Click(TObject*) {
  win32::ShellExecute("open", dossier_archives_annee(etat, annee_courante()), "", "", win32::SW_SHOWNORMAL);
}

// The quality in ComboBox4 matters only when JPEGs are re-encoded, so the box follows CheckBox8.
void TForm1::CheckBox8Click(TObject*) { ComboBox4->SetEnabled(CheckBox8->Checked()); }

void TForm1::ComboBox4Change(TObject*) {
  const int i = ComboBox4->ItemIndex();
  // Follows the qualities of ecrit_zip: indexes 0 and 1 are 95 and 85, 2 to 5 run from 75 to 45,
  // and the rest are lower.
  Label39->SetCaption(i <= 1 ? "(Haute)" : i <= 5 ? "(Moyenne)" : "(Basse)");
}

// ---- sending and previews ----

void TForm1::SpeedButton24Click(TObject*) {
  if (etat.archive_prete != 1 || etat.nom_archive.empty()) return;
  const std::string zip = zip_archive();
  // Measured now: the archive may have changed or gone since it was made.
  const std::int64_t taille = win32::FileSize(zip);
  if (taille < 0) {
    message_langue(std::string(ostrel::choisit(textes::archive_introuvable, langue_interface)) + zip,
                   titre_message_velmora, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The division drops the remainder, so the question starts at 5001000 bytes; 5000999 still goes
  // without it. Any answer but yes cancels the sending.
  if (taille / 1000 > 5000 &&
      message_langue(textes::poids_envoi, textes::titre_brisane_envoi, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The exchange data carry only the file name and are written before the tool starts; the full
  // path goes to it as an argument.
  etat.donnees_echange.set_chemin(etat.nom_archive + ".zip");
  ecrit_donnees(etat);
  win32::WinExecArgs("corriv.exe", {zip}, etat.dossier_installation);
}

// Shows a row of the archive list, preferring the copy in the archive folder. Before the archive
// has a name, a row holding a full path is shown from its source instead.
void TForm1::CheckListBox1Click(TObject*) {
  const int i = CheckListBox1->ItemIndex();
  if (i < 0) return;
  const std::string ligne = CheckListBox1->Items()->Strings(i);
  const std::string nu = nom_nu(ligne);
  const std::string copie = dossier_archive() + "/" + nu;
  const std::string bas = LowerCase(nu);
  if (contient_un(bas, {"zip", "mov", "raw", "tif", "png", "gif"})) {
    information(textes::format_illisible, textes::titre_brisane_info);
    return;
  }
  if (contient_un(bas, {"avi", "mpg", "wmv"})) {
    // The player has its own window, so the preview page is hidden.
    PageControl2->SetVisible(false);
    win32::WinExecArgs(chemin_programme(etat, "lecteur_video.exe"), {argument_fichier(nu)}, dossier_archive());
    etat.liste_prete = 1;
    return;
  }
  PageControl2->SetBounds(128, 5, 385, 588);
  PageControl2->SetVisible(true);
  try {
    if (!etat.nom_archive.empty() && win32::FileExists(copie)) ostrel::charge_droite(*Image5->Picture(), copie);
    else if (ligne.find('/') != std::string::npos && win32::FileExists(ligne)) ostrel::charge_droite(*Image5->Picture(), ligne);
  } catch (const Exception&) {
    // The view keeps its picture.
  }
  UpDown3->SetPosition(i);
  int coches = 0;
  for (int k = 0; k < CheckListBox1->Count(); ++k)
    if (CheckListBox1->Checked(k)) ++coches;
  // Counted again at each click, so the label shows the checked rows, which are the ones
  // SpeedButton6Click will pack.
  Label22->SetCaption(std::to_string(coches));
}

// Steps through the archive list and wraps at both ends, without the empty stop of UpDown2Click:
// with 4 rows, 4 goes to 0 and -1 goes to 3.
void TForm1::UpDown3Click(TObject*, TUDBtnType) {
  const int n = CheckListBox1->Count();
  if (n == 0) return;
  int p = UpDown3->Position();
  if (p >= n) p = 0;
  if (p < 0) p = n - 1;
  UpDown3->SetPosition(p);
  // The row must be selected first, because CheckListBox1Click reads ItemIndex.
  CheckListBox1->SetItemIndex(p);
  CheckListBox1Click(CheckListBox1);
}

void TForm1::SpeedButton22Click(TObject*) {
  PageControl2->SetBounds(128, 5, 385, 588);
  // Toggles the preview page, but an empty list can only hide it.
  PageControl2->SetVisible(CheckListBox1->Count() > 0 && !PageControl2->Visible());
}

void TForm1::SpeedButton41Click(TObject*) {
  PageControl2->SetBounds(152, 5, 385, 588);
  // Image5 may still show an archive row; it takes the source preview again before the page is
  // toggled.
  Image5->Picture()->Assign(Image3->Picture());
  PageControl2->SetVisible(!PageControl2->Visible());
}

void TForm1::SpeedButton26Click(TObject*) { PageControl2->SetVisible(false); }

}  // namespace lib_pellago
