/*
 * Holds the wording of the editor's messages as constants that other code shows; nothing here
 * displays a message or chooses a language. Each Texte3 is filled in the order French, English,
 * Italian, and that order must be kept because the texts carry no language mark. Spanish exists
 * for two questions, as separate plain strings. The header has to be included first: its extern
 * declarations give these const objects external linkage, and without them each would stay private
 * to this file and the other users would fail to link. Adjacent literals are joined with nothing
 * between them, so the blank between two words must stand inside one of the pieces.
 */
#include "editor/TextesEditeur.h"

namespace ostrel {

// One text covers two cases, an empty clipboard and content of a kind the editor cannot take.
const Texte3 texte_presse_papier_vide{
    "Le presse papier est vide ou son contenu est incompatible !\n",
    "The presses paper is empty or his content is incompatible! \n ",
    "La stampa carta è vuota o il suo contenuto è incompatibile! \n "};

// The size 470*650 is written into the French and English wording, so a change of the page size
// has to be carried over here by hand; the Italian names no figures.
const Texte3 texte_presse_papier_trop_grand{
    "l'image du presse papier est trop grande, voulez vous la réduite au format de la taille de "
    "l'Ecran 470*650 ?",
    "The picture of the presses paper is too big, want yourselves the reduced to the format of "
    "the size of the screen 470*650 ?",
    "Stampa carta troppo grande, volete ingrandirvi l'immagine  per massimo la taglio dello "
    "schermo ?"};
// A Texte3 is filled with three texts, so the fourth language has its own pointer. It points to a
// literal, which lasts for the whole run and must not be freed.
const char* const texte_presse_papier_trop_grand_es =
    " Apriete el papel demasiado grande, quiera aumentar la imagen ? para el tamaño del máximo de "
    "la Pantalla? ";
// Title for the Spanish question above, with a blank at either end as part of the text.
const char* const titre_presse_papier_trop_grand_es = " mensaje de Ostrel ";

// States a refusal and offers no choice, unlike the question above: reduction is proposed for a
// picture larger than the page, not for one past the program's own limit.
const Texte3 texte_presse_papier_refuse{
    "L'image du presse papier est trop grande pour être reçue !\n",
    "The picture of the clipboard is too big to be received! \n ",
    "L'immagine della stampa carta è troppo grande per essere ricevuta! \n "};

// Tells the user to copy the picture before leaving the scanning session, since the clipboard is
// looked at once the scan is over.
const Texte3 texte_presse_papier_apres_scan{
    "Le presse papier est vide ou non compatible, veuillez\n copier votre image dans le presse "
    "papier avant de sortir\nde votre session du Scannérisation.....",
    "The presses paper is empty or non compatible, veuillez\n to copy your picture in the presses "
    "paper before exit\n of your session of the Scannérisation.....",
    "La stampa carta è vuota o non compatibile, volete \n  copiare la vostra immagine nella "
    "stampa carta prima di estrarre \n  della vostra sessione dello Scanner."};

// Opening half of a sentence that is completed at run time. It ends with "(au plus " and its blank
// so that the number can follow directly; the bracket is closed by the next constant.
const Texte3 texte_image_trop_grande{"Cette image est trop grande pour être ouverte (au plus ",
                                     "This picture is too big to be opened (at most ",
                                     "Questa immagine è troppo grande per essere aperta (al massimo "};
// Begins with the blank that separates the number from its unit. With a limit of 1000, the French
// parts join as "(au plus 1000 pixels) :" and a line break, which leaves the next line free for
// more text.
const Texte3 texte_image_trop_grande_fin{" pixels) :\n", " pixels):\n", " pixel):\n"};

// Tells that the fitting has no photo to work on, as opposed to the next message, where the
// drawing needs no change.
const Texte3 texte_aucune_photo{"Aucune photo importée dans ce classeur !\n",
                                "No photo imported in this workbook! \n ",
                                "Nessuna foto importata in questa Raccoglitore! \n "};
// Not a failure: the drawing already has the wanted size.
const Texte3 texte_deja_format_a4{"Ce dessin est déjà au format A4.\n",
                                  "This drawing is already in the A4 format.\n",
                                  "Questo disegno è già al formato A4.\n"};

}  // namespace ostrel

namespace ostrel {

// Speaks of the whole window, so the user knows that the erasing is not limited to a zone.
const Texte3 texte_effacer_tout{"Etes vous sûre de vouloir effacer toute la fenêtre ?",
                                "Are you sure to want to erase the whole window ?",
                                " siete su di volere cancellare tutta la finestra ?"};
// Spanish counterpart of the question above, kept apart for the same reason as the clipboard one.
const char* const texte_effacer_tout_es = "usted está en querer el érase toda la ventana ?";
// Same wording as titre_presse_papier_trop_grand_es but a separate constant, so a change to one
// leaves the other as it was.
const char* const titre_effacer_tout_es = " mensaje de Ostrel ";

// The drawing's format rules the magnifier out, so the text proposes no remedy.
const Texte3 texte_loupe_format{"Cette fonction n'est pas disponible \npour ce Format d'image ..... ",
                                "This function is not available \nfor this picture Format ..... ",
                                "Questa funzione non è disponibile \nper questo Formato d'immagine ..... "};
// Here the user can do something about it: go back to Normal mode, then open the local magnifier.
const Texte3 texte_loupe_deja{
    "Vous êtes déjà en mode Zoom,\npour utiliser la loupe locale\nmettez vous en mode Normal...\n",
    "You are already in Zoom mode,\nto use the local magnifier\nput yourselves in Normal mode...\n",
    "Siete già in modo Zoom,\nper utilizzare la lente locale\nmettetevi in modo Normale...\n"};

// The four colour-depth messages differ in the depths they recommend, so they cannot stand in for
// one another. This one names 24 or 32 bits.
const Texte3 texte_profondeur_nuances{
    "Les dégradés de couleur sont inaccessibles avec la palette de couleur active de Windows. Veuillez "
    "consulter le Help de Ostrel pour la sélection de la Palette couleur 24 Bits ou 32 Bits de Windows.... ",
    "The color gradations are inaccessible  with the pallet of active color of Windows.  Please consult "
    "Help of VELMORA  for the selection for the Pallet color 24 Bits or 32 Bits for Windows... ",
    "li degradati  di colore sono inaccessibili  con la tavolozza di colore attivo di Windows. Volete "
    "consultare il Help di Ostrel  per la selezione del Tavolozza colore 24 Bit o 32 Bit di Windows...."};
// Recommends 24 bits alone.
const Texte3 texte_profondeur_gommage{
    "Le gommage de couleurs ne peut fonctionner correctement avec la palette de couleur active de "
    "Windows. Veuillez consulter le Help de Ostrel pour la sélection de la Palette couleur 24 Bits de "
    "Windows.... ",
    "The erasing of colors cannot work correctly with the pallet of active color of Windows.  Please "
    "consult Help of Ostrel  for the selection for the Pallet color 24 Bits for Windows... ",
    "La cancellazione dei colori non può funzionare correttamente con la tavolozza di colore attivo di "
    "Windows. Volete consultare il Help di Ostrel  per la selezione del Tavolozza colore 24 Bit di "
    "Windows...."};
// Same advice as for the colour eraser, 24 bits alone; only the function named at the start
// differs, so a rewording belongs in both.
const Texte3 texte_profondeur_modificateur{
    "Le modificateur de couleurs ne peut fonctionner correctement avec la palette de couleur active de "
    "Windows. Veuillez consulter le Help de Ostrel pour la sélection de la Palette couleur 24 Bits de "
    "Windows.... ",
    "The modifier of colors cannot work correctly with the pallet of active color of Windows.  Please "
    "consult Help of Ostrel  for the selection for the Pallet color 24 Bits for Windows... ",
    "Il modificatore dei colori non può funzionare correttamente con la tavolozza di colore attivo di "
    "Windows. Volete consultare il Help di Ostrel  per la selezione del Tavolozza colore 24 Bit di "
    "Windows...."};
// Opens like texte_profondeur_nuances but recommends 16 or 24 bits, so the two must not be merged.
const Texte3 texte_profondeur_remplissage{
    "Les dégradés de couleur sont inaccessibles avec la palette de couleur active de Windows. Veuillez "
    "consulter le Help de Ostrel pour la sélection de la Palette couleur 16 Bits ou 24 Bits de Windows.... ",
    "The color gradations are inaccessible  with the pallet of active color of Windows.  Please consult "
    "Help of Ostrel  for the selection for the Pallet color 16 Bits or 24 Bits for Windows... ",
    "li degradati  di colore sono inaccessibili  con la tavolozza di colore attivo di Windows. Volete "
    "consultare il Help di Ostrel  per la selezione del Tavolozza colore 16 Bit o 24 Bit di Windows...."};

// Three numbered steps in the order they have to be done: go to the front view, fill the zones
// with the yellow brush, return to the back view. The line breaks before the numbers are part of
// the strings; the way the source is wrapped has no effect on the display.
const Texte3 texte_pinceau_jaune{
    "Pour sélectionner une zone (vide) de la vue de face à répliquer sur la vue de derrière il faut : \n1) "
    "Passer à la vue de Face. \n2) Utiliser ce pinceau jaune destiné à cet effet, et remplir les zones "
    "désirées sur l'image de face.\n3) Une fois ces zones remplies, repasser à la vue de derrière, les zones "
    "concernées doivent être apparentes (à compléter).",
    "To select an (empty) zone of the front view to replicate on the back view you must: \n1) Go to the "
    "Front view. \n2) Use this yellow brush meant for it, and fill the wanted zones on the front picture.\n3) "
    "Once these zones are filled, go back to the back view, the zones concerned must show (to complete).",
    "Per selezionare una zona (vuota) della vista di fronte da replicare sulla vista di dietro occorre: \n1) "
    "Passare alla vista di Fronte. \n2) Utilizzare questo pennello giallo destinato a questo effetto, e "
    "riempire le zone desiderate sull'immagine di fronte.\n3) Una volta riempite queste zone, ripassare "
    "alla vista di dietro, le zone interessate devono essere apparenti (da completare)."};

// Worded for a moment before the background is loaded, while the drawing can still be kept.
const Texte3 texte_effacer_avant_fond{
    "Voulez vous effacer tout le dessin avant le \nchargement cette image de fond ?",
    "Want to erase away the whole drawing before the \n loading this picture of bottom ?",
    "Volete cancellarvi tutto il disegno prima del \n carico questa immagine di fondo ?"};

// Close to texte_presse_papier_apres_scan, but this one also names the resolutions, 300 or 600
// DPI, in all three languages.
const Texte3 texte_presse_papier_scan{
    "Le presse papier est vide ou non compatible (300 ou 600 DPI)\n copier votre image dans le presse papier "
    "avant de sortir de\nvotre session Scanning.",
    "The presses paper is empty or no compatible (300 or 600 DPI)\n of your copy your picture in the presses "
    "paper before coming\n out session of the Scanning.",
    "La stampa carta è vuota o non compatibile (300 o 600 DPI) \n copiare la vostra immagine nella stampa "
    "carta prima di uscire \n di il vostro sessione Scanning."};
// Gives the screen as the limit without figures, unlike texte_presse_papier_trop_grand; the
// Italian text is the same in both.
const Texte3 texte_presse_papier_agrandir{
    "Presse papier trop grand, voulez vous agrandir l'imagepour maximum la taille de l'Ecran ?",
    "Press too large paper, want to increase the image ? for maximum size of the Screen ? ",
    "Stampa carta troppo grande, volete ingrandirvi l'immagine  per massimo la taglio dello schermo ?"};
// States the problem on the first line and asks on the second whether to configure a scanner, so
// the caller needs an answer back.
const Texte3 texte_aucun_scanner{
    "Aucun Scanner n'est paramétré dans les programmes appelés,\nVoulez vous en paramétrer un ?",
    "No Scanner is configured in the named programs, \n Do you want to configure a  of it ?",
    "Nessuno Scanner è configurato nei programmi chiamati, \n Volete configurare ne un ?"};

// Gives the missing printer as the cause and asks nothing.
const Texte3 texte_impression_impossible{
    "L'impression n'a pas pu commencer : aucune imprimante n'est disponible.\n",
    "Printing could not start: no printer is available.\n",
    "La stampa non è potuta cominciare: nessuna stampante è disponibile.\n"};

}  // namespace ostrel
