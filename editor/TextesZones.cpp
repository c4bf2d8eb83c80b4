/*
 * Supplies the wording for the zone tools: one notice, one question and three warnings about the
 * screen's colour depth. The texts are plain data in the order French, English, Italian; the tools
 * that show them decide when each applies. The header's extern declarations must come first, or
 * these constants would not be visible to other source files.
 */
#include "editor/TextesZones.h"

namespace ostrel {

// Tells the user to select a zone first; unlike the next text, it offers no way to go on without
// one.
const Texte3 texte_aucune_zone{
    "Aucune zone pour modification n'a été sélectionnée ?\nVeuillez sélectionner une Zone pour Modif... ",
    "Was no zone for modification selected ? Please select a Zone for Modif...",
    " Nessuna zona per modifica non è stata selezionata? \n  Volete selezionare una Zona per Modif..."};

// A real question: agreeing widens the effect from a zone to the entire picture.
const Texte3 texte_attenuer_tout{"Aucune zone a été définit, voulez vous\natténuer toute l'Image ?",
                                 "No zone was defined, want yourselves \n to attenuate all the picture ?",
                                 "Nessuna zona è stata definito, vi volete \n  attenuare tutta l'immagine ?"};

// The French and Italian match texte_profondeur_remplissage in the editor's messages, so a
// rewording concerns both places.
const Texte3 texte_degrades_inaccessibles{
    "Les dégradés de couleur sont inaccessibles avec la palette de couleur active de Windows. Veuillez consulter "
    "le Help de Ostrel pour la sélection de la Palette couleur 16 Bits ou 24 Bits de Windows.... ",
    "The color gradations are inaccessible  with the pallet of active color of Windows.  Please consult Help of "
    "VELMORA  for the selection for the Pallet color 16 Bits or 24 Bits for Windows... ",
    "li degradati  di colore sono inaccessibili  con la tavolozza di colore attivo di Windows. Volete consultare il "
    "Help di Ostrel  per la selezione del Tavolozza colore 16 Bit o 24 Bit di Windows...."};

// Recommends 16 bits alone, where the gradient text above names 16 or 24.
const Texte3 texte_eclaircissements_inutilisables{
    "La palette de Couleur active est insuffisante,les éclairssissements et  les 65535 couleurs de Ostrel sont "
    "inutilisables.Veuillez consulter le Help de Ostrel pour la sélection de la Palette couleur 16 Bits de "
    "Windows.... ",
    "Pallets active Color insuffisante,éclairssissements and  the 65535 colors inutilisables.Veuillez to consult "
    "Help of Ostrel  for selection for the Pallet color 16 Bits for Windows... ",
    " La tavolozza di Colore attivo è insuffisante,les Oscuramenti e  i 65535 colori di Velmora sono "
    "inutilisables.Veuillez consultare il Help di Ostrel  per la selezione del Tavolozza colore 16 Bit di "
    "Windows...."};
// Darkening twin of the previous message with the same 16-bit advice; keep the two in step.
const Texte3 texte_assombrissements_inutilisables{
    "La palette de Couleur active est insuffisante,les Assombrissements et  les 65535 couleurs de Ostrel sont "
    "inutilisables.Veuillez consulter le Help de Ostrel pour la sélection de la Palette couleur 16 Bits de "
    "Windows.... ",
    "Pallets active Color insuffisante,Darkenings and  the 65535 colors inutilisables.Veuillez to consult Help of "
    "Ostrel  for selection for the Pallet color 16 Bits for Windows... ",
    " La tavolozza di Colore attivo è insuffisante,les Oscuramenti e  i 65535 colori di Velmora sono "
    "inutilisables.Veuillez consultare il Help di Ostrel  per la selezione del Tavolozza colore 16 Bit di "
    "Windows...."};

}  // namespace ostrel
