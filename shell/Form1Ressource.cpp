// The form resource of the main window: every designed component with its
// name, parent, bounds, design-time properties and event bindings.
#include "shell/Ressource.h"
#include "shell/TForm1.h"

namespace ostrel {


void TForm1::cree_ressource() {
  SetName("Form1");
  SetCaption("Ostrel version 2");
  SetClientSize(1002, 677);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetShowHint(true);

  cree_ressource_menus();

  PageControl2 = cree<TPageControl>(this, this, "PageControl2", 0, 0, 1002, 677);
  PageControl2->SetAlign(alClient);
  PageControl2->SetMultiLine(true);
  TabSheet1 = feuille(this, PageControl2, "TabSheet1", "Accès aux collections");
  TabSheet2 = feuille(this, PageControl2, "TabSheet2", "Expédition par Email");
  TabSheet5 = feuille(this, PageControl2, "TabSheet5", "Archivage / Désarchivage");
  TabSheet9 =
      feuille(this, PageControl2, "TabSheet9", "Accès à l'outil de transfert sur serveur FTP");

  cree_ressource_collections();
  cree_ressource_mail();
  cree_ressource_archivage();
  cree_ressource_ftp();
  cree_ressource_classeurs();
  cree_ressource_editeur();

  Edit1 = cree<TEdit>(this, this, "Edit1", 0, 0, 121, 21);
  Edit1->SetVisible(false);

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TForm1::cree_ressource_menus() {
  MainMenu1 = new TMainMenu(this);
  MainMenu1->SetName("MainMenu1");
  TMenuItem* racine = MainMenu1->Items();
  Rappel1 = article(this, racine, "Rappel1", "Projet");
  Actions1 = article(this, racine, "Actions1", "Actions");
  ModeVision1 = article(this, Actions1, "ModeVision1", "Personnaliser");
  ModeMenuImages1 = article(this, ModeVision1, "ModeMenuImages1", "Mode Menu/Images");
  ModeMenuImages1->SetChecked(true);
  ModeMenuImages1->SetEnabled(false);
  ModeMenu1 = article(this, ModeVision1, "ModeMenu1", "Mode Menu");
  ModeMenu1->SetEnabled(false);
  SupprimerlhistoriquedesserveursFTP1 = article(
      this, Actions1, "SupprimerlhistoriquedesserveursFTP1", "Supprimer l'historique des serveurs FTP");
  SupprimerlhistoriquedesserveursFTP1->OnClick = [this](TObject* s) {
    SupprimerlhistoriquedesserveursFTP1Click(s);
  };
  SortiedeVELMORA1 = article(this, Actions1, "SortiedeVELMORA1", "Sortie de Ostrel");
  SortiedeVELMORA1->OnClick = [this](TObject* s) { SortiedeVELMORA1Click(s); };
  Duplications1 = article(this, racine, "Duplications1", "Import / Export");
  Outils1 = article(this, racine, "Outils1", "Outils");
  Accsmenu1 = article(this, Outils1, "Accsmenu1", "Accès menu");
  Accsmenu1->SetChecked(true);
  Accsmenu1->OnClick = [this](TObject* s) { Accsmenu1Click(s); };
  Accsonglet1 = article(this, Outils1, "Accsonglet1", "Accès onglet");
  Accsonglet1->OnClick = [this](TObject* s) { Accsonglet1Click(s); };
  Positiononglet1 = article(this, Outils1, "Positiononglet1", "Position onglet");
  Positiononglet1->OnClick = [this](TObject* s) { Positiononglet1Click(s); };
  Accsauxcollections1 = article(this, Outils1, "Accsauxcollections1", "Accès aux collections");
  Accsauxcollections1->OnClick = [this](TObject* s) { Accsauxcollections1Click(s); };
  Accsloutildexpdition1 =
      article(this, Outils1, "Accsloutildexpdition1", "Accès à l'outil d'expédition");
  Accsloutildexpdition1->OnClick = [this](TObject* s) { Accsloutildexpdition1Click(s); };
  Accslarchivegeetsauvegarde1 = article(this, Outils1, "Accslarchivegeetsauvegarde1",
                                        "Accès à l'archivage et sauvegarde");
  Accslarchivegeetsauvegarde1->OnClick = [this](TObject* s) {
    Accslarchivegeetsauvegarde1Click(s);
  };
  Accsloutildetransfertsurserveur1 = article(this, Outils1, "Accsloutildetransfertsurserveur1",
                                             "Accès à l'outil de transfert sur serveur FTP");
  Accsloutildetransfertsurserveur1->OnClick = [this](TObject* s) {
    Accsloutildetransfertsurserveur1Click(s);
  };
  Taches1 = article(this, racine, "Taches1", "Taches");
  Langue1 = article(this, racine, "Langue1", "Pays");
  A1 = article(this, racine, "A1", "Aide");
  SetMenu(MainMenu1);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  LesOutils1 = article(this, PopupMenu1->Items(), "LesOutils1", "Les Outils");
  CrationdeTissu1 = article(this, LesOutils1, "CrationdeTissu1", "Création de Tissus");
  CrationdeTissu1->OnClick = [this](TObject* s) { CrationdeTissu1Click(s); };
  Crationdaccessoires1 =
      article(this, LesOutils1, "Crationdaccessoires1", "Création d'accessoires");
  Crationdaccessoires1->OnClick = [this](TObject* s) { Crationdaccessoires1Click(s); };
}

void TForm1::cree_ressource_collections() {
  PageControl13 = cree<TPageControl>(this, TabSheet1, "PageControl13", 0, 0, 233, 649);
  PageControl13->SetAlign(alLeft);
  TabSheet14 = feuille(this, PageControl13, "TabSheet14", "Collections     ");
  ComboBox3 = cree<TComboBox>(this, TabSheet14, "ComboBox3", 8, 28, 97, 21);
  ComboBox3->SetStyle(csDropDownList);
  Label4 = cree<TLabel>(this, TabSheet14, "Label4", 120, 32, 40, 13);
  ListBox2 = cree<TListBox>(this, TabSheet14, "ListBox2", 8, 60, 209, 480);
  Label109 = cree<TLabel>(this, TabSheet14, "Label109", 8, 548, 40, 13);
  Edit14 = cree<TEdit>(this, TabSheet1, "Edit14", 0, 0, 60, 21);
  Edit14->SetVisible(false);

  PageControl15 = cree<TPageControl>(this, TabSheet1, "PageControl15", 233, 0, 761, 649);
  PageControl15->SetAlign(alClient);
  PageControl15->SetTabPosition(tpBottom);
  TabSheet19 = feuille(this, PageControl15, "TabSheet19", "Accès aux Vidéos");
  TabSheet21 = feuille(this, PageControl15, "TabSheet21", "Accès aux Photos");
  TabSheet8 = feuille(this, PageControl15, "TabSheet8", "Autres type");

  // Videos.
  Image112 = cree<TImage>(this, TabSheet19, "Image112", 8, 8, 470, 581);
  ListBox1 = cree<TListBox>(this, TabSheet19, "ListBox1", 490, 8, 257, 400);
  GroupBox1 = cree<TGroupBox>(this, TabSheet19, "GroupBox1", 490, 420, 257, 81);
  GroupBox1->SetCaption(" Lecteur en cours-> VISIONNEUSE ");
  CheckBox4 = cree<TCheckBox>(this, GroupBox1, "CheckBox4", 12, 24, 230, 17);
  CheckBox4->SetCaption("AVI, MPG, MPEG, WMV");
  SpeedButton2 = cree<TSpeedButton>(this, TabSheet19, "SpeedButton2", 712, 560, 33, 33);

  // Photos: the drawing surface.
  ScrollBox5 = cree<TScrollBox>(this, TabSheet21, "ScrollBox5", 0, 0, 490, 621);
  Image1 = cree<TImage>(this, ScrollBox5, "Image1", 0, 0, 470, 650);
  Image1->SetPopupMenu(PopupMenu1);
  Image112->SetPopupMenu(PopupMenu1);
  SpeedButton111 = cree<TSpeedButton>(this, TabSheet21, "SpeedButton111", 712, 560, 33, 33);

  // Other documents.
  Image113 = cree<TImage>(this, TabSheet8, "Image113", 8, 8, 470, 581);
  Image113->SetPopupMenu(PopupMenu1);
  ListBox7 = cree<TListBox>(this, TabSheet8, "ListBox7", 490, 8, 257, 500);
  SpeedButton61 = cree<TSpeedButton>(this, TabSheet8, "SpeedButton61", 712, 560, 33, 33);

  // The floating project recall window.
  PageControl1 = cree<TPageControl>(this, TabSheet1, "PageControl1", 0, 0, 377, 617);
  PageControl1->SetVisible(false);
  TabSheet3 = feuille(this, PageControl1, "TabSheet3", "Fenêtre de rappel des Projets Mannequin");
  ComboBox5 = cree<TComboBox>(this, TabSheet3, "ComboBox5", 8, 8, 177, 21);
  ComboBox5->SetStyle(csDropDownList);
  ComboBox1 = cree<TComboBox>(this, TabSheet3, "ComboBox1", 192, 8, 169, 21);
  ComboBox1->SetStyle(csDropDownList);
  for (const char* s :
       {"Tous les Projets", "Type homme", "Type femme", "Type enfant", "Sans mannequin"})
    ComboBox1->Items()->Add(s);
  ComboBox2 = cree<TComboBox>(this, TabSheet3, "ComboBox2", 8, 36, 353, 21);
  Label68 = cree<TLabel>(this, TabSheet3, "Label68", 8, 64, 40, 13);
  Image1000 = cree<TImage>(this, TabSheet3, "Image1000", 8, 84, 352, 487);

  for (TSpeedButton* b : {SpeedButton2, SpeedButton111, SpeedButton61})
    b->OnClick = [this](TObject* s) { SpeedButton111Click(s); };
}

void TForm1::cree_ressource_mail() {
  auto* l13 = cree<TLabel>(this, TabSheet2, "Label13", 40, 72, 100, 13);
  l13->SetCaption("Mail destinataire :");
  ComboBox8 = cree<TComboBox>(this, TabSheet2, "ComboBox8", 144, 68, 153, 21);
  auto* l14 = cree<TLabel>(this, TabSheet2, "Label14", 40, 44, 100, 13);
  l14->SetCaption("Expéditeur :");
  ComboBox11 = cree<TComboBox>(this, TabSheet2, "ComboBox11", 144, 40, 153, 21);
  auto* l15 = cree<TLabel>(this, TabSheet2, "Label15", 40, 100, 100, 13);
  l15->SetCaption("Société :");
  Edit9 = cree<TEdit>(this, TabSheet2, "Edit9", 144, 96, 153, 21);
  Label192 = cree<TLabel>(this, TabSheet2, "Label192", 144, 124, 60, 13);
  Label198 = cree<TLabel>(this, TabSheet2, "Label198", 40, 600, 160, 13);
  Label199 = cree<TLabel>(this, TabSheet2, "Label199", 220, 600, 160, 13);
  Edit11 = cree<TEdit>(this, TabSheet2, "Edit11", 305, 150, 80, 21);
  auto* l205 = cree<TLabel>(this, TabSheet2, "Label205", 40, 154, 60, 13);
  l205->SetCaption("Date :");
  Edit5 = cree<TEdit>(this, TabSheet2, "Edit5", 144, 180, 153, 21);
  Edit21 = cree<TEdit>(this, TabSheet2, "Edit21", 144, 208, 153, 21);
  Edit21->SetPasswordChar('*');
  CheckBox1 = cree<TCheckBox>(this, TabSheet2, "CheckBox1", 304, 210, 90, 17);
  CheckBox1->SetCaption("Mémoriser");
  CheckListBox2 = cree<TCheckListBox>(this, TabSheet2, "CheckListBox2", 456, 40, 273, 346);
  ComboBox13 = cree<TComboBox>(this, TabSheet2, "ComboBox13", 516, 535, 165, 21);
  PageControl7 = cree<TPageControl>(this, TabSheet2, "PageControl7", 776, 0, 218, 649);
  TabSheet12 = feuille(this, PageControl7, "TabSheet12", "Les classeurs");
  ListBox3 = cree<TListBox>(this, TabSheet12, "ListBox3", 4, 40, 185, 443);
  Label124 = cree<TLabel>(this, TabSheet12, "Label124", 116, 16, 40, 13);
  Label82 = cree<TLabel>(this, TabSheet12, "Label82", 100, 570, 40, 13);
  SpeedButton14 = cree<TSpeedButton>(this, TabSheet12, "SpeedButton14", 144, 566, 33, 33);
  SpeedButton14->OnClick = [this](TObject* s) { SpeedButton111Click(s); };
}

void TForm1::cree_ressource_archivage() {
  ComboBox7 = cree<TComboBox>(this, TabSheet5, "ComboBox7", 280, 24, 97, 21);
  ComboBox7->SetStyle(csDropDownList);
  Label186 = cree<TLabel>(this, TabSheet5, "Label186", 392, 28, 40, 13);
  ListBox5 = cree<TListBox>(this, TabSheet5, "ListBox5", 8, 40, 209, 300);
  ListBox6 = cree<TListBox>(this, TabSheet5, "ListBox6", 280, 56, 233, 200);
  CheckListBox1 = cree<TCheckListBox>(this, TabSheet5, "CheckListBox1", 280, 264, 233, 300);
  SpeedButton30 = cree<TSpeedButton>(this, TabSheet5, "SpeedButton30", 900, 598, 33, 33);
  SpeedButton30->OnClick = [this](TObject* s) { SpeedButton111Click(s); };
}

void TForm1::cree_ressource_ftp() {
  Panel12 = cree<TPanel>(this, TabSheet9, "Panel12", 0, 0, 497, 649);
  Panel12->SetAlign(alLeft);
  Panel3 = cree<TPanel>(this, Panel12, "Panel3", 8, 120, 481, 25);
  Panel3->SetCaption("Current directory is: ");
  auto* l = cree<TLabel>(this, Panel12, "Label138", 8, 12, 60, 13);
  l->SetCaption("Serveur :");
  ComboBox12 = cree<TComboBox>(this, Panel12, "ComboBox12", 80, 8, 200, 21);
  ComboBox12->OnSelect = [this](TObject* s) { ComboBox12Select(s); };
  UserIDEdit = cree<TEdit>(this, Panel12, "UserIDEdit", 80, 36, 200, 21);
  PasswordEdit = cree<TEdit>(this, Panel12, "PasswordEdit", 80, 64, 200, 21);
  PasswordEdit->SetPasswordChar('*');
  CheckBox9 = cree<TCheckBox>(this, Panel12, "CheckBox9", 288, 66, 120, 17);
  CheckBox9->SetCaption("Mémoriser");
  ProgressBar8 = cree<TProgressBar>(this, Panel12, "ProgressBar8", 8, 600, 300, 16);
  ProgressBar8->SetVisible(false);
  Label142 = cree<TLabel>(this, Panel12, "Label142", 320, 600, 60, 13);
  Label142->SetVisible(false);
  SpeedButton81 = cree<TSpeedButton>(this, Panel12, "SpeedButton81", 450, 598, 33, 33);
  SpeedButton81->OnClick = [this](TObject* s) { SpeedButton111Click(s); };
}

}  // namespace ostrel
