#pragma once
// What one build of the main program changes in the shared main window: its
// start-up, its stores' names and layouts, and the few handlers it replaces once
// the form resource is built. Each build is a thin program that hands its
// description to WinMain; the handlers never test which build they run in.
#include <cstdint>
#include <span>
#include <vector>

#include "family/Edition.h"
#include "family/HistoriqueEnvois.h"
#include "family/TextesEdition.h"
#include "shell/TextesForm1.h"
#include "shell/TextesForm2.h"
#include "shell/TextesForm7.h"

namespace ostrel {

class TForm1;
class TForm2;
class TForm7;

// The windows a build lists for its start, after its main window. None is
// made then (each opener makes its own); what one did beyond itself is done.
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
  bool accueil_montre = true;  // shown while they are made (false: made and never shown)
  const char* titre = "Ostrel v2";
  std::vector<FenetreDemarrage> fenetres = {
      FenetreDemarrage::Aide,         FenetreDemarrage::GrandeImage,     FenetreDemarrage::APropos,
      FenetreDemarrage::Reglages,     FenetreDemarrage::ImportAncien,    FenetreDemarrage::AnneesClasseurs,
      FenetreDemarrage::EnvoiVolumineux};
};

// The two steps a build may add to a window: `avant` between its form resource
// and its constructor's own steps (the controls it lacks, adds or sizes otherwise,
// read by those steps), `apres` once the constructor is done (the handlers it
// replaces, which the constructor's steps must not run).
template <class Fenetre>
struct EtapesFenetre {
  void (*avant)(Fenetre& fenetre) = nullptr;
  void (*apres)(Fenetre& fenetre) = nullptr;
};

// The build's texts beside the main window's tables.
struct TextesEditionFenetres {
  // The build's name in the message titles that name the main program.
  const char* nom_titres = nullptr;
  // Rows applied after the main window's rows of the same language.
  std::span<const LigneTexte> fenetre;
  // The main program's texts (title, state texts, message titles) this build shows otherwise.
  std::span<const TexteRemplace> remplaces;
  // Rows applied after the settings window's of the same language.
  std::span<const TexteParametre> reglages;
  // Rows applied after the about box's of the same language.
  std::span<const TexteFenetre> a_propos;
};

// The most names a build's listings keep (0: the main program's table less its last slot).
struct LimitesListes {
  int classeurs = 0;     // liste_classeurs
  int fichiers = 0;      // liste_fichiers, the mail tab's files
  int fichiers_bmp = 0;  // liste_fichiers_bmp
  int images = 0;        // liste_fichiers_images, the year folder's pictures
};

// What the build's main window holds otherwise than the main program's.
struct FormeEdition {
  LimitesListes limites = {};
  bool fichiers_deposes = true;         // FormCreate registers the window for dropped files
  int limite_fichiers_collection = 0;   // a collection's listing stops there (0: the table's size)
  const Texte3* message_limite = nullptr;        // shown when it stops there
  const Texte3* titre_limite = nullptr;
  int largeur_envois = 337, hauteur_envois = 497;  // the sent-mail panel Panel19 with its archive half closed
  bool borne_limite_pieces_jointes = true;          // the stored attachment-volume index kept within 0..2
  bool reconstruit_archive_fermeture = true;        // closing rebuilds a changed archive first
};

// One store the main window reads or writes; the window for those that keep its controls' state.
using OperationStore = void (*)(TForm1& fenetre);

// Which stores a build reads at start and writes after a language change and at
// close, and the folders its constructor makes beside them.
struct StoresEdition {
  // Read by the constructor, in order, before it applies access mode and language.
  std::vector<OperationStore> lecture;
  // Written by each language command once it has set the language.
  OperationStore langue = nullptr;
  // Written at close, in order, from the program folder.
  std::vector<OperationStore> fermeture;
  // Written again at close when the drawing saved then joined the recent projects.
  std::vector<OperationStore> recents;
  // The constructor also makes "Sauvegardes" and "Mails".
  bool dossiers_sauvegardes_mails = true;
};

// The main program's: the settings store and collection.inf at start, the
// settings store after a language change, and at close clients.inf, settings,
// collection.inf, prog.inf, stat7.fig and the sent-mail history.
StoresEdition stores_principaux();

struct DescriptionEdition {
  const char* nom;                 // the program's name, for its messages
  Edition carnet;                  // the layout of clients.inf
  const char* reglages;            // the settings store in the system folder
  // Runs once the main window is built: the handlers and texts this build replaces.
  void (*apres_ressource)(TForm1& fenetre) = nullptr;
  // Runs between the main window's form resource and its constructor's steps.
  void (*avant_construction)(TForm1& fenetre) = nullptr;
  EtapesFenetre<TForm2> reglages_fenetre = {};
  EtapesFenetre<TForm7> a_propos = {};
  TextesEditionFenetres textes = {};
  FormeEdition forme = {};
  DemarrageEdition demarrage = {};
  StoresEdition stores = stores_principaux();
  // The sent-mail history: file, byte layout, in-place or packed; nullptr: the
  // build has none, nothing reads or writes one.
  const DispositionHistorique* historique = &disposition_historique_principale();
  // The size of another build's clients.inf, whose layout is not this one's: such
  // a file is neither read nor written over (0: none).
  std::size_t clients_etranger = 0;
  // The name the original kept beside its settings store; no build reads it.
  const char* reglages_anciens = nullptr;

  // Placed controls: each row takes the place of the main window's row for the
  // same control in the language table of lefts, or is added to it.
  std::span<const LignePlace> places = {};
};

// The description of ostrel itself (editions/ostrel).
const DescriptionEdition& edition_ostrel();

// Applies the build's stores to the globals, before the main window reads them,
// and makes it the build whose steps and texts the windows take.
void applique_stores(const DescriptionEdition& description);
// The build applied last; nullptr: the main program's own windows.
const DescriptionEdition* description_active();
// Its form differences, or the main program's.
const FormeEdition& forme_edition();
// Its stores, or the main program's.
const StoresEdition& stores_edition();
// Runs each store of the list, in order.
void execute_stores(const std::vector<OperationStore>& stores, TForm1& fenetre);
// The main window built as the build says: its resource, the build's step, the
// constructor's steps, then its replaced handlers.
TForm1* cree_fenetre_principale(const DescriptionEdition& description);
// The build's main window, its replaced handlers applied, and the other windows
// it makes at start, each built whole before the next. No splash, no loop.
TForm1* cree_fenetres_demarrage(const DescriptionEdition& description);

}  // namespace ostrel
