// The collection edition's sent-mail history "historique": its bytes, read and
// written in place, the cuts of its text slots and the entry a new mail takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "family/EnvoiEdition.h"
#include "family/HistoriqueEnvoisEdition.h"
#include "family/ListeHistorique.h"
#include "tests/support/FichiersTest.h"

namespace fs = std::filesystem;
using namespace ostrel;
using ostrel_test::FichiersTest;
using H = HistoriqueEnvoisEdition;

namespace {

class HistoriqueEdition : public ::testing::Test, public FichiersTest {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/ostrel-historique-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    racine = fs::path(modele);
    ::setenv("XDG_CACHE_HOME", (racine / "cache").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (racine / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (racine / "data").c_str(), 1);
    chemin = (racine / "historique").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(racine, ec);
  }
  // Reads the store into a fresh list, then writes `liste` back over it.
  bool sauve(const ListeHistorique& liste) {
    H store;
    ListeHistorique lue;
    store.lit_liste(chemin, lue);
    return store.ecrit_liste(chemin, liste, refuses);
  }

  fs::path racine;
  std::string chemin;
  CheminsRefuses refuses;
};

TEST_F(HistoriqueEdition, EachFieldLiesAtItsOffsetAndTheRecordIsWrittenWhole) {
  ListeHistorique l;
  l.nombre_envois = 3;
  l.dates_envoi[3] = "27/12/2026";
  l.destinataires_envoi[3] = "anne@exemple.fr";
  l.expediteurs_envoi[3] = "atelier@exemple.fr";
  l.noms_envoi[3] = "Atelier Lune";
  l.corps_envoi[3] = "Voici la collection d'été";
  l.objets_envoi[3] = "Collection";
  l.pieces_envoi[3][1] = "robe.jpg";
  l.pieces_envoi[3][2] = "veste.mov";
  ASSERT_TRUE(sauve(l));
  const auto o = lit(chemin);
  ASSERT_EQ(o.size(), 7064008u);
  EXPECT_EQ(entier_a(o, 0), 3);
  const struct {
    std::size_t offset;
    const char* texte;
  } champs[] = {
      {8 + 3 * 260, "27/12/2026"},
      {26008 + 3 * 260, "anne@exemple.fr"},
      {52008 + 3 * 260, "atelier@exemple.fr"},
      {78008 + 3 * 260, "Atelier Lune"},
      {104008 + 3 * 1000, "Voici la collection d'été"},
      {204008 + 3 * 1000, "Collection"},
      {304008 + (3 * 260 + 0) * 260, ""},
      {304008 + (3 * 260 + 1) * 260, "robe.jpg"},
      {304008 + (3 * 260 + 2) * 260, "veste.mov"},
      {8 + 4 * 260, ""},
  };
  for (const auto& c : champs) EXPECT_EQ(texte_a(o, c.offset), c.texte) << c.offset;

  // Read back: the same entry at the same place, with its index.
  H store;
  ListeHistorique relue;
  ASSERT_TRUE(store.lit_liste(chemin, relue));
  EXPECT_EQ(relue.nombre_envois, 3);
  for (int k = 0; k < ListeHistorique::NombreTextes; ++k) EXPECT_EQ(relue.table(k)[3], l.table(k)[3]) << k;
  EXPECT_EQ(relue.pieces_envoi[3][2], "veste.mov");
}

TEST_F(HistoriqueEdition, LongTextsAreCutToTheirSlotAtACharacterBoundary) {
  const std::string e = "é";  // two bytes
  const struct {
    int table;
    std::string texte, garde;
  } cas[] = {
      {0, std::string(300, 'a'), std::string(259, 'a')},
      {1, std::string(258, 'a') + e, std::string(258, 'a')},
      {3, std::string(257, 'b') + e, std::string(257, 'b') + e},
      {4, std::string(1500, 'c'), std::string(999, 'c')},
      {4, std::string(998, 'c') + e + "fin", std::string(998, 'c')},
      {5, std::string(997, 'd') + e + "x", std::string(997, 'd') + e},
      {5, e + e + e, e + e + e},
  };
  for (const auto& c : cas) {
    ListeHistorique l;
    l.noms_envoi[1] = "Atelier";
    l.table(c.table)[1] = c.texte;
    ASSERT_TRUE(sauve(l));
    H store;
    ListeHistorique relue;
    ASSERT_TRUE(store.lit_liste(chemin, relue));
    EXPECT_EQ(relue.table(c.table)[1], c.garde) << c.table << " " << c.texte.size();
    // The next slot of the table is untouched.
    EXPECT_EQ(relue.table(c.table)[2], "") << c.table;
  }
}

TEST_F(HistoriqueEdition, AnAttachmentNameThatDoesNotFitIsRefusedNotCut) {
  ListeHistorique l;
  l.noms_envoi[1] = "Atelier";
  const std::string trop_long(260, 'n'), juste(259, 'j');
  l.pieces_envoi[1][1] = juste;
  l.pieces_envoi[1][2] = trop_long;
  l.pieces_envoi[1][3] = "robe.jpg";
  ASSERT_TRUE(sauve(l));
  EXPECT_EQ(refuses.chemins(), std::vector<std::string>{trop_long});
  const auto o = lit(chemin);
  EXPECT_EQ(texte_a(o, 304008 + (260 + 1) * 260), juste);
  EXPECT_EQ(texte_a(o, 304008 + (260 + 2) * 260), "");
  EXPECT_EQ(texte_a(o, 304008 + (260 + 3) * 260), "robe.jpg");
}

TEST_F(HistoriqueEdition, ReadingNeverChangesTheFileSize) {
  // A longer file is read as its first record; a short one leaves the rest empty.
  std::vector<std::uint8_t> record(7064008 + 5000, 0);
  record[0] = 7;
  record[4] = 0x2a;  // reserved, written back as it was
  const std::string nom = "Atelier";
  std::copy(nom.begin(), nom.end(), record.begin() + 78008 + 7 * 260);
  record[7064008] = 9;  // the start of a copy appended after the record: never read
  const struct {
    std::size_t longueur;
    std::int32_t index;
    const char* nom7;
  } cas[] = {{7064008 + 5000, 7, "Atelier"}, {7064008, 7, "Atelier"}, {78008 + 7 * 260 + 3, 7, "Ate"}, {0, 0, ""}};
  for (const auto& c : cas) {
    ecrit(chemin, std::vector<std::uint8_t>(record.begin(), record.begin() + static_cast<long>(c.longueur)));
    H store;
    ListeHistorique l;
    ASSERT_TRUE(store.lit_liste(chemin, l));
    EXPECT_EQ(taille(chemin), static_cast<std::int64_t>(c.longueur));
    EXPECT_EQ(l.nombre_envois, c.index) << c.longueur;
    EXPECT_EQ(l.noms_envoi[7], c.nom7) << c.longueur;
    EXPECT_EQ(l.noms_envoi[8], "") << c.longueur;
    // The close writes one record again, the reserved word as it was.
    ASSERT_TRUE(store.ecrit_liste(chemin, l, refuses));
    const auto o = lit(chemin);
    EXPECT_EQ(o.size(), 7064008u);
    EXPECT_EQ(entier_a(o, 4), c.longueur >= 8 ? 0x2a : 0) << c.longueur;
  }
  // A missing store is created empty.
  fs::remove(chemin);
  H store;
  ListeHistorique l;
  ASSERT_TRUE(store.lit_liste(chemin, l));
  EXPECT_EQ(taille(chemin), 0);
}

TEST_F(HistoriqueEdition, AStoreThatCouldNotBeReadIsNeverWritten) {
  fs::create_directories(chemin);  // a folder where the store should be
  H store;
  ListeHistorique l;
  EXPECT_FALSE(store.lit_liste(chemin, l));
  l.noms_envoi[1] = "Atelier";
  EXPECT_FALSE(store.ecrit_liste(chemin, l, refuses));
  EXPECT_TRUE(fs::is_directory(chemin));
  // Nor is a store that was never read.
  fs::remove(chemin);
  H jamais_lu;
  EXPECT_FALSE(jamais_lu.ecrit_liste(chemin, l, refuses));
  EXPECT_FALSE(fs::exists(chemin));
}

TEST_F(HistoriqueEdition, ANewMailTakesTheFirstFreeEntry) {
  const struct {
    const char* cas;
    std::vector<int> noms, destinataires;
    int attendue;
  } cas[] = {
      {"new store (entry 0 is never taken)", {}, {}, 1},
      {"two kept", {1, 2}, {1, 2}, 3},
      {"a name only", {1}, {}, 2},
      {"a recipient only", {}, {1, 2}, 3},
      {"a hole", {1, 2, 4}, {1, 2, 4}, 3},
  };
  for (const auto& c : cas) {
    ListeHistorique l;
    l.noms_envoi[0] = "zero";
    for (int k : c.noms) l.noms_envoi[k] = "Atelier";
    for (int k : c.destinataires) l.destinataires_envoi[k] = "anne@exemple.fr";
    EXPECT_EQ(l.premiere_entree_libre(), c.attendue) << c.cas;
  }
  ListeHistorique pleine;
  for (int k = 1; k < ListeHistorique::NombreEntrees; ++k) pleine.destinataires_envoi[k] = "x@y.z";
  EXPECT_EQ(pleine.premiere_entree_libre(), 0);
}

TEST_F(HistoriqueEdition, TheCleanUpKeepsSenderAddressesAndTheIndex) {
  ListeHistorique l;
  l.nombre_envois = 5;
  for (int k : {0, 1, 5, 99}) {
    for (int t = 0; t < ListeHistorique::NombreTextes; ++t) l.table(t)[k] = "texte " + std::to_string(k);
    l.pieces_envoi[k][1] = "robe.jpg";
  }
  H::efface_envois(l);
  EXPECT_EQ(l.nombre_envois, 5);
  for (int k : {0, 1, 5, 99}) {
    EXPECT_EQ(l.expediteurs_envoi[k], "texte " + std::to_string(k));
    for (int t : {0, 1, 3, 4, 5}) EXPECT_EQ(l.table(t)[k], "") << t << " " << k;
    EXPECT_EQ(l.pieces_envoi[k][1], "");
  }
  // After it the next mail goes to entry 1, and the store holds the addresses.
  EXPECT_EQ(l.premiere_entree_libre(), 1);
  ASSERT_TRUE(sauve(l));
  const auto o = lit(chemin);
  EXPECT_EQ(entier_a(o, 0), 5);
  EXPECT_EQ(texte_a(o, 52008 + 5 * 260), "texte 5");
  EXPECT_EQ(texte_a(o, 78008 + 5 * 260), "");
}

// A mail recorded after a send, the store written at close and read at the
// next start: the list shows it and the recall gives it back as the slots keep it.
TEST_F(HistoriqueEdition, ARecordedMailIsRecalledAfterARestart) {
  EnvoiEdition e{"26/12/2026", "Atelier Lune", "anne@exemple.fr", "atelier@exemple.fr", "Collection",
                 std::string(1500, 'c'), {"robe.jpg", "veste.mov"}};
  {
    H store;
    ListeHistorique l;
    ASSERT_TRUE(store.lit_liste(chemin, l));
    ASSERT_EQ(enregistre_envoi_edition(l, 0, e, "27/12/2026", refuses).entree, 1);
    // A clean-up before the close keeps the address, and the next mail takes entry 1 again.
    H::efface_envois(l);
    ASSERT_EQ(enregistre_envoi_edition(l, 0, e, "28/12/2026", refuses).entree, 1);
    ASSERT_TRUE(store.ecrit_liste(chemin, l, refuses));
  }
  H store;
  ListeHistorique l;
  ASSERT_TRUE(store.lit_liste(chemin, l));
  EXPECT_EQ(l.nombre_envois, 1);
  const std::vector<LigneEnvoi> lignes = lignes_envois_edition(l);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].texte, "Atelier Lune [Expédié le 28/12/2026]");
  EXPECT_EQ(lignes[0].entree, 1);
  const EnvoiEdition r = rappel_envoi_edition(l, 1);
  EXPECT_EQ(r.corps, std::string(999, 'c'));
  EXPECT_EQ(r.expediteur, "atelier@exemple.fr");
  EXPECT_EQ(r.pieces, (std::vector<std::string>{"robe.jpg", "veste.mov"}));
}

}  // namespace
