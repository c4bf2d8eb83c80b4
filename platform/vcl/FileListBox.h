#pragma once
// TFileListBox: the files of one folder whose names match the mask (several
// wildcards separated by ';', without regard to case), in the folder's order.
#include <string>

#include "platform/vcl/Export.h"
#include "platform/vcl/ListBox.h"

class VCL_API TFileListBox : public TListBox {
 public:
  explicit TFileListBox(TComponent* Owner);
  ~TFileListBox() override;

  // A native absolute path.
  std::string Directory() const { return directory_; }
  // Accepts a native path or one the program spells; false when it is no folder.
  bool SetDirectory(const std::string& path);
  std::string Mask() const { return mask_; }
  // Reads the folder again with the new mask.
  void SetMask(const std::string& mask);
  // The selected file's full path ("" when none).
  std::string FileName() const;
  // Reads the folder again.
  void Update();

  TNotifyEvent OnChange;

 private:
  void Fill();
  std::string directory_;
  std::string mask_ = "*.*";
};
