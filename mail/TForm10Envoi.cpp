// The large-volume window's connection and the sending of its packages, one
// numbered message per package.
#include <string>

#include "family/Langues.h"
#include "family/Messages.h"
#include "mail/TForm10.h"
#include "shell/Globales.h"
#include "shell/Ressource.h"
#include "workbooks/ProtectionPoste.h"

namespace ostrel {

namespace {

const Texte3 non_connecte{"Vous devez vous connecter avant d'envoyer votre message",
                          "You must connect yourselves before sending your message",
                          "Dovete connettervi prima di mandare il vostro messaggio"};
const Texte3 echec_envoi{"Le message n'a pas pu être envoyé : ", "The message could not be sent: ",
                         "Il messaggio non è stato spedito: "};

}  // namespace

void TForm10::cree_envoi() {
  Label213 = cree<TLabel>(this, this, "Label213", 16, 64, 380, 16);
  Label213->SetCaption("...");
  static const Texte3 envoyer{"Envoyer", "Send", "Mandare"};
  static const Texte3 connexion{"Connexion", "Connection", "connessione"};
  SpeedButton134 = cree<TSpeedButton>(this, this, "SpeedButton134", 16, 216, 120, 28);
  SpeedButton134->SetCaption(choisit(connexion, langue_interface));
  SpeedButton134->OnClick = [this](TObject* s) { SpeedButton134Click(s); };
  SpeedButton133 = cree<TSpeedButton>(this, this, "SpeedButton133", 150, 252, 120, 28);
  SpeedButton133->SetCaption(choisit(envoyer, langue_interface));
  SpeedButton133->SetEnabled(false);
  SpeedButton133->OnClick = [this](TObject* s) { SpeedButton133Click(s); };
}

void TForm10::ferme_connexion() {
  // The connection belongs to the window.
  if (IdSMTP1->Connected()) IdSMTP1->Disconnect();
}

int TForm10::envoie_paquet(int i) {
  if (!IdSMTP1->Connected()) {
    message_langue(non_connecte, titre_message, MB_OK | MB_ICONINFORMATION);
    return 1;
  }
  TIdMessage m;
  m.From = message.expediteur;
  m.Recipients = message.destinataires;
  m.Subject = message.objet + " (" + std::to_string(i) + "/" + std::to_string(nombre_paquets) + ")";
  m.Body = message.corps;
  m.Attachments = {joint(dossier_liste_archives(), "document_" + std::to_string(i) + ".zip")};
  try {
    IdSMTP1->Send(m);
  } catch (const EIdSMTPError& e) {
    message_langue(std::string(choisit(echec_envoi, langue_interface)) + e.what(), titre_message,
                   MB_OK | MB_ICONINFORMATION);
    return 2;
  }
  return 0;
}

void TForm10::SpeedButton134Click(TObject*) {
  static const Texte3 impossible{"Connexion impossible : ", "Connection impossible: ", "Connessione impossibile: "};
  if (IdSMTP1->Connected()) {
    IdSMTP1->Disconnect();
    return;
  }
  try {
    IdSMTP1->Connect();
  } catch (const EIdSMTPError& e) {
    message_langue(std::string(choisit(impossible, langue_interface)) + e.what(), titre_message,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  static const Texte3 connecte{"Connecté", "Connected", "Connesso"};
  Label213->SetCaption(choisit(connecte, langue_interface));
}

void TForm10::SpeedButton133Click(TObject*) {
  paquets_envoyes = 0;
  if (!IdSMTP1->Connected()) {
    message_langue(non_connecte, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  SpeedButton133->SetEnabled(false);
  for (int i = 1; i <= nombre_paquets; ++i) {
    if (envoie_paquet(i) == 0) {
      ++paquets_envoyes;
      static const Texte3 fait{"Envoi-> ", "Consignment-> ", "Invio -> "};
      static const Texte3 sur{" sur ", " on ", " su "};
      static const Texte3 succes{" effectué avec succès.", " done with success.", " effettuato con successo. "};
      Label213->SetCaption(std::string(choisit(fait, langue_interface)) + std::to_string(i) +
                           choisit(sur, langue_interface) + std::to_string(nombre_paquets) +
                           choisit(succes, langue_interface));
    }
  }
  // Enabled again whatever happened, as on the mail tab.
  SpeedButton133->SetEnabled(true);
}

}  // namespace ostrel
