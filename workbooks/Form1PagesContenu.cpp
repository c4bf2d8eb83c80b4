// The commands of the three content pages: relist, delete, open the folder.
// They act in the folder the browser listed, never in whatever folder is current.
#include <algorithm>
#include <string>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/Launch.h"
#include "platform/win32/Listing.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Messages.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/TextesClasseurs.h"
#include "workbooks/GenresFichiers.h"

namespace ostrel {

namespace tc = textes_classeurs;

namespace {


// A name of the lists is one file of the listed folder, never a path elsewhere.
bool nom_simple(const std::string& nom) {
  // Both delete and relist join the name to dossier_contenu with a slash. "plan.doc" passes;
  // "sous/plan.doc" would reach another folder, and "." or ".." would name a folder, so they are
  // refused.
  return !nom.empty() && nom.find('/') == std::string::npos && nom != "." && nom != "..";
}

}  // namespace

// Rebuilds the list of files that are neither photo nor video. The folder already listed is kept;
// the one of ComboBox5 is taken only when none has been listed yet, so changing the combo alone
// does not move this page.
void TForm1::SpeedButton68Click(TObject*) {
  win32::SetCurrentDir(dossier_installation);
  if (dossier_contenu.empty()) dossier_contenu = dossier_classeur(ComboBox5->ItemIndex());
  ListBox7->Items()->Clear();
  nb_autres = 0;
  Label78->SetCaption("00");
  ListBox7->SetScrollWidth(560);
  // Holds back the list's repainting until EndUpdate. The loop skips names with continue and has
  // no return, so the two calls stay paired.
  ListBox7->Items()->BeginUpdate();
  for (const win32::DirEntry& e : win32::ListFolder(dossier_contenu, "*.*", win32::ListKind::Both, true)) {
    const std::string bas = LowerCase(e.name);
    // The comparison is made on the lower-case copy, so "PLAN.JPG" is recognised like "plan.jpg";
    // the list receives the name as it is on disk, which the delete needs.
    if (contient_un(bas, extensions_photo) || contient_un(bas, extensions_video)) continue;
    // A name needs a dot and at least six characters: "a.doc" has five and is left out, "ab.doc"
    // is listed.
    if (longueur_caracteres(e.name) <= 5 || e.name.find('.') == std::string::npos) continue;
    ListBox7->Items()->Add(e.name);
    ++nb_autres;
    Label78->SetCaption(std::to_string(nb_autres));
  }
  ListBox7->Items()->EndUpdate();
  TabSheet8->SetCaption(nb_autres > 0 ? std::to_string(nb_autres) + en_langue(tc::fichier_trouve)
                                      : en_langue(tc::aucun_fichier));
  // Unlike at the start, the current folder is now the listed one; the commands that need the
  // installation folder set it again themselves.
  win32::SetCurrentDir(dossier_contenu);
}

// The video twin of SpeedButton68Click, with its own list, counter, label and tab.
void TForm1::SpeedButton69Click(TObject*) {
  win32::SetCurrentDir(dossier_installation);
  if (dossier_contenu.empty()) dossier_contenu = dossier_classeur(ComboBox5->ItemIndex());
  ListBox1->Items()->Clear();
  nb_videos = 0;
  Label7->SetCaption("0");
  ListBox1->SetScrollWidth(560);
  ListBox1->Items()->BeginUpdate();
  for (const win32::DirEntry& e : win32::ListFolder(dossier_contenu, "*.*", win32::ListKind::Both, true)) {
    const std::string bas = LowerCase(e.name);
    // The photo test comes first: a name that matches both extension lists counts as a photo and
    // is not shown here.
    if (contient_un(bas, extensions_photo) || !contient_un(bas, extensions_video)) continue;
    ListBox1->Items()->Add(e.name);
    ++nb_videos;
    Label7->SetCaption(std::to_string(nb_videos));
  }
  ListBox1->Items()->EndUpdate();
  TabSheet19->SetCaption(nb_videos > 0 ? std::to_string(nb_videos) + en_langue(tc::videos_trouvees)
                                       : en_langue(tc::aucune_video));
  win32::SetCurrentDir(dossier_contenu);
}

// Asks, deletes, then relists through SpeedButton68Click so that the counter and tab caption
// follow the disk.
void TForm1::SpeedButton35Click(TObject* Sender) {
  const int i = ListBox7->ItemIndex();
  if (ListBox7->Items()->Count() == 0 || i < 0) return;
  const std::string nom = ListBox7->Items()->Strings(i);
  if (message_langue(tc::question_fichier, en_langue(tc::titre_fichier) + nom, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  win32::SetCurrentDir(dossier_contenu);
  const std::string chemin = dossier_contenu + "/" + nom;
  // The row may be older than the disk: a file gone since the listing, or a name that is no plain
  // one, ends the command without a delete or a relist.
  if (!nom_simple(nom) || !win32::FileExists(chemin)) return;
  win32::DeleteFile(chemin);
  ListBox7->Items()->Delete(i);
  win32::SetCurrentDir(dossier_installation);
  SpeedButton68Click(Sender);
}

// As for the other files, but the relist also runs when the file was not deleted, which removes a
// row whose file has vanished.
void TForm1::SpeedButton60Click(TObject* Sender) {
  const int i = ListBox1->ItemIndex();
  if (ListBox1->Items()->Count() == 0 || i < 0) return;
  const std::string nom = ListBox1->Items()->Strings(i);
  if (message_langue(tc::question_video, en_langue(tc::titre_video) + nom, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  const std::string chemin = dossier_contenu + "/" + nom;
  if (nom_simple(nom) && win32::FileExists(chemin)) {
    win32::DeleteFile(chemin);
    ListBox1->Items()->Delete(i);
    win32::SetCurrentDir(dossier_installation);
  }
  SpeedButton69Click(Sender);
}

// The photo page has no row to read: the name comes from the caption of Label48, and a caption of
// six bytes or fewer is taken as no photo.
void TForm1::SpeedButton66Click(TObject* Sender) {
  const std::string nom = Label48->Caption();
  if (nom.size() <= 6) return;
  if (message_langue(tc::question_photo, en_langue(tc::titre_photo) + nom, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  win32::SetCurrentDir(dossier_contenu);
  const std::string chemin = dossier_contenu + "/" + nom;
  if (nom_simple(nom) && win32::FileExists(chemin)) {
    win32::DeleteFile(chemin);
    win32::SetCurrentDir(dossier_installation);
  }
  SpeedButton1305Click(Sender);
}

// Opens the listed folder, and before any listing the one of the row chosen in ListBox2.
void TForm1::SpeedButton62Click(TObject*) {
  const std::string chemin =
      dossier_contenu.empty() ? dossier_classeur(ListBox2->ItemIndex()) : dossier_contenu;
  win32::ShellExecute("open", chemin, "", "", win32::SW_SHOWNORMAL);
}

void TForm1::SpeedButton70Click(TObject*) {
  const int i = ListBox3->ItemIndex();
  // Row 0 stands for the year folder itself, so only rows from 1 on add a subfolder; no selection
  // (-1) opens the year folder too.
  const std::string chemin = i > 0 && i < ListBox3->Items()->Count()
                                 ? dossier_annee() + "/" + ListBox3->Items()->Strings(i)
                                 : dossier_annee();
  win32::ShellExecute("open", chemin, "", "", win32::SW_SHOWNORMAL);
}

void TForm1::SpeedButton46Click(TObject*) {
  win32::ShellExecute("open", dossier_installation + "/Expeditions", "", "", win32::SW_SHOWNORMAL);
}

}  // namespace ostrel
