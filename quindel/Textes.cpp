/*
 * Holds the wording of the collection window as constant data: the message texts and titles first,
 * then one table giving the window's controls their texts. Each text is a triple filled by
 * position, French, English, Italian, so two swapped slots still compile and show the wrong
 * language. The header must be included here, because its extern declarations give these const
 * objects external linkage; without them they would be local to this file and other files could
 * not link to them. The table is a vector built at start-up, so a static initialiser in another
 * file may still find it empty.
 */
#include "quindel/Textes.h"

namespace lib_quindel {

namespace textes {

// The outer spaces belong to the title, so a comparison with the same words unpadded fails. A name
// defined in this namespace is also found before a shared one of the same name when it is written
// with the textes:: prefix, since the using-directive is consulted only if the namespace itself
// has no match.
const Texte3 titre_velmora_espaces{" Message de Velmora ", " Message of Velmora ", " Messaggio di Velmora "};
// The three slots hold the same words, so the title does not change with the interface language.
// They are still filled one by one, because a slot left out would be null.
const Texte3 titre_brisane_of{"Message of BRISANE", "Message of BRISANE", "Message of BRISANE"};

// Refusal for a duplicate name inside the archive; a duplicate among the collections has its own
// texts further down.
const Texte3 meme_nom{"Un fichier du même nom est déjà dans l'archive !\n",
                      "A file of the same name is already in the archive!\n",
                      "Uno schedario dello stesso nome è già nell'archivio!\n"};
// Names QuickTime alone as the player, where format_lecteur and mov_destination also name VLC. The
// three messages are separate objects, so a change to one does not reach the others.
const Texte3 message_mov{"Les fichiers (MOV) sont lisibles qu'après importation\ndans BRISANE avec le player QuickTime.\n",
                         "The files (MOV) are legible that after import\nin BRISANE with the QuickTime player. \n",
                         "Gli schedari (MOV) sono leggibili che dopo importazione\nin Brisane col player QuickTime. \n"};

// States an order of work: the archive gets its name before drawings are added to it. The line
// feed in the middle is a hand-placed break, with the spaces around it kept as part of the text.
const Texte3 nom_vide{"Avant de procéder à l'ajout de dessin,\n il faut nommer l'archive en cours !\n",
                      "Before proceeding to the addition of drawing, \n it is necessary to name the archive in progress !\n",
                      "Prima di procedere all'aggiunta di disegno, \n  bisogna chiamare l'archivio in corso !\n"};
// Speaks of '-' only, while nom_collection_tirets forbids '_' as well. Keep the two apart, since
// each has to agree with the test that leads to it.
const Texte3 nom_tiret{
    "Les caractères '-' est interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n",
    "The characters ' - ' is forbidden\n in a Name of Collection!\n",
    "I caratteri ' - ' e sono vietati\n in un Nome di Collezione! \n "};
const Texte3 nom_interdit{
    "Ce nom contient un caractère interdit\n(/ \\ : * ? \" < > |, \"..\", un point au début ou à la fin, un caractère de contrôle).\n",
    "This name holds a forbidden character\n(/ \\ : * ? \" < > |, \"..\", a leading or final dot, a control character).\n",
    "Questo nome contiene un carattere vietato\n(/ \\ : * ? \" < > |, \"..\", un punto iniziale o finale, un carattere di controllo).\n"};

// One text covers two causes, a full disk on the writing side and an unreadable file on the
// reading side, so it does not tell the user which one occurred.
const Texte3 archive_non_ecrite{"L'archive n'a pas pu être écrite (disque plein ou fichier illisible).\n",
                                "The archive could not be written (disk full or unreadable file).\n",
                                "L'archivio non ha potuto essere scritto (disco pieno o schedario illeggibile).\n"};
// Archives_E is a folder name, so it stays the same in the three languages; translating it would
// send the user to a folder that does not exist.
const Texte3 archive_hors_annee{"Seules les archives de l'année en cours (Archives_E) peuvent être rappelées.\n",
                                "Only the archives of the current year (Archives_E) can be recalled.\n",
                                "Solo gli archivi dell'anno in corso (Archives_E) possono essere richiamati.\n"};
// Concerns an archive that is there but cannot be opened as a ZIP; archive_introuvable covers one
// that is not found.
const Texte3 archive_illisible{"Cette archive ne peut pas être ouverte (ZIP endommagé ou illisible).\n",
                               "This archive cannot be opened (damaged or unreadable ZIP).\n",
                               "Questo archivio non può essere aperto (ZIP danneggiato o illeggibile).\n"};
// Ends with a colon and a line feed, so whatever is appended starts on a line of its own. Shown
// alone it would read as an unfinished sentence.
const Texte3 dossier_travail_refuse{"Le dossier de travail de cette archive ne peut pas être préparé :\n",
                                    "The work folder of this archive cannot be prepared:\n",
                                    "La cartella di lavoro di questo archivio non può essere preparata:\n"};
// Followed by the path chosen.
const Texte3 archive_non_supprimee{"L'archive sélectionnée n'a pas pu être supprimée.\n",
                                   "The selected archive could not be suppressed.\n",
                                   "L'archivio selezionato non ha potuto essere soppresso.\n"};
// Same shape as dossier_travail_refuse: the closing line feed puts the appended detail on the next
// line, which leaves room for a long path.
const Texte3 archive_introuvable{"Archive introuvable :\n", "Archive not found:\n", "Archivio non trovato:\n"};
// Ends with a colon and a space and no line feed, so the detail continues on the same line:
// "Unexpected error: " plus "abc" reads "Unexpected error: abc". Trimming the space would join the
// two.
const Texte3 erreur_interne{"Erreur inattendue : ", "Unexpected error: ", "Errore inatteso: "};

// English in the three slots, so this message reads the same whichever language is set. The space
// after the line feed is part of the text and would stand before anything appended.
const Texte3 pas_un_zip{"This file is not an archive valid ZIP !\n ", "This file is not an archive valid ZIP !\n ",
                        "This file is not an archive valid ZIP !\n "};
// The one message here put as a question: it needs a box that lets the user answer yes or no, and
// it has no closing line feed.
const Texte3 collection_existe{
    "Cette collection existe déjà, voulez vous renommer cette nouvelle collection ?",
    "Does this collection already exist, do you want to reappoint this new collection ?",
    "Questa collezione esiste già, volete rinominare questa nuova collezione ?"};
// Reports a full success; import_partiel and import_incomplet are the texts for an import that
// left something out.
const Texte3 import_fait{"Importation de la nouvelle collection effectuée avec succès\n ",
                         "Import of the new collection done with success\n ",
                         "Importazione della nuova collezione effettuata con successo\n "};
// Concerns entries that could not be extracted from the archive, whereas import_incomplet concerns
// files not copied into the collection. The Italian text is two adjacent literals which the
// compiler joins, so the space ending the first one is what separates "alla" from "collezione".
const Texte3 import_partiel{
    "Importation partielle : ces éléments de l'archive n'ont pas pu être extraits et manquent à la collection :\n",
    "Partial import: these items of the archive could not be extracted and are missing from the collection:\n",
    "Importazione parziale: questi elementi dell'archivio non hanno potuto essere estratti e mancano alla "
    "collezione:\n"};
// Ends with a colon and a space, so the names follow on the same line, unlike import_partiel,
// whose list starts below it.
const Texte3 import_incomplet{"Fichiers non copiés dans la collection : ", "Files not copied into the collection: ",
                              "Schedari non copiati nella collezione: "};
// Asks for a valid name instead of stating which rule was broken; the forbidden characters and the
// name already taken have their own messages below.
const Texte3 nom_collection_vide{"Veuillez saisir un Nom valide pour cette Collection.\n",
                                 "Please seize a valid Name for this Collection. \n ",
                                 "Volete afferrare un Nome valido per questo collezione. \n "};
// Both '-' and '_' are refused in a collection's name, so "a-b" and "a_b" each call for this text.
// Relaxing the rule means editing the three languages together.
const Texte3 nom_collection_tirets{
    "Les caractères '-' et  '_' sont interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n",
    "The characters ' - ' and ' _' are forbidden\n in a Name of Collection!\n",
    "I caratteri ' - ' e ' _' sono vietati\n in un Nome di Collezione! \n "};
// Unlike collection_existe, which asks whether to rename, this one offers no choice: the user has
// to enter another name.
const Texte3 nom_collection_prise{"Il existe déjà une collection du même nom,\nveuillez saisir un nouveau Nom.\n",
                                  "A collection of the same name already exists, \n please seize a new Name.\n",
                                  "Esiste già una collezione dello stesso nome, \n volete afferrare un nuovo Nome.\n"};
// The French text says "this format" while the other two name MOV and RAW, so adding a format
// means editing the English and Italian but not the French.
const Texte3 format_lecteur{
    "Ce format de fichier n'est lisible que dans BRISANE\navec le Player QuickTime ou VLC Média Player.\n",
    "The files (MOV or RAW) are legible in BRISANE\n  with the Player QuickTime or VLC Media Player. \n ",
    "Gli schedari (MOV o RAW) sono leggibili in BRISANE\n  col Player QuickTime o VLC Media Player. \n "};
// Tells the user that the files become readable once imported, a condition format_lecteur does not
// mention.
const Texte3 mov_destination{
    "Les fichiers sont lisibles dans BRISANE après importation \navec le player QuickTime ou VLC Média Player.\n",
    "The files are legible in BRISANE after import \n with the QuickTime player or VLC Media Player. \n",
    "Gli schedari sono leggibili in Brisane dopo importazione \n col player QuickTime o VLC Media Player. \n"};

// Title for the receiving side, where a collection arrives as a ZIP.
const Texte3 titre_import{"Volet Importation : Réception d'une collection (ZIP)",
                          "Shutter Import: Receipt of an collection (ZIP))",
                          "Finestra Importazione: Ricevimento di una collezione (ZIP)"};
// Only the French slot has a text. The other two are null, not empty, so code that picks a slot
// must test it before building a std::string from it, which is undefined for a null pointer.
const Texte3 titre_francais{"Importation / Exportation des collections (V1.1)", nullptr, nullptr};

// Defined after the includes, so that one-letter names inside the headers are not replaced, and
// undefined right after the table for the same reason. A literal written L"..." is a single token
// and would not be affected.
#define L Propriete::Legende
#define B Propriete::Bulle
// Each row gives a control's name, the property to set and the three texts. A control appears once
// per property: SpeedButton8 has two rows, "Import"-style label first and longer explanation
// second, while SpeedButton25 has only the explanation. No pair of name and property occurs twice,
// so the result does not depend on row order; keep it so when adding rows. The names are plain
// strings the compiler cannot check, so renaming a control means changing its rows too. Spellings
// such as Franais1 are identifiers and must not be corrected. A slot may be null, as the English
// one of RadioButton12 is.
const std::vector<TexteControle> fenetre = {
    {"Fichier1", L, {"Fichier", "File", " Schedario "}},
    {"Sortie1", L, {"Sorite de Import / Export", "Sorite of Import / Export", " Sorite di Import / Export "}},
    {"Importation", L, {"Importation", "Import ", "Importazione "}},
    {"Rappeldunearchive1", L, {"Rappel d'une Archive(ZIP)", "Recall of an Archive(ZIP)", "Richiamo di un Archive(ZIP)"}},
    {"Rappel1", L, {"Exportation", "Export ", "Esportazione "}},
    {"Rappeldunearchive2", L, {"Rappel d'une Archive (ZIP)", "Recall of an Archive (ZIP)", " Richiamo di un Archivio (ZIP)"}},
    {"Nouvellearchive1", L, {"Nouvelle archive (ZIP)", "New archive (ZIP)", " Nuovo archivio (ZIP)"}},
    {"SupprimeruneArchiveZIP1", L, {"Supprimer une archive (ZIP)", "to Suppress an archive (ZIP)", " Sopprimere un archivio (ZIP)"}},
    {"Langue1", L, {"Langue", "Language", " Lingua "}},
    {"Franais1", L, {"Fançais", "Fançais", " Fançais "}},
    {"Anglais1", L, {"Anglais", "English", " inglese "}},
    {"Italien1", L, {"Italien", "Italian", " italiano "}},
    {"Aide1", L, {"Aide", "Help", " Aiuto "}},
    {"Accslaideenligne1", L, {"Aide en ligne", "Help in line", "Aiuto in fila "}},
    {"SitedeVelmora1", L, {"Site de Velmora", "Site of Velmora ", " Sito di Velmora "}},
    {"TabSheet1", L, {"Volet Exportation d'une collection", " Shutter Export of a collection ", " Esportazione di una collezione "}},
    {"TabSheet2", L, {"Volet Importation d'une collection)", " Shutter Import of a collection ", " Importazione di una collezione "}},
    {"TabSheet3", L, {"Visuel de l'image", "Visual of the picture ", " Visuale dell'immagine "}},
    {"Label9", L, {"Collection à importer", "Collection to import ", "Collezione ad importare "}},
    {"Label11", L, {"Liste des collections", "List of the collections ", "Elenco delle collezioni"}},
    {"Label75", L, {"Nom de la collection", "Name of the collection ", "Nome della collezione "}},
    {"SpeedButton8", L, {"Collection", "Collection ", "Collezione "}},
    {"SpeedButton8", B, {"Recherche d'une Collection à importer (ZIP)", "Research of a Collection to import (ZIP)", "Ricerca di una Collezione ad importare (ZIP)"}},
    {"SpeedButton2", L, {"Importer", "Import ", "Importare "}},
    {"SpeedButton2", B, {"Importer la collection dans la liste des collections", "Import the collection in the list of the collections ", "Importare la collezione nell'elenco delle collezioni"}},
    {"SpeedButton1810", L, {"Créer", "Create ", "Creare "}},
    {"SpeedButton1810", B, {"Créer la nouvelle collection", "Create the new collection ", "Creare la nuova collezione "}},
    {"SpeedButton1811", L, {"Annuler", "Annul ", "Annullare "}},
    {"SpeedButton1811", B, {"Annuler la création", "Annul the creation ", "Annullare la creazione "}},
    {"CheckListBox2", B, {"Liste des fichiers contenus dans l'archive à importer", "List of the files contained in the archive to import", "Elenco degli schedari contenuti nell'archivio ad importare "}},
    {"DirectoryListBox1", B, {"Double cliquer pour accéder à la collection", "Double to click to reach the collection ", "Doppio cliccare per accedere alla collezione "}},
    {"SpeedButton6", L, {"Créer l'archive", " Create the archive ", "Creare l'archivio"}},
    {"SpeedButton6", B, {"Créer l'archive de la collection en cours", " Create the archive of the collection in progress ", "Creare l'archivio della collezione in corso "}},
    {"SpeedButton19", L, {"Nouveau", "New ", " Nuovo "}},
    {"SpeedButton19", B, {"Nouvelle archive (ZIP)", " New archive (ZIP)", " Nuovo archivio (ZIP)"}},
    {"SpeedButton24", L, {"Expédier l'archive", "To send the archive", "Spedire l'archivio"}},
    {"SpeedButton24", B, {"Expédier l'archive en cours avec CORRIV", "to Send the archive in progress with CORRIV ", " Spedire l'archivio in corso con CORRIV "}},
    {"SpeedButton29", L, {"Accéder aux archives", "To Reach the archives ", "Accedere agli archivi"}},
    {"SpeedButton29", B, {"Ouvrir le dossier des archives créées", "Open the file of the archives created ", "Aprire lo schienale degli archivi creato"}},
    {"Label5", L, {"Nom :", "Name :", " Nome :"}},
    {"Label7", L, {"Collection :", "Collection :", "Collezione :"}},
    {"Label8", L, {"Source des fichiers", "Source of the files ", "Sorgente degli schedari "}},
    {"Label27", L, {"Fichier", "File ", " Schedario "}},
    {"RadioButton9", L, {"Image", "Picture ", " Immagine "}},
    {"RadioButton12", L, {"Mannequin", nullptr, " Modello "}},
    {"SpeedButton25", B, {"Accès à l'aide en ligne", "Access to the in line help", " Accesso all'aiuto"}},
    {"SpeedButton49", B, {"Accès à l'aide en ligne", "Access to the in line help", " Accesso all'aiuto in fila "}},
    {"CheckListBox1", B, {"Liste des fichiers à compresser dans l'archive (ZIP)", "List of the files to press in the archive (ZIP)", " List degli schedari a compresser nell'archivio (ZIP)"}},
    {"CheckListBox3", B, {"Liste des fichiers du dossier en cours)", "List of the files of the file in progress)", " List degli schedari dello schienale in corso)"}},
    {"SpeedButton4", B, {"Importation du fichier en cours (liste de gauche)", "Import of the file in progress (list of left)", " Importazione dello schedario in corso (elenco di sinistra)"}},
    {"SpeedButton5", B, {"Importation de toute la liste des fichiers (liste de gauche)", "Import of the whole list of the files (list of left)", " Importazione di tutto l'elenco degli schedari (elenco di sinistra)"}},
    {"SpeedButton21", B, {"Retrait du fichier en cours (liste de droite)", "Withdrawal of the file in progress (list of right)", " Ritiro dello schedario in corso (elenco di destra)"}},
    {"SpeedButton7", B, {"Retrait de toute la liste des fichiers (liste de droite)", "Withdrawal of the whole list of the files (list of right)", " Ritiro di tutto l'elenco degli schedari (elenco di destra)"}},
    {"SpeedButton111", B, {"Sortie de l'outil Import Export", "Exit of the import Export tool", "Uscita dell attrezzo di import Export "}},
    {"SpeedButton45", B, {"Sortie de l'outil Import Export", "Exit of the import Export tool", "Uscita dell attrezzo di import Export "}},
};
#undef L
#undef B

}  // namespace textes

}  // namespace lib_quindel
