// The clean-ups of the sent-mail history and of the folder of sent files.
#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/win32/Listing.h"
#include "shell/Globales.h"
#include "family/Langues.h"
#include "shell/TForm1.h"
#include "mail/TextesCourrier.h"

namespace ostrel {

using namespace textes_courrier;

void TForm1::efface_historique_envois() {
  for (const char* liste : {"ListBox11", "ListBox12"})
    if (auto* l = trouve_si<TListBox>(this, liste)) l->Items()->Clear();
  for (const char* etiquette : {"Label180", "Label181", "Label182"})
    if (auto* e = trouve_si<TLabel>(this, etiquette)) e->SetCaption("");
  if (auto* e = trouve_si<TLabel>(this, "Label179"))
    e->SetCaption(std::string("0") + choisit(pieces, langue_interface));
  ComboBox13->Items()->Clear();
  ComboBox13->SetText("");
  ComboBox13->SetHint("0 destinataire enregistré");
  if (vide_historique_envois) {
    vide_historique_envois();
    return;
  }
  for (int i = 0; i < ListeHistorique::NombreEntrees; ++i) liste_historique.vide_entree(i);
}

void TForm1::vide_dossier_envois() {
  // Works on the absolute path of the program's own folder, whatever is current;
  // a folder that is not there holds nothing to delete.
  const std::string dossier = dossier_installation + "/Expeditions";
  if (!win32::DirectoryExists(dossier)) return;
  for (const win32::DirEntry& e : win32::ListFolder(dossier, "*", win32::ListKind::Files))
    if (e.name != "prov.bmp") win32::DeleteFile(dossier + "/" + e.name);
  win32::SetCurrentDir(dossier_installation);
}

}  // namespace ostrel
