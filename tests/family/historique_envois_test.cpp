// The main build's sent-mail history record: its six tables and the
// attachment lines of each entry at their offsets, and a body cut to its slot.
#include "family/HistoriqueEnvois.h"

#include "tests/family/HistoriquePrincipal.h"
#include "tests/family/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

using namespace historique_principal;

// Fills a history record through its setters, writes it to the fixture's folder and examines the
// raw bytes, so the layout is checked without relying on the class's own reader. The enumerators
// of HistoriqueEnvois choose a table, while the plain names such as Dates and Noms are the byte
// offsets where those tables must start.
class StoreHistorique : public DossierStoreTest {};

TEST_F(StoreHistorique, TheMainBuildsLayoutPutsEachTableAndAttachmentAtItsOffset) {
  HistoriqueEnvois h;
  EXPECT_STREQ(h.disposition().fichier, "historique.inf");
  const std::pair<HistoriqueEnvois::Table, std::size_t> tables[] = {
      {HistoriqueEnvois::Dates, Dates},   {HistoriqueEnvois::Destinataires, Destinataires},
      {HistoriqueEnvois::Expediteurs, Expediteurs}, {HistoriqueEnvois::Noms, Noms},
      {HistoriqueEnvois::Corps, Corps},   {HistoriqueEnvois::Objets, Objets}};
  // Entry 0 checks where each table starts; 1 and 99 would show a wrong distance between entries.
  for (int i : {0, 1, 99}) {
    // Each text carries its table's offset and its entry number, so one written to the wrong place
    // cannot pass for another.
    for (const auto& [t, debut] : tables) h.set_champ(t, i, std::to_string(debut) + "/" + std::to_string(i));
    ASSERT_TRUE(h.set_piece(i, 0, "C:\\Images\\" + std::to_string(i) + "-0.jpg"));
    ASSERT_TRUE(h.set_piece(i, 259, "C:\\Images\\" + std::to_string(i) + "-259.jpg"));
  }
  h.set_nombre_envois(42);
  ASSERT_TRUE(h.ecrit("historique.inf"));

  const Octets f = lit(natif("historique.inf"));
  ASSERT_EQ(f.size(), Taille);
  EXPECT_EQ(entier(f, 0), 42);
  for (int i : {0, 1, 99}) {
    SCOPED_TRACE("entry " + std::to_string(i));
    for (const auto& [t, debut] : tables)
      EXPECT_EQ(texte(f, slot(debut, i)), std::to_string(debut) + "/" + std::to_string(i));
    EXPECT_EQ(texte(f, piece(i, 0)), "C:\\Images\\" + std::to_string(i) + "-0.jpg");
    EXPECT_EQ(texte(f, piece(i, 1)), "");
    EXPECT_EQ(texte(f, piece(i, 259)), "C:\\Images\\" + std::to_string(i) + "-259.jpg");
  }

  // Emptying an entry empties its texts and attachments only.
  h.vide_entree(1);
  // These checks read the object in memory; the file written above is not written again.
  EXPECT_EQ(h.champ(HistoriqueEnvois::Noms, 1), "");
  EXPECT_EQ(h.piece(1, 259), "");
  EXPECT_EQ(h.champ(HistoriqueEnvois::Noms, 99), std::to_string(Noms) + "/99");
}

TEST_F(StoreHistorique, BodyIsStoredCutTo259Characters) {
  HistoriqueEnvois h;
  // The slot keeps 259 bytes of text, so the last 141 of these 400 are dropped.
  h.set_champ(HistoriqueEnvois::Corps, 1, std::string(400, 'b'));
  h.ecrit("historique.inf");
  EXPECT_EQ(texte(lit(natif("historique.inf")), slot(Corps, 1)), std::string(259, 'b'));
}

}  // namespace
}  // namespace ostrel_test
