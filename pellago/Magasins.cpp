/*
 * Moves fixed-size records between the shared state and the files of the program folder. The
 * readers fill the state's records in place, and those that take a language replace it only when
 * the read did not fail, so the caller's value is the fallback. The recent lists change in memory
 * through ajoute_recent and reach the disk through ecrit_liste_archives.
 */
#include "pellago/Magasins.h"

#include "family/CarnetClients.h"
#include "platform/win32/Files.h"
#include "platform/win32/StoreFile.h"

namespace lib_pellago {

namespace {

std::string fichier(const EtatPellago& e, const char* nom) { return chemin_programme(e, nom); }

}  // namespace

void lit_donnees(EtatPellago& e) {
  win32::ReadStore(fichier(e, "donnees.inf"), e.donnees_echange.data(), e.donnees_echange.taille());
}

bool ecrit_donnees(const EtatPellago& e) {
  return win32::WriteStore(fichier(e, "donnees.inf"), e.donnees_echange.data(),
                           e.donnees_echange.taille());
}

// A failed read returns before any field of the state is touched, so the former players and limit
// stay in force.
int lit_clients(EtatPellago& e) {
  const std::string chemin = fichier(e, "clients.inf");
  // The main program's record puts the player fields 100 bytes further on
  // than the collection edition's; any other size is read in the latter.
  const std::int64_t taille = win32::FileSize(chemin);
  // With an offset of 100 the first path is read at 3684 instead of 3584, and the two integers at
  // 4464 and 4468.
  const std::size_t decalage = taille == static_cast<std::int64_t>(ostrel::CarnetClients::TailleClasseur) ? 100 : 0;
  ostrel::ImageStore lu(e.carnet_clients.taille() + decalage);
  // The record in memory is laid down first, where its fields will be looked for, so bytes the
  // read leaves alone keep their former values.
  if (decalage == 0) std::copy(e.carnet_clients.data(), e.carnet_clients.data() + e.carnet_clients.taille(), lu.data());
  else std::copy(e.carnet_clients.data(), e.carnet_clients.data() + e.carnet_clients.taille(), lu.data() + decalage);
  if (win32::ReadStore(chemin, lu.data(), lu.taille()) == win32::StoreRead::Failed) return 1;
  e.chemin_quicktime = lu.texte(3584 + decalage, 260);
  e.chemin_vlc = lu.texte(3844 + decalage, 260);
  e.choix_lecteur_video = lu.entier(4364 + decalage);
  e.limite_pieces_jointes = lu.entier(4368 + decalage);
  // Kept in the collection edition's layout for the next reading.
  std::copy(lu.data() + decalage, lu.data() + decalage + e.carnet_clients.taille(), e.carnet_clients.data());
  return 0;
}

void lit_liste_archives(EtatPellago& e, std::int32_t& langue) {
  if (win32::ReadStore(fichier(e, "pellago.inf"), e.recents_export.record.data(), RecentsArchives::Taille) !=
      win32::StoreRead::Failed)
    langue = e.recents_export.langue();
  win32::ReadStore(fichier(e, "pellago1.inf"), e.recents_import.record.data(), RecentsArchives::Taille);
}

void ecrit_liste_archives(EtatPellago& e, std::int32_t langue) {
  for (auto [r, nom] : {std::pair{&e.recents_export, "pellago.inf"}, std::pair{&e.recents_import, "pellago1.inf"}}) {
    r->record.set_entier(0, langue);
    win32::WriteStore(fichier(e, nom), r->record.data(), RecentsArchives::Taille);
  }
}

// The window's constructor calls this after lit_liste_archives, so this language wins when both
// files can be read.
void lit_pstat(EtatPellago& e, std::int32_t& langue) {
  if (win32::ReadStore(fichier(e, "pstat7.000"), e.etat_langue.data(), e.etat_langue.taille()) !=
      win32::StoreRead::Failed)
    langue = e.etat_langue.entier(0);
}

bool ajoute_recent(RecentsArchives& r, const std::string& chemin) {
  // A path too long for a slot is not entered, never cut.
  if (chemin.size() >= RecentsArchives::LargeurChemin) return false;
  const int dernier = r.dernier_emplacement();
  for (int k = 0; k <= dernier && k < RecentsArchives::Emplacements; ++k)
    if (r.chemin(k) == chemin) return false;
  // The slots form a ring: a negative value (empty list) gives slot 0, the last slot also gives 0
  // and its old path is overwritten, and any other slot gives the next one.
  const int suivant = dernier >= RecentsArchives::Emplacements - 1 || dernier < 0 ? 0 : dernier + 1;
  r.set_dernier_emplacement(suivant);
  r.set_emplacement_courant(suivant);
  r.set_chemin(suivant, chemin);
  return true;
}

}  // namespace lib_pellago
