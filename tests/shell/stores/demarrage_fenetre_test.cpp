// What the main window's start and close leave on disk and on the screen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Paths.h"
#include "platform/win32/detail/AtomicWrite.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "family/EcrituresInterrompues.h"
#include "tests/support/FenetreTest.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// A failed stat gives a value above 07777, which no masked mode can equal, so a missing path fails
// the comparison instead of passing for mode 0.
unsigned mode_de(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFFFFFF;
}

// A pid no process has any more: a child that has ended and been reaped.
long pid_mort() {
  const pid_t enfant = ::fork();
  // _exit ends the child without running the test program's exit handlers or flushing its copy of
  // the output buffers.
  if (enfant == 0) ::_exit(0);
  // Until waitpid has reaped the child, it remains a zombie and its pid still counts as an
  // existing process.
  int etat = 0;
  ::waitpid(enfant, &etat, 0);
  return enfant;
}

// The temporary file a write of `cible` by process `pid` had made when it was killed.
fs::path reste_d_ecriture(const fs::path& cible, long pid) {
  std::string nom = win32::detail::TemporaryPattern(cible.string(), pid);
  // The last six characters of the pattern are the part that varies from file to file; fixed ones
  // give a name known in advance.
  nom.replace(nom.size() - 6, 6, "k3Xq9Z");
  fs::create_directories(fs::path(nom).parent_path());
  // The stream is a temporary object closed at the end of this statement, so the file is complete
  // before the check below.
  std::ofstream(nom, std::ios::binary) << std::string(1000, 'h');
  EXPECT_TRUE(fs::is_regular_file(nom)) << nom;
  return nom;
}

class DemarrageFenetre : public ostrel_test::FenetreTest {
 protected:
  void SetUp() override {
    ostrel_test::FenetreTest::SetUp();
    // The modes tested depend on the umask: under 022 a file asked for as 0666 becomes 0644, so a
    // 0600 found later was chosen by the program. The umask belongs to the whole process, hence
    // its return in TearDown.
    masque_ = ::umask(022);
  }
  void TearDown() override {
    ::umask(masque_);
    ostrel_test::FenetreTest::TearDown();
  }
  mode_t masque_ = 0;
};

TEST_F(DemarrageFenetre, StoresAndFoldersMadeByTheProgramAreTheUsersAlone) {
  demarre();
  ferme();
  for (const char* n : {"prog.inf", "clients.inf", "stat7.fig", "historique.inf", "collection.inf"})
    EXPECT_EQ(mode_de(dossier / n), 0600u) << n;
  EXPECT_EQ(mode_de(reglages()), 0600u);
  for (const char* d : {"Images", "Images/old", "Sauvegardes", "Mails", "Images/2026", "Archives_E",
                        "Archives_E/2026", "Archives_R/2026"})
    EXPECT_EQ(mode_de(dossier / d), 0700u) << d;
  EXPECT_EQ(mode_de(win32::MapPath("C:\\poubelle")), 0700u);
}

TEST_F(DemarrageFenetre, AStoreTheUserOpenedToOthersKeepsItsMode) {
  demarre();
  ferme();
  // The modes change between two runs, so the second run works on stores that already exist. 0644
  // and 0640 both differ from the 0600 given to new stores.
  ASSERT_EQ(::chmod((dossier / "collection.inf").c_str(), 0644), 0);
  ASSERT_EQ(::chmod((dossier / "prog.inf").c_str(), 0640), 0);
  demarre();
  ferme();
  EXPECT_EQ(mode_de(dossier / "collection.inf"), 0644u);
  EXPECT_EQ(mode_de(dossier / "prog.inf"), 0640u);
}

TEST_F(DemarrageFenetre, AGarbledDisplayContextStillShowsTheRecallWindowOnTheScreen) {
  const int W = Screen->WorkAreaWidth(), H = Screen->WorkAreaHeight();
  // The pairs cover both integer extremes and a milder place off the screen. Each is stored as the
  // visible place, left at 20 and top at 100, before demarre reads the file.
  for (const auto& [left, top] : {std::pair{INT_MIN, INT_MIN}, std::pair{INT_MAX, INT_MAX},
                                  std::pair{-20000, 40000}}) {
    std::vector<std::uint8_t> r(180, 0);
    r[0] = 1;
    std::memcpy(r.data() + 20, &left, 4);
    std::memcpy(r.data() + 100, &top, 4);
    ecrit(dossier / "stat7.fig", r);
    TForm1& f = demarre();
    EXPECT_TRUE(f.PageControl1->Visible());
    EXPECT_GE(f.PageControl1->Left(), 0);
    EXPECT_GE(f.PageControl1->Top(), 0);
    EXPECT_LE(f.PageControl1->Left(), W - 100);
    EXPECT_LE(f.PageControl1->Top(), H - 100);
  }
}

TEST_F(DemarrageFenetre, TheStartRemovesTheLeftOversOfWritesKilledAtTheCloseOnly) {
  // A full run creates the stores first, so their left-overs lie beside complete targets whose
  // sizes can be checked afterwards.
  demarre();
  ferme();
  fs::create_directories(dossier / "Images/2026/Robes");
  std::ofstream(dossier / "Images/2026/Robes/robe.jpg") << "photo";
  const long mort = pid_mort();
  const std::vector<fs::path> restes = {
      reste_d_ecriture(dossier / "historique.inf", mort), reste_d_ecriture(dossier / "clients.inf", mort),
      reste_d_ecriture(reglages(), mort), reste_d_ecriture(dossier / "Images/2026/Robes/robe.jpg", mort),
      reste_d_ecriture(win32::MapPath("C:\\PROV\\prov.bmp"), mort)};
  // Same-looking files that are not left-overs of ours.
  const std::vector<fs::path> etrangers = {
      reste_d_ecriture(dossier / "collection.inf", ::getpid()),  // a copy of the program running now
      dossier / ".historique.inf.tmp-k3Xq9Z",                    // another tool's temporary file
      dossier / ("historique.inf.ostrel-tmp." + std::to_string(mort) + ".k3Xq9Z"),
      dossier / ".historique.inf.ostrel-tmp.k3Xq9Z"};
  // Entry 0 was already written by reste_d_ecriture and is spared because its process is alive.
  // The others each lack some part of the name: the ostrel-tmp tag, the leading dot or the pid.
  for (std::size_t k = 1; k < etrangers.size(); ++k) std::ofstream(etrangers[k]) << "autre";

  // The sweep is called directly, which makes its count visible: 5, one for each path in restes,
  // including those in the picture folder, beside the settings and in PROV.
  EXPECT_EQ(nettoie_ecritures_interrompues(dossier.string()), static_cast<int>(restes.size()));
  for (const auto& p : restes) EXPECT_FALSE(fs::exists(p)) << p;
  for (const auto& p : etrangers) EXPECT_TRUE(fs::exists(p)) << p;
  // The targets must come through untouched: a left-over holds 1000 bytes, and none of them may
  // have replaced the 5 bytes of the photo.
  EXPECT_EQ(taille(dossier / "historique.inf"), 17981608);
  EXPECT_EQ(taille(dossier / "Images/2026/Robes/robe.jpg"), 5);
  // The program starts on its stores as they were.
  demarre();
  ferme();
  EXPECT_EQ(taille(dossier / "clients.inf"), 7636);
}

}  // namespace
