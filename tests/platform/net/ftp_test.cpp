// The FTP component against real loopback servers (pyftpdlib; vsftpd for TLS
// data connections).
#include "platform/net/IdFTP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/CertificatTest.h"
#include "tests/support/ServeurFtp.h"
#include "tests/support/ServeurVsftpd.h"

namespace fs = std::filesystem;
using ostrel_test::ServeurFtp;

namespace {

// Reads the whole file as raw bytes. A file that can't be opened gives an empty string, so
// comparisons with a non-empty expected text also prove that the file exists.
std::string lit(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Replaces any earlier content, and closes the file on return, so the server or the client can
// read it straight away.
void ecrit(const fs::path& p, const std::string& s) {
  std::ofstream f(p, std::ios::binary);
  f << s;
}

// The reason of the failure `appel` ends in.
net::RaisonFtp raison_echec(const std::function<void()>& appel) {
  // Only EIdFTP is turned into a reason. Another exception passes through to the test framework
  // and fails the test there.
  try {
    appel();
  } catch (const net::EIdFTP& e) {
    return e.raison();
  }
  // Records the failure without leaving the function, which still has to return a value; Autre
  // then fails the caller's comparison too, as long as the caller expects another reason.
  ADD_FAILURE() << "no failure";
  return net::RaisonFtp::Autre;
}

// Gives each test two fresh folders under one root: "serveur" is what the server publishes and
// "poste" stands for the user's machine. Tests check transfers by looking at both sides directly
// on disk, without going through the FTP client again.
class FtpComposant : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run side by side apart. Tests within one process
    // share the name, so the folder is emptied before use as well as after.
    racine_ = fs::temp_directory_path() / ("ftp_test_" + std::to_string(::getpid()));
    fs::remove_all(racine_);
    fs::create_directories(racine_ / "serveur");
    fs::create_directories(racine_ / "poste");
  }
  void TearDown() override { fs::remove_all(racine_); }

  // A template because the two server classes are used through the same three accessors. It fills
  // in the login but doesn't connect, so a test can still change the host, the password or the
  // certificate file.
  template <class Serveur>
  void prepare(net::TIdFTP& ftp, const Serveur& s) {
    ftp.Host = s.entree();
    ftp.Username = s.utilisateur();
    ftp.Password = s.mot_de_passe();
  }
  // A server over the server folder, with `ftp` logged in to it.
  std::unique_ptr<ServeurFtp> connecte(net::TIdFTP& ftp, ostrel_test::OptionsServeurFtp o = {}) {
    // Starts the server, then logs in. A server that isn't ready gives a null pointer, which
    // callers must assert on before using the session; a refused login leaves as an exception from
    // Connect. Callers keep the pointer for as long as they need the server.
    auto s = std::make_unique<ServeurFtp>(racine_ / "serveur", o);
    if (!s->pret()) return nullptr;
    prepare(ftp, *s);
    ftp.Connect();
    return s;
  }
  bool contient(const std::vector<std::string>& v, const std::string& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
  }

  fs::path racine_;
};

}  // namespace

TEST(FtpNoms, HostileOrEmptyNamesAreRefused) {
  // The name with a zero byte is built with an explicit length, since a plain literal would stop
  // at "a". FTP commands end at a line break, so the last name would otherwise carry a second
  // command, DELE y.
  for (const std::string& nom : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", std::string("a\0b", 3),
                                                    "a\rb", "a\nb", "x\r\nDELE y"})
    EXPECT_FALSE(net::nom_ftp_valide(nom)) << nom;
  // Only one or two dots alone have a special meaning in a path, so "..." and a leading dot are
  // ordinary names.
  for (const std::string nom : {"photo.jpg", "mon dossier", "...", ".cache", "été 2024"})
    EXPECT_TRUE(net::nom_ftp_valide(nom)) << nom;
}

TEST(FtpAdresses, AnyValidHostOrAddressIsAccepted) {
  // For an invalid text only the first two fields count: the loop goes on to the next case before
  // it compares the others.
  struct Cas {
    const char* texte;
    bool valide;
    const char* hote;
    int port;
    bool clair;
  };
  for (const Cas& c : std::vector<Cas>{{"localhost", true, "localhost", 21, false},
                                       {"127.0.0.1", true, "127.0.0.1", 21, false},
                                       {"ftp.example.org", true, "ftp.example.org", 21, false},
                                       {"ftp://127.0.0.1:2121", true, "127.0.0.1", 2121, true},
                                       {"[::1]:2100", true, "::1", 2100, false},
                                       {"::1", true, "::1", 21, false},
                                       {"a", true, "a", 21, false},
                                       {"", false, "", 21, false},
                                       {"ftp://", false, "", 21, false},
                                       {"bad host", false, "", 21, false},
                                       {"host:", false, "", 21, false},
                                       {"host:70000", false, "", 21, false},
                                       {"-x.org", false, "", 21, false},
                                       {"a..b", false, "", 21, false}}) {
    const auto a = net::analyse_adresse_ftp(c.texte);
    EXPECT_EQ(a.valide, c.valide) << c.texte;
    if (!c.valide) continue;
    EXPECT_EQ(a.hote, c.hote) << c.texte;
    EXPECT_EQ(a.port, c.port) << c.texte;
    EXPECT_EQ(a.clair_permis, c.clair) << c.texte;
  }
}

TEST_F(FtpComposant, ConnectsBrowsesMakesRenamesAndDeletes) {
  fs::create_directories(racine_ / "serveur" / "mon dossier");
  ecrit(racine_ / "serveur" / "a.txt", "abc");
  net::TIdFTP ftp;
  const auto s = connecte(ftp);
  ASSERT_TRUE(s);
  ASSERT_TRUE(ftp.Connected());
  EXPECT_EQ(ftp.RetrieveCurrentDir(), "/");

  std::vector<std::string> noms, lignes;
  // With false the list holds bare names, with true the server's detailed lines, whose first
  // letter is d for a folder.
  ftp.List(noms, false);
  EXPECT_TRUE(contient(noms, "a.txt"));
  EXPECT_TRUE(contient(noms, "mon dossier"));
  ftp.List(lignes, true);
  ASSERT_EQ(lignes.size(), 2u);
  // The order of a listing is up to the server, so the folder may be on either line.
  EXPECT_EQ(lignes[0].front() == 'd' || lignes[1].front() == 'd', true);

  ftp.ChangeDir("mon dossier");
  EXPECT_EQ(ftp.RetrieveCurrentDir(), "/mon dossier");
  ftp.MakeDir("sous dossier");
  EXPECT_TRUE(fs::is_directory(racine_ / "serveur" / "mon dossier" / "sous dossier"));
  ftp.Rename("sous dossier", "renommé");
  EXPECT_TRUE(fs::is_directory(racine_ / "serveur" / "mon dossier" / "renommé"));
  ftp.ChangeDir("renommé");
  // ChangeDir takes ".." and "/", unlike Delete, MakeDir and Rename, which refuse ".." in the next
  // test.
  ftp.ChangeDir("..");
  EXPECT_EQ(ftp.RetrieveCurrentDir(), "/mon dossier");
  ftp.RemoveDir("renommé");
  EXPECT_FALSE(fs::exists(racine_ / "serveur" / "mon dossier" / "renommé"));
  ftp.ChangeDir("/");
  EXPECT_EQ(ftp.Size("a.txt"), 3);
  ftp.Delete("a.txt");
  EXPECT_FALSE(fs::exists(racine_ / "serveur" / "a.txt"));

  // A refusal keeps the session.
  EXPECT_THROW(ftp.ChangeDir("absent"), net::EIdFTP);
  EXPECT_TRUE(ftp.Connected());
  // The failed change must also leave the current folder where it was.
  EXPECT_EQ(ftp.RetrieveCurrentDir(), "/");
  ftp.Quit();
  EXPECT_FALSE(ftp.Connected());
}

TEST_F(FtpComposant, NoCommandIsSentWithAHostileName) {
  ecrit(racine_ / "serveur" / "garde.txt", "x");
  net::TIdFTP ftp;
  const auto s = connecte(ftp);
  ASSERT_TRUE(s);
  // Sent as it stands, the first name would end the command early and delete garde.txt by a second
  // one. The others would leave the current folder or name nothing.
  for (const std::string nom : {"x\r\nDELE garde.txt", "../garde.txt", "a/b", "..", ""}) {
    EXPECT_THROW(ftp.Delete(nom), net::EIdFTP) << nom;
    EXPECT_THROW(ftp.MakeDir(nom), net::EIdFTP) << nom;
    // The source is a valid, existing file, so the refusal can come only from the new name.
    EXPECT_THROW(ftp.Rename("garde.txt", nom), net::EIdFTP) << nom;
  }
  // The file's survival shows that none of the names took effect, and the open session that each
  // refusal was harmless to it.
  EXPECT_TRUE(fs::exists(racine_ / "serveur" / "garde.txt"));
  EXPECT_TRUE(ftp.Connected());
}

TEST_F(FtpComposant, UploadsAndDownloadsWithProgress) {
  // The odd 17 bytes make the size 3145745, so the last block of a transfer is a partial one.
  std::string contenu(3 * 1024 * 1024 + 17, '\0');
  // As 7 is odd, the low byte runs through all 256 values, carriage returns and line feeds
  // included, so a transfer in text mode or one that stops at a zero would show.
  for (std::size_t i = 0; i < contenu.size(); ++i) contenu[i] = static_cast<char>(i * 7 + 3);
  ecrit(racine_ / "poste" / "grand fichier.bin", contenu);
  net::TIdFTP ftp;
  const auto s = connecte(ftp);
  ASSERT_TRUE(s);
  std::int64_t dernier = 0;
  // Keeps the latest count, which must equal the full size once Put returns.
  ftp.OnWork = [&](std::int64_t fait, std::int64_t) { dernier = fait; };
  ftp.Put((racine_ / "poste" / "grand fichier.bin").string(), "grand fichier.bin");
  EXPECT_EQ(lit(racine_ / "serveur" / "grand fichier.bin"), contenu);
  EXPECT_EQ(dernier, static_cast<std::int64_t>(contenu.size()));
  // The target already exists, so the download has to replace old content and not just create a
  // file.
  ecrit(racine_ / "poste" / "retour.bin", "ancien");
  ftp.Get("grand fichier.bin", (racine_ / "poste" / "retour.bin").string());
  EXPECT_EQ(lit(racine_ / "poste" / "retour.bin"), contenu);
  // No temporary file is left beside it.
  int n = 0;
  for (const auto& e : fs::directory_iterator(racine_ / "poste")) n += e.is_regular_file();
  // The uploaded source and the downloaded copy, with nothing else beside them.
  EXPECT_EQ(n, 2);
}

TEST_F(FtpComposant, ActiveByDefaultAndPassiveAsASetting) {
  ecrit(racine_ / "serveur" / "f.txt", "contenu");
  ServeurFtp s(racine_ / "serveur");
  ASSERT_TRUE(s.pret());
  for (bool passif : {false, true}) {
    // A new client each round, because the mode is set before the connection is made. The server
    // is shared by both.
    net::TIdFTP ftp;
    prepare(ftp, s);
    ftp.Passive = passif;
    ftp.Connect();
    // The flag becomes a digit, giving f0 and f1, so the second round can't pass on the file the
    // first one left.
    const auto cible = racine_ / "poste" / ("f" + std::to_string(passif));
    ftp.Get("f.txt", cible.string());
    EXPECT_EQ(lit(cible), "contenu");
  }
}

TEST_F(FtpComposant, AFailedDownloadKeepsTheOldFile) {
  ecrit(racine_ / "poste" / "garde.txt", "mon ancien fichier");
  net::TIdFTP ftp;
  const auto s = connecte(ftp);
  ASSERT_TRUE(s);
  // The old file must survive a download that fails before any data arrives, and the session must
  // survive it too.
  EXPECT_THROW(ftp.Get("absent.txt", (racine_ / "poste" / "garde.txt").string()), net::EIdFTP);
  EXPECT_EQ(lit(racine_ / "poste" / "garde.txt"), "mon ancien fichier");
  EXPECT_TRUE(ftp.Connected());
}

TEST_F(FtpComposant, AServerDroppingMidTransferLeavesTheOldFileAndDisconnects) {
  ecrit(racine_ / "serveur" / "long.bin", std::string(4 * 1024 * 1024, 'z'));
  ecrit(racine_ / "poste" / "long.bin", "ancien");
  ostrel_test::OptionsServeurFtp o;
  // The speed cap keeps the 4 MiB from arriving before the progress handler has had a chance to
  // stop the server.
  o.debit_max = 256 * 1024;
  net::TIdFTP ftp;
  const auto s = connecte(ftp, o);
  ASSERT_TRUE(s);
  bool deconnecte = false;
  ftp.OnDisconnected = [&] { deconnecte = true; };
  ftp.OnWork = [&](std::int64_t fait, std::int64_t) {
    // Waits for the first bytes, so the server goes away in the middle of the data and not while
    // the transfer is being set up.
    if (fait > 0) s->arrete();
  };
  try {
    ftp.Get("long.bin", (racine_ / "poste" / "long.bin").string());
    // Reached only if Get returns normally. It records the failure without throwing, so the checks
    // below still run.
    ADD_FAILURE() << "the download went through";
  } catch (const net::EIdFTP& e) {
    EXPECT_TRUE(e.session_perdue());
    // The cause, not libcurl's note on the active data connection.
    EXPECT_EQ(e.raison(), net::RaisonFtp::TransfertInterrompu) << e.what();
    EXPECT_EQ(std::string(e.what()).find("inet_ntop"), std::string::npos) << e.what();
  }
  EXPECT_EQ(lit(racine_ / "poste" / "long.bin"), "ancien");
  EXPECT_FALSE(ftp.Connected());
  EXPECT_TRUE(deconnecte);
  int n = 0;
  for (const auto& e : fs::directory_iterator(racine_ / "poste")) n += e.is_regular_file();
  // One file, the old one: the part already received was not left behind under another name.
  EXPECT_EQ(n, 1);
}

TEST_F(FtpComposant, AWrongPasswordFailsAndLeavesItDisconnected) {
  ServeurFtp s(racine_ / "serveur");
  ASSERT_TRUE(s.pret());
  net::TIdFTP ftp;
  prepare(ftp, s);
  // Replaces the right password that prepare has just set, so the login is the one thing that can
  // be refused.
  ftp.Password = "faux";
  EXPECT_EQ(raison_echec([&] { ftp.Connect(); }), net::RaisonFtp::LoginRefuse);
  EXPECT_FALSE(ftp.Connected());
}

TEST_F(FtpComposant, APlainLoginNeedsTheEntrysConsent) {
  ServeurFtp s(racine_ / "serveur");
  ASSERT_TRUE(s.pret());
  net::TIdFTP ftp;
  prepare(ftp, s);
  // Replaces the entry set by prepare with the bare address and port. This server has no TLS, so
  // without the prefix's consent Connect must give up with SansTls.
  ftp.Host = "127.0.0.1:" + std::to_string(s.port());  // no "ftp://"
  EXPECT_EQ(raison_echec([&] { ftp.Connect(); }), net::RaisonFtp::SansTls);
  EXPECT_FALSE(ftp.Connected());
}

// The login and the commands go over TLS. (pyftpdlib resets the TLS data
// connections libcurl opens: those are tried against vsftpd below.)
TEST_F(FtpComposant, ExplicitTlsWithTheCertificateChecked) {
  const auto cert = ostrel_test::cree_certificat_test(racine_);
  ASSERT_TRUE(cert.valide);
  ecrit(racine_ / "serveur" / "f.txt", "chiffré");
  ostrel_test::OptionsServeurFtp o;
  // The options hold a pointer, so the certificate has to outlive their use; it is declared first
  // for that reason.
  o.tls = &cert;
  ServeurFtp s(racine_ / "serveur", o);
  ASSERT_TRUE(s.pret());
  {
    net::TIdFTP ftp;
    prepare(ftp, s);
    // The test certificate is its own trust anchor, so the client is pointed at that same file.
    ftp.FichierAutorites = cert.certificat.string();
    ftp.Connect();
    ASSERT_TRUE(ftp.Connected());
    ftp.MakeDir("par tls");
    EXPECT_TRUE(fs::is_directory(racine_ / "serveur" / "par tls"));
    // The size is in bytes, not letters: in UTF-8 the accented letter takes two, so the seven
    // letters make 8.
    EXPECT_EQ(ftp.Size("f.txt"), static_cast<std::int64_t>(std::string("chiffré").size()));
  }
  {
    // Without the trust anchor the certificate is refused before the login.
    net::TIdFTP ftp;
    prepare(ftp, s);
    ftp.FichierAutorites = (racine_ / "autre.pem").string();
    const auto autre = ostrel_test::cree_certificat_test(racine_ / "serveur");
    // A well-formed certificate that doesn't vouch for this server, so the failure is one of trust
    // and not of an unreadable file.
    ftp.FichierAutorites = autre.certificat.string();
    EXPECT_EQ(raison_echec([&] { ftp.Connect(); }), net::RaisonFtp::CertificatRefuse);
    EXPECT_FALSE(ftp.Connected());
  }
}

TEST_F(FtpComposant, EveryCommandWorksOverTlsWithPassiveDataConnections) {
  const auto cert = ostrel_test::cree_certificat_test(racine_);
  ASSERT_TRUE(cert.valide);
  fs::create_directories(racine_ / "serveur" / "photos");
  ecrit(racine_ / "serveur" / "photos" / "robe.jpg", "jpeg");
  // Not a multiple of 1024, so here too the last block is partial. The step of 13 is odd and again
  // gives all 256 byte values.
  std::string contenu(700 * 1024 + 5, '\0');
  for (std::size_t i = 0; i < contenu.size(); ++i) contenu[i] = static_cast<char>(i * 13 + 1);
  ecrit(racine_ / "poste" / "envoi.bin", contenu);
  ostrel_test::ServeurVsftpd s(racine_ / "serveur", cert);
  ASSERT_TRUE(s.pret());
  net::TIdFTP ftp;
  prepare(ftp, s);
  ftp.FichierAutorites = cert.certificat.string();
  ftp.Connect();
  ASSERT_TRUE(ftp.Connected());
  EXPECT_TRUE(ftp.Chiffre());

  std::vector<std::string> noms, lignes;
  ftp.List(noms, false);
  EXPECT_TRUE(contient(noms, "photos"));
  ftp.List(lignes, true);
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].front(), 'd');

  ftp.ChangeDir("photos");
  std::int64_t attendu = 0;
  // Keeps the last total reported. It is compared before robe.jpg is fetched, since that download
  // may overwrite it with a total of 4.
  ftp.OnWork = [&](std::int64_t, std::int64_t total) { attendu = total; };
  ftp.Put((racine_ / "poste" / "envoi.bin").string(), "envoi.bin");
  EXPECT_EQ(lit(racine_ / "serveur" / "photos" / "envoi.bin"), contenu);
  ftp.Get("envoi.bin", (racine_ / "poste" / "retour.bin").string());
  EXPECT_EQ(lit(racine_ / "poste" / "retour.bin"), contenu);
  EXPECT_EQ(attendu, static_cast<std::int64_t>(contenu.size()));
  ftp.Get("robe.jpg", (racine_ / "poste" / "robe.jpg").string());
  EXPECT_EQ(lit(racine_ / "poste" / "robe.jpg"), "jpeg");
  // Uploads in a row arrive whole (each data connection closes cleanly).
  for (int i = 0; i < 4; ++i) {
    // A new name for each upload, so a truncated file can't hide behind a whole one from an
    // earlier round.
    const std::string nom = "suite" + std::to_string(i) + ".bin";
    ftp.Put((racine_ / "poste" / "envoi.bin").string(), nom);
    EXPECT_EQ(fs::file_size(racine_ / "serveur" / "photos" / nom), contenu.size()) << nom;
  }

  ftp.MakeDir("été");
  EXPECT_TRUE(fs::is_directory(racine_ / "serveur" / "photos" / "été"));
  ftp.Rename("été", "hiver");
  EXPECT_TRUE(fs::is_directory(racine_ / "serveur" / "photos" / "hiver"));
  ftp.RemoveDir("hiver");
  EXPECT_FALSE(fs::exists(racine_ / "serveur" / "photos" / "hiver"));
  ftp.Delete("envoi.bin");
  EXPECT_FALSE(fs::exists(racine_ / "serveur" / "photos" / "envoi.bin"));
  EXPECT_EQ(ftp.Size("robe.jpg"), 4);
  EXPECT_TRUE(ftp.Connected());
}

// An "ftp://" entry allows a clear login; a server that offers TLS still gets
// it, and the data connections then go passive too.
TEST_F(FtpComposant, AnFtpEntryToATlsServerIsEncryptedAndPassive) {
  const auto cert = ostrel_test::cree_certificat_test(racine_);
  ASSERT_TRUE(cert.valide);
  ecrit(racine_ / "serveur" / "f.txt", "tls");
  ostrel_test::ServeurVsftpd s(racine_ / "serveur", cert);
  ASSERT_TRUE(s.pret());
  net::TIdFTP ftp;
  prepare(ftp, s);
  // Adds the prefix to the server's own entry. The consent allows a clear login but must not
  // prevent encryption, which Chiffre confirms after Connect.
  ftp.Host = "ftp://" + s.entree();
  ftp.FichierAutorites = cert.certificat.string();
  ftp.Connect();
  EXPECT_TRUE(ftp.Chiffre());
  ftp.Get("f.txt", (racine_ / "poste" / "f.txt").string());
  EXPECT_EQ(lit(racine_ / "poste" / "f.txt"), "tls");
}

TEST_F(FtpComposant, AServerRefusingPortIsUsedPassive) {
  ecrit(racine_ / "serveur" / "f.txt", "contenu");
  ostrel_test::OptionsServeurFtp o;
  // The test leaves Passive alone, so the client itself has to switch when PORT is refused. The
  // listing, the download and the upload each need a data connection and so each try the switch.
  o.refuse_port = true;
  net::TIdFTP ftp;
  const auto s = connecte(ftp, o);
  ASSERT_TRUE(s);
  std::vector<std::string> noms;
  ftp.List(noms, false);
  EXPECT_TRUE(contient(noms, "f.txt"));
  ftp.Get("f.txt", (racine_ / "poste" / "f.txt").string());
  EXPECT_EQ(lit(racine_ / "poste" / "f.txt"), "contenu");
  ftp.Put((racine_ / "poste" / "f.txt").string(), "g.txt");
  EXPECT_EQ(lit(racine_ / "serveur" / "g.txt"), "contenu");
}

TEST_F(FtpComposant, AServerWithoutSizeIsDownloadedFromWithoutATotal) {
  ecrit(racine_ / "serveur" / "f.txt", "sans taille");
  ostrel_test::OptionsServeurFtp o;
  o.refuse_size = true;
  net::TIdFTP ftp;
  const auto s = connecte(ftp, o);
  ASSERT_TRUE(s);
  // An unknown size is -1 here, whereas the progress handler gets a total of 0.
  EXPECT_EQ(ftp.Size("f.txt"), -1);
  // The total starts at -1, a value the handler isn't expected to report, so finding 0 afterwards
  // proves that it ran.
  std::int64_t total = -1, fait = 0;
  ftp.OnWork = [&](std::int64_t f, std::int64_t t) {
    fait = f;
    total = t;
  };
  ftp.Get("f.txt", (racine_ / "poste" / "f.txt").string());
  EXPECT_EQ(lit(racine_ / "poste" / "f.txt"), "sans taille");
  // "sans taille" is 11 bytes long, so the progress count stays exact even without a total.
  EXPECT_EQ(fait, 11);
  EXPECT_EQ(total, 0);
  // A file that is not there still says so, and the session goes on.
  EXPECT_EQ(raison_echec([&] { ftp.Get("absent.txt", (racine_ / "poste" / "absent.txt").string()); }),
            net::RaisonFtp::FichierAbsent);
  EXPECT_TRUE(ftp.Connected());
}

TEST_F(FtpComposant, ListingLinesWithACarriageReturnOrLineFeedInANameAreLeftOut) {
  ecrit(racine_ / "serveur" / " blanc devant.txt", "b");
  ecrit(racine_ / "serveur" / "retour\rchariot.txt", "r");
  ecrit(racine_ / "serveur" / "saut\nligne.txt", "s");
  // A carriage return at the very end of a name runs into the line's own ending, which makes it
  // the hardest of the three to tell apart.
  ecrit(racine_ / "serveur" / "fin\r", "f");
  net::TIdFTP ftp;
  const auto s = connecte(ftp);
  ASSERT_TRUE(s);
  for (bool details : {true, false}) {
    std::vector<std::string> lignes;
    ftp.List(lignes, details);
    // Four files are served and one line is expected: the three names with a line break character
    // are dropped whole, not passed on in pieces.
    ASSERT_EQ(lignes.size(), 1u) << details;
    const std::string& l = lignes[0];
    // The name is 17 characters long with its leading space, which must not be trimmed away as if
    // it were column spacing.
    EXPECT_EQ(l.substr(l.size() - 17), " blanc devant.txt") << details;
  }
}

TEST_F(FtpComposant, AServerThatNeverAnswersEndsAtTheTimeOut) {
  ostrel_test::OptionsServeurFtp o;
  o.liste_muette = true;
  net::TIdFTP ftp;
  // Checks the default before it is changed: a silent server must not hold the user for more than
  // 30 seconds.
  EXPECT_LE(ftp.ReadTimeout, 30);
  // Shortened before the connection so that the test ends quickly.
  ftp.ReadTimeout = 2;
  const auto s = connecte(ftp, o);
  ASSERT_TRUE(s);
  const auto debut = std::chrono::steady_clock::now();
  std::vector<std::string> lignes;
  EXPECT_EQ(raison_echec([&] { ftp.List(lignes, true); }), net::RaisonFtp::DelaiDepasse);
  // The wide margin over the 2 second limit allows for a slow machine while still showing that the
  // wait is bounded.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(15));
}

TEST_F(FtpComposant, ACommandWhileAnotherRunsIsRefused) {
  ecrit(racine_ / "serveur" / "long.bin", std::string(1024 * 1024, 'z'));
  ostrel_test::OptionsServeurFtp o;
  o.debit_max = 512 * 1024;
  net::TIdFTP ftp;
  const auto s = connecte(ftp, o);
  ASSERT_TRUE(s);
  bool refuse = false, vu_occupe = false;
  ftp.OnWork = [&](std::int64_t, std::int64_t) {
    // Progress is reported many times, so the flag is accumulated: one busy report is enough.
    vu_occupe = vu_occupe || ftp.Occupe();
    try {
      // This runs inside Get, on the same client. The refusal is caught here so that it doesn't
      // travel up through the transfer, which has to finish normally.
      ftp.Delete("long.bin");
    } catch (const net::EIdFTP&) {
      refuse = true;
    }
  };
  ftp.Get("long.bin", (racine_ / "poste" / "long.bin").string());
  EXPECT_TRUE(vu_occupe);
  EXPECT_TRUE(refuse);
  EXPECT_FALSE(ftp.Occupe());
  // The flag shows that Delete threw; the file still being there shows that the command had no
  // effect on the server either.
  EXPECT_TRUE(fs::exists(racine_ / "serveur" / "long.bin"));
}

TEST_F(FtpComposant, AbortEndsTheTransferAndTheSession) {
  ecrit(racine_ / "serveur" / "long.bin", std::string(2 * 1024 * 1024, 'z'));
  ostrel_test::OptionsServeurFtp o;
  o.debit_max = 256 * 1024;
  net::TIdFTP ftp;
  const auto s = connecte(ftp, o);
  ASSERT_TRUE(s);
  // Abort is called from within the running transfer, which then ends as an exception from Get.
  // The speed cap makes sure there is still something to interrupt.
  ftp.OnWork = [&](std::int64_t, std::int64_t) { ftp.Abort(); };
  EXPECT_THROW(ftp.Get("long.bin", (racine_ / "poste" / "long.bin").string()), net::EIdFTP);
  EXPECT_FALSE(ftp.Connected());
  // There was no earlier file here, so an aborted download must leave nothing under the target
  // name, not even the part received.
  EXPECT_FALSE(fs::exists(racine_ / "poste" / "long.bin"));
}
