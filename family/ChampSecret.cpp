/*
 * Converts passwords between the protected text of a store field and the form held in memory. A
 * field that cannot be revealed travels as its own reference, which the saving side recognises and
 * gives back unchanged. Reading such a field also raises a flag shared by the whole process, so
 * the warning has to be requested after the stores are read.
 */
#include "family/ChampSecret.h"

#include "platform/win32/Secrets.h"
#include "family/Langues.h"
#include "family/Messages.h"

namespace ostrel {

namespace {

bool illisibles_trouves = false;

const Texte3 texte_illisibles{
    "Les mots de passe mémorisés ne peuvent pas être lus (clé des secrets endommagée ou "
    "illisible).\nVeuillez les saisir à nouveau : ils seront protégés sous une nouvelle clé.\n",
    "The remembered passwords cannot be read (the secrets key is damaged or unreadable).\n"
    "Please type them again: they will be protected under a new key.\n",
    "Le parole d'ordine memorizzate non possono essere lette (chiave dei segreti danneggiata o "
    "illeggibile).\nVolete digitarle di nuovo: saranno protette sotto una nuova chiave.\n"};

}  // namespace

std::string champ_protege(const std::string& champ_actuel, const std::string& mot_de_passe,
                          std::size_t max_caracteres) {
  // Tested first, so that an unreadable reference is returned before any branch can forget its
  // secret.
  if (mot_de_passe_illisible(mot_de_passe)) return mot_de_passe;
  const bool protege = win32::IsProtectedSecret(champ_actuel);
  if (mot_de_passe.empty()) {
    if (protege) win32::ForgetSecret(champ_actuel);
    return {};
  }
  // An unchanged password keeps its field, so repeated saves do not create a new secret each time.
  if (protege && win32::RevealSecret(champ_actuel) == mot_de_passe) return champ_actuel;
  std::string nouveau = win32::ProtectSecret(mot_de_passe, max_caracteres);
  // The old secret is removed only once its replacement exists.
  if (!nouveau.empty() && protege) win32::ForgetSecret(champ_actuel);
  return nouveau;
}

std::string champ_garde_protege(const std::string& champ, std::size_t max_caracteres) {
  if (champ.empty() || win32::IsProtectedSecret(champ)) return champ;
  // The empty current field means there is no earlier secret to compare with or forget.
  const std::string protege = champ_protege("", champ, max_caracteres);
  return protege.empty() ? champ : protege;
}

std::string mot_de_passe_du_champ(const std::string& champ) {
  if (champ.empty()) return {};
  std::string mot_de_passe = win32::RevealSecret(champ);
  // A protected password is never empty: an empty answer means it cannot be read.
  if (mot_de_passe.empty() && win32::IsProtectedSecret(champ)) {
    illisibles_trouves = true;
    return champ;
  }
  return mot_de_passe;
}

bool mot_de_passe_illisible(const std::string& tenu) { return win32::IsProtectedSecret(tenu); }

std::string mot_de_passe_utilisable(const std::string& tenu) {
  return mot_de_passe_illisible(tenu) ? std::string() : tenu;
}

void avertit_si_mots_de_passe_illisibles() {
  if (!illisibles_trouves) return;
  // Cleared before the box is shown, so another call stays silent until a later reading finds an
  // unreadable field.
  illisibles_trouves = false;
  message_langue(texte_illisibles, titre_message, MB_OK | MB_ICONINFORMATION);
}

void remet_avertissement_mots_de_passe() { illisibles_trouves = false; }

}  // namespace ostrel
