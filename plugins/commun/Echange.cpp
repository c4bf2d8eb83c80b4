/*
 * Moves fixed-size binary records between files and byte buffers, and runs a dialog so that no
 * exception reaches the caller. lit_record and ecrit_record transfer a whole buffer; lit_entier,
 * ecrit_entier, lit_nom and ecrit_nom work on places inside it. File names are passed on as given,
 * so a bare name depends on the current folder, which montre_dialogue notes before the dialog runs
 * and sets again afterwards.
 */
#include "plugins/commun/Echange.h"

#include <memory>
#include <vector>

#include "family/Ressource.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/CustomForm.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "platform/win32/NoCase.h"
#include "platform/win32/StoreFile.h"
#include "platform/win32/TextSlot.h"

namespace plugins {

using ostrel::trouve_si;

std::int32_t lit_langue() {
  std::uint8_t etat[40] = {};
  // etat starts as zeros, so a missing or short file yields language 0.
  const win32::StoreRead lu = win32::ReadStore("pstat7.000", etat, sizeof etat);
  // The original appended its 40 bytes at every opening; a missing file still
  // gets its first record, nothing more.
  if (lu == win32::StoreRead::Created) win32::WriteStore("pstat7.000", etat, sizeof etat);
  return lit_entier(etat, 0);
}

void lit_record(const std::string& nom, void* record, std::size_t taille) {
  win32::ReadStore(nom, record, taille);
}

bool ecrit_record(const std::string& nom, const void* record, std::size_t taille) {
  return win32::WriteStore(nom, record, taille);
}

bool ecrit_nom(void* slot, std::size_t largeur, const std::string& nom) {
  return win32::SetCp1252Slot(slot, largeur, nom);
}

std::string lit_nom(const void* slot, std::size_t largeur) { return win32::GetSlot(slot, largeur); }

std::int32_t lit_entier(const std::uint8_t* record, std::size_t offset) {
  // Each byte is widened to unsigned before its shift, since a byte of 128 or more shifted by 24
  // would not fit a signed int. Bytes 44, 1, 0, 0 give 44 + 256 = 300. The caller must keep offset
  // + 3 inside the record.
  const std::uint32_t v = std::uint32_t(record[offset]) | std::uint32_t(record[offset + 1]) << 8 |
                          std::uint32_t(record[offset + 2]) << 16 |
                          std::uint32_t(record[offset + 3]) << 24;
  return static_cast<std::int32_t>(v);
}

void ecrit_entier(std::uint8_t* record, std::size_t offset, std::int32_t valeur) {
  const auto v = static_cast<std::uint32_t>(valeur);
  for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::vector<std::string> liste_images(const std::string& dossier, bool sans_man) {
  std::vector<std::string> noms;
  for (const win32::DirEntry& e : win32::ListFolder(dossier, "*.bmp", win32::ListKind::Files)) {
    if (e.name == "prov.bmp") continue;
    if (sans_man && win32::SameNoCase(e.name, "Man.BMP")) continue;
    noms.push_back(e.name);
  }
  return noms;
}

std::string chemin(const std::string& dossier, const std::string& nom) {
  // An empty folder gives the bare name; adding the slash would turn a relative name into one at
  // the root.
  if (dossier.empty()) return nom;
  return dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}

RetourDossier::~RetourDossier() { win32::SetCurrentDir(dossier_); }

void montre_dialogue(const std::function<TCustomForm*()>& fabrique) noexcept {
  std::string dossier_hote;
  try {
    dossier_hote = win32::GetCurrentDir();
  } catch (...) {
  }
  try {
    // The host's application when it has one; else ours, kept to the end of the process.
    Application->Initialize();
    // If ShowModal throws, the form is destroyed before HandleException runs.
    std::unique_ptr<TCustomForm> dialogue(fabrique());
    dialogue->ShowModal();
  } catch (...) {
    try {
      Application->HandleException();
    } catch (...) {
    }
  }
  if (!dossier_hote.empty()) win32::SetCurrentDir(dossier_hote);
}

void pose_texte(TCustomForm& fenetre, const std::string& element, const char* texte, bool bulle) {
  if (element == "Form") {
    fenetre.SetCaption(texte);
    return;
  }
  const auto point = element.find('.');
  // Without a dot, point is npos and substr keeps the whole name.
  auto* c = trouve_si<TControl>(&fenetre, element.substr(0, point).c_str());
  if (!c) return;
  if (bulle || point != std::string::npos)
    c->SetHint(texte);
  else
    c->SetCaption(texte);
}

}  // namespace plugins
