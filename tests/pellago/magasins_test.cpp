// The library's stores: the recent lists and the language file are read
// without growing, written whole at every way out; clients.inf is read in
// the layout of its size and never written.
#include "tests/pellago/PellagoTest.h"

namespace pellago_test {

namespace {

// Builds a zeroed buffer whose first four bytes hold premier, lowest byte first: 1 gives 01 00 00
// 00. The zeros also end the texts that pose_texte places later.
std::vector<std::uint8_t> record(std::size_t taille, std::int32_t premier) {
  std::vector<std::uint8_t> r(taille, 0);
  for (int k = 0; k < 4; ++k) r[k] = static_cast<std::uint8_t>(premier >> (8 * k));
  return r;
}

// Same byte order as record, at offset k. Nothing checks the bounds, so k + 4 must not exceed the
// size.
void pose_entier(std::vector<std::uint8_t>& r, std::size_t k, std::int32_t v) {
  for (int b = 0; b < 4; ++b) r[k + b] = static_cast<std::uint8_t>(v >> (8 * b));
}

// Writes no terminator: the byte after the text must already be zero, and the text must fit in its
// field.
void pose_texte(std::vector<std::uint8_t>& r, std::size_t k, const std::string& s) {
  std::copy(s.begin(), s.end(), r.begin() + static_cast<std::ptrdiff_t>(k));
}

}  // namespace

class Magasins : public PellagoTest {};

// Starts without any store. A list record is 4196 bytes: 292 before the paths, 15 paths of 260 up
// to 4192, then 4 more. Both lists must have that size after closing, while the language file is
// expected at 0.
TEST_F(Magasins, AFirstOpeningCreatesTheStoresAndEachListHoldsOneRecordAfterClosing) {
  ouvre([&](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Volet Exportation : Création d'une Archive (ZIP)");
    EXPECT_EQ(c<TMenuItem>("Sortie1")->Caption(), "Sorite de Import / Export");
    sortie();
  });
  EXPECT_EQ(taille(dossier / "pellago.inf"), 4196);
  EXPECT_EQ(taille(dossier / "pellago1.inf"), 4196);
  EXPECT_EQ(taille(dossier / "pstat7.000"), 0);
  EXPECT_TRUE(fs::is_directory(dossier / "Archives_E"));
  EXPECT_TRUE(fs::is_directory(dossier / "Archives_R"));
}

// The language file says 1 and the lists say 2, yet the title is English, so the language file
// decides. Italian chosen from the menu is not carried over: the next pass opens in English again.
// Three passes would make a store that appends at closing visible by its size.
TEST_F(Magasins, TheLanguageFileWinsAtOpeningTheMenuLastsUntilClosingAndNoStoreGrows) {
  ecrit(dossier / "pstat7.000", record(28, 1));
  ecrit(dossier / "pellago.inf", record(4196, 2));
  ecrit(dossier / "pellago1.inf", record(4196, 2));
  for (int fois = 0; fois < 3; ++fois) {
    ouvre([&](TCustomForm* f) {
      EXPECT_EQ(f->Caption(), "Shutter Export: Creation of an Archive (ZIP)") << fois;
      EXPECT_EQ(c<TTabSheet>("TabSheet1")->Caption(), "Shutter Export  ");
      EXPECT_TRUE(c<TMenuItem>("Anglais1")->Checked());
      UserInput::ClickMenuItem(c<TMenuItem>("Italien1"));
      EXPECT_EQ(f->Caption(), "Finestra Esportazione: Creazione di un Archivio (ZIP)");
      EXPECT_EQ(c<TSpeedButton>("SpeedButton6")->Caption(), " Creare l'archivio");
      EXPECT_TRUE(c<TMenuItem>("Italien1")->Checked());
      EXPECT_FALSE(c<TMenuItem>("Anglais1")->Checked());
      UserInput::ClickMenuItem(c<TMenuItem>("Sortie1"));
    });
    EXPECT_EQ(entier_a(lit(dossier / "pellago.inf"), 0), 2);
    EXPECT_EQ(entier_a(lit(dossier / "pellago1.inf"), 0), 2);
  }
  EXPECT_EQ(taille(dossier / "pstat7.000"), 28);
  EXPECT_EQ(taille(dossier / "pellago.inf"), 4196);
  EXPECT_EQ(taille(dossier / "pellago1.inf"), 4196);
}

// Bytes 4 to 283 get a pattern, the last byte a mark, and slot 3 a path at 292 + 780 = 1072.
// Comparing the whole record afterwards shows that opening and closing neither clear nor move the
// bytes between the fields.
TEST_F(Magasins, TheUnusedBytesOfTheRecentListsAreWrittenBackAsTheyWereRead) {
  auto r = record(4196, 0);
  for (std::size_t k = 4; k < 284; ++k) r[k] = static_cast<std::uint8_t>(k);
  pose_texte(r, 292 + 260 * 3, "/ailleurs/ancienne.zip");
  pose_entier(r, 284, 3);
  r[4195] = 0x5A;
  ecrit(dossier / "pellago1.inf", r);
  ouvre([&](TCustomForm*) {
    // The opened received archives are offered in the import menu.
    bool vu = false;
    auto* menu = c<TMenuItem>("Importation");
    for (int k = 0; k < menu->Count(); ++k) vu |= menu->Items(k)->Caption() == "/ailleurs/ancienne.zip";
    EXPECT_TRUE(vu);
    sortie();
  });
  EXPECT_EQ(lit(dossier / "pellago1.inf"), r);
}

// Archive k goes to slot (k + 1) % 15: k = 0 to slot 1, k = 13 to slot 14, k = 14 to slot 0, and k
// = 15 overwrites slot 1. Slot 2 therefore still holds chemins[1].
TEST_F(Magasins, TheRecallListFillsSlotsOneToFourteenThenZeroAndWraps) {
  fs::create_directories(annee_archives());
  photo(racine / "p.jpg", 8, 8);
  std::vector<std::string> chemins;
  for (int k = 0; k < 16; ++k) {
    const fs::path zip = annee_archives() / ("archive_" + std::to_string(100 + k) + ".zip");
    fait_zip(zip, {racine / "p.jpg"});
    chemins.push_back(zip.string());
  }
  ouvre([&](TCustomForm*) {
    for (int k = 0; k < 16; ++k) {
      repondeur.ExpectOpenFile(chemins[k]);
      UserInput::ClickMenuItem(c<TMenuItem>("Rappeldunearchive2"));
    }
    // The same path again changes nothing.
    repondeur.ExpectOpenFile(chemins[15]);
    UserInput::ClickMenuItem(c<TMenuItem>("Rappeldunearchive2"));
    sortie();
  });
  const auto r = lit(dossier / "pellago.inf");
  ASSERT_EQ(r.size(), 4196u);
  // This is the slot of the latest entry. Had the repeated chemins[15] been stored again, it would
  // be 2.
  EXPECT_EQ(entier_a(r, 284), 1);
  EXPECT_EQ(entier_a(r, 288), 1);
  EXPECT_EQ(texte_a(r, 292 + 260 * 1), chemins[15]);
  EXPECT_EQ(texte_a(r, 292 + 260 * 14), chemins[13]);
  EXPECT_EQ(texte_a(r, 292 + 260 * 0), chemins[14]);
  EXPECT_EQ(texte_a(r, 292 + 260 * 2), chemins[1]);
}

// The file size selects the layout: at 7636 bytes the fields lie 100 further on than at 7532, so
// the path starts at 3944 instead of 3844.
TEST_F(Magasins, ClientsInfIsReadInTheLayoutOfItsSizeAndNeverWritten) {
  struct Cas {
    std::size_t taille;
    std::size_t decalage;
  };
  for (const Cas k : {Cas{7636, 100}, Cas{7532, 0}}) {
    const fs::path vlc = racine / ("vlc" + std::to_string(k.taille));
    ecrit_texte(vlc, "x");
    auto r = record(k.taille, 0);
    pose_texte(r, 3844 + k.decalage, vlc.string());
    pose_entier(r, 4364 + k.decalage, 3);
    pose_entier(r, 4368 + k.decalage, 6);
    ecrit(dossier / "clients.inf", r);
    ouvre([&](TCustomForm*) {
      // Queued ahead of the menu click, because the callback checks Form2 while it is open. A
      // stored 3 ticks RadioButton3, and a stored 6 is displayed as 7.
      repondeur.ExpectShowModal("Form2", [&](TCustomForm* d) {
        EXPECT_TRUE(dynamic_cast<TRadioButton*>(d->FindComponent("RadioButton3"))->Checked()) << k.taille;
        EXPECT_TRUE(dynamic_cast<TRadioButton*>(d->FindComponent("RadioButton3"))->Enabled()) << k.taille;
        EXPECT_EQ(dynamic_cast<TComboBox*>(d->FindComponent("ComboBox1"))->Text(), "7") << k.taille;
        EXPECT_TRUE(dynamic_cast<TLabel*>(d->FindComponent("Label11"))->Visible()) << k.taille;
      });
      UserInput::ClickMenuItem(c<TMenuItem>("Paramtre1"));
      EXPECT_EQ(c<TGroupBox>("GroupBox1")->Caption(), " Lecteur en cours-> VLC Média Player ");
      sortie();
    });
    EXPECT_EQ(lit(dossier / "clients.inf"), r) << k.taille;
  }
}

}  // namespace pellago_test
