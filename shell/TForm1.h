#pragma once
// The main window of ostrel. One class for the five slices of the window:
// each slice defines its handlers in its own folder.
#include <string>

#include "platform/vcl/Vcl.h"
#include "shell/stores/FenetreContexte.h"

namespace ostrel {

class TForm1 : public TForm, private FenetreContexte {
 public:
  explicit TForm1(TComponent* Owner);
  ~TForm1() override;

  // Page control of the four working pages.
  TPageControl* PageControl2 = nullptr;
  TTabSheet* TabSheet1 = nullptr;  // collections
  TTabSheet* TabSheet2 = nullptr;  // mail
  TTabSheet* TabSheet5 = nullptr;  // archiving
  TTabSheet* TabSheet9 = nullptr;  // FTP

  // Collections page.
  TPageControl* PageControl13 = nullptr;
  TTabSheet* TabSheet14 = nullptr;
  TComboBox* ComboBox3 = nullptr;  // year
  TListBox* ListBox2 = nullptr;    // workbooks
  TLabel* Label4 = nullptr;
  TLabel* Label109 = nullptr;
  TPageControl* PageControl15 = nullptr;  // content browser
  TTabSheet* TabSheet19 = nullptr;        // videos
  TTabSheet* TabSheet21 = nullptr;        // photos
  TTabSheet* TabSheet8 = nullptr;         // other documents
  TScrollBox* ScrollBox5 = nullptr;
  TImage* Image1 = nullptr;
  TImage* Image112 = nullptr;
  TImage* Image113 = nullptr;
  TListBox* ListBox1 = nullptr;  // videos
  TListBox* ListBox7 = nullptr;  // other documents
  TGroupBox* GroupBox1 = nullptr;
  TCheckBox* CheckBox4 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;    // exit, videos
  TSpeedButton* SpeedButton111 = nullptr;  // exit, photos
  TSpeedButton* SpeedButton61 = nullptr;   // exit, other documents
  // Project recall window (floating).
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet3 = nullptr;
  TComboBox* ComboBox5 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TComboBox* ComboBox2 = nullptr;
  TLabel* Label68 = nullptr;
  TImage* Image1000 = nullptr;
  // Scratch fields.
  TEdit* Edit1 = nullptr;
  TEdit* Edit14 = nullptr;

  // Mail page.
  TComboBox* ComboBox11 = nullptr;  // sender
  TComboBox* ComboBox8 = nullptr;   // recipient
  TEdit* Edit9 = nullptr;           // company
  TLabel* Label192 = nullptr;
  TLabel* Label198 = nullptr;
  TLabel* Label199 = nullptr;
  TComboBox* ComboBox13 = nullptr;  // sent mails
  TEdit* Edit11 = nullptr;          // date
  TEdit* Edit5 = nullptr;           // SMTP user
  TEdit* Edit21 = nullptr;          // SMTP password
  TCheckBox* CheckBox1 = nullptr;   // remember
  TCheckListBox* CheckListBox2 = nullptr;
  TPageControl* PageControl7 = nullptr;
  TTabSheet* TabSheet12 = nullptr;
  TListBox* ListBox3 = nullptr;
  TLabel* Label124 = nullptr;
  TLabel* Label82 = nullptr;
  TSpeedButton* SpeedButton14 = nullptr;  // exit, mail

  // Archiving page.
  TComboBox* ComboBox7 = nullptr;  // archive year
  TLabel* Label186 = nullptr;
  TListBox* ListBox5 = nullptr;
  TListBox* ListBox6 = nullptr;
  TCheckListBox* CheckListBox1 = nullptr;
  TSpeedButton* SpeedButton30 = nullptr;  // exit, archiving

  // FTP page.
  TPanel* Panel12 = nullptr;
  TPanel* Panel3 = nullptr;
  TComboBox* ComboBox12 = nullptr;
  TEdit* UserIDEdit = nullptr;
  TEdit* PasswordEdit = nullptr;
  TCheckBox* CheckBox9 = nullptr;
  TProgressBar* ProgressBar8 = nullptr;
  TLabel* Label142 = nullptr;
  TSpeedButton* SpeedButton81 = nullptr;  // exit, FTP

  // Menus.
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* Rappel1 = nullptr;
  TMenuItem* Actions1 = nullptr;
  TMenuItem* ModeVision1 = nullptr;
  TMenuItem* ModeMenuImages1 = nullptr;
  TMenuItem* ModeMenu1 = nullptr;
  TMenuItem* SupprimerlhistoriquedesserveursFTP1 = nullptr;
  TMenuItem* SortiedeVELMORA1 = nullptr;
  TMenuItem* Duplications1 = nullptr;
  TMenuItem* Outils1 = nullptr;
  TMenuItem* Accsmenu1 = nullptr;
  TMenuItem* Accsonglet1 = nullptr;
  TMenuItem* Positiononglet1 = nullptr;
  TMenuItem* Accsauxcollections1 = nullptr;
  TMenuItem* Accsloutildexpdition1 = nullptr;
  TMenuItem* Accslarchivegeetsauvegarde1 = nullptr;
  TMenuItem* Accsloutildetransfertsurserveur1 = nullptr;
  TMenuItem* Taches1 = nullptr;
  TMenuItem* Langue1 = nullptr;
  TMenuItem* A1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem* LesOutils1 = nullptr;
  TMenuItem* CrationdeTissu1 = nullptr;
  TMenuItem* Crationdaccessoires1 = nullptr;

  // Run-time pictures of the drawing view.
  TPicture* image_complete = nullptr;
  TPicture* copie_annulation = nullptr;
  TPicture* page_vide = nullptr;
  TPicture* memo_n1 = nullptr;
  TPicture* memo_n2 = nullptr;
  TPicture* copie_secours = nullptr;

  // Start-up and shut-down.
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void SpeedButton111Click(TObject* Sender);
  void SortiedeVELMORA1Click(TObject* Sender);
  void Dispatch(TMessage& Message) override;

  // Navigation.
  void Accsmenu1Click(TObject* Sender);
  void Accsonglet1Click(TObject* Sender);
  void Accsauxcollections1Click(TObject* Sender);
  void Accsloutildexpdition1Click(TObject* Sender);
  void Accslarchivegeetsauvegarde1Click(TObject* Sender);
  void Accsloutildetransfertsurserveur1Click(TObject* Sender);
  void Positiononglet1Click(TObject* Sender);
  void ModeMenuImages1Click() override;
  void ModeMenu1Click() override;
  void ModeImages1Click() override;

  // Sibling programs.
  void CrationdeTissu1Click(TObject* Sender);
  void Crationdaccessoires1Click(TObject* Sender);

  // Recipient and FTP server histories (mail and FTP pages).
  void SpeedButton40Click(TObject* Sender);
  void SpeedButton85Click(TObject* Sender);
  void ComboBox12Select(TObject* Sender);
  void SupprimerlhistoriquedesserveursFTP1Click(TObject* Sender);

  // The tab position code of PageControl15: top 1, left 2, bottom 3, right 4.
  int code_position_onglets() const;
  void applique_position_onglets(int code);

  // ---- Interface languages, text tables and the small windows.

  // ---- Picture editor.

  // ---- Workbooks, years and the content browser.

 private:
  void cree_ressource();
  void cree_ressource_menus();
  void cree_ressource_collections();
  void cree_ressource_mail();
  void cree_ressource_archivage();
  void cree_ressource_ftp();
  void construit();
  void remplit_listes_annees();
  void remplit_listes_mail_ftp();
  void applique_reglages_clients();
  void acces_page(TTabSheet* page, TMenuItem* item);
  void lance_membre(int slot_travail, bool question);

  // Display context of the project recall window.
  bool RappelVisible() override;
  int RappelLeft() override;
  int RappelTop() override;
  void PlaceRappel(int left, int top, bool visible) override;
  bool ModeMenuCoche() override;
  bool ModeMenuImagesCoche() override;
};

}  // namespace ostrel
