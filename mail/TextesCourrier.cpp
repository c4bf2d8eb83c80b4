#include "mail/TextesCourrier.h"

namespace ostrel::textes_courrier {

const Texte3 connecte{"Connecté", "Connected", "Connesso"};
const Texte3 deconnecte{"Déconnecté", "Diconnect", "Disinserito"};
const Texte3 bouton_connexion{"Connexion", "Connection", "connessione"};
const Texte3 bouton_deconnexion{"Déconnexion", "Disconnection", "Deconnessione"};
const Texte3 envoi_en_cours{"Expédition du message en cours..", "Forwarding of the message in course..",
                            "Spedizione del messaggio in corso.."};
const Texte3 envoi_reussi{"Message expédié avec Succès", "Message dispatched successfully",
                          "Messaggio spedito con Successo"};
const Texte3 destinataire_avant{"Destinataire", "Recipient", "Destinatario"};
const Texte3 destinataire_apres{" non trouvé", " not found", " non trovato"};
const Texte3 non_connecte{"Vous devez vous connecter avant d'envoyer votre message",
                          "You must connect yourselves before sending your message",
                          "Dovete connettervi prima di mandare il vostro messaggio"};
const Texte3 echec_envoi{"Le message n'a pas pu être envoyé : ", "The message could not be sent: ",
                         "Il messaggio non è stato spedito: "};
const Texte3 connexion_impossible{"Connexion au serveur impossible : ", "Connection to the server failed: ",
                                  "Connessione al server impossibile: "};
const Texte3 identification_refusee{"Le serveur a refusé l'identifiant ou le mot de passe.",
                                    "The server refused the user name or the password.",
                                    "Il server ha rifiutato il nome utente o la password."};
const Texte3 preparation_envoi{"Préparation de l'expédition", "Preparation of the expedition",
                               "Preparazione della spedizione"};

}  // namespace ostrel::textes_courrier
