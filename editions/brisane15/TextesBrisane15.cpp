/*
 * Holds the wording of this build's messages as constants, with no logic of its own. A Texte3
 * gives its strings in the order French, English, Italian, and the reader picks one by the
 * interface language. The include is needed for more than the type: a const at namespace scope is
 * private to its source file unless an extern declaration comes first, and the header supplies it.
 * Spaces and line breaks inside the strings are part of the displayed text and differ between
 * languages.
 */
#include "editions/brisane15/TextesBrisane15.h"

namespace ostrel::textes_brisane15 {

const Texte3 nom_vide{"Veuillez saisir un Nom valide pour cette Collection.\n",
                      "Please seize a valid Name for this Collection. \n ",
                      "Volete afferrare un Nome valido per questo collezione. \n "};
const Texte3 nom_reserve{"Nom réservé par BRISANE (collection par défaut).\n",
                         "Name reserved by BRISANE (collection by default).\n",
                         "Nome riservato da BRISANE (collezione per difetto).\n"};
// The minimum of 8 is written out in the three strings and tied to no constant here, so a change
// to the length rule must be made in them too.
const Texte3 nom_trop_court{"Veuillez saisir 8 caractères minimum pour un Nom de collection.\n",
                            "Please seize 8 characters minimum for a Name of collection. \n ",
                            "Volete afferrare 8 caratteri minimo per un Nome di collezione. \n "};
// Covers '-', '_' and '.' only; path separators and control characters have their own message,
// nom_separateur.
const Texte3 caracteres_interdits{"Les caractères '-' ,  '_' et '.' sont interdit\ndans un Nom de Collection !\n",
                                  "The characters '-' ,  '_' et '.' are forbidden\n in a Name of Collection!\n",
                                  "I caratteri '-' ,  '_' et '.' sono vietati\n in un Nome di Collezione! \n "};
// Adjacent literals are joined with nothing between them, so the space closing a piece is what
// separates two words: "de " and "contrôle" give "de contrôle". The source's '\\' shows as a
// single backslash.
const Texte3 nom_separateur{
    "Un Nom de collection est un seul nom de dossier :\nles caractères '/' et '\\' et les caractères de "
    "contrôle y sont interdits !\n",
    "A Name of collection is one folder name:\nthe characters '/' and '\\' and control characters are "
    "forbidden in it!\n",
    "Un Nome di collezione è un solo nome di cartella:\ni caratteri '/' e '\\' e i caratteri di "
    "controllo vi sono vietati!\n"};
const Texte3 nom_existe{"Il existe déjà une collection du même nom,\nveuillez saisir un nouveau Nom.\n",
                        "A collection of the same name already exists, \n please seize a new Name.\n",
                        "Esiste già una collezione dello stesso nome, \n volete afferrare un nuovo Nome.\n"};
const Texte3 dossier_non_cree{"Le dossier de cette collection n'a pas pu être créé !\n",
                              "The folder of this collection could not be created!\n",
                              "La cartella di questa collezione non ha potuto essere creata!\n"};
// The leading space in the three languages separates the words from whatever is put before them.
const Texte3 collections_creees{" Collections créées", " Collections created", " Collezioni creato"};

// This title and the next two share their French and English and differ only in Italian: " Notizia
// di", "Information di" and "Notizia di". They are not interchangeable if the displayed titles are
// to stay the same.
const Texte3 titre_information{"Information de BRISANE", "Information of BRISANE", " Notizia di BRISANE"};
const Texte3 titre_information_di{"Information de BRISANE", "Information of BRISANE", "Information di BRISANE"};
const Texte3 titre_information_notizia{"Information de BRISANE", "Information of BRISANE", "Notizia di BRISANE"};
const Texte3 titre_message{"Message de BRISANE", "Message of BRISANE", " Messaggio di BRISANE"};
// One spelling for the three languages, hence a plain string; its final space lets the name follow
// directly.
const char* const prefixe_collection = "Collection-> ";

// A copy of the title above, so it must stay below that definition: objects in one source file are
// initialised in the order they are written.
const Texte3 titre_annee_posterieure = titre_information_notizia;
const Texte3 titre_velmora{"Message de Velmora", "Message of Velmora", "Messaggio di Velmora"};

const Texte3 question_vider_destinataires{"Voulez vous supprimer l'historique des destinataires ?",
                                          "Want to suppress you the historic of the recipients ?",
                                          "Volete sopprimervi il cronostoria dei destinatari ?"};

const Texte3 format_sans_lecteur{"Lecteur vidéo non inaccessible pour ce format vidéo à cet endroit !\n",
                                 "Reader non inaccessible video for this format video to this place! \n ",
                                 "Lettore video non inaccessibile per questo formato video a questo luogo! \n "};
// Differs from titre_information_notizia by the space before the English text, so it is spelled
// out and not copied from it.
const Texte3 titre_format_sans_lecteur{"Information de BRISANE", " Information of BRISANE", "Notizia di BRISANE"};
const Texte3 archivage_reussi{"L'archivage de cette collection a été effectué avec succès !\n",
                              "The storage of this collection has been done with success! !\n",
                              "L'archiviazione di questa collezione è stata effettuata con successo !\n"};

// The figure 100 is text only: changing the limit itself leaves these three strings as they are.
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
// Same English as titre_limite, but without the leading space in French and Italian.
const Texte3 titre_restauration = {"Message de BRISANE", "Message of BRISANE ", "Messaggio di BRISANE"};

}  // namespace ostrel::textes_brisane15
