#include "mail/TextesForm10.h"

namespace ostrel {

namespace {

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

std::span<const TexteForm10> textes_form10() { return lignes; }

const int gauche_label223[3] = {158, 128, 195};
const int gauche_label227[3] = {184, 160, 176};

}  // namespace ostrel
