/*
 * Offers two fixed entries, the root and the home folder, whose native paths sit in folders_ under
 * the same indexes as the rows. Drive turns the selected row into a path, and OnChange passes that
 * path to the linked folder list.
 */
#include "platform/vcl/DriveComboBox.h"

#include <cstdlib>

#include "platform/vcl/DirectoryListBox.h"
#include "platform/vcl/Strings.h"

TDriveComboBox::TDriveComboBox(TComponent* Owner) : TComboBox(Owner) {
  SetStyle(csDropDownList);
  Fill();
  OnChange = [this](TObject*) {
    // The link is tested when the event fires, so a list may be attached or removed after
    // construction.
    if (dirList_) dirList_->SetDirectory(Drive());
  };
}

TDriveComboBox::~TDriveComboBox() = default;

void TDriveComboBox::Fill() {
  const int keep = ItemIndex();
  folders_[0] = "/";
  const char* home = std::getenv("HOME");
  // An unset or empty HOME makes both entries lead to the root.
  folders_[1] = home && *home ? home : "/";
  Items()->Clear();
  Items()->Add("/");
  Items()->Add("~ " + folders_[1]);
  // Clear drops the selection, so the earlier row is put back; no selection (-1) becomes row 0.
  SetItemIndex(keep >= 0 && keep < 2 ? keep : 0);
}

std::string TDriveComboBox::Drive() const {
  const int i = ItemIndex();
  return folders_[i == 1 ? 1 : 0];
}

void TDriveComboBox::SetDrive(const std::string& path) {
  const std::string& home = folders_[1];
  // The next character must end the name: with home "/home/me", "/home/me/a" matches but
  // "/home/menu" does not.
  const bool inHome = home != "/" && path.compare(0, home.size(), home) == 0 &&
                      (path.size() == home.size() || path[home.size()] == '/');
  SetItemIndex(inHome ? 1 : 0);
}

void TDriveComboBox::Update() { Fill(); }

void TDriveComboBox::SetDirList(TDirectoryListBox* list) {
  if (dirList_) dirList_->RemoveFreeNotification(this);
  dirList_ = list;
  if (dirList_) dirList_->FreeNotification(this);
}

void TDriveComboBox::Notification(TComponent* component, TOperation operation) {
  TComboBox::Notification(component, operation);
  if (operation == opRemove && component == dirList_) dirList_ = nullptr;
}
