/*
 * Lists the files of directory_ that match mask_. A new folder, a new mask or Update all lead to
 * Fill, which rereads the folder, and FileName joins the folder with the selected row. OnChange
 * reports a change of folder, not of mask.
 */
#include "platform/vcl/FileListBox.h"

#include <filesystem>

#include "platform/vcl/Strings.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "platform/win32/Paths.h"

namespace fs = std::filesystem;

TFileListBox::TFileListBox(TComponent* Owner) : TListBox(Owner) {
  directory_ = win32::GetCurrentDir();
  Fill();
}

TFileListBox::~TFileListBox() = default;

bool TFileListBox::SetDirectory(const std::string& path) {
  // An empty path means the current folder.
  fs::path p(win32::MapPath(path.empty() ? std::string(".") : path));
  if (p.is_relative()) p = fs::path(win32::GetCurrentDir()) / p;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  std::error_code ec;
  // Tested before any member is touched, so a refused path leaves the folder and the rows as they
  // were.
  if (!fs::is_directory(s, ec)) return false;
  const bool changed = s != directory_;
  directory_ = s;
  Fill();
  if (changed) FireEvent(OnChange, this);
  return true;
}

void TFileListBox::SetMask(const std::string& mask) {
  // An empty mask falls back to the default one.
  mask_ = mask.empty() ? std::string("*.*") : mask;
  Fill();
}

std::string TFileListBox::FileName() const {
  const int i = ItemIndex();
  if (i < 0 || i >= Items()->Count()) return {};
  // The root contributes no text of its own, so a file there is "/name" and not "//name".
  return (directory_ == "/" ? std::string() : directory_) + "/" + Items()->Strings(i);
}

void TFileListBox::Update() { Fill(); }

void TFileListBox::Fill() {
  Items()->BeginUpdate();
  Items()->Clear();
  for (const win32::DirEntry& e : win32::ListFolder(directory_, mask_, win32::ListKind::Files, false))
    Items()->Add(e.name);
  Items()->EndUpdate();
}
