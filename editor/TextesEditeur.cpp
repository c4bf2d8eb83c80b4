#include "editor/TextesEditeur.h"

namespace ostrel {

const Texte3 texte_presse_papier_vide{
    "Le presse papier est vide ou son contenu est incompatible !\n",
    "The presses paper is empty or his content is incompatible! \n ",
    "La stampa carta è vuota o il suo contenuto è incompatibile! \n "};

const Texte3 texte_presse_papier_trop_grand{
    "l'image du presse papier est trop grande, voulez vous la réduite au format de la taille de "
    "l'Ecran 470*650 ?",
    "The picture of the presses paper is too big, want yourselves the reduced to the format of "
    "the size of the screen 470*650 ?",
    "Stampa carta troppo grande, volete ingrandirvi l'immagine  per massimo la taglio dello "
    "schermo ?"};
const Texte3 titre_presse_papier_trop_grand{"Message de Ostrel", " Message of Ostrel ",
                                            " Messaggio di Velmora "};
const char* const texte_presse_papier_trop_grand_es =
    " Apriete el papel demasiado grande, quiera aumentar la imagen ? para el tamaño del máximo de "
    "la Pantalla? ";
const char* const titre_presse_papier_trop_grand_es = " mensaje de Ostrel ";

const Texte3 texte_presse_papier_refuse{
    "L'image du presse papier est trop grande pour être reçue !\n",
    "The picture of the clipboard is too big to be received! \n ",
    "L'immagine della stampa carta è troppo grande per essere ricevuta! \n "};

const Texte3 texte_presse_papier_apres_scan{
    "Le presse papier est vide ou non compatible, veuillez\n copier votre image dans le presse "
    "papier avant de sortir\nde votre session du Scannérisation.....",
    "The presses paper is empty or non compatible, veuillez\n to copy your picture in the presses "
    "paper before exit\n of your session of the Scannérisation.....",
    "La stampa carta è vuota o non compatibile, volete \n  copiare la vostra immagine nella "
    "stampa carta prima di estrarre \n  della vostra sessione dello Scanner."};
const Texte3 titre_presse_papier_apres_scan{" Message de Ostrel ", " Message of Ostrel ",
                                            " Message de Ostrel "};

const Texte3 texte_image_trop_grande{"Cette image est trop grande pour être ouverte (au plus ",
                                     "This picture is too big to be opened (at most ",
                                     "Questa immagine è troppo grande per essere aperta (al massimo "};
const Texte3 texte_image_trop_grande_fin{" pixels) :\n", " pixels):\n", " pixel):\n"};

const Texte3 texte_aucune_photo{"Aucune photo importée dans ce classeur !\n",
                                "No photo imported in this workbook! \n ",
                                "Nessuna foto importata in questa Raccoglitore! \n "};
const Texte3 texte_deja_format_a4{"Ce dessin est déjà au format A4.\n",
                                  "This drawing is already in the A4 format.\n",
                                  "Questo disegno è già al formato A4.\n"};

}  // namespace ostrel
