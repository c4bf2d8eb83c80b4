#include "editions/brisane/EditionBrisane.h"

#include "editions/brisane/PanneauMailBrisane.h"
#include "editions/brisane/VariantesBrisane.h"
#include "pellago/Pellago.h"
#include "quindel/Quindel.h"
#include "shell/AppelLibrairie.h"

namespace ostrel {

namespace {

void apres_ressource_brisane(TForm1& f) {
  applique_variantes_brisane(f);
  applique_panneau_mail_brisane(f);
}

}  // namespace

const DescriptionEdition& edition_brisane() {
  static const DescriptionEdition description = [] {
    DescriptionEdition d{"brisane", Edition::Collection, "initialise16.bin"};
    d.demarrage.titre = "BRISANE version 1.6";
    // No large-volume window in this edition.
    d.demarrage.fenetres = {FenetreDemarrage::Aide,     FenetreDemarrage::GrandeImage,  FenetreDemarrage::APropos,
                            FenetreDemarrage::Reglages, FenetreDemarrage::ImportAncien, FenetreDemarrage::AnneesClasseurs};
    d.historique = &disposition_historique_collection();
    d.apres_ressource = &apres_ressource_brisane;
    return d;
  }();
  entrees_librairies.pellago = &::pellago;
  entrees_librairies.quindel = &::quindel;
  return description;
}

}  // namespace ostrel
