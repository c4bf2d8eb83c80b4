/*
 * Supplies the wording that sets this edition apart from the main program, as three constant
 * tables and a set of message texts. An entry carries three texts in the order French, English,
 * Italian. Window and settings rows give the name of the component they are for, while replacement
 * rows give the address of the main program's text they stand in for. Callers reach the tables
 * through spans over static arrays, so nothing is copied or built on request. The message texts
 * are read directly: the window variants pair a body with a title for message_langue, and the
 * settings window picks its warning by the interface language.
 */
#include "editions/brisane/TextesBrisane.h"

#include "family/TextesEdition.h"

namespace ostrel::textes_brisane {

namespace {

// The second field of a window row says which text of the component is meant, so one component can
// own both an L row and a B row.
constexpr Propriete L = Propriete::Legende;
// RadioButton9 shows why the property belongs to the key: its L row is the single word
// "Collection", its B row a whole phrase about the current year, and the two rows are not even
// neighbours.
constexpr Propriete B = Propriete::Bulle;

// The first field is a lookup key, not display text. Version1 captions a display mode and speaks
// of no version, yet the name has to stay as the form spells it or the row no longer finds its
// component. Blanks at either end belong to the text shown: Positiononglet1 starts with one in
// English and Italian but not in French. Several buttons repeat the same hint, as SpeedButton62,
// SpeedButton63 and SpeedButton67 do, so a change of wording has to be made in each of those rows.
// Label11 here is the main window's label; the settings window has its own Label11, which receives
// piece_volumineuse.
const LigneTexte lignes[] = {
    {"AproposdeDax81", L, {"A propos de BRISANE", "About BRISANE", "Ha proposito di BRISANE"}},
    {"SortiedeVELMORA1", L, {"Sortie de BRISANE", "Exit of BRISANE", "Uscita di BRISANE"}},
    {"EmailVELMORA1", L, {"Site de BRISANE", "Site of BRISANE", "Sito di BRISANE"}},
    {"SpeedButton81", B, {"Sortie de BRISANE", "Exit of BRISANE ", "Uscita di BRISANE "}},
    {"Version1", L, {"Mode d'affichage des collections", "Fashion of display of the Collection ", "Moda di affissione delle collezioni"}},
    {"Collection1", L, {"Collection", "Collection", "Collezione"}},
    {"Afficherlescollectionsexistantes1", L, {"Afficher les collections existantes", "Display the existing Collections", "Affiggere le collezioni esistenti"}},
    {"Nouvellecollection1", L, {"Nouvelle collection", "New Collection", "Nuova Collezione"}},
    {"Renommerunecollection1", L, {"Renommer une collection", "Reappoint a Collection", "Rinominare una Collezione"}},
    {"Slectiondunecollection1", L, {"Sélection d'une collection", "Selection of a Collection", "Selezione di una Collezione"}},
    {"Suppressiondunecollection1", L, {"Suppression d'une collection", "Suppression of a Collection", "Soppressione di una Collezione"}},
    {"ImporterdesfichiersJPGBMP1", L, {"Importation de fichier (tous types) dans une collection", "Import of file (all types) in a Collection", "Importazione di schedario (ogni tipo) in una Collezione"}},
    {"importerunecollectionversionantrieure1", L, {"Importer une collection (version antérieure)", "Import a Collection (previous version)", "Importare una Collezione (versione anteriore)"}},
    {"Importdunelibrairie1", L, {"Importer une collection (Archive ZIP)", "Import a Collection (Archive ZIP)", "Importare una Collezione (Archivio ZIP)"}},
    {"Exporterunecollection1", L, {"Exporter une collection (Archive ZIP)", "Export a Collection (Archive ZIP)", "Esportare una Collezione (Archivio ZIP)"}},
    {"Dsarchiverunecollection1", L, {"Désarchiver une collection (Archive ZIP)", "Désarchiver a Collection (Archive ZIP)", "Désarchiver una Collezione (Archivio ZIP)"}},
    {"Archiverunecollection1", L, {"Archiver une collection (Archive ZIP)", "Archive a Collection (Archive ZIP)", "Archiviare una Collezione (Archivio ZIP)"}},
    {"Positiononglet1", L, {"Position Top, Left, Bottom, Right (onglet collection)", " Position Bip, Left, Bottom, Right (tab Collection)", " Posizione Top, Left, Bottom Right (unghia Collezione)"}},
    {"Accsauxcollections1", L, {"Accès aux collections", "Access to the Collection ", "Accesso alle collezioni"}},
    {"Renommerlacollection1", L, {"Renommer cette collection", "Reappoint this Collection ", "Rinominare questa Collezione"}},
    {"Supprimerlacollection1", L, {"Supprimer la collection", "Suppress the Collection ", "Sopprimere la Collezione"}},
    {"Label3", L, {"Nouvelle collection :", "New Collection :", "Nuova Collezione :"}},
    {"Label3", B, {"Nom de la nouvelle collection (8 caractères minimum)", "Name of the new Collection (8 characters minimum)", "Nome della nuova Collezione (8 caratteri minimo)"}},
    {"RadioButton9", L, {"Collection", "Collection", "Collezione"}},
    // The login field of the mail panel keeps its caption after a language switch.
    {"Label30", L, {"Mot Passe :", "Password :", "Parola d'ordine :"}},
    {"RadioButton9", B, {"Source : les collections de l'année en cours", "Source : the Collections of the year in progress", "Fonte : le collezioni dell'anno in corso"}},
    {"SpeedButton1", B, {"Créer la nouvelle collection", "Create the new Collection", "Creare la nuova Collezione"}},
    {"SpeedButton19", B, {"Renommer la collection sélectionnée", "Reappoint the selected Collection", "Rinominare la Collezione selezionata"}},
    {"SpeedButton1010", B, {"Importation des documents 'temp' dans la collection en cours", "Import of the documents ' temp' in the Collection in progress", "Importazione dei documenti ' temp' nella Collezione in corso"}},
    {"SpeedButton1810", B, {"Créer la nouvelle collection", "Create the new Collection", "Creare la nuova Collezione"}},
    {"Label8", L, {"Collection en cours :", "Collection in progress :", "Collezione in corso :"}},
    {"Label11", L, {"Liste des collections", "List of the Collections", "Elenco delle collezioni"}},
    {"Label72", L, {"Collection ->", "Collection ->", "Collezione ->"}},
    {"Label73", L, {"Collection ->", "Collection ->", "Collezione ->"}},
    {"Label81", L, {"Nombre de collections :", "Number of Collections :", "Numero di collezioni :"}},
    {"Label83", L, {"Les collections de l'année", "The Collections of the year", "Le collezioni dell'anno"}},
    {"Label94", L, {"Archivage d'une collection", "Storage of a Collection", "Archiviazione di una Collezione"}},
    {"Label138", L, {"Collection :", "Collection :", "Collezione :"}},
    {"Label193", L, {"Liste des collections", "List of the Collections", "Elenco delle collezioni"}},
    {"Label196", L, {"Fichiers de la collection :", "Files of the Collection :", "Schedari della Collezione :"}},
    {"RadioButton11", L, {"Ajouter les documents dans la collection en cours", "Add the documents in the Collection in progress", "Aggiungere i documenti nella Collezione in corso"}},
    {"RadioButton12", L, {"Création d'une nouvelle collection puis ajout des documents", "Creation of a new Collection then addition of the documents", "Creazione di una nuova Collezione poi aggiunta dei documenti"}},
    {"TabSheet1", L, {"Accès aux Collections", " Access to the Collection ", " Accesso alle collezioni"}},
    {"TabSheet10", L, {"-> Collection", "-> Collection ", "-> Collezione"}},
    {"TabSheet12", L, {"Les collections", "The Collections", "Le collezioni"}},
    {"ListBox1", B, {"Liste des vidéos de la collection (double clic pour lire)", "List of the videos of the Collection (double click to read)", "Elenco dei videi della Collezione (doppio clic per leggere)"}},
    {"ListBox2", B, {"Liste des collections de l'année (clic pour sélectionner)", "List of the Collections of the year (click to select)", "Elenco delle collezioni dell'anno (clic per selezionare)"}},
    {"ListBox3", B, {"Sélectionner la collection à expédier", "Select the Collection to send", "Selezionare la Collezione a spedire"}},
    {"ListBox5", B, {"Sélectionner la collection à archiver", "Select the Collection to archive", "Selezionare la Collezione ad archiviare"}},
    {"ListBox7", B, {"Liste des autres fichiers de la collection (double clic pour ouvrir)", "List of the other files of the Collection (double click to open)", "Elenco degli altri schedari della Collezione (doppio clic per aprire)"}},
    {"ScrollBox4", B, {"Vignettes des photos de la collection (double clic pour ouvrir)", "Thumbnails of the photos of the Collection (double click to open)", "Vignette delle foto della Collezione (doppio clic per aprire)"}},
    {"SpeedButton4", B, {"Afficher les collections existantes (toutes années)", "Display the existing Collections (all years)", "Affiggere le collezioni esistenti (ogni anno)"}},
    {"SpeedButton5", B, {"Supprimer la collection sélectionnée", "Suppress the selected Collection", "Sopprimere la Collezione selezionata"}},
    {"SpeedButton17", B, {"Archiver la collection en cours", "Archive the Collection in progress", "Archiviare la Collezione in corso"}},
    {"SpeedButton21", B, {"Rafraîchir la liste des collections", "Refresh the list of the Collections", "Rinfrescare l'elenco delle collezioni"}},
    {"SpeedButton31", B, {"Rafraîchir la liste des collections", "Refresh the list of the Collections", "Rinfrescare l'elenco delle collezioni"}},
    {"SpeedButton38", B, {"Renommer la collection sélectionnée", "Reappoint the selected Collection", "Rinominare la Collezione selezionata"}},
    {"SpeedButton62", B, {"Ouvrir le dossier de la collection", "Open the file of the Collection", "Aprire lo schienale della Collezione"}},
    {"SpeedButton63", B, {"Ouvrir le dossier de la collection", "Open the file of the Collection", "Aprire lo schienale della Collezione"}},
    {"SpeedButton67", B, {"Ouvrir le dossier de la collection", "Open the file of the Collection", "Aprire lo schienale della Collezione"}},
    {"SpeedButton74", B, {"Afficher les collections existantes (toutes années)", "Display the existing Collections (all years)", "Affiggere le collezioni esistenti (ogni anno)"}},
    {"SpeedButton116", B, {"Rafraîchir la liste des collections", "Refresh the list of the Collections", "Rinfrescare l'elenco delle collezioni"}},
    {"SpeedButton190", B, {"Expédier la collection par Email", "Send the Collection by Email", "Spedire la Collezione per Smalto"}},
    {"SpeedButton1820", B, {"Rafraîchir la liste des collections", "Refresh the list of the Collections", "Rinfrescare l'elenco delle collezioni"}},
    {"UpDown4", B, {"Parcourir les collections", "Browse the Collections", "Percorrere le collezioni"}},
};

// The main program's texts this edition words otherwise (its name in the message
// titles comes from the description's name).
const TexteRemplace table[] = {
    {&titre_fenetre, {"BRISANE version 1.6", "BRISANE version 1.6", "BRISANE versione 1.6"}},
    {&suffixe_classeurs, {" Collections créées", " Collections created", " Collezioni creato"}},
    {&mot_etat_fenetre, {"Aucun", "Aucun", "Aucun"}},
};

// The first row has a null name where the others name a component, so whoever walks the table must
// test the pointer before comparing or searching with it. The version number is spelled out in the
// three texts of Label6 and again in the three titles of the titre_fenetre row above. A new
// version therefore means six strings to change, or the settings window and the main window's
// title will disagree.
const TexteParametre reglages[] = {
    {nullptr, false, {"Paramètres de BRISANE", " Parameters of BRISANE ", " Parametri di BRISANE "}},
    {"Label6", false,
     {"BRISANE version 1.6 (175 types de documents)", "BRISANE version 1.6 (175 types of documents)",
      "BRISANE versione 1.6 (175 types of documents)"}},
    {"Label27", false,
     {"Listes créées à chaque rappel de collection", "Lists created to every recall of Collection",
      "Elenchi creato ad ogni richiamo di collezione"}},
    {"Label2", false,
     {"Nombre maximum d'image rappelée (par collection)", "Number maximum of picture recalled (by Collection)",
      "Numero massimo di immagine ricordata (per collezione)"}},
    {"Label24", false,
     {"Nombre maximum de fichier (par collection)", "Number maximum of file (by Collection)",
      "Numero massimo di schedario (per collezione)"}},
    {"CheckBox15", false,
     {"Vider la poubelle de BRISANE (fichiers supprimés)", "To empty the trash can of BRISANE (suppressed files)",
      "Svuotare la pattumiera di BRISANE (schedari soppressi)"}},
};

}  // namespace

// The span covers an array of static storage, so a caller may keep it for the whole run. Its
// length comes from the array, and a row added above is picked up without touching a count.
std::span<const TexteParametre> lignes_reglages() { return reglages; }
// Row order carries no grouping a caller could rely on: the Label30 row, for instance, sits
// between the two RadioButton9 rows. A lookup has to compare both the name and the property.
std::span<const LigneTexte> lignes_fenetre() { return lignes; }
// A row is recognised by the address of the text it replaces, not by its content. Two main program
// texts with the same words thus stay distinct, and rewording one of them there does not detach
// its replacement here. The window title set in forme_brisane is asked for through texte_edition
// with this same titre_fenetre.
std::span<const TexteRemplace> remplaces() { return table; }

// A const object at namespace scope has internal linkage by default. The extern declarations in
// the header, included first, give these texts external linkage; without that include the other
// sources would fail to link. This title goes with aucune_collection.
const Texte3 titre_message{"Message de BRISANE", "Message of BRISANE", "Messaggio di BRISANE"};
// Differs from titre_message by its outer blanks: one on both sides in French and one at the end
// in English and Italian. It heads the lecteur_absent message.
const Texte3 titre_message_espaces{" Message de BRISANE ", "Message of BRISANE ", "Messaggio di BRISANE "};
// Matches titre_message_espaces in French and English and differs only by the leading blank in
// Italian, so merging the two would alter the Italian title.
const Texte3 titre_limite{" Message de BRISANE ", "Message of BRISANE ", " Messaggio di BRISANE "};
// The figure 499 is typed into each of the three strings and not formatted from a constant. Should
// the cap change, these texts have to be edited along with the code that enforces it.
const Texte3 limite_fichiers{"Capacité de 499 fichiers maximum par collection sur cette version!",
                             "Capacity of 499 maximum files by collection on this version!",
                             "Capacità di 499 schedari massimo per collezione su questa versione!"};
// Shown by the menu's delete command when ListBox2 has no selected row; with a selection the
// command goes straight to SpeedButton5Click. The line breaks and the blanks around them are part
// of the message as displayed.
const Texte3 aucune_collection{"Aucune collection n'est sélectionnée dans la liste ?\n",
                               "Is no collection selected in the list? \n ",
                               "Nessuna collezione è selezionata nell'elenco? \n "};
// Shown by the click handler that applique_variantes_brisane gives SpeedButton44. The break after
// the first clause is written into the string, so the two halves stay on separate lines whatever
// the width of the message box.
const Texte3 lecteur_absent{
    "Si le lecteur souhaité n'apparaît pas dans la liste,\nFermer BRISANE puis entrer à nouveau.",
    "If the wished reader doesn't appear in the list, \nclose BRISANE then to enter all over again .",
    "Se il lettore auspicato non appare nell'elenco, \nChiudere Brisane entrare di nuovo poi."};
// avertit_volume picks the language again on each timer tick, so a visible warning follows a
// language switch. A stored limit of 5 hides the label and 6 shows it, the test being strictly
// greater.
const Texte3 piece_volumineuse{"Pièce jointe volumineuse (Risque de blocage)", "voluminous joined Piece (Risk of blockage)",
                               "Locale unito voluminoso (Rischio di blocco)"};

}  // namespace ostrel::textes_brisane
