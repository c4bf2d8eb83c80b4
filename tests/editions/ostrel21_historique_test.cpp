// The second build's historique.inf: 100 entries kept in their places.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/vcl/Vcl.h"
#include "shell/stores/FichierHistorique.h"
#include "tests/editions/Ostrel21Test.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Checks the history file of the second build across restarts, through the form and at the byte
// level. Entries are filled in liste_historique, ferme writes them out, and demarre21 reads them
// back. The offsets give the start of tables with 100 slots of 260 bytes; Pieces holds 260 lines
// of 260 bytes per entry, so 156008 + 100 x 67600 = 6916008, which is Taille.
constexpr std::size_t Taille = 6916008;
constexpr std::size_t Dates = 8, Destinataires = 26008, Noms = 78008, Objets = 130008, Pieces = 156008;
// Entry e of a table of 260-byte texts: a(Noms, 2) is 78008 + 520 = 78528.
std::size_t a(std::size_t table, int e) { return table + 260 * static_cast<std::size_t>(e); }
// Line l of entry e: ligne(2, 3) is 156008 + 135200 + 780 = 291988.
std::size_t ligne(int e, int l) { return Pieces + 67600 * static_cast<std::size_t>(e) + 260 * static_cast<std::size_t>(l); }

class HistoriqueOstrel21 : public ostrel_test::Ostrel21Test {
 protected:
  static void remplit(int e, const std::string& nom) {
    liste_historique.dates_envoi[e] = "21/12/2026";
    liste_historique.destinataires_envoi[e] = nom + "@exemple.fr";
    liste_historique.noms_envoi[e] = nom;
    liste_historique.objets_envoi[e] = "Collection " + nom;
    liste_historique.pieces_envoi[e][3] = "/images/" + nom + ".jpg";
  }
};

TEST_F(HistoriqueOstrel21, AnEntryEmptiedInTheMiddleIsWrittenBackEmptyAndTheOthersKeepTheirPlaces) {
  demarre21();
  EXPECT_EQ(taille(dossier / "historique.inf"), static_cast<std::int64_t>(Taille));
  for (int e : {1, 2, 3}) remplit(e, "client" + std::to_string(e));
  // Set by hand because remplit only fills the slots.
  liste_historique.nombre_envois = 3;
  ferme();
  demarre21();
  // Reading never changes the file's size.
  EXPECT_EQ(taille(dossier / "historique.inf"), static_cast<std::int64_t>(Taille));
  liste_historique.vide_entree(2);
  ferme();

  const auto f = lit(dossier / "historique.inf");
  ASSERT_EQ(f.size(), Taille);
  std::int32_t compte = 0;
  std::memcpy(&compte, f.data(), 4);
  // The count stays 3 with two entries left: slot 3 is still in use, and nothing is moved down to
  // fill slot 2.
  EXPECT_EQ(compte, 3);
  EXPECT_EQ(texte_a(f, a(Noms, 1)), "client1");
  EXPECT_EQ(texte_a(f, a(Noms, 2)), "");
  EXPECT_EQ(texte_a(f, a(Destinataires, 2)), "");
  EXPECT_EQ(texte_a(f, ligne(2, 3)), "");
  EXPECT_EQ(texte_a(f, a(Noms, 3)), "client3");
  EXPECT_EQ(texte_a(f, a(Destinataires, 3)), "client3@exemple.fr");
  EXPECT_EQ(texte_a(f, a(Objets, 3)), "Collection client3");
  EXPECT_EQ(texte_a(f, a(Dates, 3)), "21/12/2026");
  EXPECT_EQ(texte_a(f, ligne(3, 3)), "/images/client3.jpg");
}

TEST_F(HistoriqueOstrel21, AfterARestartTheListsRecallTheRightMailsDespiteEmptiedEntries) {
  demarre21();
  for (int e : {1, 2, 3, 4}) remplit(e, "client" + std::to_string(e));
  liste_historique.vide_entree(2);
  ferme();
  TForm1& f = demarre21();
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 3);
  // The list skips the emptied entry, so row 2 shows client4, held in slot 4. Using the row as a
  // slot number would recall the wrong mail.
  f.ComboBox13->SetItemIndex(2);
  f.ComboBox13Change(nullptr);
  EXPECT_EQ(f.Edit9->Text(), "client4");
  EXPECT_EQ(f.ComboBox8->Text(), "client4@exemple.fr");
}

TEST_F(HistoriqueOstrel21, TheMainBuildsHistoryIsNeitherReadNorWrittenOverAndTheUserIsTold) {
  std::vector<std::uint8_t> principal(17981608, 0);
  // Fifteen bytes are the address without its terminator; the zeros already in the vector end the
  // text.
  std::memcpy(principal.data() + 67608, "anne@exemple.fr", 15);
  ecrit(dossier / "historique.inf", principal);
  repondeur.ExpectMessage(
      "Message de Ostrel",
      "historique.inf est l'historique des envois d'une autre version du programme : il n'a été ni lu ni "
      "remplacé, et les mails envoyés pendant cette session n'y seront pas gardés.\nLancez cette version dans "
      "un dossier programme à elle.",
      IDOK);
  TForm1& f = demarre21();
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 0);
  ferme();
  // The whole file is compared, so a change to a single byte by the start or the close would show.
  EXPECT_EQ(lit(dossier / "historique.inf"), principal);
}

}  // namespace
