/*
 * Holds the wording of the mail window in French, English and Italian, as constant data without
 * logic. Two tables pair control names with captions and hints; the textes namespace supplies
 * status labels and message boxes to the form's handlers, which pick a language with choisit or
 * hand the triple to message_langue. The position inside a triple is the language, so the order
 * French, English, Italian has to hold in each entry. Several texts are fragments that handlers
 * join to a file name, path or reason, which fixes how they begin or end.
 */
#include "corriv/TextesCorriv.h"

namespace corriv {

// The first string is a key, not text for the user: it is spelled like the control it belongs to,
// as in SpeedButton2 or sortie. Renaming a control means renaming its key here too. Label8 and
// SpeedButton1 carry the disconnected wording; the handlers replace both once a connection is
// made.
const TexteControle captions_corriv[] = {
    {"Form10", {"Fenêtre d'expédition par E-Mail", "Window of expedition by E-mail", " Finestra di spedizione per E-mail "}},
    {"TabSheet1", {" Espace expédition", " Space expedition ", "Spazio spedizione "}},
    {"TabSheet2", {" Espace visualisation et sélection", " Space visualization and selection ", "Spazio visualizzazione e selezione "}},
    {"Label10", {"Fournisseur :", "Provider :", " Fornitore :"}},
    {"Label4", {"Mot Passe :", "Word Passes :", " Parola Passa :"}},
    {"CheckBox2", {"Mémoriser", "Memorize", " Memorizzare "}},
    {"SpeedButton1", {"Connexion", "Connection ", " Connessione "}},
    {"Label2", {"Etat de la connexion", "State of the connection", " Stato della connessione "}},
    {"Label8", {"Déconnecté", "Disconnected", " Disinserito "}},
    {"Label6", {"Expéditeur :", "Sender :", " Speditore :"}},
    {"Label7", {"Nom :", "Name :", " Nome :"}},
    {"Label9", {"Objet :", "Object :", " Oggetto :"}},
    {"Label11", {"Destinataire :", "Recipient :", " Destinatario :"}},
    {"Label12", {"Message :", "Message :", " Messaggio :"}},
    {"Label5", {"Date :", "Date :", " Data :"}},
    {"Label1", {"Fichier (s) à envoyer", "File to be sent", " Schedario (s) a mandare "}},
    {"Label18", {"Taille fichier (s) :", "    Size file (s) :", "Taglia schedario :"}},
    {"RadioGroup2", {"Format des fichiers à expédier", "Format of the files to send", "Formato degli schedari a spedire"}},
    {"RadioButton1", {"Tout type de fichier", "All type of file", "Ogni tipo di schedario"}},
    {"RadioButton2", {"Fichier ZIP (compressé)", "ZIP file (pressed)", "Schedario ZIP (compresser)"}},
    {"SpeedButton2", {"Envoyer", "Send", " Mandare "}},
    {"SpeedButton3", {"Nouveau", "New", " Nuovo "}},
    {"SpeedButton5", {"Ajouter", "Addition", " Aggiungere "}},
    {"SpeedButton8", {"Retrait", "Withdrawal", " Ritiro "}},
    {"RadioButton3", {"Vêtement", "Garment", " Vestito "}},
    {"RadioButton4", {"Habillage", "Dressing", " Dressing "}},
    {"RadioButton5", {"Autres", "Other", " Altri "}},
    {"GroupBox2", {"Dessin", "Drawing", "Disegno"}},
    {"RadioButton6", {"Oui", "Yes", "Sì"}},
    {"RadioButton7", {"Non", "No", "No"}},
    {"Label23", {"Nombre de fichier :", "Quantity of file :", "Quantità di schedario :"}},
    {"Enoie1", {"Les envois", "The sends", " Gli invii "}},
    {"Dernierenvoie1", {"Rappel du dernier envoi", "Recall of the last sends", " Richiamo dell'ultimo manda "}},
    {"Listedetouslesvoies1", {"Liste de tous les envois", "List of all sends", "Elenco di tutti gli invii "}},
    {"Espaceexpdition1", {"Espace expédition", "Space expedition", "Spazio spedizione "}},
    {"Espacevisualisationetslection1", {"Espace visualisation et sélection", "Space visualization and selection", "Spazio visualizzazione e selezione "}},
    {"sortie", {"Sortie d'Corriv", "Exit of Corriv", "Uscita di Corriv "}},
    {"Langue1", {"Langue", "Language", " Lingua "}},
    {"Franais1", {"Français", "French", " francese "}},
    {"Anglais1", {"Anglais", "English", " inglese "}},
    {"Aide1", {"Aide", "Help", " Aiuto "}},
    {"SitedeVelmora1", {"Site de Velmora", "Site of Velmora", " Sito di Velmora "}},
    {"AproposedeCorriv1", {"Aide en ligne", "In line help", "Aiuto in fila"}},
};
// Computed by the compiler, so a row added to the table is counted without further change. sizeof
// works here because the initializer above has completed the array's type.
const int nombre_captions_corriv = sizeof captions_corriv / sizeof captions_corriv[0];

// A table apart from the captions because the two sets of controls differ: SpeedButton1 is in
// both, while the edit fields have a hint and no caption. The \n in the hint of Edit2 splits it
// over two lines.
const TexteControle hints_corriv[] = {
    {"Edit2", {"Mot de passe d'accès à vos Mails fourni\n par votre fournisseur d'accès à Internet ", "Password of access to your Email well stocked\n by your Provider of access to Internet ", " parola di ordine di accesso ai vostri Magli forniti \n per il vostro fornitore di accesso ad Internet "}},
    {"Edit3", {"Entrée de la data du jour", "Entry of dated from ", "Entrata della datò del giorno "}},
    {"Edit4", {"Mail de l'expéditeur du courrier", "Email of the shipper of the mail ", " Maglio del mittente della posta "}},
    {"Edit5", {"Nom de la société expéditrice du courrier", "Name of the company mail ", " Nome della società speditore della posta "}},
    {"Edit6", {"E-Mail du destinataire du courrier", "E-mall of the recipient of the mail ", " E-mail del destinatario della posta "}},
    {"Edit7", {"Objet de l'envoi", "Ogjet of the sending ", " Oggetto dell'invio "}},
    {"Edit8", {"Entrer le SMTP de votre fournisseur d'accès à Internet", "Seized the SMTP of your supplier of access to Internet", " Entrare il SMTP del vostro fornitore di accesso in Internet "}},
    {"ComboBox1", {"Sélection de votre fournisseur à Internet", "selection of your supplier with Internet", " Selezione del vostro fornitore ad Internet "}},
    {"CheckBox2", {"Mémorisation du mot de passe", "Memorization of the password", " Memorizzazione della parola di ordine "}},
    {"SpeedButton1", {"Connexion ou Déconnexion à Internet", "Connection or Disconnection with Internet ", " Connessione o Deconnessione ad Internet "}},
    {"SpeedButton2", {"Envoyer le message et pièce jointe", "Send the message and joined piece", " Mandare il messaggio e locale unito"}},
    {"SpeedButton3", {"Création d'un nouvel envoye", "Creation of a new messenger", " Creazione di un nuovo inviato"}},
    {"SpeedButton4", {"Sortie de l'expéditeur d'E-Mail", "Exit of the Enamel shipper ", "Uscita del mittente di e-mail "}},
    {"SpeedButton6", {"Sortie de l'expéditeur d'E-Mail", "Exit of the Enamel shipper ", "Uscita del mittente di e-mail "}},
    {"SpeedButton5", {"Insertion d'un nouveau fichier à envoyer", "Insertion of a new file to be sent ", " Inserzione di un nuovo schedario a mandare "}},
    {"SpeedButton8", {"Retrait de l'image sélectionnée", "Withdrawal of the picture selected", " Ritiro dell'immagine selezionata "}},
    {"SpeedButton25", {"Accès à l'aide en ligne", " Access to the in line help", " Accesso all'aiuto in fila "}},
    {"SpeedButton48", {"Affichage réduit ou complet", "Display either reduces complete", "Affissione riduce o completa"}},
    {"Memo4", {"Corps du message à envoyer", "Body of the message to be sent ", " Corpo del messaggio a mandare "}},
    {"ListBox1", {"Liste des fichier à envoyer par E-Mail", "List file to be sent by E-Mail ", " Elenco dello schedario a mandare per E-mail "}},
    {"ListBox3", {"Liste des fichier à envoyer par E-Mail", "List of the file to send by E-mail", "Elenco dello schedario a mandare per E-mail "}},
};
const int nombre_hints_corriv = sizeof hints_corriv / sizeof hints_corriv[0];

// Names file types as examples; it sets no limit, since the general dialog in SpeedButton5Click
// filters on *.*.
const Texte3 texte_label19{"Fichier : JPG | BMP | ZIP | DOC | TXT | RTF | PDF... ",
                           " File: JPG | BMP | ZIP | DOC | TXT | RTF | PDF...",
                           " Schedario: JPG | BMP | ZIP | DOC | TXT | RTF | PDF..."};
// One left position per language, in the order of the triples: 448, 428 and 462. A further
// language would need a fourth value.
const int gauche_label24[3] = {448, 428, 462};

namespace textes {
const Texte3 connecte{"Connecté", "Connected", "Connesso"};
const Texte3 deconnecte_etat{"Déconnecté", "Diconnect", "Disinserito"};
const Texte3 deconnecte_bouton{"Connexion", "Connection", "connessione"};
// The button names what a click will do, not the present state: it goes with deconnecte_etat, as
// bouton_deconnexion goes with connecte.
const Texte3 bouton_connexion{"Connexion", "Connection", "connessione"};
const Texte3 bouton_deconnexion{"Déconnexion", "Disconnection", "Deconnessione"};
// Stays in Label8 from the start of the send until a later event, such as encoding, success or
// failure, writes over it.
const Texte3 envoi_en_cours{"Expédition du message en cours..", "Forwarding of the message in course..",
                            "Spedizione del messaggio in corso.."};
// The third wording is empty here and in encode because both encoding handlers skip language 2; a
// text put here would not show while they do.
const Texte3 codage{"Codage", "Coding", ""};
const Texte3 encode{"encodé", "encodé", ""};
const Texte3 succes{"Message expédié avec Succès", "Message dispatched successfully", "Messaggio spedito con Successo"};
// Has to read well alone: NMSMTP1Failure adds a space and the reason only when raison() returns
// one.
const Texte3 echec{"Echec !", "Failure !", "Insuccesso !"};
const Texte3 destinataire{"Destinataire", "Recipient", "Destinatario"};
// The leading space is needed, as the text is joined straight to the recipient's address.
const Texte3 non_trouve{" non trouvé", " not found", " non trovato"};
// Asked with Yes and No, so it must remain a question in which Yes means rebuilding the archive.
const Texte3 zip_modifie{
    "La liste des fichiers à envoyer a été modifiée, voulez-vous\ncorriger le fichier ZIP correspondant ?",
    "The list of files to be sent was modified, want you \n to correct the corresponding zip file ?",
    "L'elenco degli schedari a mandare è stato modificato, volere-vous\n correggere lo schedario ZIP corrispondente ?"};
const Texte3 titre_zip_modifie{"Message de Corriv", " Message of Corriv", "Messaggio di Corriv"};
// This and the next four are shown in Label3 or Label13, not in a message box, so they are kept to
// one line.
const Texte3 expediteur_absent{"Adresse Mail de l'expéditeur ?", " Address Email of the sender ?", "Indirizzo EMail del mittente ?"};
const Texte3 expediteur_sans_arobase{" Adresse EMail non valide !", " Non valid email !", " Indirizzo EMail non valido !"};
// The sender has separate entries for a missing @ and a missing dot, so each can be reworded
// alone; the recipient has a single one for both.
const Texte3 expediteur_sans_point{" Address Mail non valide !", " Non valid email !", " Indirizzo EMail non valido !"};
const Texte3 destinataire_absent{"Adresse Mail du destinataire ?", " Address Email of the Recipient ?",
                                 " Indirizzo EMail del destinatario ?"};
const Texte3 destinataire_invalide{" Address Mail non valide !", " Non valid email !", " Indirizzo EMail non valido !"};
const Texte3 non_connecte{"Vous devez vous connecter avant d'envoyer votre message",
                          "You must connect yourselves before sending your message",
                          "Dovete connettervi prima di mandare il vostro messaggio"};
const Texte3 titre_corriv{"Message de Corriv", " Message of Corriv", "Messaggio di Corriv"};
// After this box ComboBox3Change puts the selection back on index_annee_en_cours by itself.
const Texte3 annee_posterieure{
    "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou antérieure. ",
    "Posterior year at the year in progress (non accessible),\nto select the year in progress or previous. ",
    "Anno posteriore all'anno in corso (non accessibile),\nselezionare l'anno in corso o anteriore."};
// Means that no folder name under Images starts with the four characters of the chosen year;
// folders whose names contain a dot are not considered.
const Texte3 annee_introuvable{"Année sélectionnée non trouvée !", "Year selected non found !", "Anno selezionato non trovato !"};
const Texte3 titre_velmora{"Information de VELMORA", "Information of VELMORA", "Notizia di VELMORA"};
const Texte3 titre_velmora_annee{"Information de VELMORA", "Information de VELMORA", "Information de VELMORA"};

// Ends with a colon and a line break because raison() is added right after it. The other texts
// below with this ending likewise leave the last line open for a path or a list.
const Texte3 connexion_impossible{"Connexion au serveur impossible :\n", "The server could not be reached:\n",
                                  "Connessione al server impossibile:\n"};
const Texte3 argument_inconnu{"Fichier à envoyer non reconnu (ni archive .zip, ni image) :\n",
                              "File to send not recognised (neither a .zip archive nor a picture):\n",
                              "File da mandare non riconosciuto (né archivio .zip, né immagine):\n"};
const Texte3 argument_refuse{"Nom d'archive refusé (un nom de fichier seul est attendu) :\n",
                             "Archive name refused (a file name alone is expected):\n",
                             "Nome d'archivio rifiutato (è atteso un solo nome di file):\n"};
// The limit is Windows' MAX_PATH of 260 less the closing null. It is written out in each language,
// so a different limit means three edits.
const Texte3 chemin_trop_long{"Chemin trop long (259 caractères au plus) :\n", "Path too long (259 characters at most):\n",
                              "Percorso troppo lungo (259 caratteri al massimo):\n"};
// ajoute_fichier tests MaxFichiers, and the 499 here is plain text that does not follow it: change
// the two together.
const Texte3 liste_pleine{"La liste des fichiers à envoyer est pleine (499 fichiers au plus).",
                          "The list of files to send is full (499 files at most).",
                          "L'elenco dei file da mandare è pieno (499 file al massimo)."};
// %s marks where RadioButton2Click inserts the list, and only the first one is replaced. A wording
// without it would make find return npos and replace throw std::out_of_range.
const Texte3 illisibles{"Ces fichiers ne peuvent pas être lus :\n%s\nConstruire le fichier ZIP sans eux ?",
                        "These files cannot be read:\n%s\nBuild the ZIP file without them?",
                        "Questi file non possono essere letti:\n%s\nCostruire il file ZIP senza di loro?"};
const Texte3 paquet_impossible{"Le fichier ZIP n'a pas pu être écrit :\n", "The ZIP file could not be written:\n",
                               "Il file ZIP non ha potuto essere scritto:\n"};
const Texte3 chemins_laisses{"Ces chemins sont trop longs pour le rappel du dernier envoi et n'y sont pas gardés :\n",
                             "These paths are too long for the recall of the last sending and are not kept:\n",
                             "Questi percorsi sono troppo lunghi per il richiamo dell'ultimo invio e non sono tenuti:\n"};
const Texte3 envoi_en_cours_fermeture{"", "", ""};
// Leaves room for a path on its own line, like paquet_impossible.
const Texte3 ecriture_impossible{"Le fichier ne peut pas être écrit :\n", "The file cannot be written:\n",
                                 "Il file non può essere scritto:\n"};
}  // namespace textes

}  // namespace corriv
