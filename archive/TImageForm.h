#pragma once
// The archive transfer tool: a destination drive and folder for an archive.
// "Ok pour le Transfert" stays disabled: the window browses and closes.
#include <string>

#include "platform/vcl/Vcl.h"

class TDirectoryListBox;
class TDriveComboBox;

namespace ostrel {

class TImageForm : public TForm {
 public:
  explicit TImageForm(TComponent* Owner);

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TDirectoryListBox* DirectoryListBox2 = nullptr;
  TDirectoryListBox* DirectoryListBox1 = nullptr;
  TDriveComboBox* DriveComboBox1 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;  // "Ok pour le Transfert"
  TSpeedButton* SpeedButton2 = nullptr;  // "Annuler"
  TSpeedButton* SpeedButton5 = nullptr;
  TSpeedButton* SpeedButton6 = nullptr;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;

  void FormCreate(TObject* Sender);
  void DirectoryListBox1Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);

  std::string titre_copie;  // the caption followed by " - "
};

// Kept by every instance: the last destination folder clicked, and the archive tree path.
extern std::string dossier_transfert;
extern std::string arbre_archive_transfert;

}  // namespace ostrel
