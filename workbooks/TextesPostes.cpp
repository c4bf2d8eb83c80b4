/*
 * Supplies the texts shown by the workstation panes and by the import of received mail. Each
 * Texte3 holds one message in French, English and Italian, in that order, while the few plain
 * strings read the same in every language. A Texte3 goes through en_langue to get the text of the
 * interface language. The header must be included before these definitions: its extern
 * declarations give the constants external linkage, without which a const at namespace scope stays
 * private to its source file. Some entries are fragments, to be joined with a name, a number or a
 * list.
 */
#include "workbooks/TextesPostes.h"

namespace ostrel {

namespace textes_postes {

// Adjacent literals are glued into one string, so only the commas separate the languages. Dropping
// the comma after the French text would merge it with the English one. The text sends the user to
// another command and quotes its caption in each language, so a change of that caption has to be
// carried over here.
const Texte3 renommer_classeur{
    "Pour renommer un classeur déjà créée, utiliser la fonction\n(Renommer un classeur) dans ->Accès aux "
    "classeurs!\n",
    "To reappoint an already created workbook, to use the function,\n (To reappoint a workbook) in -> "
    "Access to the workbook!\n",
    "Per rinominare già un raccoglitore creato, utilizzare il funzione \n (Rinominare un raccoglitore) in "
    "-> Accesso alle raccoglitore!\n"};
// Refusal for a folder inside the program's installation directory. The Windows directory has its
// own text just below, so a caller has to know which of the two locations it met before choosing
// the message.
const Texte3 renommer_installation{
    "Vous ne pouvez pas renommer un dossier dans le répertoire\nd'installation de Ostrel sans altérer son "
    "bon fonctionnement!\n",
    "You cannot reappoint a file in the index of installation\n of Ostrel without altering his good "
    "working!\n",
    "Non potete rinominare un schienale nel repertorio di installazione\n di Brisane senza alterare il "
    "suo buono funzionamento !\n"};
const Texte3 renommer_windows{
    "Vous ne pouvez pas renommer un dossier dans le répertoire\nd'installation de Windows sans altérer son "
    "bon fonctionnement!\n",
    "You cannot reappoint a file in the index of installation\n of Windows without altering his good "
    "working!\n",
    "Non potete rinominare un schienale nel repertorio di installazione\n di Windows senza alterare il "
    "suo buono funzionamento !\n"};
// textes_classeurs also declares nom_vide, nom_trop_court and titre_fichier, with other contents.
// The inner namespace keeps them apart; code that opens both namespaces with using directives must
// still qualify these names, or the compiler finds them ambiguous.
const Texte3 nom_vide{"Veuillez saisir un Nom valide pour ce dossier!\n",
                      "Please seize a valid Name for this index! \n ",
                      "Volete afferrare un Nome valido per questo repertorio! \n "};
// The minimum of 8 characters is written out in each language and is not computed from a constant.
// Changing the length rule therefore means editing all three texts as well.
const Texte3 nom_trop_court{"Veuillez saisir au moins 8 caractères pour ce nouveau dossier!\n",
                            "Please seize at least 8 characters for this new index! \n ",
                            "Volete afferrare almeno 8 caratteri per questo nuovo schienale! \n "};
// States the rule that a folder name is a single path component: "a/b" would name two levels, and
// ".." would name the parent folder. The doubled backslash in the source is one backslash on
// screen.
const Texte3 nom_compose{
    "Un nom de dossier est un seul nom :\nles caractères '/' et '\\', les noms '.' et '..' et les "
    "caractères de contrôle y sont interdits !\n",
    "A folder name is one name:\nthe characters '/' and '\\', the names '.' and '..' and control "
    "characters are forbidden in it!\n",
    "Un nome di cartella è un solo nome:\ni caratteri '/' e '\\', i nomi '.' e '..' e i caratteri di "
    "controllo vi sono vietati!\n"};
const Texte3 dossier_existe{"Ce dossier est déjà créé ,\nveuillez en saisir un autre SVP.\n",
                            "This index is already created, \n please seize another SVP of it.\n",
                            "Questo repertorio è creato già, \n volete ne afferrare un altro SVP\n"};
const Texte3 dossier_cree{"Dossier créé avec succès.\n", "Index created with success. \n",
                          "Repertorio creato con successo.\n"};
// One French text for every interface language: being a plain pointer and not a Texte3, it has no
// English or Italian part to choose from.
const char* const creation_echouee = "Ce dossier n'a pas pu être créé ?\n";
const Texte3 supprimer_installation{
    "Vous ne pouvez pas supprimer un fichier dans le répertoire\nd'installation de Ostrel sans altérer "
    "son bon fonctionnement!\n",
    "You cannot suppress a file in the file of installation\n of Ostrel without altering his good "
    "working!\n",
    "Non potete sopprimere un schedario nel repertorio di installazione\n di Brisane senza alterare il "
    "suo buono funzionamento !\n"};
const Texte3 supprimer_windows{
    "Vous ne pouvez pas supprimer un fichier dans Windows sans\naltérer le bon fonctionnement de votre "
    "poste de travail!\n",
    "You cannot suppress a file in Windows without \n to alter the good working of your work station!\n",
    "Non potete sopprimere un schedario in Windows senza \n alterare il buono funzionamento della vostra "
    "stazione di lavoro !\n"};
// One question covers both cases, one or more files and a folder, and tells the user that a folder
// is emptied before it is removed.
const Texte3 question_suppression{
    "Etes vous sûre de vouloir supprimer le ou les fichiers,\n ou dossier sélectionné après avoir été "
    "vidé ?\n",
    "Are you sure to want to suppress this file,\nor this index after have been emptied  ?\n",
    "Siete voi sicura di volere sopprimere questo schedario,\no questo repertorio dopo essere stato "
    "svuotato ?\n"};
// Title prefixes, not whole messages: the arrow and the trailing space leave room for what
// follows, such as a file name here or a count in the next one. Trimming the space would run the
// two together.
const Texte3 titre_fichier{"Fichier-> ", "File-> ", "Schedario-> "};
const Texte3 titre_nombre_fichiers{"Nombre de fichier-> ", "Number of file-> ", "Numero di schedario-> "};

const Texte3 support_inaccessible{"Support inaccessible !\n", "Inaccessible support !\n",
                                  "Inaccessibile supporto !\n"};
const Texte3 renommer_velmora{
    "Vous ne pouvez pas renommer le dossier d'installation de Ostrel\nou un de ses sous dossiers sans "
    "altérer son bon fonctionnement!\n",
    "You cannot reappoint the file of installation of Ostrel\n or one of his/her/its coins files without "
    "altering his/her/its good working!\n",
    "Non potete rinominare lo schienale di installazione di Ostrel\n o uno dei suoi soldi schienali senza "
    "alterare il suo buono funzionamento !\n"};
// Same French and Italian as renommer_velmora; the English differs only by the space before the
// last exclamation mark. A change of wording in one normally belongs in the other too.
const Texte3 renommer_velmora_ouvert{
    "Vous ne pouvez pas renommer le dossier d'installation de Ostrel\nou un de ses sous dossiers sans "
    "altérer son bon fonctionnement!\n",
    "You cannot reappoint the file of installation of Ostrel\n or one of his/her/its coins files without "
    "altering his/her/its good working !\n",
    "Non potete rinominare lo schienale di installazione di Ostrel\n o uno dei suoi soldi schienali senza "
    "alterare il suo buono funzionamento !\n"};
// The FTP and archive variants share their Italian text and differ in French and English, so
// neither can replace the other without changing what is displayed.
const Texte3 renommage_existe_ftp{
    "Il existe déjà un classeur du même nom,\nveuillez saisir un nouveau Nom.\n",
    "A workbook of the same name already exists, \n please seize a new Name.\n",
    "Esiste già una Raccoglitore dello stesso nome, \n volete afferrare un nuovo Nome.\n"};
const Texte3 renommage_existe_archive{
    "Il existe déjà une classeur du même nom,\nveuillez saisir un nouveau Nom.\n",
    "A Ostrel of the same name already exists, \n please seize a new Name.\n",
    "Esiste già una Raccoglitore dello stesso nome, \n volete afferrare un nuovo Nome.\n"};
// textes_classeurs has a renommage_reussi too, but of type Texte3. This one and the failure text
// below are plain English strings, shown as they are whatever the interface language.
const char* const renommage_reussi = "File to reappoint with success.\n";
const char* const renommage_echoue = "Failure to the registration of the file!\n";

// Start of an information label, completed by a number and one of the two endings below. With 3
// files the French label reads "Information : 3 Fichiers sélectionnés"; the spaces around the
// number come from the fragments themselves.
const Texte3 fichiers_selectionnes_debut{"Information : ", "Information : ", "Notizia : "};
const Texte3 fichiers_selectionnes_pluriel{" Fichiers sélectionnés", " File selected",
                                           " Schedario (s) selezionati"};
// Ending for a single file. The English text equals the plural one, so the choice between the two
// shows only in French and Italian.
const Texte3 fichiers_selectionnes_singulier{" Fichier sélectionné", " File selected",
                                             " Schedario (s) selezionato"};

// Instructions for the user, laid out by the line breaks inside the text. The folder name 'temp'
// is repeated in rien_a_importer, dossier_reception_indisponible and archive_gardee_debut, so
// renaming that folder means changing all four messages in every language.
const Texte3 methode{
    "Réception de pièce jointe via Outlook\nMéthode :\n1) Dans Outlook glisser les pièces jointes\ndans "
    "le dossier 'temp' dans la barre des taches\n2) Retourner dans Ostrel puis sélectionner\nle type "
    "d'importation :\n- Ajout dans le classeur en cours ?\nou \n- Création d'une nouveau classeur ?\n",
    " Receipt joined piece via Outlook \nMethod :\n  1) in Outlook to slip the pieces joined \n in the "
    "file ' temp' in the rod of the stains \n 2) to return then in Ostrel to select \n the type of "
    "import:  \n - Addition in the workbook in progress? \n  or \n - Creation of a new collection? \n ",
    " Ricevimento di locale unito via Outlook \n  Metodo :\n  1) in Outlook fare scivolare i locali uniti "
    "\n  nello schienale ' temp' nella barra dei macchie \n  2) tornare in Ostrel poi selezionare \n  il "
    "tipo di importazione :\n - Aggiunta nella Raccoglitore in corso? \n o \n - Creazione di una nuova "
    "Raccoglitore? \n"};
const Texte3 rien_a_importer{
    "Aucun fichier à importer du dossier temporaire 'temp' qui se trouve dans la barre des taches ! "
    "\nVeuillez glisser les pièces jointes à importer de votre Mail vers le dossier 'temp' puis cliquer "
    "sur importer.",
    "No file to import the temporary file ' temp' that is in the rod of the stains! \nPlease slip the "
    "pieces joined to import your Promenade toward the file ' temp' then to click on to import .",
    "Nessuno schedario ad importare dello schienale temporaneo ' temp' che si trova nella barra delle "
    "macchie! \n Volete fare scivolare i locali uniti ad importare del vostro Maglio verso lo schienale ' "
    "temp' poi cliccare su importare ."};
const Texte3 import_termine{"L'importation des fichiers a été effectuée avec succès .\n",
                            "The import of the files has been done with success. \n ",
                            "L'importazione degli schedari è stata effettuata con successo. \n "};
// A question and not a notice: the answer decides whether the existing file is replaced.
const Texte3 fichier_existe{"Ce fichier éxiste déjà, voulez vous le remplacer?",
                            "Does this file already exist, do you want to replace it ?",
                            "Questo schedario esiste già, volete sostituirlo?"};
const Texte3 dossier_reception_indisponible{
    "Le dossier de réception 'temp' n'a pas pu être créé :\nrien n'a été importé.\n",
    "The receiving folder 'temp' could not be created:\nnothing was imported.\n",
    "La cartella di ricevimento 'temp' non ha potuto essere creata:\nniente è stato importato.\n"};
// First part of a message built in pieces. For an archive called photos.zip, the name comes on the
// line after this text, then archive_gardee_entrees, then the entries left packed.
const Texte3 archive_gardee_debut{
    "Certains éléments de l'archive n'ont pas été décompressés ; elle reste dans le dossier 'temp' :\n",
    "Some entries of the archive were not unpacked; it stays in the folder 'temp':\n",
    "Alcuni elementi dell'archivio non sono stati decompressi; resta nella cartella 'temp':\n"};
// The leading line break ends the line holding the archive's name; the last one puts the first
// entry on a line of its own.
const Texte3 archive_gardee_entrees{"\nÉléments non décompressés :\n", "\nEntries not unpacked:\n",
                                    "\nElementi non decompressi:\n"};
// Ends with a colon and a line break so that the names of the refused files can follow directly.
const Texte3 copie_refusee{"Ces fichiers n'ont pas pu être copiés dans le classeur :\n",
                           "These files could not be copied into the workbook:\n",
                           "Questi schedari non hanno potuto essere copiati nella raccoglitore:\n"};

}  // namespace textes_postes

}  // namespace ostrel
