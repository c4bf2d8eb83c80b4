// The import tab: a received archive is unpacked into the work folder, listed
// with its previews, and copied as a new collection into a year folder of Images.
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

#include "family/BudgetExtraction.h"
#include "family/EntreesRefusees.h"
#include "family/LiensRecus.h"
#include "family/Messages.h"
#include "family/Motifs.h"
#include "family/VidageDossier.h"
#include "platform/vcl/SysUtils.h"
#include "platform/vcl/TravailEnCours.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Paths.h"
#include "platform/zipkit/Zip.h"
#include "quindel/Collections.h"
#include "quindel/TForm1.h"
#include "quindel/Textes.h"
#include "family/QuartDeTour.h"

namespace lib_quindel {

using ostrel::langue_interface;
using ostrel::message_langue;

// charge_apercu_import calls this only once the file has loaded, so the picture it describes is
// the one held by image_import, not the displayed Image1.
void decrit_image(TImage* travail, TLabel* taille, TLabel* genre);

namespace {

using ostrel::contient_un;
using ostrel::nom_nu;

void information(const Texte3& texte, const Texte3& titre) { message_langue(texte, titre, MB_OK | MB_ICONINFORMATION); }

// Takes text that is already composed, such as a translated sentence with a path appended; the
// overload above leaves the choice of language to message_langue.
void information(const std::string& texte, const Texte3& titre) {
  message_langue(texte, titre, MB_OK | MB_ICONINFORMATION);
}

std::string texte(const Texte3& t) { return ostrel::choisit(t, langue_interface); }

// Replaces the preview with a white page. In the 257 by 390 Image1 the 470 by 650 bitmap is scaled
// by about 0.547, the smaller of the two ratios, and so shows at roughly 257 by 355.
void blanchit(TImage* image) {
  TBitmap blanc;
  blanc.SetSize(470, 650);
  blanc.Canvas()->Brush()->SetColor(clWhite);
  blanc.Canvas()->FillRect(TRect{0, 0, 470, 650});
  image->Picture()->SetBitmap(&blanc);
}

// The message of a refused collection name; false when it passed.
bool refuse_collection(VerdictCollection v) {
  // Acceptee is the one value that leaves early. The others show their message and break to the
  // shared return below, so a value without a case would also count as refused, but silently.
  switch (v) {
    case VerdictCollection::Acceptee: return false;
    case VerdictCollection::Vide: information(textes::nom_collection_vide, textes::titre_brisane_info); break;
    case VerdictCollection::Reservee: information(textes::nom_reserve, textes::titre_brisane_reserve); break;
    case VerdictCollection::TropCourte: information(textes::nom_court, textes::titre_brisane_info); break;
    case VerdictCollection::Tirets: information(textes::nom_collection_tirets, textes::titre_brisane_message); break;
    case VerdictCollection::Interdite: information(textes::nom_interdit, textes::titre_brisane_message); break;
  }
  return true;
}

}  // namespace

void TForm1::TabSheet2Show(TObject*) {
  SetCaption(ostrel::choisit(textes::titre_import, langue_interface));
  CheckListBox2->Items()->Clear();
  Label1->SetCaption("...");
  Label12->SetCaption("...");
  Label16->SetCaption("0");
  // Runs the handler of the export tab's new collection button directly, so entering this tab also
  // has its effect on the export side.
  SpeedButton19Click(this);
  if (Edit1->Enabled()) Edit1->SetText("");
}

// Prepares the state from the file name held by OpenDialog2 without unpacking anything:
// archive_ouverte is left as it was. The reception folder has to exist before the copy, and an
// empty file name skips the copy.
void TForm1::prepare_onglet_import() {
  Label1->SetCaption("...");
  win32::ForceDirectories(annee_archives(etat));
  CheckListBox2->SetScrollWidth(480);
  blanchit(Image1);
  etat.archive_choisie = OpenDialog2->FileName();
  etat.dossier_liste = annee_archives(etat);
  win32::ForceDirectories(dossier_reception(etat));
  if (!etat.archive_choisie.empty())
    win32::CopyFile(etat.archive_choisie, dossier_reception(etat) + "/" + nom_nu(etat.archive_choisie), true);
}

// Lets the user pick an archive, unpacks it through ouvre_archive, then records it among the
// recent ones and sends the destination list back to Images. A cancelled dialog leaves the chosen
// archive and the work folder as they were.
void TForm1::SpeedButton8Click(TObject*) {
  Label1->SetCaption("...");
  // The page is changed before the archive is opened because TabSheet2Show clears the list and the
  // labels; run afterwards, it would wipe what ouvre_archive had just filled in.
  PageControl1->SetActivePage(TabSheet2);
  win32::ForceDirectories(annee_archives(etat));
  CheckListBox2->SetScrollWidth(560);
  const std::string reception = chemin_programme(etat, "Archives_R/" + annee_courante(etat));
  win32::ForceDirectories(reception);
  OpenDialog2->SetInitialDir(reception);
  OpenDialog2->SetFilter("Archive (ZIP)|*.zip");
  if (!OpenDialog2->Execute()) return;
  // Consumed by CheckListBox2Click: the first video selected after this resets it to 0 and is not
  // played, so opening an archive that begins with a video does not start the player by itself.
  etat.archive_juste_ouverte = 1;
  etat.archive_choisie = OpenDialog2->FileName();
  etat.dossier_liste = win32::ParentFolder(etat.archive_choisie);
  if (!est_nom_zip(etat.archive_choisie)) {
    information(textes::pas_un_zip, textes::titre_brisane_of);
    return;
  }
  ouvre_archive();
  // ouvre_archive returns nothing; its success shows in archive_ouverte being equal to the chosen
  // path. After a failure or a stop the archive is not added to the recent list.
  if (etat.archive_ouverte != etat.archive_choisie) return;
  const int slot = etat.archives_recentes_import.enregistre(etat.archive_choisie);
  if (slot < 0) return;
  ajoute_rappel_import(slot);
  DirectoryListBox1->SetDirectory(chemin_programme(etat, "Images"));
  DirectoryListBox1->Update();
  // Images itself is only the starting point. The button comes back through
  // DirectoryListBox1Change once a year folder is chosen and a file of the archive is selected.
  SpeedButton2->SetEnabled(false);
}

// Reopens the archive remembered in the given slot, which must be a valid index of chemins. Unlike
// SpeedButton8Click it neither sets archive_juste_ouverte nor records the archive again, and a
// name that is not a zip is passed over without a message.
void TForm1::rappel_recent_import(int slot) {
  const std::string chemin = etat.archives_recentes_import.chemins[slot];
  etat.archive_choisie = chemin;
  PageControl1->SetActivePage(TabSheet2);
  win32::ForceDirectories(annee_archives(etat));
  etat.dossier_liste = win32::ParentFolder(chemin);
  if (est_nom_zip(chemin)) ouvre_archive();
}

// Empties the work folder, unpacks archive_choisie into it entry by entry, and lists the result.
// Refused entries do not stop the work: their lines gather in entrees_laissees, which
// copie_collection shows later.
void TForm1::ouvre_archive() {
  const std::string travail = dossier_reception(etat);
  // Cleared first and set again only near the end, so each early return leaves it empty and
  // SpeedButton2Click then refuses to import.
  etat.archive_ouverte.clear();
  CheckListBox2->Items()->Clear();
  Label16->SetCaption("0");
  // Emptied only once it is the very work folder meant.
  if (!ostrel::prepare_dossier_vide(travail, etat.dossier_installation)) return;
  Label1->SetCaption(nom_nu(etat.archive_choisie));
  zipkit::HZIP z = zipkit::ouvre_zip_lecture(etat.archive_choisie);
  if (!z) {
    information(texte(textes::archive_illisible) + etat.archive_choisie, titre_message_velmora);
    return;
  }
  zipkit::EntreeZip total;
  // Index -1 asks for the archive as a whole instead of one entry; total.index then holds the
  // number of entries, which bounds the loop below.
  zipkit::lit_entree_zip(z, -1, &total);
  ProgressBar2->SetPosition(0);
  // An archive without entries would give a maximum of 0; the bar keeps at least 1.
  ProgressBar2->SetMax(std::max(1, total.index));
  ProgressBar2->SetVisible(true);
  Label35->SetVisible(true);
  zipkit::dossier_extraction_zip(z, travail);
  etat.entrees_laissees.clear();
  // A refused budget sets the count to zero instead of returning, so the loop is skipped but the
  // archive is still closed and the progress display hidden again.
  if (!ostrel::BudgetExtraction().accepte(z, etat.archive_choisie, titre_message_velmora)) total.index = 0;
  // The window repaints, also inside a long entry; Escape stops the unpacking.
  TTravailEnCours en_cours;
  // The callback holds a reference to en_cours, so the archive must be closed before that object
  // goes out of scope, as it is below.
  zipkit::suivi_zip(z, [&en_cours](std::uint64_t) { return en_cours.Avance(); });
  for (int k = 0; k < total.index; ++k) {
    zipkit::EntreeZip entree;
    // The kit refuses absolute names, "..", links, damaged entries and existing
    // targets: each one left out is named when the collection is imported.
    const zipkit::ZRESULT lue = zipkit::lit_entree_zip(z, k, &entree);
    // Only a readable entry that is neither a folder nor a link is extracted. A folder counts as a
    // success without any extraction, and a link is turned into ZR_LINK so that it is reported
    // like the other refusals.
    const zipkit::ZRESULT r = lue != zipkit::ZR_OK ? lue
                              : entree.dossier    ? zipkit::ZR_OK
                              : entree.lien       ? zipkit::ZR_LINK
                                                  : zipkit::extrait_entree_zip(z, k, entree.nom);
    // An entry that could not be read has no usable name and is reported by its position counted
    // from one: k = 4 gives "#5".
    if (r != zipkit::ZR_OK)
      etat.entrees_laissees += ostrel::ligne_entree_refusee(
          lue == zipkit::ZR_OK ? entree.nom : "#" + std::to_string(k + 1), r, langue_interface);
    ProgressBar2->SetPosition(k + 1);
    if (!en_cours.Avance()) break;
  }
  zipkit::ferme_zip_lecture(z);
  ProgressBar2->SetMax(250);
  ProgressBar2->SetVisible(false);
  Label35->SetVisible(false);
  // Tested after the archive is closed, since its files are about to be removed. archive_ouverte
  // is still empty here, so the callers see a failed opening.
  if (en_cours.Annule()) {
    // Stopped: no collection is offered, nothing of it is left to import.
    ostrel::prepare_dossier_vide(travail, etat.dossier_installation);
    etat.entrees_laissees.clear();
    return;
  }
  // The files in the work folder are this archive's: it names the collection.
  etat.archive_ouverte = etat.archive_choisie;
  liste_contenu_archive();
}

// Reads the work folder back from disk, so the list shows what was really extracted and not what
// the archive announced. From here on dossier_liste is the work folder, against which the previews
// resolve their names.
void TForm1::liste_contenu_archive() {
  etat.dossier_liste = dossier_reception(etat);
  etat.table_noms = liste_fichiers_dossier(etat.dossier_liste);
  Label16->SetCaption(std::to_string(etat.table_noms.size()));
  CheckListBox2->Items()->Clear();
  if (etat.table_noms.empty()) return;
  for (const auto& n : etat.table_noms) CheckListBox2->Items()->Add(n);
  const std::string dernier = etat.table_noms.back();
  const std::string bas = LowerCase(dernier);
  // The last file is previewed first, then the first one is selected. With a.avi and b.jpg just
  // opened, b.jpg stays in view, because the selection of a.avi only uses up
  // archive_juste_ouverte.
  if (contient_un(bas, {"jpg", "bmp"})) charge_apercu_import(etat.dossier_liste + "/" + dernier);
  CheckListBox2->SetItemIndex(0);
  // Setting the index from code does not raise the click event, so the handler is called by hand.
  CheckListBox2Click(CheckListBox2);
}

// Fills the tab preview and the zoom page with the same picture, then loads the file again into
// image_import for the size and kind labels. The callers here ignore the result, so an unreadable
// file does not interrupt browsing.
bool TForm1::charge_apercu_import(const std::string& chemin) {
  if (!win32::FileExists(chemin)) return false;
  // A file the picture loader cannot read previews nothing and stops nothing.
  try {
    ostrel::charge_droite(*Image1->Picture(), chemin);
    Image8->Picture()->Assign(Image1->Picture());
    image_import->Picture()->LoadFromFile(chemin);
    decrit_image(image_import, Label2, Label29);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Handles a selected row by kind: a message for formats left to another viewer, the player for
// videos, a preview for the rest. Only the preview path updates the name label and the up-down
// position.
void TForm1::CheckListBox2Click(TObject*) {
  const int i = CheckListBox2->ItemIndex();
  if (i < 0 || i >= CheckListBox2->Count()) return;
  const std::string nom = CheckListBox2->Items()->Strings(i);
  const std::string bas = LowerCase(nom);
  if (contient_un(bas, {"zip", "mov", "raw", "tif", "png", "gif"})) {
    information(textes::format_lecteur, textes::titre_brisane_info);
    return;
  }
  if (contient_un(bas, {"avi", "mpg", "wmv"})) {
    if (etat.archive_juste_ouverte == 1) {
      etat.archive_juste_ouverte = 0;
      return;
    }
    // The bare name resolves because the player starts in dossier_liste. A leading dash would read
    // as an option, so "-a.avi" is passed as "./-a.avi".
    win32::WinExecArgs(chemin_programme(etat, "lecteur_video.exe"), {nom[0] == '-' ? "./" + nom : nom},
                       etat.dossier_liste);
    return;
  }
  charge_apercu_import(etat.dossier_liste + "/" + nom);
  Label12->SetCaption(nom);
  // Keeps the arrows in step with the list: after a click on row 3, the next step starts from 3.
  UpDown1->SetPosition(i);
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
  const int n = CheckListBox2->Count();
  if (n == 0) return;
  if (CheckListBox2->ItemIndex() < 0) CheckListBox2->SetItemIndex(0);
  int p = UpDown1->Position();
  // Stepping past the end wraps to the first row: with 5 files, position 5 becomes 0. The
  // corrected value is written back so that the next step starts from it.
  if (p >= n || p < 0) p = 0;
  UpDown1->SetPosition(p);
  CheckListBox2->SetItemIndex(p);
  const std::string nom = CheckListBox2->Items()->Strings(p);
  // Videos are not played while stepping. A png or zip is not excluded here and goes to
  // charge_apercu_import, which returns false when the picture loader cannot read it.
  if (!contient_un(LowerCase(nom), {"avi", "mpg", "wmv", "mov", "raw", "tif", "gif"}))
    charge_apercu_import(etat.dossier_liste + "/" + nom);
  Label12->SetCaption(nom);
}

void TForm1::SpeedButton43Click(TObject*) {
  PageControl3->SetBounds(152, 5, 385, 588);
  const int i = CheckListBox2->ItemIndex();
  if (CheckListBox2->Count() == 0 || i < 0) return;
  const std::string nom = CheckListBox2->Items()->Strings(i);
  if (contient_un(LowerCase(nom), {"avi", "mpg", "wmv"})) return;
  charge_apercu_import(etat.dossier_liste + "/" + nom);
  Label12->SetCaption(nom);
  // The same button opens and closes the zoom page. A video returned earlier, so it leaves the
  // page as it is.
  PageControl3->SetVisible(!PageControl3->Visible());
}

namespace {

// Loads into the given image alone and touches no label. A missing file does nothing, and a
// loading error is swallowed so that browsing goes on.
void charge(TImage* image, const std::string& chemin) {
  try {
    if (win32::FileExists(chemin)) ostrel::charge_droite(*image->Picture(), chemin);
  } catch (const std::exception&) {
  }
}

}  // namespace

// Browses the destination folder, not the received archive: the position indexes FileListBox1 and
// the picture goes only to the zoom page.
void TForm1::UpDown4Click(TObject*, TUDBtnType) {
  const int n = FileListBox1->Count();
  if (n == 0) return;
  PageControl3->SetBounds(152, 5, 385, 588);
  PageControl3->SetVisible(true);
  int p = UpDown4->Position();
  if (p >= n || p < 0) p = 0;
  UpDown4->SetPosition(p);
  FileListBox1->SetItemIndex(p);
  const std::string nom = FileListBox1->Items()->Strings(p);
  if (nom == "pstat7.000") return;
  if (!contient_un(LowerCase(nom), {"avi", "mpg", "wmv", "mov", "gif", "raw", "zip"}))
    charge(Image8, FileListBox1->Directory() + "/" + nom);
}

// Zooms on the destination file given by the position of UpDown4, which overrides the row selected
// in FileListBox1. A file that has disappeared still toggles the page; a video does not.
void TForm1::SpeedButton32Click(TObject*) {
  PageControl3->SetBounds(152, 5, 385, 588);
  const int n = FileListBox1->Count();
  if (n == 0) return;
  int p = UpDown4->Position();
  if (p >= n || p < 0) p = 0;
  UpDown4->SetPosition(p);
  FileListBox1->SetItemIndex(p);
  const std::string nom = FileListBox1->Items()->Strings(p);
  const std::string chemin = FileListBox1->Directory() + "/" + nom;
  if (win32::FileExists(chemin)) {
    if (contient_un(LowerCase(nom), {"avi", "mpg", "wmv"})) return;
    charge(Image8, chemin);
  }
  PageControl3->SetVisible(!PageControl3->Visible());
}

void TForm1::FileListBox1Change(TObject*) {
  if (FileListBox1->Count() == 0 || FileListBox1->ItemIndex() < 0) return;
  if (LowerCase(FileListBox1->Items()->Strings(FileListBox1->ItemIndex())).find("mov") != std::string::npos)
    information(textes::mov_destination, textes::titre_brisane_info);
}

// The single test for a valid destination. It is asked when the folder changes and again just
// before each import, since the folder can change while the naming panel is open.
bool TForm1::destination_annee() const {
  return est_dossier_annee(DirectoryListBox1->Directory(), chemin_programme(etat, "Images"));
}

void TForm1::DirectoryListBox1Change(TObject*) {
  if (FileListBox1->Count() > 0) FileListBox1->SetItemIndex(0);
  UpDown4->SetPosition(0);
  Label14->SetCaption(std::to_string(FileListBox1->Count()));
  const std::string images = chemin_programme(etat, "Images");
  const std::string dossier = DirectoryListBox1->Directory();
  const std::string nom = nom_nu(dossier);
  // Nothing outside Images, and never an "old" folder.
  if (nom == "old" || !win32::IsWithin(win32::CanonicalPath(dossier), win32::CanonicalPath(images))) {
    DirectoryListBox1->SetDirectory(images);
    DirectoryListBox1->Update();
    SpeedButton2->SetEnabled(false);
    return;
  }
  Label18->SetCaption(nom == "Images" ? "..." : nom);
  // Both halves are needed: a year folder as the target and a selected file on the archive side.
  SpeedButton2->SetEnabled(destination_annee() && CheckListBox2->ItemIndex() >= 0);
}

// Imports under the name derived from the archive when that name is accepted and free. Otherwise
// the name goes to Edit4 in Panel2, and SpeedButton1810Click finishes the job.
void TForm1::SpeedButton2Click(TObject*) {
  if (!destination_annee() || etat.archive_ouverte.empty()) return;
  etat.table_noms = liste_fichiers_dossier(dossier_reception(etat));
  // Named from archive_ouverte because archive_choisie may already hold a later choice that was
  // not unpacked, such as a file rejected for not being a zip.
  const std::string nom = nom_collection_archive(etat.archive_ouverte);
  etat.nom_collection_importee = nom;
  // A name that the naming panel would refuse is offered there to be changed.
  if (refuse_collection(verifie_nom_import(nom))) {
    Edit4->SetText(nom);
    Panel2->SetVisible(true);
    return;
  }
  if (win32::NameExists(DirectoryListBox1->Directory() + "/" + nom)) {
    // Yes does not mean overwrite: it opens the naming panel so that another name can be given. No
    // abandons the import.
    if (message_langue(textes::collection_existe, titre_message_velmora, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    Edit4->SetText(nom);
    Panel2->SetVisible(true);
    return;
  }
  copie_collection(nom);
}

// Checks the typed name, the destination and the absence of a namesake before hiding the panel, so
// a refusal leaves the text there to be corrected.
void TForm1::SpeedButton1810Click(TObject*) {
  const std::string nom = Edit4->Text();
  if (refuse_collection(verifie_nom_collection_saisi(nom))) return;
  if (!destination_annee()) return;
  if (win32::NameExists(DirectoryListBox1->Directory() + "/" + nom)) {
    message_langue(textes::nom_collection_prise, "Collection-> " + nom, MB_OK | MB_ICONINFORMATION);
    return;
  }
  etat.nom_collection_importee = nom;
  Panel2->SetVisible(false);
  etat.table_noms = liste_fichiers_dossier(dossier_reception(etat));
  copie_collection(nom);
}

// Copies the files of table_noms into a new folder. Callers must have checked the name and reread
// table_noms from the work folder. One failed copy does not stop the others; its name is kept for
// the closing message.
void TForm1::copie_collection(const std::string& nom) {
  const std::string cible = DirectoryListBox1->Directory() + "/" + nom;
  if (!win32::CreateDir(cible)) {
    information(texte(textes::import_incomplet) + cible, titre_message_velmora);
    return;
  }
  ProgressBar3->SetVisible(true);
  ProgressBar3->SetPosition(0);
  ProgressBar3->SetMax(std::max<int>(1, static_cast<int>(etat.table_noms.size())));
  ProgressBar3->SetEnabled(true);
  Label36->SetVisible(true);
  std::string manquants;
  std::vector<std::string> liens;
  for (std::size_t k = 0; k < etat.table_noms.size(); ++k) {
    // table_noms was reread just before the copy and may be longer than the displayed list, so
    // rows beyond the list are not selected.
    if (static_cast<int>(k) < CheckListBox2->Count()) CheckListBox2->SetItemIndex(static_cast<int>(k));
    ProgressBar3->SetPosition(static_cast<int>(k) + 1);
    const std::string& n = etat.table_noms[k];
    // A link in the received folder is never copied as the file it names.
    if (win32::IsLink(dossier_reception(etat) + "/" + n)) {
      liens.push_back(n);
      continue;
    }
    // An existing file is never written over.
    if (!win32::CopyFile(dossier_reception(etat) + "/" + n, cible + "/" + n, true)) manquants += "\n" + n;
  }
  ostrel::signale_liens(liens, titre_message_velmora);
  ProgressBar3->SetVisible(false);
  ProgressBar3->SetPosition(0);
  ProgressBar3->SetEnabled(false);
  Label36->SetVisible(false);
  DirectoryListBox1->Update();
  rafraichit_collections();
  // A partial import says what was left out, never that it succeeded.
  std::string laisses;
  if (!etat.entrees_laissees.empty()) laisses = texte(textes::import_partiel) + etat.entrees_laissees;
  // Entries refused while unpacking come first, then files that failed to copy. If only b.jpg
  // failed, the message ends with the collection name and b.jpg on its own line.
  if (!manquants.empty()) laisses += texte(textes::import_incomplet) + nom + manquants;
  if (!laisses.empty()) {
    message_langue(laisses, "Collection-> " + nom, MB_OK | MB_ICONINFORMATION);
    return;
  }
  message_langue(textes::import_fait, "Collection-> " + nom, MB_OK | MB_ICONINFORMATION);
}

// Rebuilds the export tab's collection box for annee_images, keeping "Utilisateur" as its first
// row: three collections give four rows. The change handler is called by hand because setting the
// index from code does not raise it.
void TForm1::rafraichit_collections() {
  const auto collections = liste_collections(chemin_programme(etat, "Images/" + etat.annee_images));
  ComboBox5->Items()->Clear();
  ComboBox5->Items()->Add("Utilisateur");
  ComboBox5->SetItemIndex(0);
  if (collections.empty()) return;
  Label33->SetCaption(std::to_string(collections.size()));
  for (const auto& n : collections) ComboBox5->Items()->Add(n);
  ComboBox5->SetItemIndex(0);
  ComboBox5Change(ComboBox5);
}

// Empties the work folder and forgets the open archive, so SpeedButton2Click refuses to import
// until another one is opened.
void TForm1::SpeedButton28Click(TObject*) {
  if (CheckListBox2->Count() == 0) return;
  if (win32::DirectoryExists(dossier_reception(etat)))
    ostrel::prepare_dossier_vide(dossier_reception(etat), etat.dossier_installation);
  CheckListBox2->Items()->Clear();
  etat.archive_ouverte.clear();
  blanchit(Image1);
}

// Opens whichever folder dossier_liste names at that moment: the work folder once an archive is
// listed, or the archive's own folder if opening it failed.
void TForm1::SpeedButton1000Click(TObject*) {
  win32::ShellExecute("open", etat.dossier_liste, "", "", win32::SW_SHOWNORMAL);
}

}  // namespace lib_quindel
