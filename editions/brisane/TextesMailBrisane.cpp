/*
 * Defines the mail panel's own texts: the question about heavy attachments, two titles and the two
 * halves of the missing file notice.
 */
#include "editions/brisane/TextesMailBrisane.h"

namespace ostrel::textes_mail_brisane {

// The body ends in a question, so the box showing it has to offer a yes or no answer.
const Texte3 trop_volumineux{
    "Le poids des fichiers joints est trop volumineux > 5 Mo\n(risque de blocage de l'expédition) sélectionner le "
    "format ZIP.\net/ou réduisez le nombre de fichiers à expédier.\nVoulez vous poursuivre cette expédition ?",
    "The joined file weight is too voluminous> 5 MB \ns (risk of blockage of the expedition) to select the ZIP "
    "format. \n and / or reduce the number of files to send. \n Do you want to pursue this expedition? \n",
    "Il peso degli schedari uniti è troppo voluminoso> 5 Mb \n (rischio di blocco della spedizione) selezionare il "
    "formato ZIP. \n e / o riducete il numero di schedari a spedire. \n Volete inseguire questa spedizione? \n"};
// Only the French text is the same as in titre_brisane.
const Texte3 titre_volumineux{" Message de BRISANE ", "Message of BRISANE", "Messaggio di BRISANE "};
const Texte3 titre_brisane{" Message de BRISANE ", "Message of BRISANE ", " Messaggio di BRISANE "};
const char* const fichier_attache = "Fichier attaché";
// Neither half carries a blank, so the code joining them around the file name has to supply the
// separators.
const char* const non_trouve = "non trouvé";

}  // namespace ostrel::textes_mail_brisane
