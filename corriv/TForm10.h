/*
 * Declares the mail tool's main window, whose groups of handlers share one set of members. The
 * control pointers are null until construit_ressource fills them. Both tabs work on the same send
 * list, sizes and package names, so a change made in one shows in the other's work. While a
 * connection or a sending runs, occupe_ holds back the commands that would disturb it, and carnet
 * lives from the constructor's read to the save on leaving.
 */
#pragma once
// The mail tool's window: the sending tab (server, addresses, message, send
// list and format) and the viewing tab (preview, adding and removing files).
#include <memory>
#include <string>
#include <vector>

#include "corriv/CarnetCorriv.h"
#include "platform/net/NMSMTP.h"
#include "platform/vcl/Vcl.h"

namespace corriv {

// The controls are created with the window as their owner, which frees them, so they must not be
// deleted by hand. NMSMTP1 and copie_ belong to their unique_ptr instead.
class TForm10 : public TForm {
 public:
  explicit TForm10(TComponent* Owner);
  ~TForm10() override;

  // Sending tab.
  TPageControl* PageControl1 = nullptr;
  TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TCheckBox *CheckBox3 = nullptr, *CheckBox2 = nullptr;
  TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
        *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
  TSpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
               *SpeedButton4 = nullptr, *SpeedButton25 = nullptr;
  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
         *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr,
         *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr,
         *Label20 = nullptr, *Label26 = nullptr;
  TProgressBar *ProgressBar1 = nullptr, *ProgressBar2 = nullptr;
  TGroupBox* RadioGroup2 = nullptr;
  TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  TListBox* ListBox1 = nullptr;
  TMemo* Memo4 = nullptr;
  // Viewing tab.
  TScrollBox* ScrollBox1 = nullptr;
  TImage* Image1 = nullptr;
  TListBox* ListBox3 = nullptr;
  TUpDown* UpDown1 = nullptr;
  TSpeedButton *SpeedButton5 = nullptr, *SpeedButton8 = nullptr, *SpeedButton48 = nullptr,
               *SpeedButton6 = nullptr;
  TGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
  TRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr, *RadioButton5 = nullptr,
               *RadioButton6 = nullptr, *RadioButton7 = nullptr;
  TComboBox *ComboBox3 = nullptr, *ComboBox5 = nullptr;
  TLabel *Label19 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
         *Label33 = nullptr, *Label72 = nullptr;
  TOpenPictureDialog* OpenPictureDialog1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TTimer *Timer1 = nullptr, *Timer2 = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem *Enoie1 = nullptr, *Dernierenvoie1 = nullptr, *Listedetouslesvoies1 = nullptr,
            *Espaceexpdition1 = nullptr, *Espacevisualisationetslection1 = nullptr, *sortie = nullptr,
            *Langue1 = nullptr, *Franais1 = nullptr, *Anglais1 = nullptr, *Italien1 = nullptr,
            *Aide1 = nullptr, *SitedeVelmora1 = nullptr, *AproposedeCorriv1 = nullptr;
  std::unique_ptr<TNMSMTP> NMSMTP1;

  // Sending (TForm10Envoi.cpp).
  void ComboBox1Change(TObject* Sender);
  void CheckBox3Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void NMSMTP1Connect(TObject* Sender);
  void NMSMTP1SendStart(TObject* Sender);
  void NMSMTP1Success(TObject* Sender);
  void NMSMTP1Failure(TObject* Sender);
  void NMSMTP1EncodeStart(TObject* Sender, const std::string& FileName);
  void NMSMTP1EncodeEnd(TObject* Sender, const std::string& FileName);
  void NMSMTP1AttachmentNotFound(TObject* Sender, const std::string& FileName);
  void NMSMTP1RecipientNotFound(TObject* Sender, const std::string& Recipient);
  void NMSMTP1AuthenticationFailed(TObject* Sender, bool& Handled);
  void NMSMTP1HeaderIncomplete(TObject* Sender, bool& Handled, int hiType);
  // Address book, last sending, leaving (TForm10Carnet.cpp).
  void CheckBox2Click(TObject* Sender);
  void Dernierenvoie1Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // Send list, package, preview, years (TForm10Liste.cpp).
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void SpeedButton48Click(TObject* Sender);
  // Attached to both ListBox1 and ListBox3, so a change here affects the two tabs.
  void ListBox1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void ListBox3Click(TObject* Sender);
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  void RadioButton1Click(TObject* Sender);
  void RadioButton2Click(TObject* Sender);
  void RadioButton6Click(TObject* Sender);
  void RadioButton7Click(TObject* Sender);
  void ComboBox3Change(TObject* Sender);
  void PageControl1Change(TObject* Sender);
  void Timer2Timer(TObject* Sender);
  // Texts and help (TForm10.cpp).
  void Franais1Click(TObject* Sender);
  void Anglais1Click(TObject* Sender);
  void Italien1Click(TObject* Sender);
  void SitedeVelmora1Click(TObject* Sender);
  void AproposedeCorriv1Click(TObject* Sender);
  void SpeedButton25Click(TObject* Sender);

  // The program's state.
  std::string dossier_installation;
  // The calendar year at start, as text, to compare with the entries of ComboBox3.
  // index_annee_en_cours is its position there, or -1 when it is absent.
  std::string annee_courante;
  int index_annee_en_cours = -1;
  // The resolved path of the command-line argument; the constructor leaves it empty when none was
  // accepted.
  std::string fichier_a_envoyer;
  // fait_suffixe_zip makes the suffix from the date, hour and minute; nom_zip_envoi starts equal
  // to it.
  std::string suffixe_zip, nom_zip_envoi;
  std::string chemin_paquet;  // where the package was last written
  int poids_total_ko = 0;
  // Emptied together with poids_total_ko in the constructor, before a command-line file can be
  // added.
  std::vector<int> poids_fichiers_ko;
  // 0 at the start; lit_dernier_envoi sets it to 1 after reading the last sending back.
  int liste_modifiee = 0;
  std::string memoire_etat;
  // Read from clients.inf at start and written back on leaving. In between, ticking or unticking
  // CheckBox2 changes it in memory alone.
  CarnetCorriv carnet;
  int sujet_aide = 6;
  // The record of the last sending has a lower limit, DernierEnvoi::NombreChemins, which is 100
  // paths.
  static constexpr int MaxFichiers = 499;

  // Changes the texts shown but not ostrel::langue_interface, which the callers set themselves.
  void textes_langue(int langue);
  void charge_fichier_commande();
  // Appends to both lists with its size; false (and a message) when the list is full.
  bool ajoute_fichier(const std::string& chemin);
  void retire_fichier(int index);
  void montre_taille(int gauche);
  void fait_suffixe_zip();
  void remplit_collections();
  void choisit_annee();
  void affiche_dimensions();
  void apercu(const std::string& chemin);
  void lit_dernier_envoi();
  void ecrit_dernier_envoi();
  // Needs dossier_installation, so it gives a usable path only after step 2 of the constructor.
  // "clients.inf" becomes the folder, a slash and that name.
  std::string chemin_programme(const std::string& nom) const { return dossier_installation + "/" + nom; }
  // True while a connection or a sending runs: the commands that would
  // re-enter the component are ignored then.
  bool occupe() const { return occupe_; }

 private:
  // Called first in the constructor, and once: a second call would create a second set of
  // controls.
  void construit_ressource();
  void arrete_progression();
  void occupation(bool o);
  // Why the component's last request failed, in the interface language; "" for none.
  std::string raison() const;
  // Dernierenvoie1Click and SpeedButton4Click return at once when it is set, and FormCloseQuery
  // turns a close into an abort.
  bool occupe_ = false;
  // Set by FormCloseQuery when a close comes during network work, to remember that the window is
  // to close once that work ends.
  bool fermeture_demandee_ = false;
  std::unique_ptr<TBitmap> copie_;
};

extern TForm10* Form10;

}  // namespace corriv
