/*
 * Holds the wording shown to the user in French, English and Italian, in that order. Messages and
 * titles are single Texte3 triples, while captions and hints sit in the fenetre table, which ties
 * a control name and a property to a triple. There is no logic here: a language is a position
 * inside the triple, so a new string has to keep the order. Some table slots are nullptr, so a
 * reader must test the entry it picks. A const at namespace scope is private to its file unless an
 * earlier declaration says extern, so the include of Textes.h has to stay first.
 */
#include "pellago/Textes.h"

#include "platform/vcl/Vcl.h"

namespace lib_pellago {

namespace textes {


// Covers the missing name only; a hyphen and a forbidden character have their own messages below,
// so the user learns which rule was broken. The English and Italian versions end with a space
// after the last newline and the French one does not, so code that trims or compares these strings
// must not assume that the three end alike.
const Texte3 nom_vide{"Veuillez saisir un Nom valide pour cette Collection.\n",
                      "Please seize a valid Name for this Collection. \n ",
                      "Volete afferrare un Nome valido per questo collezione. \n "};
// The hyphen is legal in a Windows file name, so a user who types a name such as "ete-2" cannot
// guess why it is refused. The forbidden-character message below does not list the hyphen, which
// means it cannot stand in for this one.
const Texte3 nom_tiret{
    "Le caractères '-' est interdit\ndans un Nom de Collection !\nL'espace est interdit dans un nom de fichier!\n",
    "The characters ' - ' is forbidden\n in a Name of Collection!\n",
    "I caratteri ' - è vietato\n in un Nome di Collezione! \n "};
// Spells out the characters Windows refuses in a file name, and adds "..", a final dot and control
// characters. For example "a:b" falls under the colon and "robes." under the final dot. The list
// is typed by hand in three languages, so a change to the rule for names has to be repeated in
// each. In the source, a doubled backslash prints as one and the escaped quote prints as a plain
// quote.
const Texte3 nom_interdit{
    "Ce nom d'archive contient un caractère interdit\n(/ \\ : * ? \" < > |, \"..\", un point final ou un caractère de contrôle).\n",
    "This archive name holds a forbidden character\n(/ \\ : * ? \" < > |, \"..\", a final dot or a control character).\n",
    "Questo nome di archivio contiene un carattere vietato\n(/ \\ : * ? \" < > |, \"..\", un punto finale o un carattere di controllo).\n"};
// The French text speaks of "this format" without naming it, while the English and Italian ones
// name MOV and RAW. Showing the message for another extension would therefore read correctly in
// French only. It points to an outside player, which is the choice the parameters dialog offers.
const Texte3 format_illisible{
    "Ce format de fichier n'est lisible que dans BRISANE\navec le Player QuickTime ou VLC Média Player.\n",
    "The files (MOV or RAW) are legible in BRISANE\n  with the Player QuickTime or VLC Media Player. \n ",
    "Gli schedari (MOV o RAW) sono leggibili in BRISANE\n  col Player QuickTime o VLC Media Player. \n "};
// Followed by the path chosen.
const Texte3 archive_non_supprimee{"L'archive sélectionnée n'a pas pu être supprimée.\n",
                                   "The selected archive could not be deleted.\n",
                                   "L'archivio selezionato non ha potuto essere soppresso.\n"};
// States that no archive was created, so it belongs on a path that stops before any file is
// written. An empty selection is thus reported as a refusal and not as an archive with nothing in
// it.
const Texte3 aucune_coche{"Aucun fichier de la liste n'est coché : l'archive n'est pas créée.\n",
                          "No file of the list is checked: the archive is not created.\n",
                          "Nessuno schedario dell'elenco è segnato: l'archivio non è creato.\n"};
// The second sentence is a promise about the disk: the previous archive is still there. It holds
// only if the new archive is completed elsewhere, for instance under a temporary name, before it
// takes the place of the old one. Writing straight over the old file would make the message untrue
// as soon as the disk filled up halfway.
const Texte3 archive_non_ecrite{
    "L'archive n'a pas pu être écrite (disque plein ou dossier protégé).\nL'archive précédente est conservée.\n",
    "The archive could not be written (full disk or protected folder).\nThe previous archive is kept.\n",
    "L'archivio non ha potuto essere scritto (disco pieno o cartella protetta).\nL'archivio precedente è conservato.\n"};
// Concerns the sending step, where the archive may have been moved or deleted since it was made.
// The closing colon and newline leave the next line free for the path, without which the sentence
// looks cut off. Compare archive_illisible, which is about reading an archive and also covers a
// damaged one.
const Texte3 archive_introuvable{"L'archive à expédier est introuvable :\n",
                                 "The archive to send cannot be found:\n",
                                 "L'archivio da spedire è introvabile:\n"};
// The figure 499 is written twice in each language and is not formatted in from a constant, so
// changing the display limit means editing six places here. By the wording, a folder of exactly
// 499 drawings is still within the limit and the 500th is the first to trigger the message. The
// text speaks of display alone: it does not say that the extra files are removed or altered.
const Texte3 trop_de_fichiers{
    "Ce dossier contient plus de 499 dessins, cette version\n Import / Export ne peut en afficher que 499",
    "This file contains more than 499 drawings, this version\n Import / Export cannot display some that 499 ",
    "Questo schienale contiene più di 499 disegni, questo versione \n  Import / Export non può affiggere che 499 "};
// The general fallback. It gives no cause, so the detail placed after the colon is the only thing
// that tells the user what went wrong. Where the cause is known, one of the specific messages
// serves better, because several of them also say what became of the files.
const Texte3 erreur_interne{"L'opération n'a pas pu aboutir :\n", "The operation could not be completed:\n",
                            "L'operazione non ha potuto essere compiuta:\n"};
// The list of formats is plain text, typed once per language. The captions of RadioButton19 and
// RadioButton20 in fenetre repeat much of it, split into pictures and videos, so a format added or
// dropped has to be changed in both places to keep the window consistent.
const Texte3 titre_import{
    "Volet Importation : Réception d'une Archive (ZIP), fichier (JPEG , BMP, MOV, AVI, MPEG, MPG, WMV, RAW)",
    "Shutter Import: Receipt of an Archive (ZIP), file (JPEG, BMP, MOV, AVI, MPEG, MPG, WMV, RAW,)",
    "Finestra Importazione: Ricevimento di un Archivio (ZIP), schedario (JPEG, BMP, MOV, AVI, MPEG, MPG, WMV, RAW)"};

// A heading and not a message body, hence no newline at the end. The leading space in the English
// and Italian versions is part of the string, so a comparison against a displayed title has to
// include it.
const Texte3 titre_message_brisane{"Message de BRISANE", " Message of BRISANE", " Messaggio di BRISANE"};
// Differs from the title above in announcing information instead of a message, so the two can head
// different kinds of box. Only the English version starts with a space here.
const Texte3 titre_information_brisane{"Information de Brisane", " Information of Brisane", "Notizia di Brisane"};
// A prefix meant to be completed: the arrow and the trailing space are already in the string, so a
// name can be appended directly. With "Hiver" the French result reads "Collection-> Hiver".
// Trimming the constant would glue the name to the arrow.
const Texte3 titre_collection{"Collection-> ", "Collection-> ", "Collezione-> "};
// Built like titre_collection, with the separator included, so both prefixes can be completed by
// the same code. Adding "robe.jpg" gives "Photo-> robe.jpg" in French and "Foto-> robe.jpg" in
// Italian.
const Texte3 titre_photo{"Photo-> ", "Photo-> ", "Foto-> "};
// Source and target must be different folders because a file imported into its own folder under
// the same name would be both at once. With the move option, whose hint in fenetre says that the
// source document is deleted, removing the source would then remove the result as well. The check
// therefore has to come before the first file is touched.
const Texte3 source_destination{
    "Le dossier source ne peut pas être celui de destination.\n Modifier l'un des deux dossier !\n",
    "The file source cannot be the one of destination. \n To modify one of the two file! \n ",
    "La schienale sorgente non può essere quella di destinazione. \n Modificare uno del due schienale! \n "};
// This is a question, so it needs a box that can return a refusal, and the deletion has to wait
// for the answer. Each language is split over two literals with no comma between them, which the
// compiler joins into one string. The space kept before the split separates "et" from "Vidéos". A
// comma added at that point would push the second half into the English slot and shift the rest.
const Texte3 vider_collection{
    "Etes vous sûre de vouloir supprimer tout le contenu de cette collection\navec tous les fichiers (Photos et "
    "Vidéos) qu'elle contient ?\n",
    "Are you sure to want to suppress the whole content of this collection  \n with all files (Photos and Videos) "
    "that she/it contains ?\n",
    "Siete voi sicura di volere sopprimere tutto il contenuto di questo collezione \n con tutti gli schedari (Foto e "
    "Videi) che contiene ?\n"};
// Asks before an existing file is overwritten, so the answer must be known before the target is
// opened for writing. The text does not name the file; when several are imported in a row, the
// caller has to make clear which one is meant. There is no newline at the end, so anything
// appended would follow the question mark directly.
const Texte3 remplacer{"Ce fichier éxiste déjà, voulez vous le remplacer?",
                       "Does this file already exist, do you want to replace it ?",
                       "Questo schedario esiste già, volete sostituirlo?"};
// The limit of 3998 is part of the three strings and has to follow any change to the number the
// import code enforces. Read literally, import 3998 in a workbook is still allowed and number 3999
// is the first to be refused. This is a limit on imports, unlike the 499 of trop_de_fichiers,
// which is about how many drawings can be listed.
const Texte3 limite_importations{"Cette version est limitée à 3998 importations par Classeur\n",
                                 "This version is limited to 3998 imports by Workbook\n ",
                                 "Questa versione è limitata a 3998 importazioni per Raccoglitore \n "};
// Also tells the user that a file already present under that name has survived. That is true only
// if the copy is finished before the old file is replaced, so an import that truncates its target
// first must not use this text. The last line is left open for the file concerned.
const Texte3 copie_echouee{
    "Le fichier n'a pas pu être importé (disque plein ou dossier protégé) ;\nle fichier déjà présent est conservé :\n",
    "The file could not be imported (disk full or protected folder);\nthe file already there is kept:\n",
    "Lo schedario non ha potuto essere importato (disco pieno o cartella protetta);\nlo schedario già presente è "
    "conservato:\n"};
// Says that nothing was imported, so a conversion that fails must leave no partial output in the
// collection, and any temporary file has to be gone or out of sight by then. It blames an
// unreadable JPEG; a full disk belongs to copie_echouee above.
const Texte3 conversion_echouee{
    "Cette photo n'a pas pu être convertie (fichier JPEG illisible) ;\nrien n'est importé :\n",
    "This photo could not be converted (unreadable JPEG file);\nnothing is imported:\n",
    "Questa foto non ha potuto essere convertita (schedario JPEG illeggibile);\nniente è importato:\n"};
// A notice and not an error: the photos are in the archive, only without the extra compression.
// The plural and the closing colon suit a list of names gathered while the archive is built and
// shown once at the end, in place of one box per photo.
const Texte3 photos_trop_grandes_archive{
    "Ces photos sont trop grandes pour être recompressées ;\nelles sont archivées telles quelles :\n",
    "These photos are too large to be compressed again;\nthey are archived as they are:\n",
    "Queste foto sono troppo grandi per essere ricompresse;\nsono archiviate come sono:\n"};
// The singular counterpart of the message above, for an import. The file does arrive in the
// collection, at its original size, so the caller should go on as after a success and not undo the
// copy. Changes to the wording of one usually concern the other too.
const Texte3 photo_trop_grande_import{
    "Cette photo est trop grande pour être recompressée ;\nelle est importée telle quelle :\n",
    "This photo is too large to be compressed again;\nit is imported as it is:\n",
    "Questa foto è troppo grande per essere ricompressa;\nè importata come è:\n"};
// Reports a partial result: some entries were left out while the rest of the archive may have been
// extracted. It is the heading of a list, so it makes sense only when at least one entry was
// skipped; with an empty list the user would see a heading and nothing under it.
const Texte3 entrees_ignorees{"Ces éléments de l'archive n'ont pas été extraits :\n",
                              "These items of the archive were not extracted:\n",
                              "Questi elementi dell'archivio non sono stati estratti:\n"};
// The whole archive is unusable here, in contrast to entrees_ignorees, where single items are
// missing. A missing file and a damaged one share this message, so the path after the colon is
// what lets the user find out which of the two applies.
const Texte3 archive_illisible{"Cette archive ne peut pas être lue (fichier absent ou endommagé) :\n",
                               "This archive cannot be read (missing or damaged file):\n",
                               "Questo archivio non può essere letto (schedario assente o danneggiato):\n"};
// Asks first because turning a large photo can take several seconds. The direction is fixed in the
// text and is not a parameter, so this message must go with the turn to the left, the one
// described by the hint of SpeedButton51. The French version ends at the question mark, while the
// other two add a space and a newline.
const Texte3 tourner_gauche{
    "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la gauche, cela peut prendre plusieurs "
    "secondes selon la taille du fichier?",
    "Are you sure to want to make turn this photo of 90° toward the left, can it take several seconds according to "
    "the size of the file? \n",
    "Siete sicure di volere fare girare questa foto di 90° verso la sinistra, ciò può prendere parecchi secondi "
    "secondo la taglia dello schedario?\n"};
// Twin of tourner_gauche with only the side changed, to be paired with the turn described by the
// hint of SpeedButton52. An edit to the warning about the delay has to be made in both. The
// literals are cut in mid-sentence and rejoined by the compiler, so the space at the end of a
// first half must stay: without it "plusieurs" and "secondes" would run together.
const Texte3 tourner_droite{
    "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la droite, cela peut prendre plusieurs "
    "secondes selon la taille du fichier?",
    "Are you sure to want to make turn this photo of 90° toward the right, can it take several seconds according "
    "to the size of the file? \n",
    "Siete sicure di volere fare girare questa foto di 90° verso la destra, ciò può prendere parecchi secondi "
    "secondo la taglia dello schedario?\n"};
// Guarantees that the photo is unchanged after a failure. To keep that true, the turned picture
// has to be complete before it replaces the original; turning the file in place could leave it
// half written when the operation stops. The name of the photo fits after the newline.
const Texte3 tour_echoue{"Cette photo n'a pas pu être tournée ; elle reste comme elle était :\n",
                         "This photo could not be turned; it stays as it was:\n",
                         "Questa foto non ha potuto essere girata; resta come era:\n"};
// States the rule for spaces in video names: importing replaces them with an underscore, so "ma
// robe.avi" becomes "ma_robe.avi" and can then be played. The code that renames on import has to
// use that same character, or the explanation stops matching what the user finds in the
// collection. The file at the source is not said to be renamed.
const Texte3 video_blanc{
    "Le Nom d'un fichier vidéo contenant des espaces est compatible,\npour lire cette vidéo importez la, ces espace "
    "seront remplacés\npar un '_' ainsi le fichier sera lisible dans BRISANE.\n",
    "The Name of a file containing video of the spaces is compatible, \n to read this video import it, this spaces "
    "will be replaced \n by a ' _' so the file will be legible in BRISANE. \n ",
    "Il Nome di un schedario video che contiene degli spazi è compatibile,\nper leggere questo video l'importano, "
    "questo spazio sarà sostituito \nper un ' _' così lo schedario sarà leggibile in BRISANE. \n"};
// Separates the formats the built-in viewer plays (AVI, MPEG, MPG and WMV) from MOV, which needs
// an outside player both installed and selected. Either condition alone is not enough, which is
// why the text mentions the two. It sends the user to a menu path written out by hand; the entry
// itself takes its caption from the Paramtre1 row of fenetre, so renaming that entry means
// revisiting this text.
const Texte3 mov_visionneuse{
    "Les fichiers (MOV) nécessitent l'installation et la sélection de QuickTime\nLes formats reconnus par la "
    "visionneuse sont AVI, MPEG, MPG et WMV.\nAller dans le menu Outil->Paramètre pour son installation et sa "
    "sélection.\n",
    "The files (MOV) require the installation and the selection of QuickTime\n The format recognized by the "
    "visionneuse is AVIS, MPEG, MPG and WMV. \n to go in the slim Tool - >Paramètre for his installation and "
    "his/her/its selection. \n ",
    "Gli schedari (MOV) necessitano l'installazione e la selezione di QuickTime\n Il formato riconosciuto dal "
    "visionneuse è AVI, MPEG, MPG e WMV. \n Andare nel menù Attrezzo->Paramètre per la sua installazione e la sua "
    "selezione. \n "};
// Describes a single click, whereas a video takes a double click. The same gestures are explained
// in the CheckListBox2 hint of fenetre, so a change to how the list reacts to the mouse has to be
// carried into both.
const Texte3 bulle_photo{"Cliquer sur le nom du fichier pour visionner cette photo.",
                         "to Click on the name of the file to view this photo.",
                         "Cliccare sul nome dello schedario per visionare questa foto."};
// To be shown in place of bulle_photo when the file is a video. Code that swaps the two hints must
// do so whenever the selected file changes type, otherwise the user is told the wrong gesture.
const Texte3 bulle_video{"Double cliquer pour voir cette vidéo.", "Double to click to see this video. ",
                         "Doppio cliccare per vedere questo video."};
// Maps an index from 0 to 7 to one of three words: 0 and 1 are high, 2 to 5 average, 6 and 7 low.
// Index 5 therefore still reads "(Moyenne)" in French, and 6 is the first to read "(Basse)". The
// words fall as the index rises, so the index runs opposite to quality. Nothing here checks the
// range: a caller with no selection, often given as -1, must not use it as an index. Repeating the
// words lets the lookup do without comparisons.
const Texte3 qualites[8] = {{"(Haute)", "(High)", "(Alta)"},       {"(Haute)", "(High)", "(Alta)"},
                            {"(Moyenne)", "(Average)", "(Media)"}, {"(Moyenne)", "(Average)", "(Media)"},
                            {"(Moyenne)", "(Average)", "(Media)"}, {"(Moyenne)", "(Average)", "(Media)"},
                            {"(Basse)", "(Bass)", "(Basso)"},      {"(Basse)", "(Bass)", "(Basso)"}};

// Each row gives a control name, the property to set and its three texts. A control may have a
// caption row and a hint row, sometimes far apart, as with CheckBox1; no pair of name and property
// occurs twice. Names are plain strings, so the compiler cannot notice a renamed control. TForm2
// also has a RadioButton1 and a Label9, so a name does not identify the form by itself. nullptr
// means no text in that language, for example the Italian caption of SpeedButton8. The vector is
// built during start-up, so initialisers of globals elsewhere must not read it.
const std::vector<TexteControle> fenetre = {
    {"Fichier1", Propriete::Legende, {"Fichier", "File", " Schedario "}},
    {"Sortie1", Propriete::Legende, {"Sorite de Import / Export", "Sorite of Import / Export", " Sorite di Import / Export "}},
    {"Importation", Propriete::Legende, {"Importation", "Import ", " Importazione "}},
    {"Rappeldunearchive1", Propriete::Legende, {"Rappel d'un fichier ZIP ou BMP", "Recall of a ZIP file or BMP", " Richiamo di un schedario ZIP o BMP "}},
    {"Rappel1", Propriete::Legende, {"Exportation", "Export", " Esportazione "}},
    {"Rappeldunearchive2", Propriete::Legende, {"Rappel d'une Archive (ZIP)", "Recall of an Archive (ZIP)", " Richiamo di un Archivio (ZIP)"}},
    {"Nouvellearchive1", Propriete::Legende, {"Nouvelle archive (ZIP)", "New archive (ZIP)", " Nuovo archivio (ZIP)"}},
    {"SupprimeruneArchiveZIP1", Propriete::Legende, {"Supprimer une archive (ZIP)", "to Suppress an archive (ZIP)", " Sopprimere un archivio (ZIP)"}},
    {"Langue1", Propriete::Legende, {"Langue", "Language", " Lingua "}},
    {"Franais1", Propriete::Legende, {"Fançais", "Fançais", " Fançais "}},
    {"Anglais1", Propriete::Legende, {"Anglais", "English", " inglese "}},
    {"Italien1", Propriete::Legende, {"Italien", "Italian", " italiano "}},
    {"Aide1", Propriete::Legende, {"Aide", "Help", " Aiuto "}},
    {"Accslaideenligne1", Propriete::Legende, {"Aide en ligne", "Help in line", "Aiuto in fila "}},
    {"SitedeVelmora1", Propriete::Legende, {"Site de Velmora", "Site of Velmora ", " Sito di Velmora "}},
    {"Paramtre1", Propriete::Legende, {"Paramètres", "Parameters", "Parametri"}},
    {"TabSheet2", Propriete::Legende, {"Volet Importation  ", "Shutter Import  ", " Finestra Importazione  "}},
    {"Label9", Propriete::Legende, {"Source des fichiers", "Source of the files ", " Sorgente degli schedari "}},
    {"RadioGroup2", Propriete::Legende, {"Source", "Source ", " Sorgente "}},
    {"RadioButton4", Propriete::Legende, {"Archive ( ZIP )", "Archive ( ZIP )", "Archivio ( ZIP )"}},
    {"RadioButton19", Propriete::Legende, {"Image ( JPG / BMP / RAW )", "Picture ( JPG / BMP / RAW )", "Immagine ( JPG / BMP / RAW )"}},
    {"RadioButton20", Propriete::Legende, {"Vidéo ( AVI / MPEG / MPG / WMV / MOV.. )", "Video ( AVI / MPEG / MPG / WMV / MOV.. )", "Video ( AVI / MPEG / MPG / WMV / MOV.. )"}},
    {"RadioButton21", Propriete::Legende, {"Tous (*.*)", "All (*.*)", "Tutti (*.*)"}},
    {"Label23", Propriete::Legende, {"Ouvrir ->", "Open ->", " Aprire ->"}},
    {"SpeedButton8", Propriete::Legende, {"Fichier", "File ", nullptr}},
    {"SpeedButton8", Propriete::Bulle, {"Ouvrir un fichier selon le type sélectionné)", "Open a file according to the selected type)", " Aprire un archivio (ZIP) schedario (JPEG) (BMP) (RAW)"}},
    {"Label6", Propriete::Legende, {"Fichier :", "File :", "Schedario :"}},
    {"CheckBox1", Propriete::Legende, {"Tout", "All", "Tutto"}},
    {"CheckListBox2", Propriete::Bulle, {"Liste des fichiers à importer,\n(cliquer) pour afficher les photos\n(double cliquer) pour lire les Vidéos", "List of the files to import,\n(to click) to display the photos\n(double to click) to read the Videos ", "Elenco degli schedari ad importare,\n(cliccare) per affiggere i foto\n(doppio cliccare) per leggere i Vidéos"}},
    {"Label11", Propriete::Legende, {"Destination des fichiers à importer", "Destination of the files to import", " Destinazione degli schedari ad importare "}},
    {"GroupBox1", Propriete::Legende, {"Dossier de destination", "File of destination", " Schienale di destinazione "}},
    {"CheckBox3", Propriete::Legende, {"automatique", "automatic ", " automatico "}},
    {"CheckBox3", Propriete::Bulle, {"Importation automatique (par type) ou manuelle", "automatic Import (by type) or manual", " Importazione automatica (per tipo) o manuale "}},
    {"Label72", Propriete::Legende, {"Collection en cours ->", "Colection in progress ->", "Collezione in corso ->"}},
    {"CheckBox5", Propriete::Legende, {"Redimensionner L470/H650", "to size L470/H650", "Ridimensionare L470/H650"}},
    {"CheckBox5", Propriete::Bulle, {"Redimensionner la photo lors de son importation\ndans la collection sélectionnée.", "To Format the photo at the time of his\nimport in the selected Collection.", "Ridimensionare la foto all'epoca del suo importazione\nnella collezione selezionata."}},
    {"SpeedButton51", Propriete::Bulle, {"rotation de l'image de 90° vers la gauche", "rotation of the picture of 90° toward the left ", " rotazione dell'immagine di 90° verso la sinistra "}},
    {"SpeedButton52", Propriete::Bulle, {"rotation de l'image de 90° vers la droite", "rotation of the picture of 90° toward the right ", " rotazione dell'immagine di 90° verso la destra "}},
    {"CheckBox4", Propriete::Bulle, {"Accès à la compression des fichiers JPG à importer", "Access to the compression of the JPGS files to import", "Accesso alla compressione degli schedari JPG ad importare "}},
    {"ComboBox9", Propriete::Bulle, {"Taux de compression à appliquer pendant l'importation", "Rate of compression to apply during the import", "Tasso di compressione ad applicare durante l'importazione "}},
    {"Label41", Propriete::Bulle, {"Qualité de l'image", "Quality of the picture", "Qualità dell'immagine "}},
    {"RadioGroup3", Propriete::Legende, {"Action", "Action", "Azione "}},
    {"RadioButton22", Propriete::Legende, {"Importer", "Import", "Importare "}},
    {"RadioButton22", Propriete::Bulle, {"Importation sans suppression du document source", "Import without suppression of the document source ", "Importazione senza soppressione della documento sorgente "}},
    {"RadioButton23", Propriete::Legende, {"Déplacer", "Displace ", "Spostare "}},
    {"RadioButton23", Propriete::Bulle, {"Déplacement avec suppression du document source", nullptr, "Spostamento con soppressione della documento sorgente "}},
    {"SpeedButton45", Propriete::Bulle, {"Sortie de l'outil d'import Export", "Exit of the import Export tool", "Uscita dell attrezzo di import Export "}},
    {"TabSheet1", Propriete::Legende, {"Volet Exportation  ", "Shutter Export  ", " Finestra Esportazione  "}},
    {"Label8", Propriete::Legende, {"Source des fichiers", "Source of the files ", " Sorgente degli schedari "}},
    {"RadioButton3", Propriete::Legende, {"Autre", "Other ", "Altro "}},
    {"RadioButton3", Propriete::Bulle, {"Sélection d'un autre dossier pour sélection", " Selection of another file for selection ", " Selezione di un altro schienale per selezione "}},
    {"SpeedButton46", Propriete::Bulle, {"Recherche d'un autre dossier pour sélectionner des dessins à exporter", " Research of another file to select some drawings to export ", "Ricerca di un altro schienale per selezionare dei disegni ad esportare "}},
    {"Label27", Propriete::Legende, {"Fichier", "File ", " Schedario "}},
    {"Label25", Propriete::Legende, {"Collection en cours ->", "Colection in progress ->", "Collezione in corso ->"}},
    {"TabSheet3", Propriete::Legende, {"Visuel de l'image", "Visual of the picture ", " Visuale dell'immagine "}},
    {"RadioGroup1", Propriete::Legende, {"Destination", "Destination ", " Destinazione "}},
    {"RadioButton15", Propriete::Legende, {"Archive (ZIP)", "Archive (ZIP)", "Archivio (ZIP)"}},
    {"RadioButton16", Propriete::Legende, {"Archive (RAR)", "Archive (RAR)", "Archivio (RAR)"}},
    {"Label5", Propriete::Legende, {"Nom :", "Name :", " Nome :"}},
    {"Edit1", Propriete::Bulle, {"Saisie du nom de l'archive", "Seizure of the name of the archive ", "Pignoramento del nome dell'archivio"}},
    {"Label7", Propriete::Legende, {"Archive : ", "Archive : ", "Archivio : "}},
    {"SpeedButton19", Propriete::Legende, {"Nouveau", "New ", " Nuovo "}},
    {"SpeedButton6", Propriete::Legende, {"Créer l'archive", "to Create the archive ", " Creare l'archivio"}},
    {"SpeedButton6", Propriete::Bulle, {"Création de l'archive avec les fichiers sélectionnés", " Creation of the archive with the selected files", " Creazione dell'archivio con gli schedari selezionati "}},
    {"SpeedButton29", Propriete::Legende, {"Accéder aux archives", "To Reach the archives ", "Accedere agli archivi"}},
    {"SpeedButton29", Propriete::Bulle, {"Ouvrir le dossier des archives créées", "Open the file of the archives created ", "Aprire lo schienale degli archivi creato"}},
    {"SpeedButton24", Propriete::Legende, {"Expédier l'archive", "To send the archive", "Spedire l'archivio"}},
    {"SpeedButton24", Propriete::Bulle, {"Expédier l'archive en cours avec CORRIV", "to Send the archive in progress with CORRIV ", " Spedire l'archivio in corso con CORRIV "}},
    {"SpeedButton111", Propriete::Bulle, {"Sortie de l'outil d'import Export", "Exit of the import Export tool", "Uscita dell attrezzo di import Export "}},
    {"SpeedButton3", Propriete::Legende, {"Botte", "Boot ", " Stivale "}},
    {"SpeedButton3", Propriete::Bulle, {"importation dans la banque des Bottes", "import in the bank of the Boots ", " importazione nella banca degli Stivali"}},
    {"SpeedButton30", Propriete::Legende, {"Botte", " oot ", " Stivale "}},
    {"SpeedButton30", Propriete::Bulle, {"importation dans la banque des Bottes", "import in the bank of the Boots ", " importazione nella banca degli Stivali"}},
    {"SpeedButton9", Propriete::Legende, {"Boucle", "Buckle ", " Riccio "}},
    {"SpeedButton9", Propriete::Bulle, {"importation dans la banque des Boucles", "import in the bank of the Buckles ", " importazione nella banca dei Ricci"}},
    {"SpeedButton31", Propriete::Legende, {"Boucle", "Buckle ", " Riccio "}},
    {"SpeedButton31", Propriete::Bulle, {"importation dans la banque des Boucles", "import in the bank of the Buckles ", " importazione nella banca dei Ricci"}},
    {"SpeedButton10", Propriete::Legende, {"Bouton", "Button ", " Bottone "}},
    {"SpeedButton10", Propriete::Bulle, {"importation dans la banque des Boutons", "import in the bank of the Buttons ", " importazione nella banca dei Bottoni "}},
    {"SpeedButton32", Propriete::Legende, {"Bouton", "Button ", " Bottone "}},
    {"SpeedButton32", Propriete::Bulle, {"importation dans la banque des Boutons", "import in the bank of the Buttons ", " importazione nella banca dei Bottoni "}},
    {"SpeedButton11", Propriete::Legende, {"Ceinture", "Belt ", " Cintura "}},
    {"SpeedButton11", Propriete::Bulle, {"importation dans la banque des ceintures", "import in the bank of the belts ", " importazione nella banca delle cinture"}},
    {"SpeedButton33", Propriete::Legende, {"Ceinture", "Belt ", " Cintura "}},
    {"SpeedButton33", Propriete::Bulle, {"importation dans la banque des ceintures", "import in the bank of the belts ", " importazione nella banca delle cinture"}},
    {"SpeedButton12", Propriete::Legende, {"Chapeau", "Hat ", " Cappello "}},
    {"SpeedButton12", Propriete::Bulle, {"importation dans la banque des chapeaux", "import in the bank of the hats ", " importazione nella banca dei cappelli "}},
    {"SpeedButton34", Propriete::Legende, {"Chapeau", "Hat ", " Cappello "}},
    {"SpeedButton34", Propriete::Bulle, {"importation dans la banque des chapeaux", "import in the bank of the hats ", " importazione nella banca dei cappelli "}},
    {"SpeedButton13", Propriete::Legende, {"Chaussure", "Shoe ", " Scarpa "}},
    {"SpeedButton13", Propriete::Bulle, {"importation dans la banque des chaussures", "import in the bank of the shoes ", " importazione nella banca delle scarpe "}},
    {"SpeedButton35", Propriete::Legende, {"Chaussure", "Shoe ", " Scarpa "}},
    {"SpeedButton35", Propriete::Bulle, {"importation dans la banque des chaussures", "import in the bank of the shoes ", " importazione nella banca delle scarpe "}},
    {"SpeedButton14", Propriete::Legende, {"Colliers", "Necklaces ", " Collane "}},
    {"SpeedButton14", Propriete::Bulle, {"importation dans la banque des colliers", "import in the bank of the necklaces ", " importazione nella banca delle collane "}},
    {"SpeedButton36", Propriete::Legende, {"Colliers", "Necklaces ", " Collane "}},
    {"SpeedButton36", Propriete::Bulle, {"importation dans la banque des colliers", "import in the bank of the necklaces ", " importazione nella banca delle collane "}},
    {"SpeedButton15", Propriete::Legende, {"Cravatte", "Cravatte ", " Cravatte "}},
    {"SpeedButton15", Propriete::Bulle, {"importation dans la banque des cravattes", "import in the bank of the cravattes ", " importazione nella banca dei cravattes "}},
    {"SpeedButton37", Propriete::Legende, {"Cravatte", "Cravatte ", " Cravatte "}},
    {"SpeedButton37", Propriete::Bulle, {"importation dans la banque des cravattes", "import in the bank of the cravattes ", " importazione nella banca dei cravattes "}},
    {"SpeedButton16", Propriete::Legende, {"Foulard", "Scarf ", " Foulard "}},
    {"SpeedButton16", Propriete::Bulle, {"importation dans la banque des foulards", "import in the bank of the scarfs ", " importazione nella banca dei foulard "}},
    {"SpeedButton38", Propriete::Legende, {"Foulard", "Scarf ", " Foulard "}},
    {"SpeedButton38", Propriete::Bulle, {"importation dans la banque des foulards", "import in the bank of the scarfs ", " importazione nella banca dei foulard "}},
    {"SpeedButton17", Propriete::Legende, {"Lunette", "Telescope ", " Occhiale "}},
    {"SpeedButton17", Propriete::Bulle, {"importation dans la banque des lunettes", "import in the bank of glasses ", " importazione nella banca degli occhiali "}},
    {"SpeedButton39", Propriete::Legende, {"Lunette", "Telescope ", " Occhiale "}},
    {"SpeedButton39", Propriete::Bulle, {"importation dans la banque des lunettes", "import in the bank of glasses ", " importazione nella banca degli occhiali "}},
    {"SpeedButton18", Propriete::Legende, {"Noeud", "Knot ", " Nodo "}},
    {"SpeedButton18", Propriete::Bulle, {"importation dans la banque des noeuds", "import in the bank of the knots ", " importazione nella banca dei nodi "}},
    {"SpeedButton40", Propriete::Legende, {"Noeud", "Knot ", " Nodo "}},
    {"SpeedButton40", Propriete::Bulle, {"importation dans la banque des noeuds", "import in the bank of the knots ", " importazione nella banca dei nodi "}},
    {"RadioButton5", Propriete::Legende, {"Image", "Picture", " Immagine "}},
    {"RadioButton5", Propriete::Bulle, {"Dossier des vêtements", "File of the clothes", " Schienale dei vestiti "}},
    {"RadioButton9", Propriete::Legende, {"Image", "Picture ", " Immagine "}},
    {"RadioButton9", Propriete::Bulle, {"Dossier des vêtements", "File of the clothes ", " Schienale dei vestiti "}},
    {"RadioButton6", Propriete::Legende, {"Accessoire", "Accessory", " Accessorio "}},
    {"RadioButton6", Propriete::Bulle, {"Dossier des accessoires", "File of accessories", " Schienale degli accessori "}},
    {"RadioButton10", Propriete::Legende, {"Accessoire", "Accessory ", " Accessorio "}},
    {"RadioButton10", Propriete::Bulle, {"Dossier des accessoires", "File of accessories ", " Schienale degli accessori "}},
    {"RadioButton1", Propriete::Legende, {"Canevas", "Canvas ", " Canovaccio "}},
    {"RadioButton1", Propriete::Bulle, {"Dossier des canevas", " File of canvases ", " Schienale dei canovacci "}},
    {"RadioButton11", Propriete::Legende, {"Canevas", "Canvas ", " Canovaccio "}},
    {"RadioButton11", Propriete::Bulle, {"Dossier des canevas", "File of canvases ", " Schienale dei canovacci "}},
    {"RadioButton18", Propriete::Legende, {"Garde-Robe", "Wardrobe ", " Guardaroba "}},
    {"RadioButton18", Propriete::Bulle, {"Dossier des habillages", " File of the dressings ", " Schienale dei habillages "}},
    {"RadioButton17", Propriete::Legende, {"Garde-Robe", "Wardrobe ", " Guardaroba "}},
    {"RadioButton17", Propriete::Bulle, {"Dossier des habillages", " File of the dressings ", " Schienale dei habillages "}},
    {"RadioButton2", Propriete::Legende, {"Mannequin", "Model ", " Modello "}},
    {"RadioButton2", Propriete::Bulle, {"Dossier des mannequins", " File of the models ", " Schienale dei modelli "}},
    {"RadioButton12", Propriete::Legende, {"Mannequin", "Model ", " Modello "}},
    {"RadioButton12", Propriete::Bulle, {"Dossier des mannequins", "File of the models ", " Schienale dei modelli "}},
    {"RadioButton8", Propriete::Legende, {"Tissu", "Cloth ", " Tessuto "}},
    {"RadioButton8", Propriete::Bulle, {"Dossier des tissus", " File of cloths ", " Schienale dei tessuti "}},
    {"RadioButton14", Propriete::Legende, {"Tissu", "Cloth ", " Tessuto "}},
    {"RadioButton14", Propriete::Bulle, {"Dossier des tissus", " File of cloths ", " Schienale dei tessuti "}},
    {"RadioButton7", Propriete::Legende, {"Motif", "Motive ", " Motivo "}},
    {"RadioButton7", Propriete::Bulle, {"Dossier des motifs", " File of the motives ", " Schienale dei motivi "}},
    {"RadioButton13", Propriete::Legende, {"Motif", "Motive ", " Motivo "}},
    {"RadioButton13", Propriete::Bulle, {"Dossier des motifs", "File of the motives ", " Schienale dei motivi "}},
    {"SpeedButton2", Propriete::Bulle, {"Importation du fichier sélectionné ", "Import of the file selected ", "Importazione dello schedario selezionato"}},
    {"SpeedButton1", Propriete::Bulle, {"Importation des fichiers sélectionnés (si cochés)\ndans la liste de gauche.", "Import of the files selected (if nicked)\nin the list of left", "Importazione degli schedari selezionati (se segnati)\nnell'elenco di sinistra. "}},
    {"SpeedButton27", Propriete::Bulle, {"Suppression du fichier sélectionné (liste de droite)", "Suppression of the file selected (list of right)", "Soppressione dello schedario selezionato (elenco di destra)"}},
    {"CheckBox1", Propriete::Bulle, {"Sélection ou non de toute la liste pour importation", " Selection or no of the whole list for import ", "Selezione o no di tutto l'elenco per importazione"}},
    {"UpDown1", Propriete::Bulle, {"Balayage de la liste des dessins", "Sweep of the list of the drawings", " Scopatura dell'elenco dei disegni "}},
    {"Label13", Propriete::Legende, {"Fichier :", "File :", " Schedario :"}},
    {"ListBox1", Propriete::Bulle, {"Liste des fichiers importés", "List of the files imported", nullptr}},
    {"SpeedButton42", Propriete::Bulle, {"Zoom du dessin", " Zoom of the drawing", " Zoom del disegno "}},
    {"SpeedButton43", Propriete::Bulle, {"zoom du dessin", "Zoom of the drawing", " Zoom del disegno "}},
    {"CheckListBox3", Propriete::Bulle, {"List des fichiers du dossier en cours)", "List of the files of the file in progress)", " List degli schedari dello schienale in corso)"}},
    {"SpeedButton4", Propriete::Bulle, {"Importation du fichier en cours (liste de gauche)", "Import of the file in progress (list of left)", " Importazione dello schedario in corso (elenco di sinistra)"}},
    {"SpeedButton5", Propriete::Bulle, {"Importation de toute la liste des fichiers (liste de gauche)", "Import of the whole list of the files (list of left)", " Importazione di tutto l'elenco degli schedari (elenco di sinistra)"}},
    {"CheckListBox1", Propriete::Bulle, {"List des fichiers à compresser dans l'archive (ZIP)", "List of the files to press in the archive (ZIP)", " List degli schedari a compresser nell'archivio (ZIP)"}},
    {"SpeedButton21", Propriete::Bulle, {"Retrait du fichier en cours (liste de droite)", "Withdrawal of the file in progress (list of right)", " Ritiro dello schedario in corso (elenco di destra)"}},
    {"SpeedButton7", Propriete::Bulle, {"Retrait de toute la liste des fichiers (liste de droite)", "Withdrawal of the whole list of the files (list of right)", " Ritiro di tutto l'elenco degli schedari (elenco di destra)"}},
    {"SpeedButton19", Propriete::Bulle, {"Nouvelle archive (ZIP)", " New archive (ZIP)", " Nuovo archivio (ZIP)"}},
    {"SpeedButton22", Propriete::Bulle, {"Zoom du dessin", "Zoom of the drawing ", " Zoom del disegno "}},
    {"SpeedButton41", Propriete::Bulle, {"zoom du dessin", "zoom of the drawing ", " zoom del disegno "}},
    {"SpeedButton47", Propriete::Bulle, {"Taille réelle ou réduite du dessin", "real or reduced Size of the drawing ", "Taglia reale o ridotta del disegno "}},
    {"SpeedButton48", Propriete::Bulle, {"Taille réelle ou réduite du dessin", "real or reduced Size of the drawing ", "Taglia reale o ridotta del disegno "}},
    {"SpeedButton50", Propriete::Bulle, {"Taille réelle ou réduite du dessin", "real or reduced Size of the drawing ", "Taglia reale o ridotta del disegno "}},
    {"SpeedButton25", Propriete::Bulle, {"Accès à l'aide en ligne", "Access to the in line help", " Accesso all'aiuto"}},
    {"SpeedButton49", Propriete::Bulle, {"Accès à l'aide en ligne", "Access to the in line help", " Accesso all'aiuto in fila "}},
    {"ComboBox5", Propriete::Bulle, {"Sélection d'une collection", "Selection of a collection ", "Selezione di una collezione "}},
    {"ComboBox1", Propriete::Bulle, {"Sélection d'une collection", "Selection of a collection ", "Selezione di una collezione "}},
};

}  // namespace textes

}  // namespace lib_pellago
