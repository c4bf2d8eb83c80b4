/*
 * Holds the wording that the archive page shows, as constants with French first, English second
 * and Italian third, and the function that turns one of them into a string. A caller passes a
 * constant to en_langue when it is about to show it, and the language is chosen at that moment, so
 * the constants themselves stay fixed. A few messages are plain C strings instead and bypass that
 * choice. The header has to be seen first: a const at namespace scope is private to its file
 * unless an extern declaration precedes it, and other files would then fail to link.
 */
#include "archive/TextesArchives.h"

namespace ostrel::textes_archives {

// The interface language is read on each call, so a string obtained earlier keeps its old language
// after a switch and has to be asked for again. The caller gets a string of its own, to which it
// can append a number or a name without touching the shared constant.
std::string en_langue(const Texte3& t) { return choisit(t, langue_interface); }

// Ends in a space so that text appended to it follows on the same line.
const Texte3 information{"Information : ", "Information : ", "Notizia : "};
const Texte3 titre_message_annee{"Message de ostrel", "Message of ostrel", "Messaggio di ostrel"};
// The French stops at the line break, while the English and Italian have a space after it. Text
// appended here would start at the margin in French and one column further in for the other two.
const Texte3 annee_non_trouvee{"Année de classeur non trouvée\n", "Year of ostrel non found \n ",
                               "Anno di Raccoglitore non trovato \n "};
// Has no closing line break, so anything appended stays on the last line. The year in progress is
// itself acceptable; only later ones are turned away.
const Texte3 annee_posterieure{
    "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou antérieure. ",
    "Posterior year at the year in progress (non accessible),\nto select the year in progress or previous. ",
    "Anno posteriore all'anno in corso (non accessibile),\nselezionare l'anno in corso o anteriore."};
const Texte3 aucune_archive{"Aucune archive trouvée pour l'année sélectionnée!\n",
                            "No archive found for the selected year!\n",
                            "Nessuno archivio trovato per l'anno selezionato!\n"};
// One message covers two outcomes, an archive with nothing in it and one with damaged files, so it
// does not tell the user which occurred.
const Texte3 archive_vide{"Archive vide ou fichiers endommagés!\n", "Archive emptiness or files damaged!\n",
                          "Archivio vuoto o schedari danneggiati! \n "};
// Reports a partial result, not a loss: the items named are still in the archive. The final line
// break lets the first of them start on its own line.
const Texte3 entrees_non_deballees{
    "Ces éléments de l'archive n'ont pas été décompressés ; ils restent dans l'archive tels quels :\n",
    "These items of the archive were not unpacked; they stay in the archive as they are:\n",
    "Questi elementi dell'archivio non sono stati estratti; restano nell'archivio così come sono:\n"};
// The leading space separates the word from a number put before it: 12 gives "12 Archive (s)". The
// "(s)" serves singular and plural, so one text does for any count.
const Texte3 suffixe_archives{" Archive (s)", " Archive (s)", " Archivio (s)"};
// The 499 is spelled out in all three languages, not computed, so a change to the limit of the
// list has to be made here three times as well.
const Texte3 liste_archives_limitee{
    "Seules les 499 premières archives de cette année sont affichées.\n",
    "Only the first 499 archives of this year are shown.\n",
    "Solo i primi 499 archivi di questo anno sono mostrati.\n"};
// Plural partner of the next constant: 3 gives "3 Fichiers sélectionnés", 1 takes "1 Fichier
// sélectionné". The English is the same in both, so the choice shows only in French and Italian.
const Texte3 fichiers_selectionnes{" Fichiers sélectionnés", " File selected", " Schedario (s) selezionati"};
const Texte3 fichier_selectionne{" Fichier sélectionné", " File selected", " Schedario (s) selezionato"};

// Adjacent literals are joined into one string, so only the commas separate the languages. A comma
// slipped between two halves of a sentence would push the texts after it one language along.
const Texte3 aucun_fichier_coche{
    "Aucun fichier à archiver n'est sélectionné dans ce classeur !\nVeuillez en sélectionner pour créer cette "
    "archive.\n",
    "No file to not to archive is selected in this workbook! \n Please select some to create this archive. \n ",
    "Nessuno schedario ad archiviare non è selezionato in questo raccoglitore! \n Volete ne selezionare per creare "
    "questo archivio. \n "};
// The wording limits the clash to one year, and the way out it offers is to rename the older
// archive, not the new one.
const Texte3 archive_existe{
    "Il existe déjà une Archive du même Nom pour cette année !\nVeuillez renommer l'archive déjà existante.\n",
    "An Archive of the same Name already exists for this year! \n Please reappoint the archive already existing.\n",
    "Esiste già un Archivio dello stesso Nome per questo anno! \n Volete rinominare già l'archivio esistente.\n"};
const Texte3 archivage_reussi{"L'archivage de ce classeur a été effectué avec succès !\n",
                              "The storage of this workbook has been done with success! !\n",
                              "L'archiviazione di questo Raccoglitore è stata effettuata con successo !\n"};
// Promises that nothing was created, which holds only once any partly written output is gone. A
// full disk and an unreadable source share this text.
const Texte3 archivage_echoue{
    "L'archive n'a pas pu être écrite (disque plein ou fichier illisible) !\nAucune archive n'a été créée.\n",
    "The archive could not be written (disk full or unreadable file)!\nNo archive was created.\n",
    "L'archivio non ha potuto essere scritto (disco pieno o schedario illeggibile)!\nNessun archivio è stato "
    "creato.\n"};
// Separate from the failure above because the user asked for the stop with Escape; it makes the
// same promise that no archive is left behind.
const Texte3 archivage_arrete{"L'archivage a été arrêté (Echap) !\nAucune archive n'a été créée.\n",
                              "The storage was stopped (Escape)!\nNo archive was created.\n",
                              "L'archiviazione è stata fermata (Esc)!\nNessun archivio è stato creato.\n"};
// Concerns a list where files are picked with Ctrl+click, whereas aucun_fichier_coche speaks of
// files chosen within the workbook.
const Texte3 aucune_selection_poste{
    "Aucun fichier sélectionné dans la liste!\nVeuillez sélectionner les fichiers à archiver\n(Ctrl+Clic) sur "
    "chaque fichier à ajouter!\n",
    "No file selected in the list! \nPlease select the files to archive \n(Ctrl+Clic) on every file to add!\n",
    "Nessuno schedario selezionato nell'elenco! \n Volete selezionare gli schedari ad archiviare \n (Ctrl+Clic) su "
    "ogni schedario ad aggiungere!\n"};
// Covers only these three characters; slashes and the empty name have the next message. A name
// such as "a-b" belongs here, "a/b" there.
const Texte3 caracteres_interdits{
    "Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom d'archive !\n",
    "The characters '-' ,  '_' et '.' are forbidden\n in a Name of archive!\n",
    "I caratteri '-' ,  '_' et '.' sono vietati\n in un Nome di archivio! \n "};
// The doubled backslash is an escape, and the user sees a single one. Either slash would turn the
// name into a path leading to another folder, hence the demand for one file name.
const Texte3 nom_archive_invalide{
    "Un Nom d'archive est un seul nom de fichier, non vide :\nles caractères '/' et '\\' y sont interdits !\n",
    "A Name of archive is one file name, not empty:\nthe characters '/' and '\\' are forbidden in it!\n",
    "Un Nome di archivio è un solo nome di schedario, non vuoto:\ni caratteri '/' e '\\' vi sono vietati!\n"};

// Yes means overwrite here. question_conserver and question_conserver_poste put the reverse
// question, where yes means keep, so exchanging one text for another requires inverting the test
// on the answer.
const Texte3 question_remplacer{"Ce fichier existe déjà, voulez vous le remplacer?",
                                "This file already exists, want to replace it to you?",
                                "Questo schedario esiste già, volete sostituirvelo?"};
const Texte3 question_reconstruire{"Cette archive a été modifiée !\nvoulez vous la reconstruire ?\n",
                                   "This archive has been modified! \ndo you want to rebuild it? \n ",
                                   "Questo archivio è stato modificato! \nvolete ricostruirla? \n "};
// French and English match archivage_reussi word for word and the Italian differs in one article,
// so a change of wording has to be made in both places.
const Texte3 reconstruction_reussie{
    "L'archivage de ce classeur a été effectué avec succès !\n",
    "The storage of this workbook has been done with success! !\n",
    "L'archiviazione di questa Raccoglitore è stata effettuata con successo !\n"};
// Makes two promises, that the old archive is untouched and that the pending edits remain, so the
// user can free some space and try again. Nothing may have been replaced or discarded by the time
// it is shown.
const Texte3 reconstruction_echouee{
    "Cette archive n'a pas pu être reconstruite (disque plein ou fichier illisible) !\nL'archive est restée "
    "telle quelle et vos modifications sont conservées.\n",
    "This archive could not be rebuilt (disk full or unreadable file)!\nThe archive was left as it was and your "
    "changes are kept.\n",
    "Questo archivio non ha potuto essere ricostruito (disco pieno o schedario illeggibile)!\nL'archivio è "
    "rimasto com'era e le vostre modifiche sono conservate.\n"};

const Texte3 question_desarchiver{"Voulez vous désarchiver ce classeur ?",
                                  "Want yourselves dice to archive this kworkbook ?",
                                  "Vi volete dadi archiviare questa collezione ?"};
// Differs from question_desarchiver in naming the target, the current folder, so the user knows
// where the files will land before answering.
const Texte3 question_desarchiver_autre{"Voulez vous désarchiver ce classeur \ndans le répertoire en cours ?",
                                        "Want to expand you this kworkbook\n in the index in progress ?",
                                        "Vi volete expand questo workbook \n nel repertorio in corso"};
const Texte3 question_deja_desarchive{
    "ce classeur a déjà été désarchivée,\nvoulez vous la désarchiver à nouveau ?",
    "This workbook was already archived dice, \n want yourselves the dice to archive all over again ?",
    "Questa Raccoglitore è stata già dadi archiviati, \n vi volete i dadi archiviare di nuovo ?"};
const Texte3 classeur_desarchive{"Importation du nouveau classeur effectuée avec succès\n ",
                                 "Import of the new Workbook done with success\n ",
                                 "Importazione della nuova Raccoglitore effettuata con successo\n "};
// Yes keeps the file already there, so the incoming one must then not overwrite it.
const Texte3 question_conserver_poste{
    "Un fichier du même nom est existant sur votre\nserveur, voulez vous le conserver ?",
    "A file of the same name is existing on your \n server, want to preserve it to you?",
    "Un schedario dello stesso nome è esistente sul vostro \n server, volete conservarvelo?"};
// The trailing space leaves room for a name, as in "Fichier-> a.jpg". f5_archive has no such
// space, so the two are not interchangeable.
const Texte3 titre_fichier_poste{"Fichier-> ", "File-> ", "Schedario-> "};
const Texte3 fichiers_desarchives{
    "L'importation des fichiers dans le dossier en cours\n  a été effectuée avec succès.\n",
    "The import of the files in the index in progress \n has been done with success.\n ",
    "L'importazione degli schedari nel repertorio in corso \n è stata effettuata con successo.\n "};
// The workbook takes its name from the archive's, so the remedy is to rename the archive; a second
// try with the same name would end the same way.
const Texte3 nom_classeur_invalide{
    "Le nom de cette archive ne donne pas de nom de classeur valide !\nVeuillez la renommer.\n",
    "The name of this archive gives no valid workbook name!\nPlease rename it.\n",
    "Il nome di questo archivio non dà un nome di raccoglitore valido!\nVolete rinominarlo.\n"};
const Texte3 dossier_classeur_impossible{
    "Le dossier de ce classeur n'a pas pu être créé !\n", "The folder of this workbook could not be created!\n",
    "La cartella di questo raccoglitore non ha potuto essere creata!\n"};

const Texte3 question_supprimer{"Voulez vous vraiment supprimer cette archive ?",
                                "Do you want indeed to suppress this archive?",
                                "Volete veramente sopprimere questo archivio?"};
const Texte3 nom_vide{"Veuillez saisir un Nom valide pour cette archive!\n",
                      "Please seize a valid Name for this archive! \n ",
                      "Volete afferrare un Nome valido per questo archivio! \n "};
// Asks for the bare name: "a", not "a.x".
const Texte3 nom_sans_extension{"Veuillez saisir que le Nom de l'archive!\n",
                                "Please seize that the Name of the archive!\n",
                                "Volete afferrare che il Nome dell'archivio!\n"};
// No is the answer that lets the existing file be replaced.
const Texte3 question_conserver{"Ce fichier existe déjà !\nVoulez vous le conserver ?",
                                "This file already  exists !\nWant to preserve it to you ?",
                                "Questo schedario esiste già !\n  Volete conservarvelo ?"};
// Asks for a folder or subfolder, so the bare top of a drive does not qualify as a destination.
const Texte3 racine_refusee{
    "Pour une bonne sauvegarde de l'archive, sélectionner un dossier ou sous dossier de destination! ",
    "For a good safeguard of the archive, to select a file or under file of destination! ",
    "Per una buona salvaguardia dell'archivio, selezionare un schienale o sotto schienale di destinazione! "};
// The last sentence holds only if the old file is left alone until the copy is complete; a copy
// written straight over it could stop halfway and make this untrue.
const Texte3 copie_echouee{
    "La copie de ce fichier a échoué (disque plein ?) !\nAucun fichier n'a été remplacé.\n",
    "The copy of this file failed (disk full?)!\nNo file was replaced.\n",
    "La copia di questo schedario è fallita (disco pieno?)!\nNessuno schedario è stato sostituito.\n"};
// A refusal and not a question, because opening the destination for writing would normally empty
// the source before it is read.
const Texte3 copie_sur_soi{"Ce fichier ne peut pas être copié sur lui-même !\n",
                           "This file cannot be copied onto itself!\n",
                           "Questo schedario non può essere copiato su se stesso!\n"};
// A single string, so it reads the same in any interface language. The second const makes the
// pointer itself constant, as the header declares it; without it the two declarations would
// conflict.
const char* const renommage_reussi = "File to reappoint with success.\n";
const char* const renommage_echoue = "Failure to the registration of the file!\n";

const Texte3 aide_lecteurs{
    "Si le lecteur souhaité n'apparaît pas dans la liste,\nFermer Ostrel puis entrer à nouveau.",
    "If the wished reader doesn't appear in the list, \nclose Ostrel then to enter all over again .",
    "Se il lettore auspicato non appare nell'elenco, \nChiudere Ostrel entrare di nuovo poi."};
// Near twin of nom_vide, with a full stop for the exclamation mark and a capital on the word for
// archive.
const Texte3 dossier_nom_vide{"Veuillez saisir un Nom valide pour cette Archive.\n",
                              "Please seize a valid Name for this Archive. \n ",
                              "Volete afferrare un Nome valido per questo Archivio. \n "};
const Texte3 dossier_existe{"Ce dossier est déjà créé ,\nveuillez en saisir un autre SVP.\n",
                            "This file is already created, \n please seize another SVP of it.\n",
                            "Questo schienale è creato già, \n volete ne afferrare un altro SVP\n"};
const Texte3 dossier_cree{"Dossier créé avec succès.\n", "File created with success. \n",
                          "Schienale creato con successo.\n"};
// Shown as it stands, without en_langue, like the two rename results.
const char* const dossier_non_cree = "Ce dossier n'a pas pu être créé ?\n";
const Texte3 support_inaccessible{"Support inaccessible !\n", "Inaccessible support !\n",
                                  "Inaccessibile supporto !\n"};
// Applies to the installation folder and to its subfolders, so a test that compares only the
// folder's own path does not cover what this text says.
const Texte3 dossier_installation_refuse{
    "Vous ne pouvez pas renommer le dossier d'installation de Ostrel\nou un de ses sous dossiers sans altérer son "
    "bon fonctionnement!\n",
    "You cannot reappoint the file of installation of Ostrel\n or one of his/her/its coins files without altering "
    "his/her/its good working!\n",
    "Non potete rinominare lo schienale di installazione di Ostrel\n o uno dei suoi soldi schienali senza alterare "
    "il suo buono funzionamento !\n"};
// Equal to the previous text but for one space before the English exclamation mark; a correction
// to one belongs in the other too.
const Texte3 dossier_installation_refuse2{
    "Vous ne pouvez pas renommer le dossier d'installation de Ostrel\nou un de ses sous dossiers sans altérer son "
    "bon fonctionnement!\n",
    "You cannot reappoint the file of installation of Ostrel\n or one of his/her/its coins files without altering "
    "his/her/its good working !\n",
    "Non potete rinominare lo schienale di installazione di Ostrel\n o uno dei suoi soldi schienali senza alterare "
    "il suo buono funzionamento !\n"};
const Texte3 nom_dossier_existe7{
    "Il existe déjà une classeur du même nom,\nveuillez saisir un nouveau Nom.\n",
    "A workbook of the same name already exists, \n please seize a new Name.\n",
    "Esiste già uno Raccoglitore dello stesso nome, \n volete afferrare un nuovo Nome.\n"};
// Differs from the variant ending in 7 only by its articles, "un" for "une" in French and "una"
// for "uno" in Italian.
const Texte3 nom_dossier_existe10{
    "Il existe déjà un classeur du même nom,\nveuillez saisir un nouveau Nom.\n",
    "A workbook of the same name already exists, \n please seize a new Name.\n",
    "Esiste già una Raccoglitore dello stesso nome, \n volete afferrare un nuovo Nome.\n"};
// Shares its French with the variant ending in 7 and its Italian with the one ending in 10; only
// the English is its own.
const Texte3 nom_dossier_existe17{
    "Il existe déjà une classeur du même nom,\nveuillez saisir un nouveau Nom.\n",
    "A Ostrel of the same name already exists, \n please seize a new Name.\n",
    "Esiste già una Raccoglitore dello stesso nome, \n volete afferrare un nuovo Nome.\n"};
// Same rule as nom_archive_invalide, applied to folders. The characters '-', '_' and '.' are not
// mentioned, so this text does not rule them out.
const Texte3 nom_dossier_invalide{
    "Un Nom de dossier est un seul nom, non vide :\nles caractères '/' et '\\' y sont interdits !\n",
    "A Name of folder is one name, not empty:\nthe characters '/' and '\\' are forbidden in it!\n",
    "Un Nome di cartella è un solo nome, non vuoto:\ni caratteri '/' e '\\' vi sono vietati!\n"};

const Texte3 f5_titre{"Information sur l'archive", "Information on the archive", "Notizia sull'archivio"};
const Texte3 f5_archive{"Archive->", "Archive ->", "Archivio ->"};
const Texte3 f5_classeur{"Nom du classeur :", "Name of the workbook :", "Nome della raccoglitore :"};
// Photos and videos are counted together. Like the labels around it, it ends in a colon with no
// space, so a value joined directly to it would touch the colon.
const Texte3 f5_nombre{"Nombre de fichier (Photo et  Vidéo) :", "Number of file (Photo and Video) :",
                       "Numero di schedario (Foto e Video) :"};
const Texte3 f5_volume{"Volume de fichier à archiver :", "Volume of file to archive :",
                       "Volume di schedario ad archiviare :"};
// An estimate given before the archive is made, so it need not match the time really taken.
const Texte3 f5_temps{"Temps de création estimé :", "Valued creation Time :", "Tempo di creazione stimata :"};
const Texte3 f5_creer{"Créer", "to Create", "Creare "};
// Says at more length what f5_creer says in a word, as f5_annuler_aide does for f5_annuler; reword
// each pair together.
const Texte3 f5_creer_aide{"Créer l'archive à expédier", "to Create the archive to send",
                           "Creare l'archivio a spedire"};
const Texte3 f5_annuler{"Annuler", "to Annul", "Annullare"};
const Texte3 f5_annuler_aide{"Annuler la création de l'archive.", "to Annul the creation of the archive .",
                             "Annullare la creazione dell'archivio."};

}  // namespace ostrel::textes_archives
