/*
 * Turns the description of another edition into this build's by wrapping its window steps and
 * replacing its stores, start-up and form settings. The four steps found in the description are
 * kept in precedents, and each wrapper runs the kept step first, then this build's own from
 * Construction15. The stores are replaced whole, so nothing of the earlier ones is inherited.
 */
#include "editions/brisane15/StoresBrisane15.h"

#include "editions/brisane15/Construction15.h"
#include "editions/brisane15/TextesBrisane15.h"
#include "shell/TForm1.h"
#include "shell/stores/FichierClients.h"
#include "shell/stores/FichierCollect94.h"
#include "shell/stores/FichierContexte.h"
#include "shell/stores/FichierProg.h"

namespace ostrel {

namespace {

// The steps of the description this one starts from, run before this build's.
struct Precedents {
  void (*avant)(TForm1&) = nullptr;
  void (*apres)(TForm1&) = nullptr;
  void (*reglages_avant)(TForm2&) = nullptr;
  void (*reglages_apres)(TForm2&) = nullptr;
};
// The description holds plain function pointers, which cannot carry data, so the kept steps live
// at file level and serve one starting description at a time.
Precedents precedents;

// forme_brisane15 also saves the year label captions that apres_brisane15 puts back later, so the
// two steps have to be installed as a pair.
void avant_brisane15(TForm1& f) {
  if (precedents.avant) precedents.avant(f);
  forme_brisane15(f);
}

// The kept step goes first because apres_construction_brisane15 replaces click handlers and wraps
// the Timer3 handler it finds at that moment.
void apres_brisane15(TForm1& f) {
  if (precedents.apres) precedents.apres(f);
  apres_construction_brisane15(f);
}

void reglages_avant_brisane15(TForm2& r) {
  if (precedents.reglages_avant) precedents.reglages_avant(r);
  forme_reglages_brisane15(r);
}

// Last, so that this build's SpeedButton55 handler stands over one set by the kept step.
void reglages_apres_brisane15(TForm2& r) {
  if (precedents.reglages_apres) precedents.reglages_apres(r);
  variantes_reglages_brisane15(r);
}

// A lambda without captures is used for each step; what a step needs from the window comes through
// its argument, as with the display context at closing.
StoresEdition stores_brisane15() {
  StoresEdition s;
  s.lecture = {[](TForm1&) { lecture_collect94(); }};
  s.langue = [](TForm1&) { sauvegarde_collect94(); };
  // collect94.bin, then collect94_old.bin from the same image.
  s.fermeture = {[](TForm1&) { sauvegarde_clients(); }, [](TForm1&) { fermeture_collect94(); },
                 [](TForm1&) { sauvegarde_prog(); },
                 [](TForm1& f) { sauvegarde_contexte_affichage(f.contexte_affichage()); }};
  // The recent projects live in the record: both generations stay equal.
  s.recents = {[](TForm1&) { fermeture_collect94(); }};
  s.dossiers_sauvegardes_mails = false;
  return s;
}

}  // namespace

// Only avant_construction is tested to recognise a completed description, so the four steps must
// be replaced together. The caller may put its own function in apres_ressource afterwards,
// provided that function still runs the one set here.
void complete_description_brisane15(DescriptionEdition& d) {
  // Completing a description twice must not make its steps call themselves.
  if (d.avant_construction != &avant_brisane15)
    precedents = {d.avant_construction, d.apres_ressource, d.reglages_fenetre.avant, d.reglages_fenetre.apres};
  d.avant_construction = &avant_brisane15;
  d.apres_ressource = &apres_brisane15;
  d.reglages_fenetre = {&reglages_avant_brisane15, &reglages_apres_brisane15};
  d.stores = stores_brisane15();
  d.historique = nullptr;

  d.demarrage.ecran_accueil = true;
  d.demarrage.accueil_montre = false;
  d.demarrage.titre = "BRISANE v1.5";
  // Assigned as a whole: a window of the starting description that is not named here drops out of
  // the list.
  d.demarrage.fenetres = {FenetreDemarrage::Aide,          FenetreDemarrage::GrandeImage,
                          FenetreDemarrage::APropos,       FenetreDemarrage::TransfertArchives,
                          FenetreDemarrage::AnneesClasseurs, FenetreDemarrage::Reglages,
                          FenetreDemarrage::InformationArchive};

  d.forme.limites = {499, 499, 100, 101};
  // The limit of 100 files goes with the message and title set below it, which are kept as
  // addresses of the texts.
  d.forme.limite_fichiers_collection = 100;
  d.forme.message_limite = &textes_brisane15::limite_fichiers;
  d.forme.titre_limite = &textes_brisane15::titre_limite;
  d.forme.reconstruit_archive_fermeture = false;
}

}  // namespace ostrel
