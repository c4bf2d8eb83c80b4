/*
 * Checks how the list of sent mails, liste_historique, is packed into historique.inf and read
 * back. A save copies the entries that have a recipient to consecutive slots from slot 1, adjusts
 * the last entry index to match, and leaves slot 0 empty and slot 100 as it was. A read takes slot
 * n to entry n and passes over slots without a recipient. The offsets in the raw bytes come from
 * slot and piece, so the checks do not depend on the reading code.
 */
#include "family/HistoriqueEnvois.h"

#include "shell/stores/FichierHistorique.h"

#include <filesystem>

#include "platform/win32/Files.h"
#include "tests/family/HistoriquePrincipal.h"
#include "tests/shell/stores/StoreFixture.h"

using namespace ostrel;

namespace ostrel_test {
namespace {

using namespace historique_principal;

class StoreHistorique : public StoreTest {
 protected:
  static void mail(int i, const std::string& nom) {
    ListeHistorique& h = liste_historique;
    // The date carries the entry's index, so 24/4/2015 still identifies entry 4 after it has moved
    // to another slot. attend_slot knows the slot but not the entry, and does not check the date.
    h.dates_envoi[i] = "2" + std::to_string(i) + "/4/2015";
    h.destinataires_envoi[i] = nom + "@exemple.fr";
    h.expediteurs_envoi[i] = "atelier@exemple.fr";
    h.noms_envoi[i] = "Maison " + nom;
    h.corps_envoi[i] = "Bonjour " + nom;
    h.objets_envoi[i] = "Collection " + nom;
    // The first and the last of the 260 attachment places are filled, so a wrong step or a short
    // copy shows at one end.
    h.pieces_envoi[i][0] = "C:\\Images\\" + nom + "-0.jpg";
    h.pieces_envoi[i][259] = "C:\\Images\\" + nom + "-259.jpg";
  }
  static void attend_slot(const Octets& f, int n, const std::string& nom) {
    SCOPED_TRACE("slot " + std::to_string(n));
    EXPECT_EQ(texte(f, slot(Destinataires, n)), nom + "@exemple.fr");
    EXPECT_EQ(texte(f, slot(Expediteurs, n)), "atelier@exemple.fr");
    EXPECT_EQ(texte(f, slot(Noms, n)), "Maison " + nom);
    EXPECT_EQ(texte(f, slot(Corps, n)), "Bonjour " + nom);
    EXPECT_EQ(texte(f, slot(Objets, n)), "Collection " + nom);
    EXPECT_EQ(texte(f, piece(n, 0)), "C:\\Images\\" + nom + "-0.jpg");
    EXPECT_EQ(texte(f, piece(n, 1)), "");
    EXPECT_EQ(texte(f, piece(n, 259)), "C:\\Images\\" + nom + "-259.jpg");
  }
  static void attend_vide(const Octets& f, int n) {
    SCOPED_TRACE("empty slot " + std::to_string(n));
    for (std::size_t t : {Dates, Destinataires, Expediteurs, Noms, Corps, Objets})
      EXPECT_EQ(texte(f, slot(t, n)), "");
    EXPECT_EQ(texte(f, piece(n, 0)), "");
  }
};

TEST_F(StoreHistorique, PacksTheEntriesWithARecipientFromSlot1) {
  mail(1, "anne");
  mail(2, "bruno");
  mail(4, "chloe");
  liste_historique.noms_envoi[3] = "sans destinataire";  // not an entry
  liste_historique.objets_envoi[3] = "perdu";
  sauvegarde_historique();

  const Octets f = lit(natif("historique.inf"));
  ASSERT_EQ(f.size(), Taille);
  attend_vide(f, 0);
  attend_slot(f, 1, "anne");
  attend_slot(f, 2, "bruno");
  attend_slot(f, 3, "chloe");
  // Slot 3 holds the date of entry 4, since entry 3 was passed over.
  EXPECT_EQ(texte(f, slot(Dates, 3)), "24/4/2015");
  attend_vide(f, 4);
  // The whole file is searched, because a dropped entry could have been left in another slot or
  // table.
  EXPECT_FALSE(contient(f, "perdu"));

  reinitialise_globales();
  lecture_historique();
  // After a round trip chloe is entry 3 instead of 4: the packing also renumbers the working list.
  EXPECT_EQ(liste_historique.destinataires_envoi[3], "chloe@exemple.fr");
  EXPECT_EQ(liste_historique.pieces_envoi[3][259], "C:\\Images\\chloe-259.jpg");
  EXPECT_EQ(liste_historique.noms_envoi[4], "");
  EXPECT_EQ(liste_historique.noms_envoi[0], "");
}

TEST_F(StoreHistorique, AtMost99EntriesAreWrittenAndTheReservedSlotsKeepTheirBytes) {
  Octets avant(Taille, 0);
  pose_texte(avant, slot(Destinataires, 100), "réservé");
  pose_texte(avant, piece(100, 0), "réservé aussi");
  ecrit(natif("historique.inf"), avant);
  lecture_historique();
  // There are 100 entries for 99 slots: m0 goes to slot 1, m98 to slot 99, and m99 is dropped.
  // Index 99 named m99, so it falls back to m98, whose slot is also 99.
  for (int i = 0; i < 100; ++i) mail(i, "m" + std::to_string(i));
  liste_historique.nombre_envois = 99;  // names the entry that cannot be stored
  sauvegarde_historique();

  const Octets f = lit(natif("historique.inf"));
  ASSERT_EQ(f.size(), Taille);
  attend_vide(f, 0);
  for (int n = 1; n <= 99; ++n) attend_slot(f, n, "m" + std::to_string(n - 1));
  EXPECT_FALSE(contient(f, "m99@exemple.fr"));
  EXPECT_EQ(texte(f, slot(Destinataires, 100)), "réservé");
  EXPECT_EQ(texte(f, piece(100, 0)), "réservé aussi");
  EXPECT_EQ(entier(f, 0), 99);
}

TEST_F(StoreHistorique, LastEntryIndexFollowsThePacking) {
  // The index stored is the slot of the entry named, or else of the nearest stored entry before
  // it, or else 0. With entries 1, 2 and 4 in slots 1, 2 and 3, index 4 gives 3, while index 3
  // falls back to entry 2 in slot 2.
  const struct {
    std::vector<int> entrees;
    std::int32_t index, attendu;
  } cas[] = {
      {{1, 2, 3}, 3, 3},        // stored as read
      {{1, 2, 4}, 4, 3},        // the entry it named moved to slot 3
      {{1, 2, 4}, 3, 2},        // an emptied entry: the nearest stored one before it
      {{5, 6, 7}, 3, 0},        // none before it
      {{1, 2}, 50, 2},          // past the stored slots
      {{1, 2}, 250, 2},         // beyond the list
      {{1, 2}, -4, 0},
      {{0, 1}, 0, 1},           // entry 0 goes to slot 1
      {{}, 7, 0},               // empty history
  };
  for (const auto& c : cas) {
    // Entries of the previous case would otherwise stay in the list and take slots of their own.
    reinitialise_globales();
    for (int i : c.entrees) mail(i, "e" + std::to_string(i));
    liste_historique.nombre_envois = c.index;
    sauvegarde_historique();
    EXPECT_EQ(entier(lit(natif("historique.inf")), 0), c.attendu) << "index " << c.index;
  }
}

TEST_F(StoreHistorique, MissingStoreIsCreatedAsOneZeroRecordAndReadingKeepsItsSize) {
  lecture_historique();
  EXPECT_EQ(lit(natif("historique.inf")), Octets(Taille, 0));
  lecture_historique();
  EXPECT_EQ(taille(natif("historique.inf")), static_cast<std::int64_t>(Taille));
}

TEST_F(StoreHistorique, ReadSkipsEntriesWithoutRecipientAndKeepsTheirWorkingContent) {
  Octets f(Taille, 0);
  pose_entier(f, 0, 2);
  // The bytes E9 and C9 are é and É in Windows-1252; once read, the texts have to equal the
  // ordinary literals below.
  pose_texte(f, slot(Destinataires, 2), "d\xe9sir\xe9@exemple.fr");  // an older store's text
  pose_texte(f, slot(Objets, 2), "\xc9t\xe9");
  // Slot 3 has a name but no recipient, so the read passes it over and entry 3 keeps its working
  // name.
  pose_texte(f, slot(Noms, 3), "sans destinataire");
  ecrit(natif("historique.inf"), f);
  liste_historique.noms_envoi[3] = "garde";

  lecture_historique();
  EXPECT_EQ(liste_historique.destinataires_envoi[2], "désiré@exemple.fr");
  EXPECT_EQ(liste_historique.objets_envoi[2], "Été");
  EXPECT_EQ(liste_historique.noms_envoi[3], "garde");
  EXPECT_EQ(liste_historique.nombre_envois, 2);
}

TEST_F(StoreHistorique, ShortStoreIsCompletedToOneRecord) {
  // The file ends right after recipient slot 1: the fields before that point are read, and the
  // rest of the record is added to the file.
  Octets f(Destinataires + 260 * 2, 0);
  pose_texte(f, slot(Dates, 1), "1/1/2015");
  pose_texte(f, slot(Destinataires, 1), "court@exemple.fr");
  ecrit(natif("historique.inf"), f);
  lecture_historique();
  EXPECT_EQ(liste_historique.destinataires_envoi[1], "court@exemple.fr");
  EXPECT_EQ(liste_historique.dates_envoi[1], "1/1/2015");
  EXPECT_EQ(taille(natif("historique.inf")), static_cast<std::int64_t>(Taille));
}

TEST_F(StoreHistorique, TheStartsReadingOnAWorkerReadsTheProgramFoldersStore) {
  Octets f(Taille, 0);
  pose_entier(f, 0, 1);
  pose_texte(f, slot(Destinataires, 1), "avance@exemple.fr");
  ecrit(natif("historique.inf"), f);
  // The early reading has to settle on the store's folder at this call, since the current folder
  // changes before its result is taken.
  lecture_historique_d_avance();
  // The windows made meanwhile may change the current folder.
  const std::string programme = win32::GetCurrentDir();
  std::filesystem::create_directories(natif("ailleurs"));
  ASSERT_TRUE(win32::SetCurrentDir(natif("ailleurs")));
  // Called from another folder, this must hand over the early reading and neither look for a store
  // here nor create one.
  lecture_historique();
  ASSERT_TRUE(win32::SetCurrentDir(programme));
  EXPECT_EQ(liste_historique.destinataires_envoi[1], "avance@exemple.fr");
  EXPECT_EQ(liste_historique.nombre_envois, 1);
  EXPECT_FALSE(existe(natif("ailleurs/historique.inf")));
  // A later reading (the mail tab's) reads the file as it is then.
  pose_texte(f, slot(Destinataires, 1), "ensuite@exemple.fr");
  // The early reading serves once. If it were kept, the next read would bring back avance instead
  // of ensuite.
  ecrit(natif("historique.inf"), f);
  lecture_historique();
  EXPECT_EQ(liste_historique.destinataires_envoi[1], "ensuite@exemple.fr");
}

// The working body goes to its record slot, cut as the record cuts it.
TEST_F(StoreHistorique, TheBodyIsStoredInItsSlot) {
  mail(1, "long");
  liste_historique.corps_envoi[1] = std::string(400, 'b');
  sauvegarde_historique();
  // 400 characters become 259, the last of the slot's 260 bytes being the final zero; the record
  // in memory and the file must agree.
  EXPECT_EQ(historique_envois.champ(HistoriqueEnvois::Corps, 1), std::string(259, 'b'));
  EXPECT_EQ(texte(lit(natif("historique.inf")), slot(Corps, 1)), std::string(259, 'b'));
}

}  // namespace
}  // namespace ostrel_test
