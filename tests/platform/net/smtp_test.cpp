/*
 * Drives the TNMSMTP mail component against ServeurSmtp, a loopback server whose options decide on
 * login, TLS, refused recipients and how it behaves after the message data. The usual path is to
 * start the server, set up a component with prepare or prepare_tls, call Connect, fill PostMessage
 * with remplit and call SendMail. A test then compares three views of the same sending: the result
 * or reason the component returns, the events gathered by Journal, and the messages and session
 * log the server recorded. Connect reports failure by throwing ENMSMTPError, while SendMail
 * reports it through its return value. The settings must be in place before Connect, and a session
 * stays usable for several messages unless it is aborted or lost.
 */
#include "platform/net/NMSMTP.h"
#include "platform/net/IdFTP.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/win32/Clock.h"
#include "tests/support/CertificatTest.h"
#include "tests/support/ServeurSmtp.h"

namespace fs = std::filesystem;
using ostrel_test::ServeurSmtp;
using ostrel_test::OptionsServeurSmtp;

namespace {

// Fixture that gives a test its own folder for attachments, certificates and server files, with
// helpers that build matching settings for the server and for the component. The address and
// password in prepare must equal those in avec_login and avec_tls, otherwise the login fails.
class SmtpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart and the test name keeps tests of one process apart.
    dossier_ = fs::temp_directory_path() / ("smtp_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so files left by an interrupted run are cleared before
    // the folder is made.
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
  }
  void TearDown() override {
    // The clock override is global to the process; without this reset a test that froze the time
    // would pass its date on to the next ones.
    win32::SetClockForTests(nullptr);
    fs::remove_all(dossier_);
  }
  // Writes a file of pseudo-random bytes and returns the same bytes for comparison with what the
  // server received. A given seed yields the same content on each run, and different seeds keep
  // two attachments from being mistaken for one another. A size of 0 leaves an empty file.
  std::string fichier(const std::string& nom, std::size_t taille, unsigned graine = 1) {
    std::mt19937 alea(graine);
    std::string octets(taille, '\0');
    for (auto& c : octets) c = static_cast<char>(alea());
    // Binary mode keeps the bytes as they are, and the temporary stream is flushed and closed at
    // the end of this statement, so the file is complete before it is attached.
    std::ofstream(dossier_ / nom, std::ios::binary) << octets;
    return octets;
  }
  // A component for a loopback server that allows a login in clear.
  void prepare(TNMSMTP& smtp, const ServeurSmtp& serveur) {
    smtp.Host = "127.0.0.1";
    smtp.Port = serveur.port();
    smtp.UserID = "styliste@atelier.test";
    smtp.Password = "s3cret-pass";
    smtp.AllowPlainLogin = true;
  }
  // Sets the sender, recipient, subject and body but leaves Attachments and Date alone, so a test
  // sets its own variations after this call; a recipient list set earlier is overwritten. The
  // accents and the long dash make the headers and body need an encoding beyond ASCII.
  void remplit(TNMSMTP& smtp) {
    smtp.PostMessage.FromAddress = "styliste@atelier.test";
    smtp.PostMessage.FromName = "Atelier Hélène";
    smtp.PostMessage.ToAddress = {"client@boutique.test"};
    smtp.PostMessage.Subject = "Collection été 2026 — dessins";
    smtp.PostMessage.Body = {"Bonjour,", "voici les modèles à valider.", "Cordialement"};
  }
  OptionsServeurSmtp avec_login() {
    OptionsServeurSmtp o;
    o.utilisateur = "styliste@atelier.test";
    o.mot_de_passe = "s3cret-pass";
    // Lets the server take a login without TLS. The component has its own switch, AllowPlainLogin,
    // and the tests of clear logins turn on both.
    o.identification_en_clair = true;
    return o;
  }
  // A server that logs in only over TLS, with this certificate (STARTTLS, or
  // TLS from the start).
  static OptionsServeurSmtp avec_tls(const ostrel_test::CertificatTest& cert, bool direct) {
    // Unlike avec_login, identification_en_clair is left at its default here.
    OptionsServeurSmtp o;
    o.utilisateur = "styliste@atelier.test";
    o.mot_de_passe = "s3cret-pass";
    o.certificat = cert.certificat;
    o.cle = cert.cle;
    o.tls_direct = direct;
    return o;
  }
  // A component that refuses a login in clear and checks the server's name.
  void prepare_tls(TNMSMTP& smtp, const ServeurSmtp& serveur) {
    prepare(smtp, serveur);
    smtp.AllowPlainLogin = false;
    smtp.Host = "localhost";
  }
  fs::path dossier_;
};

// What the events say, in order.
struct Journal {
  // Shared by the handlers below, which hold a pointer to this Journal: it must not be moved or
  // copied elsewhere once ecoute has run. Tests compare the whole list, so an extra, absent or
  // misplaced event fails them.
  std::vector<std::string> e;
  void ecoute(TNMSMTP& s) {
    s.OnConnect = [this](TObject*) { e.push_back("connect"); };
    s.OnSendStart = [this](TObject*) { e.push_back("start"); };
    s.OnSuccess = [this](TObject*) { e.push_back("success"); };
    s.OnFailure = [this](TObject*) { e.push_back("failure"); };
    s.OnEncodeStart = [this](TObject*, const std::string& f) { e.push_back("encode " + f); };
    s.OnEncodeEnd = [this](TObject*, const std::string& f) { e.push_back(f + " encoded"); };
    s.OnAttachmentNotFound = [this](TObject*, const std::string& f) { e.push_back("missing " + f); };
    s.OnRecipientNotFound = [this](TObject*, const std::string& a) { e.push_back("refused " + a); };
  }
};

}  // namespace

// Follows one message from the component's fields to the server's decoded copy, covering envelope,
// headers, body, attachment and events together.
TEST_F(SmtpTest, AMessageWithUtf8TextsAndAnAttachmentArrivesWhole) {
  ServeurSmtp serveur(dossier_ / "srv", avec_login());
  ASSERT_TRUE(serveur.pret());
  win32::SetClockForTests([] { return win32::LocalTime{2026, 3, 5, 9, 7, 30, 0}; });
  const std::string octets = fichier("robe.jpg", 100000);
  TNMSMTP smtp;
  Journal j;
  // Listening starts before Connect here, so the journal opens with "connect"; tests that only
  // look at the sending attach the journal afterwards.
  j.ecoute(smtp);
  prepare(smtp, serveur);
  smtp.Connect();
  EXPECT_TRUE(smtp.Connected());
  remplit(smtp);
  smtp.PostMessage.Attachments = {(dossier_ / "robe.jpg").string()};
  // This is the same day as the frozen clock, so it is the time 09:07:30 in the header that shows
  // where the value came from.
  smtp.PostMessage.Date = "5/3/2026";
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::Reussi);

  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 1u);
  const auto& m = recus[0];
  EXPECT_EQ(m.enveloppe_de, "styliste@atelier.test");
  EXPECT_EQ(m.destinataires, std::vector<std::string>{"client@boutique.test"});
  EXPECT_EQ(m.sujet, "Collection été 2026 — dessins");
  EXPECT_EQ(m.de, "Atelier Hélène <styliste@atelier.test>");
  EXPECT_EQ(m.corps, "Bonjour,\nvoici les modèles à valider.\nCordialement");
  EXPECT_EQ(m.noms_pieces, std::vector<std::string>{"robe.jpg"});
  ASSERT_EQ(m.pieces.size(), 1u);
  EXPECT_EQ(m.pieces[0], octets);
  // The Date header comes from the clock.
  EXPECT_NE(m.brut.find("Date: Thu, 5 Mar 2026 09:07:30 "), std::string::npos) << m.date;
  // The password went into AUTH only.
  EXPECT_EQ(m.brut.find("s3cret-pass"), std::string::npos);
  // The server's summary of the session: no TLS, and a login took place. The STARTTLS test expects
  // "tls auth" in the same field.
  EXPECT_EQ(m.connexion, "clair auth");
  const auto sessions = serveur.journal_sessions();
  ASSERT_FALSE(sessions.empty());
  // The first logged line must be longer than the five characters of "EHLO ", which means
  // something follows the greeting word.
  EXPECT_GT(sessions[0].size(), std::string("EHLO ").size());
  EXPECT_EQ(j.e, (std::vector<std::string>{"connect", "start", "encode robe.jpg", "robe.jpg encoded",
                                           "success"}));
}

// Checks that attachments of very different sizes stay separate and in order, and that a second
// message takes nothing over from the first one's attachments.
TEST_F(SmtpTest, SeveralAttachmentsKeepTheirOrderNamesAndBytes) {
  ServeurSmtp serveur(dossier_ / "srv", avec_login());
  ASSERT_TRUE(serveur.pret());
  // Larger than the encoding buffer, so it streams in several pieces; odd sizes end the base64.
  const std::string a = fichier("patron.zip", 1234567, 2);
  // One byte is the shortest non-empty base64 group, four characters of which two are padding. The
  // space and the accent in the name also test how file names are written in the headers.
  const std::string b = fichier("Tissu écossais.bmp", 1, 3);
  // An empty attachment must still arrive as a part of its own: the server is expected to report
  // three parts, the last with no bytes.
  const std::string c = fichier("notes.txt", 0, 4);
  TNMSMTP smtp;
  prepare(smtp, serveur);
  smtp.Connect();
  remplit(smtp);
  smtp.PostMessage.ToAddress = {"un@boutique.test", "deux@boutique.test"};
  smtp.PostMessage.Attachments = {(dossier_ / "patron.zip").string(), (dossier_ / "Tissu écossais.bmp").string(),
                                  (dossier_ / "notes.txt").string()};
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::Reussi);
  // A second message on the same session.
  smtp.PostMessage.Attachments.clear();
  // Only the subject and the attachments change; the two recipients, the sender and the body stay
  // in PostMessage from the first sending.
  smtp.PostMessage.Subject = "Sans pièce";
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::Reussi);

  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[0].destinataires, (std::vector<std::string>{"un@boutique.test", "deux@boutique.test"}));
  EXPECT_EQ(recus[0].noms_pieces, (std::vector<std::string>{"patron.zip", "Tissu écossais.bmp", "notes.txt"}));
  ASSERT_EQ(recus[0].pieces.size(), 3u);
  EXPECT_EQ(recus[0].pieces[0], a);
  EXPECT_EQ(recus[0].pieces[1], b);
  EXPECT_EQ(recus[0].pieces[2], c);
  EXPECT_TRUE(recus[1].noms_pieces.empty());
  EXPECT_EQ(recus[1].sujet, "Sans pièce");
}

// Covers a message whose recipients are all refused, then one where a single recipient out of two
// is.
TEST_F(SmtpTest, ARefusedRecipientIsReportedAndTheOthersStillReceive) {
  auto o = avec_login();
  o.refuses = {"inconnu@boutique.test"};
  ServeurSmtp serveur(dossier_ / "srv", o);
  ASSERT_TRUE(serveur.pret());
  TNMSMTP smtp;
  Journal j;
  prepare(smtp, serveur);
  smtp.Connect();
  j.ecoute(smtp);
  remplit(smtp);
  smtp.PostMessage.ToAddress = {"inconnu@boutique.test"};
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::DestinataireRefuse);
  // With nobody left to receive it, the message ends with neither "success" nor "failure": the
  // return value and the refusal event carry the outcome.
  EXPECT_EQ(j.e, (std::vector<std::string>{"start", "refused inconnu@boutique.test"}));
  EXPECT_TRUE(serveur.messages().empty());
  // The session goes on: the next message with a known recipient besides is sent.
  j.e.clear();
  smtp.PostMessage.ToAddress = {"inconnu@boutique.test", "client@boutique.test"};
  // One accepted recipient is enough for Reussi, so a caller learns of the partial refusal from
  // OnRecipientNotFound and not from the result.
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::Reussi);
  EXPECT_EQ(j.e, (std::vector<std::string>{"start", "refused inconnu@boutique.test", "success"}));
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].destinataires, std::vector<std::string>{"client@boutique.test"});
}

// The handler can correct the password and set handled to true, which makes the same Connect call
// log in again; leaving handled alone makes Connect throw.
TEST_F(SmtpTest, AFailedLoginAsksAndATypedPasswordIsTriedAgain) {
  ServeurSmtp serveur(dossier_ / "srv", avec_login());
  ASSERT_TRUE(serveur.pret());
  TNMSMTP smtp;
  prepare(smtp, serveur);
  smtp.Password = "mauvais";
  int demandes = 0;
  smtp.OnAuthenticationFailed = [&](TObject*, bool& handled) {
    ++demandes;
    // Only the first request is answered, so a component that kept asking would show up in the
    // count instead of looping on the same answer.
    if (demandes == 1) {
      smtp.Password = "s3cret-pass";
      handled = true;
    }
  };
  smtp.Connect();
  EXPECT_EQ(demandes, 1);
  EXPECT_TRUE(smtp.Connected());
  // Refused and not handled: the connection fails and says so.
  TNMSMTP autre;
  prepare(autre, serveur);
  autre.Password = "mauvais";
  bool demande = false;
  autre.OnAuthenticationFailed = [&](TObject*, bool&) { demande = true; };
  EXPECT_THROW(autre.Connect(), ENMSMTPError);
  EXPECT_TRUE(demande);
  EXPECT_FALSE(autre.Connected());
  // The error text may be shown or logged, so it must not contain the password that was tried.
  EXPECT_EQ(autre.LastError().find("mauvais"), std::string::npos);
}

// The absent file comes second in the list, after one that exists. The journal must hold the
// "missing" event alone, with no "start" and no "encode present.jpg", which shows that the whole
// list is checked before the first file is encoded.
TEST_F(SmtpTest, AMissingAttachmentStopsTheSendingBeforeAnythingGoes) {
  ServeurSmtp serveur(dossier_ / "srv", avec_login());
  ASSERT_TRUE(serveur.pret());
  fichier("present.jpg", 500);
  TNMSMTP smtp;
  Journal j;
  prepare(smtp, serveur);
  smtp.Connect();
  j.ecoute(smtp);
  remplit(smtp);
  const std::string absent = (dossier_ / "absent.jpg").string();
  smtp.PostMessage.Attachments = {(dossier_ / "present.jpg").string(), absent};
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::PieceIntrouvable);
  EXPECT_EQ(j.e, std::vector<std::string>{"missing " + absent});
  EXPECT_TRUE(serveur.messages().empty());
}

// A line break inside a header or envelope value would let the rest of the text pass as another
// header or SMTP command, such as the Bcc line below. Each case spoils one field, and the last one
// shows that a break at the very end is refused too.
TEST_F(SmtpTest, AHeaderValueWithALineBreakIsRefused) {
  ServeurSmtp serveur(dossier_ / "srv", avec_login());
  ASSERT_TRUE(serveur.pret());
  TNMSMTP smtp;
  prepare(smtp, serveur);
  smtp.Connect();
  const std::vector<std::function<void(TPostMessage&)>> fautes = {
      [](TPostMessage& m) { m.Subject = "Objet\r\nBcc: espion@ailleurs.test"; },
      [](TPostMessage& m) { m.FromName = "Nom\nX-Faux: 1"; },
      [](TPostMessage& m) { m.ToAddress = {"client@boutique.test\r\nRCPT TO:<x@y.test>"}; },
      [](TPostMessage& m) { m.FromAddress = "a@b.test\r\n"; },
  };
  for (const auto& faute : fautes) {
    // Restores all the fields the faults touch, so each turn tests its own fault and not one left
    // by the turn before.
    remplit(smtp);
    faute(smtp.PostMessage);
    EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::EnteteInvalide);
  }
  EXPECT_TRUE(serveur.messages().empty());
}

TEST_F(SmtpTest, AnIncompleteHeaderIsAskedForAndThenSent) {
  ServeurSmtp serveur(dossier_ / "srv", avec_login());
  ASSERT_TRUE(serveur.pret());
  TNMSMTP smtp;
  prepare(smtp, serveur);
  smtp.Connect();
  remplit(smtp);
  smtp.PostMessage.FromAddress.clear();
  smtp.PostMessage.ToAddress.clear();
  std::vector<int> demandes;
  // Called once per missing field, the sender before the recipients. The handler fills the field
  // in the component's own PostMessage, and handled tells SendMail to go on with it.
  smtp.OnHeaderIncomplete = [&](TObject*, bool& handled, int type) {
    demandes.push_back(type);
    if (type == hiFromAddress) smtp.PostMessage.FromAddress = "styliste@atelier.test";
    else smtp.PostMessage.ToAddress = {"client@boutique.test"};
    handled = true;
  };
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::Reussi);
  EXPECT_EQ(demandes, (std::vector<int>{hiFromAddress, hiToAddress}));
  ASSERT_EQ(serveur.messages().size(), 1u);
  // Not handled: nothing is sent.
  smtp.PostMessage.ToAddress.clear();
  // The sender filled in by the first handler is still there, so only the recipient is missing
  // now, and the handler leaves handled untouched.
  smtp.OnHeaderIncomplete = [](TObject*, bool&, int) {};
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::EnteteIncomplet);
  EXPECT_EQ(serveur.messages().size(), 1u);
}

// Connect is deliberately not called: SendMail reports NonConnecte and does not open a session by
// itself.
TEST_F(SmtpTest, SendingWithoutAConnectionSendsNothing) {
  ServeurSmtp serveur(dossier_ / "srv", avec_login());
  ASSERT_TRUE(serveur.pret());
  TNMSMTP smtp;
  prepare(smtp, serveur);
  remplit(smtp);
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::NonConnecte);
  EXPECT_TRUE(serveur.messages().empty());
}

// Abort is called from inside an event, while SendMail is still running. SendMail must then return
// Interrompu, and the session is dropped because the server was left in the middle of an exchange.
TEST_F(SmtpTest, AnAbortStopsTheSendingCleanlyAndDropsTheSession) {
  ServeurSmtp serveur(dossier_ / "srv", avec_login());
  ASSERT_TRUE(serveur.pret());
  fichier("gros.zip", 3000000);
  TNMSMTP smtp;
  prepare(smtp, serveur);
  smtp.Connect();
  bool deconnecte = false;
  smtp.OnDisconnect = [&](TObject*) { deconnecte = true; };
  smtp.OnEncodeStart = [&](TObject*, const std::string&) { smtp.Abort(); };
  remplit(smtp);
  smtp.PostMessage.Attachments = {(dossier_ / "gros.zip").string()};
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::Interrompu);
  EXPECT_TRUE(deconnecte);
  EXPECT_FALSE(smtp.Connected());
  EXPECT_TRUE(serveur.messages().empty());
  // A new connection works again.
  smtp.OnEncodeStart = nullptr;
  // The handler had to be removed first, or it would abort this sending as well. PostMessage still
  // holds the 3,000,000-byte attachment, so the retry sends the full message.
  smtp.Connect();
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::Reussi);
  EXPECT_EQ(serveur.messages().size(), 1u);
}

TEST_F(SmtpTest, StartTlsCarriesTheLoginWhenTheCertificateIsTrusted) {
  const auto cert = ostrel_test::cree_certificat_test(dossier_);
  ASSERT_TRUE(cert.valide);
  ServeurSmtp serveur(dossier_ / "srv", avec_tls(cert, false));
  ASSERT_TRUE(serveur.pret());
  TNMSMTP smtp;
  prepare_tls(smtp, serveur);
  // The test certificate is named as its own authority, which is what lets the connection succeed;
  // the second component below omits this line and is refused.
  smtp.TrustedCertificates = cert.certificat.string();
  smtp.Connect();
  remplit(smtp);
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::Reussi);
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].connexion, "tls auth");
  const auto sessions = serveur.journal_sessions();
  // The log must show the login with the "tls" mark, so the password went out after the switch to
  // TLS.
  EXPECT_NE(std::find(sessions.begin(), sessions.end(), "AUTH styliste@atelier.test tls"), sessions.end());

  // An untrusted certificate ends the session before any login.
  TNMSMTP mefiant;
  prepare_tls(mefiant, serveur);
  EXPECT_THROW(mefiant.Connect(), ENMSMTPError);
  EXPECT_FALSE(mefiant.Connected());
}

// Here the server would accept a login in clear, so it is the component's own setting that has to
// prevent it.
TEST_F(SmtpTest, NoLoginGoesInClearUnlessTheServerSettingAllowsIt) {
  ServeurSmtp serveur(dossier_ / "srv", avec_login());
  ASSERT_TRUE(serveur.pret());
  TNMSMTP smtp;
  prepare(smtp, serveur);
  smtp.AllowPlainLogin = false;
  EXPECT_THROW(smtp.Connect(), ENMSMTPError);
  // rfind with position 0 tests only the start of the line, so this checks that no logged command
  // begins with AUTH.
  for (const auto& l : serveur.journal_sessions()) EXPECT_EQ(l.rfind("AUTH", 0), std::string::npos) << l;
  // Without a password there is no login, and a server without TLS is used in clear.
  TNMSMTP anonyme;
  // The fields are set by hand because prepare would add a password and allow a login in clear; a
  // UserID alone must not start a login.
  anonyme.Host = "127.0.0.1";
  anonyme.UserID = "styliste@atelier.test";
  ServeurSmtp libre(dossier_ / "libre");
  anonyme.Port = libre.port();
  anonyme.Connect();
  remplit(anonyme);
  EXPECT_EQ(anonyme.SendMail(), net::ResultatSmtp::Reussi);
  EXPECT_EQ(libre.messages().size(), 1u);
}

// The server expects TLS from the first byte, with no greeting in clear and no STARTTLS, so
// Security has to say so before Connect.
TEST_F(SmtpTest, ImplicitTlsOnItsOwnPort) {
  const auto cert = ostrel_test::cree_certificat_test(dossier_);
  ASSERT_TRUE(cert.valide);
  ServeurSmtp serveur(dossier_ / "srv", avec_tls(cert, true));
  ASSERT_TRUE(serveur.pret());
  TNMSMTP smtp;
  prepare_tls(smtp, serveur);
  smtp.Security = net::SecuriteSmtp::TlsDirect;
  smtp.TrustedCertificates = cert.certificat.string();
  smtp.Connect();
  remplit(smtp);
  EXPECT_EQ(smtp.SendMail(), net::ResultatSmtp::Reussi);
  EXPECT_EQ(serveur.messages().size(), 1u);
}

// Each failure carries its reason, whatever libcurl's own text says.
TEST_F(SmtpTest, EachFailureCarriesItsReason) {
  // Each row sets up one fault on the server and names the reason expected from LastReason. The
  // first row fails at the recipients, the other three after the message data has been sent.
  const struct {
    const char* cas;
    std::vector<std::string> refuses;
    std::string apres_donnees;
    net::RaisonSmtp raison;
    std::string refus;  // the start of the server's refusal line kept for the user
  } cas[] = {
      {"every recipient refused", {"client@boutique.test"}, "", net::RaisonSmtp::DestinataireRefuse, "550"},
      {"message refused", {}, "554", net::RaisonSmtp::MessageRefuse, "554 5.7.1"},
      {"connection dropped", {}, "coupe", net::RaisonSmtp::ConnexionPerdue, ""},
      {"no answer", {}, "muet", net::RaisonSmtp::PasDeReponse, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    OptionsServeurSmtp o = avec_login();
    o.refuses = c.refuses;
    o.apres_donnees = c.apres_donnees;
    // A folder per case keeps the messages recorded by one server out of the next one's count.
    ServeurSmtp serveur(dossier_ / c.cas, o);
    ASSERT_TRUE(serveur.pret());
    TNMSMTP smtp;
    prepare(smtp, serveur);
    // Shortens the wait so that the row with the silent server ends quickly.
    smtp.ReplyTimeout = 2;
    Journal j;
    j.ecoute(smtp);
    smtp.Connect();
    remplit(smtp);
    EXPECT_NE(smtp.SendMail(), net::ResultatSmtp::Reussi);
    EXPECT_EQ(smtp.LastReason(), c.raison);
    // Compares only the start of the refusal, as the wording after the codes belongs to the
    // server.
    EXPECT_EQ(smtp.LastRefusal().rfind(c.refus, 0), 0u) << smtp.LastRefusal();
    EXPECT_TRUE(serveur.messages().empty());
    // A silent or lost server leaves no session whose QUIT would wait for it at the close.
    if (c.raison == net::RaisonSmtp::PasDeReponse || c.raison == net::RaisonSmtp::ConnexionPerdue) {
      EXPECT_FALSE(smtp.Connected());
      const auto debut = std::chrono::steady_clock::now();
      smtp.Disconnect();
      EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1));
    }
  }
}

// Three ways for Connect to fail, each with its own reason, so that a caller can tell a missing
// TLS offer, an unknown certificate and a wrong password apart.
TEST_F(SmtpTest, ConnectionFailuresCarryTheirReason) {
  // A login where the server offers no TLS.
  ServeurSmtp sans_tls(dossier_ / "sans_tls", avec_login());
  ASSERT_TRUE(sans_tls.pret());
  TNMSMTP smtp;
  prepare(smtp, sans_tls);
  smtp.AllowPlainLogin = false;
  EXPECT_THROW(smtp.Connect(), ENMSMTPError);
  EXPECT_EQ(smtp.LastReason(), net::RaisonSmtp::ServeurSansTls);
  // A certificate nobody vouches for.
  const auto cert = ostrel_test::cree_certificat_test(dossier_);
  ASSERT_TRUE(cert.valide);
  OptionsServeurSmtp o = avec_login();
  o.certificat = cert.certificat;
  o.cle = cert.cle;
  ServeurSmtp tls(dossier_ / "tls", o);
  ASSERT_TRUE(tls.pret());
  TNMSMTP mefiant;
  prepare(mefiant, tls);
  // The same name as in the STARTTLS test that succeeds, so the missing TrustedCertificates is
  // what makes this connection fail.
  mefiant.Host = "localhost";
  mefiant.AllowPlainLogin = false;
  EXPECT_THROW(mefiant.Connect(), ENMSMTPError);
  EXPECT_EQ(mefiant.LastReason(), net::RaisonSmtp::CertificatNonReconnu);
  // A wrong password.
  TNMSMTP refuse;
  // Reuses the first server, now with a login in clear allowed by prepare, so the exchange gets as
  // far as the password check.
  prepare(refuse, sans_tls);
  refuse.Password = "faux";
  EXPECT_THROW(refuse.Connect(), ENMSMTPError);
  EXPECT_EQ(refuse.LastReason(), net::RaisonSmtp::IdentificationRefusee);
}

// A company server whose certificate its own authority signed: trusted once the
// user's CA setting names that authority, by the environment or by the file in
// the configuration folder; refused without it. The FTP client takes it too.
TEST_F(SmtpTest, TheUsersOwnAuthorityIsTrustedThroughTheSetting) {
  const auto ca = ostrel_test::cree_autorite_test(dossier_);
  ASSERT_TRUE(ca.valide);
  OptionsServeurSmtp o = avec_login();
  o.identification_en_clair = false;
  o.certificat = ca.certificat;
  o.cle = ca.cle;
  ServeurSmtp serveur(dossier_ / "srv", o);
  ASSERT_TRUE(serveur.pret());
  // Points at a folder that does not exist yet, which keeps an authority file in the real
  // configuration of whoever runs the tests from changing the first attempt.
  const fs::path config = dossier_ / "config";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ::unsetenv("OSTREL_CERTIFICATS_CA");
  // Makes one full attempt with a new component, so the setting is taken as it stands at that
  // moment. Returns Aucune when the message was sent, otherwise the reason given by Connect or
  // SendMail.
  auto essaie = [&] {
    TNMSMTP smtp;
    prepare(smtp, serveur);
    smtp.Host = "localhost";
    smtp.AllowPlainLogin = false;
    try {
      smtp.Connect();
    } catch (const ENMSMTPError&) {
      return smtp.LastReason();
    }
    remplit(smtp);
    return smtp.SendMail() == net::ResultatSmtp::Reussi ? net::RaisonSmtp::Aucune : smtp.LastReason();
  };
  EXPECT_EQ(essaie(), net::RaisonSmtp::CertificatNonReconnu);
  ::setenv("OSTREL_CERTIFICATS_CA", ca.autorite.c_str(), 1);
  // A newly built FTP client must already carry the authority's path, without any call on it.
  EXPECT_EQ(net::TIdFTP().FichierAutorites, ca.autorite.string());
  EXPECT_EQ(essaie(), net::RaisonSmtp::Aucune);
  ::unsetenv("OSTREL_CERTIFICATS_CA");
  // The variable was removed just before, so the file in the configuration folder is the only
  // source left for this last attempt.
  fs::create_directories(config / "ostrel");
  fs::copy_file(ca.autorite, config / "ostrel" / "certificats-ca.pem");
  EXPECT_EQ(essaie(), net::RaisonSmtp::Aucune);
  // Two of the three attempts got through: the first one failed in Connect and sent nothing.
  EXPECT_EQ(serveur.messages().size(), 2u);
  ::unsetenv("XDG_CONFIG_HOME");
}
