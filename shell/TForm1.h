#pragma once
// The main window of ostrel. One class for the five slices of the window:
// each slice defines its handlers in its own folder and declares its members in
// its own section, <slice>/Form1Section.h, included in the class body below.
// The layer's classes are only named here: a .cpp includes what it uses.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/IdSMTP.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Types.h"
#include "shell/IndexControles.h"
#include "family/Langues.h"
#include "shell/stores/FenetreContexte.h"

class TBitmap;
class TCheckBox;
class TCheckListBox;
class TColorDialog;
class TComboBox;
class TDirectoryListBox;
class TDriveComboBox;
class TEdit;
class TFileListBox;
class TFont;
class TFontDialog;
class TGroupBox;
class TImage;
class TImageList;
class TLabel;
class TListBox;
class TMainMenu;
class TMemo;
class TMenuItem;
class TOpenDialog;
class TOpenPictureDialog;
class TPageControl;
class TPanel;
class TPopupMenu;
class TPrinterSetupDialog;
class TProgressBar;
class TRadioButton;
class TRichEdit;
class TSavePictureDialog;
class TScrollBar;
class TScrollBox;
class TSpeedButton;
class TStringList;
class TTabSheet;
class TTimer;
class TUpDown;
using TTextAttributes = TFont;  // as platform/vcl/RichEdit.h has it
namespace net {
class TIdFTP;
}

namespace ostrel {

struct RegleDisposition;
struct FichierArchive;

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

  // Start-up and shut-down.
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void SpeedButton111Click(TObject* Sender);
  void SortiedeVELMORA1Click(TObject* Sender);
  void Dispatch(TMessage& Message) override;
  // What stat7.fig keeps of the window, for a build's store set.
  FenetreContexte& contexte_affichage() { return *this; }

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
  TMenuItem* Dernieroutilutilis3 = nullptr;
  void Dernieroutilutilis1Click(TObject* Sender);
  void Configuration1Click(TObject* Sender);
  void Configuration2Click(TObject* Sender);
  void CrationdePatron1Click(TObject* Sender);
  void MenuItem289Click(TObject* Sender);
  void ExpdimageversArchive1Click(TObject* Sender);
  void VisualisationdeClipsVido1Click(TObject* Sender);
  void ArchivageDsarc1Click(TObject* Sender);
  void HabillageDshabillage1Click(TObject* Sender);
  void Expdition1Click(TObject* Sender);
  void Transmettreuncorrespondant1Click(TObject* Sender);

  // Calls into the import/export libraries.
  void ImporterdesfichiersJPGBMP1Click(TObject* Sender);
  void Exporterunecollection1Click(TObject* Sender);
  void Importdunelibrairie1Click(TObject* Sender);
  void ImportExport1Click(TObject* Sender);
  void ExportdessinZIP1Click(TObject* Sender);
  void ImportfichirtJPEGBMP1Click(TObject* Sender);
  void ImportarchivereueZIP1Click(TObject* Sender);
  void ExportrappelarchiveZIP1Click(TObject* Sender);
  void Expditionarchivevesdestinataire1Click(TObject* Sender);
  void CrerunelibrairieBanques1Click(TObject* Sender);
  void Import4Click(TObject* Sender);
  void Export4Click(TObject* Sender);

  // The tab position code of PageControl15: top 1, left 2, bottom 3, right 4.
  int code_position_onglets() const;
  void applique_position_onglets(int code);

  // ---- Interface languages, text tables and the small windows.
  TMenuItem* Francais1 = nullptr;
  TMenuItem* Anglais1 = nullptr;
  TMenuItem* Italien1 = nullptr;
  TMenuItem* Allemand1 = nullptr;
  TMenuItem* Espagnol1 = nullptr;
  TMenuItem* Chinois1 = nullptr;
  TMenuItem* AproposdeDax81 = nullptr;
  TMenuItem* Accslaide1 = nullptr;
  TMenuItem* EmailVELMORA1 = nullptr;
  TMenuItem* Emaildemandedinformation1 = nullptr;
  TMenuItem* Sortiedelimagesurimprimante1 = nullptr;
  TMenuItem* Slectionduneimprimante1 = nullptr;
  TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;

  // The three language commands; the constructor runs them at start too.
  void Francais1Click(TObject* Sender);
  void Anglais1Click(TObject* Sender);
  void Italien1Click(TObject* Sender);
  // Help window openers, one per topic.
  void SpeedButton103Click(TObject* Sender);   // 1: top of the page (also hides Panel18)
  void SpeedButton1370Click(TObject* Sender);  // 2: no page
  void FormHelp(TObject* Sender);
  void SpeedButton129Click(TObject* Sender);   // 5: FTP tab
  void SpeedButton128Click(TObject* Sender);   // 6: archive tab
  void SpeedButton1371Click(TObject* Sender);  // 7: photo tab, F1
  void SpeedButton25Click(TObject* Sender);    // 8: mail tab, workbooks
  void SpeedButton1340Click(TObject* Sender);  // 10: mail connection panel
  void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  // Help menu and printer choice.
  void AproposdeDax81Click(TObject* Sender);
  void EmailVELMORA1Click(TObject* Sender);
  void Emaildemandedinformation1Click(TObject* Sender);
  void Slectionduneimprimante1Click(TObject* Sender);
  void Dmovido1Click(TObject* Sender);

 private:
  void applique_langue_demarrage();
  void affiche_nombre_classeurs(const char* suffixe);
  void place_retrait_piece_jointe();
  // The designed place of the recall window's project name, which the English switch moves.
  int gauche_label69 = 0;
  // The English pass of a French start: it writes no store, and leaves out the
  // rows the French pass writes right after it.
  bool passe_avant_francais = false;
  void ecrit_store_langue();
  void cree_ressource_complements();

 public:
  // The language tables leave out, in that pass, what the French table writes.
  bool passe_avant_francais_en_cours() const { return passe_avant_francais; }
  // Sets the help topic, then builds the help window, shows it modally and frees it.
  void ouvre_aide(int sujet);

 public:
  // Controls.
  TMenuItem* Copierlimagedanslepressepapier1 = nullptr;
  TMenuItem* Rceptiondupressepapier1 = nullptr;
  TMenuItem* Rceptionducontenudupressepapier1 = nullptr;
  TMenuItem* N2ffacertoutelimage1 = nullptr;
  TMenuItem* Effacerladerniermodification1 = nullptr;
  TMenuItem* RestitutiondelEffacement1 = nullptr;

  // Memory alert and restart.
  void alerte_memoire();
  void relance_brisane();
  // The last close of the window went through (the close hook did not keep it open).
  bool fermeture_acceptee = false;
  // The argument a restart gives the program it starts, and whether this one got it.
  static constexpr const char* marque_relance = "--relance-memoire";
  static bool demarre_par_relance();

  // Projet menu and the project entries of the pop-up and Actions menus.
  TMenuItem* GestiondesfichiersBak1 = nullptr;
  TMenuItem* RappeldufichierBak1 = nullptr;
  TMenuItem* Sauvegardeautomatique1 = nullptr;
  // Working state and window title.
  void affiche_etat_fenetre(TObject* Sender);

  // ---- Settings window.
  void Paramtre1Click(TObject* Sender);
  // The visible content tabs and the video player's captions, from the globals.
  void applique_onglets_lecteur();

 private:
  void applique_parametres();  // what the settings window left in the globals

  void cree_ressource();
  void cree_ressource_menus();
  void cree_ressource_collections();
  void construit();
  void remplit_listes_annees();
  void remplit_listes_mail_ftp();
  void applique_reglages_clients();
  void acces_page(TTabSheet* page, TMenuItem* item);
  void lance_membre(int slot_travail, bool question);
  // The launch after the close question; `sauve_sur_non`: the save step runs after No too.
  void lance_apres_question(int slot_travail, const Texte3& question, const Texte3& titre,
                            bool sauve_sur_non);
  void lance_simple(int slot_travail);
  // The shared work folder freed, the library called in mode `mode` with `argument`.
  void appelle_librairie(bool quindel, std::int32_t mode, std::int32_t argument,
                         const std::string& chemin_dessin = "");

  // Display context of the project recall window.
  bool RappelVisible() override;
  int RappelLeft() override;
  int RappelTop() override;
  int RappelWidth() override;
  int RappelHeight() override;
  void PlaceRappel(int left, int top, bool visible) override;
  bool ModeMenuCoche() override;
  bool ModeMenuImagesCoche() override;

  // The other slices' members.
#include "workbooks/Form1Section.h"
#include "editor/Form1Section.h"
#include "mail/Form1Section.h"
#include "archive/Form1Section.h"
#include "shell/Form1SectionFenetre.h"
};

}  // namespace ostrel
