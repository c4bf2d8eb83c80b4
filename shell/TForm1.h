#pragma once
// The main window of ostrel. One class for the five slices of the window:
// each slice defines its handlers in its own folder.
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/DriveComboBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/ImageList.h"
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
  void Supprimerlhistoriquedesdestinataires1Click(TObject* Sender);
  // The clean-ups of the sent mails and of the folder Expeditions; no question.
  void efface_historique_envois();
  void vide_dossier_envois();
  // Fills ComboBox12 with the hosts of slots 1 to 15, each entry keeping its slot.
  void remplit_liste_serveurs_ftp();
  // The slot (1 to 15) of an entry of ComboBox12; 0 for none.
  int slot_serveur_ftp(int index) const;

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
  TMemo* Memo4 = nullptr;                 // mail body
  TSpeedButton* SpeedButton39 = nullptr;  // attachment removal, placed after Memo4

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
  void ouvre_aide(int sujet);
  void cree_ressource_complements();

 public:

  // ---- Picture editor.
  // Run-time pictures (editor/); the memorisation pictures are image_memo1 and
  // image_memo2. The project commands' names for them follow (references, as in
  // editor/EtatEditeur.h).
  TImage* image_travail = nullptr;      // the whole drawing
  TImage* image_texte = nullptr;        // text overlay and scratch
  TImage* image_reference = nullptr;    // snapshot before a change
  TImage* image_restitution = nullptr;  // the view as it was undone
  TImage* image_copie_vue = nullptr;
  TImage* image_zone = nullptr;
  TBitmap* bitmap_zone = nullptr;
  TImage* image_zoom = nullptr;
  TBitmap* bitmap_zoom = nullptr;
  TImage* image_vetement = nullptr;
  TImage* image_reception = nullptr;
  TImage* image_transformation = nullptr;
  TImage* image_dernier_scan = nullptr;
  TImage* image_apercu = nullptr;
  TImage* image_apercu2 = nullptr;
  TImage* image_memo1 = nullptr;
  TBitmap* bitmap_memo1 = nullptr;
  TImage* image_memo2 = nullptr;
  TBitmap* bitmap_memo2 = nullptr;
  TImage* image_vue_memo = nullptr;
  TImage* images_memos[10] = {};  // the memo strip, slot 1 (newest) first
  TImage* image_tampon = nullptr;  // stamp, transparent
  TImage* image_fichier = nullptr;  // last picture loaded for a thumbnail
  TImage* image_sauvegarde = nullptr;
  TImage*& image_complete = image_travail;
  TImage*& page_vide = image_tampon;
  TImage*& copie_vue = image_copie_vue;
  TImage*& copie_annulation = image_restitution;
  // Tool state.
  std::uint8_t code_outil = 0;
  std::uint8_t& outil_actif = code_outil;
  std::uint8_t mode_zone = 0;
  std::uint8_t etape_zone = 0;
  int origine_x = 0, origine_y = 0;
  TRect rect_source_vue;
  // Controls.
  TScrollBar* ScrollBar1 = nullptr;  // vertical
  TScrollBar* ScrollBar2 = nullptr;  // horizontal
  TSpeedButton* SpeedButton65 = nullptr;   // hidden: the last tool used
  TSpeedButton* SpeedButton18 = nullptr;   // undo
  TSpeedButton* SpeedButton114 = nullptr;  // restore
  TSpeedButton* SpeedButton151 = nullptr;  // fit to the page
  TSpeedButton* SpeedButton27 = nullptr;   // clipboard reception
  TProgressBar* ProgressBar1 = nullptr;
  TRichEdit* edit = nullptr;
  TColorDialog* ColorDialog1 = nullptr;
  TFontDialog* FontDialog1 = nullptr;
  TOpenPictureDialog* OpenPictureDialog1 = nullptr;
  TSavePictureDialog* SavePictureDialog1 = nullptr;
  TPageControl* PageControl5 = nullptr;  // memo history window
  TTabSheet* TabSheet6 = nullptr;
  TImage* Image10 = nullptr;
  TMenuItem* Copierlimagedanslepressepapier1 = nullptr;
  TMenuItem* Rceptiondupressepapier1 = nullptr;
  TMenuItem* Rceptionducontenudupressepapier1 = nullptr;
  TMenuItem* RceptionIllustratorA41 = nullptr;
  TMenuItem* RceptionPhotoshopA41 = nullptr;
  TMenuItem* N2ffacertoutelimage1 = nullptr;
  TMenuItem* Effacerladerniermodification1 = nullptr;
  TMenuItem* RestitutiondelEffacement1 = nullptr;
  TMenuItem* Fichiers2 = nullptr;
  TMenuItem* Nouveau2 = nullptr;
  TMenuItem* Enregistrerlimagesous1 = nullptr;
  TMenuItem* Mmorisation1 = nullptr;
  TMenuItem* MmorisationdeLimageN21 = nullptr;
  TMenuItem* RappeldelImagemmorise1 = nullptr;
  TMenuItem* RappeldelimageN21 = nullptr;

  // Drawing view.
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Image1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ScrollBar1Change(TObject* Sender);
  void ScrollBar2Change(TObject* Sender);
  void ScrollBar1Scroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void ScrollBar2Scroll(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos);
  void reinit_canevas_defilement();
  void reinit_canevas_selection();
  void reinit_canevas_vide();
  void reinit_canevas_scan();
  void reinit_canevas_reception();
  void reinit_canevas_transformation();
  void reinit_canevas_annulation();
  void reinit_canevas_selection_totale();
  void trace_axes_page(TObject* Sender);
  // Commit, end of the magnifier, text overlay.
  void valide_superpositions(TObject* Sender);
  void SpeedButton140Click(TObject* Sender);
  void affiche_texte_memo();
  TTextAttributes* attributs_selection_texte();
  // New drawing.
  void SpeedButton101Click(TObject* Sender);
  // Undo, restore, memorised pictures.
  void SpeedButton18Click(TObject* Sender);
  void Effacerladerniermodification1Click(TObject* Sender);
  void SpeedButton114Click(TObject* Sender);
  void RestitutiondelEffacement1Click(TObject* Sender);
  void ajuste_image(TObject* Sender);
  // Memorise N2. The button SpeedButton4 does not run it: the year browser owns its click.
  void SpeedButton4Click(TObject* Sender);
  void MemorisingofimageN21Click(TObject* Sender);
  void MmorisationdeLimageN21Click(TObject* Sender);
  void MmorisationdelImage1Click(TObject* Sender);
  void memorise_dans_bandeau(TObject* Sender);
  void RappeldelImagemmorise1Click(TObject* Sender);
  void RappeldelimageN21Click(TObject* Sender);
  void RecalloftheimagememorizedN21Click(TObject* Sender);
  void CopierlaMmo1danslepressepapier1Click(TObject* Sender);
  void CopierlaMmo2danslepressepapier1Click(TObject* Sender);
  // Clipboard.
  void Copierlimagedanslepressepapier1Click(TObject* Sender);
  void Copierlimagedanslepressepapier2Click(TObject* Sender);
  void Rceptionducontenudupressepapier1Click(TObject* Sender);
  void reception_presse_papier_format(TObject* Sender);
  void RceptionIllustratorA41Click(TObject* Sender);
  void RceptionPhotoshopA41Click(TObject* Sender);
  void RceptionIllustratorA31Click(TObject* Sender);
  void RceptionPhotoshopA31Click(TObject* Sender);
  void RceptionduPPapierdansMmo11Click(TObject* Sender);
  void RceptiondupressepapierdansMmo21Click(TObject* Sender);
  void Rceptionetformatagedupressepapier1Click(TObject* Sender);
  void Image6MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // Picture files. Loads into the view throw EInvalidGraphic for a picture that
  // cannot be read (EPictureTooLarge over the size limit), leaving the view as it
  // was; the thumbnail load never throws. conversion_jpeg_bmp says so to the user.
  void conversion_jpeg_bmp(TObject* Sender);
  void charge_image_chemin(TObject* Sender, const std::string& chemin);
  void charge_image_vue(const std::string& chemin);
  void charge_image_apercu(int valeur);
  void charge_image_vignette(TObject* Sender, const std::string& chemin);
  // False for a picture that cannot be read: both work pictures stay as they were.
  bool charge_image_travail(TObject* Sender, const std::string& chemin);
  // The user is told that the picture at `chemin` could not be opened: too big, or
  // unreadable. Without the exception the file is read again to find out which.
  void signale_image_illisible(const std::string& chemin, const std::exception& e);
  void signale_image_illisible(const std::string& chemin);
  // Saves throw EInvalidGraphic when the file cannot be written (the old one stays).
  void sauve_image_projet(TObject* Sender);
  void sauve_image_sous(TObject* Sender, const std::string& chemin);
  void Enregistrerlimagesous1Click(TObject* Sender);
  void Reduction470_650(TObject* Sender);

 private:
  void cree_ressource_editeur();
  void cree_images_editeur();
  void cree_memos_editeur();
  void fin_construction_editeur();
  void libere_images_editeur();
  // X <- Y: X's picture becomes a copy of Y's (skipped when either is missing).
  static void prend(TImage* x, const TImage* y);
  // Frees the picture if there is one and makes a new one (with a w x h bitmap).
  void recree(TImage*& image);
  void recree(TImage*& image, int w, int h);
  void copie_vue_arriere(int w, int h);
  void copie_vue_entiere_arriere();  // the whole view's picture, at the view offsets
  void peint_blanc(TImage* image, const TRect& r);
  void regle_en_attente();
  void repeint_fenetre();
  void enregistre_repetition(void (TForm1::*outil)(TObject*), const std::string& indice = {});
  void indice_repetition(TObject* Sender);
  void regle_outils_defilement();
  void defile(TScrollBar* barre, int position, bool par_evenement_change);
  void defile_loupe(bool vertical, int position);
  bool restitution();  // the restore's steps; false when there was nothing to restore
  void rappel_memo(int numero);
  void animation_rappel(int numero);
  enum class Reception { Principale, Format, Bandeau };
  void reception(TObject* Sender, Reception sorte);
  void debut_reception(TObject* Sender);
  void charge_dans(TImage* cible, const std::string& chemin);
  void lit_photo(const std::string& chemin, TBitmap& lue);
  // The stamp as a blank transparent page, from vide.bmp when there is one.
  void tampon_vierge(TObject* Sender);

 public:

  // ---- Workbooks, years and the content browser.
  // Collections page.
  TLabel* Label9 = nullptr;        // selected workbook
  TEdit* Edit4 = nullptr;          // name of a new workbook
  TSpeedButton* SpeedButton1 = nullptr;    // create
  TSpeedButton* SpeedButton3 = nullptr;    // leave without choosing
  TSpeedButton* SpeedButton21 = nullptr;   // refresh
  TSpeedButton* SpeedButton38 = nullptr;   // rename
  TSpeedButton* SpeedButton5 = nullptr;    // delete
  TPopupMenu* PopupMenuClasseurs = nullptr;
  TMenuItem* Renommerlacollection1 = nullptr;
  TMenuItem* Supprimerlacollection1 = nullptr;
  TMenuItem* Collection1 = nullptr;
  TMenuItem* Nouvellecollection1 = nullptr;
  TMenuItem* Renommerunecollection1 = nullptr;
  TMenuItem* Mode1 = nullptr;
  TMenuItem* Standard1 = nullptr;
  TMenuItem* Avecslectionmannequin1 = nullptr;
  TComboBox* ComboBox6 = nullptr;          // archive year
  TLabel* Label65 = nullptr;
  TLabel* Label74 = nullptr;
  TLabel* Label49 = nullptr;
  TLabel* Label88 = nullptr;
  TLabel* Label90 = nullptr;
  TCheckListBox* CheckListBox3 = nullptr;
  // Rename panel.
  TPanel* Panel5 = nullptr;
  TLabel* Label85 = nullptr;
  TEdit* Edit15 = nullptr;
  TSpeedButton* SpeedButton19 = nullptr;
  TSpeedButton* SpeedButton20 = nullptr;
  // Name panel of the recall window.
  TPanel* Panel2 = nullptr;
  TEdit* Edit2 = nullptr;
  TSpeedButton* SpeedButton1810 = nullptr;
  TSpeedButton* SpeedButton1811 = nullptr;
  TSpeedButton* SpeedButton1820 = nullptr;
  // Photo page.
  TScrollBox* ScrollBox4 = nullptr;
  TLabel* Label45 = nullptr;
  TLabel* Label38 = nullptr;
  TLabel* Label201 = nullptr;
  TLabel* Label48 = nullptr;
  TLabel* Label133 = nullptr;
  TProgressBar* ProgressBar4 = nullptr;
  TSpeedButton* SpeedButton66 = nullptr;   // delete the clicked photo
  TSpeedButton* SpeedButton67 = nullptr;   // open the folder
  TSpeedButton* SpeedButton1306 = nullptr; // refresh
  TSpeedButton* SpeedButton64 = nullptr;   // turn left
  TSpeedButton* SpeedButton59 = nullptr;   // turn right
  TLabel* Label39 = nullptr;
  TProgressBar* ProgressBar7 = nullptr;
  TCheckBox* CheckBox14 = nullptr;
  // Video page.
  TLabel* Label7 = nullptr;
  TLabel* Label34 = nullptr;
  TLabel* Label36 = nullptr;
  TSpeedButton* SpeedButton69 = nullptr;
  TSpeedButton* SpeedButton60 = nullptr;
  TSpeedButton* SpeedButton63 = nullptr;
  // Other documents page.
  TLabel* Label78 = nullptr;
  TLabel* Label134 = nullptr;
  TSpeedButton* SpeedButton68 = nullptr;
  TSpeedButton* SpeedButton35 = nullptr;
  TSpeedButton* SpeedButton62 = nullptr;
  // Mail page's workbook commands.
  TSpeedButton* SpeedButton70 = nullptr;
  TSpeedButton* SpeedButton46 = nullptr;
  // Workstation panes and the file-type filter.
  TDriveComboBox* DriveComboBox2 = nullptr;
  TDirectoryListBox* DirectoryListBox2 = nullptr;
  TFileListBox* FileListBox2 = nullptr;
  TSpeedButton* SpeedButton104 = nullptr;
  TDriveComboBox* DriveComboBox3 = nullptr;
  TDirectoryListBox* DirectoryListBox3 = nullptr;
  TFileListBox* FileListBox3 = nullptr;
  TSpeedButton* SpeedButton102 = nullptr;
  TFileListBox* FileListBox4 = nullptr;
  TPopupMenu* PopupMenu5 = nullptr;
  TImageList* ImageList4 = nullptr;
  // Outlook import mode and the drop gauge.
  TPanel* Panel18 = nullptr;
  TRadioButton* RadioButton11 = nullptr;
  TRadioButton* RadioButton12 = nullptr;
  TPanel* Panel23 = nullptr;
  TProgressBar* CGauge1 = nullptr;

  // Photo names of the listed workbook and their thumbnails, index for index.
  TStringList* noms_photos = nullptr;
  std::vector<TImage*> vignettes_photos;

  // Years and workbooks.
  void SpeedButton1810Click(TObject* Sender);
  void SpeedButton1811Click(TObject* Sender);
  void Edit4Change(TObject* Sender);
  void Nouvellecollection1Click(TObject* Sender);
  void SpeedButton1800Click(TObject* Sender);
  void SpeedButton1820Click(TObject* Sender);
  void ListBox2Click(TObject* Sender);
  void ListBox2DblClick(TObject* Sender);
  void ComboBox3Change(TObject* Sender);
  bool cree_dossiers_annee();
  void change_annee();
  void remplit_listes_classeurs();
  void Renommerlacollection1Click(TObject* Sender);
  void SpeedButton20Click(TObject* Sender);
  void Supprimerlacollection1Click(TObject* Sender);
  void Panel5MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Panel5MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  // Rename and delete.
  void SpeedButton19Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton104Click(TObject* Sender);
  void RadioButton12Click(TObject* Sender);
  // Content browser.
  void liste_fichiers_classeur();
  void affiche_vignettes_photos();
  void efface_vignettes();
  void clic_vignette(TObject* Sender);
  void double_clic_vignette(TObject* Sender);
  void ouvre_photo_classeur(TObject* Sender);
  // False when the photo cannot be read: the view and the drawing stay as they were.
  bool rappel_photo_projet(TObject* Sender);
  void SpeedButton1000Click(TObject* Sender);
  void PageControl15Change(TObject* Sender);
  void CheckBox14Click(TObject* Sender);
  void SpeedButton68Click(TObject* Sender);
  void SpeedButton69Click(TObject* Sender);
  void SpeedButton35Click(TObject* Sender);
  void SpeedButton60Click(TObject* Sender);
  void SpeedButton66Click(TObject* Sender);
  void SpeedButton62Click(TObject* Sender);
  void SpeedButton70Click(TObject* Sender);
  void SpeedButton46Click(TObject* Sender);
  void SpeedButton64Click(TObject* Sender);
  void SpeedButton59Click(TObject* Sender);
  // Videos and documents.
  void ListBox1DblClick(TObject* Sender);
  bool prepare_lecture_mov(const std::string& chemin_video);
  void ListBox7DblClick(TObject* Sender);
  int ouvre_document_programme(const std::string& nom);
  void ListBox7Click(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void TabSheet19Enter(TObject* Sender);
  void SpeedButton1305Click(TObject* Sender);
  void ScrollBox4MouseWheel(TObject* Sender, int WheelDelta);
  void ScrollBox5MouseWheel(TObject* Sender, int WheelDelta);
  void onglet_selon_mannequin();
  void Standard1Click(TObject* Sender);
  void Avecslectionmannequin1Click(TObject* Sender);
  // Dropped files.
  void importe_fichiers_deposes(TMessage& Message);
  void DirectoryOutline1Change(TObject* Sender);
  // Owner-drawn lists and the file-type filter.
  void ListBox1MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox1DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox7MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox7DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox2MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox2DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox3MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox3DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox5MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox5DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox6MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox6DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void CheckListBox1MeasureItem(TWinControl* Control, int Index, int& Height);
  void CheckListBox1DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void CheckListBox2MeasureItem(TWinControl* Control, int Index, int& Height);
  void CheckListBox2DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox12MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox12DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ListBox13MeasureItem(TWinControl* Control, int Index, int& Height);
  void ListBox13DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void ComboBox14Change(TObject* Sender);
  void Tous1Click(TObject* Sender);
  void Imagesbmp1Click(TObject* Sender);
  void Imagesjpg1Click(TObject* Sender);
  void Imagesbmpjpg1Click(TObject* Sender);
  void Vidomovavimpg1Click(TObject* Sender);
  void Officedocxlsppt1Click(TObject* Sender);
  void Adobepsdpddai1Click(TObject* Sender);
  void Internethtmhtmlaspphpjspjscss1Click(TObject* Sender);
  void Autrespdfziprarphpjspjscss1Click(TObject* Sender);
  // Memory alert and restart.
  void alerte_memoire();
  void relance_brisane();
  // The last close of the window went through (the close hook did not keep it open).
  bool fermeture_acceptee = false;
  // The argument a restart gives the program it starts, and whether this one got it.
  static constexpr const char* marque_relance = "--relance-memoire";
  static bool demarre_par_relance();

 private:
  void cree_ressource_classeurs();
  // The native folder of the workbook at `index` of the workbook lists (the
  // year folder for 0 or none).
  std::string dossier_classeur(int index) const;
  std::string dossier_annee() const;
  bool vide_poubelle();
  void relance_listes_apres_suppression();
  void dessine_article(TWinControl* Control, int Index, TRect Rect, int icone);
  void applique_masque(const std::string& masque);
  void signale_liste_limitee(int gardes);
  int decalage_panneau_x = 0, decalage_panneau_y = 0;
  bool panneau_deplace = false;

 public:

  // ---- Drawing projects and the project recall window.
  // Projet menu and the project entries of the pop-up and Actions menus.
  TMenuItem* Ouvrir1 = nullptr;
  TMenuItem* Sauver1 = nullptr;
  TMenuItem* SauverSous1 = nullptr;
  TMenuItem* Toutlesprojets3 = nullptr;
  TMenuItem* Destruction1 = nullptr;
  TMenuItem* Nouveau1 = nullptr;
  TMenuItem* Dernierprojetdit1 = nullptr;
  TMenuItem* N6 = nullptr;  // the recent projects follow it
  TMenuItem* RappeldernierProjet1 = nullptr;
  TMenuItem* Ouvrir2 = nullptr;
  TMenuItem* Sauver2 = nullptr;
  TMenuItem* Sauversous2 = nullptr;
  TMenuItem* DernierProjetutilis1 = nullptr;
  TMenuItem* DernireTacheffectue2 = nullptr;
  TMenuItem* DernireTacheffectue3 = nullptr;
  TMenuItem* GestiondesfichiersBak1 = nullptr;
  TMenuItem* RappeldufichierBak1 = nullptr;
  TMenuItem* Sauvegardeautomatique1 = nullptr;
  // The recall window's other controls.
  TUpDown* UpDown9 = nullptr;
  TLabel* Label67 = nullptr;
  TLabel* Label71 = nullptr;  // position, from 1
  TLabel* Label70 = nullptr;
  TLabel* Label29 = nullptr;
  TLabel* Label31 = nullptr;  // filter
  TLabel* Label28 = nullptr;
  TLabel* Label69 = nullptr;  // name of the entry shown
  TLabel* Label72 = nullptr;
  TLabel* Label76 = nullptr;  // workbook
  TSpeedButton* SpeedButton22 = nullptr;  // delete
  TSpeedButton* SpeedButton33 = nullptr;  // "Rappel"
  TSpeedButton* SpeedButton34 = nullptr;  // "Sortie"
  TCheckBox* CheckBox2 = nullptr;
  // The recent projects of the Projet menu.
  class ProjetsRecents* recents = nullptr;

  // Project commands.
  void Ouvrir1Click(TObject* Sender);
  void Sauver1Click(TObject* Sender);
  void SauverSous1Click(TObject* Sender);
  void Nouveau1Click(TObject* Sender);
  void Nouveau_projet(TObject* Sender);
  void SpeedButton109Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  // False when the drawing stays changed and unsaved: the switch is then given up.
  bool prepare_changement_projet(TObject* Sender);
  void charge_projet(TObject* Sender);
  void sup1Click(TObject* Sender);
  void affiche_mannequin_projet(TObject* Sender);
  // The save step: asks whether a changed drawing is to be saved and saves it.
  // False while the drawing stays changed and unsaved (the save failed or no
  // name was given), so that a switch can keep it.
  bool etape_sauvegarde_projet(TObject* Sender);
  // Recent projects.
  void rappel_projet_recent(int slot);
  void ajoute_projet_recent(TObject* Sender);
  void RappeldudernierProjet1Click(TObject* Sender);
  void Dernierprojetdit1Click(TObject* Sender);
  // Recall window.
  void Toutlesprojets1Click(TObject* Sender);
  void UpDown9Click(TObject* Sender, TUDBtnType Button);
  void ComboBox2Change(TObject* Sender);
  void SpeedButton33Click(TObject* Sender);
  void SpeedButton22Click(TObject* Sender);
  void ComboBox5Change(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void liste_projets_classeur();
  void Image1000DblClick(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton1301Click(TObject* Sender);
  void SpeedButton1304Click(TObject* Sender);
  void RappeldufichierBak1Click(TObject* Sender);
  void Sauvegardeautomatique1Click(TObject* Sender);
  void Sauvegardeautomatique2Click(TObject* Sender);
  // Working state and window title.
  void affiche_etat_fenetre(TObject* Sender);

 private:
  void cree_ressource_projets();
  void construit_projets();  // the constructor's step: state and recent menu
  // The native folder of the recall window's workbook (ComboBox5).
  std::string dossier_rappel() const;
  // Where a project name lies: an absolute path as it is, a bare name in dossier_rappel().
  std::string chemin_projet(const std::string& projet) const;
  bool sauve_dessin(TObject* Sender, bool demander_nom);
  std::string demande_nom_dessin(const std::string& propose);
  void montre_apercu(const std::string& nom);
  void montre_entree_rappel(int position);
  void efface_apercu();
  int limite_rappel = -1;  // highest position of the recall window's list
  std::string dossier_liste_rappel;  // the folder that list was made from

 public:

  // ---- Settings window.
  void Paramtre1Click(TObject* Sender);

 private:
  void applique_parametres();  // what the settings window left in the globals

 public:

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
  int RappelWidth() override;
  int RappelHeight() override;
  void PlaceRappel(int left, int top, bool visible) override;
  bool ModeMenuCoche() override;
  bool ModeMenuImagesCoche() override;
};

}  // namespace ostrel
