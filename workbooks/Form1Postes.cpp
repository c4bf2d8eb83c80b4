// The workstation panes of the FTP, archive and mail pages: folder create and
// rename through the floating folder panels, file delete, and their labels.
#include <algorithm>
#include <string>

#include "family/Messages.h"
#include "family/Ressource.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/ProtectionPoste.h"
#include "workbooks/TextesClasseurs.h"
#include "workbooks/TextesPostes.h"

namespace ostrel {

namespace tp = textes_postes;

namespace {

// The pane an operation works on: the FTP pane on the FTP tab, the archive
// pane on the archive tab; elsewhere the pane of the button pressed.
struct Volet {
  // The pointers are borrowed from the form, which keeps the controls; a Volet is built afresh for
  // each command and not stored.
  TDriveComboBox* lecteurs;
  TDirectoryListBox* dossiers;
  TFileListBox* fichiers;
  // The floating panel where a folder name is typed, for creation and for renaming alike.
  TPanel* panneau;
  // Shows the row the panel was opened on.
  TLabel* cible;
  TEdit* saisie;
  // Chooses between the two wordings of the "name already exists" message when renaming.
  bool ftp;
};

// Copies the form's pointers as they are at the call, so lie_postes must have run before.
Volet volet_ftp(TForm1& f) {
  return {f.DriveComboBox2, f.DirectoryListBox2, f.FileListBox2, f.Panel10, f.Label154, f.Edit18, true};
}
Volet volet_archive(TForm1& f) {
  return {f.DriveComboBox3, f.DirectoryListBox3, f.FileListBox3, f.Panel17, f.Label165, f.Edit20, false};
}

// The visible tab decides first and the button only when neither tab is shown: SpeedButton107
// pressed on a third page gives the archive pane, while a sender outside the list gives the FTP
// pane.
Volet volet_actif(TForm1& f, TObject* Sender) {
  const TTabSheet* page = f.PageControl2->ActivePage();
  if (page == f.TabSheet9) return volet_ftp(f);
  if (page == f.TabSheet5) return volet_archive(f);
  for (TObject* b : {static_cast<TObject*>(f.SpeedButton97), static_cast<TObject*>(f.SpeedButton98),
                     static_cast<TObject*>(f.SpeedButton100), static_cast<TObject*>(f.SpeedButton107),
                     static_cast<TObject*>(f.SpeedButton109), static_cast<TObject*>(f.Panel17)})
    if (Sender == b) return volet_archive(f);
  return volet_ftp(f);
}

// The row's text as displayed, for captions and checks; use dossier_choisi when a path is needed.
// With no row chosen it is empty.
std::string article_choisi(const Volet& v) {
  const int i = v.dossiers->ItemIndex();
  return i >= 0 && i < v.dossiers->Items()->Count() ? v.dossiers->Items()->Strings(i) : std::string();
}

// The folder a panel acts in: the row chosen in the folder list, else the folder shown open.
std::string dossier_choisi(const Volet& v) {
  const int i = v.dossiers->ItemIndex();
  return i >= 0 && i < v.dossiers->Items()->Count() ? v.dossiers->GetItemPath(i) : v.dossiers->Directory();
}

// Returns void so that a handler can show its refusal and leave in a single "return info(...)".
void info(const Texte3& texte, const std::string& titre) { message_langue(texte, titre, MB_OK | MB_ICONINFORMATION); }

}  // namespace

// Finds the controls of the panes by name and connects their events. It has to run before any
// other handler here, since they all use these pointers, and the form must hold the components
// with the names and types asked for.
void TForm1::lie_postes() {
  // Looks a component up by name; the dynamic_cast on each line then gives null when the type is
  // not the expected one.
  const auto t = [this](const char* nom) { return trouve_si<TComponent>(this, nom); };
  Panel6 = dynamic_cast<TPanel*>(t("Panel6"));
  Panel10 = dynamic_cast<TPanel*>(t("Panel10"));
  Panel13 = dynamic_cast<TPanel*>(t("Panel13"));
  Panel17 = dynamic_cast<TPanel*>(t("Panel17"));
  Label154 = dynamic_cast<TLabel*>(t("Label154"));
  Label165 = dynamic_cast<TLabel*>(t("Label165"));
  Edit18 = dynamic_cast<TEdit*>(t("Edit18"));
  Edit20 = dynamic_cast<TEdit*>(t("Edit20"));
  SpeedButton32 = dynamic_cast<TSpeedButton*>(t("SpeedButton32"));
  SpeedButton88 = dynamic_cast<TSpeedButton*>(t("SpeedButton88"));
  SpeedButton94 = dynamic_cast<TSpeedButton*>(t("SpeedButton94"));
  SpeedButton97 = dynamic_cast<TSpeedButton*>(t("SpeedButton97"));
  SpeedButton98 = dynamic_cast<TSpeedButton*>(t("SpeedButton98"));
  SpeedButton100 = dynamic_cast<TSpeedButton*>(t("SpeedButton100"));
  SpeedButton91 = dynamic_cast<TSpeedButton*>(t("SpeedButton91"));
  SpeedButton92 = dynamic_cast<TSpeedButton*>(t("SpeedButton92"));
  SpeedButton93 = dynamic_cast<TSpeedButton*>(t("SpeedButton93"));
  SpeedButton107 = dynamic_cast<TSpeedButton*>(t("SpeedButton107"));
  SpeedButton108 = dynamic_cast<TSpeedButton*>(t("SpeedButton108"));
  SpeedButton109 = dynamic_cast<TSpeedButton*>(t("SpeedButton109"));
  SpeedButton132 = dynamic_cast<TSpeedButton*>(t("SpeedButton132"));
  Label149 = dynamic_cast<TLabel*>(t("Label149"));
  Label160 = dynamic_cast<TLabel*>(t("Label160"));
  Label162 = dynamic_cast<TLabel*>(t("Label162"));
  Label170 = dynamic_cast<TLabel*>(t("Label170"));
  Label225 = dynamic_cast<TLabel*>(t("Label225"));
  DriveComboBox4 = dynamic_cast<TDriveComboBox*>(t("DriveComboBox4"));
  DirectoryListBox4 = dynamic_cast<TDirectoryListBox*>(t("DirectoryListBox4"));
  // The name looked up differs from the field's. This control only lends its top edge to
  // ouvre_panneau_dossier, which has a default if it is null.
  ListeServeurFtp = dynamic_cast<TListBox*>(t("DirectoryListBox"));
  // Chains the mail pane: a drive chosen in the combo moves the folder list, which in turn moves
  // the file list.
  DriveComboBox4->SetDirList(DirectoryListBox4);
  DirectoryListBox4->SetFileList(FileListBox4);
  // supprime_fichiers_poste walks the selected rows and counts them, so the lists must accept
  // several, with the Shift and Ctrl ranges of the extended mode.
  for (TFileListBox* l : {FileListBox2, FileListBox3, FileListBox4}) {
    l->SetMultiSelect(true);
    l->SetExtendedSelect(true);
  }
  for (TEdit* e : {Edit18, Edit20}) e->SetHint("30 caratères maximum");

  // Each pair is one command on the FTP and the archive pane. The handler receives the button
  // pressed, so volet_actif can tell the panes apart.
  for (TSpeedButton* b : {SpeedButton88, SpeedButton97})
    b->OnClick = [this](TObject* s) { SpeedButton88Click(s); };
  for (TSpeedButton* b : {SpeedButton32, SpeedButton98})
    b->OnClick = [this](TObject* s) { SpeedButton32Click(s); };
  for (TSpeedButton* b : {SpeedButton91, SpeedButton107})
    b->OnClick = [this](TObject* s) { SpeedButton91Click(s); };
  for (TSpeedButton* b : {SpeedButton93, SpeedButton109})
    b->OnClick = [this](TObject* s) { SpeedButton93Click(s); };
  for (TSpeedButton* b : {SpeedButton92, SpeedButton108})
    b->OnClick = [this](TObject* s) { SpeedButton92Click(s); };
  SpeedButton94->OnClick = [this](TObject* s) { SpeedButton94Click(s); };
  SpeedButton100->OnClick = [this](TObject* s) { SpeedButton100Click(s); };
  // Both panels share the drag handlers, which move whichever panel is the Sender; the drag state
  // on the form serves one drag at a time.
  for (TPanel* p : {Panel10, Panel17}) {
    p->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      Panel10MouseDown(s, b, sh, x, y);
    };
    p->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Panel10MouseMove(s, sh, x, y); };
    p->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      Panel10MouseUp(s, b, sh, x, y);
    };
  }
  DirectoryListBox3->OnChange = [this](TObject* s) { DirectoryListBox3Change(s); };
  // The platform's file list reports a folder change only: a click changes the selection too.
  FileListBox3->OnChange = [this](TObject* s) { FileListBox3Change(s); };
  // The click handler shows the name under the cursor, then the change handler recounts the
  // selection.
  FileListBox3->OnClick = [this](TObject* s) {
    FileListBox3Click(s);
    FileListBox3Change(s);
  };
  TabSheet11 = dynamic_cast<TTabSheet*>(t("TabSheet11"));
  TabSheet11->OnShow = [this](TObject* s) { TabSheet11Show(s); };
  DirectoryListBox4->OnChange = [this](TObject* s) { DirectoryListBox4Change(s); };
  FileListBox4->OnChange = [this](TObject* s) { FileListBox4Change(s); };
  // Here the click enables or disables SpeedButton132, then the change handler refreshes the file
  // count.
  FileListBox4->OnClick = [this](TObject* s) {
    FileListBox4Click(s);
    FileListBox4Change(s);
  };
}

// Both modes open the panel of the active pane at one place.
void TForm1::ouvre_panneau_dossier(TObject* Sender, bool creation) {
  // Taken from the button pressed, so the caption, the panel and the position all belong to one
  // pane.
  const Volet v = volet_actif(*this, Sender);
  const int top = ListeServeurFtp ? ListeServeurFtp->Top() : 214;
  // 273 wide at the least; wider when its row of buttons needs it, and never past its parent's edge.
  const int largeur = std::max(273, v.panneau->Width());
  // With Panel13 900 wide, the panel starts at 597 and, 273 wide, ends at 870. In a parent only
  // 850 wide it is moved back to 850 - 273 = 577; a parent narrower than the panel gives 0, not a
  // negative position.
  int gauche = Panel13->Width() - 303;
  if (TWinControl* parent = v.panneau->Parent(); parent && gauche + largeur > parent->Width())
    gauche = std::max(0, parent->Width() - largeur);
  v.panneau->SetBounds(gauche, top, largeur, 129);
  const std::string article = article_choisi(v);
  v.cible->SetCaption(article);
  // The limit depends on the mode: a row of 30 characters is set to the right in creation, where
  // the limit is 28, and stays left in renaming, where it is 35.
  v.cible->SetAlignment(longueur_caracteres(article) > (creation ? 28 : 35) ? taRightJustify : taLeftJustify);
  Panel6->SetVisible(false);
  // One panel serves both modes, so only the confirm button of the current one is enabled. The
  // buttons of both panes are set, whichever pane is active.
  for (TSpeedButton* b : {SpeedButton91, SpeedButton107}) b->SetEnabled(creation);
  for (TSpeedButton* b : {SpeedButton93, SpeedButton109}) b->SetEnabled(!creation);
  v.panneau->SetVisible(true);
  v.panneau->BringToFront();
}

// Refuses a protected folder before the panel opens. SpeedButton93Click checks again, because the
// selection can change while the floating panel is open.
void TForm1::SpeedButton88Click(TObject* Sender) {
  const Volet v = volet_actif(*this, Sender);
  const std::string article = article_choisi(v);
  const std::string titre = "Dossier-> " + article;
  // Without a chosen row, dossier_choisi gives the open folder, so the check then falls on that
  // one.
  switch (verifie_renommage_poste(dossier_choisi(v), v.dossiers->Directory(), article, dossier_installation)) {
    case RefusPoste::Aucun: break;
    case RefusPoste::Classeur: return info(tp::renommer_classeur, titre);
    case RefusPoste::Installation: return info(tp::renommer_installation, titre);
    case RefusPoste::Windows: return info(tp::renommer_windows, titre);
  }
  ouvre_panneau_dossier(Sender, false);
}

void TForm1::SpeedButton32Click(TObject* Sender) { ouvre_panneau_dossier(Sender, true); }

// Closes both panels without asking which is active, so none stays open after a change of tab.
void TForm1::SpeedButton92Click(TObject*) {
  Panel10->SetVisible(false);
  Panel17->SetVisible(false);
}

// Checks the typed name, creates the folder under the chosen row, then opens it in the list. A
// refused name leaves the panel open for another try.
void TForm1::SpeedButton91Click(TObject* Sender) {
  const Volet v = volet_actif(*this, Sender);
  const std::string nom = v.saisie->Text();
  if (nom.empty()) return info(tp::nom_vide, titre_en_langue(titre_notizia_espace));
  // "Photos1" has seven characters and is refused, "Photos12" has eight and passes. The minimum
  // applies to creation only; SpeedButton93Click does not ask for it.
  if (longueur_caracteres(nom) < 8) return info(tp::nom_trop_court, titre_en_langue(titre_notizia_espace));
  if (!nom_dossier_simple(nom)) return info(tp::nom_compose, titre_en_langue(titre_notizia_espace));
  // The panel names the folder chosen in the list: the new folder goes there.
  const std::string base = dossier_choisi(v);
  const std::string nouveau = joint(base, nom);
  const std::string titre = "Dossier-> " + nom;
  // Tested before the creation: afterwards, a folder that was already there could not be told from
  // a new one.
  if (win32::NameExists(nouveau)) return info(tp::dossier_existe, titre);
  win32::CreateDir(nouveau);
  v.dossiers->Update();
  // Success is judged by what is on disk, not by a result of CreateDir. On failure the list stays
  // on its folder and only this pane's panel closes.
  if (!win32::IsRealFolder(nouveau)) {
    message_langue(tp::creation_echouee, titre, MB_OK | MB_ICONINFORMATION);
    v.panneau->SetVisible(false);
    return;
  }
  info(tp::dossier_cree, titre);
  // Moves into the new folder, so the file list linked to this one can follow.
  v.dossiers->SetDirectory(nouveau);
  v.dossiers->Update();
  SpeedButton92Click(Sender);
}

// Needs a row in the list, since the path to rename comes from it; unlike creation, it has no
// fallback to the open folder. The tests of the folder come before those of the typed name, so a
// protected folder is refused whatever was typed.
void TForm1::SpeedButton93Click(TObject* Sender) {
  const Volet v = volet_actif(*this, Sender);
  const std::string nom = v.saisie->Text();
  const std::string titre = "Dossier-> " + nom;
  const int i = v.dossiers->ItemIndex();
  if (i < 0 || i >= v.dossiers->Items()->Count()) return;
  const std::string article = v.dossiers->Items()->Strings(i);
  // A row text of four characters or fewer is refused: "Docs" stops here, "Docs1" goes on.
  if (longueur_caracteres(article) <= 4) return info(tp::support_inaccessible, titre);
  if (article.find("VELMORA-MODE") != std::string::npos) return info(tp::renommer_velmora, titre);
  // The whole open path is searched, not just its last part, so a row is also refused when the
  // marked folder is any of its parents.
  if (v.dossiers->Directory().find("VELMORA-MODE") != std::string::npos)
    return info(tp::renommer_velmora_ouvert, titre);
  // From here on the full path is used: the row's text alone would be taken relative to the
  // current folder.
  const std::string ancien = v.dossiers->GetItemPath(i);
  switch (verifie_renommage_poste(ancien, v.dossiers->Directory(), article, dossier_installation)) {
    case RefusPoste::Aucun: break;
    case RefusPoste::Classeur: return info(tp::renommer_classeur, titre);
    case RefusPoste::Installation: return info(tp::renommer_installation, titre);
    case RefusPoste::Windows: return info(tp::renommer_windows, titre);
  }
  if (nom.empty()) return info(tp::nom_vide, titre_en_langue(titre_notizia_espace));
  if (!nom_dossier_simple(nom)) return info(tp::nom_compose, titre_en_langue(titre_notizia_espace));
  // The folder stays beside its neighbours: "/a/b/Ancien" with the name "Nouveau" becomes
  // "/a/b/Nouveau".
  const std::string nouveau = joint(win32::ParentFolder(ancien), nom);
  // Also stops a name typed unchanged, as the folder itself already bears it.
  if (win32::NameExists(nouveau))
    return info(v.ftp ? tp::renommage_existe_ftp : tp::renommage_existe_archive, titre);
  // Windows does not rename a folder that is a process's current one, so the program steps out of
  // it first.
  win32::SetCurrentDir(dossier_installation);
  const bool fait = win32::RenameFile(ancien, nouveau);
  message_langue(fait ? tp::renommage_reussi : tp::renommage_echoue, titre_information_anglais,
                 MB_OK | MB_ICONINFORMATION);
  // The list must show a folder that exists: the new path after a success, the old one after a
  // failure.
  v.dossiers->SetDirectory(fait ? nouveau : ancien);
  v.dossiers->Update();
  SpeedButton92Click(Sender);
}

// The one delete of both panes, on the pane's own lists.
void TForm1::supprime_fichiers_poste(TDirectoryListBox* dossiers, TFileListBox* fichiers) {
  // The cursor row only supplies a name for the titles; what is deleted depends on the selected
  // rows.
  const int c = fichiers->ItemIndex();
  const std::string sous_curseur =
      c >= 0 && c < fichiers->Items()->Count() ? fichiers->Items()->Strings(c) : std::string();
  const std::string titre_refus = "Archive-> " + sous_curseur;
  const int d = dossiers->ItemIndex();
  const std::string article =
      d >= 0 && d < dossiers->Items()->Count() ? dossiers->Items()->Strings(d) : std::string();
  // Read once, so the check, the question and the deletes all concern the same folder, the one the
  // file list shows.
  const std::string dossier = fichiers->Directory();
  switch (verifie_suppression_poste(dossier, article, dossier_installation)) {
    case RefusPoste::Aucun: break;
    // Both refusals share one message, so this case falls through to the next.
    case RefusPoste::Classeur:
    case RefusPoste::Installation: return info(tp::supprimer_installation, titre_refus);
    case RefusPoste::Windows: return info(tp::supprimer_windows, titre_refus);
  }
  // Up to one selected file, the title names the file under the cursor; with three, it gives the
  // number 3 instead.
  const int n = fichiers->SelCount();
  const std::string titre = n <= 1 ? en_langue(tp::titre_fichier) + sous_curseur
                                   : en_langue(tp::titre_nombre_fichiers) + std::to_string(n);
  if (message_langue(tp::question_suppression, titre, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The list is left alone during the loop: an update in between would shift the rows and their
  // selection marks, and k would point to other files.
  for (int k = 0; k < fichiers->Items()->Count(); ++k)
    if (fichiers->Selected(k)) win32::DeleteFile(joint(dossier, fichiers->Items()->Strings(k)));
  dossiers->Update();
  fichiers->Update();
  // Called by hand to refresh the counts shown beside the list; a list with no handler attached is
  // skipped.
  if (fichiers->OnChange) fichiers->OnChange(fichiers);
}

// The two delete buttons name their lists outright, so the active tab plays no part here.
void TForm1::SpeedButton94Click(TObject*) { supprime_fichiers_poste(DirectoryListBox2, FileListBox2); }

void TForm1::SpeedButton100Click(TObject*) { supprime_fichiers_poste(DirectoryListBox3, FileListBox3); }

// Floating panels: a drag moves the panel, a click that did not drag closes it.
void TForm1::Panel10MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  // Keeps the point where the panel was grasped, which each move subtracts to hold that point
  // under the mouse.
  decalage_panneau_x = X;
  decalage_panneau_y = Y;
  // Cleared at each press and set by the first move: Panel10MouseUp relies on it to tell a click
  // from a drag.
  panneau_deplace = false;
}

void TForm1::Panel10MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  auto* p = dynamic_cast<TControl*>(Sender);
  if (!p || !(Shift & ssLeft)) return;
  // X is relative to the panel: grasped at 20 with Left at 300, a mouse at 25 gives 300 + 25 - 20
  // = 305. The next X is measured from the new place, so the grasp point is not updated.
  const int gauche = p->Left() + X - decalage_panneau_x;
  const int haut = p->Top() + Y - decalage_panneau_y;
  // A result of exactly 0 keeps the former coordinate on that axis; negative values are applied.
  p->SetBounds(gauche != 0 ? gauche : p->Left(), haut != 0 ? haut : p->Top(), p->Width(), p->Height());
  panneau_deplace = true;
}

void TForm1::Panel10MouseUp(TObject* Sender, TMouseButton, TShiftState, int, int) {
  if (auto* p = dynamic_cast<TControl*>(Sender); p && !panneau_deplace) p->SetVisible(false);
}

void TForm1::DirectoryListBox3Change(TObject*) {
  // The scroll range is three times the width of FileListBox1 if the form has it, otherwise of
  // this pane's own list: 200 pixels give 600. Both lists get the same range.
  auto* sauvegardes = trouve_si<TControl>(this, "FileListBox1");
  const int largeur = 3 * (sauvegardes ? sauvegardes->Width() : FileListBox3->Width());
  DirectoryListBox3->SetScrollWidth(largeur);
  FileListBox3->SetScrollWidth(largeur);
}

void TForm1::FileListBox3Change(TObject*) {
  // Shows the number of files listed, then keeps the selected count in selection_poste and puts it
  // in words.
  Label162->SetCaption(std::to_string(FileListBox3->Items()->Count()));
  selection_poste = FileListBox3->SelCount();
  const int n = selection_poste;
  Label170->SetCaption(en_langue(tp::fichiers_selectionnes_debut) + std::to_string(n) +
                       en_langue(n > 1 ? tp::fichiers_selectionnes_pluriel : tp::fichiers_selectionnes_singulier));
}

void TForm1::FileListBox3Click(TObject*) {
  const int i = FileListBox3->ItemIndex();
  const std::string nom = i >= 0 && i < FileListBox3->Items()->Count() ? FileListBox3->Items()->Strings(i)
                                                                       : std::string();
  Label160->SetCaption(nom);
  // A name of 30 characters is still set to the left, one of 31 to the right. No row gives an
  // empty caption.
  Label160->SetAlignment(longueur_caracteres(nom) > 30 ? taRightJustify : taLeftJustify);
}

void TForm1::TabSheet11Show(TObject*) {}

void TForm1::DirectoryListBox4Change(TObject*) {
  const int largeur = 3 * FileListBox4->Width();
  DirectoryListBox4->SetScrollWidth(largeur);
  FileListBox4->SetScrollWidth(largeur);
  // The row chosen in the former folder no longer counts: the button stays off until
  // FileListBox4Click finds a valid row.
  SpeedButton132->SetEnabled(false);
}

void TForm1::FileListBox4Change(TObject*) {
  Label225->SetCaption("Information : " + std::to_string(FileListBox4->Items()->Count()) + " Fichier (s)");
}

void TForm1::FileListBox4Click(TObject*) {
  const int i = FileListBox4->ItemIndex();
  // Turns the button off as well: a click that leaves no current row gives -1.
  SpeedButton132->SetEnabled(i >= 0 && i < FileListBox4->Items()->Count());
}

}  // namespace ostrel
