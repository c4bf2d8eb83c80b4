// The workbook slice's part of the main window's form resource: the controls
// of the collections page, the content browser, the workstation panes and the
// drop gauge, with their event bindings.
#include <cstdio>
#include <string>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Vcl.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"
#include "workbooks/IconeFichier.h"

namespace ostrel {

namespace {

// Gives every button the height 25, since the callers pass only a width. Those that need another
// height, 22 or 33, set it after the call.
TSpeedButton* bouton(TComponent* owner, TWinControl* parent, const char* name, int l, int t,
                     int w, const char* caption, const char* hint) {
  auto* b = cree<TSpeedButton>(owner, parent, name, l, t, w, 25);
  b->SetCaption(caption);
  b->SetHint(hint);
  return b;
}

}  // namespace

// Builds or looks up the controls first and binds the events last, because the bindings go through
// the member pointers filled on the way. The pages, Actions1 and controls such as ListBox2 and
// Label109 are used without being made here, so they must exist beforehand. It also has to run
// before cree_ressource_projets, which looks up by name "Slectiondunecollection1", "Label65" and
// "SpeedButton1820", all created here.
void TForm1::cree_ressource_classeurs() {
  // Collections list page, on the layout of the text tables' controls.
  ListBox2->SetBounds(8, 68, 209, 252);
  // Starts with the text of the default row; suit_selection later replaces it with the selected
  // workbook's name.
  Label9 = etiquette(this, TabSheet14, "Label9", 8, 342, "Utilisateur", 40);
  SpeedButton21 = bouton(this, TabSheet14, "SpeedButton21", 196, 27, 23, "↻",
                         "Raffraichir la liste des classeurs");
  SpeedButton21->SetHeight(22);
  SpeedButton38 = bouton(this, TabSheet14, "SpeedButton38", 152, 373, 33, "Abc",
                         "Renommer la collection");
  SpeedButton5 = bouton(this, TabSheet14, "SpeedButton5", 188, 373, 33, "✖",
                        "Supprimer la collection");
  for (TSpeedButton* b : {SpeedButton38, SpeedButton5}) b->SetHeight(33);
  Label109->SetBounds(130, 480, 40, 13);
  // The field the creation reads its name from. What is typed in Edit2 of the recall window is
  // copied here by the binding further down.
  Edit4 = cree<TEdit>(this, TabSheet14, "Edit4", 8, 450, 180, 21);
  SpeedButton3 = bouton(this, TabSheet14, "SpeedButton3", 192, 447, 23, "X", "Sortie sans sélection ");
  SpeedButton3->SetHeight(22);
  SpeedButton1 = bouton(this, TabSheet14, "SpeedButton1", 8, 475, 80, "Créer", "Créer");
  // The turns sit with the picture tools of the collections page.
  SpeedButton64 = bouton(this, TabSheet14, "SpeedButton64", 44, 560, 33, "↶",
                         "Rotation de 90° à gauche");
  SpeedButton59 = bouton(this, TabSheet14, "SpeedButton59", 80, 560, 33, "↷",
                         "Rotation de 90° à droite");
  for (TSpeedButton* b : {SpeedButton64, SpeedButton59}) b->SetHeight(33);

  // The context menu of the collections list repeats the rename and delete commands, so they can
  // be reached from the list itself.
  PopupMenuClasseurs = composant<TPopupMenu>(this, "PopupMenuClasseurs");
  Renommerlacollection1 = article(this, PopupMenuClasseurs->Items(), "Renommerlacollection1",
                                  "Renommer la collection");
  Supprimerlacollection1 = article(this, PopupMenuClasseurs->Items(), "Supprimerlacollection1",
                                   "Supprimer la collection");
  ListBox2->SetPopupMenu(PopupMenuClasseurs);

  Collection1 = article(this, Actions1, "Collection1", "Collection");
  Nouvellecollection1 = article(this, Collection1, "Nouvellecollection1", "Nouvelle collection");
  Renommerunecollection1 =
      article(this, Collection1, "Renommerunecollection1", "Renommer une collection");
  // The project slice binds the selection.
  article(this, Collection1, "Slectiondunecollection1", "Sélection d'une collection");
  article(this, Collection1, "Afficherlescollectionsexistantes1",
          "Afficher les collections existantes");
  article(this, Collection1, "Suppressiondunecollection1", "Suppression d'une collection");
  Mode1 = article(this, Actions1, "Version1", "Mode");  // the designed "Version1" menu
  Standard1 = article(this, Mode1, "Standard1", "Standard");
  // Both Mode entries start disabled, although their handlers are bound below; enabling them is
  // left to other code.
  Standard1->SetEnabled(false);
  Avecslectionmannequin1 = article(this, Mode1, "Avecslectionmannequin1", "Avec sélection mannequin");
  Avecslectionmannequin1->SetEnabled(false);

  // Rename panel, shown by the rename command.
  Panel5 = cree<TPanel>(this, TabSheet1, "Panel5", 232, 304, 273, 129);
  // Hidden until a rename is asked for. SpeedButton19Click hides it again when it ends or finds no
  // workbook selected, and SpeedButton5Click hides it before a delete.
  Panel5->SetVisible(false);
  // Its own name: "Label84" is the mail page's connection label.
  etiquette(this, Panel5, "Label250", 8, 8, "Classeur :", 40);
  Label85 = cree<TLabel>(this, Panel5, "Label85", 72, 8, 190, 13);
  // The automatic size is off so that a long workbook name stays within the 190 pixels given,
  // inside the 273 of the panel.
  Label85->SetAutoSize(false);
  Edit15 = cree<TEdit>(this, Panel5, "Edit15", 8, 40, 257, 21);
  // Limits the typed length only; the other rules on a name are checked by verifie_nom_classeur
  // when the rename is confirmed.
  Edit15->SetMaxLength(30);
  Edit15->SetHint("30 caratères maximum");
  SpeedButton19 = bouton(this, Panel5, "SpeedButton19", 8, 84, 120, "Renommer", "Renommer");
  SpeedButton20 = bouton(this, Panel5, "SpeedButton20", 144, 84, 120, "Annuler", "Annuler");

  // The recall window's name panel and refresh button.
  SpeedButton1820 = bouton(this, TabSheet3, "SpeedButton1820", 8, 594, 25, "↻",
                           "Raffraichir la liste des classeurs");
  Label65 = cree<TLabel>(this, TabSheet3, "Label65", 190, 570, 40, 13);
  Panel2 = cree<TPanel>(this, TabSheet3, "Panel2", 8, 200, 353, 96);
  // The name panel starts hidden; its two buttons share their handlers with the ones on the
  // collections page.
  Panel2->SetVisible(false);
  etiquette(this, Panel2, "Label66", 8, 8, "Nom de la collection", 40);
  Edit2 = cree<TEdit>(this, Panel2, "Edit2", 8, 28, 337, 21);
  SpeedButton1810 = bouton(this, Panel2, "SpeedButton1810", 8, 60, 120, "Créer", "Créer");
  SpeedButton1811 = bouton(this, Panel2, "SpeedButton1811", 140, 60, 120, "Annuler", "Annuler");

  // Photo page: the thumbnails column beside the drawing surface. The page is
  // the one shown from the start, so the first thumbnails are seen.
  PageControl15->SetActivePage(TabSheet21);
  // 259 wide: inside the page at the window's smallest width too.
  ScrollBox4 = cree<TScrollBox>(this, TabSheet21, "ScrollBox4", 490, 18, 259, 412);
  SpeedButton66 = bouton(this, TabSheet21, "SpeedButton66", 500, 436, 23, "✖", "Supprimer la photo");
  SpeedButton67 = bouton(this, TabSheet21, "SpeedButton67", 526, 436, 23, "…", "Ouvrir le dossier");
  SpeedButton1306 = bouton(this, TabSheet21, "SpeedButton1306", 552, 436, 23, "↻", "Actualiser");
  // Brings the three tools down from bouton's 25 to the 22 used for the other small square
  // buttons.
  for (TSpeedButton* b : {SpeedButton66, SpeedButton67, SpeedButton1306}) b->SetHeight(22);
  Label38 = etiquette(this, TabSheet21, "Label38", 584, 440, "00", 40);
  Label45 = etiquette(this, TabSheet21, "Label45", 620, 440, "00", 40);
  Label133 = etiquette(this, TabSheet21, "Label133", 660, 440, "Wait...", 40);
  // The waiting label and the bar below it start hidden, so they show only while other code turns
  // them on.
  Label133->SetVisible(false);
  ProgressBar4 = cree<TProgressBar>(this, TabSheet21, "ProgressBar4", 500, 462, 250, 12);
  ProgressBar4->SetVisible(false);
  Label48 = cree<TLabel>(this, TabSheet21, "Label48", 500, 480, 250, 13);
  // With a fixed width, a long text cannot stretch the label beyond its 250 pixels.
  Label48->SetAutoSize(false);
  Label48->SetCaption("...");
  Label88 = cree<TLabel>(this, TabSheet21, "Label88", 640, 522, 40, 13);
  Label90 = cree<TLabel>(this, TabSheet21, "Label90", 690, 522, 40, 13);
  Label74 = cree<TLabel>(this, TabSheet21, "Label74", 590, 544, 160, 13);
  // suit_selection writes the workbook's name here; the fixed width keeps it between 590 and 750,
  // whatever the name's length.
  Label74->SetAutoSize(false);
  Label201 = etiquette(this, TabSheet21, "Label201", 602, 566, "00", 40);
  Label39 = etiquette(this, TabSheet21, "Label39", 500, 600, "Wait...", 40);
  Label39->SetVisible(false);
  ProgressBar7 = cree<TProgressBar>(this, TabSheet21, "ProgressBar7", 545, 602, 125, 10);
  ProgressBar7->SetVisible(false);
  CheckBox14 = cree<TCheckBox>(this, TabSheet21, "CheckBox14", 500, 620, 150, 17);
  CheckBox14->SetCaption("Filtrer par Mannequin");
  // Starts hidden, yet its click is bound below, so making it visible is enough to put it to use.
  CheckBox14->SetVisible(false);

  // Video page.
  Label7 = etiquette(this, TabSheet19, "Label7", 490, 510, "0", 40);
  Label36 = etiquette(this, TabSheet19, "Label36", 600, 510, "Wait", 40);
  Label36->SetVisible(false);
  Label34 = cree<TLabel>(this, TabSheet19, "Label34", 490, 530, 257, 13);
  Label34->SetAutoSize(false);
  Label34->SetCaption("...");
  SpeedButton69 = bouton(this, TabSheet19, "SpeedButton69", 490, 585, 23, "↻", "Actualiser");
  SpeedButton60 = bouton(this, TabSheet19, "SpeedButton60", 516, 585, 23, "✖", "Supprimer la vidéo");
  SpeedButton63 = bouton(this, TabSheet19, "SpeedButton63", 542, 585, 23, "…", "Ouvrir le dossier");

  // Other documents page.
  Label134 = cree<TLabel>(this, TabSheet8, "Label134", 490, 540, 257, 13);
  Label134->SetAutoSize(false);
  Label134->SetCaption("...");
  // Right of its caption "Nombre de fichiers :" in every language.
  Label78 = etiquette(this, TabSheet8, "Label78", 625, 566, "00", 40);
  SpeedButton68 = bouton(this, TabSheet8, "SpeedButton68", 490, 585, 23, "↻", "Actualiser");
  SpeedButton35 = bouton(this, TabSheet8, "SpeedButton35", 516, 585, 23, "✖", "Supprimer le fichier");
  SpeedButton62 = bouton(this, TabSheet8, "SpeedButton62", 542, 585, 23, "…", "Ouvrir le dossier");
  for (TSpeedButton* b : {SpeedButton69, SpeedButton60, SpeedButton63, SpeedButton68, SpeedButton35,
                          SpeedButton62})
    b->SetHeight(22);

  // Mail page: the workbook's caption and folders.
  Label49 = trouve<TLabel>(this, "Label49");
  SpeedButton70 = trouve<TSpeedButton>(this, "SpeedButton70");
  SpeedButton46 = trouve<TSpeedButton>(this, "SpeedButton46");
  CheckListBox3 = trouve<TCheckListBox>(this, "CheckListBox3");

  // Archive page: its year list beside the calendar year's.
  // It follows ComboBox3's index; the archive page shows its own year list.
  ComboBox6 = cree<TComboBox>(this, TabSheet5, "ComboBox6", 8, 12, 97, 21);
  // A drop-down list allows a choice among its entries but no typing, so its text cannot be a year
  // that is not listed.
  ComboBox6->SetStyle(csDropDownList);
  ComboBox6->SetVisible(false);

  // Workstation panes (FTP page, archive page) and their file-type filter.
  PopupMenu5 = composant<TPopupMenu>(this, "PopupMenu5");
  // One row describes one filter entry: the component's name, the visible caption and the method
  // that answers the click.
  struct Filtre {
    const char* nom;
    const char* caption;
    void (TForm1::*handler)(TObject*);
  };
  // The order of the rows is the order of the entries in the menu. A new filter needs a row here
  // and a TForm1 method of the same signature; the loop below does the rest.
  const Filtre filtres[] = {
      {"Tous1", "Tous (*.*)", &TForm1::Tous1Click},
      {"Imagesbmp1", "Images (*.bmp)", &TForm1::Imagesbmp1Click},
      {"Imagesjpg1", "Images (*.jpg)", &TForm1::Imagesjpg1Click},
      {"Imagesbmpjpg1", "Images (*.bmp, *.jpg)", &TForm1::Imagesbmpjpg1Click},
      {"Vidomovavimpg1", "Vidéo (*.mov, *.avi, *.mpg)", &TForm1::Vidomovavimpg1Click},
      {"Officedocxlsppt1", "Office(*.doc;*.xls;*.ppt)", &TForm1::Officedocxlsppt1Click},
      {"Adobepsdpddai1", "Adobe(*.psd;*.pdd;*.ai)", &TForm1::Adobepsdpddai1Click},
      {"Internethtmhtmlaspphpjspjscss1", "Internet(*.htm;*.html;*.asp;*.php;*.jsp;*.js;*.css)",
       &TForm1::Internethtmhtmlaspphpjspjscss1Click},
      {"Autrespdfziprarphpjspjscss1", "Autres(*.pdf;*.zip;*.rar;*.php;*.jsp;*.js;*.css\")",
       &TForm1::Autrespdfziprarphpjspjscss1Click},
  };
  for (const Filtre& f : filtres) {
    TMenuItem* m = article(this, PopupMenu5->Items(), f.nom, f.caption);
    // The method pointer is copied into the lambda because the table is local: a captured
    // reference to its row would dangle once this method has returned, long before the first
    // click.
    m->OnClick = [this, h = f.handler](TObject* s) { (this->*h)(s); };
  }

  // The panes of the FTP, archive and mail pages.
  DriveComboBox2 = trouve<TDriveComboBox>(this, "DriveComboBox2");
  DirectoryListBox2 = trouve<TDirectoryListBox>(this, "DirectoryListBox2");
  FileListBox2 = trouve<TFileListBox>(this, "FileListBox2");
  SpeedButton104 = trouve<TSpeedButton>(this, "SpeedButton104");
  DriveComboBox3 = trouve<TDriveComboBox>(this, "DriveComboBox3");
  DirectoryListBox3 = trouve<TDirectoryListBox>(this, "DirectoryListBox3");
  FileListBox3 = trouve<TFileListBox>(this, "FileListBox3");
  SpeedButton102 = trouve<TSpeedButton>(this, "SpeedButton102");
  FileListBox4 = trouve<TFileListBox>(this, "FileListBox4");
  // The links form a chain for each pane: a drive chosen in the combo box drives the folder list,
  // and the folder list drives the file list. FileListBox4 is given no such link here.
  DriveComboBox2->SetDirList(DirectoryListBox2);
  DriveComboBox3->SetDirList(DirectoryListBox3);
  DirectoryListBox2->SetFileList(FileListBox2);
  DirectoryListBox3->SetFileList(FileListBox3);
  for (TFileListBox* f : {FileListBox2, FileListBox3, FileListBox4}) f->SetPopupMenu(PopupMenu5);

  // Outlook import mode.
  Panel18 = cree<TPanel>(this, TabSheet1, "Panel18", 240, 352, 393, 210);
  Panel18->SetVisible(false);
  Panel18->SetCaption("");
  RadioButton11 = cree<TRadioButton>(this, Panel18, "RadioButton11", 8, 44, 381, 17);
  RadioButton11->SetCaption("Ajouter les documents dans la collection en cours");
  // Adding to the current collection is the default. Choosing the other button runs
  // RadioButton12Click, which sets demande_nouveau_classeur.
  RadioButton11->SetChecked(true);
  RadioButton12 = cree<TRadioButton>(this, Panel18, "RadioButton12", 8, 68, 381, 17);
  RadioButton12->SetCaption("Création d'une nouvelle collection puis ajout des documents");
  ProgressBar11 = cree<TProgressBar>(this, Panel18, "ProgressBar11", 8, 150, 377, 16);
  ProgressBar11->SetVisible(false);
  // Sets the full scale: with a maximum of 250, a position of 125 fills half the bar.
  ProgressBar11->SetMax(250);

  // The gauge of a drop, over whichever page is shown.
  Panel23 = cree<TPanel>(this, this, "Panel23", 412, 306, 177, 65);
  Panel23->SetCaption("Importation de documents");
  Panel23->SetVisible(false);
  CGauge1 = cree<TProgressBar>(this, Panel23, "CGauge1", 8, 40, 161, 16);

  // File-type icons of the owner-drawn lists.
  ImageList4 = composant<TImageList>(this, "ImageList4");
  // The images are added in the order of k, so the number in a resource's name follows its place
  // in the list. The number is padded to two digits: k = 7 loads "icons/fichier07.png".
  for (int k = 0; k < nombre_icones; ++k) {
    char nom[32];
    // The name takes 19 characters for a two-digit k, well within the 32 of the buffer, and
    // snprintf would cut a longer one rather than write past the end.
    std::snprintf(nom, sizeof nom, "icons/fichier%02d.png", k);
    ImageList4->AddResource(nom);
  }

  // Bindings.
  ComboBox3->OnChange = [this](TObject* s) { ComboBox3Change(s); };
  ListBox2->OnClick = [this](TObject* s) { ListBox2Click(s); };
  ListBox2->OnDblClick = [this](TObject* s) { ListBox2DblClick(s); };
  Edit4->OnChange = [this](TObject* s) { Edit4Change(s); };
  // What is typed into the recall window's field is the name the creation reads.
  Edit2->OnChange = [this](TObject*) {
    if (Edit4->Text() != Edit2->Text()) Edit4->SetText(Edit2->Text());
  };
  // Both creation buttons can share one handler because the name is read from Edit4, whichever of
  // the two fields it was typed in.
  for (TSpeedButton* b : {SpeedButton1, SpeedButton1810})
    b->OnClick = [this](TObject* s) { SpeedButton1810Click(s); };
  for (TSpeedButton* b : {SpeedButton3, SpeedButton1811})
    b->OnClick = [this](TObject* s) { SpeedButton1811Click(s); };
  for (TSpeedButton* b : {SpeedButton21, SpeedButton1820})
    b->OnClick = [this](TObject* s) { SpeedButton1820Click(s); };
  // The rename has three ways in, the button, the context menu and the Collection menu, and all of
  // them end in the same handler.
  SpeedButton38->OnClick = [this](TObject* s) { Renommerlacollection1Click(s); };
  Renommerlacollection1->OnClick = [this](TObject* s) { Renommerlacollection1Click(s); };
  Renommerunecollection1->OnClick = [this](TObject* s) { Renommerlacollection1Click(s); };
  Supprimerlacollection1->OnClick = [this](TObject* s) { Supprimerlacollection1Click(s); };
  Nouvellecollection1->OnClick = [this](TObject* s) { Nouvellecollection1Click(s); };
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  SpeedButton19->OnClick = [this](TObject* s) { SpeedButton19Click(s); };
  SpeedButton20->OnClick = [this](TObject* s) { SpeedButton20Click(s); };
  for (TPanel* p : {Panel5}) {
    // All the mouse arguments are handed on, the sender included, so the handler can tell which
    // control the press came from.
    p->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      Panel5MouseDown(s, b, sh, x, y);
    };
    p->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { Panel5MouseMove(s, sh, x, y); };
  }
  // The sender must be passed on: away from the FTP and archive pages, SpeedButton104Click uses it
  // to choose between the two panes.
  for (TSpeedButton* b : {SpeedButton104, SpeedButton102})
    b->OnClick = [this](TObject* s) { SpeedButton104Click(s); };
  RadioButton12->OnClick = [this](TObject* s) { RadioButton12Click(s); };
  lie_postes();

  PageControl15->OnChange = [this](TObject* s) { PageControl15Change(s); };
  CheckBox14->OnClick = [this](TObject* s) { CheckBox14Click(s); };
  // The numbers differ on purpose of the binding: this button, 1306, runs SpeedButton1305Click.
  SpeedButton1306->OnClick = [this](TObject* s) { SpeedButton1305Click(s); };
  SpeedButton68->OnClick = [this](TObject* s) { SpeedButton68Click(s); };
  SpeedButton69->OnClick = [this](TObject* s) { SpeedButton69Click(s); };
  SpeedButton35->OnClick = [this](TObject* s) { SpeedButton35Click(s); };
  SpeedButton60->OnClick = [this](TObject* s) { SpeedButton60Click(s); };
  SpeedButton66->OnClick = [this](TObject* s) { SpeedButton66Click(s); };
  // The three folder buttons, on the photo, video and documents pages, share one handler, which
  // receives the button pressed as its sender.
  for (TSpeedButton* b : {SpeedButton62, SpeedButton63, SpeedButton67})
    b->OnClick = [this](TObject* s) { SpeedButton62Click(s); };
  SpeedButton70->OnClick = [this](TObject* s) { SpeedButton70Click(s); };
  SpeedButton46->OnClick = [this](TObject* s) { SpeedButton46Click(s); };
  SpeedButton64->OnClick = [this](TObject* s) { SpeedButton64Click(s); };
  SpeedButton59->OnClick = [this](TObject* s) { SpeedButton59Click(s); };
  ListBox1->OnDblClick = [this](TObject* s) { ListBox1DblClick(s); };
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
  ListBox7->OnDblClick = [this](TObject* s) { ListBox7DblClick(s); };
  ListBox7->OnClick = [this](TObject* s) { ListBox7Click(s); };
  TabSheet19->OnEnter = [this](TObject* s) { TabSheet19Enter(s); };
  Standard1->OnClick = [this](TObject* s) { Standard1Click(s); };
  Avecslectionmannequin1->OnClick = [this](TObject* s) { Avecslectionmannequin1Click(s); };

  // The nine owner-drawn lists: one row height, one painter each.
  using Dessin = void (TForm1::*)(TWinControl*, int, TRect, TOwnerDrawState);
  using Mesure = void (TForm1::*)(TWinControl*, int, int&);
  // Ties a list's name to its own measuring and drawing methods, so the loop below can set up
  // every list in the same way.
  struct Liste {
    const char* nom;
    Mesure mesure;
    Dessin dessin;
  };
  // A list added here must already exist under that name and have both methods on TForm1. The
  // check lists are handled through TListBox like the others.
  const Liste listes[] = {
      {"ListBox1", &TForm1::ListBox1MeasureItem, &TForm1::ListBox1DrawItem},
      {"ListBox7", &TForm1::ListBox7MeasureItem, &TForm1::ListBox7DrawItem},
      {"ListBox2", &TForm1::ListBox2MeasureItem, &TForm1::ListBox2DrawItem},
      {"ListBox3", &TForm1::ListBox3MeasureItem, &TForm1::ListBox3DrawItem},
      {"ListBox5", &TForm1::ListBox5MeasureItem, &TForm1::ListBox5DrawItem},
      {"ListBox6", &TForm1::ListBox6MeasureItem, &TForm1::ListBox6DrawItem},
      {"CheckListBox1", &TForm1::CheckListBox1MeasureItem, &TForm1::CheckListBox1DrawItem},
      {"CheckListBox2", &TForm1::CheckListBox2MeasureItem, &TForm1::CheckListBox2DrawItem},
      {"ListBox12", &TForm1::ListBox12MeasureItem, &TForm1::ListBox12DrawItem},
  };
  for (const Liste& l : listes) {
    auto* liste = trouve<TListBox>(this, l.nom);
    // Starts from the list's present height because the measuring method receives it by reference:
    // one that leaves it alone keeps the old value.
    int hauteur = liste->ItemHeight();
    (this->*l.mesure)(liste, 0, hauteur);
    liste->SetStyle(lbOwnerDrawVariable);
    // The height measured for row 0 is given to the whole list. The measuring method is called
    // once here and is not bound as an event.
    liste->SetItemHeight(hauteur);
    // As with the filters, the drawing method is copied into the lambda, since the local table is
    // gone by the time a row is painted.
    liste->OnDrawItem = [this, d = l.dessin](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
      (this->*d)(c, i, r, st);
    };
  }
}

}  // namespace ostrel
