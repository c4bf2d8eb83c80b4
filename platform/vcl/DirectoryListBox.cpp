/*
 * Shows one folder as two groups of rows: the levels of its path, then its sub-folders, with
 * depthRows_ marking where the second group begins. Fill builds both groups from directory_, so
 * directory_ must be set before it runs. GetItemPath goes the other way, from a row to a path, and
 * a double click hands that path to SetDirectory. The linked file list is held by pointer and
 * follows each successful SetDirectory or Update.
 */
#include "platform/vcl/DirectoryListBox.h"

#include <filesystem>

#include "platform/vcl/EventDispatch.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/Strings.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "platform/win32/Paths.h"

namespace fs = std::filesystem;

namespace {

// Native absolute path without "." or ".." and without a trailing '/'.
std::string Normal(const std::string& path) {
  std::string native = win32::MapPath(path);
  // An empty path stands for the current folder, since "." is joined to it and normalised away
  // below.
  if (native.empty()) native = ".";
  fs::path p = fs::path(native);
  if (p.is_relative()) p = fs::path(win32::GetCurrentDir()) / p;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(TComponent* Owner) : TListBox(Owner) {
  directory_ = win32::GetCurrentDir();
  Fill();
}

TDirectoryListBox::~TDirectoryListBox() = default;

bool TDirectoryListBox::SetDirectory(const std::string& path) {
  const std::string target = Normal(path);
  std::error_code ec;
  if (!fs::is_directory(target, ec)) return false;
  // Compared before directory_ is overwritten. Setting the same folder again still rereads the
  // rows, but fires no OnChange.
  const bool changed = target != directory_;
  directory_ = target;
  Fill();
  if (fileList_) fileList_->SetDirectory(directory_);
  if (changed) FireEvent(OnChange, this);
  return true;
}

std::string TDirectoryListBox::GetItemPath(int index) const {
  if (index < 0 || index >= Items()->Count()) return {};
  // For /usr/lib depthRows_ is 3: row 0 gives "/", row 1 stops after one name with "/usr", row 2
  // gives "/usr/lib".
  if (index < depthRows_) {
    // Row k is the k-th level: the root, then one name per level.
    std::string p = "/";
    fs::path d(directory_);
    int k = 0;
    for (const auto& part : d.relative_path()) {
      if (k++ >= index) break;
      if (p.size() > 1) p += "/";
      p += part.string();
    }
    return p;
  }
  // The root already is a slash, so it is dropped here to avoid "//name".
  return (directory_ == "/" ? std::string() : directory_) + "/" + Items()->Strings(index);
}

void TDirectoryListBox::Update() {
  std::error_code ec;
  // A folder that went away leaves its nearest existing parent.
  while (directory_ != "/" && !fs::is_directory(directory_, ec))
    directory_ = fs::path(directory_).parent_path().string();
  Fill();
  if (fileList_) fileList_->SetDirectory(directory_);
}

void TDirectoryListBox::Fill() {
  Items()->BeginUpdate();
  Items()->Clear();
  Items()->Add("/");
  for (const auto& part : fs::path(directory_).relative_path()) Items()->Add(part.string());
  depthRows_ = Items()->Count();
  for (const win32::DirEntry& e : win32::ListFolder(directory_, "*", win32::ListKind::Folders, false))
    Items()->Add(e.name);
  Items()->EndUpdate();
  // Selects the current folder's own row, the last of the path rows; the root row keeps this index
  // from going below 0.
  SetItemIndex(depthRows_ - 1);
}

void TDirectoryListBox::SetFileList(TFileListBox* list) {
  if (fileList_) fileList_->RemoveFreeNotification(this);
  fileList_ = list;
  if (fileList_) {
    fileList_->FreeNotification(this);
    fileList_->SetDirectory(directory_);
  }
}

void TDirectoryListBox::DblClick() {
  const int i = ItemIndex();
  // The path is worked out before SetDirectory runs, because that call rebuilds the rows the index
  // refers to.
  if (i >= 0) SetDirectory(GetItemPath(i));
  TListBox::DblClick();
}

void TDirectoryListBox::Notification(TComponent* component, TOperation operation) {
  TListBox::Notification(component, operation);
  // Without this, the next SetDirectory or Update would call into a freed list.
  if (operation == opRemove && component == fileList_) fileList_ = nullptr;
}
