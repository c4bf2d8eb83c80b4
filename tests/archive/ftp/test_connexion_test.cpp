// The settings window's "Test" of an FTP row against a loopback server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "platform/net/IdFTP.h"
#include "platform/vcl/Timer.h"
#include "shell/Globales.h"
#include "tests/shell/parametres/ParametresTest.h"
#include "tests/support/ServeurFtp.h"
#include "tests/support/ServeurHttp.h"
#include "tests/support/ServeurMuet.h"
#include "tests/support/ServeurVsftpd.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

const char* const login_refuse =
    "Nom du serveur, Nom utilisateur ou Mot de passe incorrect,\nveuillez ressaisir ces informations pour vous "
    "connecter !\n";
const char* const champs_requis =
    "Veuillez renseigner les champs : \n-Serveur.\n-Utilisateur.\n-Mot de passe.\nafin de vous connecter à votre "
    "serveur FTP\n";
// The status after a passing test. A failed listing adds a second line to it rather than replacing
// it.
const char* const ok = "informations de connexion au serveur (OK).";

// Fixture for the settings window. Its rows count from 0 and row n is tested with SpeedButton(27 +
// n): row 0 with SpeedButton27, row 5 with SpeedButton32. The tables serveurs_ftp,
// utilisateurs_ftp and mots_de_passe_ftp are one ahead, so row 5 is entry 6.
class TestConnexion : public ostrel_test::ParametresTest {
 protected:
  void SetUp() override {
    ParametresTest::SetUp();
    fs::create_directories(racine / "serveur");
  }
  static void remplit(TForm2& p, int ligne, const std::string& hote, const std::string& u, const std::string& m) {
    p.serveurs[ligne]->SetText(hote);
    p.utilisateurs[ligne]->SetText(u);
    p.mots_de_passe[ligne]->SetText(m);
  }
};

}  // namespace

TEST_F(TestConnexion, APassingTestShowsOkAndNoBoxThenTheNextPressDisconnects) {
  ostrel_test::ServeurFtp s(racine / "serveur");
  ASSERT_TRUE(s.pret());
  TForm1& f = demarre();
  // The lambda works on the open settings window. It ends with a click on SpeedButton16, which
  // closes the window, as the other tests here do too.
  ouvre(f, [&](TForm2& p) {
    remplit(p, 0, s.entree(), s.utilisateur(), s.mot_de_passe());
    clique(p, "SpeedButton27");
    EXPECT_EQ(p.Label45->Caption(), ok);
    EXPECT_TRUE(p.IdFTP1->Connected());
    // Row 3 right after: only a disconnect, no box.
    remplit(p, 2, s.entree(), s.utilisateur(), s.mot_de_passe());
    clique(p, "SpeedButton29");
    // All rows share the one client IdFTP1. While row 0's session is up, a click on row 2 ends it,
    // and only the click after that tests row 2.
    EXPECT_EQ(p.Label45->Caption(), "Server: Disconnected");
    EXPECT_FALSE(p.IdFTP1->Connected());
    clique(p, "SpeedButton29");
    EXPECT_EQ(p.Label45->Caption(), ok);
    clique(p, "SpeedButton16");
  });
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The test changes no table.
  EXPECT_EQ(serveurs_ftp[1], "");
}

TEST_F(TestConnexion, AFailingTestShowsTheBoxAndNeverTheOkStatus) {
  ostrel_test::ServeurFtp s(racine / "serveur");
  ASSERT_TRUE(s.pret());
  TForm1& f = demarre();
  ouvre(f, [&](TForm2& p) {
    remplit(p, 1, s.entree(), s.utilisateur(), "faux");
    repondeur.ExpectMessage("Message de Ostrel", login_refuse, IDOK);
    clique(p, "SpeedButton28");
    EXPECT_EQ(p.Label45->Caption(), "Server: Disconnected");
    EXPECT_FALSE(p.IdFTP1->Connected());
    // Nothing listens there.
    remplit(p, 1, "ftp://127.0.0.1:" + std::to_string(ostrel_test::ServeurHttp::port_libre()), "u", "p");
    // A refused connection gets the same message as a wrong password, unlike the TLS refusals
    // tested further down.
    repondeur.ExpectMessage("Message de Ostrel", login_refuse, IDOK);
    clique(p, "SpeedButton28");
    EXPECT_EQ(p.Label45->Caption(), "Server: Disconnected");
    clique(p, "SpeedButton16");
  });
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(TestConnexion, ShortHostsAreTriedAndMissingFieldsRefused) {
  ostrel_test::ServeurFtp s(racine / "serveur");
  ASSERT_TRUE(s.pret());
  TForm1& f = demarre();
  ouvre(f, [&](TForm2& p) {
    // "localhost" is shorter than ten characters and still a host.
    remplit(p, 0, "ftp://localhost:" + std::to_string(s.port()), s.utilisateur(), s.mot_de_passe());
    clique(p, "SpeedButton27");
    EXPECT_EQ(p.Label45->Caption(), ok);
    // Ends the session, so that the next click on any row is a new test and not a disconnect.
    clique(p, "SpeedButton27");  // disconnects
    // One fault per case: no host, a host with a blank, no user, no password. None of them may
    // reach a login attempt's message.
    for (auto [h, u, m] : {std::tuple{"", "u", "p"}, std::tuple{"hôte invalide", "u", "p"},
                           std::tuple{"127.0.0.1", "", "p"}, std::tuple{"127.0.0.1", "u", ""}}) {
      remplit(p, 4, h, u, m);
      repondeur.ExpectMessage("Information de Ostrel", champs_requis, IDOK);
      clique(p, "SpeedButton31");
    }
    clique(p, "SpeedButton16");
  });
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(TestConnexion, AStoredPasswordIsUsedWithoutEverShowingIt) {
  ostrel_test::ServeurFtp s(racine / "serveur");
  ASSERT_TRUE(s.pret());
  TForm1& f = demarre();
  // The tables are filled before the window opens, and the row is then tested without typing
  // anything.
  serveurs_ftp[6] = s.entree();
  utilisateurs_ftp[6] = s.utilisateur();
  mots_de_passe_ftp[6] = s.mot_de_passe();
  ouvre(f, [&](TForm2& p) {
    // The field stays empty although a password is stored. The test takes it from the table, as
    // the OK below shows.
    EXPECT_EQ(p.mots_de_passe[5]->Text(), "");
    clique(p, "SpeedButton32");
    EXPECT_EQ(p.Label45->Caption(), ok);
    EXPECT_EQ(p.mots_de_passe[5]->Text(), "");
    for (int i = 0; i < p.ComponentCount(); ++i) {
      auto* c = dynamic_cast<TControl*>(p.Components(i));
      if (c == nullptr) continue;
      EXPECT_EQ(c->Caption().find(s.mot_de_passe()), std::string::npos) << c->Name();
    }
    clique(p, "SpeedButton16");
  });
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// "Fermer" while the test waits for a server that never greets: the window
// stays until the test has ended, then closes.
TEST_F(TestConnexion, CloseDuringATestWaitsForItsEnd) {
  ostrel_test::ServeurMuet muet;
  ASSERT_GT(muet.port(), 0);
  const std::string hote = "ftp://" + muet.hote();
  TForm1& f = demarre();
  bool visible_apres_fermer = false, ferme_a_la_fin = false;
  ouvre(f, [&](TForm2& p) {
    remplit(p, 0, hote, "u", "p");
    TTimer minuteur(nullptr);
    int tic = 0;
    minuteur.OnTimer = [&](TObject*) {
      if (++tic == 1) {
        // A fatal assertion returns from this handler only, not from the test.
        ASSERT_TRUE(p.test_ftp_en_cours());
        clique(p, "SpeedButton16");
        // Read right after the click on "Fermer": the window must still be visible and the test
        // still running.
        visible_apres_fermer = p.Visible() && p.test_ftp_en_cours();
      } else if (tic == 2) {
        p.IdFTP1->Abort();  // stands for the server's time-out
        minuteur.SetEnabled(false);
      }
    };
    minuteur.SetInterval(100);
    minuteur.SetEnabled(true);
    // Not a refused login: the box says what ended the test.
    repondeur.ExpectMessage("Message de Ostrel", "L'opération a été interrompue.\n(Transfer aborted.)", IDOK);
    // Blocks until the second tick aborts the call, about 200 ms later. The ticks arrive because
    // the wait keeps the event loop going.
    clique(p, "SpeedButton27");
    minuteur.SetEnabled(false);
    ferme_a_la_fin = !p.test_ftp_en_cours();
  });
  EXPECT_TRUE(visible_apres_fermer);
  EXPECT_TRUE(ferme_a_la_fin);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// Over TLS, the certificate trusted as a user's own authority would be.
class TestConnexionTls : public TestConnexion {
 protected:
  void SetUp() override {
    TestConnexion::SetUp();
    cert = ostrel_test::cree_certificat_test(racine);
    fs::create_directories(racine / "autre");
    // A second certificate that is never registered as an authority, for the server that must be
    // refused.
    autre = ostrel_test::cree_certificat_test(racine / "autre");
    ASSERT_TRUE(cert.valide && autre.valide);
    net::TIdFTP::definit_autorites_par_defaut(cert.certificat.string());
  }
  void TearDown() override {
    // The setting is static and would carry over into later tests.
    net::TIdFTP::definit_autorites_par_defaut("");
    TestConnexion::TearDown();
  }
  ostrel_test::CertificatTest cert, autre;
};

TEST_F(TestConnexionTls, ALoginAndAListingOverTlsPass) {
  fs::create_directories(racine / "serveur" / "Collection");
  ostrel_test::ServeurVsftpd s(racine / "serveur", cert);
  ASSERT_TRUE(s.pret());
  TForm1& f = demarre();
  ouvre(f, [&](TForm2& p) {
    remplit(p, 0, s.entree(), s.utilisateur(), s.mot_de_passe());
    clique(p, "SpeedButton27");
    EXPECT_EQ(p.Label45->Caption(), ok);
    EXPECT_TRUE(p.IdFTP1->Connected());
    EXPECT_TRUE(p.IdFTP1->Chiffre());
    clique(p, "SpeedButton16");
  });
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// pyftpdlib's TLS handler takes the login and resets every TLS data
// connection: the OK stays, and a line says the listing failed.
TEST_F(TestConnexionTls, ALoginWhoseListingFailsSaysSo) {
  ostrel_test::OptionsServeurFtp o;
  o.tls = &cert;
  ostrel_test::ServeurFtp s(racine / "serveur", o);
  ASSERT_TRUE(s.pret());
  TForm1& f = demarre();
  ouvre(f, [&](TForm2& p) {
    remplit(p, 0, s.entree(), s.utilisateur(), s.mot_de_passe());
    clique(p, "SpeedButton27");
    // The login did succeed, so the OK stays on the first line and the failed listing goes on a
    // second one.
    EXPECT_EQ(p.Label45->Caption(), std::string(ok) + "\nLa liste du dossier racine a échoué.");
    EXPECT_FALSE(p.Label45->Hint().empty());
    clique(p, "SpeedButton16");
  });
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// Refusals the login message would misstate are said as what they are.
TEST_F(TestConnexionTls, AnUntrustedCertificateOrAServerWithoutTlsIsSaidAsSuch) {
  ostrel_test::ServeurVsftpd tls(racine / "serveur", autre);
  ostrel_test::ServeurFtp clair(racine / "serveur");
  ASSERT_TRUE(tls.pret() && clair.pret());
  TForm1& f = demarre();
  ouvre(f, [&](TForm2& p) {
    struct Cas {
      std::string hote, debut;
    };
    for (const Cas& c : {Cas{tls.entree(), "Le certificat du serveur n'est pas reconnu"},
                         Cas{"127.0.0.1:" + std::to_string(clair.port()),
                             "Le serveur ne propose pas de connexion chiffrée (TLS)"}}) {
      remplit(p, 3, c.hote, "anna", "secret");
      // Title and text are left open; the text is read back from the request and compared below.
      ScriptedResponder::Expectation e;
      e.kinds = {DialogKind::MessageBox};
      e.answer.result = IDOK;
      repondeur.Expect(e);
      clique(p, "SpeedButton30");
      // back() on an empty list is undefined, so the test stops here if no box came up.
      ASSERT_FALSE(repondeur.Requests().empty());
      const std::string texte = repondeur.Requests().back().text;
      // Compares as many characters as the expected start has and ignores the detail that follows.
      EXPECT_EQ(texte.substr(0, c.debut.size()), c.debut) << texte;
      EXPECT_EQ(texte.find("Mot de passe incorrect"), std::string::npos);
      EXPECT_EQ(p.Label45->Caption(), "Server: Disconnected");
    }
    clique(p, "SpeedButton16");
  });
  EXPECT_EQ(repondeur.Pending(), 0u);
}
