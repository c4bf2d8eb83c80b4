/*
 * Describes this build to the shared shell: its start-up, its settings store, the layout of its
 * history file and the step that adapts the form. The description points to the layout, which is a
 * function static and so outlives it.
 */
#include "editions/ostrel21/EditionOstrel21.h"

#include "editions/ostrel21/PanneauEnvois.h"
#include "pellago/Pellago.h"
#include "quindel/Quindel.h"
#include "shell/AppelLibrairie.h"

namespace ostrel {

// The offsets follow from 100 entries: a text table takes 100 x 260 = 26000 bytes, so the second
// starts at 8 + 26000 = 26008. Attachments start at 156008 and take 260 x 260 = 67600 bytes per
// entry, which gives 156008 + 6760000 = 6916008.
const DispositionHistorique& disposition_historique_ostrel21() {
  static const DispositionHistorique d{"historique.inf",
                                       6916008,
                                       {8, 26008, 52008, 78008, 104008, 130008},
                                       {260, 260, 260, 260, 260, 260},
                                       156008,
                                       67600,
                                       true,
                                       // The main build's file under the same name.
                                       {disposition_historique_principale().taille}};
  return d;
}

const DescriptionEdition& edition_ostrel21() {
  static const DescriptionEdition description = [] {
    DescriptionEdition d{"ostrel", Edition::Classeur, "initialise21.bin"};
    d.demarrage.ecran_accueil = false;
    d.demarrage.titre = "Ostrel v2";
    // The large-volume window is made when the mail tab opens it.
    d.demarrage.fenetres = {FenetreDemarrage::Aide,            FenetreDemarrage::GrandeImage,
                            FenetreDemarrage::APropos,         FenetreDemarrage::TransfertArchives,
                            FenetreDemarrage::AnneesClasseurs, FenetreDemarrage::Reglages,
                            FenetreDemarrage::InformationArchive, FenetreDemarrage::ImportAncien};
    d.historique = &disposition_historique_ostrel21();
    d.reglages_anciens = "initialise21_old.bin";
    d.apres_ressource = &applique_panneau_envois;
    return d;
  }();
  // Outside the static's initialiser, so these are set again on every call.
  entrees_librairies.pellago = &::pellago;
  entrees_librairies.quindel = &::quindel;
  return description;
}

}  // namespace ostrel
