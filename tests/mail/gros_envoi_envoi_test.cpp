// The large-volume window's connection panel and the sending of its packages
// to a loopback server, with the main window's message read at sending time;
// the one history append of every sender; the NMFast event handlers.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "family/Langues.h"
#include "mail/ChampsCourrier.h"
#include "mail/TForm10.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/WidgetProbe.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/ServeurSmtp.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Each test sets controls and calls event handlers directly, then compares captions, the history
// arrays and the messages that an SMTP server on this machine received. For a mailing, the main
// window is started and filled first, then the package window is built, given its files and
// connected, and only then is the send handler called. Expected dialog boxes are queued with their
// answers before the call that opens them. The two windows share global state such as the login,
// the password and the history, so the tests look at these as well as at the screen. The last
// tests cover the parsing of dates and recipients and the main window's own mail events.
const char* const kNonConnecte = "Vous devez vous connecter avant d'envoyer votre message";

class EnvoiGrosVolume : public ostrel_test::FenetreTest {
 protected:
  // Searches the main window only, so controls of the package window are reached through its own
  // members or FindComponent. The name must exist there with a type that casts to T: otherwise the
  // result is null, and callers use it without a test.
  template <class T>
  T* c(const char* nom) {
    return dynamic_cast<T*>(fenetre->FindComponent(nom));
  }
  // The mail tab's message, as the user left it before the window opened.
  TForm1& demarre_avec_message() {
    // The main window has to be started before anything else here, because c() searches it to
    // reach Edit10.
    TForm1& f = demarre();
    f.Edit9->SetText("Atelier");
    f.ComboBox11->SetText("atelier@exemple.fr");
    f.ComboBox8->SetText("client@exemple.fr");
    c<TEdit>("Edit10")->SetText("Collection");
    f.Memo4->Lines()->Add("Bonjour,");
    // A day unlike the one the clock is later set to, so a test can tell whether a date came from
    // this field or from the clock.
    f.Edit11->SetText("5/3/2026");
    return f;
  }
  // Writes a file of pseudo-random bytes and returns its path. The seed is the size plus the
  // length of the name, so runs are repeatable: "p0.bin" with 2000 bytes gives seed 2006. Names of
  // equal length and files of equal size therefore get equal contents.
  std::string piece(const std::string& nom, std::size_t octets) {
    std::mt19937 g(static_cast<unsigned>(octets + nom.size()));
    std::string s(octets, '\0');
    for (auto& o : s) o = static_cast<char>(g());
    fs::create_directories(racine / "pieces");
    const fs::path p = racine / "pieces" / nom;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed on. Binary mode keeps the bytes as generated on every
    // platform.
    std::ofstream(p, std::ios::binary) << s;
    return p.string();
  }
  // The window with `n` packages of one incompressible file each.
  std::unique_ptr<TForm10> fenetre_paquets(int n) {
    // The window takes the login, the recipients and other choices from the main window while it
    // is constructed, so the main window must be filled before this call.
    auto f10 = std::make_unique<TForm10>(nullptr);
    EXPECT_TRUE(f10->prepare_dossier_travail());
    std::vector<std::string> fichiers;
    for (int i = 0; i < n; ++i) fichiers.push_back(piece("p" + std::to_string(i) + ".bin", 2000));
    f10->remplit_dossier(fichiers);
    // Random bytes do not shrink when zipped. With a limit of 3000, one file of 2000 bytes fits
    // and two, about 4000, do not, so n files must give exactly n packages.
    EXPECT_EQ(f10->construit_paquets(3000), n);
    // The plain subject, without a number. The messages are expected to carry it with their own
    // number only, as in "Collection (2/3)", not with the numbers of earlier packages added up.
    f10->objet_memorise = "Collection";
    return f10;
  }
  // The own server of the panel, without authentication.
  static void connecte(TForm10& f10, int port) {
    // Login and password are filled in although authentication is turned off, because Connexion
    // refuses to go on with an empty one. It also lets a test check that they were not offered to
    // the server.
    f10.CheckBox5->SetChecked(true);
    f10.Edit8->SetText("127.0.0.1");
    f10.Edit22->SetText(std::to_string(port));
    f10.CheckBox12->SetChecked(false);
    f10.Edit5->SetText("moi");
    f10.Edit21->SetText("secret");
    // The result is not checked here; a test that depends on the connection asserts Connected()
    // itself.
    f10.SpeedButton134Click(nullptr);
  }
  // Writes straight into the history arrays, whose slots count from 1. The list on screen does not
  // follow by itself: the callers run remplit_listes_historique() afterwards.
  static void entree(int s, const std::string& nom) {
    liste_historique.noms_envoi[s] = nom;
    liste_historique.dates_envoi[s] = "1/12/2026";
    liste_historique.destinataires_envoi[s] = nom + "@exemple.fr";
    liste_historique.objets_envoi[s] = "Ancien " + nom;
  }
};

TEST_F(EnvoiGrosVolume, ThreePackagesGoAsNumberedMessagesWithTheMainWindowsMessage) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = demarre_avec_message();
  // The clock is fixed before the sending so that the date header can be compared to the second.
  regle_horloge(2026, 12, 27, 14, 35);
  auto f10 = fenetre_paquets(3);
  connecte(*f10, serveur.port());
  ASSERT_TRUE(f10->IdSMTP1->Connected());
  EXPECT_FALSE(f10->Panel4->Visible());
  EXPECT_EQ(c<TLabel>("Label12")->Caption(), "Connecté");
  EXPECT_EQ(c<TSpeedButton>("SpeedButton10")->Caption(), "Déconnexion");
  ASSERT_TRUE(f10->SpeedButton133->Enabled());
  f10->SpeedButton133Click(nullptr);
  EXPECT_EQ(f10->paquets_envoyes, 3);
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(recus[i].sujet, "Collection (" + std::to_string(i + 1) + "/3)");
    EXPECT_EQ(recus[i].enveloppe_de, "atelier@exemple.fr");
    EXPECT_EQ(recus[i].destinataires, std::vector<std::string>{"client@exemple.fr"});
    ASSERT_EQ(recus[i].noms_pieces.size(), 1u);
    // Names count from 1 while the loop counts from 0, so message 0 carries document_1.zip.
    EXPECT_EQ(recus[i].noms_pieces[0], "document_" + std::to_string(i + 1) + ".zip");
    EXPECT_NE(recus[i].corps.find("Bonjour,"), std::string::npos);
    // The moment of sending, as the mail tab's, not midnight of Edit11's day.
    EXPECT_NE(recus[i].date.find("27 Dec 2026 14:35:00"), std::string::npos) << recus[i].date;
  }
  // No login was offered to the own server without authentication.
  for (const auto& l : serveur.journal_sessions()) EXPECT_EQ(l.rfind("AUTH", 0), std::string::npos) << l;
  // The numbered subject is written back to the main window's field, where the last one stays
  // after the mailing. That is also the subject the history keeps.
  EXPECT_EQ(c<TEdit>("Edit10")->Text(), "Collection (3/3)");
  EXPECT_EQ(f10->Label213->Caption(), "Envoi-> 3 sur 3 effectué avec succès.");
  EXPECT_EQ(f10->Label232->Caption(), "( 3 / 3 )");
  // The selection counts from 0, so the third package is row 2.
  EXPECT_EQ(f10->ListBox13->ItemIndex(), 2);
  EXPECT_FALSE(f10->ProgressBar14->Visible());
  EXPECT_TRUE(f10->SpeedButton133->Enabled());
  EXPECT_TRUE(f10->ComboBox8->Enabled());
  // The history entry: the last numbered subject, the date field today's afterwards.
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 1);
  // Three messages make one entry. Its label shows the date field as it stood at sending,
  // 5/3/2026, while the stored date is the day of the clock, 27/12/2026.
  EXPECT_EQ(f.ComboBox13->Items()->Strings(0), "Atelier [5/3/2026]");
  EXPECT_EQ(liste_historique.objets_envoi[1], "Collection (3/3)");
  EXPECT_EQ(liste_historique.dates_envoi[1], "27/12/2026");
  EXPECT_EQ(f.Edit11->Text(), "27/12/2026");
  // The window's connection ends with it, and the main window says so.
  f10.reset();
  EXPECT_EQ(c<TLabel>("Label12")->Caption(), "Déconnecté");
  EXPECT_EQ(c<TSpeedButton>("SpeedButton10")->Caption(), "Connexion");
}

TEST_F(EnvoiGrosVolume, AConnectionLostAfterThePackageOneSkipsEachOtherWithTheMessage) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = demarre_avec_message();
  auto f10 = fenetre_paquets(3);
  connecte(*f10, serveur.port());
  ASSERT_TRUE(f10->IdSMTP1->Connected());
  // The line drops right after the first message went.
  auto fin = f10->IdSMTP1->OnWorkEnd;
  TForm10* g = f10.get();
  f10->IdSMTP1->OnWorkEnd = [g, fin](TObject* s) {
    fin(s);
    g->IdSMTP1->Disconnect();
  };
  // One box for package 2 and one for package 3. If the mailing stopped at the first skipped
  // package, an expectation would stay pending.
  repondeur.ExpectMessage(kNonConnecte, IDOK);
  repondeur.ExpectMessage(kNonConnecte, IDOK);
  f10->SpeedButton133Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(f10->IdSMTP1->Connected());  // never reconnected behind the user's back
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].sujet, "Collection (1/3)");
  // What is shown and recorded is what went out.
  EXPECT_EQ(f10->paquets_envoyes, 1);
  EXPECT_EQ(f10->Label232->Caption(), "( 1 / 3 )");
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 1);
  // The entry is made even for a partial mailing, and its subject is that of the last message that
  // went, not of the last package tried.
  EXPECT_EQ(liste_historique.objets_envoi[1], "Collection (1/3)");
  EXPECT_TRUE(f10->SpeedButton133->Enabled());
}

TEST_F(EnvoiGrosVolume, AnSmtpErrorEndsTheMailingAndEnablesEnvoyerAndTheRecipientsAgain) {
  ostrel_test::OptionsServeurSmtp o;
  // The connection itself succeeds; the server turns the message down only when this recipient is
  // named.
  o.refuses = {"client@exemple.fr"};
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TForm1& f = demarre_avec_message();
  auto f10 = fenetre_paquets(2);
  connecte(*f10, serveur.port());
  // The text is left open here because only its beginning is fixed. That beginning is compared
  // afterwards on the recorded request.
  repondeur.Expect({{DialogKind::MessageBox}, std::string("Message de Ostrel"), std::nullopt, {IDOK}, nullptr});
  f10->SpeedButton133Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);  // one message: the mailing stops at the first refusal
  ASSERT_FALSE(repondeur.Requests().empty());
  // Searching backwards from position 0 can only match at the start, so a result of 0 means that
  // the text begins with this prefix.
  EXPECT_EQ(repondeur.Requests().back().text.rfind("Le message n'a pas pu être envoyé : ", 0), 0u);
  EXPECT_EQ(f10->paquets_envoyes, 0);
  EXPECT_TRUE(f10->SpeedButton133->Enabled());
  EXPECT_TRUE(f10->ComboBox8->Enabled());
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 0);  // nothing went, nothing recorded
  EXPECT_EQ(f10->Label213->Caption(), "...");  // no sending shown as under way
}

TEST_F(EnvoiGrosVolume, EnvoyerWithoutConnectionShowsTheMessageAndThePanel) {
  demarre_avec_message();
  auto f10 = fenetre_paquets(2);
  // The panel is first moved and shrunk, so the bounds checked below can only come from the send
  // handler placing it again.
  f10->Panel4->SetBounds(10, 10, 50, 50);
  repondeur.ExpectMessage(kNonConnecte, IDOK);
  f10->SpeedButton133Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(f10->Panel4->Visible());
  EXPECT_EQ(f10->Panel4->Left(), 96);
  EXPECT_EQ(f10->Panel4->Top(), 89);
  EXPECT_EQ(f10->Panel4->Width(), 289);
  EXPECT_EQ(f10->Panel4->Height(), 273);
  EXPECT_FALSE(f10->Label211->Visible());
  EXPECT_FALSE(f10->Label232->Visible());
  EXPECT_EQ(f10->Label213->Caption(), "Préparation de l'expédition");
}

TEST_F(EnvoiGrosVolume, ConnexionChecksMarkTheMissingFieldAndConnectNothing) {
  struct Cas {
    bool serveur_propre;
    const char *hote, *utilisateur, *mot_de_passe, *marque;
  };
  // The rows fix what is required and in which order. The host is marked only when the own server
  // is chosen: row 2 also has an empty host, yet the password is marked. In row 4 both login and
  // password are missing, and the password's mark is the one expected.
  const Cas cas[] = {
      {true, "", "moi", "secret", "Label231"},
      {false, "", "moi", "", "Label61"},
      {false, "", "", "secret", "Label230"},
      {true, "127.0.0.1", "", "", "Label61"},  // the password is asked first
  };
  demarre_avec_message();
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.marque);
    // A new window for each row, so that a mark shown by one row cannot satisfy the next.
    TForm10 f10(nullptr);
    f10.CheckBox5->SetChecked(k.serveur_propre);
    f10.Edit8->SetText(k.hote);
    f10.Edit5->SetText(k.utilisateur);
    f10.Edit21->SetText(k.mot_de_passe);
    f10.SpeedButton134Click(nullptr);
    // The label is looked up in the package window itself, since c() would search the main window.
    auto* marque = dynamic_cast<TLabel*>(f10.FindComponent(k.marque));
    ASSERT_NE(marque, nullptr);
    EXPECT_TRUE(marque->Visible());
    EXPECT_EQ(marque->Caption(), "?");
    EXPECT_TRUE(f10.Panel4->Visible());
    EXPECT_EQ(f10.Panel4->Width(), 289);
    EXPECT_EQ(f10.Panel4->Height(), 273);
    EXPECT_FALSE(f10.IdSMTP1->Connected());
  }
  EXPECT_EQ(utilisateur_smtp, "");  // the login field is taken at each Connexion
}

TEST_F(EnvoiGrosVolume, APresetSetsHostPortAndLoginAndTheBlankRowChangesNothing) {
  demarre_avec_message();
  TForm10 f10(nullptr);
  f10.ComboBox4->SetItemIndex(3);  // YAHOO
  f10.ComboBox4Change(nullptr);
  EXPECT_EQ(f10.hote_smtp, "smtp.mail.yahoo.com");
  EXPECT_EQ(f10.Edit22->Text(), "465");
  EXPECT_EQ(f10.IdSMTP1->Port, 465);
  EXPECT_TRUE(f10.CheckBox12->Checked());
  EXPECT_EQ(f10.IdSMTP1->AuthenticationType, atLogin);
  // Going from a preset with login to one without shows that the tick and the authentication type
  // are also taken back, not just set.
  f10.ComboBox4->SetItemIndex(1);  // Orange (port 25)
  f10.ComboBox4Change(nullptr);
  EXPECT_EQ(f10.Edit22->Text(), "25");
  EXPECT_FALSE(f10.CheckBox12->Checked());
  f10.ComboBox4->SetItemIndex(13);  // blank
  f10.ComboBox4Change(nullptr);
  // Everything must still be that of the row chosen before, which is why a real preset is applied
  // first and not the blank row alone.
  EXPECT_EQ(f10.hote_smtp, "smtp.orange.fr");
  EXPECT_EQ(f10.Edit22->Text(), "25");
  EXPECT_EQ(f10.IdSMTP1->Port, 25);
  EXPECT_FALSE(f10.CheckBox12->Checked());
  EXPECT_EQ(f10.IdSMTP1->AuthenticationType, atNone);
  // Both panels offer the same rows.
  auto* principal = c<TComboBox>("ComboBox4");
  ASSERT_EQ(f10.ComboBox4->Items()->Count(), principal->Items()->Count());
  for (int i = 0; i < principal->Items()->Count(); ++i)
    EXPECT_EQ(f10.ComboBox4->Items()->Strings(i), principal->Items()->Strings(i));
}

TEST_F(EnvoiGrosVolume, TheWindowTakesTheMainWindowsLoginAndRecipientsAndGivesTheChoiceBack) {
  TForm1& f = demarre_avec_message();
  f.Edit5->SetText("moi");
  f.Edit21->SetText("secret");
  utilisateur_smtp = "moi";
  f.CheckBox1->SetChecked(true);
  c<TComboBox>("ComboBox4")->SetItemIndex(4);
  f.ComboBox8->Items()->Add("un@exemple.fr");
  f.ComboBox8->Items()->Add("deux@exemple.fr");
  f.ComboBox8->SetText("un@exemple.fr");
  // Built only now, after all the main window's values are in place, because they are read at
  // construction.
  TForm10 f10(nullptr);
  EXPECT_EQ(f10.Edit5->Text(), "moi");
  EXPECT_EQ(f10.Edit21->Text(), "secret");
  EXPECT_FALSE(f10.Label61->Visible());
  EXPECT_TRUE(f10.CheckBox1->Checked());
  EXPECT_TRUE(f10.CheckBox1->Enabled());
  EXPECT_EQ(f10.ComboBox4->Text(), "SFR");
  ASSERT_EQ(f10.ComboBox8->Items()->Count(), 2);
  EXPECT_EQ(f10.ComboBox8->Items()->Strings(1), "deux@exemple.fr");
  EXPECT_EQ(f10.ComboBox8->Text(), "un@exemple.fr");
  f10.ComboBox8->SetItemIndex(1);
  // The choice travels the other way here: this handler writes the recipient into the main window,
  // whose message is the one that is sent.
  f10.ComboBox8Change(nullptr);
  EXPECT_EQ(f.ComboBox8->Text(), "deux@exemple.fr");
}

TEST_F(EnvoiGrosVolume, MemoriserKeepsThePasswordProtectedAndUntickingForgetsIt) {
  TForm1& f = demarre_avec_message();
  TForm10 f10(nullptr);
  f10.Edit5->SetText("moi");
  f10.Edit21->SetText("tres-secret-42");
  ASSERT_TRUE(f10.CheckBox1->Enabled());
  f10.CheckBox1->SetChecked(true);  // fires its click
  EXPECT_EQ(mot_de_passe_smtp, "tres-secret-42");
  EXPECT_EQ(memorise_mot_de_passe, 1);
  // Closing has to come before the search below, otherwise the files that could hold the password
  // would not have been written yet.
  f.Close();  // the stores are written
  // No store, no file anywhere holds it in clear.
  for (const auto& e : fs::recursive_directory_iterator(racine)) {
    if (!e.is_regular_file()) continue;
    const auto o = lit(e.path());
    // The whole content is searched as raw bytes, so a clear password would also be found inside a
    // binary file.
    EXPECT_EQ(std::string(o.begin(), o.end()).find("tres-secret-42"), std::string::npos) << e.path();
  }
  f10.CheckBox1->SetChecked(false);
  EXPECT_EQ(mot_de_passe_smtp, "");
  EXPECT_EQ(memorise_mot_de_passe, 0);
}

TEST_F(EnvoiGrosVolume, TheMailingsEntryGoesToTheFirstFreeSlotAndRecallsItAfterARestart) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = demarre_avec_message();
  entree(1, "Un");
  entree(3, "Trois");  // slot 2 is a hole
  f.remplit_listes_historique();
  {
    // The inner block ends the package window, and its connection with it, while the main window
    // is still open.
    auto f10 = fenetre_paquets(2);
    connecte(*f10, serveur.port());
    f10->SpeedButton133Click(nullptr);
    ASSERT_EQ(f10->paquets_envoyes, 2);
  }
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 3);
  EXPECT_EQ(liste_historique.objets_envoi[2], "Collection (2/2)");
  // The new item recalls its own slot, not the slot of its position.
  f.ComboBox13->SetItemIndex(2);
  f.ComboBox13Change(f.ComboBox13);
  EXPECT_EQ(c<TEdit>("Edit10")->Text(), "Collection (2/2)");
  f.Close();  // the store is written
  TForm1& g = demarre();
  ASSERT_EQ(g.ComboBox13->Items()->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    g.ComboBox13->SetItemIndex(i);
    g.ComboBox13Change(g.ComboBox13);
    // After the restart the list is built in slot order, so the mailing moves from third to second
    // place, between the two old entries.
    const std::string attendu[] = {"Ancien Un", "Collection (2/2)", "Ancien Trois"};
    EXPECT_EQ(c<TEdit>("Edit10")->Text(), attendu[i]) << i;
  }
}

TEST_F(EnvoiGrosVolume, WithSixteenSentMailsTheMailingGoesButIsNotRecorded) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = demarre_avec_message();
  // Slots 1 to 16 are all taken, so there is no hole for the new entry and the list is at its
  // limit.
  for (int s = 1; s <= 16; ++s) entree(s, "E" + std::to_string(s));
  f.remplit_listes_historique();
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 16);
  auto f10 = fenetre_paquets(2);
  connecte(*f10, serveur.port());
  f10->SpeedButton133Click(nullptr);
  EXPECT_EQ(serveur.messages().size(), 2u);
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 16);
  // The array has an element past the last slot in use; it must stay empty, which shows that a
  // full list is not extended.
  EXPECT_TRUE(liste_historique.noms_envoi[17].empty());
  EXPECT_EQ(f.Edit11->Text(), "5/3/2026");  // left as it was
}

TEST_F(EnvoiGrosVolume, AnOverweightMailIsHandedToTheWindowAndGoesAsPackages) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = demarre_avec_message();
  c<TCheckBox>("CheckBox5")->SetChecked(true);
  c<TEdit>("Edit8")->SetText("127.0.0.1");
  c<TEdit>("Edit22")->SetText(std::to_string(serveur.port()));
  c<TCheckBox>("CheckBox12")->SetChecked(false);
  f.Edit5->SetText("moi");
  f.Edit21->SetText("secret");
  f.SpeedButton10Click(nullptr);
  ASSERT_TRUE(f.IdSMTP1->Connected());
  limite_pieces_jointes = 0;
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece(piece("a.bin", 3000000), true);
  f.ajoute_piece(piece("b.bin", 3000000), true);
  // The answer is yes to the box that SpeedButton7Click shows for the heavy attachments; the
  // package window opens after it.
  repondeur.Expect({{DialogKind::MessageBox}, std::string(" Message de Ostrel "), std::nullopt, {IDYES}, nullptr});
  // Starts as true so that the check after the sending fails if the window's callback did not run
  // at all.
  bool connecte_pendant = true;
  // Plays the user inside the modal window. It runs during SpeedButton7Click, so the locals it
  // captures by reference are still alive, and it must end by closing the window.
  repondeur.ExpectShowModal("Form10", [&](TCustomForm* boite) {
    auto* f10 = dynamic_cast<TForm10*>(boite);
    ASSERT_NE(f10, nullptr);
    connecte_pendant = f.IdSMTP1->Connected();
    f10->SpeedButton138Click(nullptr);
    // Two incompressible files of 3,000,000 bytes each end up in two packages, which gives the
    // (1/2) and (2/2) subjects below.
    EXPECT_EQ(f10->nombre_paquets, 2);
    EXPECT_EQ(f10->Edit21->Text(), "secret");
    connecte(*f10, serveur.port());
    f10->SpeedButton133Click(nullptr);
    f10->SpeedButton135Click(nullptr);
  });
  f.SpeedButton7Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(connecte_pendant);  // the main window's client let go first
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[0].sujet, "Collection (1/2)");
  EXPECT_EQ(recus[1].sujet, "Collection (2/2)");
  EXPECT_EQ(recus[0].destinataires, std::vector<std::string>{"client@exemple.fr"});
  EXPECT_EQ(c<TEdit>("Edit10")->Text(), "Collection (2/2)");
}

TEST_F(EnvoiGrosVolume, TheMessageBarCyclesWhileTheTimerRunsAndThePanelButtonsHideThePanel) {
  demarre_avec_message();
  TForm10 f10(nullptr);
  f10.IdSMTP1WorkBegin(nullptr);
  EXPECT_TRUE(f10.Timer5->Enabled());
  EXPECT_EQ(f10.Timer5->Interval(), 25u);
  EXPECT_EQ(f10.Label213->Caption(), "Expédition du message en cours..");
  // Hidden on purpose, so that being visible afterwards proves that a tick shows the bar.
  f10.ProgressBar15->SetVisible(false);
  f10.Timer5Timer(nullptr);
  EXPECT_TRUE(f10.ProgressBar15->Visible());
  EXPECT_GT(f10.ProgressBar15->Position(), 5);
  // Put at its end to force the wrap: the next tick must bring the position below Max instead of
  // leaving it there.
  f10.ProgressBar15->SetPosition(f10.ProgressBar15->Max());
  f10.Timer5Timer(nullptr);
  EXPECT_LT(f10.ProgressBar15->Position(), f10.ProgressBar15->Max());  // back to the start
  f10.IdSMTP1WorkEnd(nullptr);
  EXPECT_FALSE(f10.Timer5->Enabled());
  EXPECT_EQ(f10.Label213->Caption(), "Message expédié avec Succès");
  for (TSpeedButton* b : {f10.SpeedButton139, f10.SpeedButton141}) {
    f10.Panel4->SetVisible(true);
    // Called through the event property and not by method name, so the wiring of both buttons is
    // tested as well.
    b->OnClick(b);
    EXPECT_FALSE(f10.Panel4->Visible());
  }
}

// A server that never answers after the data: the window's timer keeps
// ticking, and "Sortie" (as the close box) stops the sending at once and closes
// the window, without a message.
TEST_F(EnvoiGrosVolume, SortieStopsAStalledSendingAndClosesTheWindow) {
  ostrel_test::OptionsServeurSmtp o;
  o.apres_donnees = "muet";
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  demarre_avec_message();
  auto f10 = fenetre_paquets(2);
  connecte(*f10, serveur.port());
  ASSERT_TRUE(f10->IdSMTP1->Connected());
  // The window must be on screen first, or its being hidden at the end would prove nothing.
  f10->Show();
  int tics = 0;
  const auto tic = f10->Timer5->OnTimer;
  // Counts the ticks and still runs the original handler, so the window behaves as usual while it
  // is measured.
  f10->Timer5->OnTimer = [&](TObject* s) {
    ++tics;
    tic(s);
  };
  TTimer sortie(nullptr);
  sortie.SetInterval(500);
  // SpeedButton133Click does not return while the server is silent, so the click on Sortie has to
  // come from a timer. That works only if the sending keeps handling events. The timer turns
  // itself off first so that the click happens once.
  sortie.OnTimer = [&](TObject*) {
    sortie.SetEnabled(false);
    f10->SpeedButton135->OnClick(f10->SpeedButton135);
  };
  sortie.SetEnabled(true);
  const auto debut = std::chrono::steady_clock::now();
  f10->SpeedButton133Click(nullptr);
  // The click comes after half a second; returning well before ten seconds shows that it ended the
  // wait, and not some longer time limit.
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
  // At 25 ms a tick, half a second leaves room for about twenty. Asking for more than three keeps
  // the test steady on a slow machine.
  EXPECT_GT(tics, 3);
  EXPECT_FALSE(f10->Visible());
  EXPECT_FALSE(f10->IdSMTP1->Busy());
  EXPECT_EQ(f10->paquets_envoyes, 0);
  EXPECT_TRUE(serveur.messages().empty());
  EXPECT_TRUE(repondeur.Requests().empty());  // no box, not even an empty one
}

// The real modal path, without the responder: the window is shown modally, a
// sending to a silent server starts, and its close box stops the sending and
// closes the window at once.
TEST_F(EnvoiGrosVolume, TheRealModalWindowsCloseBoxStopsAStalledSending) {
  ostrel_test::OptionsServeurSmtp o;
  o.apres_donnees = "muet";
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  TForm1& f = demarre_avec_message();
  f.Show();
  f.ajoute_piece(piece("a.bin", 3000000), true);
  f.ajoute_piece(piece("b.bin", 3000000), true);
  DialogResponder* avant = GetDialogResponder();
  // With no responder the window is really shown modally. The former one is kept and put back
  // later, since the following code relies on it.
  SetDialogResponder(nullptr);
  enum { Attente, Envoi, Ferme } etat = Attente;
  int tics = 0;
  bool occupe_a_la_fermeture = false;
  TTimer minuterie(&f);
  minuterie.SetInterval(20);
  minuterie.OnTimer = [&](TObject*) {
    // Form10 is tested before it is used, as this timer already runs while the window does not
    // exist. Waiting for the modal state makes sure the handlers below run inside the modal loop.
    if (etat == Attente && Form10 && Form10->Visible() && WidgetProbe::WindowModal(Form10)) {
      // Set before the sending starts, because the send call blocks and the closing timer waits
      // for this state.
      etat = Envoi;
      Form10->SpeedButton138Click(nullptr);
      connecte(*Form10, serveur.port());
      minuterie.SetEnabled(false);
      Form10->SpeedButton133Click(nullptr);  // returns once the close has stopped it
    }
  };
  // A timer does not tick again inside its own handler: a second one closes.
  TTimer fermeture(&f);
  fermeture.SetInterval(10);
  fermeture.OnTimer = [&](TObject*) {
    // Only ticks during a running sending are counted, so at 10 ms each the close comes about 100
    // ms into it. Comparing with exactly 10 makes the close happen once.
    if (etat == Envoi && Form10->IdSMTP1->Busy() && ++tics == 10) {
      etat = Ferme;
      occupe_a_la_fermeture = true;
      UserInput::CloseBox(Form10);
    }
  };
  const auto debut = std::chrono::steady_clock::now();
  // Blocks until the window is closed, so both timers must be running before this call.
  f.ouvre_module_gros_envoi();
  minuterie.SetEnabled(false);
  fermeture.SetEnabled(false);
  SetDialogResponder(avant);
  EXPECT_EQ(etat, Ferme);
  EXPECT_TRUE(occupe_a_la_fermeture);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
  EXPECT_FALSE(WidgetProbe::AnyWindowModal());
  EXPECT_TRUE(serveur.messages().empty());
}

TEST(DateCourrier, TheDateFieldIsDayMonthYearWhateverTheLocale) {
  struct Cas {
    const char* texte;
    bool lue;
    int jour, mois, annee;
  };
  // The valid and invalid rows form pairs: 29 February exists in 2024 but not in 2026, and
  // 3/13/2026 is refused instead of being read with day and month exchanged. Surrounding spaces
  // are accepted, while trailing text, a missing year and another order are not.
  const Cas cas[] = {
      {"5/3/2026", true, 5, 3, 2026},   {"05/03/2026", true, 5, 3, 2026}, {" 31/12/2026 ", true, 31, 12, 2026},
      {"29/2/2024", true, 29, 2, 2024}, {"29/2/2026", false, 0, 0, 0},    {"3/13/2026", false, 0, 0, 0},
      {"0/3/2026", false, 0, 0, 0},     {"2026-03-05", false, 0, 0, 0},   {"5/3", false, 0, 0, 0},
      {"", false, 0, 0, 0},             {"5/3/2026x", false, 0, 0, 0},
  };
  // Copied into a string because later setlocale calls may overwrite the text behind the returned
  // pointer.
  const std::string avant = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}) {
    // A locale that is not installed gives null and is passed over, so the test runs on any
    // machine.
    if (!std::setlocale(LC_ALL, locale)) continue;
    ::setenv("LC_TIME", locale, 1);
    for (const Cas& k : cas) {
      SCOPED_TRACE(std::string(locale) + " " + k.texte);
      DateCourrier d;
      ASSERT_EQ(lit_date_courrier(k.texte, d), k.lue);
      if (!k.lue) continue;
      EXPECT_EQ(d.jour, k.jour);
      EXPECT_EQ(d.mois, k.mois);
      EXPECT_EQ(d.annee, k.annee);
    }
  }
  ::unsetenv("LC_TIME");
  std::setlocale(LC_ALL, avant.c_str());
}

TEST(DestinatairesCourrier, TheRecipientTextSplitsAtCommasOutsideQuotes) {
  // Spaces around an address are dropped, and the two commas at the end produce no empty
  // recipients.
  EXPECT_EQ(decoupe_destinataires(" a@x.fr , b@y.fr,,"), (std::vector<std::string>{"a@x.fr", "b@y.fr"}));
  // The comma inside the quotes belongs to the name and does not split. Of a name with an address
  // in angle brackets, only the address is kept.
  EXPECT_EQ(decoupe_destinataires("\"Dupont, Jean\" <jean@x.fr>, c@z.fr"),
            (std::vector<std::string>{"jean@x.fr", "c@z.fr"}));
  EXPECT_TRUE(decoupe_destinataires("  ").empty());
}

class EvenementsNMSMTP : public ostrel_test::FenetreTest {
 protected:
  template <class T>
  T* c(const char* nom) {
    return dynamic_cast<T*>(fenetre->FindComponent(nom));
  }
};

TEST_F(EvenementsNMSMTP, EachEventShowsItsTextInTheInterfaceLanguage) {
  struct Cas {
    int langue;
    const char *connecte, *echec, *refuse, *debut, *succes;
  };
  const Cas cas[] = {
      {0, "Connecté", "Echec !", "Destinatairex@y.fr non trouvé", "Expédition du message en cours..",
       "Message expédié avec Succès"},
      {1, "Connected", "Failure !", "Recipientx@y.fr not found", "Forwarding of the message in course..",
       "Message dispatched successfully"},
      {2, "Connesso", "Insuccesso !", "Destinatariox@y.fr non trovato", "Spedizione del messaggio in corso..",
       "Messaggio spedito con Successo"},
  };
  TForm1& f = demarre();
  auto* etat = c<TLabel>("Label12");
  auto* statut = c<TLabel>("Label55");
  auto* barre = c<TProgressBar>("ProgressBar3");
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.langue);
    // The language is changed while the window is open, so each handler must choose its text when
    // it runs.
    langue_interface = k.langue;
    f.NMSMTP1Connect(nullptr);
    EXPECT_EQ(etat->Caption(), k.connecte);
    f.NMSMTP1SendStart(nullptr);
    EXPECT_EQ(statut->Caption(), k.debut);
    EXPECT_TRUE(barre->Enabled());
    // Moved away from 0 so that the reset by the failure handler can be seen; the same is done
    // again before the refused recipient.
    barre->SetPosition(40);
    f.NMSMTP1Failure(nullptr);
    EXPECT_EQ(etat->Caption(), k.echec);
    EXPECT_FALSE(barre->Enabled());
    EXPECT_EQ(barre->Position(), 0);
    barre->SetPosition(40);
    f.NMSMTP1RecipientNotFound(nullptr, "x@y.fr");
    EXPECT_EQ(etat->Caption(), k.refuse);
    EXPECT_EQ(barre->Position(), 0);
    // Shown again in each round, because the success of the previous language left the bar hidden.
    barre->SetVisible(true);
    f.NMSMTP1Success(nullptr);
    EXPECT_EQ(statut->Caption(), k.succes);
    EXPECT_FALSE(barre->Visible());
    EXPECT_EQ(barre->Position(), 0);
  }
}

TEST_F(EvenementsNMSMTP, ASuccessIsRecordedInTheFirstFreeSlotUpToSixteenItems) {
  TForm1& f = demarre();
  liste_historique.noms_envoi[1] = "Un";
  liste_historique.destinataires_envoi[1] = "un@exemple.fr";
  f.remplit_listes_historique();
  f.Edit9->SetText("Atelier");
  f.ComboBox8->SetText("client@exemple.fr");
  f.ComboBox11->SetText("atelier@exemple.fr");
  c<TEdit>("Edit10")->SetText("Robes");
  f.Edit11->SetText("20/12/2026");
  f.NMSMTP1Success(nullptr);
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 2);
  // This label is worded differently from a mailing's, but it too uses the date field as it was
  // before the event. The stored date and the field itself then become 21/12/2026.
  EXPECT_EQ(f.ComboBox13->Items()->Strings(1), "Atelier [Expédié le 20/12/2026]");
  EXPECT_EQ(liste_historique.nombre_envois, 2);
  EXPECT_EQ(liste_historique.objets_envoi[2], "Robes");
  EXPECT_EQ(liste_historique.dates_envoi[2], "21/12/2026");
  EXPECT_EQ(f.Edit11->Text(), "21/12/2026");
  f.ComboBox13->SetItemIndex(1);
  f.ComboBox13Change(f.ComboBox13);
  EXPECT_EQ(c<TEdit>("Edit10")->Text(), "Robes");

  // With slots 1 and 2 already in use, this brings the list to sixteen. The arrays are filled by
  // hand, which leaves nombre_envois at 2.
  for (int s = 3; s <= 16; ++s) {
    liste_historique.noms_envoi[s] = "E";
    liste_historique.destinataires_envoi[s] = "e@exemple.fr";
  }
  f.remplit_listes_historique();
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 16);
  f.NMSMTP1Success(nullptr);
  // The success is still announced when the list is full; only the recording is left out, so the
  // item count and nombre_envois stay as they were.
  EXPECT_EQ(c<TLabel>("Label55")->Caption(), "Message expédié avec Succès");
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 16);
  EXPECT_TRUE(liste_historique.noms_envoi[17].empty());
  EXPECT_EQ(liste_historique.nombre_envois, 2);
}

}  // namespace
