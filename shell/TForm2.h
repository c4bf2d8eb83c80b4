#pragma once
// The settings window: edits the settings globals in memory, writes them back on
// "Sauvegarder"; the stores write them to disk.
#include <array>

#include <span>

#include "platform/vcl/Vcl.h"
#include "shell/TextesForm2.h"

namespace net {
class TIdFTP;
}

namespace ostrel {

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* Owner);

  TLabel* Label6 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr,
            *TabSheet4 = nullptr, *TabSheet5 = nullptr;
  TSpeedButton* SpeedButton3 = nullptr;   // save and close
  TSpeedButton* SpeedButton16 = nullptr;  // close
  TSpeedButton* SpeedButton55 = nullptr;  // restore, disabled unless the build enables it
  TTimer* Timer1 = nullptr;
  TTimer* Timer2 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;  // "Recherche"
  TOpenDialog* OpenDialog2 = nullptr;  // QuickTime picker
  TOpenDialog* OpenDialog3 = nullptr;  // VLC picker

  // "Général".
  TComboBox *ComboBox1 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr;
  TLabel* Label11 = nullptr;
  TCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
            *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox6 = nullptr,
            *CheckBox7 = nullptr, *CheckBox8 = nullptr;
  // "Autre fichier" and "Vidéo".
  std::array<TEdit*, 10> programmes{};  // Edit1..Edit10
  TComboBox *ComboBox4 = nullptr, *ComboBox5 = nullptr;
  TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
  // "Outil FTP": rows 1..14 at index 0..13.
  std::array<TEdit*, 14> serveurs{}, utilisateurs{}, mots_de_passe{};
  std::array<TSpeedButton*, 14> tests{}, effacements{};
  TLabel* Label45 = nullptr;
  TCheckBox* CheckBox9 = nullptr;
  // "Nettoyage".
  TCheckBox *CheckBox10 = nullptr, *CheckBox11 = nullptr, *CheckBox12 = nullptr,
            *CheckBox13 = nullptr, *CheckBox14 = nullptr, *CheckBox15 = nullptr;
  TSpeedButton *SpeedButton56 = nullptr, *SpeedButton57 = nullptr;

  void SpeedButton3Click(TObject* Sender);
  void SpeedButton16Click(TObject* Sender);
  void recherche_programme(int ligne);  // "Recherche" of rows 0..9
  void choisit_lecteur(bool vlc);       // the player pickers
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void CheckBox9Click(TObject* Sender);
  void SpeedButton56Click(TObject* Sender);
  // The FTP rows from the working tables, the password fields empty for the stored ones.
  void affiche_lignes_ftp();
  void Timer2Timer(TObject* Sender);
  void SpeedButton57Click(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  // "Test" of a row (0..13): connects and logs in with the row's fields; a
  // test while the window's client is connected only disconnects it.
  void teste_serveur_ftp(int ligne);
  // The window's own FTP client (not the main window's).
  net::TIdFTP* IdFTP1 = nullptr;
  bool test_ftp_en_cours() const { return test_en_cours_; }

 private:
  // A row whose password field the user has changed (or cleared) in this
  // opening; an untouched row keeps its stored password.
  void mot_de_passe_touche(int ligne);
  std::array<bool, 14> mot_de_passe_saisi{};
  bool sauvegarde_ = false;
  bool test_en_cours_ = false;
  // "Fermer", "Sauvegarder" or the close box during a test: done when it ends.
  int fermeture_apres_test_ = 0;  // 0 none, 1 close, 2 save and close
  void cree_general();
  void cree_programmes();
  void cree_video();
  void cree_ftp();
  void cree_nettoyage();
  void applique_langue();
  void applique_textes(std::span<const TexteParametre> table);
};

extern TForm2* Form2;

}  // namespace ostrel
