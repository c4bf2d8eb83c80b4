// The archive page: the archives of a year, opening an archive into the work
// folder, its content list and preview.
#include <algorithm>
#include <set>
#include <string>

#include "archive/EtatArchives.h"
#include "archive/TextesArchives.h"
#include "archive/VoisinsArchives.h"
#include "family/BudgetExtraction.h"
#include "family/EntreesRefusees.h"
#include "family/Messages.h"
#include "family/VidageDossier.h"
#include "platform/vcl/TravailEnCours.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/FolderHelpers.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

namespace ta = textes_archives;

namespace {

// Counts characters rather than bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so "été",
// five bytes long, counts as 3.
int longueur(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The row of exactly this name (names differ in case on this file system).
int ligne_exacte(TStrings* lignes, const std::string& nom) {
  for (int k = 0; k < lignes->Count(); ++k)
    if (lignes->Strings(k) == nom) return k;
  return -1;
}

// The limit itself still counts as short: with a limit of 30, a text of 30 characters is
// left-justified and one of 31 right-justified.
void legende(TLabel* l, const std::string& texte, int limite) {
  l->SetCaption(texte);
  l->SetAlignment(longueur(texte) > limite ? taRightJustify : taLeftJustify);
}

}  // namespace

// Without a valid selection the answer is the current year, taken from premiere_annee and its
// index, so callers can build a path from the result in either case.
std::string TForm1::annee_archives() const {
  const int i = ComboBox7->ItemIndex();
  if (i < 0 || i >= ComboBox7->Items()->Count()) return std::to_string(premiere_annee + index_annee_en_cours);
  return ComboBox7->Items()->Strings(i);
}

// Brings the page back to "nothing open": the unpacked sub-folders go first, then the plain files
// of the work folder, then the labels and the recorded state. The recorded folder names are
// relative to the folder the archive was unpacked into, so they are removed only while that is
// still the work folder; the comparison needs dossier_travail_ouvert, which is therefore cleared
// after it.
void TForm1::ferme_archive_ouverte() {
  const std::string travail = dossier_travail();
  // The sub-folders the archive's entries made go with it (never the large-volume
  // window's packages); the shared emptying below removes plain files only.
  if (etat_archives.dossier_travail_ouvert == travail)
    for (const std::string& d : etat_archives.dossiers_deballes)
      if (d != "liste_archives") win32::RemoveTree(joint(travail, d));
  etat_archives.dossiers_deballes.clear();
  win32::ForceDirectories(travail);
  // The emptying acts on whatever folder is current, so it must run only once the change to the
  // work folder has succeeded.
  if (win32::SetCurrentDir(travail)) vide_dossier_courant();
  win32::SetCurrentDir(dossier_installation);
  ListBox6->Items()->Clear();
  Label105->SetCaption("0");
  Label107->SetCaption("");
  Label116->SetCaption("");
  etat_archives.chemin_archive_ouverte.clear();
  etat_archives.dossier_travail_ouvert.clear();
  etat_archives.entrees_ouvertes.clear();
  etat_archives.ajouts_archive.clear();
}

// Closes the open archive, checks the chosen year against the picture folders and refills the
// archive list. Since it also clears archive_modifiee, pending changes have to be rebuilt before
// it is called if they are to be kept.
void TForm1::ComboBox7Change(TObject* Sender) {
  // Counts the nesting of this handler; the destructor takes the level back on each return path,
  // the early ones included.
  struct Niveau {
    Niveau() { ++etat_archives.niveau_annee; }
    ~Niveau() { --etat_archives.niveau_annee; }
  } niveau;
  // The outer call sees level 1 and may run the handler again for the current year; that nested
  // call sees 2 and may not. If the current year has no picture folder either, the refresh
  // therefore ends after one retry instead of calling itself without end.
  const bool peut_relancer = etat_archives.niveau_annee == 1;

  archive_modifiee = 0;
  Label117->SetCaption("...");
  Label103->SetCaption("...");
  ProgressBar6->SetVisible(false);
  Label40->SetVisible(false);
  selection_poste = 0;
  Label189->SetCaption(ta::en_langue(ta::information));
  SpeedButton127->SetEnabled(false);

  ferme_archive_ouverte();

  liste_dossiers_images();
  const std::string annee = annee_archives();
  // A year is accepted when the first four characters of a picture folder's name equal its own, so
  // a folder "2023 bis" is enough for "2023".
  bool trouvee = false;
  for (int k = 0; k < nombre_dossiers_images && !trouvee; ++k)
    trouvee = table_dossiers_images[k].compare(0, 4, annee.substr(0, 4)) == 0;
  const bool posterieure = ComboBox7->ItemIndex() > index_annee_en_cours;
  // A year after the current one is refused even if it has a picture folder; the message tells the
  // two cases apart. A later year without a folder gets the "not found" text.
  if (!trouvee || posterieure) {
    message_langue(trouvee ? ta::annee_posterieure : ta::annee_non_trouvee,
                   trouvee ? titre_information : ta::titre_message_annee, MB_OK | MB_ICONINFORMATION);
    ComboBox7->SetItemIndex(index_annee_en_cours);
    if (peut_relancer) ComboBox7Change(Sender);
    return;
  }

  const std::string dossier = dossier_annee_archives(annee);
  // liste_archives_zip reads the current folder, so it may run only after this change has
  // succeeded; otherwise the count left by the previous year must be set to zero by hand.
  const bool entre = win32::SetCurrentDir(dossier);
  if (entre) liste_archives_zip();
  else nombre_archives = 0;
  win32::SetCurrentDir(dossier_installation);

  CheckListBox1->Items()->Clear();
  Label97->SetCaption("0");
  if (nombre_archives == 0) {
    // Not at start: a year without archives is the usual case then.
    if (messages_archive_actifs == 1)
      message_langue(ta::aucune_archive, titre_messagio_de, MB_OK | MB_ICONINFORMATION);
    return;
  }
  Label97->SetCaption(std::to_string(nombre_archives) + ta::en_langue(ta::suffixe_archives));
  for (int k = 0; k < nombre_archives; ++k) CheckListBox1->Items()->Add(table_archives[k]);
  etend_defilement(CheckListBox1);
  CheckListBox1->SetItemIndex(0);
}

// Fills table_archives from the current folder, which the caller must have entered, and ends with
// the program folder current. A name is kept when "zip" occurs anywhere in it, in upper or lower
// case.
void TForm1::liste_archives_zip() {
  for (std::string& s : table_archives) s.clear();
  nombre_archives = 0;
  bool coupee = false;
  for (const win32::DirEntry& e : win32::ListFolder(dossier_courant(), "*", win32::ListKind::Files, false)) {
    if (e.name == "prov.bmp") continue;
    std::string bas = e.name;
    for (char& c : bas)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (bas.find("zip") == std::string::npos) continue;
    // Tested before storing, so 499 names are kept and the 500th matching one only sets coupee. A
    // folder holding exactly 499 gives no message.
    if (nombre_archives >= archives_listees_max) {
      coupee = true;
      break;
    }
    table_archives[nombre_archives++] = e.name;
  }
  win32::SetCurrentDir(dossier_installation);
  if (coupee) message_langue(ta::liste_archives_limitee, titre_message, MB_OK | MB_ICONINFORMATION);
}

void TForm1::CheckListBox1DblClick(TObject* Sender) {
  if (fenetre_prete == 0) return;
  Label189->SetCaption(ta::en_langue(ta::information));
  if (!ouvre_archive_double_cliquee(Sender)) return;
  if (ListBox6->Items()->Count() > 0) {
    ListBox6->SetItemIndex(0);
    ListBox6->SetSelected(0, true);
  }
}

// Opens the selected archive in a fixed order: note its name, rebuild the archive now open if it
// was changed, find the name again, then unpack. If the rebuild fails the answer is false before
// anything has been closed, so the changed files stay in the work folder.
bool TForm1::ouvre_archive_double_cliquee(TObject* Sender) {
  if (fenetre_prete == 0) return false;
  selection_poste = 0;
  // The archive the user double-clicked, not whatever the rebuild's refresh highlights.
  const int choisie = CheckListBox1->ItemIndex();
  if (choisie < 0) return false;
  const std::string nom = CheckListBox1->Items()->Strings(choisie);
  if (archive_modifiee == 1 && !reconstruit_archive_modifiee(Sender)) return false;
  // The rebuild may have refilled the list, so the row number noted above can now belong to
  // another archive; the name is what identifies it.
  const int index = ligne_exacte(CheckListBox1->Items(), nom);
  if (index < 0) return false;  // gone with the rebuild's refresh
  // Must come before rappel_archive, because the unpacking takes the archive from the selected
  // row.
  CheckListBox1->SetItemIndex(index);
  SpeedButton127->SetEnabled(false);
  rappel_archive();
  resume_courrier(*this, Sender);
  // Set even when the unpacking was declined or stopped; in those cases chemin_archive_ouverte is
  // empty, so a caller has to test both.
  archive_ouverte = nom;
  legende(Label113, "Archive-> " + nom, 30);
  return true;
}

// Closing comes first, so the files and sub-folders of the previous archive are not listed with
// those of the new one.
void TForm1::rappel_archive() {
  ferme_archive_ouverte();
  decompresse_archive_temp();
  // Declined, refused or stopped: nothing is open, and nothing to list.
  if (!etat_archives.chemin_archive_ouverte.empty()) {
    liste_contenu_archive();
  } else {
    Label103->SetCaption("...");
    Label117->SetCaption("...");
  }
}

// Unpacks the selected archive into the work folder and records, entry by entry, what came out of
// it. The paths are stored first; a refused budget or a stop with Escape clears them again, and
// that is how rappel_archive knows there is nothing to list.
void TForm1::decompresse_archive_temp() {
  const int i = CheckListBox1->ItemIndex();
  if (CheckListBox1->Items()->Count() == 0 || i < 0) return;
  // Fixed now: the archive and its work folder stay the same until it is closed.
  const std::string travail = dossier_travail();
  const std::string nom = CheckListBox1->Items()->Strings(i);
  const std::string chemin = joint(dossier_annee_archives(annee_archives()), nom);
  etat_archives.dossier_travail_ouvert = travail;
  etat_archives.chemin_archive_ouverte = chemin;
  etat_archives.entrees_ouvertes.clear();
  etat_archives.ajouts_archive.clear();
  Label103->SetCaption(nom);
  if (const auto date = win32::FileLastWriteTime(chemin)) Label117->SetCaption(texte_date(*date));

  zipkit::HZIP zip = zipkit::ouvre_zip_lecture(chemin);
  zipkit::EntreeZip e;
  int nombre = 0;
  // Index -1 asks for the archive itself rather than an entry, and e.index then holds the number
  // of entries. An archive that cannot be read leaves 0, and the loop below does not run.
  if (zip && zipkit::lit_entree_zip(zip, -1, &e) == zipkit::ZR_OK) nombre = e.index;
  ProgressBar5->SetPosition(0);
  // At least 1, so that an empty archive does not give the bar an empty range.
  ProgressBar5->SetMax(nombre > 0 ? nombre : 1);
  ProgressBar5->SetVisible(true);
  Label35->SetVisible(true);
  if (zip) zipkit::dossier_extraction_zip(zip, travail);
  if (zip && !BudgetExtraction().accepte(zip, chemin, titre_message)) {
    // Not opened at all: nothing is unpacked, so no rebuild may touch the archive.
    zipkit::ferme_zip_lecture(zip);
    zip = nullptr;
    nombre = 0;
    etat_archives.chemin_archive_ouverte.clear();
    etat_archives.dossier_travail_ouvert.clear();
  }
  std::vector<EntreeOuverte> entrees;
  // The top-level sub-folders there before: only those the entries make are the archive's.
  std::set<std::string> dossiers_avant;
  for (const win32::DirEntry& d : win32::ListFolder(travail, "*", win32::ListKind::Folders, true))
    dossiers_avant.insert(d.name);
  std::string refusees;
  // The window repaints while a long archive unpacks; Escape stops it.
  TTravailEnCours en_cours;
  // The kit gets the same progress call as the loop, so Escape can also act while one large entry
  // is being unpacked.
  if (zip) zipkit::suivi_zip(zip, [&en_cours](std::uint64_t) { return en_cours.Avance(); });
  for (int k = 0; k < nombre && en_cours.Avance(); ++k) {
    if (k >= 2) Label35->Repaint();
    EntreeOuverte o;
    o.index = k;
    const zipkit::ZRESULT lue = zipkit::lit_entree_zip(zip, k, &e);
    // Every entry is recorded: one the kit refuses (unsafe name, link, a name
    // already there, a method it cannot read) stays out of the folder and is
    // copied back raw by the rebuild.
    const zipkit::ZRESULT r = lue == zipkit::ZR_OK ? zipkit::extrait_entree_zip(zip, k, e.nom) : lue;
    // An entry whose header could not be read has no name; its index still identifies it, and the
    // message shows it as "#" with a number counted from 1.
    o.nom = lue == zipkit::ZR_OK ? e.nom : std::string();
    o.dossier = lue == zipkit::ZR_OK && e.dossier;
    // A folder entry finds its folder made by a file below it.
    o.deballee = r == zipkit::ZR_OK || (o.dossier && r == zipkit::ZR_EXISTS);
    if (!o.deballee)
      refusees += ligne_entree_refusee(o.nom.empty() ? "#" + std::to_string(k + 1) : o.nom, r, langue_interface);
    if (o.deballee) {
      // For "photos/a.jpg" haut is "photos", shorter than the name, so a folder is involved. For
      // "a.jpg" no slash is found, haut is the whole name and nothing is recorded. Closing removes
      // recorded folders with all they hold, so one that was there before must never enter the
      // list.
      const std::string haut = o.nom.substr(0, o.nom.find('/'));
      if (haut.size() < o.nom.size() && !dossiers_avant.count(haut) &&
          std::find(etat_archives.dossiers_deballes.begin(), etat_archives.dossiers_deballes.end(), haut) ==
              etat_archives.dossiers_deballes.end())
        etat_archives.dossiers_deballes.push_back(haut);
    }
    entrees.push_back(o);
    ProgressBar5->StepBy(1);
  }
  // Called after the loop, when the unpacked files are on disk.
  etat_archives.entrees_ouvertes = releve_entrees(travail, std::move(entrees));
  if (zip) zipkit::ferme_zip_lecture(zip);
  ProgressBar5->SetMax(250);
  ProgressBar5->SetVisible(false);
  Label35->SetVisible(false);
  // A stopped unpack closes the archive: with nothing open, nothing rebuilds it.
  if (en_cours.Annule())
    ferme_archive_ouverte();
  else if (!refusees.empty())
    message_langue(ta::en_langue(ta::entrees_non_deballees) + refusees, titre_message, MB_OK | MB_ICONINFORMATION);
}

void TForm1::liste_contenu_archive() {
  ListBox6->Items()->Clear();
  Label105->SetCaption("0");
  const std::string travail =
      etat_archives.dossier_travail_ouvert.empty() ? dossier_travail() : etat_archives.dossier_travail_ouvert;
  if (!win32::SetCurrentDir(travail)) return;
  const std::vector<std::string> noms = fichiers_dossier(travail, false);
  // The first file's name and date fill the labels straight away, matching the row selected here.
  if (!noms.empty()) {
    Label105->SetCaption(std::to_string(noms.size()));
    ListBox6->Items()->BeginUpdate();
    for (const std::string& n : noms) ListBox6->Items()->Add(n);
    ListBox6->Items()->EndUpdate();
    ListBox6->SetItemIndex(0);
    Label107->SetCaption(noms[0]);
    if (const auto date = win32::FileLastWriteTime(joint(travail, noms[0]))) Label116->SetCaption(texte_date(*date));
  } else if (messages_archive_actifs == 1) {
    message_langue(ta::archive_vide, titre_message, MB_OK | MB_ICONINFORMATION);
  }
  // The work folder stays current on leaving, unlike after the year refresh, which goes back to
  // the program folder.
  win32::SetCurrentDir(travail);
}

void TForm1::ListBox6Click(TObject*) {
  const int n = ListBox6->SelCount();
  if (ListBox6->Items()->Count() > 0) {
    const Texte3& suite = n > 1 ? ta::fichiers_selectionnes : ta::fichier_selectionne;
    Label189->SetCaption(ta::en_langue(ta::information) + std::to_string(n) + ta::en_langue(suite));
  }
  const std::string travail =
      etat_archives.dossier_travail_ouvert.empty() ? dossier_travail() : etat_archives.dossier_travail_ouvert;
  win32::SetCurrentDir(travail);
  // The maximum goes in before the position, since an up-down control limits its position to its
  // range. Three rows give 2 here; UpDown2Click widens it to 3 for its wrap-around.
  UpDown2->SetMax(ListBox6->Items()->Count() > 0 ? ListBox6->Items()->Count() - 1 : 0);
  if (ListBox6->ItemIndex() >= 0) UpDown2->SetPosition(ListBox6->ItemIndex());
}

void TForm1::place_visuel() {
  PageControl4->SetBounds(5, 21, 385, 588);
}

// Steps through the unpacked files and previews each picture. With three files the positions run
// 0, 1, 2, and 3 turns back into 0.
void TForm1::UpDown2Click(TObject*, TUDBtnType) {
  const int n = ListBox6->Items()->Count();
  if (n == 0) return;
  const std::string travail =
      etat_archives.dossier_travail_ouvert.empty() ? dossier_travail() : etat_archives.dossier_travail_ouvert;
  win32::SetCurrentDir(travail);
  UpDown2->SetMax(n);  // one past the last: stepping on shows the first again
  if (UpDown2->Position() >= n) UpDown2->SetPosition(0);
  const int i = UpDown2->Position();
  ListBox6->SetItemIndex(i);
  const std::string nom = ListBox6->Items()->Strings(i);
  const std::string chemin = joint(travail, nom);
  // A file gone from the folder keeps its row selected, but the picture and the labels stay those
  // of the file shown before.
  if (!win32::FileExists(chemin)) return;
  place_visuel();
  PageControl4->SetVisible(true);
  if (nom_image(nom)) {
    try {
      Image3->Picture()->LoadFromFile(chemin);
    } catch (const std::exception&) {
      // A damaged picture leaves the one shown before.
    }
  }
  legende(Label107, nom, 35);
  if (const auto date = win32::FileLastWriteTime(chemin)) Label116->SetCaption(texte_date(*date));
}

void TForm1::SpeedButton47Click(TObject*) {
  mode_renommage = 0;
  Panel6->SetBounds(400, CheckListBox1->Top() + CheckListBox1->Height(), 217, 124);
  Panel6->SetVisible(true);
  Panel6->BringToFront();
  place_visuel();
  const int i = CheckListBox1->ItemIndex();
  if (i >= 0) legende(Label113, "Archive-> " + CheckListBox1->Items()->Strings(i), 30);
}

void TForm1::SpeedButton48Click(TObject*) { Image3->SetStretch(!Image3->Stretch()); }

// Like the entry below, it leads to the one archive page; the program folder is made current first
// because listing an open archive leaves the work folder current.
void TForm1::Dsarchiverunecollection1Click(TObject* Sender) {
  win32::SetCurrentDir(dossier_installation);
  Accslarchivegeetsauvegarde1Click(Sender);
}

void TForm1::Archiverunecollection1Click(TObject* Sender) {
  win32::SetCurrentDir(dossier_installation);
  Accslarchivegeetsauvegarde1Click(Sender);
}

}  // namespace ostrel
