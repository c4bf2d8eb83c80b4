// Editing the open archive: "Ajout", "Retrait", "Rappel" and the rebuild.
#include <string>

#include "archive/EtatArchives.h"
#include "archive/ReconstructionArchive.h"
#include "archive/TextesArchives.h"
#include "family/LiensRecus.h"
#include "family/Messages.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Clock.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Listing.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace ta = textes_archives;

namespace {

// Edits the open archive's contents in its work folder and packs them back into the archive on
// request. Adding copies files in and notes their names in ajouts_archive; removing moves files to
// the subfolder named here, and recalling moves them back from it. These three handlers need an
// open archive and set archive_modifiee to 1, the value that lets SpeedButton126Click start the
// rebuild. reconstruit_archive_modifiee then asks the user, rebuilds from entrees_ouvertes and
// ajouts_archive, and clears the flag unless the rebuild failed.
std::string poubelle() { return joint(etat_archives.dossier_travail_ouvert, "poubelle"); }

}  // namespace

// A maximum of 0 still gives the bar a range of 1, while Label169 shows the real 0. The labels are
// repainted here because the rebuild follows at once in the same handler.
void TForm1::affiche_progression(int maximum) {
  ProgressBar6->SetPosition(0);
  ProgressBar6->SetMax(maximum > 0 ? maximum : 1);
  ProgressBar6->SetVisible(true);
  ProgressBar9->SetPosition(0);
  ProgressBar9->SetVisible(true);
  Label167->SetCaption("0");
  Label169->SetCaption(std::to_string(maximum));
  for (TLabel* l : {Label167, Label168, Label169, Label40}) {
    l->SetVisible(true);
    l->Repaint();
  }
}

void TForm1::cache_progression() {
  ProgressBar6->SetMax(250);
  ProgressBar9->SetMax(250);
  for (TControl* c : std::initializer_list<TControl*>{ProgressBar6, ProgressBar9, Label40, Label167, Label168,
                                                     Label169})
    c->SetVisible(false);
}

// Returns true only when the copy was made. Both failures have already been told to the user by
// then, so callers add no message of their own.
bool TForm1::copie_remplace(const std::string& source, const std::string& cible) {
  const std::string a = win32::CanonicalPath(source), b = win32::CanonicalPath(cible);
  // An empty canonical path says nothing about identity, so it is kept out of the test; otherwise
  // two paths that both gave an empty result would pass for the same file.
  if (!a.empty() && a == b) {
    message_langue(ta::copie_sur_soi, titre_message, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  // The copy lands whole or not at all: a failed one leaves the old file.
  if (win32::CopyFile(source, cible, false)) return true;
  message_langue(ta::copie_echouee, titre_message, MB_OK | MB_ICONINFORMATION);
  return false;
}

void TForm1::SpeedButton125Click(TObject*) {
  if (etat_archives.chemin_archive_ouverte.empty()) return;  // no archive is open
  archive_modifiee = 1;
  // The files of the list come from the folder that list shows.
  const std::string source = FileListBox3->Directory();
  const std::string travail = etat_archives.dossier_travail_ouvert;
  selection_poste = 0;
  for (int i = 0; i < FileListBox3->Items()->Count(); ++i) {
    if (!FileListBox3->Selected(i)) continue;
    const std::string nom = FileListBox3->Items()->Strings(i);
    const std::string cible = joint(travail, nom);
    const bool present = win32::FileExists(cible);
    if (present) {
      // Cancel ends the whole batch, No skips this file and Yes replaces it. With three existing
      // files selected, Yes then Cancel leaves the first replaced and recorded and the other two
      // untouched.
      const int r = message_langue(ta::question_remplacer, "File->" + nom, MB_YESNOCANCEL | MB_ICONQUESTION);
      if (r == IDCANCEL) return;
      if (r != IDYES) continue;
    }
    const std::string chemin = joint(source, nom);
    if (!win32::FileExists(chemin)) continue;
    const bool copie = present ? copie_remplace(chemin, cible) : win32::CopyFile(chemin, cible, true);
    // A replacement is recorded as well as a new file, because the rebuild works from these names.
    // The list gains a row only for a new name, so a replaced file is not shown twice.
    if (copie) etat_archives.ajouts_archive.insert(nom);
    if (!present && copie) ListBox6->Items()->Add(nom);
    Label105->SetCaption(std::to_string(ListBox6->Items()->Count()));
    if (ListBox6->Items()->Count() > 0) ListBox6->SetItemIndex(ListBox6->Items()->Count() - 1);
  }
}

// Moves the selected files to the bin, which is emptied first so that a recall brings back the
// latest removal. Rows stay in place during the loop, which keeps the indexes valid; the list is
// filled again afterwards.
void TForm1::SpeedButton124Click(TObject*) {
  selection_poste = 0;
  Label189->SetCaption(ta::en_langue(ta::information));
  if (etat_archives.chemin_archive_ouverte.empty()) return;
  archive_modifiee = 1;
  const std::string travail = etat_archives.dossier_travail_ouvert;
  const std::string bin = poubelle();
  win32::ForceDirectories(bin);
  // vide_dossier_courant takes no path, so it runs only once the bin is the current directory;
  // after a failed change it would act on another folder.
  if (win32::SetCurrentDir(bin)) vide_dossier_courant();
  std::vector<std::string> liens;
  for (int i = 0; i < ListBox6->Items()->Count(); ++i) {
    if (!ListBox6->Selected(i)) continue;
    const std::string nom = ListBox6->Items()->Strings(i);
    if (win32::IsLink(joint(travail, nom))) {
      liens.push_back(nom);  // never copied as the file it names
      continue;
    }
    // The original is deleted only after its copy succeeded, so a failed copy leaves the file in
    // the work folder.
    if (win32::CopyFile(joint(travail, nom), joint(bin, nom), true)) win32::DeleteFile(joint(travail, nom));
  }
  signale_liens(liens, titre_message);
  liste_contenu_archive();
  const int n = ListBox6->Items()->Count();
  Label105->SetCaption(std::to_string(n));
  if (n > 0) {
    ListBox6->SetItemIndex(n - 1);
    ListBox6->SetSelected(n - 1, true);
  }
  SpeedButton127->SetEnabled(true);
}

void TForm1::SpeedButton127Click(TObject*) {
  selection_poste = 0;
  Label189->SetCaption(ta::en_langue(ta::information));
  // Disabled before anything else, so one removal can be recalled once; the next removal enables
  // the button again.
  SpeedButton127->SetEnabled(false);
  if (etat_archives.chemin_archive_ouverte.empty()) return;
  archive_modifiee = 1;
  const std::string travail = etat_archives.dossier_travail_ouvert;
  const std::string bin = poubelle();
  win32::ForceDirectories(bin);
  const auto fichiers = win32::ListFolder(bin, "*", win32::ListKind::Files, false);
  if (fichiers.empty()) return;
  std::vector<std::string> liens;
  for (const win32::DirEntry& e : fichiers) {
    if (e.name == "prov.bmp") continue;
    if (win32::IsLink(joint(bin, e.name))) {
      liens.push_back(e.name);
      continue;
    }
    // A file of the same name already in the work folder wins: the copy is refused and the removed
    // one stays in the bin.
    if (win32::CopyFile(joint(bin, e.name), joint(travail, e.name), true)) win32::DeleteFile(joint(bin, e.name));
  }
  signale_liens(liens, titre_message);
  liste_contenu_archive();
  const int n = ListBox6->Items()->Count();
  Label105->SetCaption(std::to_string(n));
  if (n > 0) {
    ListBox6->SetItemIndex(n - 1);
    ListBox6->SetSelected(0, true);
  }
}

void TForm1::SpeedButton126Click(TObject* Sender) {
  if (archive_modifiee == 1) reconstruit_archive_modifiee(Sender);
}

// Returns false only when a rebuild was tried and failed, which makes libere_dossier_temp_archive
// stop. A No from the user counts as settled: the flag goes to 0 and the work folder's files stay
// as they are.
bool TForm1::reconstruit_archive_modifiee(TObject* Sender) {
  if (message_langue(ta::question_reconstruire, "Archive-> " + archive_ouverte, MB_YESNO | MB_ICONQUESTION) !=
      IDYES) {
    archive_modifiee = 0;
    return true;
  }
  PageControl2->SetActivePage(TabSheet5);
  SpeedButton127->SetEnabled(false);
  // The file and the folder fixed when the archive was opened.
  const std::string chemin = etat_archives.chemin_archive_ouverte;
  const std::string travail = etat_archives.dossier_travail_ouvert;
  if (chemin.empty() || travail.empty()) {
    archive_modifiee = 0;
    return true;
  }
  // The maximum adds both sources: 10 entries and 2 additions give 12, and the callback below
  // advances ProgressBar6 by one per call.
  const int total = static_cast<int>(etat_archives.entrees_ouvertes.size() + etat_archives.ajouts_archive.size());
  affiche_progression(total);
  const bool ok = reconstruit_archive(chemin, travail, etat_archives.entrees_ouvertes, etat_archives.ajouts_archive,
                                      [this](int n) {
                                        ProgressBar9->SetMax(1);
                                        ProgressBar9->SetPosition(1);
                                        ProgressBar6->StepBy(1);
                                        ProgressBar9->SetPosition(0);
                                        // The pause keeps a step visible, at a price: 12 calls add
                                        // 3.6 seconds to the rebuild.
                                        win32::Sleep(300);
                                        Label167->SetCaption(std::to_string(n));
                                        Label167->Repaint();
                                      });
  cache_progression();
  // A removal makes the bin the current directory, so the installation folder is set again here
  // whatever the result.
  win32::SetCurrentDir(dossier_installation);
  if (!ok) {
    // The archive stays as it was and the work folder keeps the changes.
    message_langue(ta::reconstruction_echouee, "Archive-> " + archive_ouverte, MB_OK | MB_ICONINFORMATION);
    // Kept at 1 so that the next click on SpeedButton126 offers the rebuild again.
    archive_modifiee = 1;
    return false;
  }
  ComboBox7Change(Sender);
  message_langue(ta::reconstruction_reussie, std::string(), MB_OK | MB_ICONINFORMATION);
  archive_modifiee = 0;
  return true;
}

}  // namespace ostrel
