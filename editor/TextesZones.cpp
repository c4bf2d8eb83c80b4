#include "editor/TextesZones.h"

namespace ostrel {

const Texte3 texte_aucune_zone{
    "Aucune zone pour modification n'a été sélectionnée ?\nVeuillez sélectionner une Zone pour Modif... ",
    "Was no zone for modification selected ? Please select a Zone for Modif...",
    " Nessuna zona per modifica non è stata selezionata? \n  Volete selezionare una Zona per Modif..."};
const Texte3 titre_aucune_zone{" Message de Ostrel ", " Message of Ostrel ", " Messaggio di Ostrel "};

const Texte3 texte_attenuer_tout{"Aucune zone a été définit, voulez vous\natténuer toute l'Image ?",
                                 "No zone was defined, want yourselves \n to attenuate all the picture ?",
                                 "Nessuna zona è stata definito, vi volete \n  attenuare tutta l'immagine ?"};

}  // namespace ostrel
