/*
 * Declares the form that carries both the export and the import side, with their handlers working
 * on one EtatPellago held by reference. The constructor creates the components, then construit
 * reads the stores, fills the lists and opens the tab that the exchange mode asks for. From then
 * on the handlers change the lists and the state, and Timer1Timer works out from them which
 * buttons are enabled. The ways out save the recent lists, and sortie also deals with an archive
 * list that has been modified.
 */
#pragma once
// The import/export window of the library: its export tab builds ZIP archives
// of pictures and drawings and hands them to the mail tool; its import tab
// takes received archives and files into the banks.
#include <string>

#include "platform/vcl/Vcl.h"
#include "pellago/Etat.h"

namespace lib_pellago {

class TForm1 : public TForm {
 public:
  // Runs cree_ressource and then construit. The order matters, since construit fills the combo
  // boxes, lists and labels through pointers that are null before the components exist.
  explicit TForm1(TComponent* Owner, EtatPellago& e);
  ~TForm1() override;

  // A reference, not a copy: the state must outlive the window, and what the handlers write stays
  // in it after the window closes. That is how an archive named in an earlier opening can be taken
  // up again.
  EtatPellago& etat;

  TMainMenu* MainMenu1 = nullptr;
  TMenuItem *Fichier1 = nullptr, *Sortie1 = nullptr, *Importation = nullptr, *Rappeldunearchive1 = nullptr,
            *N2 = nullptr, *Rappel1 = nullptr, *Rappeldunearchive2 = nullptr, *Nouvellearchive1 = nullptr,
            *SupprimeruneArchiveZIP1 = nullptr, *N1 = nullptr, *Langue1 = nullptr, *Franais1 = nullptr,
            *Anglais1 = nullptr, *Italien1 = nullptr, *Aide1 = nullptr, *Accslaideenligne1 = nullptr,
            *SitedeVelmora1 = nullptr, *Paramtre1 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;
  TTimer* Timer1 = nullptr;
  // Edit1 holds the archive name; it is filled and disabled when construit restores an earlier
  // archive. Edit14 receives the current year.
  TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit14 = nullptr;
  TOpenDialog *OpenDialog1 = nullptr, *OpenDialog2 = nullptr;
  TOpenPictureDialog *OpenPictureDialog1 = nullptr, *OpenPictureDialog2 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;
  TSavePictureDialog* SavePictureDialog1 = nullptr;

  // Export tab.
  TGroupBox* GroupBox2 = nullptr;
  TRadioButton *RadioButton9 = nullptr, *RadioButton10 = nullptr, *RadioButton11 = nullptr,
               *RadioButton17 = nullptr, *RadioButton12 = nullptr, *RadioButton14 = nullptr,
               *RadioButton13 = nullptr, *RadioButton3 = nullptr, *RadioButton15 = nullptr,
               *RadioButton16 = nullptr;
  TSpeedButton* SpeedButton46 = nullptr;
  TPanel* Panel1 = nullptr;
  TCheckListBox* CheckListBox3 = nullptr;  // the source rows
  TCheckListBox* CheckListBox1 = nullptr;  // the archive rows
  TUpDown *UpDown2 = nullptr, *UpDown3 = nullptr;
  // Label4 shows the archive name, Label20 the number of BMP files in the export source, and
  // Label22 the number of archive rows.
  TLabel *Label4 = nullptr, *Label5 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label20 = nullptr,
         *Label22 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr,
         *Label30 = nullptr, *Label31 = nullptr, *Label39 = nullptr, *Label56 = nullptr;
  TImage* Image3 = nullptr;
  TImage* Image5 = nullptr;
  // Created by construit rather than with the rest of the layout, and given no parent there. The
  // form owns it, so the destructor has nothing to delete.
  TImage* image_travail = nullptr;
  TSpeedButton *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton21 = nullptr,
               *SpeedButton7 = nullptr, *SpeedButton6 = nullptr, *SpeedButton19 = nullptr,
               *SpeedButton28 = nullptr, *SpeedButton29 = nullptr, *SpeedButton24 = nullptr,
               *SpeedButton111 = nullptr, *SpeedButton22 = nullptr, *SpeedButton41 = nullptr,
               *SpeedButton47 = nullptr, *SpeedButton48 = nullptr, *SpeedButton50 = nullptr,
               *SpeedButton25 = nullptr, *SpeedButton26 = nullptr;
  TCheckBox *CheckBox2 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr;
  // ComboBox2 holds the export years and must list the same years in the same order as ComboBox3,
  // because construit looks up the index in ComboBox3 and applies it to both.
  TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox4 = nullptr;
  TProgressBar *ProgressBar4 = nullptr, *CGauge1 = nullptr;
  TPageControl* PageControl2 = nullptr;
  TTabSheet* TabSheet3 = nullptr;

  // Import tab.
  TComboBox *ComboBox3 = nullptr, *ComboBox5 = nullptr, *ComboBox9 = nullptr;
  TCheckListBox* CheckListBox2 = nullptr;
  // The files of the import destination. Its selected row decides whether the turn buttons,
  // SpeedButton20 and SpeedButton27 are enabled.
  TListBox* ListBox1 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr, *RadioButton1 = nullptr,
               *RadioButton18 = nullptr, *RadioButton2 = nullptr, *RadioButton8 = nullptr,
               *RadioButton7 = nullptr;
  TLabel *Label1 = nullptr, *Label12 = nullptr, *Label16 = nullptr, *Label18 = nullptr, *Label76 = nullptr;
  // Both start as a white 282 by 390 bitmap.
  TImage *Image1 = nullptr, *Image2 = nullptr;
  TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton20 = nullptr,
               *SpeedButton27 = nullptr, *SpeedButton45 = nullptr, *SpeedButton51 = nullptr,
               *SpeedButton52 = nullptr, *SpeedButton8 = nullptr, *SpeedButton42 = nullptr,
               *SpeedButton43 = nullptr, *SpeedButton44 = nullptr, *SpeedButton49 = nullptr;
  TRadioButton *RadioButton4 = nullptr, *RadioButton19 = nullptr, *RadioButton20 = nullptr,
               *RadioButton21 = nullptr, *RadioButton22 = nullptr, *RadioButton23 = nullptr;
  TCheckBox *CheckBox1 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr;
  TUpDown *UpDown1 = nullptr, *UpDown4 = nullptr;
  TLabel *Label14 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr,
         *Label38 = nullptr, *Label41 = nullptr;
  TProgressBar *ProgressBar2 = nullptr, *ProgressBar3 = nullptr, *ProgressBar5 = nullptr;
  TPageControl* PageControl3 = nullptr;
  TTabSheet* TabSheet4 = nullptr;
  TImage* Image8 = nullptr;
  TScrollBox* ScrollBox1 = nullptr;

  // Ways out, timer, languages, help.
  void SpeedButton111Click(TObject* Sender);
  // Sets sortie_en_cours_ before closing, so FormCloseQuery does not run sortie: this way out
  // saves the recent lists but asks no question.
  void Sortie1Click(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // CanClose is left as it came, so the questions of sortie do not hold the window open.
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // Also called directly at the end of construit, so the buttons are right before the first tick.
  // SpeedButton1 and SpeedButton5 follow the counters of ticked rows: 0 disables, 2 or more
  // enables, and exactly 1 leaves the button as it was while a row is selected. Lists with rows
  // but no selection get row 0 selected, except ListBox1.
  void Timer1Timer(TObject* Sender);
  // Sets sujet_aide before building the help window, whose constructor reads it to choose the
  // page.
  void Accslaideenligne1Click(TObject* Sender);
  // Once the dialog has closed, a player choice of 1 to 3 picks caption 0 to 2 for GroupBox1; any
  // other value leaves the caption alone.
  void Paramtre1Click(TObject* Sender);
  // When the language is applied, ComboBox9Change is run again to rewrite its word. In construit a
  // local variable has the same name, hence the call through this->.
  void langue(int l);

  // Import side run by the constructor.
  void TabSheet2Show(TObject* Sender);
  // If the button is not checked yet, checking it runs the handler a second time and the first
  // call stops there. The received list is unticked only when the destination really changes to 1.
  void RadioButton5Click(TObject* Sender);
  void ComboBox5Change(TObject* Sender);

  // Receiving an archive or a file.
  void SpeedButton8Click(TObject* Sender);
  void CheckListBox2Click(TObject* Sender);
  void CheckListBox2ClickCheck(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  void ComboBox3Change(TObject* Sender);
  void SpeedButton20Click(TObject* Sender);
  void recoit_archive();
  void decompresse_archive();
  void liste_archive_decompressee();
  void cree_dossier_temp();
  void copie_fichier_recu();
  void recoit_bmp();
  void recoit_jpg();
  void recoit_raw();
  void recoit_video();
  void recoit_autre();
  std::string dossier_travail() const;
  // The recent menu.
  void enregistre_ouverture();
  // k is a slot of recents_import. At opening, construit calls this for the slots whose path is
  // not empty.
  void ajoute_article_recent(int k);
  void rappel_import(int k);
  void rouvre_archive_recue();
  // Importing into the collection.
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void UpDown4Click(TObject* Sender, TUDBtnType Button);
  void SpeedButton27Click(TObject* Sender);
  void CheckBox4Click(TObject* Sender);
  void ComboBox9Change(TObject* Sender);
  void CheckBox6Click(TObject* Sender);
  // The result of one copy: done, kept (No), or the whole command stopped (Cancel).
  enum class Issue { Faite, Gardee, Arretee, Echouee };
  Issue importe_photo();
  void decoche_liste_recue();
  // The bank destinations (2 Accessoire to 7 Motif) and the accessory kinds 0 to 10.
  void destination_banque(int destination);
  void genre_accessoire(int genre);
  void liste_destination(const std::string& dossier, bool images_seules);
  std::string dossier_collection() const;
  void affiche_image_destination(const std::string& chemin);
  // Previews, zoom and the players.
  void ListBox1Click(TObject* Sender);
  void CheckListBox2DblClick(TObject* Sender);
  void SpeedButton43Click(TObject* Sender);
  void SpeedButton42Click(TObject* Sender);
  void SpeedButton44Click(TObject* Sender);
  void SpeedButton49Click(TObject* Sender);
  void SpeedButton47Click(TObject* Sender);
  void SpeedButton50Click(TObject* Sender);
  void autorise_suppression(const std::string& nom);
  void lance_lecteur_video();
  // Photo turns.
  void SpeedButton51Click(TObject* Sender);
  void SpeedButton52Click(TObject* Sender);
  void tourne_photo(bool gauche);

  // Export sources.
  void TabSheet1Show(TObject* Sender);
  void RadioButton9Click(TObject* Sender);
  void RadioButton3Click(TObject* Sender);
  // The picture banks (offered disabled, as the layout keeps them).
  void liste_banque(const std::string& relatif, bool compte);
  void accessoire(int k);
  void CheckListBox3Click(TObject* Sender);
  void CheckListBox3ClickCheck(TObject* Sender);
  void UpDown2Click(TObject* Sender, TUDBtnType Button);
  void CheckBox2Click(TObject* Sender);
  void SpeedButton48Click(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void CheckBox7Click(TObject* Sender);
  void ComboBox2Change(TObject* Sender);
  // Called by construit in place of ComboBox2Change when the current year is not in the lists, so
  // the year's folder still becomes the source.
  void applique_annee_export();
  void liste_collections_export();
  void affiche_type_dessin();

  // The archive list.
  bool verifie_nom_archive();
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton21Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void SpeedButton46Click(TObject* Sender);
  void SpeedButton28Click(TObject* Sender);
  // Run by construit in exchange mode 4 when the path received is longer than 5 characters. The
  // name is set first from the date and time without padding: 7 March 2025 at 9:05 gives
  // "2025_3_7_9_5".
  void archive_automatique();

  // The archive file.
  void SpeedButton6Click(TObject* Sender);
  void SpeedButton19Click(TObject* Sender);
  void Rappeldunearchive2Click(TObject* Sender);
  // Called by sortie when a recalled archive has a modified list, before the question about
  // creating the ZIP.
  void SpeedButton23Click(TObject* Sender);
  void SupprimeruneArchiveZIP1Click(TObject* Sender);
  void SpeedButton29Click(TObject* Sender);
  void CheckBox8Click(TObject* Sender);
  void ComboBox4Change(TObject* Sender);

  // Sending and previews.
  void SpeedButton24Click(TObject* Sender);
  void CheckListBox1Click(TObject* Sender);
  void UpDown3Click(TObject* Sender, TUDBtnType Button);
  void SpeedButton22Click(TObject* Sender);
  void SpeedButton41Click(TObject* Sender);
  void SpeedButton26Click(TObject* Sender);
  void SpeedButton25Click(TObject* Sender);

  // If this folder still exists at opening, its files come back as ticked rows; otherwise the
  // archive has to be named again.
  std::string dossier_archive() const;
  std::string zip_archive() const;

 private:
  // Raises sortie_en_cours_ first, so the Close that follows does not ask again through
  // FormCloseQuery. The question is put only if SpeedButton6 is enabled, the list is still marked
  // modified after SpeedButton23Click, and the language is 0 to 2.
  void sortie();
  void cree_ressource();
  void cree_export();
  void cree_import();
  void cree_import_suite();
  void cree_menu();
  // The order of steps counts. The prefix is set before the BMP files are listed, pstat7.000 is
  // read after the recent lists so that its language prevails, and the import folder is listed
  // last, which leaves nombre_fichiers holding its count.
  void construit();
  void regle_ancienne_archive();
  bool ajoute_ligne(const std::string& ligne, int source);
  bool copie_dans_archive(const std::string& source);
  void liste_source(const std::string& dossier);
  void montre_apercu(const std::string& chemin);
  bool ecrit_zip(bool coches_seules);
  void montre_poids();
  int cherche_ligne(const std::string& nom_nu) const;

  // True once a way out has been taken; it keeps sortie from running twice for one closing.
  bool sortie_en_cours_ = false;
  int point_x_ = 0, point_y_ = 0;
  bool deplace_ = false;
  int zoom_x_ = 0, zoom_y_ = 0;
  bool zoom_deplace_ = false;
  std::string chemin_apercu_;  // the file the last click on the received list previewed
  // Indexed by slot number, not by menu position; an entry is null until its slot has an article.
  TMenuItem* articles_recents_[RecentsArchives::Emplacements] = {};  // one per slot
};

}  // namespace lib_pellago
