// The fabric bank through the host: the 52-byte record, the swatch preview,
// the scan, deletion and the language file.
#include <gtest/gtest.h>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "tests/plugins/DossierHote.h"
#include "tests/plugins/Hote.h"
#include "tests/plugins/Outils.h"
#include "tests/support/ScriptedResponder.h"

namespace {

// All different, so the colour in the preview tells which fabric is shown. From the seventh fabric
// on they repeat.
const TColor kCouleurs[] = {RGB(200, 10, 10), RGB(10, 200, 10), RGB(10, 10, 200), RGB(200, 200, 10),
                            RGB(10, 200, 200), RGB(120, 60, 30)};

// Runs the fabric bank in a temporary folder: Tissus_ makes the pictures, Entree the record read
// at opening, and the remaining helpers act on the dialog or read it while it is open.
class Tissus : public testing::Test {
 protected:
  DossierHote dossier;
  Hote hote{"libGavrel.so"};
  void SetUp() override { ASSERT_TRUE(hote.Charge()) << hote.Erreur(); }
  // Fabrics a.bmp, b.bmp, ... in Tissu, each of one colour.
  void Tissus_(int n) {
    dossier.Dossier("Tissu");
    // Names run from 'a' upwards, one letter each, so n should not go past 26. With 0 only the
    // folder is made.
    for (int i = 0; i < n; ++i)
      EcritUni(dossier / ("Tissu/" + std::string(1, char('a' + i)) + ".bmp"), 16, 16, kCouleurs[i % 6]);
  }
  // A 52-byte input with a number at offset 0, the list position at 4 and a name at 20. Bytes 8 to
  // 19 hold A8 to B3 in hexadecimal, so a test can see that they come back untouched. The 77 has
  // to be replaced on every way out, by a position or by 0.
  std::vector<std::uint8_t> Entree(std::int32_t position) {
    auto r = Record(52);
    PoseEntier(r, 0, 77);
    PoseEntier(r, 4, position);
    for (int i = 8; i < 20; ++i) r[i] = static_cast<std::uint8_t>(0xA0 + i);
    PoseTexte(r, 20, "ancien.bmp");
    return r;
  }
  static TColor Apercu(TCustomForm* f, int x, int y) {
    TBitmap b(*Composant<TImage>(f, "Image1")->Picture()->Bitmap());
    return b.Canvas()->Pixels(x, y);
  }
  static void Clique(TCustomForm* f, const char* nom) { UserInput::Click(Composant<TControl>(f, nom)); }
  // Calls the timer's handler directly, so a test decides when a tick happens and does not wait.
  // The call goes through even if the timer is stopped.
  static void Tic(TCustomForm* f) {
    auto* t = Composant<TTimer>(f, "Timer1");
    t->OnTimer(t);
  }
  static std::string Position(TCustomForm* f) { return Composant<TLabel>(f, "Label8")->Caption(); }
};

TEST_F(Tissus, SelectionOnTheFourthFabricWritesItsPositionAndNameIn52Bytes) {
  Tissus_(5);
  auto entree = Entree(0);
  // The extra bytes must be dropped: the answer is 52 bytes long whatever the length read.
  entree.resize(544, 0x5A);  // a longer record left by another dialog
  dossier.Ecrit("donnees.inf", entree);
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    // Rows count from 0, so row 3 is the fourth fabric, d.bmp.
    UserInput::ChooseRow(Composant<TListBox>(f, "ListBox1"), 3);
    EXPECT_EQ(Position(f), "3");
    EXPECT_EQ(Composant<TLabel>(f, "Label9")->Caption(), "d.bmp");
    Clique(f, "SpeedButton6");
  });
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
  auto attendu = Entree(0);
  // Only the integer at offset 0 takes the new position; the one at offset 4 stays as it was read.
  PoseEntier(attendu, 0, 3);
  PoseTexte(attendu, 20, "d.bmp");  // the bytes after its end stay as read
  EXPECT_EQ(dossier.Lit("donnees.inf"), attendu);
}

// Cancelling writes 0 at offset 0 and leaves the rest, even though another row was chosen before
// closing. The 0 is also what selecting the first fabric would write.
TEST_F(Tissus, AnnulerAndTheWindowManagersCloseWriteZeroAndKeepTheName) {
  Tissus_(2);
  for (bool gestionnaire : {false, true}) {
    dossier.Ecrit("donnees.inf", Entree(1));
    ScriptedResponder script;
    script.ExpectShowModal("Form2", [&](TCustomForm* f) {
      UserInput::ChooseRow(Composant<TListBox>(f, "ListBox1"), 0);
      if (gestionnaire)
        UserInput::CloseBox(f);
      else
        Clique(f, "SpeedButton7");
    });
    ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
    auto attendu = Entree(1);
    PoseEntier(attendu, 0, 0);
    EXPECT_EQ(dossier.Lit("donnees.inf"), attendu) << gestionnaire;
  }
}

TEST_F(Tissus, OpeningSelectsAndPreviewsThePositionAtOffsetFour) {
  Tissus_(5);
  dossier.Ecrit("donnees.inf", Entree(2));
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    EXPECT_EQ(Composant<TListBox>(f, "ListBox1")->ItemIndex(), 2);
    EXPECT_EQ(Composant<TLabel>(f, "Label5")->Caption(), "5");
    EXPECT_EQ(Apercu(f, 0, 0), kCouleurs[2]);
    // The fabric is 16 by 16 pixels, so a point this far out has its colour only if the swatch is
    // repeated over the preview.
    EXPECT_EQ(Apercu(f, 312, 104), kCouleurs[2]);
    // Nothing chosen yet: nothing to hand back.
    EXPECT_FALSE(Composant<TControl>(f, "SpeedButton6")->Enabled());
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
  // The tile is kept beside the fabrics and never offered.
  EXPECT_TRUE(dossier.Existe("Tissu/prov.bmp"));
}

// The first fabric is selected at opening, so the first tick moves to position 1. The third finds
// no further fabric and stays on 2.
TEST_F(Tissus, AScanShowsOneFabricATickAndStopsOnTheLast) {
  Tissus_(3);
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    Clique(f, "SpeedButton1");
    std::vector<std::string> vus;
    for (int i = 0; i < 3; ++i) {
      Tic(f);
      vus.push_back(Position(f));
    }
    EXPECT_EQ(vus, (std::vector<std::string>{"1", "2", "2"}));
    EXPECT_EQ(Apercu(f, 5, 5), kCouleurs[2]);
    // Resuming from the last position starts over: the first tick shows 0, and the fourth stays on
    // 2 again.
    Clique(f, "SpeedButton8");  // Reprise wraps to the first
    vus.clear();
    for (int i = 0; i < 4; ++i) {
      Tic(f);
      vus.push_back(Position(f));
    }
    EXPECT_EQ(vus, (std::vector<std::string>{"0", "1", "2", "2"}));
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
}

// A click, an arrow and a scan must all leave the label and the list on the same position, counted
// from 0.
TEST_F(Tissus, ThePositionShownIsTheListPositionByClickArrowAndScan) {
  Tissus_(3);
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    auto* liste = Composant<TListBox>(f, "ListBox1");
    auto* fleches = Composant<TUpDown>(f, "UpDown1");
    enum Geste { clic, fleche, tic };
    struct Cas {
      Geste geste;
      int ligne;
      const char* montre;
    };
    // The cases run in one open dialog, so their order matters: the second tick goes on with the
    // scan started by the first.
    const Cas cas[] = {{clic, 2, "2"}, {clic, 0, "0"}, {fleche, 1, "1"}, {fleche, 2, "2"},
                       {tic, 1, "1"},  {tic, 2, "2"}};
    for (const Cas& c : cas) {
      if (c.geste == clic) UserInput::ChooseRow(liste, c.ligne);
      if (c.geste == fleche) {
        // The arrow is placed one before the wanted row, then pressed: for row 2 it is set to 1
        // and moves up to 2.
        fleches->SetPosition(c.ligne - 1);
        UserInput::ClickArrow(fleches, btNext);
      }
      if (c.geste == tic) {
        // Started once only; starting again before the second tick would bring the position back
        // to 1 and not on to 2.
        if (c.ligne == 1) Clique(f, "SpeedButton1");  // Balayage starts from 0
        Tic(f);
      }
      EXPECT_EQ(liste->ItemIndex(), c.ligne);
      EXPECT_EQ(Position(f), c.montre) << c.geste << " " << c.ligne;
    }
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
}

TEST_F(Tissus, PauseGoesBackOneAndDoesNothingBeforeAnyFabricIsShown) {
  Tissus_(5);
  // With five fabrics the positions are 0 to 4, so 9 selects nothing and the label keeps its
  // "00000".
  dossier.Ecrit("donnees.inf", Entree(9));  // names no listed fabric
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    Clique(f, "SpeedButton9");  // no position: nothing
    Clique(f, "SpeedButton8");  // Reprise from no position: nothing either
    Tic(f);
    EXPECT_EQ(Position(f), "00000");
    Clique(f, "SpeedButton1");
    Tic(f);
    Tic(f);
    EXPECT_EQ(Position(f), "2");
    // Pause steps back from 2 to 1, and the tick after resuming moves forward again, so the fabric
    // on show when the scan was paused is seen once more.
    Clique(f, "SpeedButton9");
    Clique(f, "SpeedButton8");
    Tic(f);
    EXPECT_EQ(Position(f), "2");
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
}

TEST_F(Tissus, SelectionWithNothingSelectedDoesNothing) {
  Tissus_(3);
  dossier.Ecrit("donnees.inf", Entree(7));  // names no listed fabric: nothing selected
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    Clique(f, "SpeedButton1");  // the scan enables Sélection before its first tick
    Clique(f, "SpeedButton6");
    // A form still visible shows that the click on SpeedButton6 neither closed it nor handed back
    // a record.
    EXPECT_TRUE(f->Visible());
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
  auto attendu = Entree(7);
  // The record comes from the cancel that follows: 0 at offset 0, with the unknown position 7 left
  // at offset 4.
  PoseEntier(attendu, 0, 0);
  EXPECT_EQ(dossier.Lit("donnees.inf"), attendu);
}

// Position 2 is c.bmp. Once it is deleted the list is read again with three fabrics, and the
// selection returns to the first one instead of staying on the same row.
TEST_F(Tissus, ADeletionAskedInTheLanguageRemovesTheFileAndSelectsTheFirst) {
  Tissus_(4);
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    UserInput::ChooseRow(Composant<TListBox>(f, "ListBox1"), 2);
    Clique(f, "SpeedButton2");
    EXPECT_EQ(Composant<TListBox>(f, "ListBox1")->ItemIndex(), 0);
    EXPECT_EQ(Composant<TLabel>(f, "Label5")->Caption(), "3");
    EXPECT_EQ(Apercu(f, 0, 0), kCouleurs[0]);
    Clique(f, "SpeedButton7");
  });
  // Queued after the form because the question comes from a click inside it. IDYES is the answer
  // given, and the file goes only on that answer.
  script.ExpectMessage("Suppression du tissu", "êtes vous sure de vouloir détruire cette Image ? \n", IDYES);
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
  EXPECT_EQ(dossier.Fichiers("Tissu"), (std::vector<std::string>{"a.bmp", "b.bmp", "d.bmp", "prov.bmp"}));
}

// Language 3 has no texts in this dialog, which keeps its French captions. No message is queued,
// as the delete button neither asks nor removes anything.
TEST_F(Tissus, WithASpanishLanguageNothingIsAskedNorDeleted) {
  Tissus_(2);
  auto langue = Record(40);
  PoseEntier(langue, 0, 3);
  dossier.Ecrit("pstat7.000", langue);
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Banque des Tissus");
    EXPECT_EQ(Composant<TControl>(f, "SpeedButton2")->Caption(), "Supprimer->");
    UserInput::ChooseRow(Composant<TListBox>(f, "ListBox1"), 0);
    Clique(f, "SpeedButton2");
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
  EXPECT_TRUE(dossier.Existe("Tissu/a.bmp"));
  EXPECT_EQ(dossier.Lit("pstat7.000"), langue);
}

// The first call creates the file, and the next two must find it and leave it at 40 bytes.
TEST_F(Tissus, TheLanguageFileIsCreatedOnceAndNeverGrows) {
  Tissus_(1);
  for (int i = 0; i < 3; ++i) {
    ScriptedResponder script;
    script.ExpectShowModal("Form2", [](TCustomForm* f) {
      EXPECT_EQ(Composant<TControl>(f, "SpeedButton7")->Caption(), "Annulation");
      Clique(f, "SpeedButton7");
    });
    ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
    EXPECT_EQ(dossier.Lit("pstat7.000"), Record(40));
  }
  auto anglais = Record(80);
  PoseEntier(anglais, 0, 1);
  // A second record with another language follows the first. The English captions below show that
  // the record at offset 0 is the one read, and the file must keep both.
  PoseEntier(anglais, 40, 2);
  dossier.Ecrit("pstat7.000", anglais);
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    EXPECT_EQ(f->Caption(), "Bank of Fabrics");
    EXPECT_EQ(Composant<TControl>(f, "SpeedButton1")->Caption(), "Sweeping");
    Clique(f, "SpeedButton7");
  });
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
  EXPECT_EQ(dossier.Lit("pstat7.000"), anglais);
}

// The name slot runs from offset 20 to the end of the 52 bytes: 32 bytes, or 31 characters and the
// closing zero. The length is counted in Windows-1252, and a name that cannot be held is refused
// whole.
TEST_F(Tissus, ANameThatDoesNotFitItsSlotIsRefusedNeverCut) {
  dossier.Dossier("Tissu");
  const std::string long_nom = "doublure_satin_bleu_nuit_2026.bmp";  // 33 bytes
  const std::string accent = "étoffe_été.bmp";                      // held in Windows-1252
  const std::string hors = "soie_\xe7\xb5\xb9.bmp";                  // a character it has not
  for (const std::string& n : {long_nom, accent, hors}) EcritUni(dossier / ("Tissu/" + n), 8, 8, clRed);
  dossier.Ecrit("donnees.inf", Entree(0));
  ScriptedResponder script;
  script.ExpectShowModal("Form2", [&](TCustomForm* f) {
    auto* liste = Composant<TListBox>(f, "ListBox1");
    ASSERT_EQ(liste->Items()->Count(), 3);
    for (int i = 0; i < 3; ++i) {
      // The accented name is the one that is accepted, and accepting it closes the dialog, so it
      // is kept for last.
      if (liste->Items()->Strings(i) == accent) continue;
      UserInput::ChooseRow(liste, i);
      EXPECT_EQ(Composant<TLabel>(f, "Label6")->Caption(), liste->Items()->Strings(i));  // kept whole
      Clique(f, "SpeedButton6");
    }
    for (int i = 0; i < 3; ++i)
      if (liste->Items()->Strings(i) == accent) UserInput::ChooseRow(liste, i);
    Clique(f, "SpeedButton6");
  });
  // The messages are expected in list order, and "doublure" comes before "soie".
  for (const std::string& n : {long_nom, hors})
    script.ExpectMessage("Information de Ostrel",
                         "Le nom de ce tissu est trop long pour être rendu au programme de dessin (31 caractères "
                         "au plus) :\n" + n,
                         IDOK);
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
  const auto r = dossier.Lit("donnees.inf");
  ASSERT_EQ(r.size(), 52u);
  // The three é are written as single E9 bytes, the form the record uses for text.
  EXPECT_EQ(Texte(r, 20), "\xe9toffe_\xe9t\xe9.bmp");
}

TEST_F(Tissus, MoreThan500FabricsAreToldAnd499Offered) {
  Tissus_(0);
  for (int i = 0; i < 503; ++i) {
    char nom[32];
    // Three digits with leading zeros keep the alphabetical order the same as the numerical one.
    std::snprintf(nom, sizeof nom, "Tissu/t%03d.bmp", i);
    EcritUni(dossier / nom, 2, 2, clBlue);
  }
  ScriptedResponder script;
  // The message is queued before the form because it is shown while the folder is read, before the
  // bank opens.
  script.ExpectMessage("Information",
                       "La banque de tissus contient plus de 500 motifs : seuls les 500 premiers peuvent être "
                       "affichés.",
                       IDOK);
  script.ExpectShowModal("Form2", [](TCustomForm* f) {
    // The list stops at 499 rows, numbered 0 to 498, while Label5 still counts all 503 files
    // found.
    EXPECT_EQ(Composant<TListBox>(f, "ListBox1")->Items()->Count(), 499);
    EXPECT_EQ(Composant<TLabel>(f, "Label5")->Caption(), "503");
    UserInput::ChooseRow(Composant<TListBox>(f, "ListBox1"), 498);
    auto* fleches = Composant<TUpDown>(f, "UpDown1");
    // From the last row, two presses forward must neither pass the end of the list nor wrap to the
    // start, so 498 is also the position saved.
    fleches->SetPosition(498);
    UserInput::ClickArrow(fleches, btNext);
    UserInput::ClickArrow(fleches, btNext);
    EXPECT_EQ(Composant<TListBox>(f, "ListBox1")->ItemIndex(), 498);
    Clique(f, "SpeedButton6");
  });
  ASSERT_TRUE(hote.Appelle("Donetissu", dossier.racine));
  EXPECT_EQ(Entier(dossier.Lit("donnees.inf"), 0), 498);
}

}  // namespace
