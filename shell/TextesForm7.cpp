/*
 * Holds the wording of one window as constant data and hands the whole table out through a single
 * accessor. A row pairs a component name with three texts in the order French, English, Italian,
 * so choosing a language comes down to choosing one member of the row's Texte3. Nothing here
 * touches a window: putting the texts on screen is left to whoever walks the span. The rows and
 * their strings have static storage, so the span and the pointers taken from it stay valid for the
 * whole run.
 */
#include "shell/TextesForm7.h"

namespace ostrel {

namespace {

// The names are plain strings, so the compiler cannot tell whether a component of that name
// exists. Long texts are split into adjacent literals, which are joined with nothing between them:
// "rangés tout type de " and "documents" stay two words because the first piece ends in a space.
// Commas, not line breaks, separate the languages; losing one would merge two texts and move the
// next language one place forward. Blanks at either end, as in " Chiudere ", belong to the text.
// The array takes its length from its rows, so there is no count to update.
const TexteFenetre lignes[] = {
    {nullptr,
     {"A propos de Ostrel de VELMORA", "About Ostrel of VELMORA ",
      "Ha proposito di Ostrel di Velmora"}},
    {"Label1", {"Ostrel de Velmora", "Ostrel of Velmora ", "Ostrel di VELMORA "}},
    {"Label3",
     {"Ostrel est un gestionnaire de classeur (4en1) dans lesquels sont rangés tout type de "
      "documents (175 types de fichier reconnus). ",
      "Ostrel is a set of folders in which are arranged of the photos of the Videos as well as "
      "other formats of DOC files, DOC, XLS, PDF, PPT, PSD, ZIP, MOV, AVI, JPG, BMP (175 types of "
      "file).",
      "Ostrel è un insieme di raccoglitori in che sono sistemati delle foto dei Videi così come di "
      "altri formati di schedari DOC, XLS, PDF, PPT, PSD, ZIP, MOV, AVI, JPG, BMP (175 tipi di "
      "schedario). "}},
    {"Label7",
     {"Note : la capacité de sauvegarde de ces classeurs est fonction de la mémoire disponible "
      "sur le disque dur du PC ou du MAC sur lequel Ostrel est installé.",
      "Note: the back-up capacities of these folders are function of the available memory on the "
      "hard disk of the PC or the MAC on which workbook is installed.",
      "Nota: le capacità di salvaguardia di questi raccoglitori sono funzione della memoria "
      "disponibile sul hard disk del PC o il MAC su che Ostrel è installata. "}},
    {"Label17",
     {"- Gestion de l'archivage et désarchivage des Mails expédiés.",
      " - Management of storage and restoration of Emails sent.",
      "- Gestione dell'archiviazione e ristorazione dei Magli spediti."}},
    {"Label12",
     {"Pour un bon fonctionnement de Ostrel, 8 GO de mémoire vive sur le PC ou le MAC sont "
      "nécessaires  pour un traitement et un accès rapide aux photos et vidéos contenues dans "
      "chaque classeur, leur traitement nécessitant une mémoire importante.",
      "For a good working of Ostrel, 8 GO of random-access memory on the PC or MAC are necessary "
      "for a treatment and an access fast to the photos and videos contained in every folder, "
      "their treatment requiring an important memory.",
      "Per un buono funzionamento di Ostrel, 8 GO di memoria viva sul PC o MAC sono necessari per "
      "un trattamento ed un accesso veloce alle foto e videi contenuti in ogni raccoglitore, il "
      "loro trattamento che necessita una memoria importante."}},
    {"Label20",
     {"- Les formats de photo reconnus sont : JPEG, JPG, BMP, RAW.",
      "- The formats of photo recognized are: JPEG, JPG, BMP, RAW .",
      "- I formati di foto riconobbe sono: JPEG, JPG, BMP RAW ."}},
    {"Label21",
     {"- Les formats vidéo reconnus sont : MOV, AVI, MPG, MPEG, WMV",
      "- The formats video recognized are: MOV, AVI, MPG, MPEG, WMV..",
      "- Il formati video riconobbe sono: MOV, AVI, MPG, MPEG, WMV "}},
    {"Label22",
     {"- Trois lecteurs vidéo sont utilisables, la visionneuse par défaut ainsi que QuikTime et "
      "VLC Média Player à installer (voir Outils->Paramètres).",
      "- Three readers video is usable, the visionneuse by default as well as QuikTime and VLC "
      "Media Player to install (to see Tools - >Paramètres).",
      "- Tre lettori video è utilizzabile, il visionneuse per difetto così come QuikTime e VLC "
      "Media Player ad installare (vedere Attrezzo->Paramètres)."}},
    {"Label4",
     {"Pour plus de détail, voir les vidéos de démonstration sur le site Internet de Ostrel.",
      "For more of detail, to see the videos of demonstration on the Internet site of Ostrel.",
      "Per più di dettaglio, vedere i videi di dimostrazione sul sito Internet di Ostrel ."}},
    {"SpeedButton1", {"Fermer", "Close", " Chiudere "}},
    {"Label16", {"Modules installés :", "installed Modules:", "Moduli installati:"}},
    {"Label10",
     {"- Gestion des destinataires.", "- Management of the recipients. ",
      "- Gestione dei destinatari. "}},
    {"Label13",
     {"- Expédition de pièces jointes (gros volume > 99 MB par expédition).",
      "- Joined piece expedition (thick volume> 99 MBS by expedition).",
      "- Spedizione di documenti uniti (grosso volume> 99 Mb per spedizione)."}},
    {"Label14",
     {"- Gestion des archives (format ZIP).", "- Management of the archives (ZIP format).",
      "- Gestione degli archivi (formato ZIP)."}},
    {"Label15",
     {"- Gestion des sauvegardes sur serveur FTP (transfert et réception).",
      "- Management of the safeguards on server FTP (transfer and receipt).",
      "- Gestione delle salvaguardie su cameriere FTP (trasferimento e ricevimento)."}},
    {"Label6",
     {"- Gestion des paramètres.", "- Management ds parameters.", "- Gestione ds parametri. "}},
    {"Label9",
     {"Chaque classeur est à enrichir de documents au gré de l'utilisateur (Glisser/Déposer ou "
      "Import/Export).",
      "Every folder is to enrich documents to the user's will (Drag and Drop or Import/Export).",
      "Ogni raccoglitore è ad arricchire di documenti al gradimento dell'utente "
      "(Scivolare/Depositare o Import/Export)."}},
};

}  // namespace

// The array converts to a span holding its address and its length, which is deduced from the array
// type; no row is copied. The rows are const and local to this source, so a caller can read them
// but needs its own copy to alter a text.
std::span<const TexteFenetre> textes_form7() { return lignes; }

}  // namespace ostrel
