/*
 * Holds the titles and message texts common to both library windows, as constants without logic.
 * Each gives French, English and Italian in that order, which is the order of the language numbers
 * 0, 1 and 2. Line breaks and outer spaces belong to the text and are shown as written.
 */
#include "librairies/TextesCommuns.h"

namespace lib_commun::textes {

const Texte3 titre_brisane_info{"Information de BRISANE", "Information of BRISANE", " Notizia di BRISANE"};
const Texte3 titre_brisane_message{"Message de BRISANE", "Message of BRISANE", " Messaggio di BRISANE"};
// Same French and English as the first title but another Italian wording, so the two cannot be
// merged without changing what an Italian user sees.
const Texte3 titre_brisane_reserve{"Information de BRISANE", "Information of BRISANE", "Information di BRISANE"};
// Differs from `titre_brisane_message` in its outer spaces, which matter to code that compares or
// searches titles.
const Texte3 titre_brisane_envoi{" Message de BRISANE ", "Message of BRISANE", "Messaggio di BRISANE "};
const Texte3 titre_info_velmora{"Information de VELMORA", "Information of VELMORA", "Notizia di VELMORA"};
// Asked about an archive not yet created; the next question is for one that exists and has been
// changed.
const Texte3 question_sortie{"Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
                             "Want to create you the archive before closing this window! \n ",
                             "Volete crearvi l'archivio prima di chiudere questa finestra! \n "};
const Texte3 question_modifiee{"Cette archive a été modifiée, voulez-vous sauvegarder la modification ?\n ",
                               "Has this archive been modified, do you want to protect the modification? \n ",
                               "Questo archivio è stato modificato, volete salvaguardare la modifica? \n "};
const Texte3 deja_charge{"Ce fichier a déjà été chargé dans l'archive !\n ",
                         "This file has already been charged in the archive! \n ",
                         "Questo schedario è stato incaricato già nell'archivio! \n "};
// Fits the `Reserve` verdict of `verifie_regles_nom`, given for the exact name "Utilisateur".
const Texte3 nom_reserve{"Nom réservé par BRISANE (collection par défaut).\n",
                         "Name reserved by BRISANE (collection by default).\n",
                         "Nome riservato da BRISANE (collezione per difetto).\n"};
// The 8 repeats the limit in `verifie_regles_nom`: a name of size 7 is too short, one of size 8
// passes that rule. Change both together, in all three languages.
const Texte3 nom_court{"Veuillez saisir 8 caractères minimum pour un Nom de collection.\n",
                       "Please seize 8 characters minimum for a Name of collection. \n ",
                       "Volete afferrare 8 caratteri minimo per un Nome di collezione. \n "};
// Concerns a name found already in use for the year, which the rules on the name's form cannot
// detect; that takes a look at the existing archives.
const Texte3 nom_utilise{
    "Ce Nom d'Archive est déjà utilisé pour l'année,\nen cours, veuillez en saisir un autre SVP.\n",
    "This Name of archive is already used for the year,\nin progress, please seize another SVP of it.\n",
    "Questo Nome di archivio è utilizzato già per l'anno, \n in corso, volete ne afferrare un altro SVP.\n"};
// Ends with a colon and a line break, leaving room for the file concerned to be added after it.
const Texte3 suppression_refusee{
    "Seule une archive ZIP du dossier de l'année (Archives_E) peut être supprimée ; ce fichier est laissé tel "
    "quel :\n",
    "Only a ZIP archive of the year's folder (Archives_E) can be deleted; this file is left as it is:\n",
    "Solo un archivio ZIP della cartella dell'anno (Archives_E) può essere eliminato; questo file resta com'è:\n"};
const Texte3 archive_supprimee{"L'archive sélectionnée a bien été supprimée.\n",
                               "The selected archive has been suppressed well.\n",
                               "L'archivio selezionato è stato soppresso bene.\n"};
// The 5 MB limit is only words here, so it must follow the limit the sending code tests. The text
// ends by asking whether to go on, so it needs a box with a yes and a no.
const Texte3 poids_envoi{
    "Le poids des fichiers joints est trop volumineux > 5 Mo\n(risque de blocage de l'expédition) sélectionner le format ZIP.\net/ou réduisez le nombre de fichiers à expédier.\nVoulez vous poursuivre cette expédition ?",
    "The joined file weight is too voluminous> 5 MB \ns (risk of blockage of the expedition) to select the ZIP format. \n and / or reduce the number of files to send. \n Do you want to pursue this expedition? \n",
    "Il peso degli schedari uniti è troppo voluminoso> 5 Mb \n (rischio di blocco della spedizione) selezionare il formato ZIP. \n e / o riducete il numero di schedari a spedire. \n Volete inseguire questa spedizione? \n"};
// Covers a year after the current one; a year that is allowed but cannot be found has the next
// text.
const Texte3 annee_future{
    "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou antérieure. ",
    "Posterior year at the year in progress (non accessible),\nto select the year in progress or previous. ",
    "Anno posteriore all'anno in corso (non accessibile),\nselezionare l'anno in corso o anteriore."};
const Texte3 annee_absente{"Année sélectionnée non trouvée !", "Year selected non found !",
                           "Anno selezionato non trovato !"};
// A single line without a break, fit for a window caption: `applique_langue` shows its export
// title there while `TabSheet1` is the open tab.
const Texte3 titre_export{"Volet Exportation : Création d'une Archive (ZIP)", "Shutter Export: Creation of an Archive (ZIP)",
                          "Finestra Esportazione: Creazione di un Archivio (ZIP)"};

}  // namespace lib_commun::textes
