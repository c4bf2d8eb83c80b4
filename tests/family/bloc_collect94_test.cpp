// The earlier collection build's record collect94.bin and its last-close copy
// collect94_old.bin: their bytes, the protected FTP passwords, damaged files
// and "Restauration".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "family/BlocCollect94.h"
#include "platform/win32/Paths.h"
#include "platform/win32/Secrets.h"
#include "tests/platform/win32/TempHome.h"
#include "tests/support/FichiersTest.h"

namespace fs = std::filesystem;
using namespace ostrel;
using ostrel_test::FichiersTest;
using B = BlocCollect94;
using Octets = std::vector<std::uint8_t>;

namespace {

// The program's working values, as the main window holds them.
struct Memoire {
  std::int32_t langue = 0;
  std::array<std::string, 15> recents, destinataires;
  std::string emetteur;
  std::int32_t acces = 0;
  std::array<std::string, 16> serveurs, utilisateurs, mots_de_passe;
  // Declared last because it is built from the members above. Reads and writes through it reach
  // those members, so a test passes vue and then checks the plain fields; a copied Memoire would
  // still be tied to the first one's values.
  MemoireCollect94 vue{langue, recents, destinataires, emetteur, acces, {serveurs, utilisateurs, mots_de_passe}};
};

// Searches the whole file and does not stop at zero bytes, so it also finds text left behind a
// field's terminator.
bool contient(const Octets& o, const std::string& s) {
  return std::search(o.begin(), o.end(), s.begin(), s.end()) != o.end();
}

class Collect94 : public ::testing::Test, public FichiersTest {
 protected:
  std::string courant() const { return B::chemin(dossier); }
  std::string ancien() const { return B::chemin_ancien(dossier); }
  // A record with `octets` over zeros, as an older program or a damage left it.
  void pose(const std::string& fichier, const Octets& octets) { ecrit(fichier, octets); }
  // Writes the text and one zero, leaving the rest of the slot as it was. Nothing is
  // bounds-checked here: offset + s.size() must lie inside the record.
  static void met_texte(Octets& o, std::size_t offset, const std::string& s) {
    std::copy(s.begin(), s.end(), o.begin() + static_cast<std::ptrdiff_t>(offset));
    o[offset + s.size()] = 0;
  }
  static void met_entier(Octets& o, std::size_t offset, std::int32_t v) {
    for (int i = 0; i < 4; ++i) o[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
  }
  bool ferme(B& bloc, const Memoire& m) { return bloc.sauvegarde_fermeture(dossier, m.vue, refuses); }

  // Must stay above dossier: members are built in order, and ConfigFolder() has to see the
  // temporary home already in place.
  win32_test::TempHome home;
  const std::string dossier = win32::ConfigFolder();
  CheminsRefuses refuses;
};

TEST_F(Collect94, FirstStartWithoutFilesMakesOneEmptyRecordInFrench) {
  Memoire m;
  m.langue = 2;  // whatever memory held: a missing file brings the record's zeros
  m.serveurs[3] = "ftp.avant.fr";
  B bloc;
  EXPECT_EQ(bloc.lecture(dossier, m.vue), win32::StoreRead::Created);
  // Parentheses matter: they make B::Taille zero bytes, where braces would make a vector of two
  // elements.
  EXPECT_EQ(lit(courant()), Octets(B::Taille, 0));
  EXPECT_FALSE(fs::exists(ancien()));
  EXPECT_EQ(m.langue, 0);
  EXPECT_EQ(m.acces, 0);
  EXPECT_EQ(m.serveurs[3], "");
  EXPECT_EQ(fs::path(courant()).parent_path(), fs::path(home.config) / "ostrel");
}

TEST_F(Collect94, AfterAClosingBothFilesHoldEachFieldAtItsOffsetAndNoPassword) {
  Memoire m;
  B bloc;
  bloc.lecture(dossier, m.vue);
  m.langue = 2;
  ASSERT_TRUE(bloc.sauvegarde(dossier, m.vue, refuses));  // the Italian command
  m.recents[0] = "/prog/Images/2026/Jamais/projet0.bmp";
  m.recents[1] = "/prog/Images/2026/Ete/projet1.bmp";
  m.recents[14] = "/prog/Images/2026/Ete/projet14.bmp";
  m.destinataires[4] = "anne@exemple.fr";
  m.emetteur = "atelier@exemple.fr";
  m.acces = 1;
  m.serveurs[2] = "ftp.exemple.fr";
  m.utilisateurs[2] = "atelier";
  m.mots_de_passe[2] = "s3cret-ftp";
  m.serveurs[15] = "ftp.dernier.fr";
  ASSERT_TRUE(ferme(bloc, m));

  const Octets o = lit(courant());
  ASSERT_EQ(o.size(), B::Taille);
  EXPECT_EQ(lit(ancien()), o);
  EXPECT_EQ(entier_a(o, 0), 2);
  // Recent project k lies at 292 + 260 * (k - 1), so entry 14 is at 3672 and its slot ends at
  // 3932, where the recipients begin. Entry 0 has no slot, which is why projet0 must appear
  // nowhere in the file.
  EXPECT_EQ(texte_a(o, 292), "/prog/Images/2026/Ete/projet1.bmp");
  EXPECT_EQ(texte_a(o, 292 + 260 * 13), "/prog/Images/2026/Ete/projet14.bmp");
  EXPECT_FALSE(contient(o, "projet0"));
  EXPECT_EQ(texte_a(o, 3932 + 260 * 4), "anne@exemple.fr");
  EXPECT_EQ(texte_a(o, 7832), "atelier@exemple.fr");
  EXPECT_EQ(entier_a(o, 8096), 1);
  // Servers, users and passwords are three runs of sixteen 260-byte slots: 8100 + 4160 gives
  // 12260, and 12260 + 4160 gives 16420. Unlike the recent projects, these are indexed from 0.
  EXPECT_EQ(texte_a(o, 8100 + 260 * 2), "ftp.exemple.fr");
  EXPECT_EQ(texte_a(o, 8100 + 260 * 15), "ftp.dernier.fr");
  EXPECT_EQ(texte_a(o, 12260 + 260 * 2), "atelier");
  EXPECT_TRUE(win32::IsProtectedSecret(texte_a(o, 16420 + 260 * 2)));
  EXPECT_FALSE(contient(o, "s3cret-ftp"));

  // The next start finds everything back, entry 0 of the recent projects empty.
  Memoire apres;
  B relu;
  relu.lecture(dossier, apres.vue);
  EXPECT_EQ(apres.langue, 2);
  EXPECT_EQ(apres.recents[0], "");
  EXPECT_EQ(apres.recents[14], m.recents[14]);
  EXPECT_EQ(apres.destinataires[4], "anne@exemple.fr");
  EXPECT_EQ(apres.emetteur, "atelier@exemple.fr");
  EXPECT_EQ(apres.acces, 1);
  EXPECT_EQ(apres.serveurs[2], "ftp.exemple.fr");
  EXPECT_EQ(apres.mots_de_passe[2], "s3cret-ftp");
  EXPECT_EQ(lit(courant()), o);  // reading changed nothing
}

TEST_F(Collect94, ReservedFieldsCountersAndEntryZeroKeepTheirBytes) {
  Octets o(B::Taille);
  // The values run from 1 to 251, so a byte wrongly cleared always shows. As 260 is not a multiple
  // of 251, neighbouring slots differ too, and a slot copied to the wrong place is noticed.
  for (std::size_t i = 0; i < o.size(); ++i) o[i] = static_cast<std::uint8_t>(1 + i % 251);
  met_entier(o, 0, 1);
  met_entier(o, 8096, 7);
  met_texte(o, 20, "Recu/robe.bmp");  // bytes after the zero are kept too
  met_texte(o, 16420, "");            // entry 0's password empty: nothing to protect
  // The other password slots would otherwise hold pattern bytes with no terminator, and the
  // closing write would have passwords to protect.
  for (int k = 1; k < 16; ++k) met_texte(o, 16420 + 260 * k, "");
  pose(courant(), o);
  const struct {
    std::size_t offset, taille;
  } gardes[] = {{4, 16}, {20, 260}, {280, 4}, {284, 4}, {288, 4}, {8092, 4},
                {8100, 260}, {12260, 260}, {16420, 260}};

  Memoire m;
  B bloc;
  bloc.lecture(dossier, m.vue);
  EXPECT_EQ(m.langue, 1);
  EXPECT_EQ(m.acces, 7);
  // One real change shows that the file was written again; without it, a write that did nothing
  // would also keep every guarded byte.
  m.serveurs[1] = "ftp.nouveau.fr";
  ASSERT_TRUE(ferme(bloc, m));
  for (const std::string& f : {courant(), ancien()}) {
    const Octets apres = lit(f);
    ASSERT_EQ(apres.size(), B::Taille);
    for (const auto& g : gardes)
      EXPECT_TRUE(std::equal(o.begin() + g.offset, o.begin() + g.offset + g.taille, apres.begin() + g.offset))
          << f << " @" << g.offset;
    EXPECT_EQ(texte_a(apres, 8100 + 260), "ftp.nouveau.fr");
  }
}

// Only the first record is read, and no read changes a file's size: the
// original's appended records, a damaged tail, a cut file, an empty one.
TEST_F(Collect94, NoReadChangesTheFileSize) {
  // In order: one whole record, two records, a record with 7 stray bytes, a record cut short, a
  // file too short for the language, and an empty file.
  const std::size_t longueurs[] = {B::Taille, 2 * B::Taille, B::Taille + 7, 4000, 3, 0};
  for (const std::size_t n : longueurs) {
    for (bool restauration : {false, true}) {
      Octets o(n, 0);
      if (n >= 4) met_entier(o, 0, 2);
      // The limit is 4192, so the 4000-byte file carries only the language, and its recent project
      // is expected empty.
      if (n >= 3932 + 260) met_texte(o, 292, "/prog/Images/2026/Ete/p.bmp");
      if (n > B::Taille) met_entier(o, B::Taille, 1);  // a second record's language
      const std::string f = restauration ? ancien() : courant();
      pose(f, o);
      Memoire m;
      m.langue = 1;
      m.recents[1] = "avant";
      B bloc;
      // Even an empty file counts as Read; Created is for a file that was not there.
      EXPECT_EQ(restauration ? bloc.lecture_ancien(dossier, m.vue) : bloc.lecture(dossier, m.vue),
                win32::StoreRead::Read);
      EXPECT_EQ(taille(f), static_cast<std::int64_t>(n)) << n;
      // A field the file does not reach becomes zero or empty instead of keeping memory: with 3
      // bytes the language goes from 1 to 0.
      EXPECT_EQ(m.langue, n >= 4 ? 2 : 0) << n;
      EXPECT_EQ(m.recents[1], n >= 3932 + 260 ? "/prog/Images/2026/Ete/p.bmp" : "") << n;
      // The next write makes it one whole record.
      ASSERT_TRUE(bloc.sauvegarde(dossier, m.vue, refuses));
      EXPECT_EQ(taille(courant()), static_cast<std::int64_t>(B::Taille));
      // Both names are cleared so the next round starts without files; removing a path that does
      // not exist is not an error.
      fs::remove(courant());
      fs::remove(ancien());
    }
  }
}

TEST_F(Collect94, AStoreThatCannotBeReadKeepsMemoryAndIsNamed) {
  // A folder fails to read as a file for any user, whereas permission bits would not stop a test
  // run as root.
  fs::create_directories(courant());  // a folder where the file should be
  Memoire m;
  m.langue = 1;
  m.destinataires[2] = "anne@exemple.fr";
  B bloc;
  // Failed differs from Created: a missing file resets memory to zeros, while an unreadable one
  // leaves every value as it was. The write below must fail too and leave the folder standing.
  EXPECT_EQ(bloc.lecture(dossier, m.vue), win32::StoreRead::Failed);
  EXPECT_EQ(m.langue, 1);
  EXPECT_EQ(m.destinataires[2], "anne@exemple.fr");
  EXPECT_FALSE(bloc.sauvegarde(dossier, m.vue, refuses));
  EXPECT_TRUE(fs::is_directory(courant()));
  for (int langue : {0, 1, 2}) {
    const std::string texte = texte_collect94_illisible(courant(), langue);
    EXPECT_NE(texte.find(courant()), std::string::npos) << langue;
  }
  EXPECT_NE(texte_collect94_illisible("x", 0).find("ne peut pas être lu"), std::string::npos);
  EXPECT_NE(texte_collect94_illisible("x", 1).find("cannot be read"), std::string::npos);
  EXPECT_NE(texte_collect94_illisible("x", 2).find("non può essere letto"), std::string::npos);
}

TEST_F(Collect94, AClearTextPasswordOfAnOlderStoreIsUsableThenProtected) {
  Octets o(B::Taille, 0);
  met_texte(o, 8100 + 260 * 5, "ftp.ancien.fr");
  met_texte(o, 16420 + 260 * 5, "ancien-clair");
  // Entry 0 has no working value the tests set, yet the next write must protect its bytes as well
  // and still let RevealSecret give them back.
  met_texte(o, 16420, "zero-clair");  // entry 0 is kept, but never in clear
  pose(courant(), o);
  Memoire m;
  B bloc;
  bloc.lecture(dossier, m.vue);
  EXPECT_EQ(m.mots_de_passe[5], "ancien-clair");
  EXPECT_EQ(lit(courant()), o);  // protected only at the next write
  ASSERT_TRUE(bloc.sauvegarde(dossier, m.vue, refuses));
  const Octets apres = lit(courant());
  EXPECT_FALSE(contient(apres, "ancien-clair"));
  EXPECT_FALSE(contient(apres, "zero-clair"));
  EXPECT_TRUE(win32::IsProtectedSecret(texte_a(apres, 16420 + 260 * 5)));
  EXPECT_EQ(win32::RevealSecret(texte_a(apres, 16420)), "zero-clair");
  Memoire relue;
  B autre;
  autre.lecture(dossier, relue.vue);
  EXPECT_EQ(relue.mots_de_passe[5], "ancien-clair");
  EXPECT_EQ(relue.serveurs[5], "ftp.ancien.fr");
}

TEST_F(Collect94, RestorationBringsBackTheLanguageOfTheLastClose) {
  {
    // This scope is an earlier session. Its block and memory are gone afterwards, so the second
    // session knows only what the two files hold.
    Memoire m;
    B bloc;
    bloc.lecture(dossier, m.vue);
    m.langue = 1;
    ASSERT_TRUE(ferme(bloc, m));
  }
  Memoire m;
  B bloc;
  bloc.lecture(dossier, m.vue);
  ASSERT_EQ(m.langue, 1);
  m.langue = 2;
  ASSERT_TRUE(bloc.sauvegarde(dossier, m.vue, refuses));  // a language command
  ASSERT_EQ(entier_a(lit(courant()), 0), 2);
  // Restoring changes memory alone: collect94.bin keeps language 2 until the closing below writes
  // 1 to both files.
  EXPECT_EQ(bloc.lecture_ancien(dossier, m.vue), win32::StoreRead::Read);
  EXPECT_EQ(m.langue, 1);
  EXPECT_EQ(entier_a(lit(courant()), 0), 2);  // until the next write
  ASSERT_TRUE(ferme(bloc, m));
  EXPECT_EQ(entier_a(lit(courant()), 0), 1);
  EXPECT_EQ(entier_a(lit(ancien()), 0), 1);
}

// Without a last-close copy, "Restauration" makes one from the image, as the
// last reading or writing of collect94.bin left it, and brings that back.
TEST_F(Collect94, AMissingOldFileIsMadeFromTheImage) {
  Memoire m;
  B bloc;
  bloc.lecture(dossier, m.vue);
  m.langue = 1;
  m.destinataires[1] = "anne@exemple.fr";
  ASSERT_TRUE(bloc.sauvegarde(dossier, m.vue, refuses));
  // These edits reach memory but are never saved. The new copy is made from the image of the last
  // write, so language 2 goes back to 1 and the emptied address returns.
  m.langue = 2;
  m.destinataires[1] = "";
  EXPECT_EQ(bloc.lecture_ancien(dossier, m.vue), win32::StoreRead::Created);
  EXPECT_EQ(lit(ancien()), lit(courant()));
  EXPECT_EQ(m.langue, 1);
  EXPECT_EQ(m.destinataires[1], "anne@exemple.fr");
}

TEST_F(Collect94, ALanguageNoTableHasIsReadAsFrench) {
  Octets o(B::Taille, 0);
  met_entier(o, 0, 9);
  pose(courant(), o);
  Memoire m;
  // Starting from 2 shows that the unknown value 9 really sets French, and does not just leave the
  // old language in place.
  m.langue = 2;
  B bloc;
  bloc.lecture(dossier, m.vue);
  EXPECT_EQ(m.langue, 0);
}

TEST_F(Collect94, ARecentProjectPathThatDoesNotFitIsNotedNotCut) {
  Memoire m;
  B bloc;
  bloc.lecture(dossier, m.vue);
  // The path is 6 + 300 + 4 = 310 characters, too long for a 260-byte slot. The save still
  // succeeds: the path goes to the refused list and its slot, at 812, stays empty.
  m.recents[3] = "/prog/" + std::string(300, 'x') + ".bmp";
  ASSERT_TRUE(bloc.sauvegarde(dossier, m.vue, refuses));
  ASSERT_EQ(refuses.chemins().size(), 1u);
  EXPECT_EQ(refuses.chemins()[0], m.recents[3]);
  EXPECT_EQ(texte_a(lit(courant()), 292 + 260 * 2), "");
}

}  // namespace
