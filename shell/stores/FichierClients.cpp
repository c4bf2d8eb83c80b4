/*
 * Moves the settings between the clients.inf image and the global working variables. Reading loads
 * the image and then spreads its fields into the variables; saving does the reverse and writes the
 * image out. Field offsets come from the disposition of the current edition, so both directions
 * first make sure the image matches that edition. The two share the clients_etranger flag: once
 * reading has recognised another build's file, saving refuses to write.
 */
#include "shell/stores/FichierClients.h"

#include <algorithm>
#include <string>
#include <vector>

#include "family/CarnetClients.h"
#include "family/ChampSecret.h"
#include "family/CheminsRefuses.h"
#include "platform/win32/Files.h"
#include "family/Messages.h"
#include "shell/DescriptionEdition.h"
#include "shell/Globales.h"

namespace ostrel {

namespace {
const char* const NomFichier = "clients.inf";
constexpr int ProgrammesVerifies = 10;  // slots 10 and 11 hold extensions, not paths

bool present(std::size_t offset) { return offset != DispositionClients::Absent; }

// The image follows the edition these sources are built for.
void adopte_edition() {
  // Changing edition replaces the whole image, so whatever the old one held is dropped. With the
  // same edition the image is kept, along with the fields that no working variable covers.
  if (carnet_clients.edition() != edition) carnet_clients = CarnetClients(edition);
}

std::string texte_clients_etranger(int langue) {
  switch (langue) {
    case 1:
      return "clients.inf in this folder belongs to another build of the program (its layout is not this "
             "build's): it was neither read nor overwritten, and the settings of this session will not be "
             "kept in it.\nStart this build in a program folder of its own.";
    case 2:
      return "clients.inf di questa cartella appartiene a un'altra versione del programma (la sua disposizione "
             "non è quella di questa versione): non è stato né letto né sovrascritto, e le impostazioni di "
             "questa sessione non vi saranno conservate.\nAvviate questa versione in una cartella di "
             "programma propria.";
    default:
      return "clients.inf de ce dossier appartient à une autre version du programme (sa disposition n'est "
             "pas celle de cette version) : il n'a été ni lu ni remplacé, et les réglages de cette session "
             "n'y seront pas gardés.\nLancez cette version dans un dossier de programme qui lui est propre.";
  }
}

// The count comes from a file or a global and then bounds loops over the address arrays. A count
// of -1 becomes 0, and one above the capacity becomes NombreAdresses.
int nombre_copie(std::int32_t nombre) {
  return std::clamp<std::int32_t>(nombre, 0, CarnetClients::NombreAdresses);
}
}  // namespace

int lecture_clients() {
  adopte_edition();
  // Another build's file is recognised by its exact size alone, before any of it is read; a
  // clients_etranger of 0 in the description turns the test off.
  if (const DescriptionEdition* d = description_active();
      d && d->clients_etranger != 0 && win32::FileSize(NomFichier) == static_cast<std::int64_t>(d->clients_etranger)) {
    clients_etranger = true;
    message_langue(texte_clients_etranger(langue_interface), titre_message, MB_OK | MB_ICONWARNING);
    return 1;
  }
  // On failure the function leaves before the first assignment, so the working variables keep
  // their values.
  if (carnet_clients.lit(NomFichier) == win32::StoreRead::Failed) return 1;
  CarnetClients& c = carnet_clients;
  const DispositionClients& d = c.disposition();

  nombre_adresses = nombre_copie(c.nombre_adresses());
  for (int k = 0; k < nombre_adresses; ++k) carnet_adresses[k] = c.adresse(k);

  mot_de_passe_smtp = mot_de_passe_du_champ(c.champ_mot_de_passe());
  // A layout without this field leaves the variable as it was; the same goes for limite_photos
  // below.
  if (present(d.utilisateur_smtp))
    utilisateur_smtp = c.texte(d.utilisateur_smtp, CarnetClients::LargeurUtilisateur);
  emetteur_enregistre = c.texte(d.emetteur, CarnetClients::LargeurEmetteur);
  chemin_quicktime = c.texte(d.chemin_quicktime, CarnetClients::LargeurChemin);
  chemin_vlc = c.texte(d.chemin_vlc, CarnetClients::LargeurChemin);
  choix_lecteur_video = c.entier(d.choix_lecteur_video);
  // A stored 0 means no choice was recorded and becomes player 1.
  if (choix_lecteur_video == 0) choix_lecteur_video = 1;
  recadrage_automatique = c.entier(d.recadrage_automatique);
  fenetre_maximisee = c.entier(d.fenetre_maximisee);
  // The three flags are consecutive integers of 4 bytes, at offsets 0, 4 and 8 from the field's
  // start.
  for (int k = 0; k < 3; ++k) onglets_visibles[k] = c.entier(d.onglets_visibles + 4 * k);
  limite_pieces_jointes = c.entier(d.limite_pieces_jointes);
  if (present(d.limite_photos)) limite_photos = c.entier(d.limite_photos);
  memorise_mot_de_passe = c.entier(d.memorise_mot_de_passe);
  for (int k = 0; k < CarnetClients::NombreProgrammes; ++k)
    programmes_par_type[k] = c.texte(c.offset_programme(k), CarnetClients::LargeurChemin);
  for (int k = 0; k < 3; ++k) listes_au_rappel[k] = c.entier(d.listes_au_rappel + 4 * k);

  // A program that has disappeared is no longer offered for its row.
  for (int k = 0; k < ProgrammesVerifies; ++k)
    if (!programmes_par_type[k].empty() && !win32::FileExists(programmes_par_type[k]))
      programmes_par_type[k].clear();
  return 0;
}

int sauvegarde_clients() {
  if (clients_etranger) return 1;
  adopte_edition();
  CarnetClients& c = carnet_clients;
  const DispositionClients& d = c.disposition();

  // Memory's book goes into the image first, so that it is what gets written when the file does
  // not exist or cannot be read.
  const int n = nombre_copie(nombre_adresses);
  for (int k = 0; k < n; ++k) c.set_adresse(k, carnet_adresses[k]);
  c.set_nombre_adresses(n);
  // The mail tool may have changed its address book since we read it: the
  // book and its count are taken from the file as it is now.
  if (win32::FileExists(NomFichier)) {
    // The read goes into a separate buffer, which replaces the start of the image only after a
    // successful read; a failed one cannot leave half a book there. The variables are then
    // refreshed too, so memory and file agree.
    std::vector<std::uint8_t> carnet(c.data(), c.data() + CarnetClients::TailleCarnet);
    if (win32::ReadStore(NomFichier, carnet.data(), carnet.size()) == win32::StoreRead::Read) {
      std::copy(carnet.begin(), carnet.end(), c.data());
      nombre_adresses = nombre_copie(c.nombre_adresses());
      for (int k = 0; k < nombre_adresses; ++k) carnet_adresses[k] = c.adresse(k);
    }
  }

  // Unless remembering is set to 1, an empty password is passed on, which empties the stored field
  // while the session's own variable keeps the password.
  const std::string mot_de_passe = memorise_mot_de_passe == 1 ? mot_de_passe_smtp : std::string();
  c.set_champ_mot_de_passe(
      champ_protege(c.champ_mot_de_passe(), mot_de_passe, CarnetClients::LargeurMotDePasse - 1));
  if (present(d.utilisateur_smtp))
    c.set_texte(d.utilisateur_smtp, CarnetClients::LargeurUtilisateur, utilisateur_smtp);
  c.set_texte(d.emetteur, CarnetClients::LargeurEmetteur, emetteur_enregistre);
  // Collects the result of each path assignment together with its path, so that they are reported
  // once, after the write, instead of one by one.
  CheminsRefuses refuses;
  refuses.note(c.set_chemin(d.chemin_quicktime, CarnetClients::LargeurChemin, chemin_quicktime), chemin_quicktime);
  refuses.note(c.set_chemin(d.chemin_vlc, CarnetClients::LargeurChemin, chemin_vlc), chemin_vlc);
  c.set_entier(d.choix_lecteur_video, choix_lecteur_video);
  c.set_entier(d.recadrage_automatique, recadrage_automatique);
  c.set_entier(d.fenetre_maximisee, fenetre_maximisee);
  for (int k = 0; k < 3; ++k) c.set_entier(d.onglets_visibles + 4 * k, onglets_visibles[k]);
  c.set_entier(d.limite_pieces_jointes, limite_pieces_jointes);
  if (present(d.limite_photos)) c.set_entier(d.limite_photos, limite_photos);
  c.set_entier(d.memorise_mot_de_passe, memorise_mot_de_passe);
  for (int k = 0; k < CarnetClients::NombreProgrammes; ++k)
    refuses.note(c.set_chemin(c.offset_programme(k), CarnetClients::LargeurChemin, programmes_par_type[k]),
                 programmes_par_type[k]);
  for (int k = 0; k < 3; ++k) c.set_entier(d.listes_au_rappel + 4 * k, listes_au_rappel[k]);

  // The result is kept aside so that the report on paths is made whether or not the write
  // succeeded.
  const bool ecrit = c.ecrit(NomFichier);
  refuses.signale(NomFichier);
  return ecrit ? 0 : 1;
}

}  // namespace ostrel
