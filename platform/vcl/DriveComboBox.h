#pragma once
// TDriveComboBox: the places a folder pane starts from. There are no drive
// letters here: the entries are the file system's root and the user's home
// folder. Choosing one sets the linked folder list on it.
#include <string>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Export.h"

class TDirectoryListBox;

class VCL_API TDriveComboBox : public TComboBox {
 public:
  explicit TDriveComboBox(TComponent* Owner);
  ~TDriveComboBox() override;

  // The native folder of the chosen entry.
  std::string Drive() const;
  // Chooses the entry that holds `path` (the deepest one).
  void SetDrive(const std::string& path);
  TDirectoryListBox* DirList() const { return dirList_; }
  void SetDirList(TDirectoryListBox* list);
  // Lists the places again.
  void Update();

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void Fill();
  std::string folders_[2];
  TDirectoryListBox* dirList_ = nullptr;
};
