/*
 * Holds the one overlay state object and the messages, in French, English and Italian order, that
 * go with it. The plain names such as nombre_superpositions are references to members of this
 * object, so both spellings reach the same storage. The reset assigns into the object and never
 * replaces it, which keeps those references valid.
 */
#include "editor/EtatSuperpositions.h"

namespace ostrel {

EtatSuperpositions etat_superpositions;

// The start values come from the member initializers of the struct: 1 for forme_dernier_mannequin,
// 0 for nombre_superpositions, 9 for code_degrade, and empty paths. A member added there is reset
// with no change here.
void reinitialise_etat_superpositions() { etat_superpositions = EtatSuperpositions{}; }

namespace textes_superpositions {
const Texte3 question_sauve_mannequin{"Voulez vous enregistrer la modification faite sur ce mannequin ?",
                                      "Do you want to record the modification made on this model ?",
                                      "Volete registrarvi la modifica fatta su questo modello ?"};
// The 10 is written out in each language and doesn't follow MaxSuperpositions; changing the
// constant means changing these texts.
const Texte3 maximum_superpositions{"Vous avez atteint le nombre maximum de 10 dessins superposés !",
                                    "You reached the maximum number of 10 drawings superimposed !",
                                    "Avete raggiunto il numero massimo di 10 disegni sovrapposti !"};
const Texte3 deja_principal{"Ce dessin est déjà ouvert comme projet principal !",
                            "This drawing is already open like project main !",
                            "Questo disegno è già aperto come progetto principale !"};
const Texte3 question_efface_liste{
    "Etes vous sûre de vouloir effacer toute la liste \nde vêtement ajouté à cet habillage ?",
    "Are you sure to want to erase the whole list \nof garment added to this dressing ?",
    "Siete voi sicura di volere cancellare tutto l'elenco \ndi vestito aggiunto a questo dressing ?"};
const Texte3 palette_bustes{
    "L'accès et le retrait de toutes les couleurs des\nBustes sont inaccessibles avec la palette active\nde "
    "Windows. Veuillez consulter le Help de Ostrel \n pour la sélection de la Palette couleur 24 Bits de "
    "Windows.... ",
    "The access and the withdrawal of all the colors of the Bust \nare inaccessible with the pallet active of "
    "Windows. \n Please consult Help de VELMORA for the \n selection of the Pallet color 24 Bits of Windows... ",
    " L'accesso ed il ritiro di tutti i colori des\n  Busti sono inaccessibili col tavolozza active\n  di "
    "Windows. Volete consultare il Help del Velmora \n  per la selezione del Tavolozza colore 24 Bit di "
    "Windows...."};
// Each text ends in a line break, so a path appended to it starts on its own line.
const Texte3 ecriture_impossible{"Ce fichier n'a pas pu être écrit :\n", "This file could not be written:\n",
                                 "Non è stato possibile scrivere questo file:\n"};
}  // namespace textes_superpositions

}  // namespace ostrel
