/*
 * Browses the folders under Images and the files of the open one, with a picture preview. The
 * constructor builds the controls, wires their events, then opens Images and sets the texts of the
 * interface language. A folder change goes through compte_dossier, which records the name and file
 * count in etat_affiche and sets the range of the arrows. A file click or an arrow step gives an
 * index that montre turns into a preview. The selected row, the arrow position and Label3 stand
 * for the same file, so a change to one handler must keep them in step.
 */
#include "workbooks/TafficheForm.h"

#include "family/LecturePhoto.h"
#include "family/Messages.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/FormResourceGuard.h"
#include "platform/vcl/SysUtils.h"
#include "platform/win32/Files.h"
#include "platform/win32/FolderChecks.h"
#include "platform/win32/Paths.h"
#include "shell/Globales.h"
#include "family/Ressource.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/ProtectionPoste.h"

namespace ostrel {

TafficheForm* afficheForm = nullptr;
EtatAffiche etat_affiche;

namespace {

// One text to place on the window: cible is the component name to look up, and indice chooses the
// hint (true) or the caption (false).
struct TexteAffiche {
  const char* cible;  // nullptr: the window caption
  bool indice;
  Texte3 texte;
};

// The names must match those given to the controls in the constructor. A control may have two
// rows, as SpeedButton2 does, one for its caption and one for its hint.
const TexteAffiche textes_affiche[] = {
    {nullptr, false,
     {"Liste des années de classeur créées", "List of the workbook years created ",
      "Elenco degli anni di collezione creata"}},
    {"DirectoryListBox1", true,
     {"Double cliquer sur l'année pour lister ses collections ", "Double to click on the year to list his workbook ",
      "Doppio cliccare sull'anno per mettere le sue collezioni in lista"}},
    {"SpeedButton2", false, {"Fermer", "to Close ", " Chiudere"}},
    {"SpeedButton2", true, {"Fermer cette fenêtre", "to Close this window ", "Chiudere questa finestra"}},
    {"Label4", false, {"Nombre de fichier :", "Number of file :", "Numero di schedario :"}},
    {"Label1", false, {"classeur :", "workbook : ", "raccoglitore :"}},
};

const Texte3 question_suppression{
    "Etes vous sûre de vouloir supprimer ce classeur\navec tous les dessins quelle contient ?\n",
    "Are you sure to want to suppress this workbook \n with all drawings what contains ?\n",
    "Siete voi sicura di volere sopprimere questo raccoglitore \n con tutti i disegni quale contiene ?\n"};

// The same test on the name as liste_fichiers_images makes; the content of the file is not looked
// at.
bool apercu_possible(const std::string& nom) {
  const std::string m = LowerCase(nom);
  return m.find("jpg") != std::string::npos || m.find("bmp") != std::string::npos;
}

}  // namespace

TafficheForm::TafficheForm(TComponent* Owner) : TForm(Owner) {
  {
    // The guard covers the creation and wiring of the controls; its block closes before Images is
    // opened and the language texts replace the captions given here.
    TFormResourceGuard building(this);
    SetName("afficheForm");
    SetClientSize(680, 375);
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{});
    DirectoryListBox1 = cree<TDirectoryListBox>(this, this, "DirectoryListBox1", 8, 8, 220, 170);
    FileListBox1 = cree<TFileListBox>(this, this, "FileListBox1", 8, 184, 220, 150);
    FileListBox1->SetMask("*");
    Label1 = etiquette(this, this, "Label1", 240, 8, "classeur :", 80);
    Label2 = etiquette(this, this, "Label2", 320, 8, "...", 200);
    // A fixed width, so that a long name can stand right-justified in it.
    Label2->SetAutoSize(false);
    Label2->SetBounds(320, 8, 200, 13);
    Label4 = etiquette(this, this, "Label4", 240, 28, "Nombre de fichier :", 120);
    Label5 = etiquette(this, this, "Label5", 370, 28, "000", 60);
    Label3 = etiquette(this, this, "Label3", 240, 48, "Visualisation", 280);
    ScrollBox1 = cree<TScrollBox>(this, this, "ScrollBox1", 240, 66, 209, 297);
    Image1 = cree<TImage>(this, ScrollBox1, "Image1", 0, 0, 205, 293);
    // Set by hand to agree with StretchCheck, which starts checked before its handler is wired.
    Image1->SetStretch(true);
    StretchCheck = cree<TCheckBox>(this, this, "StretchCheck", 460, 66, 100, 17);
    StretchCheck->SetCaption("Adapter");
    StretchCheck->SetChecked(true);
    StretchCheck->SetHint("Adapter l'image / Adapt the picture ");
    UpDown1 = cree<TUpDown>(this, this, "UpDown1", 460, 92, 60, 20);
    UpDown1->SetOrientation(udHorizontal);
    // A starting range only: compte_dossier replaces it with one that fits the open folder.
    UpDown1->SetMin(0);
    UpDown1->SetMax(100);
    UpDown1->SetPosition(0);
    UpDown1->SetHint("Up / Down");
    SpeedButton22 = cree<TSpeedButton>(this, this, "SpeedButton22", 460, 300, 23, 22);
    SpeedButton22->SetCaption("✖");
    SpeedButton22->SetEnabled(false);
    SpeedButton100 = cree<TSpeedButton>(this, this, "SpeedButton100", 490, 300, 80, 22);
    SpeedButton100->SetCaption("Rename");
    SpeedButton100->SetEnabled(false);
    SpeedButton2 = cree<TSpeedButton>(this, this, "SpeedButton2", 580, 335, 90, 30);
    SpeedButton2->SetCaption("Fermer");
    // The link makes the file list follow the folder list; compte_dossier relies on it when it
    // counts the files of the newly opened folder.
    DirectoryListBox1->SetFileList(FileListBox1);
    DirectoryListBox1->OnChange = [this](TObject* s) { DirectoryListBox1Change(s); };
    FileListBox1->OnChange = [this](TObject* s) { FileListBox1Change(s); };
    // The file under the cursor changes with a click: the list's change follows it.
    FileListBox1->OnClick = [this](TObject* s) {
      FileListBox1Change(s);
      FileListBox1Click(s);
    };
    UpDown1->OnClick = [this](TObject* s, TUDBtnType b) { UpDown1Click(s, b); };
    StretchCheck->OnClick = [this](TObject* s) { StretchCheckClick(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton22->OnClick = [this](TObject* s) { SpeedButton22Click(s); };
    SpeedButton100->OnClick = [this](TObject* s) { SpeedButton100Click(s); };
  }
  Label2->SetCaption("");
  // Kept for the life of the window, so the folder opened here and the check before a deletion use
  // the same Images. Without a program folder, the current one is taken.
  etat_affiche.dossier_depart = dossier_installation.empty() ? win32::GetCurrentDir() : dossier_installation;
  const std::string images = etat_affiche.dossier_depart + "/Images";
  // Images has to exist before the list opens it. The opening comes after the wiring, so a change
  // it raises reaches DirectoryListBox1Change.
  win32::ForceDirectories(images);
  DirectoryListBox1->SetDirectory(images);
  for (const TexteAffiche& t : textes_affiche) {
    const char* texte = choisit(t.texte, langue_interface);
    if (!t.cible)
      SetCaption(texte);
    else if (auto* c = trouve_si<TControl>(this, t.cible))
      t.indice ? c->SetHint(texte) : c->SetCaption(texte);
  }
  // Room to scroll to the end of long names: 3 times 220 gives 660. Both lists are 220 wide, so
  // one width serves for the two.
  FileListBox1->SetScrollWidth(3 * FileListBox1->Width());
  DirectoryListBox1->SetScrollWidth(3 * FileListBox1->Width());
}

void TafficheForm::FormCreate(TObject*) {}

void TafficheForm::compte_dossier() {
  const std::string d = DirectoryListBox1->Directory();
  const auto barre = d.find_last_of('/');
  // The part after the last slash: ".../Images/2008/Mariage" gives "Mariage".
  etat_affiche.nom_dossier = d == "/" || barre == std::string::npos ? std::string() : d.substr(barre + 1);
  etat_affiche.nombre_fichiers = FileListBox1->Items()->Count();
  Label5->SetCaption(std::to_string(etat_affiche.nombre_fichiers));
  // The arrows reach one step past either end, and the step wraps there.
  UpDown1->SetMin(-1);
  // With 5 files the range is -1 to 5, while the valid rows are 0 to 4.
  UpDown1->SetMax(etat_affiche.nombre_fichiers);
}

void TafficheForm::DirectoryListBox1Change(TObject*) {
  compte_dossier();
  const std::string& nom = etat_affiche.nom_dossier;
  // "Images" has 6 characters and a year such as "2008" has 4, so both show "..."; a name of 7 or
  // more is shown in full.
  Label2->SetCaption(longueur_caracteres(nom) >= 7 ? nom : std::string("..."));
  // From 21 characters on, the text is set against the right edge, so the end of a long name stays
  // in view.
  Label2->SetAlignment(longueur_caracteres(Label2->Caption()) < 21 ? taLeftJustify : taRightJustify);
  SpeedButton22->SetEnabled(false);
}

void TafficheForm::DirectoryListBox1Click(TObject*) { compte_dossier(); }

// Shows the file at `index` in the preview when it is a picture.
void TafficheForm::montre(int index) {
  // An index of -1, meaning no selection, is ignored, so callers may pass the list's row as it is.
  if (index < 0 || index >= FileListBox1->Items()->Count()) return;
  const std::string nom = FileListBox1->Items()->Strings(index);
  // For a file that is no picture the preview keeps the last picture, although the callers still
  // move on to the new file.
  if (!apercu_possible(nom)) return;
  TBitmap photo;
  lit_photo(joint(DirectoryListBox1->Directory(), nom), photo);
  Image1->Picture()->SetBitmap(&photo);
}

void TafficheForm::FileListBox1Change(TObject*) {
  const int n = FileListBox1->Items()->Count();
  // An empty folder leaves the preview and Label3 as they were.
  if (n == 0) return;
  if (UpDown1->Position() >= n) UpDown1->SetPosition(0);
  if (UpDown1->Position() < 0) UpDown1->SetPosition(n - 1);
  // With no row selected, the first file is taken.
  if (FileListBox1->ItemIndex() < 0) FileListBox1->SetItemIndex(0);
  const int i = FileListBox1->ItemIndex();
  montre(i);
  // The arrows take over the selected row, so the next step starts from it: after a click on row
  // 3, one step up goes to row 4.
  UpDown1->SetPosition(i);
  Label2->SetCaption(etat_affiche.nom_dossier);
  Label3->SetCaption(FileListBox1->Items()->Strings(i));
}

void TafficheForm::FileListBox1Click(TObject*) {
  const int i = FileListBox1->ItemIndex();
  if (i < 0 || i >= FileListBox1->Items()->Count()) return;
  const std::string nom = FileListBox1->Items()->Strings(i);
  // Narrower than apercu_possible: here the extension itself must be BMP, in either case.
  if (UpperCase(ExtractFileExt(nom)) == ".BMP") montre(i);
}

void TafficheForm::UpDown1Click(TObject*, TUDBtnType) {
  if (etat_affiche.nombre_fichiers == 0) return;
  const int n = FileListBox1->Items()->Count();
  if (n == 0) return;
  int p = UpDown1->Position();
  // With 5 files, position 5 wraps to 0 and position -1 wraps to 4. The wrapped value is written
  // back, so the next step counts from the file shown.
  if (p >= n) p = 0;
  if (p < 0) p = n - 1;
  UpDown1->SetPosition(p);
  FileListBox1->SetItemIndex(p);
  // The preview and Label3 are updated here directly, not through FileListBox1Change.
  montre(p);
  Label3->SetCaption(FileListBox1->Items()->Strings(p));
}

void TafficheForm::StretchCheckClick(TObject*) { Image1->SetStretch(StretchCheck->Checked()); }

void TafficheForm::SpeedButton2Click(TObject*) { Close(); }

void TafficheForm::SpeedButton22Click(TObject*) {
  // Only a workbook below a year may go: never Images, a year or anything else.
  const std::string ouvert = win32::CanonicalPathKeepingName(DirectoryListBox1->Directory());
  // Both sides are put in canonical form, because the test below compares paths as plain strings.
  const std::string images = win32::CanonicalPath(etat_affiche.dossier_depart + "/Images");
  const std::string annee = win32::ParentFolder(ouvert);
  // The grandparent of the open folder must be Images. Images/2008/Mariage passes; Images/2008
  // fails because its grandparent is the program folder, and Images/2008/Mariage/x fails because
  // its grandparent is 2008.
  if (ouvert.empty() || !win32::IsRealFolder(ouvert) || win32::ParentFolder(annee) != images ||
      annee == images)
    return;
  // Asked after the checks, so the question appears just for a folder that may go; an answer other
  // than yes leaves everything in place.
  if (message_langue(question_suppression, DirectoryListBox1->Directory(), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  win32::RemoveTree(ouvert);
  // The list was standing in the folder just removed, so it is sent back to Images.
  DirectoryListBox1->SetDirectory(etat_affiche.dossier_depart + "/Images");
}

// The window has no field for a new name: there is nothing to rename to.
void TafficheForm::SpeedButton100Click(TObject*) {}

void TafficheForm::viewClick(TObject*) {}
void TafficheForm::UpDownEditChange(TObject*) {}
void TafficheForm::SpeedButton1Click(TObject*) {}
void TafficheForm::GlyphCheckClick(TObject*) {}

}  // namespace ostrel
