/*
 * Keeps the wording of the large-volume window in two forms: a table of captions and hints
 * addressed by component name, handed out whole by textes_form10, and separate constants for
 * messages that are used by name. Two small arrays complete the table with label positions,
 * because the translated captions differ in length. Texts and positions share one language order,
 * French, English, Italian, and must be kept in step.
 */
#include "mail/TextesForm10.h"

namespace ostrel {

namespace {

// A component takes one row for its caption and another for its hint, as SpeedButton138 does;
// SpeedButton137 has a hint alone. The names are plain strings that the compiler can't check, so
// renaming a component means changing its rows too.
const TexteForm10 lignes[] = {
    {nullptr, false, {"Ostrel expédition à gros volume", "Ostrel expedition to thick volume", "Ostrel spedizione a grosso volume"}},
    {"Label217", false, {"Expédition pièces jointe (gros volume)", "Joined Expedition pieces (thick volume)", "Spedizione locali uniti (grosso volume)"}},
    {"Label203", false, {"Poids des fichiers à expédier : ", "Weight of the files to send:", "Peso degli schedari a spedire:"}},
    {"Label221", false, {"Nombre paquet->", "Number packet ->", "Numero pacco ->"}},
    {"Label206", false, {"Poids maxi (PJ)", "Weight maxi (FBI)", "Peso maxi (PJ)"}},
    {"Label205", false, {"Fichier joint ->", "File joins ->", "Schedario unisce ->"}},
    {"Label214", false, {"Poids :", "Weight :", "Peso :"}},
    {"Label222", false, {"Cumul paquetage :", "Heap pack :", "Cumulo equipaggiamento :"}},
    {"Label226", false, {"Temps de construction :", "Construction Time :", "Tempo di costruzione :"}},
    {"Label209", false, {"Préparation...", "Preparation...", "Preparazione..."}},
    {"ComboBox14", true, {"Sélection d'un taux de compression", "Selection of a compression rate", "Selezione di un tasso di compressione "}},
    {"Label224", true, {"Qualité image", "Quality picture ", "Qualità immagine "}},
    {"CheckBox11", false, {"Compression JPG", "Compression JPG", "Compressione JPG"}},
    {"SpeedButton138", false, {"Construire", "Construct ", "Costruire "}},
    {"SpeedButton138", true, {"Construction des archive ZIP à expédier", "Construction of archives them ZIP to send ", "Costruzione dell'archivio ZIP a spedire "}},
    {"SpeedButton135", false, {"sortir", "To leave ", "Uscire "}},
    {"SpeedButton135", true, {"Fermer le module d'expédition", "Close the module of expedition ", "Chiudere il modulo di spedizione "}},
    {"SpeedButton137", true, {"Accès à l'aide", "Access to help ", "Accesso all'aiuto"}},
    {"SpeedButton13400", true, {"Ouvrir le dossier des paquets", "Open the folder of the packets", "Aprire la cartella dei pacchi"}},
    {"ListBox13", true, {"Liste des pièce jointes à expédier", "List of the coin joined to send ", "Elenco del locale unito a spedire "}},
    {"Label2", false, {"Paramètres", "Parameters", "Parametri"}},
    {"Label3", false, {"Construction", "Construction", "Costruzione"}},
};

}  // namespace

// Returns a view of the static table without copying it. The length comes from the array, so an
// added row is included without further change.
std::span<const TexteForm10> textes_form10() { return lignes; }

// Follows the length of the Label222 caption: "Heap pack :" is the shortest and gives 128, "Cumulo
// equipaggiamento :" the longest and gives 195. Rewording that caption may call for a new
// position.
const int gauche_label223[3] = {158, 128, 195};
const int gauche_label227[3] = {184, 160, 176};

namespace messages_form10 {

// Shares its name with a text of textes_courrier but has other words; using directives for both
// namespaces would make the bare name ambiguous.
const Texte3 dossier_impossible{"Le dossier de travail ne peut pas être créé : ",
                                "The work folder cannot be created: ",
                                "La cartella di lavoro non può essere creata: "};
const Texte3 paquets_impossibles{"Les paquets ne peuvent pas être écrits dans : ",
                                 "The packages cannot be written in: ",
                                 "I pacchi non possono essere scritti in: "};
const Texte3 copie_impossible{"Ce fichier n'a pas pu être copié dans le dossier de travail : ",
                              "This file could not be copied into the work folder: ",
                              "Questo schedario non è stato copiato nella cartella di lavoro: "};
const Texte3 deja_present{"This file already exists, want to replace it to you?",
                          "This file already exists, want to replace it to you?",
                          "This file already exists, want to replace it to you?"};
// Concerns one file, which is left out; the text doesn't announce the end of the whole expedition.
const Texte3 trop_gros{
    "Ce fichier dépasse le poids maximum des pièces jointes paramétrés, il ne sera pas ajouté dans cette expédition.",
    "This file passes the maximum joined piece weight selected in Parameters, he won't be added in this expedition.",
    "Questo schedario supera il peso massimo dei locali uniti selezionato in Parametri, non sarà aggiunto in questa "
    "spedizione."};
// Has a blank at both ends, to stand between a weight and whatever follows it.
const Texte3 avant_paquetage{" MB (Avant paquetage) ", " MB (Before pack) ", " MB (Prima di equipaggiamento) "};
const Texte3 date_invalide{"La date du message n'est pas une date jour/mois/année : ",
                           "The date of the message is no day/month/year date: ",
                           "La data del messaggio non è una data giorno/mese/anno: "};
// Joined with sur and succes around two numbers: 2 and 5 give "Consignment-> 2 on 5 done with
// success."
const Texte3 envoi_fait{"Envoi-> ", "Consignment-> ", "Invio -> "};
const Texte3 sur{" sur ", " on ", " su "};
const Texte3 succes{" effectué avec succès.", " done with success.", " effettuato con successo. "};

}  // namespace messages_form10

}  // namespace ostrel
