// Stored FTP passwords in the settings window and in the stores: never shown,
// kept when untouched, protected, removed when cleared, kept when unreadable.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/Secrets.h"
#include "shell/Globales.h"
#include "family/ReglagesSysteme.h"
#include "tests/shell/parametres/ParametresTest.h"

using namespace ostrel;
namespace fs = std::filesystem;

namespace {

// The tests here run the program in whole sessions: a start loads the stores into globals, the
// settings window changes them, and a close writes them back for the test to read as raw bytes. A
// password is plain text in its global, while the settings file keeps a reference to it and the
// secrets file holds an entry found by that reference. Both files must therefore be read after
// ferme(), once the session has been written. Each slot takes 260 bytes in the server and password
// tables alike.
constexpr std::size_t OffsetServeurs = 8104, OffsetMotsDePasse = 16424;

class MotsDePasse : public ostrel_test::ParametresTest {
 protected:
  // Reads the file again at each call, so the result is what the last close wrote. Slot 2 starts
  // at 16424 + 260 * 2 = 16944.
  std::string champ(int slot) {
    return texte_a(lit(reglages()), OffsetMotsDePasse + 260 * static_cast<std::size_t>(slot));
  }
  // A file that cannot be opened gives an empty string, in which a search for a reference finds
  // nothing.
  std::string secrets() {
    std::ifstream f(dossier_config() + "/secrets", std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // A first run that leaves `slot` stored with a password.
  void premiere_session(const std::vector<std::pair<int, std::string>>& mots) {
    // The start comes first because it loads the globals from the stores; values set before it
    // would not be the ones ferme() writes.
    demarre();
    for (const auto& [slot, mot] : mots) {
      serveurs_ftp[slot] = "ftp.slot" + std::to_string(slot) + ".test";
      utilisateurs_ftp[slot] = "u" + std::to_string(slot);
      mots_de_passe_ftp[slot] = mot;
    }
    ferme();
  }
};

TEST_F(MotsDePasse, UnMotDePasseIntactResteLeMemeEtUnMotSaisiSeMontreSeul) {
  premiere_session({{1, "Secret-Un"}, {2, "Deux"}});
  // Copied before the second session, whose close rewrites the settings file.
  const std::string ref1 = champ(1), ref2 = champ(2);
  ASSERT_TRUE(win32::IsProtectedSecret(ref1));
  const std::string avant = secrets();
  TForm1& f = demarre();
  // The start has already turned the reference back into the password, so only the window keeps it
  // from view.
  EXPECT_EQ(mots_de_passe_ftp[1], "Secret-Un");
  ouvre(f, [&](TForm2& p) {
    auto* un = c<TEdit>(p, "MaskEdit1");
    auto* deux = c<TEdit>(p, "MaskEdit2");
    EXPECT_EQ(un->Text(), "");
    // The hint is the one sign that an empty field stands for a stored password.
    EXPECT_NE(un->TextHint(), "");
    UserInput::Type(deux, "NouveauDeux");
    UserInput::Click(p.CheckBox9);  // "Afficher"
    EXPECT_EQ(un->PasswordChar(), '\0');
    EXPECT_EQ(un->Text(), "");  // nothing stored comes into view
    EXPECT_EQ(deux->Text(), "NouveauDeux");
    EXPECT_EQ(deux->TextHint(), "");
    EXPECT_EQ(WidgetProbe::AccessibleName(un).find("Secret"), std::string::npos);
    clique(p, "SpeedButton3");
  });
  // Row 1 keeps its case and its very reference; row 2 has a new one.
  EXPECT_EQ(mots_de_passe_ftp[1], "Secret-Un");
  // The globals change on saving, before the close writes any file.
  EXPECT_EQ(mots_de_passe_ftp[2], "NouveauDeux");
  ferme();
  EXPECT_EQ(champ(1), ref1);
  EXPECT_NE(champ(2), ref2);
  EXPECT_EQ(win32::RevealSecret(champ(2)), "NouveauDeux");
  // The replaced secret is gone from the secrets file, the kept one is still there.
  EXPECT_NE(avant.find(ref2.substr(5)), std::string::npos);
  // The first five characters of a reference are cut off, as the secrets file is searched for the
  // rest. The search in the earlier copy shows that this text was there to be found.
  EXPECT_EQ(secrets().find(ref2.substr(5)), std::string::npos);
  EXPECT_NE(secrets().find(ref1.substr(5)), std::string::npos);
  const auto octets = lit(reglages());
  // Built from the full range of bytes, so zero bytes between fields do not end the search early.
  const std::string tout(octets.begin(), octets.end());
  EXPECT_EQ(tout.find("NouveauDeux"), std::string::npos);
  EXPECT_EQ(tout.find("Secret-Un"), std::string::npos);
}

TEST_F(MotsDePasse, LaLigneUnGardeLaCasseDuMotTape) {
  TForm1& f = demarre();
  ouvre(f, [&](TForm2& p) {
    // The row needs a server too: a password whose server is empty is dropped on saving.
    c<TEdit>(p, "serveur1")->SetText("ftp.casse.test");
    UserInput::Type(c<TEdit>(p, "MaskEdit1"), "MiXeD-Case");
    clique(p, "SpeedButton3");
  });
  EXPECT_EQ(mots_de_passe_ftp[1], "MiXeD-Case");
}

TEST_F(MotsDePasse, EffacerUneLigneOuSonServeurRetireLeSecret) {
  // Three slots for three ways of losing a password: the row's clear button, an emptied server,
  // and a password typed away.
  premiere_session({{2, "Deux"}, {5, "Cinq"}, {6, "Six"}});
  const std::string ref2 = champ(2), ref5 = champ(5), ref6 = champ(6);
  TForm1& f = demarre();
  ouvre(f, [&](TForm2& p) {
    clique(p, "SpeedButton42");  // clears row 2
    EXPECT_EQ(c<TEdit>(p, "MaskEdit2")->TextHint(), "");
    // The password field is not touched here, yet saving must not keep the secret of a row without
    // a server.
    c<TEdit>(p, "serveur5")->SetText("");  // a row left without its server
    // Row 6: the password typed away leaves no password.
    auto* six = c<TEdit>(p, "MaskEdit6");
    UserInput::Type(six, "x");
    // The field ends as empty as an untouched one, but the edit makes the difference: untouched
    // keeps the stored password, edited to nothing removes it.
    UserInput::Key(six, VK_BACK);
    EXPECT_EQ(six->Text(), "");
    clique(p, "SpeedButton3");
  });
  EXPECT_EQ(mots_de_passe_ftp[2], "");
  EXPECT_EQ(mots_de_passe_ftp[5], "");
  EXPECT_EQ(mots_de_passe_ftp[6], "");
  ferme();
  // The settings file must lose the references as well as the secrets file its entries.
  for (int slot : {2, 5, 6}) EXPECT_EQ(champ(slot), "") << slot;
  const std::string fichier = secrets();
  for (const std::string& r : {ref2, ref5, ref6}) EXPECT_EQ(fichier.find(r.substr(5)), std::string::npos) << r;
}

TEST_F(MotsDePasse, UnMotDePasseEnClairAuCreneauZeroEstProtegeALaSauvegarde) {
  // An image of zeros leaves every field empty except the four written below.
  std::vector<std::uint8_t> image(ReglagesSysteme::Taille, 0);
  const char hote[] = "ftp.zero.test", mot[] = "Clair-Zero", mot15[] = "Clair-Quinze";
  // sizeof counts the closing zero, so each text is copied with its terminator.
  std::memcpy(image.data() + OffsetServeurs, hote, sizeof hote);
  std::memcpy(image.data() + OffsetMotsDePasse, mot, sizeof mot);
  std::memcpy(image.data() + OffsetServeurs + 260 * 15, hote, sizeof hote);
  // Slot 15 lies at 16424 + 3900 = 20324 for the password and 12004 for the server.
  std::memcpy(image.data() + OffsetMotsDePasse + 260 * 15, mot15, sizeof mot15);
  // The folder is made by hand because the file is written before any start.
  fs::create_directories(dossier_config());
  ecrit(reglages(), image);
  // A start and a close with no change between them must be enough to protect both passwords.
  demarre();
  ferme();
  const auto octets = lit(reglages());
  EXPECT_EQ(octets.size(), ReglagesSysteme::Taille);
  const std::string tout(octets.begin(), octets.end());
  // Both passwords begin with this text, so one search covers the two.
  EXPECT_EQ(tout.find("Clair-"), std::string::npos);
  for (const auto& [slot, attendu] : {std::pair{0, std::string(mot)}, std::pair{15, std::string(mot15)}}) {
    const std::string ref = champ(slot);
    EXPECT_TRUE(win32::IsProtectedSecret(ref)) << slot;
    EXPECT_EQ(win32::RevealSecret(ref), attendu);
  }
  EXPECT_EQ(texte_a(octets, OffsetServeurs), "ftp.zero.test");
}

TEST_F(MotsDePasse, UneCleEndommageeGardeLesReferencesPrevientUneFoisEtUneNouvelleCleSert) {
  // One FTP password and the mail password remembered in the first run.
  demarre();
  serveurs_ftp[3] = "ftp.trois.test";
  utilisateurs_ftp[3] = "trois";
  mots_de_passe_ftp[3] = "Trois!";
  memorise_mot_de_passe = 1;
  mot_de_passe_smtp = "Courrier";
  ferme();
  const std::string ref3 = champ(3);
  ASSERT_TRUE(win32::IsProtectedSecret(ref3));
  // Copied while the key is still good, to compare with the file after the damaged session.
  const auto clients = lit(dossier / "clients.inf");
  {
    // Overwritten between two sessions: the references stay in the stores but their key no longer
    // reads them.
    std::ofstream cle(dossier_config() + "/secrets.key", std::ios::binary | std::ios::trunc);
    cle << "abimee";
  }

  // Told once, although two passwords cannot be read.
  repondeur.ExpectMessage(
      "Les mots de passe mémorisés ne peuvent pas être lus (clé des secrets endommagée ou "
      "illisible).\nVeuillez les saisir à nouveau : ils seront protégés sous une nouvelle clé.\n",
      IDOK);
  TForm1& f = demarre();
  // The single expected message was used during the start, so it had to be queued before it.
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(c<TEdit>(f, "Edit21")->Text(), "");
  // The FTP page offers the server but no password it cannot read.
  ASSERT_EQ(f.ComboBox12->Items()->Count(), 1);
  UserInput::ChooseItem(f.ComboBox12, 0);
  EXPECT_EQ(f.UserIDEdit->Text(), "trois");
  EXPECT_EQ(f.PasswordEdit->Text(), "");

  ouvre(f, [&](TForm2& p) {
    EXPECT_EQ(c<TEdit>(p, "MaskEdit3")->Text(), "");
    // The hint still shows for row 3: its password is stored although it cannot be read, and
    // saving must leave it alone.
    EXPECT_NE(c<TEdit>(p, "MaskEdit3")->TextHint(), "");
    c<TEdit>(p, "serveur4")->SetText("ftp.quatre.test");
    UserInput::Type(c<TEdit>(p, "MaskEdit4"), "Quatre");
    clique(p, "SpeedButton3");
  });
  ferme();
  // The unreadable references stay as they were; the new password is readable.
  EXPECT_EQ(champ(3), ref3);
  const auto apres = lit(dossier / "clients.inf");
  // Thirty raw bytes, 3004 to 3033, must be equal before and after.
  EXPECT_EQ(std::vector<std::uint8_t>(apres.begin() + 3004, apres.begin() + 3034),
            std::vector<std::uint8_t>(clients.begin() + 3004, clients.begin() + 3034));
  EXPECT_EQ(win32::RevealSecret(champ(4)), "Quatre");
  bool de_cote = false;
  // The name has a variable ending, so the folder is scanned; rfind with position 0 tests only the
  // beginning of each name.
  for (const auto& e : fs::directory_iterator(dossier_config()))
    de_cote |= e.path().filename().string().rfind("secrets.key.damaged-", 0) == 0;
  EXPECT_TRUE(de_cote);
}

TEST_F(MotsDePasse, LAvertissementParleLaLangueDeLInterface) {
  struct Cas {
    std::int32_t langue;
    const char *titre, *texte;
  } cas[] = {
      {0, "Message de Ostrel",
       "Les mots de passe mémorisés ne peuvent pas être lus (clé des secrets endommagée ou "
       "illisible).\nVeuillez les saisir à nouveau : ils seront protégés sous une nouvelle clé.\n"},
      {1, "Message of Ostrel",
       "The remembered passwords cannot be read (the secrets key is damaged or unreadable).\n"
       "Please type them again: they will be protected under a new key.\n"},
      {2, "Messaggio di Ostrel",
       "Le parole d'ordine memorizzate non possono essere lette (chiave dei segreti danneggiata o "
       "illeggibile).\nVolete digitarle di nuovo: saranno protette sotto una nuova chiave.\n"},
  };
  for (const Cas& k : cas) {
    demarre();
    // Set before the close, so that the next start already has this language when it warns.
    langue_interface = k.langue;
    serveurs_ftp[7] = "ftp.sept.test";
    mots_de_passe_ftp[7] = "Sept-" + std::to_string(k.langue);  // a new secret, under a good key
    ferme();
    {
      std::ofstream cle(dossier_config() + "/secrets.key", std::ios::binary | std::ios::trunc);
      cle << "x";
    }
    repondeur.ExpectMessage(k.titre, k.texte, IDOK);
    demarre();
    EXPECT_EQ(repondeur.Pending(), 0u) << k.langue;
    // Every password readable again: nothing to say.
    mots_de_passe_ftp[7].clear();
    ferme();
    // No message is queued for this start, unlike the previous one.
    demarre();
    ferme();
  }
}

}  // namespace
