/*
 * Keeps the recent project paths in a fixed ring and mirrors each filled slot as a menu item. The
 * paths and the write index are global, while the items belong to this component, so a path and
 * its item must change together. Adding a path writes the slot after the index, moves the index,
 * refreshes the caption and then reorders the menu, which reads the new index. Renaming or
 * deleting a folder edits slots where they stand and leaves the index alone.
 */
#include "workbooks/ProjetsRecents.h"

#include <algorithm>

#include "platform/win32/Paths.h"
#include "shell/Globales.h"

namespace ostrel {

namespace {

// A path may hold '&', which a caption would take as an accelerator mark.
std::string libelle(const std::string& chemin) {
  std::string s;
  for (char c : chemin) {
    s += c;
    if (c == '&') s += '&';
  }
  return s;
}

// Both a leading '/' and a Windows absolute form count, since stored paths may be written either
// way.
bool absolu(const std::string& chemin) {
  return (!chemin.empty() && chemin[0] == '/') || win32::IsWindowsAbsolutePath(chemin);
}

}  // namespace

ProjetsRecents::ProjetsRecents(TComponent* owner, TMenuItem* menu, Rappel rappel)
    : TComponent(owner), menu_(menu), rappel_(std::move(rappel)) {
  SetName("ProjetsRecents");
  // Asks to be told when the menu is destroyed, so that Notification can clear the pointer.
  if (menu_) menu_->FreeNotification(this);
}

int ProjetsRecents::index() {
  const std::int32_t stocke = reglages_systeme.index_projet_recent();
  const int borne = std::clamp<std::int32_t>(stocke, 0, NombreSlots - 1);
  // The clamped value is written back, so a stored 20 becomes 14 in the settings as well.
  if (borne != stocke) reglages_systeme.set_index_projet_recent(borne);
  return borne;
}

// Slot 14 wraps to 0, and a negative index also restarts at 0.
int ProjetsRecents::slot_suivant(int index) { return index >= NombreSlots - 1 || index < 0 ? 0 : index + 1; }

int ProjetsRecents::cherche(const std::string& chemin) {
  // An empty string marks a free slot, so searching for one would wrongly match a hole.
  if (chemin.empty()) return -1;
  for (int k = 0; k < NombreSlots; ++k)
    if (projets_recents[static_cast<std::size_t>(k)] == chemin) return k;
  return -1;
}

std::string ProjetsRecents::chemin_complet(const std::string& projet, const std::string& dossier) {
  if (projet.empty() || absolu(projet)) return projet;
  if (dossier.empty()) return projet;
  return dossier.back() == '/' ? dossier + projet : dossier + "/" + projet;
}

void ProjetsRecents::construit_menu() {
  for (int k = 0; k < NombreSlots; ++k)
    if (!projets_recents[static_cast<std::size_t>(k)].empty()) montre(k);
  range_articles();
}

int ProjetsRecents::ajoute(const std::string& chemin) {
  if (chemin.empty()) return -1;
  int slot = cherche(chemin);
  if (slot < 0) {
    // A new path overwrites the oldest position of the ring: with the index at 14 it goes to slot
    // 0. A path already listed keeps its slot and its place in the menu.
    slot = slot_suivant(index());
    projets_recents[static_cast<std::size_t>(slot)] = chemin;
    // The index must move before range_articles, which starts its order from it.
    reglages_systeme.set_index_projet_recent(slot);
    montre(slot);
    range_articles();
  }
  reglages_systeme.set_projet_recent_courant(slot);
  return slot;
}

namespace {

// True when `chemin` lies inside the folder `dossier`.
bool dans(const std::string& chemin, const std::string& dossier) {
  if (dossier.empty()) return false;
  // The closing '/' keeps "/a/Ete2" from passing for something inside "/a/Ete"; the folder itself
  // does not match either.
  const std::string prefixe = dossier.back() == '/' ? dossier : dossier + "/";
  return chemin.compare(0, prefixe.size(), prefixe) == 0;
}

}  // namespace

void ProjetsRecents::renomme_dossier(const std::string& ancien, const std::string& nouveau) {
  // Both names lose a final '/', so the remainder cut from the path begins with exactly one:
  // "/a/Ete/p.bmp" renamed from "/a/Ete/" to "/a/Hiver" gives "/a/Hiver" + "/p.bmp".
  const std::string a = !ancien.empty() && ancien.back() == '/' ? ancien.substr(0, ancien.size() - 1) : ancien;
  const std::string n = !nouveau.empty() && nouveau.back() == '/' ? nouveau.substr(0, nouveau.size() - 1) : nouveau;
  for (int k = 0; k < NombreSlots; ++k) {
    std::string& chemin = projets_recents[static_cast<std::size_t>(k)];
    if (!dans(chemin, a)) continue;
    chemin = n + chemin.substr(a.size());
    if (articles_[static_cast<std::size_t>(k)]) montre(k);
  }
}

void ProjetsRecents::oublie_dossier(const std::string& dossier) {
  for (int k = 0; k < NombreSlots; ++k) {
    std::string& chemin = projets_recents[static_cast<std::size_t>(k)];
    if (!dans(chemin, dossier)) continue;
    chemin.clear();
    TMenuItem*& item = articles_[static_cast<std::size_t>(k)];
    if (item) {
      if (menu_ && item->Parent() == menu_) menu_->Remove(item);
      TMenuItem* parti = item;
      // The array entry is cleared before the delete, so it does not point at a dying item while
      // notifications run.
      item = nullptr;
      delete parti;
    }
  }
}

void ProjetsRecents::montre(int slot) {
  TMenuItem*& item = articles_[static_cast<std::size_t>(slot)];
  if (!item) {
    item = new TMenuItem(this);
    item->SetName("ProjetRecent" + std::to_string(slot));
    item->FreeNotification(this);
    // The handler captures the slot, not the path, so it stays right when the slot's path changes.
    item->OnClick = [this, slot](TObject*) {
      if (rappel_) rappel_(slot);
    };
  }
  item->SetCaption(libelle(projets_recents[static_cast<std::size_t>(slot)]));
  item->SetEnabled(true);
}

void ProjetsRecents::range_articles() {
  if (!menu_) return;
  // The block of items keeps its place among the menu's other entries: its lowest position is
  // noted before anything is removed. With none there yet, the block starts at the end.
  int premier = menu_->Count();
  for (TMenuItem* item : articles_)
    if (item && item->Parent() == menu_) premier = std::min(premier, menu_->IndexOf(item));
  for (TMenuItem* item : articles_)
    if (item) menu_->Remove(item);
  // Newest first: from the slot written last backwards round the ring.
  int position = premier;
  const int dernier = index();
  for (int i = 0; i < NombreSlots; ++i) {
    // With index 2 the order is 2, 1, 0, 14, 13 down to 3; adding NombreSlots keeps the remainder
    // from going negative. Slots without an item take up no position.
    TMenuItem* item = articles_[static_cast<std::size_t>((dernier - i + NombreSlots) % NombreSlots)];
    if (item) menu_->Insert(position++, item);
  }
}

void ProjetsRecents::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  // An item destroyed from outside must leave the array, or a later montre would write to freed
  // memory.
  for (TMenuItem*& item : articles_)
    if (item == component) item = nullptr;
  if (component == menu_) menu_ = nullptr;
}

}  // namespace ostrel
