#pragma once
// TDirectoryListBox: the folders from the root down to the current one, then
// the current folder's sub-folders. A double click opens the row's folder;
// a change of folder updates the linked file list and fires OnChange.
#include <string>

#include "platform/vcl/Export.h"
#include "platform/vcl/ListBox.h"

class TFileListBox;

class VCL_API TDirectoryListBox : public TListBox {
 public:
  explicit TDirectoryListBox(TComponent* Owner);
  ~TDirectoryListBox() override;

  // The current folder, a native absolute path ("/" for the root).
  std::string Directory() const { return directory_; }
  // Accepts a native path or one the program spells (MapPath); a relative path
  // is taken from the current folder. A folder that is not there is refused (false).
  bool SetDirectory(const std::string& path);
  // The full path of a row: a level of the current path or one of its sub-folders.
  std::string GetItemPath(int index) const;
  // Rows of the current path (root included); the sub-folders follow them.
  int DepthRows() const { return depthRows_; }
  // Reads the current folder again (its sub-folders may have changed).
  void Update();

  TFileListBox* FileList() const { return fileList_; }
  void SetFileList(TFileListBox* list);

  void DblClick() override;

  TNotifyEvent OnChange;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void Fill();
  std::string directory_;
  int depthRows_ = 0;
  TFileListBox* fileList_ = nullptr;
};
