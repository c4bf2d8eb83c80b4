// The form resource of the import/export window: both tabs, the menu, the
// dialogs and the timer, each component once with its design-time properties.
#include "librairies/FenetreArchives.h"
#include "librairies/MenuArchives.h"
#include "family/Ressource.h"
#include "pellago/TForm1.h"

namespace lib_pellago {

using ostrel::article;
using ostrel::avec_legende;
using ostrel::bouton;
using ostrel::composant;
using ostrel::cree;
using ostrel::etiquette;
using lib_commun::cree_menu_archives;

namespace {

// Adds 21 entries, 2005 to 2025, so the year at index i is 2005 + i and 2014 sits at index 9. The
// csDropDownList style limits the user to these entries. No entry is selected here; a caller that
// wants a default must set it, as cree_import does for ComboBox3.
TComboBox* annees(TComponent* o, TWinControl* p, const char* nom, int l, int t) {
  auto* c = cree<TComboBox>(o, p, nom, l, t, 80, 22);
  c->SetStyle(csDropDownList);
  for (int a = 2005; a <= 2025; ++a) c->Items()->Add(std::to_string(a));
  return c;
}

// Pairs the component name of an accessory button with the caption it shows.
struct Banque {
  const char* nom;
  const char* legende;
};
// The position in this table is the accessory number: cree_export passes it to accessoire and
// cree_import passes it to genre_accessoire. Moving a row therefore changes the number sent for
// that bank on both tabs. Ceintures, for instance, is 3.
const Banque banques_export[11] = {{"SpeedButton3", "Bottes"},      {"SpeedButton9", "Boucles"},
                                   {"SpeedButton10", "Boutons"},    {"SpeedButton11", "Ceintures"},
                                   {"SpeedButton12", "Chapeaux"},   {"SpeedButton13", "Chaussures"},
                                   {"SpeedButton14", "Colliers"},   {"SpeedButton15", "Cravattes"},
                                   {"SpeedButton16", "Foulards"},   {"SpeedButton17", "Lunettes"},
                                   {"SpeedButton18", "Noeud"}};
// Holds names alone, because the captions are read from banques_export at the same index. The two
// tables must keep the same length and order: index 3 gives SpeedButton33 here and takes the
// caption Ceintures from there.
const char* const banques_import[11] = {"SpeedButton30", "SpeedButton31", "SpeedButton32", "SpeedButton33",
                                        "SpeedButton34", "SpeedButton35", "SpeedButton36", "SpeedButton37",
                                        "SpeedButton38", "SpeedButton39", "SpeedButton40"};

}  // namespace

// Builds the whole window, and the order of the calls matters. The frame, menu and tabs come first
// because the later steps use what they leave behind, then each tab is filled, then come the
// handlers and components that depend on the filled tabs or on none.
void TForm1::cree_ressource() {
  // Declared first so that it lives until the method returns and covers every component created
  // here, including those made by the methods called below.
  TFormResourceGuard building(this);
  lib_commun::cree_cadre_archives(this, 1024, 715);
  cree_menu();
  // cree_import and cree_export use TabSheet2 and TabSheet1 at once as parents without creating
  // them, so the tabs have to exist before either call.
  lib_commun::cree_onglets_archives(this, 1024, 715);
  cree_import();
  cree_export();
  // Both buttons are created in cree_export, so these assignments must stay below that call;
  // earlier, the two fields would not yet point to buttons.
  SpeedButton47->OnClick = [this](TObject* s) { SpeedButton47Click(s); };
  SpeedButton50->OnClick = [this](TObject* s) { SpeedButton50Click(s); };
  // The first page is chosen after both tabs are filled and their OnShow handlers are attached, so
  // a handler run by this call would find its controls in place.
  PageControl1->SetActivePage(TabSheet1);
  Timer1 = composant<TTimer>(this, "Timer1");
  // The interval is in milliseconds, so Timer1Timer is due about twice a second while the timer is
  // enabled.
  Timer1->SetInterval(500);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  // These three edits are never shown by this method. The user cannot type in a hidden edit, so
  // its text serves as storage that code fills and reads.
  Edit14 = cree<TEdit>(this, this, "Edit14", 0, 0, 60, 21);
  Edit14->SetVisible(false);
  Edit2 = cree<TEdit>(this, this, "Edit2", 0, 0, 60, 21);
  Edit2->SetVisible(false);
  Edit3 = cree<TEdit>(this, this, "Edit3", 0, 0, 60, 21);
  Edit3->SetVisible(false);
  OpenDialog1 = composant<TOpenDialog>(this, "OpenDialog1");
  // A filter is made of pairs split by a bar: the text shown to the user, then the mask that is
  // applied. OpenDialog2, OpenPictureDialog1 and the two save dialogs receive no filter here.
  OpenDialog1->SetFilter("Archive (*.zip)|*.zip");
  OpenDialog2 = composant<TOpenDialog>(this, "OpenDialog2");
  OpenPictureDialog1 = composant<TOpenPictureDialog>(this, "OpenPictureDialog1");
  OpenPictureDialog2 = composant<TOpenPictureDialog>(this, "OpenPictureDialog2");
  OpenPictureDialog2->SetFilter("Bitmaps (*.bmp)|*.bmp");
  SaveDialog1 = composant<TSaveDialog>(this, "SaveDialog1");
  SavePictureDialog1 = composant<TSavePictureDialog>(this, "SavePictureDialog1");
}

// Completes the shared archive menu with this window's own entry. Accslaideenligne1, Aide1 and
// MainMenu1 are used without being created here, so cree_menu_archives has to run first. The menu
// is attached to the form last, when Paramtre1 is already in it.
void TForm1::cree_menu() {
  cree_menu_archives(this, "Accès à l'aide en ligne");
  Accslaideenligne1->OnClick = [this](TObject* s) { Accslaideenligne1Click(s); };
  Paramtre1 = article(this, Aide1, "Paramtre1", "Paramètre");
  Paramtre1->OnClick = [this](TObject* s) { Paramtre1Click(s); };
  SetMenu(MainMenu1);
}

// Fills TabSheet1 from left to right: source choice, source list, preview, transfer buttons,
// archive list, and last the floating viewer. Positions are absolute, so moving one control means
// checking its neighbours. Labels whose result is not stored in a field can still be found by name
// through their owner, the form.
void TForm1::cree_export() {
  TWinControl* t = TabSheet1;
  TabSheet1->OnShow = [this](TObject* s) { TabSheet1Show(s); };
  etiquette(this, t, "Label8", 8, 4, "Source des fichiers", 140, 16);
  GroupBox2 = avec_legende(cree<TGroupBox>(this, t, "GroupBox2", 8, 22, 140, 230), "Dossier source");
  // champ points to the form's field rather than holding its value, since the field is still to be
  // filled: the loop below creates the button and stores it through this pointer.
  struct Source {
    TRadioButton** champ;
    const char* nom;
    const char* legende;
  };
  // The order of the rows is the order on screen, from top to bottom.
  const Source sources[] = {{&RadioButton9, "RadioButton9", "Image"},
                            {&RadioButton10, "RadioButton10", "Accessoire"},
                            {&RadioButton11, "RadioButton11", "Canevas"},
                            {&RadioButton17, "RadioButton17", "Garde-Robe"},
                            {&RadioButton12, "RadioButton12", "Mannequin"},
                            {&RadioButton14, "RadioButton14", "Tissu"},
                            {&RadioButton13, "RadioButton13", "Motif"},
                            {&RadioButton3, "RadioButton3", "Autre"}};
  int y = 20;
  for (const Source& s : sources) {
    *s.champ = avec_legende(cree<TRadioButton>(this, GroupBox2, s.nom, 10, y, 110, 20), s.legende);
    // Only "Image" and "Autre" are offered; the banks are kept for later.
    (*s.champ)->SetEnabled(*s.champ == RadioButton9 || *s.champ == RadioButton3);
    // Buttons are 20 high, so a step of 24 leaves a gap of 4. The eighth one starts at 20 + 7 * 24
    // = 188 and ends at 208, inside the group's height of 230.
    y += 24;
  }
  // Checked before OnClick is attached, so showing the initial choice cannot run
  // RadioButton9Click.
  RadioButton9->SetChecked(true);
  RadioButton9->OnClick = [this](TObject* s) { RadioButton9Click(s); };
  RadioButton3->OnClick = [this](TObject* s) { RadioButton3Click(s); };
  // This array copies the pointers out of the fields, so it must come after the loop that fills
  // them. The second value is the folder handed to liste_banque and is not always the caption: the
  // button reading Canevas lists Canvas, and Motif lists Motifs.
  const std::pair<TRadioButton*, const char*> banques[] = {{RadioButton11, "Canvas"},
                                                           {RadioButton12, "Mannequins"},
                                                           {RadioButton13, "Motifs"},
                                                           {RadioButton14, "Tissu"},
                                                           {RadioButton17, "Garde-Robe"}};
  for (const auto& [bouton_banque, dossier] : banques) {
    // The handler runs long after this loop has ended, so it captures its own string by value
    // instead of a reference to a loop variable.
    const std::string relatif = dossier;
    bouton_banque->OnClick = [this, relatif](TObject*) {
      // SpeedButton46 is created further down, which is fine because the field is read through
      // this at click time, not when the handler is attached.
      SpeedButton46->SetEnabled(false);
      liste_banque(relatif, true);
    };
    // Panel1 acts as a fly-out: moving over RadioButton10 opens it, and moving over these buttons,
    // the group, the source list or the preview closes it. A new control beside the panel needs
    // the same handler if it is to close it too.
    bouton_banque->OnMouseMove = [this](TObject*, TShiftState, int, int) { Panel1->SetVisible(false); };
  }
  // Clicking the Accessoire choice itself opens accessory 0, Bottes; the buttons in Panel1 then
  // select the other numbers.
  RadioButton10->OnClick = [this](TObject*) {
    SpeedButton46->SetEnabled(false);
    accessoire(0);
  };
  RadioButton10->OnMouseMove = [this](TObject*, TShiftState, int, int) {
    // Left 152 puts the panel 4 pixels to the right of the group, which ends at 8 + 140 = 148. The
    // position and height repeat those given when Panel1 is created, so change both places
    // together.
    Panel1->SetBounds(152, 40, Panel1->Width(), 281);
    Panel1->SetVisible(true);
  };
  GroupBox2->OnMouseMove = [this](TObject*, TShiftState, int, int) { Panel1->SetVisible(false); };
  // Top 188 is the row of the eighth choice, Autre, so the button stands beside it. It starts
  // disabled, and the bank handlers above disable it again.
  SpeedButton46 = bouton(this, GroupBox2, "SpeedButton46", 110, 188, 24, 22, "...");
  SpeedButton46->SetEnabled(false);
  SpeedButton46->OnClick = [this](TObject* s) { SpeedButton46Click(s); };
  // The size follows from the buttons inside: the eleventh starts at 4 + 25 * 10 = 254 and ends at
  // 277, leaving a margin of 4 in a height of 281. The width is 4 + 92 + 4 = 100.
  Panel1 = cree<TPanel>(this, t, "Panel1", 152, 40, 100, 281);
  Panel1->SetVisible(false);
  for (int k = 0; k < 11; ++k) {
    auto* b = bouton(this, Panel1, banques_export[k].nom, 4, 4 + 25 * k, 92, 23, banques_export[k].legende);
    // Speed buttons with the same non-zero GroupIndex and the same parent exclude one another, so
    // one bank at a time stays pressed.
    b->SetGroupIndex(1);
    // k is captured by value so that each button keeps its own number; a reference would point to
    // a loop variable that no longer exists when the click comes.
    b->OnClick = [this, k](TObject*) { accessoire(k); };
  }
  etiquette(this, t, "Label25", 8, 262, "Collection en cours ->", 140, 16);
  Label26 = etiquette(this, t, "Label26", 8, 280, "Utilisateur", 140, 16);
  ComboBox1 = cree<TComboBox>(this, t, "ComboBox1", 8, 300, 140, 22);
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  CheckBox7 = avec_legende(cree<TCheckBox>(this, t, "CheckBox7", 8, 332, 62, 20), "Année");
  CheckBox7->OnClick = [this](TObject* s) { CheckBox7Click(s); };
  ComboBox2 = annees(this, t, "ComboBox2", 72, 330);
  // The year list starts disabled, in step with the unticked Année box beside it.
  ComboBox2->SetEnabled(false);
  ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };

  Label20 = etiquette(this, t, "Label20", 160, 4, "0", 60, 16);
  CheckBox2 = avec_legende(cree<TCheckBox>(this, t, "CheckBox2", 230, 2, 60, 20), "Tout");
  CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
  CheckListBox3 = cree<TCheckListBox>(this, t, "CheckListBox3", 160, 22, 230, 430);
  // Selecting a row and ticking its box are separate events, hence two handlers: OnClick follows
  // the selection, OnClickCheck a change of the tick.
  CheckListBox3->OnClick = [this](TObject* s) { CheckListBox3Click(s); };
  CheckListBox3->OnClickCheck = [this](TObject* s) { CheckListBox3ClickCheck(s); };
  CheckListBox3->OnMouseMove = [this](TObject*, TShiftState, int, int) { Panel1->SetVisible(false); };
  UpDown2 = cree<TUpDown>(this, t, "UpDown2", 392, 22, 17, 40);
  UpDown2->SetMin(0);
  UpDown2->SetMax(4000);
  // The second argument tells which arrow was pressed, so the handler can know the direction
  // without comparing positions.
  UpDown2->OnClick = [this](TObject* s, TUDBtnType b) { UpDown2Click(s, b); };
  etiquette(this, t, "Label27", 160, 460, "Fichier", 50, 16);
  Label28 = etiquette(this, t, "Label28", 228, 460, "...", 184, 16);  // clear of " Schedario "

  Image3 = cree<TImage>(this, t, "Image3", 414, 22, 282, 390);
  Image3->SetProportional(true);  // fitted and centred, as the thumbnails
  Image3->SetCenter(true);
  // Stretch lets a small picture grow to the frame and Proportional keeps its ratio. With Stretch
  // alone, each picture would be forced to 282 by 390 and distorted.
  Image3->SetStretch(true);
  Image3->OnMouseMove = [this](TObject*, TShiftState, int, int) { Panel1->SetVisible(false); };
  Label30 = etiquette(this, t, "Label30", 414, 418, "", 282, 16);
  Label31 = etiquette(this, t, "Label31", 414, 436, "", 282, 16);
  SpeedButton41 = bouton(this, t, "SpeedButton41", 414, 458, 60, 23, "Zoom");
  SpeedButton41->OnClick = [this](TObject* s) { SpeedButton41Click(s); };
  SpeedButton48 = bouton(this, t, "SpeedButton48", 478, 458, 60, 23, "1:1");
  SpeedButton48->OnClick = [this](TObject* s) { SpeedButton48Click(s); };
  // This button and SpeedButton50 start hidden, and their OnClick handlers are attached in
  // cree_ressource after this method returns. The row advances by 64: 414, 478, 542, 606.
  SpeedButton47 = bouton(this, t, "SpeedButton47", 542, 458, 60, 23, "1:1");
  SpeedButton50 = bouton(this, t, "SpeedButton50", 606, 458, 60, 23, "1:1");
  SpeedButton50->SetVisible(false);
  SpeedButton47->SetVisible(false);

  SpeedButton4 = bouton(this, t, "SpeedButton4", 704, 120, 36, 25, ">");
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton5 = bouton(this, t, "SpeedButton5", 704, 150, 36, 25, ">>");
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  SpeedButton21 = bouton(this, t, "SpeedButton21", 704, 190, 36, 25, "<");
  SpeedButton21->OnClick = [this](TObject* s) { SpeedButton21Click(s); };
  SpeedButton7 = bouton(this, t, "SpeedButton7", 704, 220, 36, 25, "<<");
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  // Both check lists are empty while the window is being built, so there is nothing to transfer
  // yet. The loop has to follow the creation of all four buttons.
  for (TSpeedButton* b : {SpeedButton21, SpeedButton7, SpeedButton4, SpeedButton5}) b->SetEnabled(false);

  // A plain group box in spite of its component name, kept in a local because it serves here as a
  // parent. Radio buttons exclude one another within one parent, so this pair is independent of
  // the source choices in GroupBox2.
  auto* groupe = avec_legende(cree<TGroupBox>(this, t, "RadioGroup1", 746, 4, 262, 46), "Destination");
  RadioButton15 = avec_legende(cree<TRadioButton>(this, groupe, "RadioButton15", 8, 18, 110, 20), "Archive (ZIP)");
  RadioButton15->SetChecked(true);
  RadioButton16 = avec_legende(cree<TRadioButton>(this, groupe, "RadioButton16", 130, 18, 110, 20), "Archive (RAR)");
  // With RAR disabled, a click cannot move the choice away from ZIP.
  RadioButton16->SetEnabled(false);
  Label5 = etiquette(this, t, "Label5", 746, 58, "Nom :", 40, 16);
  Edit1 = cree<TEdit>(this, t, "Edit1", 790, 54, 190, 22);
  SpeedButton28 = bouton(this, t, "SpeedButton28", 984, 54, 24, 22, "x");
  SpeedButton28->OnClick = [this](TObject* s) { SpeedButton28Click(s); };
  Label7 = etiquette(this, t, "Label7", 746, 82, "Archive : ", 60, 16);
  Label4 = etiquette(this, t, "Label4", 806, 82, "...", 202, 16);
  Label22 = etiquette(this, t, "Label22", 746, 100, "0", 60, 16);
  CheckListBox1 = cree<TCheckListBox>(this, t, "CheckListBox1", 746, 120, 245, 300);
  CheckListBox1->OnClick = [this](TObject* s) { CheckListBox1Click(s); };
  UpDown3 = cree<TUpDown>(this, t, "UpDown3", 992, 120, 17, 40);
  UpDown3->SetMin(0);
  UpDown3->SetMax(4000);
  UpDown3->OnClick = [this](TObject* s, TUDBtnType b) { UpDown3Click(s, b); };
  SpeedButton22 = bouton(this, t, "SpeedButton22", 992, 166, 17, 23, "Z");
  SpeedButton22->OnClick = [this](TObject* s) { SpeedButton22Click(s); };
  CheckBox8 = avec_legende(cree<TCheckBox>(this, t, "CheckBox8", 746, 428, 20, 20), "");
  CheckBox8->OnClick = [this](TObject* s) { CheckBox8Click(s); };
  ComboBox4 = cree<TComboBox>(this, t, "ComboBox4", 770, 426, 170, 22);
  ComboBox4->SetStyle(csDropDownList);
  // Adds eight entries, from 100 down to 30, so the quality at index i is 100 - 10 * i: index 3
  // reads 70%. ComboBox9 on the import tab is filled by the same loop; keep the two alike.
  for (int q = 100; q >= 30; q -= 10) ComboBox4->Items()->Add("Compression JPG (" + std::to_string(q) + "%)");
  // Selected before OnChange is attached, so the starting value of 100% cannot run
  // ComboBox4Change.
  ComboBox4->SetItemIndex(0);
  ComboBox4->SetEnabled(false);
  ComboBox4->OnChange = [this](TObject* s) { ComboBox4Change(s); };
  Label39 = etiquette(this, t, "Label39", 944, 430, "(Haute)", 64, 16);
  SpeedButton19 = bouton(this, t, "SpeedButton19", 746, 458, 126, 26, "Nouveau");
  SpeedButton19->OnClick = [this](TObject* s) { SpeedButton19Click(s); };
  SpeedButton6 = bouton(this, t, "SpeedButton6", 876, 458, 132, 26, "Créer l'archive");
  SpeedButton6->SetEnabled(false);
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  SpeedButton29 = bouton(this, t, "SpeedButton29", 746, 490, 126, 26, "Accéder aux archives");
  SpeedButton29->OnClick = [this](TObject* s) { SpeedButton29Click(s); };
  SpeedButton24 = bouton(this, t, "SpeedButton24", 876, 490, 132, 26, "Expédier l'archive");
  SpeedButton24->SetEnabled(false);
  SpeedButton24->OnClick = [this](TObject* s) { SpeedButton24Click(s); };
  CGauge1 = cree<TProgressBar>(this, t, "CGauge1", 746, 524, 262, 16);
  // The full bar is 250, not 100, so progress has to be scaled to that: half done is position 125.
  CGauge1->SetMax(250);
  CGauge1->SetVisible(false);
  Label56 = etiquette(this, t, "Label56", 746, 544, "Wait", 100, 16);
  Label56->SetVisible(false);
  ProgressBar4 = cree<TProgressBar>(this, t, "ProgressBar4", 160, 480, 230, 14);
  ProgressBar4->SetEnabled(false);
  SpeedButton25 = bouton(this, t, "SpeedButton25", 746, 600, 126, 26, "?");
  SpeedButton25->OnClick = [this](TObject* s) { SpeedButton25Click(s); };
  SpeedButton111 = bouton(this, t, "SpeedButton111", 876, 600, 132, 26, "Sortie");
  SpeedButton111->OnClick = [this](TObject* s) { SpeedButton111Click(s); };

  // A viewer that floats over the tab, hidden until it is needed. It can be dragged with the left
  // button, and a plain click on it closes it, as does the Fermer button through its own handler.
  PageControl2 = cree<TPageControl>(this, t, "PageControl2", 128, 5, 385, 588);
  PageControl2->SetVisible(false);
  TabSheet3 = composant<TTabSheet>(this, "TabSheet3");
  // The page joins its page control through this call, since composant takes no parent, unlike
  // cree.
  TabSheet3->SetPageControl(PageControl2);
  TabSheet3->SetCaption("Visuel de l'image");
  Image5 = cree<TImage>(this, TabSheet3, "Image5", 0, 0, 375, 520);
  Image5->SetProportional(true);  // fitted and centred, as the thumbnails
  Image5->SetCenter(true);
  Image5->SetStretch(true);
  SpeedButton26 = bouton(this, TabSheet3, "SpeedButton26", 290, 526, 80, 24, "Fermer");
  SpeedButton26->OnClick = [this](TObject* s) { SpeedButton26Click(s); };
  // Starts a possible drag: remembers where inside the control the press fell and assumes a plain
  // click until a move proves otherwise.
  PageControl2->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
    point_x_ = x;
    point_y_ = y;
    deplace_ = false;
  };
  PageControl2->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
    // Moves also arrive while no button is held; without this test the viewer would follow the
    // pointer whenever it passed over.
    if (!(shift & ssLeft)) return;
    // x and y are relative to the control, so the shift is the distance from the pressed point.
    // Pressed at x 100 with Left at 128, a move to x 130 gives 128 + 130 - 100 = 158. The control
    // is then back under the pointer at x 100, which is why point_x_ and point_y_ are not updated
    // during the drag.
    PageControl2->SetBounds(PageControl2->Left() + x - point_x_, PageControl2->Top() + y - point_y_,
                            PageControl2->Width(), PageControl2->Height());
    deplace_ = true;
  };
  PageControl2->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
    // Without the flag, letting go at the end of a drag would close the viewer that was just
    // moved.
    if (!deplace_) PageControl2->SetVisible(false);
  };
}

// Fills TabSheet2 in the same way as cree_export does the other tab: source and list on the left,
// preview and compression in the middle, destination on the right. The progress bars and the
// floating viewer are left to cree_import_suite.
void TForm1::cree_import() {
  TWinControl* t = TabSheet2;
  TabSheet2->OnShow = [this](TObject* s) { TabSheet2Show(s); };
  etiquette(this, t, "Label9", 8, 4, "Source des fichiers", 140, 16);
  auto* source = avec_legende(cree<TGroupBox>(this, t, "RadioGroup2", 8, 22, 300, 120), "Source");
  RadioButton4 = avec_legende(cree<TRadioButton>(this, source, "RadioButton4", 8, 18, 285, 20), "Archive ( ZIP )");
  RadioButton4->SetChecked(true);
  RadioButton19 = avec_legende(cree<TRadioButton>(this, source, "RadioButton19", 8, 42, 285, 20),
                               "Image ( JPG / BMP / RAW )");
  RadioButton20 = avec_legende(cree<TRadioButton>(this, source, "RadioButton20", 8, 66, 285, 20),
                               "Vidéo ( AVI / MPEG / MPG / WMV / MOV.. )");
  RadioButton21 = avec_legende(cree<TRadioButton>(this, source, "RadioButton21", 8, 90, 285, 20), "Tous (*.*)");
  etiquette(this, t, "Label23", 8, 150, "Ouvrir ->", 60, 16);
  SpeedButton8 = bouton(this, t, "SpeedButton8", 70, 146, 80, 23, "Fichier");
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  etiquette(this, t, "Label6", 8, 176, "Fichier :", 86, 16);
  Label1 = etiquette(this, t, "Label1", 96, 176, "...", 130, 16);
  CheckBox1 = avec_legende(cree<TCheckBox>(this, t, "CheckBox1", 230, 176, 60, 20), "Tout");
  // Ticked before OnClick is attached, so the default does not run CheckBox1Click while
  // CheckListBox2 does not yet exist.
  CheckBox1->SetChecked(true);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  Label16 = etiquette(this, t, "Label16", 292, 176, "0", 40, 16);
  CheckListBox2 = cree<TCheckListBox>(this, t, "CheckListBox2", 8, 198, 300, 300);
  CheckListBox2->OnClick = [this](TObject* s) { CheckListBox2Click(s); };
  CheckListBox2->OnClickCheck = [this](TObject* s) { CheckListBox2ClickCheck(s); };
  CheckListBox2->OnDblClick = [this](TObject* s) { CheckListBox2DblClick(s); };
  Label12 = etiquette(this, t, "Label12", 8, 504, "...", 300, 16);
  SpeedButton2 = bouton(this, t, "SpeedButton2", 312, 240, 36, 25, ">");
  SpeedButton1 = bouton(this, t, "SpeedButton1", 312, 270, 36, 25, ">>");
  SpeedButton2->SetEnabled(false);
  SpeedButton1->SetEnabled(false);
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  ScrollBox1 = cree<TScrollBox>(this, t, "ScrollBox1", 352, 22, 290, 396);
  // At 284 by 390 the picture fits in the 290 by 396 scroll box, so scrolling comes into play once
  // the picture is made larger.
  Image1 = cree<TImage>(this, ScrollBox1, "Image1", 0, 0, 284, 390);
  Image1->SetProportional(true);  // fitted and centred, as the thumbnails
  Image1->SetCenter(true);
  Image1->SetStretch(true);
  SpeedButton42 = bouton(this, t, "SpeedButton42", 352, 424, 60, 23, "Zoom");
  SpeedButton42->OnClick = [this](TObject* s) { SpeedButton42Click(s); };
  SpeedButton51 = bouton(this, t, "SpeedButton51", 416, 424, 40, 23, "<");
  SpeedButton52 = bouton(this, t, "SpeedButton52", 460, 424, 40, 23, ">");
  SpeedButton51->SetEnabled(false);
  SpeedButton52->SetEnabled(false);
  SpeedButton51->OnClick = [this](TObject* s) { SpeedButton51Click(s); };
  SpeedButton52->OnClick = [this](TObject* s) { SpeedButton52Click(s); };
  CheckBox4 = avec_legende(cree<TCheckBox>(this, t, "CheckBox4", 352, 454, 20, 20), "");
  CheckBox4->OnClick = [this](TObject* s) { CheckBox4Click(s); };
  ComboBox9 = cree<TComboBox>(this, t, "ComboBox9", 376, 452, 170, 22);
  ComboBox9->SetStyle(csDropDownList);
  for (int q = 100; q >= 30; q -= 10) ComboBox9->Items()->Add("Compression JPG (" + std::to_string(q) + "%)");
  ComboBox9->SetItemIndex(0);
  ComboBox9->SetEnabled(false);
  ComboBox9->OnChange = [this](TObject* s) { ComboBox9Change(s); };
  Label41 = etiquette(this, t, "Label41", 550, 456, "(Haute)", 80, 16);
  auto* action = avec_legende(cree<TGroupBox>(this, t, "RadioGroup3", 352, 480, 290, 46), "Action");
  RadioButton22 = avec_legende(cree<TRadioButton>(this, action, "RadioButton22", 8, 18, 120, 20), "Importer");
  RadioButton22->SetChecked(true);
  RadioButton23 = avec_legende(cree<TRadioButton>(this, action, "RadioButton23", 140, 18, 120, 20), "Déplacer");
  // Importer therefore stays the selected action as long as nothing enables this button.
  RadioButton23->SetEnabled(false);

  etiquette(this, t, "Label11", 650, 4, "Destination des fichiers à importer", 360, 16);
  ComboBox3 = annees(this, t, "ComboBox3", 650, 22);
  // 2014 is one of the entries added by annees. Giving the default as text keeps it right if the
  // first year of the list changes, which an index of 9 would not.
  ComboBox3->SetText("2014");
  ComboBox3->SetEnabled(false);
  ComboBox3->OnChange = [this](TObject* s) { ComboBox3Change(s); };
  CheckBox6 = avec_legende(cree<TCheckBox>(this, t, "CheckBox6", 734, 24, 20, 20), "");
  CheckBox6->OnClick = [this](TObject* s) { CheckBox6Click(s); };
  GroupBox1 = avec_legende(cree<TGroupBox>(this, t, "GroupBox1", 650, 50, 200, 200), "Dossier de destination");
  // Hiding the group hides the radio buttons inside it as well. They are still created, so their
  // fields are valid for code that reads or checks them.
  GroupBox1->SetVisible(false);
  struct Destination {
    TRadioButton** champ;
    const char* nom;
    const char* legende;
  };
  // The same choices as the source list of the export tab, without Autre. The order also fixes the
  // numbers used further down for destination_banque.
  const Destination destinations[] = {{&RadioButton5, "RadioButton5", "Image"},
                                      {&RadioButton6, "RadioButton6", "Accessoire"},
                                      {&RadioButton1, "RadioButton1", "Canevas"},
                                      {&RadioButton18, "RadioButton18", "Garde-Robe"},
                                      {&RadioButton2, "RadioButton2", "Mannequin"},
                                      {&RadioButton8, "RadioButton8", "Tissu"},
                                      {&RadioButton7, "RadioButton7", "Motif"}};
  int y = 20;
  for (const Destination& d : destinations) {
    *d.champ = avec_legende(cree<TRadioButton>(this, GroupBox1, d.nom, 10, y, 150, 20), d.legende);
    // Seven rows end at 20 + 6 * 24 + 20 = 184, within the group's height of 200.
    y += 24;
  }
  RadioButton5->OnClick = [this](TObject* s) { RadioButton5Click(s); };
  // The result is not kept in a field, so other code has to look this box up by its name.
  avec_legende(cree<TCheckBox>(this, t, "CheckBox3", 860, 50, 140, 20), "automatique");
  auto* bancs = cree<TPanel>(this, t, "Panel2", 860, 76, 100, 281);
  bancs->SetVisible(false);
  for (int k = 0; k < 11; ++k) {
    // The name comes from the import table and the caption from the export one, at the same index.
    auto* b = bouton(this, bancs, banques_import[k], 4, 4 + 25 * k, 92, 23, banques_export[k].legende);
    // Group 2 sets these buttons apart from the export banks, which use group 1.
    b->SetGroupIndex(2);
    b->OnClick = [this, k](TObject*) { genre_accessoire(k); };
  }
  // The bank destinations are offered hidden and disabled, as the layout keeps them.
  const std::pair<TRadioButton*, int> banques[] = {{RadioButton6, 2}, {RadioButton1, 3}, {RadioButton18, 4},
                                                   {RadioButton2, 5}, {RadioButton8, 6}, {RadioButton7, 7}};
  // The numbers follow the rows of the destination list counted from 1: Accessoire, the second
  // row, is 2 and Motif, the seventh, is 7. Image would be 1 but has its own handler,
  // RadioButton5Click. The capture n = n gives each handler its own copy.
  for (const auto& [bouton_banque, n] : banques) {
    bouton_banque->SetEnabled(false);
    bouton_banque->OnClick = [this, n = n](TObject*) { destination_banque(n); };
  }
  etiquette(this, t, "Label72", 650, 260, "Collection en cours ->", 140, 16);
  Label76 = etiquette(this, t, "Label76", 790, 260, "...", 200, 16);
  ComboBox5 = cree<TComboBox>(this, t, "ComboBox5", 650, 280, 200, 22);
  ComboBox5->SetStyle(csDropDownList);
  ComboBox5->OnChange = [this](TObject* s) { ComboBox5Change(s); };
  CheckBox5 = avec_legende(cree<TCheckBox>(this, t, "CheckBox5", 834, 280, 182, 20), "Redimensionner L470/H650");
  CheckBox5->SetEnabled(false);
  etiquette(this, t, "Label13", 650, 308, "Fichier :", 86, 16);
  Label18 = etiquette(this, t, "Label18", 740, 308, "0", 60, 16);
  ListBox1 = cree<TListBox>(this, t, "ListBox1", 650, 328, 300, 250);
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
  Label14 = etiquette(this, t, "Label14", 650, 580, "...", 300, 16);
  SpeedButton27 = bouton(this, t, "SpeedButton27", 954, 328, 50, 23, "X");
  SpeedButton20 = bouton(this, t, "SpeedButton20", 954, 356, 50, 23, "XX");
  SpeedButton27->SetEnabled(false);
  SpeedButton20->SetEnabled(false);
  SpeedButton27->OnClick = [this](TObject* s) { SpeedButton27Click(s); };
  SpeedButton20->OnClick = [this](TObject* s) { SpeedButton20Click(s); };
  UpDown4 = cree<TUpDown>(this, t, "UpDown4", 954, 386, 17, 40);
  UpDown4->SetMin(0);
  UpDown4->SetMax(4000);
  UpDown4->OnClick = [this](TObject* s, TUDBtnType b) { UpDown4Click(s, b); };
  // The collection preview sits where the hidden destination group would be.
  Image2 = cree<TImage>(this, t, "Image2", 650, 50, 150, 205);
  Image2->SetProportional(true);  // fitted and centred, as the thumbnails
  Image2->SetCenter(true);
  Image2->SetStretch(true);
  // Continues the row under the preview: SpeedButton52 ends at 460 + 40 = 500, so this one starts
  // at 504.
  SpeedButton43 = bouton(this, t, "SpeedButton43", 504, 424, 60, 23, "Zoom");
  SpeedButton43->OnClick = [this](TObject* s) { SpeedButton43Click(s); };
  SpeedButton49 = bouton(this, t, "SpeedButton49", 746, 600, 126, 26, "?");
  SpeedButton49->OnClick = [this](TObject* s) { SpeedButton49Click(s); };
  cree_import_suite();
  SpeedButton45 = bouton(this, t, "SpeedButton45", 876, 600, 132, 26, "Sortie");
  // Both Sortie buttons share one handler, so leaving the window behaves the same from either tab.
  SpeedButton45->OnClick = [this](TObject* s) { SpeedButton111Click(s); };
}

// Second half of the import tab, called from cree_import. It depends on TabSheet2 alone among the
// components, and adds the progress display and the floating viewer.
void TForm1::cree_import_suite() {
  TWinControl* t = TabSheet2;
  UpDown1 = cree<TUpDown>(this, t, "UpDown1", 312, 300, 36, 20);
  UpDown1->SetOrientation(udHorizontal);
  UpDown1->SetMin(0);
  UpDown1->SetMax(4000);
  UpDown1->OnClick = [this](TObject* s, TUDBtnType b) { UpDown1Click(s, b); };
  ProgressBar2 = cree<TProgressBar>(this, t, "ProgressBar2", 8, 524, 300, 14);
  // Counts to 250 like CGauge1, whereas ProgressBar3 below counts to 100; a value computed for one
  // does not suit the other.
  ProgressBar2->SetMax(250);
  ProgressBar2->SetVisible(false);
  Label35 = etiquette(this, t, "Label35", 8, 542, "Wait", 50, 16);
  Label36 = etiquette(this, t, "Label36", 60, 542, "0", 50, 16);
  Label37 = etiquette(this, t, "Label37", 112, 542, "/", 12, 16);
  Label38 = etiquette(this, t, "Label38", 126, 542, "0", 50, 16);
  // Placed end to end, the four labels read as one line, "Wait 0 / 0", so they are hidden together
  // and should be shown together.
  for (TLabel* l : {Label35, Label36, Label37, Label38}) l->SetVisible(false);
  Label34 = etiquette(this, t, "Label34", 8, 560, "Wait", 60, 16);
  Label34->SetVisible(false);
  ProgressBar3 = cree<TProgressBar>(this, t, "ProgressBar3", 312, 330, 36, 12);
  ProgressBar3->SetMax(100);
  ProgressBar3->SetEnabled(false);
  ProgressBar5 = cree<TProgressBar>(this, t, "ProgressBar5", 352, 530, 290, 12);
  ProgressBar5->SetVisible(false);
  PageControl3 = cree<TPageControl>(this, t, "PageControl3", 152, 5, 385, 588);
  TabSheet4 = composant<TTabSheet>(this, "TabSheet4");
  TabSheet4->SetPageControl(PageControl3);
  TabSheet4->SetCaption("Visuel de l'image");
  Image8 = cree<TImage>(this, TabSheet4, "Image8", 4, 4, 352, 487);
  Image8->SetProportional(true);  // fitted and centred, as the thumbnails
  Image8->SetCenter(true);
  Image8->SetStretch(true);
  SpeedButton44 = bouton(this, TabSheet4, "SpeedButton44", 4, 500, 80, 23, "Fermer");
  SpeedButton44->OnClick = [this](TObject* s) { SpeedButton44Click(s); };
  // Hidden once its page, picture and button are in place; the viewer has to be made visible
  // before it can be used.
  PageControl3->SetVisible(false);
  // The page and its picture cover the page control: a press lands on them.
  for (TControl* c : std::initializer_list<TControl*>{PageControl3, TabSheet4, Image8}) {
    // The coordinates belong to whichever of the three controls took the press. Only the
    // difference from later moves on that same control is used, so the offset of Image8 inside its
    // page does not matter. These fields are separate from those of the export viewer, so the two
    // drags do not mix.
    c->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
      zoom_x_ = x;
      zoom_y_ = y;
      zoom_deplace_ = false;
    };
    c->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
      if (!(shift & ssLeft)) return;
      // The whole page control moves even when the picture was pressed. Pressed at y 40 with Top
      // at 5, a move to y 30 gives 5 + 30 - 40 = -5.
      PageControl3->SetBounds(PageControl3->Left() + x - zoom_x_, PageControl3->Top() + y - zoom_y_,
                              PageControl3->Width(), PageControl3->Height());
      zoom_deplace_ = true;
    };
    c->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
      // A press and release with no move between them closes the viewer. SpeedButton44 is not in
      // the list above, so it reacts through its own click handler alone.
      if (!zoom_deplace_) PageControl3->SetVisible(false);
    };
  }
}

}  // namespace lib_pellago
