// The main window's SMTP client face against a loopback server: the login is
// tried at connection, goes only over TLS, and only when the settings
// authenticate; STARTTLS is taken when offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/net/IdSMTP.h"
#include "tests/support/CertificatTest.h"
#include "tests/support/ServeurSmtp.h"

namespace fs = std::filesystem;

namespace {

// Holds what the tests share: a scratch folder, a certificate made for the run and one client
// object. Each test starts its own loopback server with the options it needs.
class FaceSmtp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep runs side by side out of each other's folder.
    racine = fs::temp_directory_path() / ("face_smtp_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(racine);
    fs::create_directories(racine);
    cert = ostrel_test::cree_certificat_test(racine);
  }
  void TearDown() override { fs::remove_all(racine); }

  // Called once the server is up, since the port comes from it. The run's own certificate is put
  // in the client's trusted list; without that a TLS connection to this server could not be
  // verified.
  TIdSMTP& client(const ostrel_test::ServeurSmtp& s) {
    smtp.Host = "127.0.0.1";
    smtp.Port = s.port();
    smtp.TrustedCertificates = cert.certificat.string();
    return smtp;
  }
  // Tests whether a line begins with the text. "AUTH" therefore finds an attempt by any user, and
  // "AUTH moi tls" one by that user over TLS.
  static bool a_ligne(const std::vector<std::string>& v, const std::string& debut) {
    return std::any_of(v.begin(), v.end(), [&](const std::string& l) { return l.rfind(debut, 0) == 0; });
  }

  fs::path racine;
  ostrel_test::CertificatTest cert;
  TIdSMTP smtp;
};

TEST_F(FaceSmtp, WithoutLoginTheCredentialsStayHomeAndStartTlsIsTakenWhenOffered) {
  ASSERT_TRUE(cert.valide);
  ostrel_test::OptionsServeurSmtp o;
  o.certificat = cert.certificat;
  o.cle = cert.cle;
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TIdSMTP& c = client(serveur);
  // A name and a password are filled in although no login is wanted, so the missing AUTH line
  // proves that AuthenticationType decides and not empty fields.
  c.UserId = "moi";
  c.Password = "secret";
  c.AuthenticationType = atNone;
  c.Connect();
  TIdMessage m;
  m.From = "a@b.fr";
  m.Recipients = {"c@d.fr"};
  m.Subject = "Essai";
  m.Body = {"Bonjour"};
  c.Send(m);
  const auto journal = serveur.journal_sessions();
  EXPECT_FALSE(a_ligne(journal, "AUTH"));
  // Asserted because the next two checks index the first message.
  ASSERT_EQ(serveur.messages().size(), 1u);
  EXPECT_EQ(serveur.messages()[0].connexion, "tls");
  EXPECT_EQ(serveur.messages()[0].sujet, "Essai");
}

TEST_F(FaceSmtp, TheLoginIsTriedAtConnectionOverTls) {
  ASSERT_TRUE(cert.valide);
  ostrel_test::OptionsServeurSmtp o;
  o.certificat = cert.certificat;
  o.cle = cert.cle;
  o.utilisateur = "moi";
  o.mot_de_passe = "secret";
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TIdSMTP& c = client(serveur);
  c.UserId = "moi";
  // The wrong password comes first: Connect itself has to throw, before any message is sent. The
  // text of the exception is searched as well, because it may be shown or logged and must not
  // repeat the password.
  c.Password = "faux";
  c.AuthenticationType = atLogin;
  try {
    c.Connect();
    ADD_FAILURE() << "a wrong password connected";
  } catch (const EIdSMTPError& e) {
    EXPECT_EQ(e.resultat, net::ResultatSmtp::IdentificationRefusee);
    EXPECT_EQ(std::string(e.what()).find("faux"), std::string::npos);
  }
  // A refused login leaves the client disconnected, so the same object can connect again with the
  // right password and without a Disconnect in between.
  EXPECT_FALSE(c.Connected());
  c.Password = "secret";
  c.Connect();
  EXPECT_TRUE(c.Connected());
  EXPECT_TRUE(a_ligne(serveur.journal_sessions(), "AUTH moi tls"));
}

// This server gets no certificate and would accept a login in clear, so the refusal has to come
// from the client. The journal confirms that not even an AUTH command went out.
TEST_F(FaceSmtp, ALoginIsNeverSentInClear) {
  ostrel_test::OptionsServeurSmtp o;
  o.utilisateur = "moi";
  o.mot_de_passe = "secret";
  o.identification_en_clair = true;  // the server would take it without TLS
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TIdSMTP& c = client(serveur);
  c.UserId = "moi";
  c.Password = "secret";
  c.AuthenticationType = atLogin;
  EXPECT_THROW(c.Connect(), EIdSMTPError);
  EXPECT_FALSE(c.Connected());
  EXPECT_FALSE(a_ligne(serveur.journal_sessions(), "AUTH"));
}

TEST_F(FaceSmtp, RefusedRecipientsAreReportedAndTheSendFails) {
  ostrel_test::OptionsServeurSmtp o;
  o.refuses = {"non@d.fr"};
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TIdSMTP& c = client(serveur);
  std::vector<std::string> refuses;
  // The handler takes the address as an argument and runs during Send, before the exception leaves
  // it, so the list is already filled when Send throws.
  c.OnRecipientRefused = [&](TObject*, const std::string& a) { refuses.push_back(a); };
  c.Connect();
  TIdMessage m;
  m.From = "a@b.fr";
  m.Recipients = {"non@d.fr"};
  m.Subject = "Essai";
  EXPECT_THROW(c.Send(m), EIdSMTPError);
  EXPECT_EQ(refuses, (std::vector<std::string>{"non@d.fr"}));
  // The recipient is now an accepted one, so this failure can come from the subject alone. Passed
  // on as it stands, its line break would start a new header and add a hidden recipient.
  m.Subject = "Deux\r\nBcc: x@y.fr";
  m.Recipients = {"c@d.fr"};
  EXPECT_THROW(c.Send(m), EIdSMTPError);
  EXPECT_TRUE(serveur.messages().empty());
}

}  // namespace
