/*
 * Replaces four archive actions of the main window: opening an archive by double click, clicking
 * one of its files, packing a collection and packing selected workstation files. Both packing
 * actions choose a target in the archive year's folder, refuse a name already taken, build the
 * file list and hand it to archive, which drives the progress bar and reports the outcome. The
 * file click works in the folder where the open archive was unpacked and decides by file type
 * between player, message and preview. applique_archives_brisane15 connects the four to their
 * controls.
 */
#include "editions/brisane15/ArchivesBrisane15.h"

#include <exception>
#include <string>
#include <vector>

#include "archive/Archivage.h"
#include "archive/EtatArchives.h"
#include "editions/brisane15/TextesBrisane15.h"
#include "family/ClicFichierArchive.h"
#include "family/Messages.h"
#include "family/Motifs.h"
#include "family/Ressource.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/TravailEnCours.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

namespace ta = textes_archives;
namespace tb = textes_brisane15;

namespace {

// The limit counts characters and is exclusive: with 30, a text of 30 stays left aligned and one
// of 31 goes right.
void legende(TLabel* l, const std::string& texte, int limite) {
  l->SetCaption(texte);
  l->SetAlignment(longueur_caracteres(texte) > limite ? taRightJustify : taLeftJustify);
}

// Prefers the folder recorded when the archive was opened and falls back on dossier_travail when
// none is recorded.
std::string dossier_ouvert() {
  return etat_archives.dossier_travail_ouvert.empty() ? dossier_travail() : etat_archives.dossier_travail_ouvert;
}

// Packs `fichiers` into `chemin`, one after the other, only ProgressBar6 and
// the waiting label moving; then the year's archives listed again and the outcome told.
void archive(TForm1& f, const std::string& chemin, const std::vector<FichierArchive>& fichiers,
             const std::string& titre) {
  f.ProgressBar6->SetPosition(0);
  // An empty list still gets a maximum of 1, so the bar never has an empty range.
  f.ProgressBar6->SetMax(fichiers.empty() ? 1 : static_cast<int>(fichiers.size()));
  f.ProgressBar6->SetVisible(true);
  f.Label40->SetVisible(true);
  f.Label40->Repaint();
  TTravailEnCours en_cours;  // repaints, and Escape stops the packing
  const bool ok = ecrit_archive(chemin, fichiers, [&f](int) {
    f.ProgressBar6->StepBy(1);
    f.Label40->Repaint();
  }, [&en_cours] { return en_cours.Avance(); });
  f.ProgressBar6->SetVisible(false);
  // The maximum was changed for this run only; the bar is left at a fixed 250 for its next user.
  f.ProgressBar6->SetMax(250);
  f.Label40->SetVisible(false);
  // The current directory may still be the working folder set by a click on an archive file, so it
  // is put back before the list is refreshed.
  win32::SetCurrentDir(dossier_installation);
  f.ComboBox7Change(&f);
  // Success is tested first, then a stop by the user, and only what remains is told as a failure.
  // en_cours has to live until here because Annule is read from it.
  message_langue(ok ? tb::archivage_reussi : en_cours.Annule() ? ta::archivage_arrete : ta::archivage_echoue, titre,
                 MB_OK | MB_ICONINFORMATION);
}

// An archive of that name in the archive year's folder: said, and nothing made.
bool archive_existe(TForm1& f, const std::string& chemin, const std::string& titre) {
  // A folder bearing the archive's name blocks the packing just as a file does.
  if (!win32::FileExists(chemin) && !win32::DirectoryExists(chemin)) return false;
  message_langue(ta::archive_existe, titre, MB_OK | MB_ICONINFORMATION);
  f.ProgressBar6->SetVisible(false);
  return true;
}

}  // namespace

void ouvre_archive_brisane15(TForm1& f) {
  if (fenetre_prete == 0) return;
  const int i = f.CheckListBox1->ItemIndex();
  if (i < 0) return;
  // Copied before rappel_archive runs, so the label names the row that was double clicked even if
  // the recall touches the list.
  const std::string nom = f.CheckListBox1->Items()->Strings(i);
  f.rappel_archive();
  f.RadioButton1Click(&f);
  legende(f.Label113, "Archive-> " + nom, 30);
}

void clic_fichier_archive_brisane15(TForm1& f) {
  const int i = f.ListBox6->ItemIndex();
  if (i < 0 || i >= f.ListBox6->Items()->Count()) return;
  const std::string item = f.ListBox6->Items()->Strings(i);
  f.Edit14->SetText(std::to_string(win32::Now().year));
  const std::string travail = dossier_ouvert();
  win32::SetCurrentDir(travail);
  // The maximum goes first, since an up-down control confines its position to its range and i
  // could exceed the old one.
  f.UpDown2->SetMax(f.ListBox6->Items()->Count() - 1);
  f.UpDown2->SetPosition(i);
  // Edit1 is left as it is: it carries the mail panel's server, not a file name.
  const std::string chemin = joint(travail, nom_nu(item));
  const ClicFichierArchive choix = clic_fichier_archive(item);
  if (choix == ClicFichierArchive::Lecteur) {
    f.PageControl4->SetVisible(false);
    // The file is one argument, whatever blanks its name holds.
    const int r = win32::WinExecArgs(joint(dossier_installation, "lecteur_video.exe"), {chemin}, travail);
    if (r < 31)
      message_langue(textes_classeurs::programme_non_demarre, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Placed after the player branch: the message, the preview and the labels below apply only to a
  // file that is on the disk.
  if (!win32::FileExists(chemin)) return;
  if (choix == ClicFichierArchive::FormatSansLecteur) {
    message_langue(tb::format_sans_lecteur, tb::titre_format_sans_lecteur, MB_OK | MB_ICONINFORMATION);
  } else if (choix == ClicFichierArchive::Apercu) {
    // The page sits to the left of the frame: for a frame at 800, 121 it lands at 405, 100 and
    // ends at 790, ten pixels short of it.
    if (auto* cadre = trouve_si<TControl>(&f, "Bevel14"))
      f.PageControl4->SetBounds(cadre->Left() - 395, cadre->Top() - 21, 385, 588);
    else
      f.place_visuel();
    f.PageControl4->SetVisible(true);
    try {
      f.Image3->Picture()->LoadFromFile(chemin);
    } catch (const std::exception&) {
      // A damaged picture leaves the one shown before.
    }
  }
  // Reached for any file not given to the player, so name and date are updated even when no
  // preview is shown.
  legende(f.Label107, item, 35);
  if (const auto date = win32::FileLastWriteTime(chemin)) f.Label116->SetCaption(texte_date(*date));
}

void archive_collection_brisane15(TForm1& f) {
  // "-> Autre" opens the name panel, as in the main program.
  if (f.PageControl6->ActivePage() == f.TabSheet11) return f.SpeedButton23Click(&f);
  const int i = f.ListBox5->ItemIndex();
  if (i < 0 || i >= f.ListBox5->Items()->Count()) return;
  const std::string collection = f.ListBox5->Items()->Strings(i);
  std::string dossier = joint(joint(dossier_installation, "Images"), annee_courante);
  // Row 0 packs the year's folder itself, though its text still names the archive and the title.
  if (i > 0) dossier = joint(dossier, collection);
  const std::string titre = tb::prefixe_collection + collection;
  const std::string annee = dossier_annee_archives(f.annee_archives());
  win32::ForceDirectories(annee);
  const std::string chemin = joint(annee, collection + ".zip");
  // Checked before the folder is listed, so a refused name costs no work and leaves the existing
  // archive untouched.
  if (archive_existe(f, chemin, titre)) return;
  std::vector<FichierArchive> fichiers;
  if (win32::DirectoryExists(dossier))
    for (const std::string& n : fichiers_dossier(dossier, false)) fichiers.push_back({n, joint(dossier, n)});
  archive(f, chemin, fichiers, titre);
}

void archive_poste_brisane15(TForm1& f) {
  const std::string nom = f.Edit19->Text();
  const std::string titre = choisit(tb::titre_message, langue_interface);
  // The three checks run in this order and each has its own message. As the dot is refused, a name
  // cannot bring its own extension: "essai" becomes "essai.zip", while "essai.zip" stops here.
  if (nom.find_first_of("-._") != std::string::npos) {
    message_langue(ta::caracteres_interdits, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (nom.empty()) {
    message_langue(ta::nom_vide, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (!nom_dossier_simple(nom)) {
    message_langue(ta::nom_archive_invalide, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  f.Panel16->SetVisible(false);
  f.Panel16->Repaint();
  const std::string annee = dossier_annee_archives(f.annee_archives());
  win32::ForceDirectories(annee);
  const std::string chemin = joint(annee, nom + ".zip");
  if (archive_existe(f, chemin, titre)) {
    // The name panel was hidden for the packing; it returns so that another name can be typed.
    f.Panel16->SetVisible(true);
    return;
  }
  const std::string dossier = f.FileListBox3->Directory();
  std::vector<FichierArchive> fichiers;
  for (int k = 0; k < f.FileListBox3->Items()->Count(); ++k) {
    if (!f.FileListBox3->Selected(k)) continue;
    const std::string n = f.FileListBox3->Items()->Strings(k);
    // A row selected in the list whose file has since disappeared is left out of the archive.
    if (win32::FileExists(joint(dossier, n))) fichiers.push_back({n, joint(dossier, n)});
  }
  // Counts selected rows, including one just left out because its file is gone, so it can exceed
  // the size of fichiers.
  selection_poste = f.FileListBox3->SelCount();
  archive(f, chemin, fichiers, titre);
}

// The handlers hold f by reference, so the window must outlive them; assigning them replaces
// whatever the controls did before.
void applique_archives_brisane15(TForm1& f) {
  f.CheckListBox1->OnDblClick = [&f](TObject*) { ouvre_archive_brisane15(f); };
  f.ListBox6->OnClick = [&f](TObject*) { clic_fichier_archive_brisane15(f); };
  f.SpeedButton23->OnClick = [&f](TObject*) { archive_collection_brisane15(f); };
  if (auto* b = trouve_si<TSpeedButton>(&f, "SpeedButton105")) b->OnClick = [&f](TObject*) { archive_poste_brisane15(f); };
}

}  // namespace ostrel
