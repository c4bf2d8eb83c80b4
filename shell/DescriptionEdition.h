#pragma once
// What one build of the main program changes in the shared main window: its
// start-up, its stores' names and layouts, and the few handlers it replaces once
// the form resource is built. Each build is a thin program that hands its
// description to WinMain; the handlers never test which build they run in.
#include <vector>

#include "family/Edition.h"
#include "family/HistoriqueEnvois.h"

namespace ostrel {

class TForm1;

// The windows a build may make at start, after its main window.
enum class FenetreDemarrage {
  Aide,               // TForm12
  GrandeImage,        // TForm13
  APropos,            // TForm7
  TransfertArchives,  // TImageForm
  AnneesClasseurs,    // TafficheForm
  Reglages,           // TForm2
  InformationArchive, // TForm5
  ImportAncien,       // TForm6
  EnvoiVolumineux,    // TForm10: its constructor empties the year's temp folder under Archives_R
};

struct DemarrageEdition {
  bool ecran_accueil = true;  // the splash TForm8 while the windows are made
  const char* titre = "Ostrel v2";
  std::vector<FenetreDemarrage> fenetres = {
      FenetreDemarrage::Aide,         FenetreDemarrage::GrandeImage,     FenetreDemarrage::APropos,
      FenetreDemarrage::Reglages,     FenetreDemarrage::ImportAncien,    FenetreDemarrage::AnneesClasseurs,
      FenetreDemarrage::EnvoiVolumineux};
};

struct DescriptionEdition {
  const char* nom;                 // the program's name, for its messages
  Edition carnet;                  // the layout of clients.inf
  const char* reglages;            // the settings store in the system folder
  // Runs once the main window is built: the handlers and texts this build replaces.
  void (*apres_ressource)(TForm1& fenetre) = nullptr;
  DemarrageEdition demarrage = {};
  // The sent-mail history: file, byte layout, in-place or packed.
  const DispositionHistorique* historique = &disposition_historique_principale();
  // The name the original kept beside its settings store; no build reads it.
  const char* reglages_anciens = nullptr;
};

// The description of ostrel itself (editions/ostrel).
const DescriptionEdition& edition_ostrel();

// Applies the build's stores to the globals, before the main window reads them.
void applique_stores(const DescriptionEdition& description);
// The build's main window, its replaced handlers applied, and the other windows
// it makes at start, each built whole before the next. No splash, no loop.
TForm1* cree_fenetres_demarrage(const DescriptionEdition& description);

}  // namespace ostrel
