/*
 * Drives the mail-sending form TForm10 through its own widgets and handlers, then checks captions,
 * lists, files on disk and the messages a loopback SMTP server took in. Two tests call the
 * argument resolver and the file-name cleaner directly; the others go through one fixture that
 * starts, quits and restarts the form in a test folder. State passes from one start to the next
 * through clients.inf and liste_envoie.inf in that folder. Each expected dialog must be queued on
 * repondeur before the action that raises it. The interface language is a process-wide variable,
 * so a test that changes it sets it back to 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "corriv/CarnetCorriv.h"
#include "corriv/CommandeCorriv.h"
#include "corriv/DernierEnvoi.h"
#include "corriv/Fournisseurs.h"
#include "corriv/PaquetZip.h"
#include "corriv/TForm10.h"
#include "platform/vcl/UserInput.h"
#include "tests/support/MiseEnPage.h"
#include "corriv/TForm12.h"
#include "family/Langues.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/win32/CommandLine.h"
#include "platform/zipkit/Zip.h"
#include "tests/support/FenetreTest.h"
#include "tests/support/ServeurSmtp.h"

namespace fs = std::filesystem;
using corriv::TForm10;

namespace {

// Holds at most one live form. A reference returned by lance() dies at the next lance(), quitte()
// or ferme_corriv(), so tests take a new one after each restart.
class CorrivTest : public ostrel_test::FenetreTest {
 protected:
  // The form is destroyed first, then the argument pointer is withdrawn, because it points into
  // this fixture's own vector and would dangle once the fixture is gone.
  void TearDown() override {
    corriv_.reset();
    win32::SetProgramArgumentsForTests(nullptr);
    FenetreTest::TearDown();
  }
  // A start of the tool with `arguments`, the program folder current.
  TForm10& lance(std::vector<std::string> arguments = {}) {
    // Any earlier form is destroyed before the arguments it was started with are replaced. It is
    // dropped without being closed, so a test that counts on what is saved at exit must call
    // quitte() or ferme_corriv() first.
    corriv_.reset();
    arguments_ = std::move(arguments);
    // The list holds the arguments alone, with no program name in front. It must be set before the
    // form is built, since the constructor already acts on the argument.
    win32::SetProgramArgumentsForTests(&arguments_);
    EXPECT_EQ(::chdir(dossier.c_str()), 0);
    corriv_ = std::make_unique<TForm10>(Application);
    return *corriv_;
  }
  // Leaves by the form's own button, whereas ferme_corriv() goes through Close(). Both need a live
  // form and leave none behind.
  void quitte() {
    corriv_->SpeedButton4Click(nullptr);
    corriv_.reset();
  }
  void ferme_corriv() {
    corriv_->Close();
    corriv_.reset();
  }
  // The standard fixes the output of mt19937 for a given seed, so the same arguments give the same
  // bytes in every run. Random bytes also hardly compress, which keeps packages built from them
  // large.
  std::string octets_aleatoires(std::size_t n, unsigned graine) {
    std::mt19937 alea(graine);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(alea());
    return s;
  }
  fs::path fichier(const fs::path& p, const std::string& contenu) {
    fs::create_directories(p.parent_path());
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the path is returned. An existing file is replaced.
    std::ofstream(p, std::ios::binary) << contenu;
    return p;
  }
  std::vector<std::string> liste(const TListBox* l) {
    std::vector<std::string> v;
    for (int i = 0; i < l->Items()->Count(); ++i) v.push_back(l->Items()->Strings(i));
    return v;
  }
  std::unique_ptr<TForm10> corriv_;
  std::vector<std::string> arguments_;
};

// Builds a 7636-byte file in which the bytes that are not set on purpose are random, so that a
// stray write or a zeroed tail shows up in a comparison.
std::vector<std::uint8_t> clients_du_programme_principal() {
  std::vector<std::uint8_t> o(7636);
  std::mt19937 alea(42);
  for (auto& c : o) c = static_cast<std::uint8_t>(alea());
  // Two addresses, their count, and a long login in the main program's 100-byte field.
  std::memset(o.data(), 0, 3004);
  // Address slots are 30 bytes wide: the first starts at 0, the second at 30. The count follows at
  // 3000 as four bytes, low byte first.
  std::memcpy(o.data(), "ami@boutique.test", 17);
  std::memcpy(o.data() + 30, "autre@boutique.test", 19);
  o[3000] = 2; o[3001] = o[3002] = o[3003] = 0;
  std::memset(o.data() + 3004, 0, 30);
  // The login has 47 characters, more than the 30 bytes the tool reads from 3034. Characters 30 to
  // 33, "amme", fall on bytes 3064 to 3067, where the tool has its remember flag, and the last 13
  // lie beyond the tool's 3068 bytes.
  const char* login = "identifiant.tres.long.du.programme@atelier.test";
  // The field held random bytes, so it is zeroed first to give the login a terminator and a clean
  // end.
  std::memset(o.data() + 3034, 0, 100);
  std::memcpy(o.data() + 3034, login, std::strlen(login));
  return o;
}

}  // namespace

// Covers how an argument becomes a path. A bare .zip name is looked up in Archives_E under the
// year and resolves even when no such file exists, as ete2026.zip shows. A relative .zip path with
// a folder in it gives NomRefuse. Other paths must name an existing regular file with an accepted
// extension, and a ".." step is not recognised even when it leads back to a real file.
TEST(CorrivCommande, TheArgumentIsResolvedByItsWholeExtensionAndOnlyRegularFilesAreTaken) {
  const fs::path prog = fs::temp_directory_path() / ("corriv_cmd_" + std::to_string(::getpid()));
  // Makes a folder whose name ends in .zip, and on the way the year folder that the archive below
  // is written into. It shows that a name found in the right place is still turned down when it is
  // not a file.
  fs::create_directories(prog / "Archives_E" / "2026" / "dossier.zip");
  fs::create_directories(prog / "Images" / "2026");
  fs::create_directories(prog / "photos.jpg");
  const auto cree = [](const fs::path& p) { std::ofstream(p) << "x"; };
  const fs::path archive = prog / "Archives_E" / "2026" / "Robes.zip";  // as Pellago passes it
  cree(archive);
  cree(prog / "robe.bmp");
  cree(prog / "Images" / "2026" / "robe.JPG");
  cree(prog / "Passwords.kdbx");
  cree(prog / "id_rsa");
  // The link carries a picture extension but leads to a file without one, so a check of the name
  // alone would let it through.
  fs::create_symlink(prog / "id_rsa", prog / "photo.jpg");
  const std::string p = prog.string();
  // One row per argument: the text given, the expected kind and the expected path. For refused
  // arguments the path is the argument as typed.
  struct Cas {
    std::string argument;
    corriv::ArgumentCorriv genre;
    std::string chemin;
  } cas[] = {
      {"ete2026.zip", corriv::ArgumentCorriv::Fichier, p + "/Archives_E/2026/ete2026.zip"},
      {"Robes.zip", corriv::ArgumentCorriv::Fichier, archive.string()},
      {archive.string(), corriv::ArgumentCorriv::Fichier, archive.string()},
      {"robe.bmp", corriv::ArgumentCorriv::Fichier, p + "/robe.bmp"},
      {"Images/2026/robe.JPG", corriv::ArgumentCorriv::Fichier, p + "/Images/2026/robe.JPG"},
      {p + "/Images/2026/robe.JPG", corriv::ArgumentCorriv::Fichier, p + "/Images/2026/robe.JPG"},
      {"../ete2026.zip", corriv::ArgumentCorriv::NomRefuse, "../ete2026.zip"},
      {"sous/ete2026.zip", corriv::ArgumentCorriv::NomRefuse, "sous/ete2026.zip"},
      {"dossier.zip", corriv::ArgumentCorriv::NonReconnu, "dossier.zip"},
      {"/absent/ete2026.zip", corriv::ArgumentCorriv::NonReconnu, "/absent/ete2026.zip"},
      {"Images/../robe.bmp", corriv::ArgumentCorriv::NonReconnu, "Images/../robe.bmp"},
      {"../" + prog.filename().string() + "/robe.bmp", corriv::ArgumentCorriv::NonReconnu, ""},
      {"Passwords.kdbx", corriv::ArgumentCorriv::NonReconnu, "Passwords.kdbx"},
      {p + "/Passwords.kdbx", corriv::ArgumentCorriv::NonReconnu, p + "/Passwords.kdbx"},
      {p + "/id_rsa", corriv::ArgumentCorriv::NonReconnu, p + "/id_rsa"},
      {"photo.jpg", corriv::ArgumentCorriv::NonReconnu, "photo.jpg"},  // a link to the key
      {"photos.jpg", corriv::ArgumentCorriv::NonReconnu, "photos.jpg"},  // a folder
      {"absente.jpg", corriv::ArgumentCorriv::NonReconnu, "absente.jpg"},
      {"photo.bz2", corriv::ArgumentCorriv::NonReconnu, "photo.bz2"},
      {"photo.jpeg", corriv::ArgumentCorriv::NonReconnu, "photo.jpeg"},
      {"ARCHIVE.ZIP", corriv::ArgumentCorriv::NonReconnu, "ARCHIVE.ZIP"},
      {"notes.pdf", corriv::ArgumentCorriv::NonReconnu, "notes.pdf"},
      {"/dev/null", corriv::ArgumentCorriv::NonReconnu, "/dev/null"},
      {std::string(300, 'a') + ".zip", corriv::ArgumentCorriv::TropLong, ""},
  };
  for (const auto& c : cas) {
    const auto r = corriv::resout_commande(c.argument, p, 2026);
    EXPECT_EQ(r.genre, c.genre) << c.argument;
    // An empty chemin means the path is not compared. That is the case for the 304-character name
    // and for the path that climbs out of the folder and back in.
    if (!c.chemin.empty()) {
      EXPECT_EQ(r.chemin, c.chemin) << c.argument;
    }
  }
  fs::remove_all(prog);
}

// Separators of both kinds become underscores, and so do the dots at the start, while later dots
// stay. Thus "../../x" turns its two leading dots and the slash into "___", keeps the next "..",
// and ends in "_x".
TEST(CorrivPaquet, TheRecipientPartOfThePackageNameIsOneSafeComponent) {
  for (const auto& [texte, attendu] : std::vector<std::pair<std::string, std::string>>{
           {"client@boutique.test", "client@boutique.test"},
           {"../../x", "___.._x"},
           {"a/b\\c", "a_b_c"},
           {".cache", "_cache"},
           {"", ""}}) {
    EXPECT_EQ(corriv::composant_sur(texte), attendu) << texte;
  }
}

// The package is already built during the start, while RadioButton1 is still the one checked. Its
// name is the recipient, empty here, then day, month, year, hour and minute without zero padding,
// hence "_21_12_2026_9_5.zip" under the test clock.
TEST_F(CorrivTest, AnArchiveNamedOnTheCommandLineIsListedAndPackedInExpeditions) {
  const std::string contenu = octets_aleatoires(5000, 1);
  fichier(dossier / "Archives_E" / "2026" / "ete2026.zip", contenu);
  fs::create_directories(dossier / "Expeditions");
  TForm10& f = lance({"ete2026.zip"});
  const std::string attendu = (dossier / "Archives_E" / "2026" / "ete2026.zip").string();
  EXPECT_EQ(liste(f.ListBox1), std::vector<std::string>{attendu});
  EXPECT_EQ(liste(f.ListBox3), std::vector<std::string>{attendu});
  EXPECT_TRUE(f.RadioButton1->Checked());
  const fs::path paquet = dossier / "Expeditions" / "_21_12_2026_9_5.zip";
  ASSERT_TRUE(fs::exists(paquet));
  EXPECT_EQ(f.chemin_paquet, paquet.string());
  zipkit::HZIP z = zipkit::ouvre_zip_lecture(paquet.string());
  zipkit::EntreeZip e{};
  ASSERT_EQ(zipkit::lit_entree_zip(z, 0, &e), zipkit::ZR_OK);
  // The entry carries the bare file name, not the absolute path shown in the lists.
  EXPECT_EQ(std::string(e.nom), "ete2026.zip");
  zipkit::ferme_zip_lecture(z);
}

// The refusal comes up while the form is being built, so each message is queued before its
// lance(). The final Pending() check proves that all of them were really shown.
TEST_F(CorrivTest, AnUnmatchedOrClimbingArgumentGivesAMessageAndNoEntry) {
  repondeur.ExpectMessage("Message de Corriv", "Fichier à envoyer non reconnu (ni archive .zip, ni image) :\nnotes.pdf", IDOK);
  TForm10& f = lance({"notes.pdf"});
  EXPECT_EQ(f.ListBox1->Items()->Count(), 0);
  repondeur.ExpectMessage("Message de Corriv", "Nom d'archive refusé (un nom de fichier seul est attendu) :\n../../clients.zip", IDOK);
  TForm10& g = lance({"../../clients.zip"});
  EXPECT_EQ(g.ListBox1->Items()->Count(), 0);
  // A key store whose name holds a 'b', and a private key by its absolute path.
  fichier(dossier / ".ssh" / "id_rsa", "cle");
  for (const std::string& argument : {std::string("../home/Documents/Passwords.kdbx"), (dossier / ".ssh" / "id_rsa").string()}) {
    repondeur.ExpectMessage("Message de Corriv", "Fichier à envoyer non reconnu (ni archive .zip, ni image) :\n" + argument, IDOK);
    TForm10& h = lance({argument});
    EXPECT_EQ(h.ListBox1->Items()->Count(), 0) << argument;
    EXPECT_EQ(h.ListBox3->Items()->Count(), 0) << argument;
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(CorrivTest, TheYearListRunsToTheCalendarYearAndSelectsIt) {
  // The clock is set before the start because the year list is filled while the form is built.
  regle_horloge(2031, 2, 3, 10, 0);
  TForm10& f = lance();
  ASSERT_GT(f.ComboBox3->Items()->Count(), 0);
  EXPECT_EQ(f.ComboBox3->Items()->Strings(0), "2005");
  EXPECT_EQ(f.ComboBox3->Items()->Strings(f.ComboBox3->Items()->Count() - 1), "2031");
  EXPECT_EQ(f.ComboBox3->ItemIndex(), f.ComboBox3->Items()->Count() - 1);
  EXPECT_EQ(f.index_annee_en_cours, f.ComboBox3->ItemIndex());
}

// The first run changes nothing and must leave the file identical to the byte. The second changes
// the sender and may touch only the tool's own fields, in a file more than twice the size of the
// tool's part.
TEST_F(CorrivTest, AMainProgramClientsFileKeepsItsSizeAndEveryByteItDoesNotOwn) {
  const auto avant = clients_du_programme_principal();
  ecrit(dossier / "clients.inf", avant);
  TForm10& f = lance();
  // The sender reads the first 29 characters of the longer login; unchanged, nothing is rewritten.
  EXPECT_EQ(f.Edit4->Text(), "identifiant.tres.long.du.progr");
  quitte();
  EXPECT_EQ(lit(dossier / "clients.inf"), avant);
  // A changed sender rewrites its own 30 bytes only.
  TForm10& g = lance();
  g.Edit4->SetText("styliste@atelier.test");
  ferme_corriv();
  const auto apres = lit(dossier / "clients.inf");
  // Checked with ASSERT because the comparisons below step 3068 bytes into the file and would run
  // past the end of a shorter one.
  ASSERT_EQ(apres.size(), 7636u);
  // Bytes 3034 to 3067, the sender and the flag, are left out of the two comparisons. From 3068
  // on, the file must still hold the end of the old login, "@atelier.test".
  EXPECT_TRUE(std::equal(apres.begin() + 3068, apres.end(), avant.begin() + 3068));
  EXPECT_TRUE(std::equal(apres.begin(), apres.begin() + 3034, avant.begin()));
  EXPECT_EQ(texte_a(apres, 3034), "styliste@atelier.test");
  EXPECT_EQ(lance().Edit4->Text(), "styliste@atelier.test");
}

// Both programs write clients.inf, so the test runs them in turn on one file: main program, tool,
// tool again, main program. The address book must come through all of it.
TEST_F(CorrivTest, TheAddressBookSurvivesACorrivRunAndAMainProgramStartAndClose) {
  // The main program's own file, with two addresses in its book.
  demarre();
  ferme();
  auto principal = lit(dossier / "clients.inf");
  ASSERT_EQ(principal.size(), 7636u);
  std::memcpy(principal.data(), "ami@boutique.test", 17);
  std::memcpy(principal.data() + 30, "autre@boutique.test", 19);
  // Only the low byte of the count is set; the other three stay as the main program wrote them.
  principal[3000] = 2;
  ecrit(dossier / "clients.inf", principal);
  TForm10& f = lance();
  f.Edit4->SetText("styliste@atelier.test");
  f.Edit2->SetText("motdepasse");
  f.CheckBox2->SetChecked(true);
  quitte();
  const auto apres_corriv = lit(dossier / "clients.inf");
  ASSERT_EQ(apres_corriv.size(), 7636u);
  EXPECT_TRUE(std::equal(apres_corriv.begin() + 3068, apres_corriv.end(), principal.begin() + 3068));
  // The remembered password is protected in the file and comes back at the next start.
  EXPECT_EQ(std::string(apres_corriv.begin(), apres_corriv.end()).find("motdepasse"), std::string::npos);
  // The second start shows that the protected form can be turned back into the password, which a
  // search for the clear text alone would not prove.
  TForm10& g = lance();
  EXPECT_EQ(g.Edit2->Text(), "motdepasse");
  EXPECT_TRUE(g.CheckBox2->Checked());
  ferme_corriv();
  demarre();
  ferme();
  const auto apres_ostrel = lit(dossier / "clients.inf");
  ASSERT_EQ(apres_ostrel.size(), 7636u);
  // The comparison stops at 3004, the end of the address book and its count. What follows is login
  // data that the tool has changed on purpose.
  EXPECT_TRUE(std::equal(apres_ostrel.begin(), apres_ostrel.begin() + 3004, principal.begin()));
  EXPECT_EQ(texte_a(apres_ostrel, 0), "ami@boutique.test");
  EXPECT_EQ(texte_a(apres_ostrel, 30), "autre@boutique.test");
}

TEST_F(CorrivTest, ARememberFlagOtherThanOneReadsAsNotRemembered) {
  // The tool's part alone: 3000 bytes of addresses, 4 for the count, 30 for the password at 3004,
  // 30 for the sender at 3034 and 4 for the flag at 3064, which makes 3068.
  std::vector<std::uint8_t> o(3068, 0);
  std::memcpy(o.data() + 3004, "ancien", 6);
  o[3064] = 7;
  ecrit(dossier / "clients.inf", o);
  TForm10& f = lance();
  EXPECT_EQ(f.Edit2->Text(), "");
  EXPECT_FALSE(f.CheckBox2->Checked());
  ferme_corriv();
  // Closing must not tidy up either: the odd flag and the stored password bytes stay as they were
  // when the user changed nothing.
  EXPECT_EQ(lit(dossier / "clients.inf"), o);
}

// With no clients.inf to begin with, the tool writes its 3068 bytes and does not pad the file to
// the main program's 7636.
TEST_F(CorrivTest, AFirstRunCreatesTheAddressBookPartAlone) {
  TForm10& f = lance();
  f.Edit4->SetText("styliste@atelier.test");
  ferme_corriv();
  EXPECT_EQ(taille(dossier / "clients.inf"), 3068);
  EXPECT_EQ(lance().Edit4->Text(), "styliste@atelier.test");
}

TEST_F(CorrivTest, TheLastSendingIsRecalledAfterTheListAndNeverKeepsACutPath) {
  const fs::path a = fichier(dossier / "a.jpg", "a"), b = fichier(dossier / "b.jpg", "b");
  // The path is 1 + 270 + 4 = 275 characters long. A cut path would name another file, so it is
  // left out of the recall and reported, whereas the message text may be shortened.
  const std::string long_chemin = "/" + std::string(270, 'x') + ".jpg";
  TForm10& f = lance();
  f.ajoute_fichier(a.string());
  f.ajoute_fichier(long_chemin);
  f.ajoute_fichier(b.string());
  f.Edit5->SetText("Atelier");
  f.Edit7->SetText("Modèles");
  f.Memo4->SetText(std::string(400, 'm'));
  f.Edit6->SetText("client@boutique.test");
  repondeur.ExpectMessage("Message de Corriv",
                          "Ces chemins sont trop longs pour le rappel du dernier envoi et n'y sont pas gardés :\n" +
                              long_chemin + "\n",
                          IDOK);
  quitte();
  EXPECT_EQ(taille(dossier / "liste_envoie.inf"), 26876);
  TForm10& g = lance();
  // An entry is added before the recall to show that recalled files are appended to the list and
  // that a file already in it is not merged: b, then a and b.
  g.ajoute_fichier(b.string());
  g.Dernierenvoie1Click(nullptr);
  EXPECT_EQ(liste(g.ListBox1), (std::vector<std::string>{b.string(), a.string(), b.string()}));
  EXPECT_EQ(g.Edit7->Text(), "Modèles");
  // The 400-character body comes back as its first 259 characters, the limit that the file applies
  // to it.
  EXPECT_EQ(g.Memo4->Text(), std::string(259, 'm'));
  EXPECT_EQ(g.Edit6->Text(), "client@boutique.test");
  EXPECT_EQ(g.liste_modifiee, 1);
}

TEST_F(CorrivTest, ThePackageStaysInExpeditionsReplacesAnOlderOneAndAsksAboutUnreadableFiles) {
  fs::create_directories(dossier / "Expeditions");
  const fs::path a = fichier(dossier / "Images" / "a.jpg", octets_aleatoires(3000, 2));
  TForm10& f = lance();
  f.ajoute_fichier(a.string());
  // The recipient goes into the package name, so this one checks that climbing text stays inside
  // Expeditions as "___.._x".
  f.Edit6->SetText("../../x");
  const fs::path attendu = dossier / "Expeditions" / "___.._x_21_12_2026_9_5.zip";
  // The older package is a 16-byte text. The new one holds 3000 random bytes, so a size above 100
  // proves that it was replaced.
  fichier(attendu, "un ancien paquet");
  // Checking the button is enough to build the package; no other click is needed.
  f.RadioButton2->SetChecked(true);
  ASSERT_TRUE(fs::exists(attendu));
  EXPECT_GT(fs::file_size(attendu), 100u);
  EXPECT_FALSE(fs::exists(dossier.parent_path().parent_path() / "x_21_12_2026_9_5.zip"));
  // A file gone since it was listed: the user is asked, and No builds nothing.
  const std::string absent = (dossier / "parti.jpg").string();
  f.ajoute_fichier(absent);
  repondeur.ExpectMessage("Message de Corriv",
                          "Ces fichiers ne peuvent pas être lus :\n" + absent + "\n\nConstruire le fichier ZIP sans eux ?",
                          IDNO);
  const auto taille_avant = fs::file_size(attendu);
  // The button is already checked, so its handler is called directly to ask for another build.
  // After No, the earlier package must still be there with the same size.
  f.RadioButton2Click(nullptr);
  EXPECT_EQ(fs::file_size(attendu), taille_avant);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// Adding does not require the file to exist, so made-up paths can fill the list. The entry past
// the limit is refused with a message, returns false and leaves the count unchanged. The expected
// text spells out 499, so a new limit needs a new text here.
TEST_F(CorrivTest, TheSendListIsBounded) {
  TForm10& f = lance();
  for (int i = 0; i < TForm10::MaxFichiers; ++i) ASSERT_TRUE(f.ajoute_fichier("/f" + std::to_string(i) + ".jpg"));
  repondeur.ExpectMessage("Message de Corriv", "La liste des fichiers à envoyer est pleine (499 fichiers au plus).", IDOK);
  EXPECT_FALSE(f.ajoute_fichier("/encore.jpg"));
  EXPECT_EQ(f.ListBox1->Items()->Count(), TForm10::MaxFichiers);
}

namespace {

// The tool pointed at a loopback server by its own-server field.
void vers_serveur(TForm10& f, int port) {
  f.CheckBox3->SetChecked(true);
  f.Edit8->SetText("127.0.0.1:" + std::to_string(port));
  f.Edit4->SetText("styliste@atelier.test");
  f.Edit2->SetText("s3cret");
  f.Edit6->SetText("client@boutique.test");
  f.Edit5->SetText("Atelier Hélène");
  f.Edit7->SetText("Collection été");
  f.Memo4->SetText("Bonjour,\r\nles modèles.");
}

ostrel_test::OptionsServeurSmtp login() {
  ostrel_test::OptionsServeurSmtp o;
  o.utilisateur = "styliste@atelier.test";
  o.mot_de_passe = "s3cret";
  o.identification_en_clair = true;
  return o;
}

TEST_F(CorrivTest, NoCaptionIsCutAndNoLabelOverlapsInAnyLanguage) {
  TForm10& f = lance();
  f.Show();
  ostrel_test::verifie_chaque_langue_du_menu(f);
  ferme_corriv();
}

}  // namespace

// Follows one archive through the whole route: start argument, connection, plain attachment,
// package, exit and recall. The server is started first because its port is needed to fill in the
// form.
TEST_F(CorrivTest, AnArchiveIsSentToARecipientAndRecalledAtTheNextStart) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp", login());
  ASSERT_TRUE(serveur.pret());
  const std::string contenu = octets_aleatoires(20000, 3);
  fichier(dossier / "Archives_E" / "2026" / "ete2026.zip", contenu);
  fs::create_directories(dossier / "Expeditions");
  TForm10& f = lance({"ete2026.zip"});
  vers_serveur(f, serveur.port());
  f.SpeedButton1Click(nullptr);
  ASSERT_TRUE(f.NMSMTP1->Connected());
  EXPECT_EQ(f.Label8->Caption(), "Connecté");
  EXPECT_EQ(f.SpeedButton1->Caption(), "Déconnexion");
  f.SpeedButton2Click(nullptr);
  EXPECT_EQ(f.Label8->Caption(), "Message expédié avec Succès");
  auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].destinataires, std::vector<std::string>{"client@boutique.test"});
  EXPECT_EQ(recus[0].sujet, "Collection été");
  // The body was typed with CR LF; the server helper gives it back with LF alone.
  EXPECT_EQ(recus[0].corps, "Bonjour,\nles modèles.");
  EXPECT_EQ(recus[0].noms_pieces, std::vector<std::string>{"ete2026.zip"});
  ASSERT_EQ(recus[0].pieces.size(), 1u);
  EXPECT_EQ(recus[0].pieces[0], contenu);
  // Searches the raw message as received, so the password may not turn up in a header either.
  EXPECT_EQ(recus[0].brut.find("s3cret"), std::string::npos);
  // The package route sends the package from where it was written.
  f.RadioButton2->SetChecked(true);
  f.SpeedButton2Click(nullptr);
  // The list fetched earlier is not updated by the second sending and has to be read again.
  recus = serveur.messages();
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[1].noms_pieces, std::vector<std::string>{"client@boutique.test_21_12_2026_9_5.zip"});
  quitte();
  TForm10& g = lance();
  g.Dernierenvoie1Click(nullptr);
  // The recall brings back the archive that was listed, not the package made from it for the
  // second message.
  EXPECT_EQ(liste(g.ListBox1), std::vector<std::string>{(dossier / "Archives_E" / "2026" / "ete2026.zip").string()});
  EXPECT_EQ(g.Edit6->Text(), "client@boutique.test");
}

// A missing file can be listed, and its absence is found only at sending, after the connection is
// up. The whole message is then given up rather than sent without the attachment.
TEST_F(CorrivTest, AMissingAttachmentStopsTheSendWithTheNotFoundText) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp", login());
  ASSERT_TRUE(serveur.pret());
  TForm10& f = lance();
  const std::string absent = (dossier / "absent.jpg").string();
  f.ajoute_fichier(absent);
  vers_serveur(f, serveur.port());
  f.SpeedButton1Click(nullptr);
  f.SpeedButton2Click(nullptr);
  EXPECT_EQ(f.Label8->Caption(), "Fichier attaché" + absent + "non trouvé");
  EXPECT_TRUE(serveur.messages().empty());
}

TEST_F(CorrivTest, ARefusedRecipientAndAFailedLoginAreReported) {
  auto o = login();
  o.refuses = {"inconnu@boutique.test"};
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TForm10& f = lance();
  vers_serveur(f, serveur.port());
  f.Edit2->SetText("mauvais");
  // The new password is asked in a masked box; Cancel gives up.
  repondeur.ExpectShowModal("FormMotDePasse", [](TCustomForm* boite) {
    auto* champ = dynamic_cast<TEdit*>(boite->FindComponent("Edit1"));
    // ASSERT returns only from this lambda, not from the test. It protects the next line from a
    // null pointer.
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(champ->PasswordChar(), '*');
  }, mrCancel);
  // Built by hand because the full text of the box is not fixed in advance. Only its kind and
  // title are matched here, and the text is examined afterwards.
  ScriptedResponder::Expectation echec;
  echec.kinds = {DialogKind::MessageBox};
  echec.title = "Message de Corriv";
  echec.answer.result = IDOK;
  repondeur.Expect(echec);
  f.SpeedButton1Click(nullptr);
  ASSERT_EQ(repondeur.Requests().size(), 2u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the text begins with this line. The request at index 0 is the password box.
  EXPECT_EQ(repondeur.Requests()[1].text.rfind("Connexion au serveur impossible :\n", 0), 0u);
  EXPECT_EQ(repondeur.Requests()[1].text.find("mauvais"), std::string::npos);
  EXPECT_FALSE(f.NMSMTP1->Connected());
  // The same form must be able to connect after a failed login, with no restart.
  f.Edit2->SetText("s3cret");
  f.SpeedButton1Click(nullptr);
  ASSERT_TRUE(f.NMSMTP1->Connected());
  f.Edit6->SetText("inconnu@boutique.test");
  f.SpeedButton2Click(nullptr);
  EXPECT_EQ(f.Label8->Caption(), "Destinataireinconnu@boutique.test non trouvé");
  EXPECT_TRUE(serveur.messages().empty());
}

// Clicks made from inside the encode event reach the form while its first send is still running.
// New and Send must do nothing then, and a close must wait until the sending has stopped.
TEST_F(CorrivTest, WhileSendingTheCommandsAreIgnoredAndClosingAbortsCleanly) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp", login());
  ASSERT_TRUE(serveur.pret());
  // Four million random bytes give an attachment large enough to make the sending worth
  // interrupting.
  const fs::path gros = fichier(dossier / "gros.zip", octets_aleatoires(4000000, 4));
  TForm10& f = lance();
  f.ajoute_fichier(gros.string());
  vers_serveur(f, serveur.port());
  f.SpeedButton1Click(nullptr);
  ASSERT_TRUE(f.NMSMTP1->Connected());
  // This local hides the fixture's ferme(), which is not used in this test.
  bool ferme = false;
  // The capture copies the form's own handler before the assignment replaces it, so the wrapper
  // can note the close and still let the form do its work.
  f.OnClose = [&, avant = f.OnClose](TObject* s, TCloseAction& a) {
    ferme = true;
    avant(s, a);
  };
  auto debut = f.NMSMTP1->OnEncodeStart;
  f.NMSMTP1->OnEncodeStart = [&](TObject* s, const std::string& n) {
    // The original handler runs first, so the form has noted the start of the encoding before the
    // clicks arrive.
    debut(s, n);
    f.SpeedButton3Click(nullptr);  // "Nouveau": ignored
    f.SpeedButton2Click(nullptr);  // "Envoyer": ignored
    f.Close();                     // the close box: the sending stops first
    EXPECT_FALSE(ferme);
  };
  f.SpeedButton2Click(nullptr);
  // The postponed close must have taken place by the time the send click returns. The entry still
  // in the list shows that "Nouveau" had no effect.
  EXPECT_TRUE(ferme);
  EXPECT_EQ(f.ListBox1->Items()->Count(), 1);
  EXPECT_FALSE(f.NMSMTP1->Connected());
  EXPECT_TRUE(serveur.messages().empty());
}

// The checks run in a fixed order and stop at the first failure: sender address, recipient
// address, then connection. Each click here mends one fault to reach the next check.
TEST_F(CorrivTest, TheSendChecksShowTheirMarkersInTheInterfaceLanguage) {
  TForm10& f = lance();
  // An address whose domain has no dot counts as invalid.
  f.Edit4->SetText("styliste@atelier");
  f.SpeedButton2Click(nullptr);
  EXPECT_EQ(f.Label3->Caption(), " Address Mail non valide !");
  f.Edit4->SetText("styliste@atelier.test");
  f.SpeedButton2Click(nullptr);
  EXPECT_EQ(f.Label13->Caption(), "Adresse Mail du destinataire ?");
  f.Italien1Click(nullptr);
  f.Edit6->SetText("client");
  // The earlier marker is gone before the next click, so the Italian text read after it can come
  // only from that click.
  EXPECT_EQ(f.Label13->Caption(), "");
  f.SpeedButton2Click(nullptr);
  EXPECT_EQ(f.Label13->Caption(), " Indirizzo EMail non valido !");
  f.Edit6->SetText("client@boutique.test");
  repondeur.ExpectMessage("Messaggio di Corriv", "Dovete connettervi prima di mandare il vostro messaggio", IDOK);
  f.SpeedButton2Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  ostrel::langue_interface = 0;
}

// The address is copied out from inside the modal callback, while the help window exists. The
// first window is closed by its own button, the second by the scripted result.
TEST_F(CorrivTest, TheHelpOpensTheToolsPageInTheInterfaceLanguageAndCloses) {
  ::setenv("OSTREL_SITE_AIDE", "http://aide.test", 1);
  TForm10& f = lance();
  std::string adresse;
  repondeur.ExpectShowModal("Form12", [&](TCustomForm* vue) {
    auto* aide = dynamic_cast<corriv::TForm12*>(vue);
    ASSERT_NE(aide, nullptr);
    adresse = aide->CppWebBrowser1->LocationURL();
    aide->SpeedButton1->Click();
  });
  f.SpeedButton25Click(nullptr);
  EXPECT_EQ(adresse, "http://aide.test/help/help_2.htm#corriv_introduction");
  f.Anglais1Click(nullptr);
  repondeur.ExpectShowModal("Form12", [&](TCustomForm* vue) {
    adresse = dynamic_cast<corriv::TForm12*>(vue)->CppWebBrowser1->LocationURL();
  }, mrOk);
  // The menu entry opens the same page as the button, now in English: help_1 instead of help_2.
  f.AproposedeCorriv1->Click();
  EXPECT_EQ(adresse, "http://aide.test/help/help_1.htm#corriv_introduction");
  // The switch rewrites the texts, the status line with them.
  EXPECT_EQ(f.Caption(), "Window of expedition by E-mail");
  EXPECT_EQ(f.Label8->Caption(), "Disconnected");
  EXPECT_EQ(f.SpeedButton2->Caption(), "Send");
  EXPECT_EQ(f.Label24->Left(), 428);
  ::unsetenv("OSTREL_SITE_AIDE");
  // Without this reset, later tests in the same process would get English texts where they expect
  // French ones.
  ostrel::langue_interface = 0;
}

TEST_F(CorrivTest, NewMessageKeepsTheBodyAndTheSenderAndEmptiesTheRest) {
  TForm10& f = lance();
  f.ajoute_fichier(fichier(dossier / "a.jpg", "a").string());
  f.Edit4->SetText("styliste@atelier.test");
  f.Edit5->SetText("Atelier");
  f.Edit6->SetText("client@boutique.test");
  f.Edit7->SetText("Objet");
  f.Memo4->SetText("Corps");
  f.RadioButton2->SetChecked(true);
  f.SpeedButton3Click(nullptr);
  EXPECT_EQ(f.Edit4->Text(), "styliste@atelier.test");
  EXPECT_EQ(f.Memo4->Text(), "Corps");
  EXPECT_EQ(f.Edit5->Text(), "");
  EXPECT_EQ(f.Edit6->Text(), "");
  EXPECT_EQ(f.Edit7->Text(), "");
  EXPECT_EQ(f.ListBox1->Items()->Count(), 0);
  EXPECT_EQ(f.ListBox3->Items()->Count(), 0);
  EXPECT_TRUE(f.RadioButton1->Checked());
  EXPECT_EQ(f.liste_modifiee, 0);
  // With the recipient emptied, the package name loses that part too and starts with the
  // underscore again.
  EXPECT_EQ(f.nom_zip_envoi, "_21_12_2026_9_5.zip");
}

TEST_F(CorrivTest, TheViewingTabPreviewsStepsAndRemovesEntries) {
  std::vector<std::string> chemins;
  // Each picture has its own dimensions, so the size shown in Label25 tells which one is being
  // previewed.
  for (auto [l, h] : std::vector<std::pair<int, int>>{{40, 30}, {50, 20}, {60, 10}}) {
    jpeg::RgbImage image;
    image.width = l;
    image.height = h;
    image.pixels.assign(static_cast<std::size_t>(l) * h * 3, 128);
    const fs::path p = dossier / ("dessin" + std::to_string(l) + ".jpg");
    ASSERT_TRUE(jpeg::EncodeFile(p.string(), image).ok);
    chemins.push_back(p.string());
  }
  TForm10& f = lance();
  for (const auto& c : chemins) f.ajoute_fichier(c);
  EXPECT_EQ(f.Label24->Caption(), "3");
  // Stepping right on three entries: 1, 2, then back to 0, then 1.
  std::vector<int> vus;
  // The position is set by hand before each click, as the handler reads it. Valid indexes are 0 to
  // 2, so position 3 wraps to the first entry.
  for (int position : {1, 2, 3, 1}) {
    f.UpDown1->SetPosition(position);
    f.UpDown1Click(nullptr, btNext);
    vus.push_back(f.ListBox3->ItemIndex());
  }
  EXPECT_EQ(vus, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(f.Label25->Caption(), "X=50 (Pixels)  |  Y=20 (Pixels)");
  // "Retrait" takes the selected entry from both lists, then shows the last one.
  f.SpeedButton8Click(nullptr);
  EXPECT_EQ(liste(f.ListBox1), (std::vector<std::string>{chemins[0], chemins[2]}));
  EXPECT_EQ(liste(f.ListBox3), liste(f.ListBox1));
  EXPECT_EQ(f.Label25->Caption(), "X=60 (Pixels)  |  Y=10 (Pixels)");
  f.SpeedButton8Click(nullptr);
  f.SpeedButton8Click(nullptr);
  EXPECT_EQ(f.ListBox3->Items()->Count(), 0);
  EXPECT_EQ(f.Label25->Caption(), "...");
  // The timer handler is called by hand, as it is what brings the button's enabled state into line
  // with the empty list.
  f.Timer2Timer(nullptr);
  EXPECT_FALSE(f.SpeedButton8->Enabled());
  EXPECT_EQ(f.poids_total_ko, 0);
}

TEST_F(CorrivTest, AddingAPictureListsItWithItsSizeAndAnUnreadablePictureLeavesTheListAlone) {
  jpeg::RgbImage image;
  image.width = 80;
  image.height = 60;
  image.pixels.assign(80 * 60 * 3, 200);
  const fs::path p = dossier / "Images" / "2026" / "robe.jpg";
  fs::create_directories(p.parent_path());
  ASSERT_TRUE(jpeg::EncodeFile(p.string(), image).ok);
  TForm10& f = lance();
  repondeur.ExpectOpenFile(p.string());
  f.SpeedButton5Click(nullptr);
  EXPECT_EQ(liste(f.ListBox1), std::vector<std::string>{p.string()});
  EXPECT_EQ(f.Label25->Caption(), "X=80 (Pixels)  |  Y=60 (Pixels)");
  EXPECT_EQ(f.liste_modifiee, 1);
  // Not a picture at all.
  const fs::path faux = fichier(dossier / "faux.jpg", "pas une image");
  repondeur.ExpectOpenFile(faux.string());
  // The picture classes' error reaches the layer's error box; the list stays as it was.
  EXPECT_THROW(f.SpeedButton5Click(nullptr), std::exception);
  EXPECT_EQ(liste(f.ListBox1), std::vector<std::string>{p.string()});
  // Any file, with "Non": listed and counted, not previewed.
  const fs::path doc = fichier(dossier / "notes.pdf", std::string(5000, 'n'));
  f.RadioButton7->SetChecked(true);
  repondeur.ExpectOpenFile(doc.string());
  f.SpeedButton5Click(nullptr);
  EXPECT_EQ(f.ListBox1->Items()->Count(), 2);
  // Each file's weight is divided by 1000 and rounded down before it is added. The document counts
  // 5000 / 1000 = 5, and the file that failed to load adds nothing.
  EXPECT_EQ(f.poids_total_ko, static_cast<int>(fs::file_size(p) / 1000) + 5);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// Edit1 shows the server in force. Ticking CheckBox3 puts the user's own entry there, and clearing
// it brings back the selected preset. The environment variable replaces the address of preset 10.
TEST_F(CorrivTest, ThePresetsAndTheOwnServerFieldChooseTheServer) {
  ::setenv("OSTREL_SMTP_10", "smtp.exemple.test:587", 1);
  TForm10& f = lance();
  ASSERT_EQ(f.ComboBox1->Items()->Count(), 16);
  EXPECT_EQ(f.ComboBox1->Items()->Strings(0), "wanadoo");
  EXPECT_EQ(f.ComboBox1->Items()->Strings(13), "Bouygues Télécom");
  EXPECT_EQ(f.ComboBox1->Items()->Strings(15), "9 TELECOM");
  // Compared with the lookup function rather than a literal, so the address of a preset can change
  // without touching this test.
  EXPECT_EQ(f.Edit1->Text(), corriv::serveur_fournisseur(0));
  f.ComboBox1->SetItemIndex(10);
  // The handler is called explicitly after the index is set from code.
  f.ComboBox1Change(nullptr);
  EXPECT_EQ(f.Edit1->Text(), "smtp.exemple.test:587");
  f.Edit8->SetText("mon.serveur.test");
  f.CheckBox3->SetChecked(true);
  EXPECT_FALSE(f.ComboBox1->Enabled());
  EXPECT_TRUE(f.Edit8->Enabled());
  EXPECT_EQ(f.Edit1->Text(), "mon.serveur.test");
  f.CheckBox3->SetChecked(false);
  EXPECT_TRUE(f.ComboBox1->Enabled());
  EXPECT_FALSE(f.Edit8->Enabled());
  EXPECT_EQ(f.Edit1->Text(), "smtp.exemple.test:587");
  ::unsetenv("OSTREL_SMTP_10");
}

// "Echec !" says why, in the user's language, for a dropped connection or a
// refused message.
TEST_F(CorrivTest, AFailureSaysWhyAfterEchec) {
  // One row per failure: how the server behaves after the message data, the interface language and
  // the full text expected. For a refusal, the server's own reply follows in brackets.
  const struct {
    std::string apres_donnees;
    int langue;
    std::string texte;
  } cas[] = {
      {"coupe", 0, "Echec ! La connexion au serveur a été perdue."},
      {"554", 0, "Echec ! Le serveur refuse le message. (554 5.7.1 Message refused by policy)"},
      {"coupe", 2, "Insuccesso ! La connessione al server è stata persa."},
  };
  int n = 0;
  for (const auto& k : cas) {
    SCOPED_TRACE(k.texte);
    ostrel_test::OptionsServeurSmtp o = login();
    o.apres_donnees = k.apres_donnees;
    // Each case gets its own server folder, smtp1 to smtp3, so one case's messages cannot be
    // mistaken for another's.
    ostrel_test::ServeurSmtp serveur(racine / ("smtp" + std::to_string(++n)), o);
    ASSERT_TRUE(serveur.pret());
    TForm10& f = lance();
    vers_serveur(f, serveur.port());
    f.SpeedButton1Click(nullptr);
    ASSERT_TRUE(f.NMSMTP1->Connected());
    // The language is changed after connecting and without the menu, so the failure text must be
    // chosen when the failure is reported, not when the form is built.
    ostrel::langue_interface = k.langue;
    f.SpeedButton2Click(nullptr);
    EXPECT_EQ(f.Label8->Caption(), k.texte);
    ostrel::langue_interface = 0;
    quitte();
  }
}
