#pragma once
// The recent projects: a ring of 15 full paths (projets_recents) whose write
// index lives in the settings record, shown as one item per filled slot in a
// menu, newest first. An item's caption always shows its slot's path.
#include <array>
#include <functional>
#include <string>

#include "platform/vcl/Vcl.h"

namespace ostrel {

class ProjetsRecents : public TComponent {
 public:
  static constexpr int NombreSlots = 15;
  using Rappel = std::function<void(int slot)>;

  // The items go at the end of `menu`; choosing one runs `rappel` with its slot.
  ProjetsRecents(TComponent* owner, TMenuItem* menu, Rappel rappel);

  // The slot written last, from the settings record; a stored value outside
  // 0..14 is clamped there.
  static int index();
  // The slot after `index` in the ring.
  static int slot_suivant(int index);
  // The slot holding exactly `chemin`, or -1.
  static int cherche(const std::string& chemin);
  // `projet` as a full path: an absolute path as it is, a bare name inside `dossier`.
  static std::string chemin_complet(const std::string& projet, const std::string& dossier);

  // One item per filled slot (the start).
  void construit_menu();
  // Adds a full path unless a slot holds it already; the slot holding it, or
  // -1 for an empty path.
  int ajoute(const std::string& chemin);

  // After a workbook folder was renamed: the entries inside it name the new folder.
  void renomme_dossier(const std::string& ancien, const std::string& nouveau);
  // After a workbook folder was deleted: the entries inside it leave the list and the menu.
  void oublie_dossier(const std::string& dossier);

  TMenuItem* article(int slot) const { return articles_[static_cast<std::size_t>(slot)]; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void montre(int slot);
  void range_articles();

  TMenuItem* menu_;
  Rappel rappel_;
  std::array<TMenuItem*, NombreSlots> articles_{};
};

}  // namespace ostrel
