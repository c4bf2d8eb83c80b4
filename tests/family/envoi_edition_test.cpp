// What the collection edition's mail tab and history window make of its
// sent-mail history: the recorded entry, the two lists and the recall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family/EnvoiEdition.h"

using namespace ostrel;

namespace {

// Records a sent mail in a ListeHistorique, lists the entries and recalls one, all in memory with
// no store file. The sample mail comes from envoi, and textes joins each listed line to its entry
// number so that one comparison checks both. Two dates are in play: the one inside the mail goes
// into the returned line, while the separate argument is the one the entry keeps. A returned entry
// of 0 means that nothing was recorded.
EnvoiEdition envoi(const std::string& nom = "Atelier Lune") {
  return {"26/12/2026", nom, "anne@exemple.fr", "atelier@exemple.fr", "Collection d'été", "Bonjour,\nvoici.",
          {"robe.jpg", "veste.mov"}};
}

std::vector<std::string> textes(const std::vector<LigneEnvoi>& l) {
  std::vector<std::string> t;
  for (const auto& x : l) t.push_back(x.texte + " @" + std::to_string(x.entree));
  return t;
}

TEST(EnvoiEdition, ASuccessfulSendTakesTheFirstFreeEntryAndWritesNoKeptOneOver) {
  ListeHistorique l;
  // Deliberately not 3, so the later check shows that the index becomes the number of the entry
  // just written and is not counted up from 7.
  l.nombre_envois = 7;
  l.noms_envoi[1] = "Un";
  l.destinataires_envoi[1] = "un@exemple.fr";
  l.destinataires_envoi[2] = "sans.nom@exemple.fr";  // sent with an empty name: kept
  l.noms_envoi[4] = "Quatre";
  // Entries 1, 2 and 4 are taken because each has a name or a recipient, which makes 3 the first
  // free one. The copy lets the end of the test compare their texts with what they were.
  const ListeHistorique avant = l;
  CheminsRefuses refuses;
  const EnvoiEnregistre e = enregistre_envoi_edition(l, 3, envoi(), "27/12/2026", refuses);
  EXPECT_EQ(e.entree, 3);
  EXPECT_EQ(e.ligne, "Atelier Lune [Expédié le 26/12/2026]");
  EXPECT_EQ(l.nombre_envois, 3);
  const EnvoiEdition r = rappel_envoi_edition(l, 3);
  EXPECT_EQ(r.date, "27/12/2026");
  EXPECT_EQ(r.nom, "Atelier Lune");
  EXPECT_EQ(r.destinataire, "anne@exemple.fr");
  EXPECT_EQ(r.expediteur, "atelier@exemple.fr");
  EXPECT_EQ(r.objet, "Collection d'été");
  EXPECT_EQ(r.corps, "Bonjour,\nvoici.");
  EXPECT_EQ(r.pieces, (std::vector<std::string>{"robe.jpg", "veste.mov"}));
  // Attachments are stored from slot 1 on, and slot 0 stays empty.
  EXPECT_EQ(l.pieces_envoi[3][0], "");
  EXPECT_EQ(l.pieces_envoi[3][1], "robe.jpg");
  for (int k : {1, 2, 4})
    for (int t = 0; t < ListeHistorique::NombreTextes; ++t) EXPECT_EQ(l.table(t)[k], avant.table(t)[k]) << k;
  EXPECT_TRUE(refuses.vide());
}

TEST(EnvoiEdition, NothingIsRecordedWhenTheListIsFullOrNoEntryIsFree) {
  ListeHistorique pleine;
  // A recipient alone marks an entry as taken. Entry 0 is left empty here, yet the list must still
  // count as full.
  for (int k = 1; k < ListeHistorique::NombreEntrees; ++k) pleine.destinataires_envoi[k] = "x@exemple.fr";
  // Two separate limits are tried: 15 lines still allow a record in entry 1, 16 lines refuse it
  // even with every entry free, and a full list refuses it with no lines at all. A refusal must
  // leave the index at 9 and return an empty line.
  const struct {
    const char* cas;
    int lignes;
    bool libre;
    int entree;
  } cas[] = {{"15 lines", 15, true, 1}, {"16 lines", 16, true, 0}, {"no free entry", 0, false, 0}};
  for (const auto& c : cas) {
    ListeHistorique l = c.libre ? ListeHistorique{} : pleine;
    l.nombre_envois = 9;
    CheminsRefuses refuses;
    const EnvoiEnregistre e = enregistre_envoi_edition(l, c.lignes, envoi(), "27/12/2026", refuses);
    EXPECT_EQ(e.entree, c.entree) << c.cas;
    EXPECT_EQ(e.ligne.empty(), c.entree == 0) << c.cas;
    EXPECT_EQ(l.nombre_envois, c.entree ? c.entree : 9) << c.cas;
    if (!c.libre) {
      EXPECT_EQ(l.noms_envoi[1], "") << c.cas;
    }
  }
}

TEST(EnvoiEdition, TextsAreCutAsTheirSlotsAndNamesThatDoNotFitAreLeftOut) {
  EnvoiEdition e = envoi("");
  e.corps = std::string(1500, 'c');
  // The é takes two bytes in UTF-8, so the text is 1000 bytes long, one more than the 999 that are
  // kept. Cutting at 999 would split the letter, so it goes whole and 998 bytes remain.
  e.objet = std::string(998, 'o') + "é";
  e.destinataire = std::string(300, 'd');
  // One byte more than the 259 that fit. A shortened name would point to another file, so it is
  // left out and reported in refuses.
  const std::string trop_long(260, 'n');
  e.pieces = {"robe.jpg", trop_long, "veste.mov"};
  ListeHistorique l;
  CheminsRefuses refuses;
  const EnvoiEnregistre r = enregistre_envoi_edition(l, 0, e, "27/12/2026", refuses);
  ASSERT_EQ(r.entree, 1);
  // A mail without a name is recorded, and its line starts with the date.
  EXPECT_EQ(r.ligne, " [Expédié le 26/12/2026]");
  EXPECT_EQ(l.corps_envoi[1], std::string(999, 'c'));
  EXPECT_EQ(l.objets_envoi[1], std::string(998, 'o'));
  EXPECT_EQ(l.destinataires_envoi[1], std::string(259, 'd'));
  EXPECT_EQ(pieces_entree(l, 1), (std::vector<std::string>{"robe.jpg", "veste.mov"}));
  // The refused name uses up no slot: robe.jpg is in slot 1 and veste.mov follows directly in slot
  // 2.
  EXPECT_EQ(l.pieces_envoi[1][2], "veste.mov");
  EXPECT_EQ(refuses.chemins(), std::vector<std::string>{trop_long});
  // Nor is it listed by name.
  EXPECT_TRUE(lignes_envois_edition(l).empty());
}

TEST(EnvoiEdition, EachLineOfTheTwoListsStandsForItsEntry) {
  ListeHistorique l;
  // Entry 0 is named too, because the two lists treat it differently: the first shows it, the
  // history window's list does not.
  for (int k : {0, 2, 5}) {
    l.noms_envoi[k] = "Nom" + std::to_string(k);
    l.dates_envoi[k] = std::to_string(k) + "/12/2026";
  }
  // An entry with a recipient but no name must appear in neither list.
  l.destinataires_envoi[3] = "sans.nom@exemple.fr";
  EXPECT_EQ(textes(lignes_envois_edition(l)),
            (std::vector<std::string>{"Nom0 [Expédié le 0/12/2026] @0", "Nom2 [Expédié le 2/12/2026] @2",
                                      "Nom5 [Expédié le 5/12/2026] @5"}));
  EXPECT_EQ(textes(lignes_historique_edition(l)),
            (std::vector<std::string>{"Nom2 [2/12/2026] @2", "Nom5 [5/12/2026] @5"}));
  // The details list every non-empty slot, slot 0 included.
  l.pieces_envoi[5][0] = "ancien.jpg";
  l.pieces_envoi[5][7] = "robe.jpg";
  l.pieces_envoi[5][259] = "dernier.pdf";
  EXPECT_EQ(pieces_entree(l, 5), (std::vector<std::string>{"ancien.jpg", "robe.jpg", "dernier.pdf"}));
  // One number below the first entry and one past the last, 99; both must give empty results, not
  // a read outside the tables.
  for (int k : {-1, 100}) {
    EXPECT_TRUE(pieces_entree(l, k).empty());
    EXPECT_EQ(rappel_envoi_edition(l, k).nom, "");
  }
}

}  // namespace
