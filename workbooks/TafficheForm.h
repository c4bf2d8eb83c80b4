#pragma once
// The workbook-year browser: the years under Images, their workbooks, and
// the pictures of a workbook one by one in a preview.
#include <string>

#include "platform/vcl/Vcl.h"

class TDirectoryListBox;
class TFileListBox;

namespace ostrel {

class TafficheForm : public TForm {
 public:
  explicit TafficheForm(TComponent* Owner);

  TDirectoryListBox* DirectoryListBox1 = nullptr;
  TFileListBox* FileListBox1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TScrollBox* ScrollBox1 = nullptr;
  TImage* Image1 = nullptr;
  TCheckBox* StretchCheck = nullptr;
  TUpDown* UpDown1 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;    // close
  TSpeedButton* SpeedButton22 = nullptr;   // delete, never enabled
  TSpeedButton* SpeedButton100 = nullptr;  // rename, never enabled

  void FormCreate(TObject* Sender);
  void DirectoryListBox1Change(TObject* Sender);
  void DirectoryListBox1Click(TObject* Sender);
  void FileListBox1Change(TObject* Sender);
  void FileListBox1Click(TObject* Sender);
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  void StretchCheckClick(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton22Click(TObject* Sender);
  void SpeedButton100Click(TObject* Sender);
  void viewClick(TObject* Sender);
  void UpDownEditChange(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void GlyphCheckClick(TObject* Sender);

 private:
  void compte_dossier();
  void montre(int index);
};

extern TafficheForm* afficheForm;

// What the window keeps between openings.
struct EtatAffiche {
  std::string dossier_depart;  // the program folder when the window was made
  std::string nom_dossier;     // the open folder's last name, "" at the root
  int nombre_fichiers = 0;     // files of the open folder, counted at each change
};
extern EtatAffiche etat_affiche;

}  // namespace ostrel
