#include "editions/brisane15/TextesBrisane15.h"

namespace ostrel::textes_brisane15 {

const Texte3 limite_fichiers = {"Capacité de 100 fichiers maximum par collection sur cette version!",
                                "Capacity of 100 maximum files by collection on this version!",
                                "Capacità di 100 schedari massimo per collezione su questa versione!"};
const Texte3 titre_limite = {" Message de BRISANE", "Message of BRISANE ", " Messaggio di BRISANE"};
const Texte3 question_restauration = {
    "Etes vous sûre de vouloir restaurer les derniers paramètres\nenregistrés, avant la dernière fermeture de "
    "BRISANE ?\n",
    "Are you sure to want to restore the last parameters\ndone  record, before the last closing of BRISANE? \n ",
    "Siete voi sicura di volere restaurare gli ultimi parametri\nregistrati, prima dell'ultima chiusura di "
    "Brisane? \n"};
const Texte3 titre_restauration = {"Message de BRISANE", "Message of BRISANE ", "Messaggio di BRISANE"};

}  // namespace ostrel::textes_brisane15
