// The collection edition's sent-mail history in the main window: the lists it
// fills, the history window and its details, the clean-up, and a store that
// could not be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/editions/BrisaneTest.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// The tests write a "historique" file by hand or let the program make one, start the window on it,
// and compare the lists, the global liste_historique and the file after the close.
class HistoriqueBrisane : public ostrel_test::BrisaneTest {
 protected:
  // Null when the window has no component of that name or when it is of another type. It looks in
  // the current window, so after a restart it finds the new one's components.
  template <class T>
  T* c(const char* nom) {
    return dynamic_cast<T*>(fenetre->FindComponent(nom));
  }

  // A store with entries 0, 2 and 5 (entry 0 never listed by the window), the index at 5.
  void ecrit_store() {
    // The size follows from the layout: 100 entries of 67600 bytes of attachments after offset
    // 304008 give 304008 + 6760000 = 7064008. The smaller fields also have 100 places each, for
    // example 8 + 100 * 260 = 26008.
    std::vector<std::uint8_t> r(7064008, 0);
    // Copies no terminator; the zero-filled record ends each text.
    auto pose = [&r](std::size_t offset, const std::string& t) {
      std::copy(t.begin(), t.end(), r.begin() + static_cast<long>(offset));
    };
    r[0] = 5;
    for (int e : {0, 2, 5}) {
      const std::string n = std::to_string(e);
      pose(8 + 260 * e, n + "/12/2026");
      pose(26008 + 260 * e, "client" + n + "@exemple.fr");
      pose(52008 + 260 * e, "atelier" + n + "@exemple.fr");
      pose(78008 + 260 * e, "Atelier " + n);
      pose(104008 + 1000 * e, "corps " + n);
      pose(204008 + 1000 * e, "objet " + n);
      // Attachment slot 0 stays empty and the paths begin at slot 1. For entry 5 the first path
      // lies at 304008 + 338000 + 260 = 642268.
      pose(304008 + 67600 * static_cast<std::size_t>(e) + 260, "/photos/robe" + n + ".jpg");
      pose(304008 + 67600 * static_cast<std::size_t>(e) + 520, "/photos/jupe" + n + ".jpg");
    }
    ecrit(dossier / "historique", r);
  }

  std::vector<std::string> lignes(TStrings* items) {
    std::vector<std::string> v;
    for (int i = 0; i < items->Count(); ++i) v.push_back(items->Strings(i));
    return v;
  }
};

TEST_F(HistoriqueBrisane, TheSentListAndTheHistoryWindowShowTheStoredEntries) {
  ecrit_store();
  TForm1& f = demarre_brisane();
  // The sent list shows entry 0 as well, while the history window below leaves it out: three lines
  // here, two there.
  EXPECT_EQ(lignes(f.ComboBox13->Items()),
            (std::vector<std::string>{"Atelier 0 [Expédié le 0/12/2026]", "Atelier 2 [Expédié le 2/12/2026]",
                                      "Atelier 5 [Expédié le 5/12/2026]"}));
  c<TSpeedButton>("SpeedButton2101")->Click();
  auto* panneau = c<TPanel>("Panel19");
  EXPECT_TRUE(panneau->Visible());
  EXPECT_EQ(panneau->Width(), 329);
  EXPECT_EQ(panneau->Height(), 457);
  auto* liste = c<TListBox>("ListBox11");
  EXPECT_EQ(lignes(liste->Items()), (std::vector<std::string>{"Atelier 2 [2/12/2026]", "Atelier 5 [5/12/2026]"}));
  EXPECT_EQ(c<TLabel>("Label175")->Caption(), "2 Message (s) expédié (s)");
  liste->SetItemIndex(1);
  f.ListBox11Click(nullptr);
  EXPECT_EQ(c<TLabel>("Label182")->Caption(), "5/12/2026");
  EXPECT_EQ(c<TLabel>("Label180")->Caption(), "Atelier 5");
  EXPECT_EQ(c<TLabel>("Label181")->Caption(), "objet 5");
  EXPECT_EQ(lignes(c<TListBox>("ListBox12")->Items()),
            (std::vector<std::string>{"/photos/robe5.jpg", "/photos/jupe5.jpg"}));
  EXPECT_EQ(c<TLabel>("Label179")->Caption(), "2 Pièce (s) jointe (s)");
  // "Rappeler" puts entry 5 back into the mail tab, its sender address too.
  c<TSpeedButton>("SpeedButton112")->Click();
  EXPECT_EQ(f.ComboBox11->Text(), "atelier5@exemple.fr");
  EXPECT_EQ(f.Memo4->Text(), "corps 5");
  EXPECT_EQ(f.CheckListBox2->Items()->Count(), 2);
  EXPECT_TRUE(f.CheckListBox2->Checked(1));
  // Both buttons close the panel, so it is opened again before each one.
  for (const char* fermer : {"SpeedButton113", "SpeedButton1500"}) {
    c<TSpeedButton>("SpeedButton2101")->Click();
    c<TSpeedButton>(fermer)->Click();
    EXPECT_FALSE(panneau->Visible()) << fermer;
  }
}

TEST_F(HistoriqueBrisane, TheCleanUpKeepsTheSenderAddressesAndTheNextMailTakesEntryOne) {
  ecrit_store();
  TForm1& f = demarre_brisane();
  f.efface_historique_envois();
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 0);
  EXPECT_EQ(f.ComboBox13->Hint(), "0 destinataire enregistré");
  EXPECT_EQ(c<TLabel>("Label179")->Caption(), "0 Pièce (s) jointe (s)");
  EXPECT_EQ(liste_historique.noms_envoi[5], "");
  EXPECT_EQ(liste_historique.pieces_envoi[5][1], "");
  // The clean-up empties names and attachments but leaves the sender addresses where they were.
  EXPECT_EQ(liste_historique.expediteurs_envoi[5], "atelier5@exemple.fr");
  // The index is not reset either. The next mail does not depend on it: it takes the first free
  // entry, counted from 1, since entry 0 is never given out.
  EXPECT_EQ(liste_historique.nombre_envois, 5);
  EXPECT_EQ(liste_historique.premiere_entree_libre(), 1);
  ferme();
  const auto o = lit(dossier / "historique");
  ASSERT_EQ(o.size(), 7064008u);
  // The same state must reach the file: index still 5, the name gone, the address kept.
  EXPECT_EQ(o[0], 5);
  EXPECT_EQ(texte_a(o, 78008 + 260 * 5), "");
  EXPECT_EQ(texte_a(o, 52008 + 260 * 5), "atelier5@exemple.fr");
}

TEST_F(HistoriqueBrisane, ANewProgramFolderStartsAnEmptyStore) {
  TForm1& f = demarre_brisane();
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 0);
  EXPECT_TRUE(fs::exists(dossier / "historique"));
  ferme();
  EXPECT_EQ(taille(dossier / "historique"), 7064008);
}

TEST_F(HistoriqueBrisane, AStoreThatCouldNotBeReadIsNotReplacedAtTheClose) {
  // A link to a folder: it cannot be read, and the close's rename would replace it.
  fs::create_directories(racine / "ailleurs");
  // Opening the link as a file fails because it leads to a folder. The close must remember that
  // failure and write nothing, or the link would be gone.
  fs::create_symlink(racine / "ailleurs", dossier / "historique");
  demarre_brisane();
  ferme();
  EXPECT_TRUE(fs::is_symlink(dossier / "historique"));
  EXPECT_TRUE(fs::is_directory(racine / "ailleurs"));
}

}  // namespace

namespace {

TEST_F(HistoriqueBrisane, ReadingKeepsTheFileSizeAndALongerFileIsReadAsItsFirstRecord) {
  std::vector<std::uint8_t> r(7064008 + 5000, 0);
  r[0] = 7;
  const std::string nom = "Atelier 7";
  std::copy(nom.begin(), nom.end(), r.begin() + 78008 + 7 * 260);
  r[7064008] = 9;  // a copy appended after the record: never read
  ecrit(dossier / "historique", r);
  TForm1& f = demarre_brisane();
  // Starting only reads: the 5000 extra bytes are still there.
  EXPECT_EQ(taille(dossier / "historique"), 7064008 + 5000);
  EXPECT_EQ(liste_historique.nombre_envois, 7);
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 1);
  // No date was stored for this entry, so the text after "le" is empty.
  EXPECT_EQ(f.ComboBox13->Items()->Strings(0), "Atelier 7 [Expédié le ]");
  ferme();
  const auto o = lit(dossier / "historique");
  // The close writes one whole record, which drops the extra bytes.
  ASSERT_EQ(o.size(), 7064008u);
  EXPECT_EQ(texte_a(o, 78008 + 7 * 260), "Atelier 7");
  // A short one is not completed at start either.
  ecrit(dossier / "historique", std::vector<std::uint8_t>(r.begin(), r.begin() + 78008 + 7 * 260 + 3));
  demarre_brisane();
  // 78008 + 1820 + 3 = 79831 bytes: the file stops after three letters of entry 7's name, and the
  // start leaves it that short.
  EXPECT_EQ(taille(dossier / "historique"), 78008 + 7 * 260 + 3);
  // What the short file does hold is still used; the cut name is taken as it stands.
  EXPECT_EQ(liste_historique.noms_envoi[7], "Ate");
}

}  // namespace
