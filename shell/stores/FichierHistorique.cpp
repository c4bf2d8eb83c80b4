#include "shell/stores/FichierHistorique.h"

#include <algorithm>
#include <array>
#include <future>
#include <string>

#include "family/CheminsRefuses.h"
#include "family/HistoriqueEnvois.h"
#include "family/Messages.h"
#include "platform/win32/Files.h"
#include "platform/win32/Paths.h"
#include "shell/DescriptionEdition.h"
#include "shell/Globales.h"

namespace ostrel {

namespace {

// A build without a history store keeps its sent mails in memory only.
bool sans_historique() {
  const DescriptionEdition* e = description_active();
  return e && !e->historique;
}

constexpr int DernierSlotStocke = 99;  // slot 0 stays empty
constexpr auto& Tables = HistoriqueEnvois::Tables;

// Another build's history under the same name: reading it as ours would show
// garbage, and writing ours would destroy it.
bool fichier_d_une_autre_version(const DispositionHistorique& d, const std::string& chemin) {
  const std::int64_t n = win32::FileSize(chemin);
  return std::any_of(d.tailles_etrangeres.begin(), d.tailles_etrangeres.end(),
                     [n](std::size_t t) { return n == static_cast<std::int64_t>(t); });
}

std::string texte_historique_etranger(const char* fichier, int langue) {
  const std::string f = fichier;
  switch (langue) {
    case 1:
      return f + " is the sent-mail history of another build of the program: it was neither read nor "
                 "overwritten, and the mails sent in this session will not be kept in it.\nStart this "
                 "build in a program folder of its own.";
    case 2:
      return f + " è la cronologia dei messaggi spediti di un'altra versione del programma: non è stato né "
                 "letto né sovrascritto, e i messaggi spediti in questa sessione non vi saranno conservati."
                 "\nAvviate questa versione in una cartella di programma propria.";
    default:
      return f + " est l'historique des envois d'une autre version du programme : il n'a été ni lu ni "
                 "remplacé, et les mails envoyés pendant cette session n'y seront pas gardés.\nLancez "
                 "cette version dans un dossier programme à elle.";
  }
}

// In place: every entry as it is, empty ones too; otherwise only those with a
// recipient (the others keep what the working copy held).
void lit_entrees(bool en_place) {
  for (int i = 0; i < HistoriqueEnvois::EntreesUtilisees; ++i) {
    if (!en_place && historique_envois.champ(HistoriqueEnvois::Destinataires, i).empty()) continue;
    for (int k = 0; k < ListeHistorique::NombreTextes; ++k)
      liste_historique.table(k)[i] = historique_envois.champ(Tables[k], i);
    for (int j = 0; j < HistoriqueEnvois::PiecesParEntree; ++j)
      liste_historique.pieces_envoi[i][j] = historique_envois.piece(i, j);
  }
  liste_historique.nombre_envois = historique_envois.nombre_envois();
}

void ecrit_en_place(CheminsRefuses& refuses) {
  for (int i = 0; i < HistoriqueEnvois::EntreesUtilisees; ++i) {
    historique_envois.vide_entree(i);
    for (int k = 0; k < ListeHistorique::NombreTextes; ++k)
      historique_envois.set_champ(Tables[k], i, liste_historique.table(k)[i]);
    for (int j = 0; j < ListeHistorique::NombrePieces; ++j)
      refuses.note(historique_envois.set_piece(i, j, liste_historique.pieces_envoi[i][j]),
                   liste_historique.pieces_envoi[i][j]);
  }
  historique_envois.set_nombre_envois(liste_historique.nombre_envois);
}

void ecrit_en_paquet(CheminsRefuses& refuses) {
  for (int i = 0; i < HistoriqueEnvois::EntreesUtilisees; ++i) historique_envois.vide_entree(i);

  // Pack the entries with a recipient into slots 1..99, in working order.
  // The last-entry index then becomes the number of stored entries at or before
  // the working entry it named: a stored entry keeps being named, an emptied one
  // gives the nearest stored entry before it (0 when none), an index past the
  // list the last stored slot.
  const std::int32_t index = liste_historique.nombre_envois;
  std::int32_t nouvel_index = 0;
  int n = 0;
  for (int i = 0; i < ListeHistorique::NombreEntrees && n < DernierSlotStocke; ++i) {
    if (liste_historique.destinataires_envoi[i].empty()) continue;
    ++n;
    for (int k = 0; k < ListeHistorique::NombreTextes; ++k)
      historique_envois.set_champ(Tables[k], n, liste_historique.table(k)[i]);
    for (int j = 0; j < ListeHistorique::NombrePieces; ++j)
      refuses.note(historique_envois.set_piece(n, j, liste_historique.pieces_envoi[i][j]),
                   liste_historique.pieces_envoi[i][j]);
    if (i <= index) nouvel_index = n;
  }
  historique_envois.set_nombre_envois(nouvel_index);
}

enum class Lecture { faite, etrangere, illisible };

// The reading itself, with no word to the user: the start runs it on a worker.
Lecture lit_historique(const std::string& chemin) {
  const DispositionHistorique& d = historique_envois.disposition();
  if (fichier_d_une_autre_version(d, chemin)) return Lecture::etrangere;
  const bool lu = d.complete_a_la_lecture ? historique_envois.lit_et_complete(chemin)
                                          : historique_envois.lit(chemin) != win32::StoreRead::Failed;
  if (!lu) return Lecture::illisible;
  lit_entrees(d.en_place);
  return Lecture::faite;
}

std::future<Lecture>& lecture_d_avance() {
  static std::future<Lecture> lecture;
  return lecture;
}

}  // namespace

void lecture_historique_d_avance() {
  if (sans_historique() || lecture_d_avance().valid()) return;
  // The worker does not follow the current folder: the file is named from the program folder.
  const std::string fichier = win32::MapPath(historique_envois.disposition().fichier);
  const std::string chemin = fichier.starts_with('/') ? fichier : win32::GetCurrentDir() + "/" + fichier;
  try {
    lecture_d_avance() = std::async(std::launch::async, lit_historique, chemin);
  } catch (const std::system_error&) {
    // No thread to be had: the main window reads it.
  }
}

void lecture_historique() {
  if (sans_historique()) return;
  const DispositionHistorique& d = historique_envois.disposition();
  std::future<Lecture> d_avance = std::move(lecture_d_avance());
  const Lecture lecture = d_avance.valid() ? d_avance.get() : lit_historique(d.fichier);
  if (lecture == Lecture::etrangere) {
    historique_etranger = true;
    message_langue(texte_historique_etranger(d.fichier, langue_interface), titre_message, MB_OK);
  } else if (lecture == Lecture::illisible) {
    // What the file holds is unknown: the close must not replace it.
    historique_etranger = true;
  }
}

bool sauvegarde_historique() {
  if (sans_historique()) return true;
  if (historique_etranger) return false;
  const DispositionHistorique& d = historique_envois.disposition();
  CheminsRefuses refuses;
  if (d.en_place)
    ecrit_en_place(refuses);
  else
    ecrit_en_paquet(refuses);
  const bool ecrit = historique_envois.ecrit(d.fichier);
  refuses.signale(d.fichier);
  return ecrit;
}

}  // namespace ostrel
