/*
 * Holds the wording of the messages for workbooks, years, files and photos, and the two functions
 * that turn an entry into a string. An entry lists French, English and Italian in that order; only
 * the position tells them apart, so a new text must keep it. The language is read from
 * langue_interface at the moment of the call, so strings fetched earlier do not follow a later
 * change of language. Some messages are cut into pieces that leave room for a name or a number,
 * which is why their spaces and line breaks at the ends matter.
 */
#include "workbooks/TextesClasseurs.h"

#include "family/TextesEdition.h"
#include "shell/Globales.h"

namespace ostrel {

namespace textes_classeurs {

// A general refusal that states no rule. The rules on length and characters have texts of their
// own below, so the user can be told which one was broken.
const Texte3 nom_vide{"Veuillez saisir un Nom valide pour ce classeur.\n",
                      "Please seize a valid Name for this workbook. \n ",
                      "Volete afferrare un Nome valido per questo Raccoglitore. \n "};
// The reserved name itself is not quoted, so the text stays true if that name changes.
const Texte3 nom_reserve{"Nom réservé par Ostrel (classeur par défaut).\n",
                         "Name reserved by Ostrel (workbook by default).\n",
                         "Nome riservato da Ostrel (Raccoglitore per difetto).\n"};
// The minimum of 8 is written out in each language and follows no constant. The listing in
// TablesNoms.cpp is looser, as it keeps workbook folders from 5 characters on, so a shorter
// existing name can still be listed.
const Texte3 nom_trop_court{"Veuillez saisir 8 caractères minimum pour un Nom de classeur.\n",
                            "Please seize 8 characters minimum for a Name of workbook. \n ",
                            "Volete afferrare 8 caratteri minimo per un Nome di Raccoglitore. \n "};
// States the whole rule, '-', '_' and '.', and not just the character met, so the user can correct
// the name in one go. creation_point and creation_souligne state the same rule: a change to it has
// to be made in all three.
const Texte3 creation_tiret{"Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de classeur !\n",
                            "The characters '-' ,  '_' et '.' are forbidden\n in a Name of Collection!\n",
                            "I caratteri '-' ,  '_' et '.' sono vietati\n in un Nome di Raccoglitore! \n "};
// The rule given for renaming differs from the one for creation: it names '-' and the space, not
// '_' and '.', so this text and the creation texts cannot stand in for one another.
const Texte3 renommage_tiret_espace{
    "Les caractères '-' et  ' ' sont interdit\ndans un Nom de classeur !\nL'espace est interdit dans un nom de "
    "fichier!\n",
    "The characters ' - ' and ' ' are forbidden\n in a Name of workbook!\n",
    "I caratteri ' - ' e ' ' sono vietati\n in un Nome di Raccoglitore! \n "};
// Same French as creation_tiret but other English words, so merging the two would change what an
// English user reads.
const Texte3 creation_point{"Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de classeur !\n",
                            "The characters '-' ,  '_' et '.' are forbidden\n in a Name of workbook!\n",
                            "I caratteri '-' ,  '_' et '.' sono vietati\n in un Nome di Raccoglitore! \n "};
const Texte3 creation_souligne{"Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Ostrel !\n",
                               "The characters '-' ,  '_' et '.' are forbidden\n in a Name of workbook!\n",
                               "I caratteri '-' ,  '_' et '.' sono vietati\n in un Nome di Raccoglitore! \n "};
// A separator would turn one name into a path: "a/b" would mean a folder b inside a folder a. The
// doubled backslash in the source shows as a single one on screen.
const Texte3 nom_separateur{
    "Un Nom de classeur est un seul nom de dossier :\nles caractères '/' et '\\' et les caractères de "
    "contrôle y sont interdits !\n",
    "A Name of workbook is one folder name:\nthe characters '/' and '\\' and control characters are "
    "forbidden in it!\n",
    "Un Nome di Raccoglitore è un solo nome di cartella:\ni caratteri '/' e '\\' e i caratteri di "
    "controllo vi sono vietati!\n"};
const Texte3 creation_existe{"Il existe déjà un classeur du même nom,\nveuillez saisir un nouveau Nom.\n",
                             "A Ostrel of the same name already exists, \n please seize a new Name.\n",
                             "Esiste già una Raccoglitore dello stesso nome, \n volete afferrare un nuovo Nome.\n"};
// Tells of a failure to make the folder, not of a refused name, so unlike creation_existe it does
// not ask for another name.
const Texte3 dossier_non_cree{"Le dossier de ce classeur n'a pas pu être créé !\n",
                              "The folder of this workbook could not be created!\n",
                              "La cartella di questo Raccoglitore non ha potuto essere creata!\n"};
// French and Italian are the same as in creation_existe and just the English differs; a correction
// to either of those two belongs in both constants.
const Texte3 renommage_existe{"Il existe déjà un classeur du même nom,\nveuillez saisir un nouveau Nom.\n",
                              "A Workbook of the same name already exists, \n please seize a new Name.\n",
                              "Esiste già una Raccoglitore dello stesso nome, \n volete afferrare un nuovo Nome.\n"};
const Texte3 renommage_reussi{"classeur renommée avec succès.\n", "Workbook named with success. \n ",
                              "Raccoglitore chiamata con successo. \n "};
// A plain string and not a Texte3: it cannot go through en_langue and reads in English whatever
// the interface language.
const char* const action_echouee = "This action failed! \n ";
const Texte3 aucun_classeur_selectionne{"Aucun classeur n'est sélectionnée dans la liste ?\n",
                                        "Is no workbook selected in the list? \n ",
                                        "Nessuna Raccoglitore è selezionata nell'elenco? \n "};

// The arrow and the space at the end leave room for a name on the same line, as in "Classeur->
// Mariage". Without that space the name would stick to the arrow.
const Texte3 titre_classeur{"Classeur-> ", "Workbook-> ", "Raccoglitore-> "};
// Warns that documents other than drawings go too, which is wider than question_suppression in
// TafficheForm.cpp, where just the drawings are mentioned.
const Texte3 question_suppression_classeur{
    "Etes vous sûre de vouloir supprimer ce classeur\navec tous les documents (dessins et autres) "
    "qu'elle contient ?\n",
    "Are you sure to want to suppress this Workbook \n with all documents (drawings and other) what "
    "contains ?\n",
    "Siete voi sicura di volere sopprimere questo Raccoglitore \n con tutti i documenti (disegni ed "
    "altri) quale contiene ?\n"};
const Texte3 classeur_supprime{"Classeur supprimée avec succès.\n", "Workbook suppressed with success. \n ",
                               "Raccoglitore soppressa con successo. \n "};
// The text promises that nothing was deleted, so it holds only if the command stops before its
// first removal.
const Texte3 poubelle_indisponible{
    "La corbeille de Ostrel n'a pas pu être préparée :\nrien n'a été supprimé.\n",
    "The waste folder of Ostrel could not be prepared:\nnothing was deleted.\n",
    "Il cestino di Ostrel non ha potuto essere preparato:\nniente è stato soppresso.\n"};
// The refusals from here on are told apart by where the folder lies: in a workbook, in the
// program's folder, in Windows or in the system. This one also sends the user to another command
// by its menu wording, so a renamed menu entry must be changed here in the three languages.
const Texte3 refus_dans_classeur{
    "Pour supprimer un classeur déjà créée, utiliser la fonction\n(supprimer un classeur) dans ->Accès "
    "aux classeurs!\n",
    "To suppress an already created workbook, to use the function, \n (to suppress a workbook) in -> "
    "Access to the workbook!\n",
    "Per sopprimere già una raccoglitore creato, utilizzare il funzione \n (sopprimere una "
    "raccoglitore) in -> Accesso alle raccoglitore!\n"};
const Texte3 refus_installation{
    "Vous ne pouvez pas supprimer un dossier dans le répertoire\nd'installation de Ostrel sans altérer "
    "son bon fonctionnement!\n",
    "You cannot suppress a file in the index of installation\n of Ostrel without altering his good "
    "working!\n",
    "Non potete sopprimere un schienale nel repertorio di installazione\n di Ostrel senza alterare il "
    "suo buono funzionamento !\n"};
// Differs from refus_installation in one place of the English text, "his/her/its" for "his".
// French and Italian are equal, so a correction there has to be made twice.
const Texte3 refus_installation_article{
    "Vous ne pouvez pas supprimer un dossier dans le répertoire\nd'installation de Ostrel sans altérer "
    "son bon fonctionnement!\n",
    "You cannot suppress a file in the index of installation\n of Ostrel without altering his/her/its "
    "good working!\n",
    "Non potete sopprimere un schienale nel repertorio di installazione\n di Ostrel senza alterare il "
    "suo buono funzionamento !\n"};
const Texte3 refus_windows{
    "Vous ne pouvez pas supprimer un dossier dans Windows sans\naltérer le bon fonctionnement de votre "
    "poste de travail!\n",
    "You cannot suppress a file in Windows without \n to alter the good working of your work station!\n",
    "Non potete sopprimere un schienale in Windows senza \n alterare il buono funzionamento della "
    "vostra stazione di lavoro !\n"};
// One text for three cases, the root, the home folder and a system folder; the user is not told
// which of them applied.
const Texte3 refus_systeme{
    "Vous ne pouvez pas supprimer la racine, votre dossier personnel ou un dossier du système\nsans "
    "altérer le bon fonctionnement de votre poste de travail!\n",
    "You cannot delete the root, your home folder or a folder of the system\nwithout altering the good "
    "working of your work station!\n",
    "Non potete sopprimere la radice, la vostra cartella personale o una cartella del sistema\nsenza "
    "alterare il buono funzionamento della vostra stazione di lavoro !\n"};
// Like titre_classeur, it ends with an arrow and a space so that a folder name can follow.
const Texte3 titre_dossier_question{"Dossier-> ", "Index-> ", "Repertorio-> "};
const Texte3 question_suppression_dossier{
    "Etes vous sûre de vouloir supprimer ce répertoire\navec tous les documents qu'il contient ?\n",
    "Are you sure to want to suppress this index \n with all document that it contains ?\n",
    "Siete voi sicura di volere sopprimere questo repertorio \n con tutto il documento che contiene ?\n"};
const Texte3 dossier_supprime{"Dossier supprimée avec succès.\n", "Index suppressed with success. \n ",
                              "Repertorio soppressa con successo. \n "};
// The same characters as the French entry of titre_dossier_question, but as a plain string, so it
// stays French in the other languages.
const char* const titre_dossier_refus = "Dossier-> ";

// By its wording the current year is still allowed: if that is 2010, the text fits 2011 but
// neither 2010 nor 2009.
const Texte3 annee_posterieure{
    "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou "
    "antérieure. ",
    "Posterior year at the year in progress (non accessible),\nto select the year in progress or "
    "previous. ",
    "Anno posteriore all'anno in corso (non accessibile),\nselezionare l'anno in corso o anteriore."};
// A question, so it needs a yes or no answer, unlike annee_posterieure: a year that is missing can
// be created, a future one is refused.
const Texte3 annee_non_trouvee{"Année sélectionnée non trouvée !\nVoulez vous la créer ?",
                               "Year selected non found! \n  Want to create it to you ? ",
                               "Anno selezionato non trovato! \n Volete crearla ?"};
const Texte3 annee_creee{"Année créée", "Year created.", "Anno creato."};
// Speaks of the folders of the year as a whole and does not say which of them failed.
const Texte3 annee_non_creee{"Les dossiers de cette année n'ont pas pu être créés !\n",
                             "The folders of this year could not be created!\n",
                             "Le cartelle di quest'anno non hanno potuto essere create!\n"};

// The first half of a sentence that takes the number of names kept, not the number found. With 499
// between the halves it reads "This folder holds too many names: only the first 499 are listed."
const Texte3 liste_limitee_debut{"Ce dossier contient trop de noms : seuls les ",
                                 "This folder holds too many names: only the first ",
                                 "Questa cartella contiene troppi nomi: solo i primi "};
// The space at the start separates the number from the words. French puts "premiers" after the
// number while English and Italian put their word before it, so both halves must come from the
// same language.
const Texte3 liste_limitee_fin{" premiers sont listés.\n", " are listed.\n", " sono elencati.\n"};

// Ends with a space so that the limit can follow directly; the number comes from a setting and is
// not part of the text.
const Texte3 limite_photos_debut{"Le nombre maximum de photo à afficher est paramétré à ",
                                 "The maximum number of photo to display is programmed to ",
                                 "Il numero massimo di foto ad affiggere è programmato a "};
// Starts with a line break, so the number closes the first line and the rest of the sentence
// stands on the second.
const Texte3 limite_photos_fin{"\nsur le nombre total existant dans ce classeur! ",
                               "\non the total number existing in this workbook ",
                               "\nsul numero totale che esiste in questo raccoglitore! "};
// Starts with a space because a count goes before it, as in "12 Vidéos trouvées." A count of zero
// has its own wording in aucune_video.
const Texte3 videos_trouvees{" Vidéos trouvées.", " Videos found.", " Videi trovati."};
const Texte3 aucune_video{" Aucune Vidéo trouvée.", "No Video found.", "Nessuno Video trovato."};
const Texte3 photos_trouvees{" Photos trouvées.", " Photos found.", " Foto trovate."};
const Texte3 aucune_photo{" Aucune photo trouvée", "No photo found.", "Nessuna foto trovata."};
const Texte3 fichiers_trouves{" Fichiers trouvés.", " File found.", " Schedario trovato."};
const Texte3 aucun_fichier{" Aucun fichier trouvée", "No file foundée", "Nessuno schedario trovato"};
// The singular of fichiers_trouves. Just the French differs; the English and Italian entries are
// the same in both constants.
const Texte3 fichier_trouve{" Fichier trouvée.", " File found.", " Schedario trovato."};
const Texte3 titre_fichier{"Fichier-> ", "File-> ", "Schedario-> "};
// Asks for patience in advance, because the lists are refreshed after the file is deleted.
const Texte3 question_fichier{
    "Etes vous sûre de vouloir supprimer ce fichier ? \n Si oui patientez pour l'actualisation des "
    "listes.",
    "Are you sure to want to suppress this file? \n If yes are patient for the actualization of the "
    "lists.",
    "Siete sicure di volere sopprimere questo schedario? \n Pazientate così sì per l'attualizzazione "
    "degli elenchi.\n "};
// File, video and photo each have a title that leaves room for the name and a question of their
// own, so the user sees what kind of item is about to go.
const Texte3 titre_video{"Vidéo-> ", "Video-> ", "Video-> "};
const Texte3 question_video{"Etes vous sûre de vouloir Détruire cette Vidéo?\n",
                            "Are you sure to want to Destroy this Video? \n ",
                            "Siete voi sicura di volere Distruggere questo Video? \n "};
const Texte3 titre_photo{"Photo-> ", "Photo-> ", "Foto-> "};
const Texte3 question_photo{"Etes vous sûre de vouloir Détruire cette photo?\n",
                            "Are you sure to want to Destroy this photo? \n ",
                            "Siete voi sicura di volere Distruggere questo Foto? \n "};

const Texte3 aucune_photo_droite{"Aucune photo importée dans ce classeur !\n",
                                 "No photo imported in this workbook! \n ",
                                 "Nessuna foto importata in questa collezione! \n "};
// The French is the same as in aucune_photo_droite, while the Italian uses another word for the
// workbook, so the two are not interchangeable.
const Texte3 aucune_photo_gauche{"Aucune photo importée dans ce classeur !\n",
                                 "No photo imported in this Workbook! \n ",
                                 "Nessuna foto importata in questa Raccoglitore! \n "};
// The angle of 90° and the direction are part of the wording, so a turn by another angle would
// need a new text. The warning about time is there because the duration depends on the size of the
// file.
const Texte3 question_tour_droite{
    "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la droite, cela peut prendre "
    "plusieurs secondes selon la taille du fichier?",
    "Are you sure to want to make turn this photo of 90° toward the right, can it take several seconds "
    "according to the size of the file? \n",
    "Siete sicure di volere fare girare questa foto di 90° verso la destra, ciò può prendere parecchi "
    "secondi secondo la taglia dello schedario?\n"};
const Texte3 question_tour_gauche{
    "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la gauche, cela peut prendre "
    "plusieurs secondes selon la taille du fichier?",
    "Are you sure to want to make turn this photo of 90° toward the left, can it take several seconds "
    "according to the size of the file? \n",
    "Siete sicure di volere fare girare questa foto di 90° verso la sinistra, ciò può prendere "
    "parecchi secondi secondo la taglia dello schedario?\n"};
// Promises that the file is as it was, so it fits only a failure that comes before the original is
// replaced. The colon and the line break leave the next line for the name of the file.
const Texte3 tour_impossible{"Cette photo n'a pas pu être tournée, le fichier est resté intact :\n",
                             "This photo could not be turned, its file is left as it was:\n",
                             "Questa foto non ha potuto essere girata, il file è rimasto intatto:\n"};

// Quotes the menu path to the settings, as aucun_programme and programme_non_demarre do; if those
// menus are renamed, the three texts must follow.
const Texte3 format_mov{
    "Pour lire le format vidéo (MOV) vous devez installer Quicktime ou\nVLC Média Player sur votre "
    "poste. Aller dans Outils->Paramètres\npour l'installation et la sélection d'un de ces lecteurs. "
    "\nOu voir (Demo Vidéo) sur le site pour cette installation.",
    "To read the format video (MOV) you must install Quicktime or\n VLC Media Player on your station. "
    "To go in Tools - >Paramètres\n for the installation and the selection of one of these readers.\n "
    "Or to see (Demo Video) on the site for this installation. ",
    "Per leggere il formato video (MOV) dovete installare Quicktime o\n VLC Media Player sulla vostra "
    "stazione. Andare in Attrezzo->Paramètres\n per l'installazione e la selezione di uno di questi "
    "lettori.\n O vedere (Demo Video) sul sito per questa installazione. "};
// A plain string like action_echouee, shown in English whatever the interface language.
const char* const echec_copie_video = "Failure to the registration of the file!\n";
// For a file type with no program assigned to it. When a program is assigned but does not start,
// programme_non_demarre applies and asks the user to check its path instead.
const Texte3 aucun_programme{
    "Aucun programme n'est attribué à ce type de fichier, allez\ndans Outils->Paramètres->Fichier pour "
    "en attribuer un!\n",
    "No program is assigned to this type of file, go \n in Tools -> Parameters-> File to assign one of "
    "it ! \n ",
    "Nessuno programma è attribuito a questo tipo di schedario, andate  n in Attrezzi -> Parametri -> "
    "Schedario per attribuire ne uno! \n "};
// Says that nothing was opened, so it belongs to a stop before a program is started.
const Texte3 dossier_provisoire_indisponible{
    "Le dossier provisoire n'a pas pu être préparé : rien n'a été ouvert.\n",
    "The scratch folder could not be prepared: nothing was opened.\n",
    "La cartella provvisoria non ha potuto essere preparata: niente è stato aperto.\n"};
const Texte3 programme_non_demarre{
    "Le programme de ce fichier n'a pas pu être démarré :\nvérifiez son chemin dans Outils->Paramètres.\n",
    "The program of this file could not be started:\ncheck its path in Tools->Parameters.\n",
    "Il programma di questo schedario non ha potuto essere avviato:\nverificate il suo percorso in "
    "Attrezzi->Parametri.\n"};
const Texte3 mode_standard{"Contenu du classeu en cours (Standard)",
                           "Content of the workbook in progress (Standard)",
                           "Contenuto del Raccoglitore in corso (Standard)"};
const Texte3 mode_mannequin{"Sans modèle", "Without model", "Senza modello"};

// Warns by total size and not by number of files: a few large files can take longer than many
// small ones.
const Texte3 question_import_depose{
    "Voulez vous importer tous ces fichiers dans ce classeur, car le temps d'importation dépendra du "
    "poids total des fichiers ?",
    "Want to import you all these files in this folder, because the time of import will depend on the "
    "total weight of the files ?",
    "Volete importarvi tutti questi schedari in questo raccoglitore, perché il tempo di importazione "
    "dipenderà dal peso totale degli schedari ?"};
const Texte3 question_mise_a_jour{
    "Voulez vous mettre à jour les listes de ce classeur ?\n si oui cela peut prendre quelques instants.",
    "Do you want to put up to date the list this folder? \n if yes it can take some instants. ",
    "Volete mettere aggiornati il metti in lista di questo raccoglitore? \n così sì ciò può prendere "
    "alcuni istanti. "};
const Texte3 copies_echouees_debut{"", "", ""};
// Takes the number of failed copies in front, hence the first space. The "(s)" serves for one or
// several, so no separate singular is needed as it is for the files found.
const Texte3 copies_echouees_fin{" fichier(s) n'ont pas pu être copiés dans ce classeur.\n",
                                 " file(s) could not be copied into this workbook.\n",
                                 " file non hanno potuto essere copiati in questo raccoglitore.\n"};
const Texte3 fichiers_ignores_debut{"", "", ""};
// The 3999 is written out in the text. It equals what remplit keeps at most in a table of 4000
// slots, the last one staying empty, but it does not follow taille_table_fichiers if that size
// changes.
const Texte3 fichiers_ignores_fin{
    " fichier(s) au-delà des 3999 premiers n'ont pas été importés.\n",
    " file(s) beyond the first 3999 were not imported.\n",
    " file oltre i primi 3999 non sono stati importati.\n"};

// Joins three possible causes and does not say which one met which folder. A folder that holds the
// open workbook is among them because its copy would land inside the very folder being copied.
const Texte3 dossiers_non_copies{
    "Ces dossiers n'ont pas été copiés dans ce classeur : un dossier ou un fichier du même nom y "
    "existe déjà, le dossier contient ce classeur, ou sa copie a échoué.",
    "These folders were not copied into this workbook: a folder or file of the same name is there "
    "already, the folder holds this workbook, or its copy failed.",
    "Queste cartelle non sono state copiate in questo raccoglitore: una cartella o un file dello "
    "stesso nome vi esiste già, la cartella contiene questo raccoglitore, o la sua copia è fallita."};

// Names both deletion and move, since a missing project looks the same in either case. The colon
// and line break leave room for its path below.
const Texte3 projet_disparu{"Ce projet n'existe plus, il a été supprimé ou déplacé :\n",
                            "This project no longer exists, it was deleted or moved:\n",
                            "Questo progetto non esiste più, è stato soppresso o spostato:\n"};

// The 50% is fixed in the wording, so a change to the threshold that triggers the warning must be
// repeated here in each language.
const Texte3 alerte_memoire_texte{
    "Plus de 50% de la mémoire vive disponible sur votre poste a été utilisée,Ostrel doit être "
    "initialisé afin de libérer la mémoire utilisée!\n",
    "More of 50% of the available random-access memory on your station has been used,Ostrel must be "
    "initialized in order to free the used memory! \n ",
    "Più del 50% della memoria viva disponibile sulla vostra stazione sono stati utilizzati,Ostrel deve "
    "essere inizializzata per liberare la memoria utilizzata! \n "};

}  // namespace textes_classeurs

// Use it for whole messages and for the pieces of a cut one; pieces fetched one after the other
// match as long as langue_interface does not change in between.
std::string en_langue(const Texte3& t) { return choisit(t, langue_interface); }

// Goes through titre_edition and not choisit, so a title may come out differently from what
// en_langue gives for the same entry.
std::string titre_en_langue(const Texte3& titre) { return titre_edition(titre, langue_interface); }

}  // namespace ostrel
