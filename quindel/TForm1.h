/*
 * Holds the window object and the state its handlers share: they pass data to each other through
 * etat and the rows of the list boxes. On the export side, sources picked in CheckListBox3 become
 * rows of CheckListBox1; a new archive packs them from their source paths, a recalled one from a
 * work folder of its own name beside the archive. A name must be accepted before rows are added by
 * hand, since acceptance creates that folder. Timer1Timer derives the button states from the rows
 * and flags, and leaving the export tab runs garde_fermeture so that pending changes are written
 * or offered.
 */
#pragma once
// The collection import/export window: its export tab packs a collection's
// files into one ZIP archive and hands it to the mail tool; its import tab
// turns a received archive into a collection folder.
#include <string>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Vcl.h"
#include "quindel/Etat.h"

namespace lib_quindel {

class TForm1 : public TForm {
 public:
  // construit uses the controls without testing for null, so cree_ressource has to run first.
  TForm1(TComponent* Owner, EtatQuindel& e);
  ~TForm1() override;

  // Held by reference: the caller's object must outlive the window, and changes made here stay
  // visible to it.
  EtatQuindel& etat;

  TMainMenu* MainMenu1 = nullptr;
  TMenuItem *Fichier1 = nullptr, *Sortie1 = nullptr, *Importation = nullptr, *Rappeldunearchive1 = nullptr,
            *N2 = nullptr, *Rappel1 = nullptr, *Rappeldunearchive2 = nullptr, *Nouvellearchive1 = nullptr,
            *SupprimeruneArchiveZIP1 = nullptr, *N1 = nullptr, *Langue1 = nullptr, *Franais1 = nullptr,
            *Anglais1 = nullptr, *Italien1 = nullptr, *Aide1 = nullptr, *Accslaideenligne1 = nullptr,
            *SitedeVelmora1 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;
  TTimer* Timer1 = nullptr;
  TOpenDialog *OpenDialog1 = nullptr, *OpenDialog2 = nullptr;

  // Export tab.
  TComboBox *ComboBox2 = nullptr, *ComboBox5 = nullptr, *ComboBox9 = nullptr;
  TRadioButton *RadioButton9 = nullptr, *RadioButton12 = nullptr;
  // The sources and the archive's rows. A tick in CheckListBox3 means the file is already in
  // CheckListBox1, so both lists have to be updated together.
  TCheckListBox *CheckListBox3 = nullptr, *CheckListBox1 = nullptr;
  TUpDown *UpDown2 = nullptr, *UpDown3 = nullptr;
  // image_travail is created by construit and apercu_export loads into it, so no preview may run
  // before that.
  TImage *Image3 = nullptr, *Image5 = nullptr, *image_travail = nullptr;
  TLabel *Label4 = nullptr, *Label5 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label20 = nullptr,
         *Label22 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label30 = nullptr, *Label31 = nullptr,
         *Label41 = nullptr, *Label56 = nullptr;
  TEdit* Edit1 = nullptr;
  TSpeedButton *SpeedButton1 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr,
               *SpeedButton21 = nullptr, *SpeedButton7 = nullptr, *SpeedButton19 = nullptr,
               *SpeedButton6 = nullptr, *SpeedButton24 = nullptr, *SpeedButton29 = nullptr,
               *SpeedButton22 = nullptr, *SpeedButton41 = nullptr, *SpeedButton48 = nullptr,
               *SpeedButton26 = nullptr, *SpeedButton460 = nullptr, *SpeedButton111 = nullptr,
               *SpeedButton25 = nullptr;
  TCheckBox* CheckBox7 = nullptr;
  TProgressBar *CGauge1 = nullptr, *ProgressBar4 = nullptr;
  TPageControl* PageControl2 = nullptr;
  TTabSheet* TabSheet3 = nullptr;

  // Import tab.
  TSpeedButton *SpeedButton8 = nullptr, *SpeedButton2 = nullptr, *SpeedButton28 = nullptr,
               *SpeedButton1000 = nullptr, *SpeedButton43 = nullptr, *SpeedButton32 = nullptr,
               *SpeedButton47 = nullptr, *SpeedButton300 = nullptr, *SpeedButton44 = nullptr,
               *SpeedButton1810 = nullptr, *SpeedButton1811 = nullptr, *SpeedButton49 = nullptr,
               *SpeedButton45 = nullptr;
  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label9 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
         *Label14 = nullptr, *Label16 = nullptr, *Label18 = nullptr, *Label29 = nullptr, *Label33 = nullptr,
         *Label35 = nullptr, *Label36 = nullptr, *Label75 = nullptr;
  TCheckListBox* CheckListBox2 = nullptr;
  TImage *Image1 = nullptr, *Image8 = nullptr, *image_import = nullptr;
  TUpDown *UpDown1 = nullptr, *UpDown4 = nullptr;
  TDirectoryListBox* DirectoryListBox1 = nullptr;
  TFileListBox* FileListBox1 = nullptr;
  TProgressBar *ProgressBar2 = nullptr, *ProgressBar3 = nullptr;
  TPageControl* PageControl3 = nullptr;
  TTabSheet* TabSheet4 = nullptr;
  TPanel* Panel2 = nullptr;
  TEdit* Edit4 = nullptr;

  // Life, ways out, languages, help.
  void SpeedButton111Click(TObject* Sender);
  void Sortie1Click(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void TabSheet1Exit(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void langue(int l);
  void aide(int sujet);
  void ajoute_rappel_export(int slot);
  void ajoute_rappel_import(int slot);
  void rappel_recent_export(int slot);
  void rappel_recent_import(int slot);

  // Export tab.
  void TabSheet1Show(TObject* Sender);
  void ComboBox2Change(TObject* Sender);
  void ComboBox5Change(TObject* Sender);
  void RadioButton9Click(TObject* Sender);
  void CheckListBox3Click(TObject* Sender);
  void UpDown2Click(TObject* Sender, TUDBtnType Button);
  void CheckListBox1Click(TObject* Sender);
  void UpDown3Click(TObject* Sender, TUDBtnType Button);
  // More than a test: true also means that the work folder was created, the name field locked and
  // etat filled in.
  bool verifie_nom_collection();
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton21Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void SpeedButton19Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void Rappeldunearchive2Click(TObject* Sender);
  // Rebuilds a recalled archive; garde_fermeture and SpeedButton19Click call it directly when that
  // archive has changed.
  void SpeedButton23Click(TObject* Sender);
  void SupprimeruneArchiveZIP1Click(TObject* Sender);
  void SpeedButton24Click(TObject* Sender);
  void SpeedButton22Click(TObject* Sender);
  void SpeedButton41Click(TObject* Sender);
  void SpeedButton460Click(TObject* Sender);
  // Adds the drawing named in donnees_echange as a row; construit calls it once the name is
  // accepted.
  void archive_automatique();

  // Import tab.
  void TabSheet2Show(TObject* Sender);
  void prepare_onglet_import();
  void SpeedButton8Click(TObject* Sender);
  void ouvre_archive();
  void liste_contenu_archive();
  void CheckListBox2Click(TObject* Sender);
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  void SpeedButton43Click(TObject* Sender);
  void UpDown4Click(TObject* Sender, TUDBtnType Button);
  void SpeedButton32Click(TObject* Sender);
  void FileListBox1Change(TObject* Sender);
  void DirectoryListBox1Change(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton1810Click(TObject* Sender);
  void SpeedButton28Click(TObject* Sender);
  void SpeedButton1000Click(TObject* Sender);

  std::string dossier_travail() const;  // Archives_E/<year>/<name> of the archive in the window
  std::string dossier_collection() const;

 private:
  void cree_ressource();
  void cree_menu();
  void cree_export();
  void cree_import();
  void construit();
  // With false, the changed flag is dropped after the question; with true it is left, as the
  // window is closing.
  void garde_fermeture(bool fermeture);
  // True when the whole archive was unpacked into its work folder; enregistre is false for a path
  // that already has a recent slot.
  bool rappelle(const std::string& chemin, bool enregistre);
  void ajoute_ligne(int source);
  void copie_dans_travail(const std::string& source);
  void apercu_export(const std::string& chemin);
  bool charge_apercu_import(const std::string& chemin);
  void rafraichit_collections();
  void copie_collection(const std::string& nom);
  bool destination_annee() const;

  // Set before Close() by the exits, so that FormCloseQuery does not run the guard and its
  // question a second time.
  bool sortie_en_cours_ = false;
};

}  // namespace lib_quindel
