// Form resource of the archiving page: the workbook and workstation pages on
// the left, the archive commands, the archive and its content, the external
// backup, and the hidden rename, folder, name and preview panels.
#include <string>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "family/Ressource.h"
#include "shell/PanneauDossier.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// A page title beside its icon: two lines where a language needs them.
TLabel* titre(TLabel* l) {
  // Automatic sizing goes off before the bounds are set; otherwise the label would fit itself to
  // its text and the wrapping would have no fixed width to work with. The height of 32 matches the
  // icon beside it.
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->SetLayout(tlCenter);
  l->SetBounds(l->Left(), l->Top(), 195, 32);
  return l;
}

}  // namespace

// Builds the controls of the page from left to right, each under a parent made before it. Few are
// kept in members here; most are known only by the name string, which lie_ressource_archivage uses
// later to find them. A changed name must therefore be changed in both functions.
void TForm1::cree_ressource_archivage() {
  TWinControl* p = TabSheet5;

  // Sources: a workbook, or files of the workstation.
  auto* sources = cree<TPageControl>(this, p, "PageControl6", 0, 0, 257, 649);
  auto* classeur = feuille(this, sources, "TabSheet10", "-> Collection");
  cree<TImage>(this, classeur, "Image9", 8, 4, 32, 32);
  titre(etiquette(this, classeur, "Label94", 46, 4, "Archivage"));
  etiquette(this, classeur, "Label193", 8, 44, "Liste des Collections");
  // Stored at once in its member, unlike most controls here, and so not looked up again in
  // lie_ressource_archivage.
  ListBox5 = cree<TListBox>(this, classeur, "ListBox5", 8, 60, 209, 200);
  bouton(this, classeur, "SpeedButton31", 187, 36, 23, 22);
  etiquette(this, classeur, "Label138", 8, 266, "Collection :");
  etiquette(this, classeur, "Label92", 88, 266, "");
  etiquette(this, classeur, "Label196", 8, 284, "Fichiers :");
  cree<TCheckListBox>(this, classeur, "CheckListBox3", 8, 300, 209, 147);
  cree<TCheckBox>(this, classeur, "CheckBox10", 8, 452, 150, 17)->SetCaption("Tout sélectionner");
  etiquette(this, classeur, "Label195", 8, 474, "Numero di schedario :");
  etiquette(this, classeur, "Label194", 115, 474, "0");
  etiquette(this, classeur, "Label994", 8, 494, "File->");
  etiquette(this, classeur, "Label995", 48, 494, "");
  auto* pas = cree<TUpDown>(this, classeur, "UpDown4", 60, 514, 104, 17);
  pas->SetOrientation(udHorizontal);
  // Only a starting value: lie_ressource_archivage sets the maximum to 0 before the page is used.
  pas->SetMax(500);
  bouton(this, classeur, "SpeedButton130", 180, 512, 23, 22);
  etiquette(this, classeur, "Label197", 8, 544, "JPG :");
  // This box and the quality list beside it start disabled; nothing in this function or in
  // lie_ressource_archivage enables them.
  cree<TCheckBox>(this, classeur, "CheckBox8", 26, 566, 20, 17)->SetEnabled(false);
  auto* qualite = cree<TComboBox>(this, classeur, "ComboBox10", 50, 562, 140, 21);
  // Eight entries from 100% down to 30%. The position gives the quality as 100 minus 10 times the
  // index, so index 2 is 80%; changing the order or the step changes that relation.
  for (int q = 100; q >= 30; q -= 10)
    qualite->Items()->Add("Compression JPG (" + std::to_string(q) + "%)");
  qualite->SetEnabled(false);
  etiquette(this, classeur, "Label42", 200, 569, "(Haute)");
  auto* poste = feuille(this, sources, "TabSheet11", "-> Autre");
  cree<TImage>(this, poste, "Image1140", 8, 4, 32, 32);
  titre(etiquette(this, poste, "Label157", 46, 4, "Poste"));
  etiquette(this, poste, "Label158", 8, 40, "Support :");
  cree<TDriveComboBox>(this, poste, "DriveComboBox3", 8, 56, 209, 21);
  etiquette(this, poste, "Label159", 8, 82, "Dossier :");
  cree<TDirectoryListBox>(this, poste, "DirectoryListBox3", 8, 98, 209, 100);
  cree<TFileListBox>(this, poste, "FileListBox3", 8, 204, 209, 195);
  bouton(this, poste, "SpeedButton98", 177, 404, 23, 22);
  bouton(this, poste, "SpeedButton97", 150, 404, 23, 22);
  // The creation helpers return the control, which lets a property be set on the same line without
  // a variable.
  bouton(this, poste, "SpeedButton102", 127, 404, 23, 22, "✖")->SetHint("Supprimer le dossier");
  bouton(this, poste, "SpeedButton100", 177, 533, 23, 22);
  etiquette(this, poste, "Label161", 8, 540, "Fichier (s) :");
  etiquette(this, poste, "Label162", 80, 540, "0");
  etiquette(this, poste, "Label160", 8, 520, "");
  etiquette(this, poste, "Label170", 8, 566, "");

  // The two commands and their progress.
  bouton(this, p, "SpeedButton23", 270, 200, 100, 30, "Archiver");
  cree<TImage>(this, p, "Image4", 376, 200, 16, 16);
  bouton(this, p, "SpeedButton24", 270, 320, 100, 30, "Désarchiver");
  cree<TImage>(this, p, "Image7", 376, 320, 16, 16);
  // cache hides the control and returns it. These bars and the "Wait..." label keep their place
  // between the two command buttons without showing.
  cache(cree<TProgressBar>(this, p, "ProgressBar6", 270, 260, 110, 16));
  cache(etiquette(this, p, "Label40", 270, 240, "Wait..."));
  cache(cree<TProgressBar>(this, p, "ProgressBar9", 270, 284, 110, 16));

  // The archives of a year and the open archive.
  cree<TImage>(this, p, "Image110", 400, 4, 32, 32);
  etiquette(this, p, "Label98", 440, 12, "Archives");
  etiquette(this, p, "Label99", 400, 44, "Année ->");
  ComboBox7 = cree<TComboBox>(this, p, "ComboBox7", 460, 40, 97, 21);
  // With this style the user can pick a year from the list but cannot type one.
  ComboBox7->SetStyle(csDropDownList);
  Label186 = etiquette(this, p, "Label186", 570, 24, "");
  etiquette(this, p, "Label96", 570, 44, "QT :");
  etiquette(this, p, "Label97", 600, 44, "0");
  CheckListBox1 = cree<TCheckListBox>(this, p, "CheckListBox1", 400, 68, 290, 160);
  bouton(this, p, "SpeedButton29", 400, 232, 140, 22, "Accéder aux archives");
  bouton(this, p, "SpeedButton45", 545, 232, 23, 22);
  bouton(this, p, "SpeedButton49", 570, 232, 23, 22);
  // Disabled from the start, as is SpeedButton126 below; both get their click handlers in
  // lie_ressource_archivage all the same.
  bouton(this, p, "SpeedButton47", 595, 232, 23, 22)->SetEnabled(false);
  bouton(this, p, "SpeedButton43", 620, 232, 23, 22);
  bouton(this, p, "SpeedButton126", 645, 232, 23, 22)->SetEnabled(false);
  etiquette(this, p, "Label102", 400, 262, "Archive ->");
  etiquette(this, p, "Label103", 470, 262, "");
  etiquette(this, p, "Label114", 400, 278, "Créé le ");
  etiquette(this, p, "Label117", 479, 278, "");
  etiquette(this, p, "Label101", 400, 300, "Contenu de l'archive ");
  // Made as a plain list here; lie_ressource_archivage turns on multiple selection.
  ListBox6 = cree<TListBox>(this, p, "ListBox6", 400, 316, 290, 140);
  bouton(this, p, "SpeedButton125", 400, 460, 60, 22, "Ajout");
  bouton(this, p, "SpeedButton124", 464, 460, 60, 22, "Retrait");
  bouton(this, p, "SpeedButton127", 528, 460, 60, 22, "Rappel");
  bouton(this, p, "SpeedButton131", 592, 460, 23, 22);
  bouton(this, p, "SpeedButton41", 620, 460, 23, 22);
  bouton(this, p, "SpeedButton48", 645, 460, 23, 22);
  etiquette(this, p, "Label106", 400, 488, "->");
  etiquette(this, p, "Label107", 420, 488, "");
  etiquette(this, p, "Label115", 400, 504, "Créé le ");
  etiquette(this, p, "Label116", 479, 504, "");
  // The count before the browser, which stands a quarter of the list in and
  // widens with it.
  etiquette(this, p, "Label104", 407, 524, "QT :");
  etiquette(this, p, "Label105", 434, 524, "0");
  // As with UpDown4, the maximum given here is replaced by 0 in lie_ressource_archivage.
  auto* contenu = cree<TUpDown>(this, p, "UpDown2", 472, 524, 150, 17);
  contenu->SetOrientation(udHorizontal);
  contenu->SetMax(499);
  etiquette(this, p, "Label189", 400, 550, "Information :");
  // Visible from the start, unlike the "Wait..." label under it and the bars between the commands.
  cree<TProgressBar>(this, p, "ProgressBar5", 400, 570, 290, 16);
  cache(etiquette(this, p, "Label35", 400, 590, "Wait..."));

  // External backup.
  cree<TImage>(this, p, "Image120", 720, 4, 32, 32);
  etiquette(this, p, "Label21", 760, 12, "Sauvegarde externe");
  cree<TRadioGroup>(this, p, "RadioGroup3", 720, 28, 250, 40)->SetCaption("Support");
  // The drive box, the folder list and the file list are made separately here and are chained to
  // one another only in lie_ressource_archivage.
  cree<TDriveComboBox>(this, p, "DriveComboBox1", 720, 76, 220, 21);
  bouton(this, p, "SpeedButton44", 945, 75, 23, 22);
  cree<TDirectoryListBox>(this, p, "DirectoryListBox1", 720, 102, 250, 160);
  bouton(this, p, "SpeedButton55", 720, 266, 23, 22);
  bouton(this, p, "SpeedButton56", 745, 266, 23, 22);
  etiquette(this, p, "Label110", 720, 296, "Archives :");
  // The mask limits the list to zip archives, whichever folder is chosen.
  cree<TFileListBox>(this, p, "FileListBox1", 720, 312, 250, 163)->SetMask("*.zip");
  etiquette(this, p, "Label111", 720, 480, "Dossier :");
  etiquette(this, p, "Label22", 720, 496, "");
  bouton(this, p, "SpeedButton42", 720, 520, 23, 22);
  bouton(this, p, "SpeedButton50", 745, 520, 23, 22);
  bouton(this, p, "SpeedButton51", 770, 520, 23, 22);
  // This button and SpeedButton30 receive their handlers here, not in lie_ressource_archivage.
  // Handlers are plain assignments, so binding them there as well would replace these.
  bouton(this, p, "SpeedButton128", 900, 598, 23, 22)->OnClick = [this](TObject* s) {
    SpeedButton128Click(s);
  };
  SpeedButton30 = bouton(this, p, "SpeedButton30", 930, 590, 33, 33);
  // The handler carries another number than the button: SpeedButton30 runs SpeedButton111Click.
  SpeedButton30->OnClick = [this](TObject* s) { SpeedButton111Click(s); };

  // Floating panels, hidden until their commands show them.
  auto* renommage = cache(cree<TPanel>(this, p, "Panel6", 500, 300, 273, 129));
  // In the VCL a panel that is given a name also takes it as its caption, so the caption is
  // emptied here and for Panel16.
  renommage->SetCaption("");
  etiquette(this, renommage, "Label112", 8, 8, "Nouveau nom");
  etiquette(this, renommage, "Label113", 8, 26, "...");
  // New names are limited to 30 characters as they are typed; Edit19 below has the same limit.
  cree<TEdit>(this, renommage, "Edit17", 8, 46, 257, 21)->SetMaxLength(30);
  bouton(this, renommage, "SpeedButton36", 8, 90, 100, 25, "Renommer");
  bouton(this, renommage, "SpeedButton37", 116, 90, 100, 25, "Annuler");
  // panneau_dossier is called twice on this page, here and below, and the second argument set
  // tells the two uses apart.
  panneau_dossier(this, p, dossier_archivage);
  auto* nom = cache(cree<TPanel>(this, p, "Panel16", 259, 240, 257, 100));
  nom->SetCaption("");
  cree<TEdit>(this, nom, "Edit19", 8, 12, 240, 21)->SetMaxLength(30);
  bouton(this, nom, "SpeedButton105", 8, 50, 100, 25, "Suite");
  bouton(this, nom, "SpeedButton106", 116, 50, 100, 25, "Annuler");
  panneau_dossier(this, p, dossier_archivage_autre);
  // The picture view lies over the sources and the two command buttons, from 5 to 390 across, so
  // they are covered while it is open. Its own button, SpeedButton28, stands under the 530 high
  // image.
  auto* visuel = cache(cree<TPageControl>(this, p, "PageControl4", 5, 21, 385, 588));
  auto* page = feuille(this, visuel, "TabSheet7", "Visuel de l'image");
  cree<TImage>(this, page, "Image3", 0, 0, 377, 530);
  bouton(this, page, "SpeedButton28", 150, 534, 80, 25, "Fermer");
  // The counters of an archiving run, hidden outside it.
  cache(etiquette(this, p, "Label167", 270, 304, "00"));
  cache(etiquette(this, p, "Label168", 300, 304, "/"));
  cache(etiquette(this, p, "Label169", 312, 304, "00"));
}

// After every slice has built its part: the page's members and its bindings.
void TForm1::lie_ressource_archivage() {
  // T is deduced from the member, so each control is looked up with the type the member expects.
  // The compiler cannot check the name: a wrong string naming a control of the same type would
  // bind the wrong one.
  auto t = [this]<class T>(const char* nom, T*& membre) { membre = trouve<T>(this, nom); };
  t("Label97", Label97);
  t("Label103", Label103);
  t("Label117", Label117);
  t("Label105", Label105);
  t("Label107", Label107);
  t("Label116", Label116);
  t("Label189", Label189);
  t("Label35", Label35);
  t("Label40", Label40);
  t("Label113", Label113);
  t("Label92", Label92);
  t("Label194", Label194);
  t("Label995", Label995);
  t("Label170", Label170);
  t("Label22", Label22);
  // Label127, like Panel7 and Edit6 further down, is not made directly by
  // cree_ressource_archivage, so this function must not run before the other builders have
  // finished.
  t("Label127", Label127);
  t("UpDown2", UpDown2);
  t("UpDown4", UpDown4);
  t("ProgressBar5", ProgressBar5);
  t("ProgressBar6", ProgressBar6);
  t("ProgressBar9", ProgressBar9);
  t("PageControl4", PageControl4);
  t("PageControl6", PageControl6);
  t("TabSheet10", TabSheet10);
  t("TabSheet11", TabSheet11);
  t("Image3", Image3);
  t("Panel6", Panel6);
  t("Panel7", Panel7);
  t("Panel16", Panel16);
  t("Edit17", Edit17);
  t("Edit19", Edit19);
  t("Edit6", Edit6);
  t("CheckBox10", CheckBox10);
  t("SpeedButton23", SpeedButton23);
  t("SpeedButton24", SpeedButton24);
  t("SpeedButton43", SpeedButton43);
  t("SpeedButton47", SpeedButton47);
  t("SpeedButton52", SpeedButton52);
  t("SpeedButton54", SpeedButton54);
  t("SpeedButton124", SpeedButton124);
  t("SpeedButton125", SpeedButton125);
  t("SpeedButton126", SpeedButton126);
  t("SpeedButton127", SpeedButton127);
  t("DriveComboBox1", DriveComboBox1);
  t("DirectoryListBox1", DirectoryListBox1);
  t("FileListBox1", FileListBox1);
  t("Transfertdarchive1", Transfertdarchive1);

  t("Label167", Label167);
  t("Label168", Label168);
  t("Label169", Label169);
  t("CheckListBox3", CheckListBox3);
  t("DirectoryListBox3", DirectoryListBox3);
  t("FileListBox3", FileListBox3);
  // Starting states that need the members bound above. They replace values given at creation.
  SpeedButton127->SetEnabled(false);
  ListBox6->SetMultiSelect(true);
  // With a maximum of 0 neither browser has a range to step through, in place of the 499 and 500
  // set at creation.
  UpDown2->SetMax(0);
  UpDown4->SetMax(0);
  // Links the backup side: choosing a drive moves the folder list, and choosing a folder there
  // fills the list of archives.
  DriveComboBox1->SetDirList(DirectoryListBox1);
  DirectoryListBox1->SetFileList(FileListBox1);
  TForm1* f = this;
  // Binds a button by name to a method of the form. The form pointer and the method pointer are
  // copied into the stored handler, because clic and its arguments no longer exist when the click
  // comes. The form must outlive its controls.
  auto clic = [f](const char* nom, void (TForm1::*h)(TObject*)) {
    trouve<TControl>(f, nom)->OnClick = [f, h](TObject* s) { (f->*h)(s); };
  };
  ComboBox7->OnChange = [f](TObject* s) { f->ComboBox7Change(s); };
  CheckListBox1->OnDblClick = [f](TObject* s) { f->CheckListBox1DblClick(s); };
  ListBox6->OnClick = [f](TObject* s) { f->ListBox6Click(s); };
  // An up-down click also passes which arrow was used, so these two cannot go through clic, whose
  // methods take the sender alone.
  UpDown2->OnClick = [f](TObject* s, TUDBtnType b) { f->UpDown2Click(s, b); };
  UpDown4->OnClick = [f](TObject* s, TUDBtnType b) { f->UpDown4Click(s, b); };
  ListBox5->OnClick = [f](TObject* s) { f->ListBox5Click(s); };
  // In a VCL check list, OnClickCheck answers a changed tick and OnClick a click on a line, so the
  // two handlers serve different actions of the same list.
  CheckListBox3->OnClickCheck = [f](TObject* s) { f->CheckListBox3ClickCheck(s); };
  CheckListBox3->OnClick = [f](TObject* s) { f->CheckListBox3Click(s); };
  CheckBox10->OnClick = [f](TObject* s) { f->CheckBox10Click(s); };
  ComboBox6->OnChange = [f](TObject* s) { f->ComboBox6Change(s); };
  FileListBox1->OnChange = [f](TObject* s) { f->FileListBox1Change(s); };
  DirectoryListBox1->OnChange = [f](TObject* s) { f->DirectoryListBox1Change(s); };
  Transfertdarchive1->OnClick = [f](TObject* s) { f->Transfertdarchive1Click(s); };
  // The press, move and release handlers of Panel16 are bound as a set and receive the mouse
  // position with each event.
  Panel16->OnMouseDown = [f](TObject* s, TMouseButton b, TShiftState h, int x, int y) {
    f->Panel16MouseDown(s, b, h, x, y);
  };
  Panel16->OnMouseMove = [f](TObject* s, TShiftState h, int x, int y) { f->Panel16MouseMove(s, h, x, y); };
  Panel16->OnMouseUp = [f](TObject* s, TMouseButton b, TShiftState h, int x, int y) {
    f->Panel16MouseUp(s, b, h, x, y);
  };
  clic("SpeedButton47", &TForm1::SpeedButton47Click);
  clic("SpeedButton48", &TForm1::SpeedButton48Click);
  clic("SpeedButton130", &TForm1::SpeedButton130Click);
  clic("SpeedButton23", &TForm1::SpeedButton23Click);
  // The name panel's "Suite" button goes to cree_archive_poste_utilisateur, the one clic target
  // whose name says nothing of a click; its signature must stay that of a click handler.
  clic("SpeedButton105", &TForm1::cree_archive_poste_utilisateur);
  clic("SpeedButton106", &TForm1::SpeedButton106Click);
  clic("SpeedButton125", &TForm1::SpeedButton125Click);
  clic("SpeedButton124", &TForm1::SpeedButton124Click);
  clic("SpeedButton127", &TForm1::SpeedButton127Click);
  clic("SpeedButton126", &TForm1::SpeedButton126Click);
  clic("SpeedButton24", &TForm1::SpeedButton24Click);
  clic("SpeedButton41", &TForm1::SpeedButton41Click);
  clic("SpeedButton28", &TForm1::SpeedButton28Click);
  clic("SpeedButton49", &TForm1::SpeedButton49Click);
  clic("SpeedButton50", &TForm1::SpeedButton50Click);
  clic("SpeedButton36", &TForm1::SpeedButton36Click);
  clic("SpeedButton37", &TForm1::SpeedButton37Click);
  clic("SpeedButton42", &TForm1::SpeedButton42Click);
  clic("SpeedButton43", &TForm1::SpeedButton43Click);
  clic("SpeedButton29", &TForm1::SpeedButton29Click);
  clic("SpeedButton45", &TForm1::SpeedButton45Click);
  clic("SpeedButton131", &TForm1::SpeedButton131Click);
  clic("SpeedButton51", &TForm1::SpeedButton51Click);
  clic("SpeedButton44", &TForm1::SpeedButton44Click);
  // These two backup buttons use handlers not named after them, so searching for
  // SpeedButton55Click or SpeedButton56Click will not lead to their code.
  clic("SpeedButton55", &TForm1::Crerunnouveaudossier1Click);
  clic("SpeedButton56", &TForm1::Renommerledossier1Click);
  // SpeedButton52 to SpeedButton54 are not created by name in cree_ressource_archivage. clic looks
  // them up at once, so they too must exist before this function runs.
  clic("SpeedButton52", &TForm1::SpeedButton52Click);
  clic("SpeedButton53", &TForm1::SpeedButton53Click);
  clic("SpeedButton54", &TForm1::SpeedButton54Click);
}

}  // namespace ostrel
