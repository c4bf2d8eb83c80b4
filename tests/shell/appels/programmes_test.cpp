// Sibling programs started from the main window: which prog.inf line each
// launcher starts, the close question, the save step, the last tool and Corriv
// with the current drawing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "family/BlocProgrammes.h"
#include "family/Langues.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Launch.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// The handlers' message must come out as this exact French text. The tests that expect it run with
// langue_interface at 0, which the fixture's SetUp sets.
const char* const question_fr =
    "Pour économiser les ressources système de ce poste,\nle programme appelant doit être "
    "fermé pour libérer\nses ressources, voulez vous quitter ce programme\npour accéder au "
    "suivant ?";
const char* const question_sauvegarde = "Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n";
const char* const aucun_dessin =
    "Aucun dessin enregistré n'est ouvert :\nenregistrez votre dessin avant de le transmettre.\n";

// The line of file slot k: a real program, a tag and an argument with a blank.
std::string ligne(int k) { return "/bin/true programme" + std::to_string(k) + " \"a b\""; }

// The recall window's entry of the workbook "Robe", added as the collection list adds it.
int classeur_robe(TForm1& f) {
  // On an empty list "Utilisateur" takes index 0 and "Robe" index 1. A second call finds "Robe"
  // already there and returns the same index, so repeated calls add no duplicate.
  if (f.ComboBox5->Items()->Count() == 0) f.ComboBox5->Items()->Add("Utilisateur");
  if (f.ComboBox5->Items()->IndexOf("Robe") < 0) f.ComboBox5->Items()->Add("Robe");
  return f.ComboBox5->Items()->IndexOf("Robe");
}

// The temporary stream closes at the end of its statement, so the script is on disk before chmod
// runs. A failed ASSERT here leaves only this helper; the calling test goes on.
void rend_executable(const fs::path& p) {
  std::ofstream(p) << "#!/bin/sh\n";
  ASSERT_EQ(::chmod(p.c_str(), 0755), 0);
}

class AppelsProgrammes : public ostrel_test::FenetreTest {
 protected:
  // The language is forced to French and prog.inf is written before a test starts its window, so a
  // test that needs other lines calls ecrit_prog again before montre().
  void SetUp() override {
    FenetreTest::SetUp();
    langue_interface = 0;
    ecrit_prog([](int k) { return ligne(k); });
  }
  // AppelsCorriv has no TearDown of its own, so the program folder that its SetUp points at
  // racine/bin is dealt with here, ahead of the base fixture's cleanup.
  void TearDown() override {
    win32::SetProgramFolderForTests("");
    FenetreTest::TearDown();
  }

  // Writes the whole of prog.inf afresh, asking ligne_de for the text of slots 0 to 10. It is a
  // template so that a test can pass a capturing lambda and change one slot while the others keep
  // ligne(k).
  template <class F>
  void ecrit_prog(F ligne_de) {
    // Eleven slots of 260 bytes take 2860 bytes, and the last 12 stay zero. Slot k starts at 260 *
    // k, so slot 9 is at 2340. The zero fill ends each text, which holds only while a line is
    // shorter than 260 bytes; the copy does not check its length.
    std::vector<std::uint8_t> r(2872, 0);
    for (int k = 0; k < 11; ++k) {
      const std::string l = ligne_de(k);
      std::memcpy(r.data() + 260 * k, l.data(), l.size());
    }
    ecrit(dossier / "prog.inf", r);
  }

  TForm1& montre() {
    TForm1& f = demarre();
    f.Show();
    // Drops the launches recorded so far, so that a test's count covers only the commands it
    // clicks after this call, including when a loop calls montre() for each case.
    lanceur.calls.clear();
    return f;
  }
};

using Commande = void (TForm1::*)(TObject*);

// Each row gives a handler, the prog.inf slot it must start, whether it asks to close the main
// window, and whether the tool is kept as the last one used. Two menu entries share slot 7.
TEST_F(AppelsProgrammes, EachLauncherStartsItsSlotAndRecordsTheLastToolAsItsTableSays) {
  const struct {
    const char* nom;
    Commande commande;
    int slot_fichier;
    bool question, note_outil;
  } cas[] = {
      {"CrationdePatron1", &TForm1::CrationdePatron1Click, 7, false, true},
      {"MenuItem289", &TForm1::MenuItem289Click, 7, false, true},
      {"VisualisationdeClipsVido1", &TForm1::VisualisationdeClipsVido1Click, 8, false, true},
      {"ExpdimageversArchive1", &TForm1::ExpdimageversArchive1Click, 10, false, false},
      {"ArchivageDsarc1", &TForm1::ArchivageDsarc1Click, 0, true, true},
      {"HabillageDshabillage1", &TForm1::HabillageDshabillage1Click, 1, true, true},
      {"Expdition1", &TForm1::Expdition1Click, 5, true, true},
  };
  for (const auto& c : cas) {
    TForm1& f = montre();
    // The answer is queued before the click because the handler asks during the call. An empty
    // queue afterwards proves that the question was really put.
    if (c.question) repondeur.ExpectMessage(question_fr, IDNO);
    (f.*c.commande)(nullptr);
    EXPECT_EQ(repondeur.Pending(), 0u) << c.nom;
    ASSERT_EQ(lanceur.calls.size(), 1u) << c.nom;
    // Slot 7 holds /bin/true programme7 "a b" and must arrive as three arguments: the quotes are
    // gone and the blank inside them has not split the last one.
    EXPECT_EQ(lanceur.calls[0].argv,
              (std::vector<std::string>{"/bin/true", "programme" + std::to_string(c.slot_fichier), "a b"}))
        << c.nom;
    EXPECT_EQ(programmes_appeles[0], ligne(c.slot_fichier)) << c.nom;
    // A launcher that does not record its tool leaves slot 9 as SetUp wrote it, with the tag
    // programme9. The started command still goes to programmes_appeles[0] in both cases.
    EXPECT_EQ(bloc_programmes.ligne(BlocProgrammes::LigneDernierOutil),
              c.note_outil ? ligne(c.slot_fichier) : ligne(9))
        << c.nom;
    EXPECT_EQ(fs::current_path(), dossier) << c.nom;
    // No keeps the main window open.
    EXPECT_TRUE(f.Visible()) << c.nom;
  }
}

TEST_F(AppelsProgrammes, YesClosesTheWindowAndTheNextStartKnowsTheLastTool) {
  TForm1& f = montre();
  repondeur.ExpectMessage(question_fr, IDYES);
  f.HabillageDshabillage1Click(nullptr);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_FALSE(f.Visible());
  // The window is destroyed before prog.inf is read, so the check is on the file as a finished
  // window leaves it, not on variables in memory.
  fenetre.reset();
  const auto prog = lit(dossier / "prog.inf");
  ASSERT_EQ(prog.size(), 2872u);
  // Slot 9, at byte 2340, now holds the command of slot 1, the one HabillageDshabillage1Click
  // starts, in place of its own programme9 line.
  EXPECT_EQ(texte_a(prog, 260 * 9), ligne(1));
}

// The two Italian texts differ only in the blank before the final question mark, so they cannot be
// merged into one constant. The title is also compared with its outer blanks.
TEST_F(AppelsProgrammes, TheCloseQuestionSpeaksItalianWithItsOwnTitleAndEndings) {
  const struct {
    Commande commande;
    const char* texte;
  } cas[] = {
      {&TForm1::ArchivageDsarc1Click,
       "Per economizzare il risorse sistema di questa stazione, \n  il programma che chiama deve "
       "essere chiuso per liberare \n  le  sue risorse, volete lasciarvi questo programma \n  per "
       "accedere al successivo?"},
      {&TForm1::Expdition1Click,
       "Per economizzare il risorse sistema di questa stazione, \n  il programma che chiama deve "
       "essere chiuso per liberare \n  le  sue risorse, volete lasciarvi questo programma \n  per "
       "accedere al successivo ?"},
  };
  TForm1& f = montre();
  langue_interface = 2;
  for (const auto& c : cas) {
    repondeur.ExpectMessage(" Messaggio dif Ostrel ", c.texte, IDNO);
    (f.*c.commande)(nullptr);
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
  // Both launches add up here because montre() is called once, before the loop.
  EXPECT_EQ(lanceur.calls.size(), 2u);
}

// The order of the questions is fixed: closing first, then saving. Expdition1Click goes on to the
// save question only after Yes, while the other two handlers ask it even when the user stays.
TEST_F(AppelsProgrammes, TheExpeditionOffersTheSaveOnlyToAUserWhoLeaves) {
  const struct {
    Commande commande;
    int fermer;
    bool sauvegarde_proposee;
  } cas[] = {
      {&TForm1::Expdition1Click, IDNO, false},
      {&TForm1::Expdition1Click, IDYES, true},
      {&TForm1::HabillageDshabillage1Click, IDNO, true},
      {&TForm1::ArchivageDsarc1Click, IDNO, true},
  };
  for (const auto& c : cas) {
    TForm1& f = montre();
    image_modifiee = 1;
    repondeur.ExpectMessage(question_fr, c.fermer);
    if (c.sauvegarde_proposee) repondeur.ExpectMessage(question_sauvegarde, IDNO);
    (f.*c.commande)(nullptr);
    EXPECT_EQ(repondeur.Pending(), 0u);
    EXPECT_EQ(lanceur.calls.size(), 1u);
    // Answering No to the save question still clears the modified flag. Where the question is not
    // asked, as in the first row, the flag must stay at 1.
    EXPECT_EQ(image_modifiee, c.sauvegarde_proposee ? 0 : 1);
    // The first row leaves the flag at 1; it is cleared so that the next window does not start
    // with a drawing marked as changed.
    image_modifiee = 0;
  }
}

TEST_F(AppelsProgrammes, AShortDecompressionSlotSaysSoAndStartsNothing) {
  // Slot 10 is the one ExpdimageversArchive1Click starts. It gets the three letters "zip" before
  // the window starts, and that is too short to be taken as a command.
  ecrit_prog([](int k) { return k == 10 ? std::string("zip") : ligne(k); });
  TForm1& f = montre();
  const struct {
    int langue;
    const char* titre;
    const char* texte;
  } cas[] = {
      {0, "Message de Ostrel",
       "Aucun outil de décompression n'a été sélectionné\nVeuillez procéder à sa sélection avant "
       "cette procédure.."},
      {1, "Message of Ostrel",
       "No tool of decompression was sélectionné please\n proceed to his/her/its selection before "
       "this procedure.."},
      {2, " Messaggio di Ostrel",
       "Nessuno attrezzo di decompressione non è stato selezionato \n  Volete procedere alla sua "
       "selezione prima di questa procedura."},
  };
  for (const auto& c : cas) {
    // One window serves all three rows: the handler picks title and text from langue_interface at
    // the time of the click.
    langue_interface = c.langue;
    repondeur.ExpectMessage(c.titre, c.texte, IDOK);
    f.ExpdimageversArchive1Click(nullptr);
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(lanceur.calls.empty());
}

TEST_F(AppelsProgrammes, TheLastToolRunsWhenItsProgramIsFoundAsTheLauncherFindsIt) {
  // The same script serves two rows below: "./outil.sh" must start it and the bare "outil.sh" must
  // not, though the file exists and is executable.
  rend_executable(dossier / "outil.sh");
  const struct {
    std::string derniere;
    std::vector<std::string> argv;  // empty: nothing started
  } cas[] = {
      {"", {}},
      {"/bin/true", {"/bin/true"}},
      {"/bin/true --vite \"deux mots\"", {"/bin/true", "--vite", "deux mots"}},
      {"true -v", {"true", "-v"}},            // on PATH
      {"./outil.sh un", {"outil.sh", "un"}},  // written out in the program folder
      {"outil.sh un", {}},                    // a bare name is never taken from the current folder
      {"/nulle/part/outil -a", {}},
      {"outil_qui_n_existe_pas -a", {}},
  };
  for (const auto& c : cas) {
    ecrit_prog([&](int k) { return k == 9 ? c.derniere : ligne(k); });
    TForm1& f = montre();
    EXPECT_FALSE(f.Dernieroutilutilis3->Enabled());
    f.Dernieroutilutilis1Click(nullptr);
    // The repeat button gets its handler even when the program was not found, and
    // programmes_appeles[0] still receives the stored line.
    EXPECT_TRUE(static_cast<bool>(f.SpeedButton65->OnClick));
    EXPECT_EQ(programmes_appeles[0], c.derniere);
    if (c.argv.empty()) {
      EXPECT_TRUE(lanceur.calls.empty()) << c.derniere;
      continue;
    }
    ASSERT_EQ(lanceur.calls.size(), 1u) << c.derniere;
    auto argv = lanceur.calls[0].argv;
    // Only file names are compared, since a search may turn "true" into a full path that depends
    // on the machine. The remaining arguments must match exactly.
    argv[0] = fs::path(argv[0]).filename().string();
    auto attendu = c.argv;
    attendu[0] = fs::path(attendu[0]).filename().string();
    EXPECT_EQ(argv, attendu) << c.derniere;
    EXPECT_EQ(fs::current_path(), dossier);
    // The repeat button runs it again.
    f.SpeedButton65->OnClick(nullptr);
    EXPECT_EQ(lanceur.calls.size(), 2u) << c.derniere;
  }
}

TEST_F(AppelsProgrammes, TheConfigurationIsReadAgainAndNothingRuns) {
  TForm1& f = montre();
  ecrit_prog([](int k) { return k == 7 ? std::string("/bin/true scanner") : ligne(k); });
  f.Configuration1Click(nullptr);
  // File slot 7 lands at index 8: the array is shifted by one because index 0 holds the last
  // command started. The second command below gets a different text, so it cannot pass on what the
  // first one read.
  EXPECT_EQ(programmes_appeles[8], "/bin/true scanner");
  ecrit_prog([](int k) { return k == 7 ? std::string("/bin/true patron") : ligne(k); });
  f.Configuration2Click(nullptr);
  EXPECT_EQ(programmes_appeles[8], "/bin/true patron");
  EXPECT_TRUE(lanceur.calls.empty());
}

// Adds a stand-alone program folder with an executable corriv, and the workbook folder that holds
// the drawings.
class AppelsCorriv : public AppelsProgrammes {
 protected:
  void SetUp() override {
    AppelsProgrammes::SetUp();
    // The folder must exist first, because opening an output stream creates a file but no
    // directories.
    fs::create_directories(racine / "bin");
    rend_executable(racine / "bin" / "corriv");
    win32::SetProgramFolderForTests((racine / "bin").string());
    fs::create_directories(robe());
  }
  fs::path robe() const { return dossier / "Images" / "2026" / "Robe"; }

  // The workbook and the bare file name are set once the window is up; together they lead to a
  // file under robe().
  TForm1& avec_dessin(const std::string& projet) {
    TForm1& f = montre();
    f.ComboBox5->SetItemIndex(classeur_robe(f));
    projet_courant = projet;
    return f;
  }
};

// The name holds blanks, an apostrophe and an accent, so a command line built without proper
// quoting would split it.
TEST_F(AppelsCorriv, CorrivGetsTheDrawingAsOneArgumentAndTheLastToolReplaysIt) {
  const std::string chemin = (robe() / "robe d'été 1.bmp").string();
  std::ofstream(chemin) << "BM";
  TForm1& f = avec_dessin("robe d'été 1.bmp");
  repondeur.ExpectMessage(question_fr, IDNO);
  f.Transmettreuncorrespondant1Click(nullptr);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{(racine / "bin" / "corriv").string(), chemin}));
  EXPECT_EQ(projet_courant, chemin);
  // The recorded command names corriv.exe, while the process started is racine/bin/corriv. The
  // replay below must resolve the recorded name to that same program.
  EXPECT_EQ(win32::SplitCommandLine(programmes_appeles[0]),
            (std::vector<std::string>{"corriv.exe", chemin}));
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(fs::current_path(), dossier);

  // Closed normally, the command is the next start's last tool, and runs whole.
  ferme();
  TForm1& g = montre();
  g.Dernieroutilutilis1Click(nullptr);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{(racine / "bin" / "corriv").string(), chemin}));
}

TEST_F(AppelsCorriv, YesClosesTheWindowOnceCorrivIsStarted) {
  std::ofstream(robe() / "d.bmp") << "BM";
  TForm1& f = avec_dessin("d.bmp");
  repondeur.ExpectMessage(question_fr, IDYES);
  f.Transmettreuncorrespondant1Click(nullptr);
  EXPECT_EQ(lanceur.calls.size(), 1u);
  EXPECT_FALSE(f.Visible());
}

// Covers an empty project name and a name with no file on disk. The close question comes first in
// both, then the refusal.
TEST_F(AppelsCorriv, WithNoSavedDrawingTheCommandSaysSoAndStartsNothing) {
  for (const std::string& projet : {std::string(), std::string("pas_encore.bmp")}) {
    TForm1& f = avec_dessin(projet);
    repondeur.ExpectMessage(question_fr, IDYES);
    repondeur.ExpectMessage(aucun_dessin, IDOK);
    f.Transmettreuncorrespondant1Click(nullptr);
    EXPECT_EQ(repondeur.Pending(), 0u) << projet;
    EXPECT_TRUE(lanceur.calls.empty()) << projet;
    EXPECT_TRUE(f.Visible()) << projet;  // Yes closes nothing when nothing was sent
  }
}

TEST_F(AppelsCorriv, AChangedDrawingIsOfferedForSavingBeforeCorrivStarts) {
  std::ofstream(robe() / "d.bmp") << "BM";
  TForm1& f = avec_dessin("d.bmp");
  image_modifiee = 1;
  repondeur.ExpectMessage(question_fr, IDNO);
  // Refusing to save does not cancel the transfer: Corriv still gets the path of the file already
  // on disk.
  repondeur.ExpectMessage(question_sauvegarde, IDNO);
  f.Transmettreuncorrespondant1Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv.back(), (robe() / "d.bmp").string());
}

}  // namespace
