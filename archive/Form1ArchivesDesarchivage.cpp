// Unpacking an archive into a new workbook or a workstation folder, and the
// picture view of the open archive.
#include <map>
#include <string>
#include <vector>

#include "archive/EtatArchives.h"
#include "archive/TextesArchives.h"
#include "family/LiensRecus.h"
#include "family/Messages.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace ta = textes_archives;

namespace {

// The open archive's files, written straight from it into a folder: each byte is
// written once, into a temporary file renamed into place, never over a file
// already there. A file of the work folder that did not come from the archive is
// copied from it.
class Desarchivage {
 public:
  // When the archive cannot be opened, or the kit refuses the folder, zip_ is null and ajoute
  // copies from the work folder instead. Folder entries are left out of the index, and if a name
  // occurs twice the first entry keeps it, as emplace does not replace.
  Desarchivage(const std::string& archive, const std::vector<EntreeOuverte>& entrees, const std::string& dossier)
      : dossier_(dossier), zip_(zipkit::ouvre_zip_lecture(archive)) {
    if (zip_ && zipkit::dossier_extraction_zip(zip_, dossier) != zipkit::ZR_OK) ferme();
    for (const EntreeOuverte& e : entrees)
      if (!e.dossier) index_.emplace(e.nom, e.index);
  }
  ~Desarchivage() { ferme(); }
  // A copy would hold the same handle and close it a second time.
  Desarchivage(const Desarchivage&) = delete;
  Desarchivage& operator=(const Desarchivage&) = delete;

  // Looks the name up in the entries recorded at opening. The last argument of CopyFile makes it
  // fail if the target exists, so the copy keeps to the same rule as the extraction.
  bool ajoute(const std::string& travail, const std::string& nom) {
    const auto i = index_.find(nom);
    if (zip_ && i != index_.end()) return zipkit::extrait_entree_zip(zip_, i->second, nom) == zipkit::ZR_OK;
    return win32::CopyFile(joint(travail, nom), joint(dossier_, nom), true);
  }

 private:
  void ferme() {
    if (zip_) zipkit::ferme_zip_lecture(zip_);
    zip_ = nullptr;
  }
  std::string dossier_;
  zipkit::HZIP zip_;
  std::map<std::string, int> index_;
};

}  // namespace

// Asks first, then reopens the archive through the double-click handler, which also rebuilds
// pending changes, so the files taken are those of the archive as it now stands on disk. The
// active tab decides the target: a workbook folder under Images, or the workstation folder.
void TForm1::SpeedButton24Click(TObject* Sender) {
  const int i = CheckListBox1->ItemIndex();
  if (i < 0 || i >= CheckListBox1->Items()->Count()) return;
  const std::string poste = DirectoryListBox3 ? DirectoryListBox3->Directory() : std::string();
  const std::string archive = CheckListBox1->Items()->Strings(i);
  const bool collection = PageControl6->ActivePage() != TabSheet11;
  if (message_langue(collection ? ta::question_desarchiver : ta::question_desarchiver_autre,
                     "workbook-> " + archive, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  CheckListBox1DblClick(Sender);
  // Both tests are needed. An empty path means the unpacking was declined or stopped, although the
  // name is already set; a different name means the rebuild failed and the earlier archive is
  // still open.
  if (etat_archives.chemin_archive_ouverte.empty() || archive_ouverte != archive) return;
  const std::string travail = etat_archives.dossier_travail_ouvert;
  std::vector<std::string> noms = fichiers_dossier(travail, false);
  if (ListBox6->Items()->Count() == 0 || noms.empty()) return;
  // A link in the unpacked folder is never copied as the file it names.
  const std::vector<std::string> liens = retire_liens(travail, noms);

  if (collection) {
    const int a = ComboBox3->ItemIndex();
    if (a < 0) return;
    const std::string annee = joint(joint(dossier_installation, "Images"), ComboBox3->Items()->Strings(a));
    // Drops the last four characters, so "Mai.zip" gives "Mai"; a name of four characters or fewer
    // gives an empty one.
    const std::string classeur = nom_nu(archive.size() > 4 ? archive.substr(0, archive.size() - 4) : "");
    if (!nom_dossier_simple(classeur)) {
      message_langue(ta::nom_classeur_invalide, "workbook-> " + archive, MB_OK | MB_ICONINFORMATION);
      return;
    }
    const std::string dossier = joint(annee, classeur);
    // An existing folder is filled up only after a yes. A new one needs its year folder to be
    // there already, as only the last level is created.
    if (win32::DirectoryExists(dossier)) {
      if (message_langue(ta::question_deja_desarchive, classeur, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    } else if (!win32::DirectoryExists(annee) || !win32::CreateDir(dossier)) {
      message_langue(ta::dossier_classeur_impossible, classeur, MB_OK | MB_ICONINFORMATION);
      return;
    }
    // Files already there keep their content: only the missing ones come.
    Desarchivage desarchivage(etat_archives.chemin_archive_ouverte, etat_archives.entrees_ouvertes, dossier);
    for (const std::string& n : noms) desarchivage.ajoute(travail, n);
    win32::SetCurrentDir(dossier_installation);
    SpeedButton1820Click(Sender);
    signale_liens(liens, titre_message);
    message_langue(ta::classeur_desarchive, classeur, MB_OK | MB_ICONINFORMATION);
    return;
  }

  if (poste.empty() || !win32::DirectoryExists(poste)) return;
  Desarchivage desarchivage(etat_archives.chemin_archive_ouverte, etat_archives.entrees_ouvertes, poste);
  // Asks file by file when the name is taken: yes keeps the workstation's file, no replaces it,
  // and cancel ends the whole run with the files written so far left in place.
  for (const std::string& n : noms) {
    const std::string cible = joint(poste, n);
    if (win32::FileExists(cible)) {
      const int r = message_langue(ta::question_conserver_poste, ta::en_langue(ta::titre_fichier_poste) + cible,
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
      if (r == IDCANCEL) return;
      if (r == IDYES) continue;
      // The replacement comes from the work folder, because Desarchivage does not write over an
      // existing file.
      copie_remplace(joint(travail, n), cible);
    } else {
      desarchivage.ajoute(travail, n);
    }
  }
  // The folder and file lists are read again so that they show the new files.
  DirectoryListBox3->SetDirectory(poste);
  DirectoryListBox3->Update();
  if (FileListBox3) FileListBox3->Update();
  signale_liens(liens, titre_message);
  message_langue(ta::fichiers_desarchives, titre_messagio, MB_OK | MB_ICONINFORMATION);
}

// Shows or hides the preview of the file selected in the open archive. The file must still be in
// the work folder; otherwise the handler returns before the panel's visibility changes.
void TForm1::SpeedButton41Click(TObject*) {
  place_visuel();
  const int i = ListBox6->ItemIndex();
  if (ListBox6->Items()->Count() == 0 || i < 0) return;
  const std::string travail =
      etat_archives.dossier_travail_ouvert.empty() ? dossier_travail() : etat_archives.dossier_travail_ouvert;
  const std::string nom = ListBox6->Items()->Strings(i);
  const std::string chemin = joint(travail, nom);
  if (!win32::FileExists(chemin)) return;
  if (nom_image(nom)) {
    try {
      Image3->Picture()->LoadFromFile(chemin);
    } catch (const std::exception&) {
      // A damaged picture leaves the one shown before.
    }
  }
  PageControl4->SetVisible(!PageControl4->Visible());
  if (PageControl4->Visible()) PageControl4->BringToFront();
}

void TForm1::SpeedButton28Click(TObject*) { PageControl4->SetVisible(false); }

}  // namespace ostrel
