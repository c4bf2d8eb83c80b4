// Paths that do not fit their store field are refused with a message, never cut.
#include <functional>
#include <string>

#include "shell/AppelLibrairie.h"
#include "family/BlocProgrammes.h"
#include "family/CarnetClients.h"
#include "family/DonneesEchange.h"
#include "family/HistoriqueEnvois.h"
#include "family/ListesCollection.h"
#include "family/ReglagesSysteme.h"
#include "shell/stores/FichierClients.h"
#include "shell/stores/FichierCollection.h"
#include "shell/stores/FichierDonnees.h"
#include "shell/stores/FichierHistorique.h"
#include "shell/stores/FichierProg.h"
#include "shell/stores/FichierReglages.h"
#include "tests/shell/stores/StoreFixture.h"
#include "tests/support/ScriptedResponder.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

// 263 bytes: four more than a 260-byte field holds.
const std::string trop_long = "C:\\Collections\\" + std::string(244, 'r') + ".bmp";

// Builds the whole French message for one refused path, final line break included, because the
// responder is given the exact text to expect.
std::string refus_fr(const std::string& store, const std::string& chemin) {
  return "Chemin trop long pour être enregistré dans " + store +
         " : il n'a pas été enregistré.\nRaccourcissez le nom du dossier ou du fichier :\n" + chemin + "\n";
}

class StoreChemins : public StoreTest {};

// Each row first saves a short path to get a known file, then tries the long one and expects the
// same bytes. The two clients.inf rows cover two different fields of one store.
TEST_F(StoreChemins, AnOverLongPathIsRefusedWithAMessageAndTheStoreKeepsItsBytes) {
  const struct {
    const char* store;
    std::function<void(const std::string&)> pose;
    std::function<void()> sauve;
  } cas[] = {
      {"collection.inf", [](const std::string& c) { projets_recents[3] = c; }, [] { sauvegarde_collection(); }},
      {"initialise22.bin", [](const std::string& c) { projets_recents[3] = c; },
       [] { sauvegarde_reglages_systeme(); }},
      {"prog.inf", [](const std::string& c) { programmes_appeles[0] = c; }, [] { sauvegarde_prog(); }},
      {"clients.inf", [](const std::string& c) { chemin_vlc = c; }, [] { sauvegarde_clients(); }},
      {"clients.inf", [](const std::string& c) { programmes_par_type[4] = c; }, [] { sauvegarde_clients(); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.store);
    // Clears what the previous row left. Otherwise the long chemin_vlc of the fourth row would
    // still be set when the fifth saves its short path, and that save would be refused too.
    reinitialise_globales();
    // The system settings are kept in the configuration folder, while the other stores are found
    // by their bare name.
    const std::string fichier = std::string(c.store) == "initialise22.bin" ? reglages() : natif(c.store);
    c.pose("C:\\Collections\\court.bmp");
    c.sauve();
    const Octets avant = lit(fichier);
    // Proves that the field under test reaches the file; without this, unchanged bytes after the
    // refusal would mean nothing.
    ASSERT_TRUE(contient(avant, "C:\\Collections\\court.bmp"));

    c.pose(trop_long);
    ScriptedResponder repondeur;
    repondeur.ExpectMessage("Message de Ostrel", refus_fr(c.store, trop_long), IDOK);
    c.sauve();
    EXPECT_EQ(repondeur.Pending(), 0u);
    // Compares the complete file, so neither a cut path nor a partial rewrite can pass.
    EXPECT_EQ(lit(fichier), avant);
  }
}

TEST_F(StoreChemins, AnAttachmentThatDoesNotFitIsLeftOutOfTheHistoryNotCut) {
  liste_historique.destinataires_envoi[0] = "anne@exemple.fr";
  liste_historique.pieces_envoi[0][0] = "C:\\Images\\robe.jpg";
  liste_historique.pieces_envoi[0][1] = trop_long;
  liste_historique.destinataires_envoi[1] = "paul@exemple.fr";
  liste_historique.pieces_envoi[1][0] = trop_long;  // named once in the message
  ScriptedResponder repondeur;
  repondeur.ExpectMessage("Message de Ostrel", refus_fr("historique.inf", trop_long), IDOK);
  sauvegarde_historique();
  EXPECT_EQ(repondeur.Pending(), 0u);
  const Octets f = lit(natif("historique.inf"));
  const auto& d = disposition_historique_principale();
  // The first entry in memory is stored in slot 1, not slot 0. One slot of attachments takes 67600
  // bytes, which is 260 fields of 260 bytes, so the second entry starts at 2 * 67600.
  const std::size_t pieces = d.pieces + 67600;  // the entry's stored slot 1
  EXPECT_EQ(texte(f, pieces), "C:\\Images\\robe.jpg");
  // The refused attachment leaves its field empty, while the one before it and both recipients'
  // entries are still saved.
  EXPECT_EQ(texte(f, pieces + 260), "");
  EXPECT_EQ(texte(f, d.pieces + 2 * 67600), "");
  EXPECT_EQ(texte(f, d.tables[HistoriqueEnvois::Destinataires] + 2 * 260), "paul@exemple.fr");
  // Looks for the first 200 bytes rather than all 263, because a path cut to fit its field would
  // not contain the full text but would contain this beginning.
  EXPECT_FALSE(contient(f, trop_long.substr(0, 200)));
}

TEST_F(StoreChemins, TheMessageSpeaksTheInterfaceLanguageAndNamesEveryPath) {
  const struct {
    std::int32_t langue;
    std::string titre, texte;
  } cas[] = {
      {1, "Message of Ostrel",
       "Path too long to be saved in collection.inf: it was not saved.\nShorten the name of the folder or of the "
       "file:\n" + trop_long + "\n" + trop_long + "x\n"},
      {2, "Messaggio di Ostrel",
       "Percorso troppo lungo per essere registrato in collection.inf: non è stato registrato.\nAccorciate il "
       "nome della cartella o del file:\n" + trop_long + "\n" + trop_long + "x\n"},
  };
  for (const auto& c : cas) {
    reinitialise_globales();
    langue_interface = c.langue;
    projets_recents[1] = trop_long;
    // The added letter makes the two paths differ, since a path refused twice is named once. Both
    // must appear, in the order of their slots.
    projets_recents[2] = trop_long + "x";
    ScriptedResponder repondeur;
    repondeur.ExpectMessage(c.titre, c.texte, IDOK);
    sauvegarde_collection();
    EXPECT_EQ(repondeur.Pending(), 0u);
  }
}

// The length that counts is that of the stored Windows-1252 text, not of the UTF-8 text held in
// memory.
TEST_F(StoreChemins, AnOlderStoresPathLongerInUtf8ComesBackByteForByte) {
  // 259 characters with accents, in Windows-1252 as the original platform wrote them.
  std::string ancien = "C:\\Collections\\";
  while (ancien.size() < 255) ancien += "\xe9t\xe9";
  // The prefix has 15 bytes and 80 groups of 3 bring it to 255, so with the extension it is 259
  // bytes, the most a 260-byte field holds with its closing zero. Its 160 accented letters take
  // two bytes each in UTF-8, which makes 419.
  ancien = ancien.substr(0, 255) + ".bmp";
  Octets f(56260, 0);
  // The field at offset 0 is read into projets_recents[1], so stored position and index differ by
  // one.
  pose_texte(f, 0, ancien);
  ecrit(natif("collection.inf"), f);
  lecture_collection();
  ASSERT_GT(projets_recents[1].size(), 259u);  // longer in UTF-8
  sauvegarde_collection();                      // no message, nothing cut
  EXPECT_EQ(texte(lit(natif("collection.inf")), 0), ancien);
}

// A valid path is saved first so that there is a record to compare. The refused call must neither
// run the callback nor touch that record.
TEST_F(StoreChemins, TheLibraryIsNotCalledWithAPathTheRecordCannotHold) {
  donnees_echange.set_chemin("C:\\Dessins\\ancien.bmp");
  sauvegarde_donnees();
  const Octets avant = lit(natif("donnees.inf"));
  ScriptedResponder repondeur;
  repondeur.ExpectMessage("Message de Ostrel", refus_fr("donnees.inf", trop_long), IDOK);
  bool appelee = false;
  appel_librairie(mode_export_dessin, trop_long, [&](int) { appelee = true; });
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(appelee);
  EXPECT_EQ(lit(natif("donnees.inf")), avant);
}

}  // namespace
}  // namespace ostrel_test
