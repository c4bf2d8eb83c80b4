// The form resource of the collection window: both tabs, the menu, the
// dialogs and the timer, each component once with its design-time properties.
#include "librairies/FenetreArchives.h"
#include "librairies/MenuArchives.h"
#include "family/Ressource.h"
#include "platform/win32/Launch.h"
#include "quindel/TForm1.h"

namespace lib_quindel {

using ostrel::article;
using ostrel::avec_legende;
using ostrel::bouton;
using ostrel::composant;
using ostrel::cree;
using ostrel::etiquette;

namespace {

// Creates the narrow up-down control placed beside a list. The range is fixed at 0 to 4000
// whatever the list holds; UpDown1Click and UpDown4Click bring a position past the last row back
// to 0.
TUpDown* pas(TComponent* o, TWinControl* p, const char* nom, int l, int t) {
  auto* u = cree<TUpDown>(o, p, nom, l, t, 17, 40);
  u->SetMin(0);
  u->SetMax(4000);
  return u;
}

}  // namespace

// Builds the window in dependency order: the frame, the menu, the tabs, then the content of each
// tab. The tabs must exist before cree_import and cree_export, which use TabSheet2 and TabSheet1
// as parents.
void TForm1::cree_ressource() {
  // Held until the end of the function, so everything created below is built while the guard is
  // alive.
  TFormResourceGuard building(this);
  lib_commun::cree_cadre_archives(this, 917, 687);
  // The page active when the window appears gets its show handler as a page
  // chosen later does.
  OnShow = [this](TObject* s) {
    // The page is looked up when the window appears, not when the handler is set, so a page
    // activated in between gets the right show handler.
    if (PageControl1->ActivePage() == TabSheet2) TabSheet2Show(s);
    else TabSheet1Show(s);
  };
  cree_menu();
  lib_commun::cree_onglets_archives(this, 917, 687);
  cree_import();
  cree_export();
  // Chosen after both tabs are filled, so that the show handler of TabSheet1 finds its components,
  // and before OnChanging is set, so that this first choice does not run the exit guard.
  PageControl1->SetActivePage(TabSheet1);
  // The tab bar may keep the focus whose loss the export tab waits for: the
  // change of page runs the same guard.
  PageControl1->OnChanging = [this](TObject*, bool&) {
    // While the page is changing, ActivePage is still the one being left, hence the test on
    // TabSheet1. The bool parameter is unnamed and untouched: this handler does not block the
    // change.
    if (PageControl1->ActivePage() == TabSheet1) TabSheet1Exit(TabSheet1);
  };
  Timer1 = composant<TTimer>(this, "Timer1");
  // The interval is in milliseconds, so Timer1Timer runs about once a second.
  Timer1->SetInterval(1000);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  OpenDialog1 = composant<TOpenDialog>(this, "OpenDialog1");
  OpenDialog1->SetFilter("Archive (*.zip)|*.zip");
  OpenDialog2 = composant<TOpenDialog>(this, "OpenDialog2");
  OpenDialog2->SetFilter("Archive (ZIP)|*.zip");
}

// The shared function has to run first, since it supplies the help item and MainMenu1 used below.
// The number passed to aide depends on where help is asked: 1 here, 2 on the import tab, 3 on the
// export tab.
void TForm1::cree_menu() {
  lib_commun::cree_menu_archives(this, "Aide en ligne");
  Accslaideenligne1->OnClick = [this](TObject*) { aide(1); };
  SetMenu(MainMenu1);
}

// Lays out the export tab from left to right: the source choices, the source files, the preview,
// the transfer buttons and the collection being built. The form is passed as owner and the tab as
// parent, so coordinates are relative to the tab.
void TForm1::cree_export() {
  TWinControl* t = TabSheet1;
  TabSheet1->OnShow = [this](TObject* s) { TabSheet1Show(s); };
  TabSheet1->OnExit = [this](TObject* s) { TabSheet1Exit(s); };
  Label8 = etiquette(this, t, "Label8", 8, 4, "Source des fichiers", 140, 16);
  RadioButton9 = avec_legende(cree<TRadioButton>(this, t, "RadioButton9", 8, 22, 110, 20), "Image");
  // Checked before its handler is set, because changing this property from code can raise the
  // click event while the controls the handler may use do not exist yet.
  RadioButton9->SetChecked(true);
  RadioButton9->OnClick = [this](TObject* s) { RadioButton9Click(s); };
  RadioButton12 = avec_legende(cree<TRadioButton>(this, t, "RadioButton12", 8, 44, 110, 20), "Mannequin");
  // Created but hidden and given no handler, so Image stays the only source offered on this tab.
  RadioButton12->SetVisible(false);
  ComboBox2 = cree<TComboBox>(this, t, "ComboBox2", 8, 70, 80, 22);
  ComboBox2->SetStyle(csDropDownList);
  // Both ends are included, which gives 21 years from 2005 to 2025. No year is selected here.
  for (int a = 2005; a <= 2025; ++a) ComboBox2->Items()->Add(std::to_string(a));
  ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };
  Label7 = etiquette(this, t, "Label7", 8, 98, "Collection :", 140, 16);
  ComboBox5 = cree<TComboBox>(this, t, "ComboBox5", 8, 116, 150, 22);
  ComboBox5->SetStyle(csDropDownList);
  ComboBox5->Items()->Add("Utilisateur");
  // The starting row is selected before OnChange is set. rafraichit_collections later rebuilds
  // this box with the same first row.
  ComboBox5->SetItemIndex(0);
  ComboBox5->OnChange = [this](TObject* s) { ComboBox5Change(s); };
  SpeedButton460 = bouton(this, t, "SpeedButton460", 162, 116, 24, 22, "...");
  SpeedButton460->OnClick = [this](TObject* s) { SpeedButton460Click(s); };

  Label27 = etiquette(this, t, "Label27", 196, 4, "Fichier", 120, 16);
  CheckListBox3 = cree<TCheckListBox>(this, t, "CheckListBox3", 196, 22, 190, 390);
  CheckListBox3->OnClick = [this](TObject* s) { CheckListBox3Click(s); };
  Label20 = etiquette(this, t, "Label20", 196, 416, "0", 60, 16);
  UpDown2 = pas(this, t, "UpDown2", 390, 22);
  UpDown2->OnClick = [this](TObject* s, TUDBtnType b) { UpDown2Click(s, b); };
  Image3 = cree<TImage>(this, t, "Image3", 414, 22, 282, 390);
  Image3->SetProportional(true);  // fitted and centred, as the thumbnails
  Image3->SetCenter(true);
  Image3->SetStretch(true);
  Label28 = etiquette(this, t, "Label28", 414, 416, "", 282, 16);
  Label30 = etiquette(this, t, "Label30", 414, 436, "", 140, 16);
  Label31 = etiquette(this, t, "Label31", 556, 436, "", 140, 16);
  SpeedButton41 = bouton(this, t, "SpeedButton41", 414, 456, 60, 22, "Zoom");
  SpeedButton41->OnClick = [this](TObject* s) { SpeedButton41Click(s); };
  SpeedButton48 = bouton(this, t, "SpeedButton48", 478, 456, 60, 22, "1:1");
  // Each click reverses the stretching, so a second click restores the fitted view. Only the
  // display changes; the loaded picture is untouched.
  SpeedButton48->OnClick = [this](TObject*) { Image3->SetStretch(!Image3->Stretch()); };

  SpeedButton4 = bouton(this, t, "SpeedButton4", 700, 40, 30, 24, ">");
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton5 = bouton(this, t, "SpeedButton5", 700, 68, 30, 24, ">>");
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  SpeedButton21 = bouton(this, t, "SpeedButton21", 700, 104, 30, 24, "<");
  SpeedButton21->OnClick = [this](TObject* s) { SpeedButton21Click(s); };
  SpeedButton7 = bouton(this, t, "SpeedButton7", 700, 132, 30, 24, "<<");
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };

  Label5 = etiquette(this, t, "Label5", 736, 4, "Nom :", 40, 16);
  Edit1 = cree<TEdit>(this, t, "Edit1", 736, 22, 150, 21);
  // The same limit of 30 characters as Edit4, the name field of the import tab.
  Edit1->SetMaxLength(30);
  SpeedButton1 = bouton(this, t, "SpeedButton1", 886, 22, 22, 21, "x");
  SpeedButton1->OnClick = [this](TObject*) { Edit1->SetText(""); };
  Label4 = etiquette(this, t, "Label4", 736, 46, "...", 175, 16);
  CheckListBox1 = cree<TCheckListBox>(this, t, "CheckListBox1", 736, 66, 155, 346);
  CheckListBox1->OnClick = [this](TObject* s) { CheckListBox1Click(s); };
  UpDown3 = pas(this, t, "UpDown3", 893, 66);
  UpDown3->OnClick = [this](TObject* s, TUDBtnType b) { UpDown3Click(s, b); };
  Label22 = etiquette(this, t, "Label22", 736, 416, "0", 60, 16);
  ProgressBar4 = cree<TProgressBar>(this, t, "ProgressBar4", 736, 436, 175, 12);
  ProgressBar4->SetEnabled(false);
  CGauge1 = cree<TProgressBar>(this, t, "CGauge1", 736, 452, 175, 12);
  CGauge1->SetMax(250);
  // Hidden at the start, like the "Wait" label below it; ProgressBar4 stays visible but disabled.
  CGauge1->SetVisible(false);
  Label56 = etiquette(this, t, "Label56", 736, 468, "Wait", 60, 16);
  Label56->SetVisible(false);

  SpeedButton19 = bouton(this, t, "SpeedButton19", 8, 500, 130, 28, "Nouvelle collection");
  SpeedButton19->OnClick = [this](TObject* s) { SpeedButton19Click(s); };
  SpeedButton6 = bouton(this, t, "SpeedButton6", 142, 500, 130, 28, "Créer l'archive");
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  SpeedButton24 = bouton(this, t, "SpeedButton24", 276, 500, 130, 28, "Expédier l'archive");
  SpeedButton24->OnClick = [this](TObject* s) { SpeedButton24Click(s); };
  SpeedButton29 = bouton(this, t, "SpeedButton29", 410, 500, 150, 28, "Accéder aux archives");
  SpeedButton29->OnClick = [this](TObject*) {
    // The folder is worked out at each click, so the button follows the current state and not the
    // one at the time the window was built.
    win32::ShellExecute("open", annee_archives(etat), "", "", win32::SW_SHOWNORMAL);
  };
  SpeedButton22 = bouton(this, t, "SpeedButton22", 564, 500, 60, 28, "Zoom");
  SpeedButton22->OnClick = [this](TObject* s) { SpeedButton22Click(s); };
  SpeedButton25 = bouton(this, t, "SpeedButton25", 628, 500, 40, 28, "?");
  SpeedButton25->OnClick = [this](TObject*) { aide(3); };
  SpeedButton111 = bouton(this, t, "SpeedButton111", 836, 500, 70, 28, "Sortie");
  SpeedButton111->OnClick = [this](TObject* s) { SpeedButton111Click(s); };
  // The JPEG option stays on the tab, disabled: files are stored as they are.
  CheckBox7 = avec_legende(cree<TCheckBox>(this, t, "CheckBox7", 8, 540, 160, 20), "Compression JPG");
  CheckBox7->SetEnabled(false);
  ComboBox9 = cree<TComboBox>(this, t, "ComboBox9", 172, 540, 180, 22);
  ComboBox9->SetStyle(csDropDownList);
  // Gives eight rows, from 100% at index 0 down to 30% at index 7.
  for (int q = 100; q >= 30; q -= 10) ComboBox9->Items()->Add("Compression JPG (" + std::to_string(q) + "%)");
  ComboBox9->SetEnabled(false);
  Label41 = etiquette(this, t, "Label41", 356, 540, "Qualité de l'image", 150, 16);
  Label41->SetEnabled(false);

  // The zoom page lies over the lists, from x = 128 to 513, and starts hidden. It is created after
  // them so that it stands in front when shown.
  PageControl2 = cree<TPageControl>(this, t, "PageControl2", 128, 5, 385, 588);
  PageControl2->SetVisible(false);
  TabSheet3 = composant<TTabSheet>(this, "TabSheet3");
  // The sheet is created without a parent and gets its place from this call, which comes before
  // Image5 and the button are put on it.
  TabSheet3->SetPageControl(PageControl2);
  TabSheet3->SetCaption("Visuel de l'image");
  Image5 = cree<TImage>(this, TabSheet3, "Image5", 0, 0, 377, 520);
  Image5->SetProportional(true);  // fitted and centred, as the thumbnails
  Image5->SetCenter(true);
  Image5->SetStretch(true);
  SpeedButton26 = bouton(this, TabSheet3, "SpeedButton26", 4, 528, 80, 24, "Fermer");
  // Closing only hides the page: the picture stays in Image5 and the page can be shown again.
  SpeedButton26->OnClick = [this](TObject*) { PageControl2->SetVisible(false); };
}

// Lays out the import tab: the received archive and its preview on the left, the destination under
// Images on the right, and the naming panel below. Controls that depend on a later step start
// hidden or disabled.
void TForm1::cree_import() {
  TWinControl* t = TabSheet2;
  TabSheet2->OnShow = [this](TObject* s) { TabSheet2Show(s); };
  Label9 = etiquette(this, t, "Label9", 8, 4, "Collection à importer", 180, 16);
  SpeedButton8 = bouton(this, t, "SpeedButton8", 8, 22, 100, 26, "Collection");
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  Label1 = etiquette(this, t, "Label1", 112, 28, "...", 200, 16);
  ProgressBar2 = cree<TProgressBar>(this, t, "ProgressBar2", 8, 52, 190, 12);
  // The bar and its label appear only while ouvre_archive unpacks, and it hides them again even
  // when the unpacking is stopped.
  ProgressBar2->SetVisible(false);
  Label35 = etiquette(this, t, "Label35", 202, 50, "Wait", 60, 16);
  Label35->SetVisible(false);
  CheckListBox2 = cree<TCheckListBox>(this, t, "CheckListBox2", 8, 70, 190, 360);
  CheckListBox2->OnClick = [this](TObject* s) { CheckListBox2Click(s); };
  Label16 = etiquette(this, t, "Label16", 8, 434, "0", 60, 16);
  // Steps through the received files; UpDown4 further down does the same for the destination
  // folder. The two positions are independent.
  UpDown1 = pas(this, t, "UpDown1", 200, 70);
  UpDown1->OnClick = [this](TObject* s, TUDBtnType b) { UpDown1Click(s, b); };
  SpeedButton28 = bouton(this, t, "SpeedButton28", 8, 454, 120, 24, "Effacer la liste");
  SpeedButton28->OnClick = [this](TObject* s) { SpeedButton28Click(s); };
  SpeedButton1000 = bouton(this, t, "SpeedButton1000", 132, 454, 66, 24, "Dossier");
  SpeedButton1000->OnClick = [this](TObject* s) { SpeedButton1000Click(s); };

  Image1 = cree<TImage>(this, t, "Image1", 224, 22, 257, 390);
  Image1->SetProportional(true);  // fitted and centred, as the thumbnails
  Image1->SetCenter(true);
  Image1->SetStretch(true);
  Label12 = etiquette(this, t, "Label12", 224, 416, "...", 257, 16);
  Label2 = etiquette(this, t, "Label2", 224, 436, "", 120, 16);
  Label29 = etiquette(this, t, "Label29", 346, 436, "", 200, 16);
  SpeedButton43 = bouton(this, t, "SpeedButton43", 224, 456, 60, 22, "Zoom");
  SpeedButton43->OnClick = [this](TObject* s) { SpeedButton43Click(s); };
  SpeedButton47 = bouton(this, t, "SpeedButton47", 288, 456, 60, 22, "1:1");
  SpeedButton47->OnClick = [this](TObject*) { Image1->SetStretch(!Image1->Stretch()); };

  Label11 = etiquette(this, t, "Label11", 500, 4, "Liste des collections", 180, 16);
  DirectoryListBox1 = cree<TDirectoryListBox>(this, t, "DirectoryListBox1", 500, 22, 200, 260);
  FileListBox1 = cree<TFileListBox>(this, t, "FileListBox1", 704, 22, 180, 260);
  // Tied together before the handlers are set: DirectoryListBox1Change reads the count and first
  // row of FileListBox1, which must follow the chosen folder.
  DirectoryListBox1->SetFileList(FileListBox1);
  DirectoryListBox1->OnChange = [this](TObject* s) { DirectoryListBox1Change(s); };
  FileListBox1->OnChange = [this](TObject* s) { FileListBox1Change(s); };
  Label18 = etiquette(this, t, "Label18", 500, 286, "...", 200, 16);
  Label14 = etiquette(this, t, "Label14", 704, 286, "0", 60, 16);
  Label33 = etiquette(this, t, "Label33", 500, 306, "0", 60, 16);
  UpDown4 = pas(this, t, "UpDown4", 886, 22);
  UpDown4->OnClick = [this](TObject* s, TUDBtnType b) { UpDown4Click(s, b); };
  SpeedButton32 = bouton(this, t, "SpeedButton32", 704, 306, 60, 22, "Zoom");
  SpeedButton32->OnClick = [this](TObject* s) { SpeedButton32Click(s); };
  SpeedButton2 = bouton(this, t, "SpeedButton2", 500, 336, 120, 28, "Importer");
  // Disabled until DirectoryListBox1Change finds a year folder chosen and a file of the archive
  // selected.
  SpeedButton2->SetEnabled(false);
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  ProgressBar3 = cree<TProgressBar>(this, t, "ProgressBar3", 500, 368, 200, 12);
  ProgressBar3->SetVisible(false);
  Label36 = etiquette(this, t, "Label36", 704, 366, "Wait", 60, 16);
  Label36->SetVisible(false);

  // Shown by SpeedButton2Click when the archive's name is refused, or when it is taken and the
  // user agrees to give another. Its controls have the panel as parent, so they hide with it and
  // use its coordinates: Edit4 at 8, 26 stands at about 508, 416 on the tab.
  Panel2 = cree<TPanel>(this, t, "Panel2", 500, 390, 300, 90);
  Panel2->SetVisible(false);
  Label75 = etiquette(this, Panel2, "Label75", 8, 6, "Nom de la collection", 200, 16);
  Edit4 = cree<TEdit>(this, Panel2, "Edit4", 8, 26, 280, 21);
  Edit4->SetMaxLength(30);
  SpeedButton1810 = bouton(this, Panel2, "SpeedButton1810", 8, 56, 90, 24, "Créer");
  SpeedButton1810->OnClick = [this](TObject* s) { SpeedButton1810Click(s); };
  SpeedButton1811 = bouton(this, Panel2, "SpeedButton1811", 102, 56, 90, 24, "Annuler");
  // Cancelling only hides the panel. Nothing has been copied at this point, and the unpacked files
  // stay in the work folder for another attempt.
  SpeedButton1811->OnClick = [this](TObject*) { Panel2->SetVisible(false); };

  SpeedButton49 = bouton(this, t, "SpeedButton49", 628, 500, 40, 28, "?");
  SpeedButton49->OnClick = [this](TObject*) { aide(2); };
  SpeedButton45 = bouton(this, t, "SpeedButton45", 766, 500, 140, 28, "Sortie de VELMORA");
  // Shares the handler of the export tab's exit button, so leaving from either tab follows the
  // same path.
  SpeedButton45->OnClick = [this](TObject* s) { SpeedButton111Click(s); };

  // Placed with the same bounds that the zoom handlers set again before showing it, so it returns
  // to this spot each time.
  PageControl3 = cree<TPageControl>(this, t, "PageControl3", 152, 5, 385, 588);
  PageControl3->SetVisible(false);
  TabSheet4 = composant<TTabSheet>(this, "TabSheet4");
  TabSheet4->SetPageControl(PageControl3);
  // Shared by both sides of the tab: charge_apercu_import puts the received picture here and
  // charge the destination one, so it shows the last one loaded. A 470 by 650 page is scaled by
  // 0.8 to 376 by 520 and nearly fills it.
  Image8 = cree<TImage>(this, TabSheet4, "Image8", 0, 0, 377, 520);
  Image8->SetProportional(true);  // fitted and centred, as the thumbnails
  Image8->SetCenter(true);
  Image8->SetStretch(true);
  SpeedButton300 = bouton(this, TabSheet4, "SpeedButton300", 88, 528, 60, 24, "1:1");
  SpeedButton300->OnClick = [this](TObject*) { Image8->SetStretch(!Image8->Stretch()); };
  SpeedButton44 = bouton(this, TabSheet4, "SpeedButton44", 4, 528, 80, 24, "Fermer");
  SpeedButton44->OnClick = [this](TObject*) { PageControl3->SetVisible(false); };
}

}  // namespace lib_quindel
