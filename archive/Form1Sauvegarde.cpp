// The external backup panel: the archives of an external folder, its folders,
// and the rename of the workstation panes' folders.
#include <string>

#include "archive/EtatArchives.h"
#include "archive/TextesArchives.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace ta = textes_archives;

namespace {

// Runs the external backup panel: it shows the chosen archive's name, deletes an archive, and
// creates or renames folders. Panel7 serves both folder commands: ouvre_panneau_dossier enables
// either SpeedButton52 or SpeedButton54, and both read the name from Edit6. The folder acted on
// comes from chemin_choisi, so a highlighted row wins over the open folder. renomme_dossier takes
// its tree, edit and panel number as arguments, so other panels can share its checks. After a
// change on disk the lists are read again.
void legende(TLabel* l, const std::string& texte, std::size_t limite) {
  l->SetCaption(texte);
  // The limit counts bytes, not pixels, and is itself still left-aligned: with 27, a text of 27
  // bytes stays left and one of 28 goes right, which keeps the end of a long path in view.
  l->SetAlignment(texte.size() > limite ? taRightJustify : taLeftJustify);
}

// The row's full path, or the open folder when no row is highlighted.
std::string chemin_choisi(TDirectoryListBox* arbre) {
  const int i = arbre->ItemIndex();
  return i >= 0 && i < arbre->Items()->Count() ? arbre->GetItemPath(i) : arbre->Directory();
}

std::string texte_choisi(TDirectoryListBox* arbre) {
  // Returns the row's text as displayed, not its path, except in the fallback, which gives the
  // full open folder. Use chemin_choisi for any disk operation.
  const int i = arbre->ItemIndex();
  return i >= 0 && i < arbre->Items()->Count() ? arbre->Items()->Strings(i) : arbre->Directory();
}

// The program folder, anything in it, or a folder holding it, by canonical path.
bool dans_installation(const std::string& chemin) {
  const std::string c = win32::CanonicalPath(chemin);
  const std::string i = win32::CanonicalPath(dossier_installation);
  return !c.empty() && !i.empty() && (win32::IsWithin(c, i) || win32::IsWithin(i, c));
}

}  // namespace

void TForm1::FileListBox1Change(TObject*) {
  const int i = FileListBox1->ItemIndex();
  if (FileListBox1->Items()->Count() == 0 || i < 0) return;
  const std::string nom = FileListBox1->Items()->Strings(i);
  // The prefix below adds 10 characters, hence the separate limits: a name of 25 stays left in
  // Label22 but makes 35 in Label113, above 30, and goes right.
  legende(Label22, nom, 27);
  legende(Label113, "Archive-> " + nom, 30);
}

void TForm1::SpeedButton51Click(TObject*) {
  Panel7->SetVisible(false);
  const int i = FileListBox1->ItemIndex();
  if (i < 0 || i >= FileListBox1->Items()->Count()) return;  // nothing chosen: nothing deleted
  // The name is taken before the question, so what is deleted is what the message showed, whatever
  // happens to the selection meanwhile.
  const std::string nom = FileListBox1->Items()->Strings(i);
  if (message_langue(ta::question_supprimer, "Archive-> " + nom, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  const std::string chemin = joint(FileListBox1->Directory(), nom);
  if (win32::FileExists(chemin)) win32::DeleteFile(chemin);  // a file, never a folder
  DriveComboBox1->Update();
  DirectoryListBox1->Update();
  FileListBox1->Update();
}

void TForm1::SpeedButton44Click(TObject*) {
  message_langue(ta::aide_lecteurs, titre_message_espaces_fr, MB_OK | MB_ICONINFORMATION);
}

void TForm1::ouvre_panneau_dossier(bool creation) {
  // The panel opens just under the folder list, 30 to its left: a list at left 40, top 100, height
  // 150 puts it at 10, 250.
  Panel7->SetBounds(DirectoryListBox1->Left() - 30, DirectoryListBox1->Top() + DirectoryListBox1->Height(), 265,
                    121);
  Panel7->SetVisible(true);
  Panel7->BringToFront();
  legende(Label127, texte_choisi(DirectoryListBox1), creation ? 34 : 28);
  Panel6->SetVisible(false);
  // Exactly one of the two buttons is enabled, so the shared panel cannot create when opened for a
  // rename, or the reverse.
  SpeedButton52->SetEnabled(creation);
  SpeedButton54->SetEnabled(!creation);
}

void TForm1::Crerunnouveaudossier1Click(TObject*) { ouvre_panneau_dossier(true); }
void TForm1::Renommerledossier1Click(TObject*) { ouvre_panneau_dossier(false); }

void TForm1::SpeedButton52Click(TObject*) {
  const std::string nom = Edit6->Text();
  if (nom.empty()) {
    message_langue(ta::dossier_nom_vide, titre_information, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Checked before the name is joined to a path, so the new folder can only land directly inside
  // the chosen one. Refusals return with Panel7 still open, leaving the name to be corrected.
  if (!nom_dossier_simple(nom)) {
    message_langue(ta::nom_dossier_invalide, "Dossier-> " + nom, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::string titre = "Dossier-> " + nom;
  const std::string cible = joint(chemin_choisi(DirectoryListBox1), nom);
  // This must precede the creation: success is judged below by the folder's presence, so one that
  // already existed would be reported as created.
  if (win32::NameExists(cible)) {
    message_langue(ta::dossier_existe, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  win32::CreateDir(cible);
  DirectoryListBox1->Update();
  if (win32::DirectoryExists(cible)) {
    message_langue(ta::dossier_cree, titre, MB_OK | MB_ICONINFORMATION);
    DirectoryListBox1->SetDirectory(cible);
    DirectoryListBox1->Update();
  } else {
    message_langue(std::string(ta::dossier_non_cree), titre, MB_OK | MB_ICONINFORMATION);
  }
  Panel7->SetVisible(false);
}

void TForm1::SpeedButton53Click(TObject*) { Panel7->SetVisible(false); }

void TForm1::SpeedButton54Click(TObject*) { renomme_dossier(DirectoryListBox1, Edit6, 7); }

void TForm1::renomme_dossier(TDirectoryListBox* arbre, TEdit* saisie, int panneau) {
  if (!arbre || !saisie) return;
  const std::string nom = saisie->Text();
  const std::string titre = "Dossier-> " + nom;
  const std::string texte = texte_choisi(arbre);
  const std::string ancien = chemin_choisi(arbre);
  // Either test is enough to refuse: the first looks at the displayed text, the second at the real
  // path.
  if (texte.size() <= 4 || win32::IsMountRoot(ancien)) {
    message_langue(ta::support_inaccessible, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (dans_installation(ancien)) {
    message_langue(ta::dossier_installation_refuse, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (dans_installation(arbre->Directory()) && win32::IsWithin(win32::CanonicalPath(arbre->Directory()),
                                                               win32::CanonicalPath(dossier_installation))) {
    message_langue(ta::dossier_installation_refuse2, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // One name in the same parent: "../x" must not move the folder elsewhere.
  if (!nom_dossier_simple(nom)) {
    message_langue(ta::nom_dossier_invalide, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::string parent = win32::ParentFolder(ancien);
  const std::string nouveau = joint(parent, nom);
  // Typing the current name again is refused here too, since the folder itself already bears it.
  if (win32::NameExists(nouveau)) {
    const Texte3& existe = panneau == 7 ? ta::nom_dossier_existe7
                           : panneau == 10 ? ta::nom_dossier_existe10
                                           : ta::nom_dossier_existe17;
    message_langue(existe, titre, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Windows refuses to rename a folder that is the process's current directory, so the process
  // first moves to the program folder, which the checks above keep out of the rename.
  win32::SetCurrentDir(dossier_installation);
  const bool ok = win32::RenameFile(ancien, nouveau);
  message_langue(ok ? ta::renommage_reussi : ta::renommage_echoue, titre_information_anglais,
                 MB_OK | MB_ICONINFORMATION);
  // The tree is pointed at whichever path should now exist, since after a success the old one is
  // gone.
  arbre->SetDirectory(ok ? nouveau : ancien);
  arbre->Update();
  if (panneau == 7) {
    Panel7->SetVisible(false);
  } else {
    // Any number other than 7 hides both panels; a panel that is not found is skipped.
    for (const char* n : {"Panel10", "Panel17"})
      if (auto* p = trouve_si<TPanel>(this, n)) p->SetVisible(false);
  }
}

void TForm1::DirectoryListBox1Change(TObject*) {
  legende(Label127, DirectoryListBox1->Directory(), 33);
  FileListBox1->SetScrollWidth(3 * FileListBox1->Width());
  DirectoryListBox1->SetScrollWidth(3 * FileListBox1->Width());
}

}  // namespace ostrel
