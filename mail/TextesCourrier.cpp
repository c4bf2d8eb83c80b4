/*
 * Defines the sentences and fragments shown by the mail windows as constants holding French,
 * English and Italian, in that order. There is no logic: callers pick a language and join
 * fragments with names, numbers or paths, so the blanks, colons and line breaks at the ends of the
 * strings are part of the contract. The constants would be private to this unit without the extern
 * declarations of the included header, so a new text needs its line in both places.
 */
#include "mail/TextesCourrier.h"

namespace ostrel::textes_courrier {

// These two words name a state, while the bouton_ pair below names the action a click asks for, so
// they aren't interchangeable.
const Texte3 connecte{"Connecté", "Connected", "Connesso"};
const Texte3 deconnecte{"Déconnecté", "Diconnect", "Disinserito"};
const Texte3 bouton_connexion{"Connexion", "Connection", "connessione"};
const Texte3 bouton_deconnexion{"Déconnexion", "Disconnection", "Deconnessione"};
const Texte3 envoi_en_cours{"Expédition du message en cours..", "Forwarding of the message in course..",
                            "Spedizione del messaggio in corso.."};
const Texte3 envoi_reussi{"Message expédié avec Succès", "Message dispatched successfully",
                          "Messaggio spedito con Successo"};
const Texte3 destinataire_avant{"Destinataire", "Recipient", "Destinatario"};
// Begins with a blank in the three languages, so it can follow the address directly: "x" gives "x
// not found".
const Texte3 destinataire_apres{" non trouvé", " not found", " non trovato"};
const Texte3 non_connecte{"Vous devez vous connecter avant d'envoyer votre message",
                          "You must connect yourselves before sending your message",
                          "Dovete connettervi prima di mandare il vostro messaggio"};
// A prefix rather than a sentence: it ends with a colon and a blank so that the reason can be
// appended as it is. connexion_impossible and zip_impossible have the same form, whereas
// identification_refusee is complete in itself.
const Texte3 echec_envoi{"Le message n'a pas pu être envoyé : ", "The message could not be sent: ",
                         "Il messaggio non è stato spedito: "};
const Texte3 connexion_impossible{"Connexion au serveur impossible : ", "Connection to the server failed: ",
                                  "Connessione al server impossibile: "};
const Texte3 identification_refusee{"Le serveur a refusé l'identifiant ou le mot de passe.",
                                    "The server refused the user name or the password.",
                                    "Il server ha rifiutato il nome utente o la password."};
const Texte3 preparation_envoi{"Préparation de l'expédition", "Preparation of the expedition",
                               "Preparazione della spedizione"};

// Neighbouring literals are joined by the compiler and the commas part the languages: six literals
// make three texts here. A comma lost between two languages would merge them and move the Italian
// into the English place. The limit of 99 is plain wording, so a change of the limit in code must
// be repeated in the three texts.
const Texte3 liste_pleine{
    "Le nombre maximum de 99 destinataires est atteind,\npour poursuivre cette importation, vous devez les \n"
    "sauvegarder si nécessaire puis les supprimer.\nAller dans Outils->paramètres puis nettoyage.",
    "The maximum number of 99 recipients is reached \npursue this import, you owe the \nprotect necessary so "
    "then to suppress them. \ngo in Tools -> parameters then cleaning.",
    "Il numero massimo di 99 destinatari è raggiunto \nper inseguire questa importazione, dovete i \n"
    "salvaguardare così necessario sopprimerli poi. \nAndare in Attrezzi -> parametri poi pulizia."};
const Texte3 maximum_atteint{"Le nombre de destinataire importée est de\n100 maximum sur cette version.",
                             "The number of recipient imported is of \n100 maximum on this version.",
                             "Il numero di destinatario importato è di \n100 massimo su questa versione."};
// The leading blank lets a count stand in front: 12 gives "12 recipient recorded." The wording
// doesn't vary with the count, so 1 and 12 use the same text.
const Texte3 enregistres{" destinataire (s) enregistré (s).", " recipient recorded.", " destinatario registrati."};
// Ends with a line break so that the path appended to it starts on its own line;
// ecriture_impossible, dossier_absent and historique_absent end the same way.
const Texte3 fichier_illisible{
    "Le fichier de destinataires est absent ou n'est pas une feuille lisible :\n",
    "The recipient file is missing or is not a readable sheet:\n",
    "Il file dei destinatari è assente o non è un foglio leggibile:\n"};
const Texte3 ecriture_impossible{
    "La sauvegarde des destinataires n'a pas pu être écrite (disque plein ou protégé ?) :\n",
    "The recipient backup could not be written (disk full or protected?):\n",
    "Il salvataggio dei destinatari non ha potuto essere scritto (disco pieno o protetto?):\n"};
// No is the destructive answer here: the text announces that the existing recipients are removed
// before the import. A caller must not treat No as a cancel.
const Texte3 ajouter{
    "Voulez vous les ajouter aux destinataires existants ?\nsi non les destinataires existants seront supprimés "
    "avant l'importation.\n",
    "Do you want to add them to the existing recipients? \nif no the existing recipients will be suppressed "
    "before the import. \n ",
    "Volete aggiungerli ai destinatari esistenti? \nse no i destinatari esistenti saranno soppressi prima "
    "dell'importazione. \n"};
const Texte3 echec{"Echec !", "Failure !", "Insuccesso !"};
const Texte3 pieces_jointes{" Pièce (s) jointe (s)", " Document (s) joined (s)", " Documento (s) unita (s)"};
const Texte3 dossier_absent{"Le dossier d'archive des mails est introuvable ou inaccessible :\n",
                            "The mail archive folder is missing or cannot be opened:\n",
                            "La cartella d'archivio delle mail è assente o inaccessibile:\n"};
// Tells a different failure from dossier_absent: the folder is there, but holds no history to
// read.
const Texte3 historique_absent{"Ce dossier ne contient pas d'historique des mails :\n",
                               "This folder holds no mail history:\n",
                               "Questa cartella non contiene la cronologia delle mail:\n"};
const Texte3 debut{"Sauvegarde du ", "Safeguard of the ", "Salvaguardia del "};
const Texte3 messages{" Message (s) expédié (s)", " Message sent", " Messaggio spedito"};
// Concerns saving, where an older archive of the same date would be lost. ecraser below concerns
// the opposite direction, a restore, where the current list of mails is what gets lost.
const Texte3 remplacer{
    "Une sauvegarde à cette date a déjà été effectuée,\n Voulez vous la remplacer par cette nouvelle sauvegarde ?",
    "An archive of this date exists already,\n Do you want to replace it with this new one?",
    "Un archivio di questa data esiste già,\n Volete sostituirlo con questo nuovo archivio?"};
const Texte3 ecraser{
    "La liste des mails existant va être écrasée par la\n liste des mails archivés de la date sélectionnée.\n"
    "Voulez vous poursuivre ce désarchivage ?",
    "The list of existing mails will be replaced by the\n list of the mails archived on the chosen date.\n"
    "Do you want to go on with this restore?",
    "L'elenco delle mail esistenti sarà sostituito dall'\n elenco delle mail archiviate alla data scelta.\n"
    "Volete proseguire questo ripristino?"};
// Holds the same three strings as pieces_jointes but is a separate constant, so a change of
// wording in one doesn't reach the other.
const Texte3 pieces{" Pièce (s) jointe (s)", " Document (s) joined (s)",
                           " Documento (s) unita (s)"};
// Goes before a number and resume_fichiers after it: 3 gives "Pièce jointe : 3 fichier (s)". The
// two other cases have whole texts of their own, resume_zip with its 1 already written in and
// aucune_piece for an empty list.
const Texte3 resume_n{"Pièce jointe : ", "file joins : ", "schedario unisce : "};
const Texte3 resume_fichiers{" fichier (s)", " file (s)", " schedario (s)"};
const Texte3 resume_zip{"Pièce jointe : 1 fichier ZIP", "file joins : : 1 file ZIP",
                        "schedario unisce : 1 schedario ZIP"};
const Texte3 aucune_piece{"Aucune pièce jointe", "No file joins", "Nessuno schedario unisce"};
const Texte3 vider_liste_fichiers{"Voulez vous supprimer toute la liste de fichier?",
                      "Do you want to suppress the whole list of file?",
                      "Volete sopprimere tutto l'elenco di schedario?"};
const Texte3 refus{"Type de fichier non reconnu !", "Non recognized file type !",
                          "Tipo di schedario non riconosciuto !"};
const Texte3 titre_fichier_refuse{"Fichier-> ", "File-> ", "schedario -> "};
const Texte3 video{"Lecteur vidéo non inaccessible pour ce format vidéo à cet endroit !\n",
                          "Reader non inaccessible video for this format video to this place! \n ",
                          "Lettore video non inaccessibile per questo formato video a questo luogo! \n "};
const Texte3 zip_perime{
    "La liste des fichiers à envoyer a été modifiée, voulez-vous\ncorriger le fichier ZIP correspondant ?",
    "The list of files to be sent was modified, want you \n to correct the corresponding zip file ?",
    "L'elenco degli schedari a mandare è stato modificato, volere-vous\n correggere lo schedario ZIP "
    "corrispondente ?"};
const Texte3 titre_corriv{"Message de Corriv", " Message of Corriv", "Messaggio di Corriv"};
// Meant for the recipient's address, as the Italian says outright; emetteur_vide asks for the
// sender's. Both speak of a missing address, while invalide speaks of one that is present but
// malformed.
const Texte3 adresse_vide{"Adresse Mail ?", " Address Email ?", "EMail del destinatario ?"};
const Texte3 invalide{"Mail non valide !", "Non valid email !", "EMail non valido !"};
const Texte3 emetteur_vide{"Mail de l'expéditeur ?", "Email of the sender ?", "EMail del mittente ?"};
// Yes means sending in several packages; No leaves the user to shorten the list of files. Neither
// answer stands for sending the whole in one message.
const Texte3 trop_lourd{
    "Le poids des fichiers joints est plus volumineux que le poids\nmaximum paramétré (voir Paramètres).\nVoulez "
    "vous effectuer cet envoie par paquet?\nSi non, réduisez le nombre de fichier joint.",
    "The joined file weight is more voluminous than the \n weight maximum programmed (to see Parameters). \n Do "
    "you want to do that sends by packet? \n If no, reduce the number of joined file.\n",
    "Il peso degli schedari uniti è più voluminoso del peso \n massimo programmato (vedere Parametri). \n Volete "
    "effettuare questo mando per pacco? \nSe no, riducete il numero di schedario unisce. \n"};
// A mail header field ends at its line break, so a break inside a value would make the rest read
// as another header. The text doesn't say which field is concerned.
const Texte3 en_tete{"Un champ du message contient un retour à la ligne.",
                            "A field of the message holds a line break.",
                            "Un campo del messaggio contiene un ritorno a capo."};
const Texte3 rien{"Aucun fichier à compresser, la liste des fichiers à transmettre est vide !\n",
                         "No file to press, the list of the files to transmit is empty !\n ",
                         "Nessuno schedario ad archiviare, l'elenco degli schedari a trasmettere è vuoto ! \n "};
// "Expeditions" stays untranslated in the three texts because it is the name of the folder itself.
const Texte3 dossier_impossible{"Le dossier Expeditions ne peut pas être créé.",
                                       "The folder Expeditions cannot be created.",
                                       "La cartella Expeditions non può essere creata."};
const Texte3 zip_impossible{"Le fichier ZIP n'a pas pu être écrit : ", "The ZIP file could not be written: ",
                                   "Lo schedario ZIP non è stato scritto: "};
// Introduces a list of the files left out, starting on a new line. It differs from zip_impossible,
// which reports that the ZIP itself could not be written.
const Texte3 non_ajoutes{"Ces fichiers n'ont pas pu être ajoutés au ZIP :\n",
                                "These files could not be added to the ZIP:\n",
                                "Questi schedari non sono stati aggiunti allo ZIP:\n"};
// Promises that nothing was changed, so it fits a stop that leaves the earlier ZIP and list as
// they were.
const Texte3 zip_arrete{"La construction du fichier ZIP a été arrêtée ; rien n'a été changé.\n",
                        "The building of the ZIP file was stopped; nothing was changed.\n",
                        "La costruzione dello schedario ZIP è stata interrotta; niente è stato cambiato.\n"};
// One refused cell costs its whole row, as the text tells the user. The places of the cells follow
// the final line break, worded with ligne_colonne.
const Texte3 cellules_refusees{
    "Ces cellules contiennent un retour à la ligne ou un caractère de contrôle,\nleurs lignes n'ont pas été "
    "importées :\n",
    "These cells hold a line break or a control character,\ntheir rows were not imported:\n",
    "Queste celle contengono un ritorno a capo o un carattere di controllo,\nle loro righe non sono state "
    "importate:\n"};
// Element 0 goes before the row number and element 1 before the column number: 12 and 3 give "row
// 12, column 3". The comma and blanks are in the strings, so the caller adds the numbers alone.
const Texte3 ligne_colonne[2]{{"ligne ", "row ", "riga "}, {", colonne ", ", column ", ", colonna "}};

}  // namespace ostrel::textes_courrier
