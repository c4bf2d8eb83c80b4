/*
 * Holds the SMTP rows offered to the user, keeps or forgets the password, and opens the connection
 * with the settings it is given. A caller can take host, port and login from a row and pass them
 * to connecte_smtp, which reports a failure itself and returns only the outcome.
 */
#include "mail/PresetsSmtp.h"

#include "family/RaisonsEchec.h"
#include "family/Messages.h"
#include "mail/TextesCourrier.h"
#include "shell/Globales.h"

namespace ostrel {

// The hosts are settings of each provider row.
const PresetSmtp presets_smtp[NombrePresetsSmtp] = {
    {"Orange (port 587)", "smtp.orange.fr", 587, true},
    {"Orange (port 25)", "smtp.orange.fr", 25, false},
    {"CompuServe", "smtp.compuserve.com", 25, false},
    {"YAHOO", "smtp.mail.yahoo.com", 465, true},
    {"SFR", "smtp.sfr.fr", 587, true},
    {"Numéricable", "smtp.numericable.fr", 587, true},
    {"NOOS", "mail.noos.fr", 25, false},
    {"LA POSTE", "smtp.laposte.net", 465, true},
    {"GMAIL", "smtp.gmail.com", 465, true},
    {"FREE", "smtp.free.fr", 465, true},
    {"9 TELECOM", "smtp.sfr.fr", 587, true},
    {"Bouygues Télécom", "smtp.bbox.fr", 25, false},
    {"Hotmail", "smtp-mail.outlook.com", 587, true},
    {"", nullptr, 0, false},
};

const PresetSmtp* preset_smtp(int i) {
  // The bounds are tested before the row is read; row 13 has no host and gives nullptr like an
  // index out of range.
  if (i < 0 || i >= NombrePresetsSmtp || !presets_smtp[i].hote) return nullptr;
  return &presets_smtp[i];
}

bool boucle_locale(const std::string& hote) {
  return hote == "127.0.0.1" || hote == "localhost" || hote == "::1";
}

void retient_mot_de_passe_smtp(bool coche, const std::string& mot_de_passe) {
  // Unticking overwrites the kept password with an empty string, so text and flag change together.
  mot_de_passe_smtp = coche ? mot_de_passe : std::string();
  memorise_mot_de_passe = coche ? 1 : 0;
}

bool connecte_smtp(TIdSMTP& smtp, const std::string& hote, int port, const std::string& utilisateur,
                   const std::string& mot_de_passe, bool login) {
  smtp.Host = hote;
  smtp.Port = port;
  smtp.UserId = utilisateur;
  smtp.Password = mot_de_passe;
  smtp.AuthenticationType = login ? atLogin : atNone;
  // Set before Connect, like the other properties, because the login takes place during the
  // connection.
  smtp.AllowPlainLogin = boucle_locale(hote);
  try {
    smtp.Connect();
  } catch (const EIdSMTPError& e) {
    // A refused login needs no reason text; other failures append theirs and the server's reply.
    if (e.resultat == net::ResultatSmtp::IdentificationRefusee)
      message_langue(textes_courrier::identification_refusee, titre_message, MB_OK | MB_ICONINFORMATION);
    else
      message_langue(std::string(choisit(textes_courrier::connexion_impossible, langue_interface)) +
                         texte_raison(raison_smtp(e.raison), e.reponse_refus, langue_interface),
                     titre_message, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return true;
}

}  // namespace ostrel
