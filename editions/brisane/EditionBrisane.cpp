/*
 * Describes the collection edition as data: one structure with the start-up windows, the layout
 * and text functions, and the limits that set it apart. The description is built on the first call
 * and shared by reference afterwards, while the library entry points are set on every call. The
 * functions it points to are called later by the code that reads the description.
 */
#include "editions/brisane/EditionBrisane.h"

#include "editions/brisane/AProposBrisane.h"
#include "editions/brisane/PanneauMailBrisane.h"
#include "editions/brisane/ReglagesBrisane.h"
#include "editions/brisane/TextesBrisane.h"
#include "editions/brisane/VariantesBrisane.h"
#include "family/CarnetClients.h"
#include "pellago/Pellago.h"
#include "quindel/Quindel.h"
#include "shell/AppelLibrairie.h"

namespace ostrel {

namespace {

// The variants go first and the mail panel second, so where both touch the same control the mail
// panel's setting stands.
void apres_ressource_brisane(TForm1& f) {
  applique_variantes_brisane(f);
  applique_panneau_mail_brisane(f);
}

}  // namespace

const DescriptionEdition& edition_brisane() {
  // A local static is initialised once, on the first call, so later callers get the same object
  // and the returned reference stays valid until the program ends.
  static const DescriptionEdition description = [] {
    DescriptionEdition d{"brisane", Edition::Collection, "initialise16.bin"};
    d.demarrage.titre = "BRISANE version 1.6";
    // No large-volume window in this edition.
    d.demarrage.fenetres = {FenetreDemarrage::Aide,     FenetreDemarrage::GrandeImage,  FenetreDemarrage::APropos,
                            FenetreDemarrage::Reglages, FenetreDemarrage::ImportAncien, FenetreDemarrage::AnneesClasseurs};
    d.historique = &disposition_historique_collection();
    d.apres_ressource = &apres_ressource_brisane;
    d.avant_construction = &forme_brisane;
    d.reglages_fenetre = {&forme_reglages_brisane, &variantes_reglages_brisane};
    d.a_propos = {&forme_a_propos_brisane, nullptr};
    d.textes = {"BRISANE", textes_brisane::lignes_fenetre(), textes_brisane::remplaces(),
                textes_brisane::lignes_reglages(), textes_a_propos_brisane()};
    d.forme.fichiers_deposes = false;
    // The about box states the same 499 files in its Label8 text; the two must change together.
    d.forme.limite_fichiers_collection = 499;
    d.forme.message_limite = &textes_brisane::limite_fichiers;
    d.forme.titre_limite = &textes_brisane::titre_limite;
    // The history controls reach 8 + 313 = 321 across and 420 + 25 = 445 down, so 329 by 457
    // leaves margins of 8 and 12.
    d.forme.largeur_envois = 329;
    d.forme.hauteur_envois = 457;
    // Settings warn about a stored volume index above 5, which the main build's clamp would hide.
    d.forme.borne_limite_pieces_jointes = false;
    // The main build's layout of clients.inf: not this edition's (the address book aside).
    d.clients_etranger = CarnetClients::TailleClasseur;
    return d;
  }();
  entrees_librairies.pellago = &::pellago;
  entrees_librairies.quindel = &::quindel;
  return description;
}

}  // namespace ostrel
