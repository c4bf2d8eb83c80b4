// The program pickers of the settings window and the two download pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/Globales.h"
#include "tests/shell/parametres/ParametresTest.h"

using namespace ostrel;

namespace {

class Programmes : public ostrel_test::ParametresTest {
 protected:
  // Searches from the newest request back, so requests of other kinds that came later do not hide
  // the last file picker.
  const DialogRequest& dernier_dialogue() {
    const auto& r = repondeur.Requests();
    for (auto it = r.rbegin(); it != r.rend(); ++it)
      if (it->kind == DialogKind::OpenFile) return *it;
    // A missing dialog marks the test failed without stopping it; the static empty request gives
    // callers a valid reference to compare.
    ADD_FAILURE() << "no file dialog";
    static DialogRequest aucun;
    return aucun;
  }
};

TEST_F(Programmes, LesSelecteursOffrentLesProgrammesDuSystemeChacunAvecSonDialogue) {
  TForm1& f = demarre();
  const std::string programme = (dossier / "libreoffice").string();
  ecrit(dossier / "libreoffice", {'#', '!'});
  ouvre(f, [&](TForm2& p) {
    // The answer is queued before the click, because the click itself asks for the file.
    repondeur.ExpectOpenFile("/opt/vlc/bin/vlc");
    clique(p, "SpeedButton5");  // VLC picker
    EXPECT_EQ(dernier_dialogue().initialDir, "/usr/bin");
    EXPECT_EQ(dernier_dialogue().filter, "");
    repondeur.ExpectOpenFile("/opt/qt/quicktime");
    clique(p, "SpeedButton4");  // QuickTime picker
    EXPECT_EQ(dernier_dialogue().initialDir, "/usr/bin");
    repondeur.ExpectOpenFile(programme);
    clique(p, "SpeedButton6");  // "Recherche" of row 1: no extension filter
    const DialogRequest& r = dernier_dialogue();
    EXPECT_EQ(r.filter, "");
    EXPECT_EQ(r.initialDir, "/usr/bin");
    // Row 1 on screen is index 0 here and in programmes_par_type.
    EXPECT_EQ(p.programmes[0]->Text(), programme);
    clique(p, "SpeedButton3");
  });
  EXPECT_EQ(chemin_vlc, "/opt/vlc/bin/vlc");
  EXPECT_EQ(chemin_quicktime, "/opt/qt/quicktime");
  EXPECT_EQ(programmes_par_type[0], programme);
}

// Clicks each download button twice, first with its variable unset and then with it set. The
// second click must use the new address at once, so the variable has to be read at click time, not
// when the window opens.
TEST_F(Programmes, LesPagesDeTelechargementSontDesReglages) {
  struct Cas {
    const char *bouton, *variable, *defaut;
  } cas[] = {{"SpeedButton1", "OSTREL_PAGE_QUICKTIME", "https://www.apple.com/quicktime/download/"},
             {"SpeedButton2", "OSTREL_PAGE_VLC", "https://www.videolan.org/vlc/"}};
  TForm1& f = demarre();
  for (const Cas& k : cas) {
    ::unsetenv(k.variable);
    // Emptied for each button so that the count of two and the indexes 0 and 1 below refer to this
    // button alone.
    lanceur.calls.clear();
    ouvre(f, [&](TForm2& p) {
      clique(p, k.bouton);
      ::setenv(k.variable, "https://miroir.exemple.test/lecteur", 1);
      clique(p, k.bouton);
      ::unsetenv(k.variable);
      clique(p, "SpeedButton16");
    });
    ASSERT_EQ(lanceur.calls.size(), 2u) << k.bouton;
    EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{"xdg-open", k.defaut}));
    EXPECT_EQ(lanceur.calls[1].argv,
              (std::vector<std::string>{"xdg-open", "https://miroir.exemple.test/lecteur"}));
  }
}

}  // namespace
