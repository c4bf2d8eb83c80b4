/*
 * Holds the wording for work on an FTP server and for the connection test, each text in French,
 * English and Italian in that order. There is no function here: code that shows a message picks
 * the language itself. Some names, such as dossier_existe, also exist in textes_archives, so code
 * that opens both namespaces must qualify them. Including the header first gives these constants
 * external linkage.
 */
#include "archive/TextesFtp.h"

namespace ostrel::textes_ftp {

const Texte3 champs_requis{
    "Veuillez renseigner les champs : \n-Serveur.\n-Utilisateur.\n-Mot de passe.\nafin de vous connecter à votre serveur FTP\n",
    "Please inform the fields : \n-Server. \n-User. \n-Password.\n in order to connect you to your server FTP\n ",
    "Volete informare i campi : \n-Server. \n-Utente. \n-Parola di ordine.\n per connettervi al vostro server FTP\n "};
// One text for a wrong server, user or password, so the user has to check all three.
const Texte3 login_refuse{
    "Nom du serveur, Nom utilisateur ou Mot de passe incorrect,\nveuillez ressaisir ces informations pour vous connecter !\n",
    "Name of the server, Name user or incorrect password, \n please recapture these information to connect to you! \n ",
    "Nome del server, Nome utente o parola di ordine scorretta, \n  volete riafferrare queste notizie per connettervi! \n "};
const Texte3 aucune_selection{"Aucune fichier ou répertoire n'est sélectionné!",
                              "No file or index is not selected! ",
                              "Nessuno schedario o repertorio non sono selezionati! "};
// Concerns creating a folder; nom_existe below serves a change of name and also counts files as
// clashes.
const Texte3 dossier_existe{
    "Ce dossier est déjà créé dans le dossier en cours,\nsur le serveur, modifier son nom pour sa création!\n",
    "This file is already created in progress in the file on the server, \n to modify is name for his creation! \n ",
    "Questo schienale è creato già nello schienale in corso, \n sul server, modificare il suo nome per la sua creazione! \n "};
const Texte3 nom_existe{
    "Un dossier ou (fichier) du même nom est déjà créé sur\nle serveur, modifier le nom pour effectuer cette modification!\n",
    "An index or (file) some same name is already created on \n the server, to modify the name to do this modification! \n ",
    "Un repertorio o (schedario) dello stesso nome è creato già su \n il server, modificare il nome per effettuare questa modifica! \n "};
// Warns that a selected folder is emptied before it goes, so a yes covers its contents too.
const Texte3 question_suppression{
    "Etes vous sûre de vouloir supprimer le ou les fichiers,\n ou dossier sélectionné après avoir été vidé ?\n",
    "Are you sure to want to suppress this file,\nor this index after have been emptied  ?\n",
    "Siete voi sicura di volere sopprimere questo schedario,\no questo repertorio dopo essere stato svuotato ?\n"};
// "." and ".." stand for the current and parent folders, and a slash would make the name a path.
// FTP commands end at a line break, so one inside a name would cut the command short.
const Texte3 nom_refuse{
    "Ce nom ne peut pas être utilisé sur le serveur (vide, \".\", \"..\", ou avec / \\ ou un retour à la ligne).\n",
    "This name cannot be used on the server (empty, \".\", \"..\", or with / \\ or a line break).\n",
    "Questo nome non può essere usato sul server (vuoto, \".\", \"..\", o con / \\ o un ritorno a capo).\n"};
// The closing line break puts whatever is appended on a line of its own, unlike dossier_serveur,
// whose final space keeps it on the same line.
const Texte3 erreur_ftp{"Erreur du serveur FTP :\n", "Error of the FTP server :\n", "Errore del server FTP :\n"};
const Texte3 dossier_serveur{"Dossier courant sur serveur : ", "Current file on server : ",
                             "Schienale che corre su server : "};
// The English begins with a space and the French does not, here and in connexion_ok, so a
// comparison has to use the exact text.
const Texte3 patienter{"Veuillez patienter pendant le test de connexion... ",
                       " Want to be patient during the test of connection...",
                       "Volete pazientare durante il test di connessione..."};
const Texte3 connexion_ok{"informations de connexion au serveur (OK).",
                          " information of connection to the server (OK).",
                          " notizie di connessione al server (OK)."};
const Texte3 liste_echouee{"La liste du dossier racine a échoué.", "The listing of the root folder failed.",
                           "L'elenco dello schienale radice è fallito."};

}  // namespace ostrel::textes_ftp
