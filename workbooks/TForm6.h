#pragma once
// The import of a workbook of the earlier version: the earlier version's
// workbooks on the left, this program's years on the right, and the copy of
// the chosen workbook folder into the chosen year.
#include <string>

#include "platform/vcl/Vcl.h"

class TDirectoryListBox;
class TFileListBox;

namespace ostrel {

class TForm6 : public TForm {
 public:
  explicit TForm6(TComponent* Owner);

  TDirectoryListBox* DirectoryListBox1 = nullptr;  // source
  TFileListBox* FileListBox1 = nullptr;
  TDirectoryListBox* DirectoryListBox2 = nullptr;  // destination
  TFileListBox* FileListBox2 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label9 = nullptr;
  TLabel* Label11 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;   // "Sortie"
  TSpeedButton* SpeedButton2 = nullptr;   // "Importer"
  TSpeedButton* SpeedButton82 = nullptr;  // back to the default source
  TProgressBar* ProgressBar11 = nullptr;
  TTimer* Timer1 = nullptr;
  TEdit* Edit14 = nullptr;

  void SpeedButton2Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton82Click(TObject* Sender);
  void DirectoryListBox2Change(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void SpeedButton1811Click(TObject* Sender);

  // The destination root: the program folder's Images, absolute.
  const std::string& racine_destination() const { return racine_; }

 private:
  void montre_source_par_defaut();
  void DirectoryListBox1Change(TObject* Sender);
  std::string racine_;
};

extern TForm6* Form6;

// The earlier version's folders: its Images folder and its installation root
// (settings OSTREL_ANCIENNE_IMAGES and OSTREL_ANCIENNE_RACINE, native paths).
std::string images_version_anterieure();
std::string racine_version_anterieure();

}  // namespace ostrel
