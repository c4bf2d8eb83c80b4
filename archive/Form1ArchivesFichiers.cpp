// The archive files themselves: delete, rename, import from and export to the
// external folder, and the archive folders in the file manager.
#include <string>

#include "archive/EtatArchives.h"
#include "archive/TextesArchives.h"
#include "archive/VoisinsArchives.h"
#include "family/LiensRecus.h"
#include "family/Messages.h"
#include "family/Ressource.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Launch.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace ta = textes_archives;

namespace {

// Moves archive files between two places and keeps both views current: the year's folder, listed
// in CheckListBox1, and the external folder, shown by DirectoryListBox1 and FileListBox1. Handlers
// take the file name from the current row through this function, which gives an empty string when
// no row is current, and join it to the folder of their side. Renaming takes two steps that share
// mode_renommage and Panel6: one handler opens the panel, another applies the name. After a
// change, the list of the side that changed is refreshed.
std::string courant(TListBox* liste) {
  const int i = liste->ItemIndex();
  return i >= 0 && i < liste->Items()->Count() ? liste->Items()->Strings(i) : std::string();
}

// The limit counts the whole text, prefix included. With "Archive-> " (10 characters) and a limit
// of 30, a name of 20 characters stays left-aligned and one of 21 goes to the right.
void legende(TLabel* l, const std::string& texte, std::size_t limite) {
  l->SetCaption(texte);
  l->SetAlignment(texte.size() > limite ? taRightJustify : taLeftJustify);
}

}  // namespace

void TForm1::SpeedButton49Click(TObject* Sender) {
  const std::string nom = courant(CheckListBox1);
  if (nom.empty()) return;
  if (message_langue(ta::question_supprimer, "Archive-> " + nom, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // Acts on the current row, not on the checked ones. The list is read again whether or not the
  // delete worked, so it shows what the folder really holds.
  win32::DeleteFile(joint(dossier_annee_archives(annee_archives()), nom));
  ComboBox7Change(Sender);
}

void TForm1::SpeedButton50Click(TObject*) {
  Panel7->SetVisible(false);
  const std::string nom = courant(FileListBox1);
  legende(Label113, "Archive-> " + nom, 30);
  // The panel's top sits 60 pixels above the bottom edge of the file list: a list at 200 with a
  // height of 150 puts it at 290.
  Panel6->SetBounds(DirectoryListBox1->Left() + 110, FileListBox1->Top() + FileListBox1->Height() - 60, 217, 124);
  Panel6->SetVisible(true);
  Panel6->BringToFront();
  // Tells SpeedButton36Click that the rename concerns the external folder; another value means the
  // year's folder.
  mode_renommage = 1;
}

void TForm1::SpeedButton36Click(TObject* Sender) {
  const std::string nouveau = Edit17->Text();
  if (nouveau.empty()) {
    message_langue(ta::nom_vide, titre_notizia_espace, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The extension is added further down, so a typed "lot.zip" would end up as "lot.zip.zip".
  if (nouveau.find('.') != std::string::npos) {
    message_langue(ta::nom_sans_extension, titre_notizia_espace, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // A "/" would make a hidden or misplaced file that no list shows.
  if (!nom_dossier_simple(nouveau)) {
    message_langue(ta::nom_archive_invalide, titre_notizia_espace, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const bool externe = mode_renommage == 1;
  const std::string dossier = externe ? DirectoryListBox1->Directory() : dossier_annee_archives(annee_archives());
  // The old name is read when the rename is applied, not when the panel opened, so it is the row
  // current at that moment. This has to come before the next line, which moves CheckListBox1 to
  // row 0 and would make that row the one renamed.
  const std::string ancien = courant(externe ? static_cast<TListBox*>(FileListBox1) : CheckListBox1);
  if (CheckListBox1->Items()->Count() > 0) CheckListBox1->SetItemIndex(0);
  const std::string cible = joint(dossier, nouveau + ".zip");
  // The rename never replaces a file: an existing name fails.
  const bool ok = !ancien.empty() && !win32::NameExists(cible) && win32::RenameFile(joint(dossier, ancien), cible);
  if (ok) {
    message_langue(ta::renommage_reussi, titre_information_anglais, MB_OK | MB_ICONINFORMATION);
    if (externe) {
      DriveComboBox1->Update();
      DirectoryListBox1->Update();
      FileListBox1->Update();
    } else {
      ComboBox7Change(Sender);
    }
  } else {
    message_langue(ta::renommage_echoue, titre_information_anglais, MB_OK | MB_ICONINFORMATION);
  }
  // Reached after success and after failure alike. The refusals of a bad name return earlier and
  // leave the panel open, so the user can correct the text.
  Panel6->SetVisible(false);
}

void TForm1::SpeedButton37Click(TObject*) { Panel6->SetVisible(false); }

void TForm1::SpeedButton42Click(TObject* Sender) {
  const std::string nom = courant(FileListBox1);
  if (nom.empty()) return;
  const std::string source = joint(DirectoryListBox1->Directory(), nom);
  // A link in the workstation pane is never copied as the file it names.
  if (win32::IsLink(source)) {
    signale_liens({nom}, titre_message);
    return;
  }
  const std::string annee = dossier_annee_archives(annee_archives());
  win32::ForceDirectories(annee);
  const std::string cible = joint(annee, nom);
  if (win32::FileExists(cible)) {
    // The question is whether to keep the existing file: Yes leaves it and ends here, No goes on
    // to replace it.
    if (message_langue(ta::question_conserver, titre_message_velmora, MB_YESNO | MB_ICONQUESTION) == IDYES) return;
    if (!copie_remplace(source, cible)) return;
  } else if (!win32::CopyFile(source, cible, true)) {
    message_langue(ta::copie_echouee, titre_message, MB_OK | MB_ICONINFORMATION);
  }
  ComboBox7Change(Sender);
}

void TForm1::SpeedButton43Click(TObject*) {
  const std::string nom = courant(CheckListBox1);
  if (nom.empty()) return;
  const std::string source = joint(dossier_annee_archives(annee_archives()), nom);
  const std::string dossier = DirectoryListBox1->Directory();
  // Archives are not exported straight into the root of a mount; the user has to pick a folder
  // below it.
  if (win32::IsMountRoot(dossier)) {
    message_langue(ta::racine_refusee, titre_message_francais_espaces, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::string cible = joint(dossier, nom);
  if (win32::FileExists(cible)) {
    if (message_langue(ta::question_conserver, titre_message_velmora, MB_YESNO | MB_ICONQUESTION) == IDYES) return;
    // The result is not needed: copie_remplace reports its own failures, and the file list is
    // refreshed in either case.
    copie_remplace(source, cible);
  } else if (!win32::CopyFile(source, cible, true)) {
    message_langue(ta::copie_echouee, titre_message, MB_OK | MB_ICONINFORMATION);
  }
  FileListBox1->Update();
}

void TForm1::SpeedButton29Click(TObject*) {
  win32::ShellExecute("open", dossier_annee_archives(annee_archives()), "", "", win32::SW_SHOWNORMAL);
}

void TForm1::SpeedButton45Click(TObject* Sender) { SpeedButton29Click(Sender); }

void TForm1::SpeedButton131Click(TObject*) {
  // With no archive open, the general work folder is shown instead of the open archive's own.
  const std::string travail =
      etat_archives.dossier_travail_ouvert.empty() ? dossier_travail() : etat_archives.dossier_travail_ouvert;
  win32::ShellExecute("open", travail, "", "", win32::SW_SHOWNORMAL);
}

void TForm1::SpeedButton132Click(TObject* Sender) {
  auto* arbre = trouve_si<TDirectoryListBox>(this, "DirectoryListBox4");
  auto* fichiers = trouve_si<TFileListBox>(this, "FileListBox4");
  auto* tout = trouve_si<TCheckBox>(this, "CheckBox6");
  // The tree, the file list and the attachment list must exist; CheckBox6 may be missing and is
  // tested at each use.
  if (!arbre || !fichiers || !CheckListBox2) return;
  // The files of the list come from the folder that list shows.
  const std::string dossier = fichiers->Directory();
  if (tout) tout->SetChecked(true);
  for (int k = 0; k < fichiers->Items()->Count(); ++k) {
    if (!fichiers->Selected(k)) continue;
    const std::string chemin = joint(dossier, fichiers->Items()->Strings(k));
    bool deja = false;
    // Duplicates are found by full path, so two files of the same name from different folders are
    // both attached, while a second click on the same file adds nothing.
    for (int j = 0; j < CheckListBox2->Items()->Count() && !deja; ++j) deja = CheckListBox2->Items()->Strings(j) == chemin;
    if (!deja) {
      CheckListBox2->Items()->Add(chemin);
      // Add puts the new row last, so Count() - 1 is its index: with four rows, row 3 gets
      // checked.
      CheckListBox2->SetChecked(CheckListBox2->Items()->Count() - 1, true);
    }
  }
  etend_defilement(CheckListBox2);
  if (tout) tout->SetChecked(true);
  compte_pieces_jointes(*this, Sender);
}

}  // namespace ostrel
