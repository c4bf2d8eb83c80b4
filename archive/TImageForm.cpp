/*
 * Builds and runs the modal box in which the user picks the folder an archive is transferred to. A
 * click in DirectoryListBox1 opens the folder, stores it in dossier_transfert and makes it the
 * process's current directory at once, without waiting for a button. Both buttons close the box,
 * and the cancel button also clears arbre_archive_transfert. These two strings are globals, so
 * they outlast the form.
 */
#include "archive/TImageForm.h"

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "family/Ressource.h"

namespace ostrel {

std::string dossier_transfert;
std::string arbre_archive_transfert;

namespace {

// The two tables below fill this by position, so a field added or moved here must be added or
// moved in both.
struct TextesTransfert {
  const char* titre;
  const char* zone;
  const char* ok;
  const char* ok_aide;
  const char* annuler;
  const char* annuler_aide;
  const char* arbre_aide;
  const char* lecteur_aide;
};

// Italian keeps the French design texts.
constexpr TextesTransfert francais{"Outil de Transfert d'Archives", "Sélection de la zone de transfert",
                                   "Ok pour le Transfert", "Valider le transfert de l'Archive", "Annuler",
                                   "Annuler le transfert d'Archive",
                                   "Sélection du dossier Parent pour la création de l'Archive",
                                   "Sélection du support de destination"};
constexpr TextesTransfert anglais{"Tool of Transfer of archives", "Selection of the transfer zone",
                                  "Ok for the Transfer", "Validate the transfer of the archive", "Annul",
                                  "Annul the transfer of archive",
                                  "Selection of the Related file for the creation of the archive",
                                  "Selection of the destination support"};

}  // namespace

// Controls first get their French design texts, then the texts of the current language. FormCreate
// is called last because it reads the final caption.
TImageForm::TImageForm(TComponent* Owner) : TForm(Owner) {
  {
    TFormResourceGuard building(this);
    SetName("ImageForm");
    SetCaption("Outil de Transfert d'Archives");
    SetClientSize(510, 393);
    SetPosition(poScreenCenter);
    SetBorderIcons(0);
    Label2 = cree<TLabel>(this, this, "Label2", 16, 8, 220, 16);
    Label2->SetCaption("BRISANE");
    DirectoryListBox2 = cree<TDirectoryListBox>(this, this, "DirectoryListBox2", 16, 28, 225, 280);
    DirectoryListBox2->SetHint("Double cliquer pour accéder au Dossier");
    DirectoryListBox2->SetShowHint(true);
    SpeedButton5 = cree<TSpeedButton>(this, this, "SpeedButton5", 16, 316, 110, 28);
    SpeedButton5->SetCaption("Sauvegarde");
    SpeedButton5->SetEnabled(false);
    SpeedButton6 = cree<TSpeedButton>(this, this, "SpeedButton6", 131, 316, 110, 28);
    SpeedButton6->SetCaption("Importation");
    SpeedButton6->SetEnabled(false);
    Label1 = cree<TLabel>(this, this, "Label1", 268, 8, 226, 16);
    Label1->SetCaption("Unité de sauvegarde");
    DriveComboBox1 = cree<TDriveComboBox>(this, this, "DriveComboBox1", 268, 28, 226, 21);
    DirectoryListBox1 = cree<TDirectoryListBox>(this, this, "DirectoryListBox1", 268, 56, 226, 252);
    // Ties the drive box to the tree, so that choosing a drive shows its folders there.
    DriveComboBox1->SetDirList(DirectoryListBox1);
    SpeedButton1 = cree<TSpeedButton>(this, this, "SpeedButton1", 268, 316, 140, 28);
    SpeedButton1->SetEnabled(false);
    SpeedButton2 = cree<TSpeedButton>(this, this, "SpeedButton2", 414, 316, 80, 28);
    Edit1 = cree<TEdit>(this, this, "Edit1", 16, 356, 120, 21);
    Edit1->SetText("Edit1");
    Edit1->SetVisible(false);
    Edit2 = cree<TEdit>(this, this, "Edit2", 140, 356, 120, 21);
    Edit2->SetVisible(false);
    // The list's type is spelled out because the four pointers have different classes and none
    // could be deduced from them.
    for (TControl* c : std::initializer_list<TControl*>{SpeedButton1, SpeedButton2, DirectoryListBox1, DriveComboBox1})
      c->SetShowHint(true);
    // The left tree starts in the process's current directory, which a click in the other tree
    // changes; a box opened later therefore starts from the folder last chosen.
    DirectoryListBox2->SetDirectory(win32::GetCurrentDir());
    DirectoryListBox1->OnClick = [this](TObject* s) { DirectoryListBox1Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  }
  // Any language other than 1 takes the French table. Only 0 and 1 replace the title and the text
  // of Label1, so with another value Label1 keeps "Unité de sauvegarde" while the buttons and
  // hints still come from the table.
  const TextesTransfert& t = langue_interface == 1 ? anglais : francais;
  if (langue_interface == 0 || langue_interface == 1) {
    SetCaption(t.titre);
    Label1->SetCaption(t.zone);
  }
  SpeedButton1->SetCaption(t.ok);
  SpeedButton1->SetHint(t.ok_aide);
  SpeedButton2->SetCaption(t.annuler);
  SpeedButton2->SetHint(t.annuler_aide);
  DirectoryListBox1->SetHint(t.arbre_aide);
  DriveComboBox1->SetHint(t.lecteur_aide);
  FormCreate(this);
}

// Keeps the translated title as a prefix, for example "Tool of Transfer of archives - ".
void TImageForm::FormCreate(TObject*) { titre_copie = Caption() + " - "; }

// A single click is enough to enter a folder. The path is fetched before SetDirectory, because
// that call refills the list and the row number would then stand for another folder.
void TImageForm::DirectoryListBox1Click(TObject*) {
  const int i = DirectoryListBox1->ItemIndex();
  if (i < 0 || i >= DirectoryListBox1->Items()->Count()) return;
  const std::string chemin = DirectoryListBox1->GetItemPath(i);
  // A folder that cannot be opened leaves dossier_transfert and the current directory as they
  // were.
  if (!DirectoryListBox1->SetDirectory(chemin)) return;
  // Read back from the list rather than taken from chemin, so the stored folder is the one the
  // tree really shows.
  dossier_transfert = DirectoryListBox1->Directory();
  win32::SetCurrentDir(dossier_transfert);
}

void TImageForm::SpeedButton1Click(TObject*) { Close(); }

// The clearing comes before Close, so the string is already empty when ShowModal returns to its
// caller. The folder chosen in the tree stays in dossier_transfert.
void TImageForm::SpeedButton2Click(TObject*) {
  arbre_archive_transfert.clear();
  Close();
}

}  // namespace ostrel
