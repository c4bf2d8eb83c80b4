// The collection edition's mail panel against a loopback SMTP server reached
// through a provider preset: the connection, the send of collection files and
// of a ZIP package, what the history keeps of it, and the component's events.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/TForm5.h"
#include "editions/brisane/PanneauMailBrisane.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/editions/BrisaneTest.h"
#include "tests/support/ServeurSmtp.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

constexpr int PresetEssai = 3;  // "YAHOO", its host setting pointed at the test server

// Makes the missing parent folders first. The stream is a temporary, so the file is closed, and
// its bytes written, when the statement ends.
void ecrit_fichier(const fs::path& p, const std::string& contenu) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << contenu;
}

// Gives an empty text if the folder cannot be read, which then fails the comparison with dossier.
std::string dossier_courant() {
  char b[4096];
  return ::getcwd(b, sizeof b) ? b : "";
}

// Each test starts the edition, reaches controls by name through c<T>() and the mail component
// through panneau(), and compares what the window shows with what the loopback server received.
class MailBrisane : public ostrel_test::BrisaneTest {
 protected:
  // The only login the server takes. ouvre() types the same address and password into the window,
  // so a plain connecte() succeeds.
  static ostrel_test::OptionsServeurSmtp identification() {
    ostrel_test::OptionsServeurSmtp o;
    o.utilisateur = "atelier@exemple.fr";
    o.mot_de_passe = "secret";
    o.identification_en_clair = true;
    return o;
  }

  template <class T>
  T* c(const char* nom) {
    return dynamic_cast<T*>(fenetre->FindComponent(nom));
  }

  // Looks up the panel of the current window and dereferences it at once, so a window must have
  // been started first; after a restart it is the new window's panel.
  PanneauMailBrisane& panneau() { return *panneau_mail_brisane(*fenetre); }

  // The window started, preset 3 chosen, the message filled.
  TForm1& ouvre(const ostrel_test::ServeurSmtp& s) {
    // The port is known only once the server runs, so the address is put into the preset's
    // variable here, before the window starts. The variable belongs to the whole process and
    // replaces the value an earlier call left.
    const std::string hote = "127.0.0.1:" + std::to_string(s.port());
    ::setenv(("OSTREL_SMTP_" + std::to_string(PresetEssai)).c_str(), hote.c_str(), 1);
    TForm1& f = demarre_brisane();
    c<TComboBox>("ComboBox4")->SetItemIndex(PresetEssai);
    f.Edit5->SetText("secret");
    // The sender address is also the login name, so it has to match the server's user.
    f.ComboBox11->SetText("atelier@exemple.fr");
    f.ComboBox8->SetText("client@exemple.fr");
    f.Edit9->SetText("Atelier");
    c<TEdit>("Edit10")->SetText("Collection d'été");
    f.Memo4->SetText("Bonjour,\nvoici les modèles d'été.");
    return f;
  }

  // An ASSERT inside a helper leaves only the helper: a test goes on after a failed connection,
  // and its later checks fail too.
  void connecte(TForm1& f) {
    c<TSpeedButton>("SpeedButton10")->Click();
    ASSERT_TRUE(panneau().NMSMTP1.Connected());
  }

  // Whatever ended the send: its progress stopped and "Envoyer" back.
  void envoi_termine() {
    EXPECT_FALSE(panneau().Timer5->Enabled());
    EXPECT_EQ(c<TProgressBar>("ProgressBar3")->Position(), 0);
    EXPECT_TRUE(c<TControl>("SpeedButton7")->Enabled());
    EXPECT_FALSE(c<TControl>("SpeedButton15")->Enabled());
    // The send must leave the process in the program folder, since a relative path used afterwards
    // would otherwise point elsewhere.
    EXPECT_EQ(dossier_courant(), dossier.string());
  }

  // Two collections of the year: the mail tab attaches from the one the
  // collections tab does not show.
  void cree_collections() {
    const fs::path annee = dossier / "Images" / "2026";
    // Three files of clearly different contents, so that a mixed-up or cut attachment shows in its
    // bytes and not only in its name.
    ecrit_fichier(annee / "Printemps_2026" / "robe.txt", std::string(1200, 'r'));
    ecrit_fichier(annee / "Printemps_2026" / "jupe.txt", "jupe");
    ecrit_fichier(annee / "Printemps_2026" / "veste.txt", std::string(300, 'v'));
    ecrit_fichier(annee / "Hiver_2026" / "manteau.txt", "manteau");
  }

  void choisit_collection(TForm1& f, const char* nom) {
    const int i = f.ListBox3->Items()->IndexOf(nom);
    ASSERT_GT(i, 0);
    f.ListBox3->SetItemIndex(i);
    // Selecting by code does not stand for a click, so the handler that fills the attachment list
    // is called by hand.
    f.ListBox3Click(nullptr);
  }
};

TEST_F(MailBrisane, CollectionFilesAndAZipPackageReachTheServerAndTheHistoryKeepsThem) {
  cree_collections();
  ostrel_test::ServeurSmtp serveur(racine / "smtp", identification());
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  EXPECT_EQ(f.Edit5->PasswordChar(), '*');
  EXPECT_EQ(c<TLabel>("Label30")->Caption(), "Mot Passe :");
  const int hiver = f.ListBox2->Items()->IndexOf("Hiver_2026");
  ASSERT_GE(hiver, 0);
  // The collections tab is left on the winter folder while the mail tab takes the spring one. If
  // the send followed the wrong list, "manteau.txt" would arrive.
  f.ListBox2->SetItemIndex(hiver);
  choisit_collection(f, "Printemps_2026");
  // The lines of the attachment list are full paths, so the search needs the whole path and not
  // just the file name.
  const int jupe = f.CheckListBox2->Items()->IndexOf((dossier / "Images/2026/Printemps_2026/jupe.txt").string());
  ASSERT_GE(jupe, 0);
  // One of three files is unchecked, and two must arrive.
  f.CheckListBox2->SetChecked(jupe, false);
  connecte(f);
  EXPECT_EQ(c<TLabel>("Label12")->Caption(), "Connecté");
  EXPECT_EQ(c<TSpeedButton>("SpeedButton10")->Caption(), "Déconnexion");
  // With a password already typed, connecting has no need to open the login panel.
  EXPECT_FALSE(c<TControl>("Panel4")->Visible());

  c<TSpeedButton>("SpeedButton7")->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
  auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].enveloppe_de, "atelier@exemple.fr");
  EXPECT_NE(recus[0].de.find("Atelier"), std::string::npos);
  EXPECT_NE(recus[0].brut.find("Reply-To: <atelier@exemple.fr>"), std::string::npos);
  EXPECT_EQ(recus[0].destinataires, std::vector<std::string>{"client@exemple.fr"});
  EXPECT_EQ(recus[0].sujet, "Collection d'été");
  // rfind with position 0 asks whether the body begins with this text; what follows it is left
  // open.
  EXPECT_EQ(recus[0].corps.rfind("Bonjour,\nvoici les modèles d'été.", 0), 0u);
  EXPECT_EQ(recus[0].noms_pieces, (std::vector<std::string>{"robe.txt", "veste.txt"}));
  EXPECT_EQ(recus[0].pieces[0], std::string(1200, 'r'));
  // The login is the sender address; the password went only into AUTH.
  const auto sessions = serveur.journal_sessions();
  EXPECT_NE(std::find(sessions.begin(), sessions.end(), "AUTH atelier@exemple.fr clair"), sessions.end());
  // The password is looked for in the whole raw message, headers included.
  EXPECT_EQ(recus[0].brut.find("secret"), std::string::npos);
  EXPECT_EQ(c<TLabel>("Label55")->Caption(), "Message expédié avec Succès");
  envoi_termine();
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 1);
  EXPECT_EQ(f.ComboBox13->Items()->Strings(0), "Atelier [Expédié le 21/12/2026]");

  // The same files as one ZIP package.
  repondeur.ExpectShowModal("Form5", [](TCustomForm* boite) {
    // The packing window is confirmed from inside its own modal call; the send waits for it before
    // it goes on.
    auto* f5 = dynamic_cast<TForm5*>(boite);
    ASSERT_NE(f5, nullptr);
    f5->SpeedButton1Click(nullptr);
  });
  c<TRadioButton>("RadioButton2")->SetChecked(true);
  c<TSpeedButton>("SpeedButton7")->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
  recus = serveur.messages();
  ASSERT_EQ(recus.size(), 2u);
  // The single attachment carries the name the window prepared for this message, not the
  // collection's name.
  ASSERT_EQ(recus[1].noms_pieces, std::vector<std::string>{f.nom_zip_message});
  EXPECT_EQ(recus[1].pieces[0].substr(0, 4), std::string("PK\x03\x04", 4));
  // A ZIP keeps its entry names uncompressed, so a plain search in the bytes shows which files
  // were packed: "veste.txt" is in, the unchecked "jupe.txt" is not.
  EXPECT_NE(recus[1].pieces[0].find("veste.txt"), std::string::npos);
  EXPECT_EQ(recus[1].pieces[0].find("jupe.txt"), std::string::npos);
  envoi_termine();
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 2);

  ferme();
  const auto o = lit(dossier / "historique");
  ASSERT_EQ(o.size(), 7064008u);
  EXPECT_EQ(o[0], 2);  // the entry written last
  // Two sends fill entries 1 and 2; entry 0 is left alone.
  for (int e : {1, 2}) {
    EXPECT_EQ(texte_a(o, 8 + 260 * e), "21/12/2026");
    EXPECT_EQ(texte_a(o, 26008 + 260 * e), "client@exemple.fr");
    EXPECT_EQ(texte_a(o, 52008 + 260 * e), "atelier@exemple.fr");
    EXPECT_EQ(texte_a(o, 78008 + 260 * e), "Atelier");
    EXPECT_EQ(texte_a(o, 104008 + 1000 * e), "Bonjour,\nvoici les modèles d'été.");
    EXPECT_EQ(texte_a(o, 204008 + 1000 * e), "Collection d'été");
    // For entry 2 this is 304008 + 135200 = 439208. Slot 0 stays empty, slots 1 and 2 hold the two
    // paths, and slot 3 is empty and ends the list.
    const std::size_t pieces = 304008 + 67600 * static_cast<std::size_t>(e);
    EXPECT_EQ(texte_a(o, pieces), "");
    EXPECT_EQ(texte_a(o, pieces + 260), (dossier / "Images/2026/Printemps_2026/robe.txt").string());
    // Checked for both entries: the mail sent as a ZIP records its source files, not the package.
    EXPECT_EQ(texte_a(o, pieces + 520), (dossier / "Images/2026/Printemps_2026/veste.txt").string());
    EXPECT_EQ(texte_a(o, pieces + 780), "");
  }

  // After a restart the mail is in the history and recalls into the tab.
  TForm1& g = demarre_brisane();
  ASSERT_EQ(g.ComboBox13->Items()->Count(), 2);
  c<TSpeedButton>("SpeedButton2101")->Click();
  auto* liste = c<TListBox>("ListBox11");
  ASSERT_EQ(liste->Items()->Count(), 2);
  EXPECT_EQ(liste->Items()->Strings(0), "Atelier [21/12/2026]");
  g.ComboBox13->SetItemIndex(1);
  g.ComboBox13Change(nullptr);
  EXPECT_EQ(g.ComboBox8->Text(), "client@exemple.fr");
  EXPECT_EQ(c<TEdit>("Edit10")->Text(), "Collection d'été");
  EXPECT_EQ(g.CheckListBox2->Items()->Count(), 2);
}

TEST_F(MailBrisane, TheHistoryCutsTheBodyFillsOnlyFreeEntriesAndStopsAtSixteenLines) {
  // A store whose entries 1 and 3 are kept, the index at 3.
  std::vector<std::uint8_t> record(7064008, 0);
  // The index names the entry written last and is no count: here it is 3 although only two entries
  // are filled.
  record[0] = 3;
  auto pose = [&record](std::size_t offset, const std::string& t) {
    std::copy(t.begin(), t.end(), record.begin() + static_cast<long>(offset));
  };
  for (int e : {1, 3}) {
    pose(78008 + 260 * e, "Ancien " + std::to_string(e));
    pose(26008 + 260 * e, "ancien@exemple.fr");
  }
  ecrit(dossier / "historique", record);
  ostrel_test::ServeurSmtp serveur(racine / "smtp", identification());
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  ASSERT_EQ(f.ComboBox13->Items()->Count(), 2);
  connecte(f);
  // Longer than the 1000-byte body field, so that the cut can be seen in memory and in the file.
  f.Memo4->SetText(std::string(1500, 'b'));
  for (int i = 0; i < 2; ++i) c<TSpeedButton>("SpeedButton7")->Click();
  ASSERT_EQ(serveur.messages().size(), 2u);
  // The free entries 2 and 4, never the kept ones.
  EXPECT_EQ(liste_historique.noms_envoi[1], "Ancien 1");
  EXPECT_EQ(liste_historique.noms_envoi[3], "Ancien 3");
  EXPECT_EQ(liste_historique.noms_envoi[2], "Atelier");
  EXPECT_EQ(liste_historique.noms_envoi[4], "Atelier");
  // The first send takes the gap at 2 and the second jumps over 3 to 4, which leaves the index at
  // 4.
  EXPECT_EQ(liste_historique.nombre_envois, 4);
  // 999 letters and the final zero fill the 1000 bytes of the field.
  EXPECT_EQ(liste_historique.corps_envoi[2], std::string(999, 'b'));

  // With sixteen lines the send goes, and nothing is recorded.
  while (f.ComboBox13->Items()->Count() < 16) f.ComboBox13->Items()->Add("ligne");
  c<TSpeedButton>("SpeedButton7")->Click();
  // The third mail arrives like the others; only its record is left out, so entry 5 stays empty
  // and the index stays at 4.
  EXPECT_EQ(serveur.messages().size(), 3u);
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 16);
  EXPECT_EQ(liste_historique.noms_envoi[5], "");
  EXPECT_EQ(liste_historique.nombre_envois, 4);

  ferme();
  const auto o = lit(dossier / "historique");
  ASSERT_EQ(o.size(), 7064008u);
  EXPECT_EQ(o[0], 4);
  // Entry 4's body begins at 104008 + 4000 = 108008. Had the cut been missing, the text would have
  // run into entry 5's place.
  EXPECT_EQ(texte_a(o, 104008 + 1000 * 4), std::string(999, 'b'));
  EXPECT_EQ(texte_a(o, 78008 + 260 * 3), "Ancien 3");
}

// The events that end a send, in the three languages: the text the panel
// shows, the progress stopped and "Envoyer" back.
TEST_F(MailBrisane, TheEventsThatEndASendAreToldInTheThreeLanguages) {
  auto o = identification();
  // The server turns down this one recipient, while the login and any other address still pass.
  o.refuses = {"perdu@exemple.fr"};
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  // Never created, so attaching it makes the component report a missing file.
  const std::string absent = (dossier / "absent.txt").string();
  const struct {
    const char* cas;
    const char* label;
    // One text per value of langue_interface, in the order 0, 1, 2. The missing-attachment text is
    // the same in all three.
    std::string attendu[3];
  } cas[] = {
      {"destinataire", "Label12",
       {"Destinataireperdu@exemple.fr non trouvé", "Recipientperdu@exemple.fr not found",
        "Destinatarioperdu@exemple.fr non trovato"}},
      {"piece", "Label55",
       {"Fichier attaché" + absent + "non trouvé", "Fichier attaché" + absent + "non trouvé",
        "Fichier attaché" + absent + "non trouvé"}},
      {"identification", "Label12", {"Connecté", "Connected", "Connesso"}},
  };
  // Also indexed by the language, for the title of the password box.
  const char* titres_auth[3] = {"Echec de l'authentification", "Failure of the authentification",
                                "Insuccesso dell'autenticazione"};
  for (int langue = 0; langue < 3; ++langue)
    for (const auto& k : cas) {
      SCOPED_TRACE(std::string(k.cas) + " " + std::to_string(langue));
      TForm1& f = ouvre(serveur);
      // Written straight into the global after the window has started, without a language command,
      // so the texts must be chosen when the event happens and not at the start.
      langue_interface = langue;
      const std::string cas_ = k.cas;
      if (cas_ == "identification") {
        // A wrong password: the masked box asks again, and the right one connects.
        f.Edit5->SetText("mauvais");
        repondeur.ExpectShowModal("FormMotDePasse", [&](TCustomForm* boite) {
          EXPECT_EQ(boite->Caption(), titres_auth[langue]);
          auto* champ = dynamic_cast<TEdit*>(boite->FindComponent("Edit1"));
          ASSERT_NE(champ, nullptr);
          EXPECT_EQ(champ->PasswordChar(), '*');
          // The box opens empty: the refused password is not offered again.
          EXPECT_EQ(champ->Text(), "");
          champ->SetText("secret");
          // The connection attempt continues from this answer with the new password, within the
          // same click.
          boite->SetModalResult(mrOk);
        });
      }
      c<TSpeedButton>("SpeedButton10")->Click();
      // All three cases are connected at this point. The bad recipient and the missing file are
      // set only afterwards, so they concern the send and not the login.
      ASSERT_TRUE(panneau().NMSMTP1.Connected());
      if (cas_ == "destinataire") f.ComboBox8->SetText("perdu@exemple.fr");
      if (cas_ == "piece") f.ajoute_piece(absent, true);
      c<TSpeedButton>("SpeedButton7")->Click();
      EXPECT_EQ(repondeur.Pending(), 0u);
      EXPECT_EQ(c<TLabel>(k.label)->Caption(), k.attendu[langue]);
      envoi_termine();
      // Each round closes its window before the next one starts, while the server stays the same
      // for all nine.
      ferme();
    }
  // Only the mails of the login case went.
  EXPECT_EQ(serveur.messages().size(), 3u);
}

// The real modal path of the masked box, without the responder: a timer types
// the password and presses OK.
TEST_F(MailBrisane, TheRealMaskedBoxGivesTheNewPasswordToTheLogin) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp", identification());
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  f.Show();
  f.Edit5->SetText("mauvais");
  DialogResponder* avant = GetDialogResponder();
  // With no responder the box runs its own modal loop, so the timer below has to do the typing.
  SetDialogResponder(nullptr);
  int boites = 0;
  TTimer minuterie(&f);
  minuterie.SetInterval(20);
  minuterie.OnTimer = [&](TObject*) {
    // The box is found through Application and not through the main window, and it is missing on
    // the ticks before it opens.
    auto* boite = dynamic_cast<TForm*>(Application->FindComponent("FormMotDePasse"));
    // Typing waits until the box is both visible and modal; earlier ticks do nothing.
    if (!boite || !boite->Visible() || !WidgetProbe::WindowModal(boite)) return;
    ++boites;
    auto* champ = dynamic_cast<TEdit*>(boite->FindComponent("Edit1"));
    UserInput::Type(champ, "secret");
    UserInput::Click(dynamic_cast<TControl*>(boite->FindComponent("Button1")));
  };
  // Returns only when the box has closed, so the timer is the only thing that can let the test go
  // on.
  c<TSpeedButton>("SpeedButton10")->Click();
  minuterie.SetEnabled(false);
  SetDialogResponder(avant);
  // One box means the new password was accepted at once: a second refusal would have asked again.
  EXPECT_EQ(boites, 1);
  EXPECT_TRUE(panneau().NMSMTP1.Connected());
  // A modal state left behind would keep the main window from taking clicks.
  EXPECT_FALSE(WidgetProbe::AnyWindowModal());
}

TEST_F(MailBrisane, ASendEndedByAnExceptionStopsItsProgressAndGivesEnvoyerBack) {
  cree_collections();
  ostrel_test::ServeurSmtp serveur(racine / "smtp", identification());
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  choisit_collection(f, "Printemps_2026");
  connecte(f);
  auto& smtp = panneau().NMSMTP1;
  // The panel's own handler is kept and called first, so the progress is really running when the
  // exception comes; otherwise the checks after it would pass without proving anything.
  const auto debut = smtp.OnSendStart;
  smtp.OnSendStart = [debut](TObject* s) {
    debut(s);
    throw std::runtime_error("arrêt");
  };
  // The handler is called directly instead of through Click(), so the exception arrives here
  // unchanged. It has to pass through the send, which puts its controls back on the way.
  EXPECT_THROW(panneau().SpeedButton7Click(nullptr), std::runtime_error);
  envoi_termine();
  EXPECT_TRUE(serveur.messages().empty());
}

TEST_F(MailBrisane, TheHostHasItsOwnVariableAndATypedNameKeepsTheLastOne) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp", identification());
  ASSERT_TRUE(serveur.pret());
  TForm1& f = ouvre(serveur);
  auto* fournisseurs = c<TComboBox>("ComboBox4");
  ASSERT_EQ(fournisseurs->Items()->Count(), 16);
  EXPECT_EQ(fournisseurs->Items()->Strings(0), "wanadoo");
  EXPECT_EQ(fournisseurs->Items()->Strings(15), "9 TELECOM");
  connecte(f);
  // The same button connects and disconnects, and its caption says which comes next.
  c<TSpeedButton>("SpeedButton10")->Click();  // connected: disconnects, whatever the preset
  EXPECT_FALSE(panneau().NMSMTP1.Connected());
  EXPECT_EQ(c<TLabel>("Label12")->Caption(), "Déconnecté");
  EXPECT_EQ(c<TSpeedButton>("SpeedButton10")->Caption(), "Connexion");
  // The reset and the send write their own texts into the hidden Edit1.
  c<TSpeedButton>("SpeedButton8")->Click();
  // Text that is no host name, put where a careless read of Edit1 would take it for one.
  f.Edit1->SetText("Hiver_2026");
  fournisseurs->SetText("Mon fournisseur");
  // A typed name matches no line, so the selection is -1 and gives no preset. The host of the last
  // connection, preset 3, must then still be used.
  ASSERT_EQ(fournisseurs->ItemIndex(), -1);
  c<TSpeedButton>("SpeedButton6")->Click();
  EXPECT_TRUE(panneau().NMSMTP1.Connected());
  // The variable held host and port together; the component's Host has only the part before the
  // colon.
  EXPECT_EQ(panneau().NMSMTP1.Host, "127.0.0.1");
  EXPECT_EQ(c<TLabel>("Label12")->Caption(), "Connecté");
}

TEST_F(MailBrisane, AMissingPasswordOpensThePanelOrAsksAndTheOwnServerFieldCanBeTyped) {
  TForm1& f = demarre_brisane();
  EXPECT_EQ(c<TLabel>("Label12")->Caption(), "Déconnecté");
  EXPECT_FALSE(f.CheckBox1->Enabled());
  // Two ways to connect without a password: this button only shows its "?" mark, while
  // SpeedButton10 opens the login panel.
  c<TSpeedButton>("SpeedButton6")->Click();
  EXPECT_TRUE(c<TLabel>("Label61")->Visible());
  EXPECT_EQ(c<TLabel>("Label61")->Caption(), "?");
  EXPECT_FALSE(panneau().NMSMTP1.Connected());
  c<TSpeedButton>("SpeedButton10")->Click();
  auto* p = c<TPanel>("Panel4");
  EXPECT_TRUE(p->Visible());
  EXPECT_EQ(p->Top(), 40);
  EXPECT_EQ(p->Width(), 217);
  EXPECT_EQ(p->Height(), 209);
  auto* propre = c<TCheckBox>("CheckBox5");
  auto* serveur = c<TEdit>("Edit8");
  EXPECT_FALSE(serveur->Visible());
  // Checking the box shows the own-server field and lets it be typed in; unchecking disables it
  // again.
  propre->SetChecked(true);
  EXPECT_TRUE(serveur->Visible());
  EXPECT_TRUE(serveur->Enabled());
  propre->SetChecked(false);
  EXPECT_FALSE(serveur->Enabled());
  // Sending unconnected sends nothing, says so, then connects or opens the panel.
  p->SetVisible(false);
  f.ComboBox8->SetText("client@exemple.fr");
  f.ComboBox11->SetText("atelier@exemple.fr");
  repondeur.ExpectMessage("Vous devez vous connecter avant d'envoyer votre message");
  c<TSpeedButton>("SpeedButton7")->Click();
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(p->Visible());
  // The refused send must leave the buttons and the progress as a finished one does.
  envoi_termine();
}

TEST_F(MailBrisane, ARememberedPasswordIsKeptProtectedAndComesBackAtTheNextStart) {
  TForm1& f = demarre_brisane();
  f.Edit5->SetText("mon-secret");
  // The box was disabled while the field was empty and becomes usable once a password is there.
  EXPECT_TRUE(f.CheckBox1->Enabled());
  f.CheckBox1->SetChecked(true);
  ferme();
  const auto o = lit(dossier / "clients.inf");
  ASSERT_EQ(o.size(), 7532u);
  // The remember flag, the same byte that decides at a start whether the stored name or password
  // is shown.
  EXPECT_EQ(o[4396], 1);
  // The whole file is searched, not only the field at 3004, and the next line makes sure that the
  // field is not simply empty.
  EXPECT_EQ(std::string(o.begin(), o.end()).find("mon-secret"), std::string::npos);
  EXPECT_FALSE(texte_a(o, 3004).empty());
  TForm1& g = demarre_brisane();
  EXPECT_EQ(g.Edit5->Text(), "mon-secret");
  EXPECT_TRUE(g.CheckBox1->Checked());
  g.CheckBox1->SetChecked(false);
  ferme();
  // Unchecking clears the flag at the close, and the start after it shows an empty field.
  EXPECT_EQ(lit(dossier / "clients.inf")[4396], 0);
  EXPECT_EQ(demarre_brisane().Edit5->Text(), "");
}

}  // namespace

namespace {

TEST_F(MailBrisane, TheChecksBeforeTheSendStopItWithTheirMark) {
  // Each row spoils one address and keeps the other good, so the label that lights up belongs to
  // that check. The first three marks concern an empty recipient, a recipient without a dot after
  // "@", and an empty sender.
  const struct {
    const char* destinataire;
    const char* expediteur;
    const char* label;
    const char* marque;
    const char* etat;
  } cas[] = {
      {"", "atelier@exemple.fr", "Label19", "Adresse Mail ?", "..."},
      {"client@exemple", "atelier@exemple.fr", "Label19", "Mail non valide !", "..."},
      {"client@exemple.fr", "", "Label18", "Mail de l'expéditeur ?", "..."},
      {"client@exemple.fr", "atelier@exemple", "Label18", "Mail non valide !", "..."},
      // A sender without "@" leaves the preparation text.
      {"client@exemple.fr", "atelier.exemple.fr", "Label18", "Mail non valide !", "Préparation de l'expédition"},
  };
  // One window serves all rounds, so each round sets both addresses anew.
  TForm1& f = demarre_brisane();
  for (const auto& k : cas) {
    SCOPED_TRACE(std::string(k.destinataire) + " " + k.expediteur);
    f.ComboBox8->SetText(k.destinataire);
    f.ComboBox11->SetText(k.expediteur);
    c<TSpeedButton>("SpeedButton7")->Click();
    EXPECT_TRUE(c<TLabel>(k.label)->Visible());
    EXPECT_EQ(c<TLabel>(k.label)->Caption(), k.marque);
    EXPECT_EQ(c<TLabel>("Label55")->Caption(), k.etat);
  }
  // Above 5000 KB the edition asks; "Non" stops, and at 5000 KB exactly it does not ask.
  f.ComboBox11->SetText("atelier@exemple.fr");
  // Just over the limit, which brings the question; the answer "No" ends this send before the
  // connection is looked at.
  f.poids_pieces_jointes = 5000.1f;
  repondeur.ExpectMessage(" Message de BRISANE ",
                          "Le poids des fichiers joints est trop volumineux > 5 Mo\n(risque de blocage de "
                          "l'expédition) sélectionner le format ZIP.\net/ou réduisez le nombre de fichiers à "
                          "expédier.\nVoulez vous poursuivre cette expédition ?",
                          IDNO);
  c<TSpeedButton>("SpeedButton7")->Click();
  // Exactly 5000 passes without the question, so the next message is the one about the missing
  // connection.
  f.poids_pieces_jointes = 5000.0f;
  repondeur.ExpectMessage("Vous devez vous connecter avant d'envoyer votre message");
  c<TSpeedButton>("SpeedButton7")->Click();
  // Both expected messages have been used, each by its own click.
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The connect that follows opens the panel: no password yet.
  EXPECT_TRUE(c<TControl>("Panel4")->Visible());
}

TEST_F(MailBrisane, TheNewMessageKeepsTheDateAndEnvoyerAndNamesASafePackage) {
  TForm1& f = demarre_brisane();
  // Given a value beforehand so that the reset has something to clear.
  panneau().NMSMTP1.PostMessage.Subject = "ancien";
  f.Edit11->SetText("3/12/2026");
  // Set against their usual state: the reset leaves SpeedButton7 disabled as it found it, but
  // switches SpeedButton15 off.
  c<TControl>("SpeedButton7")->SetEnabled(false);
  c<TControl>("SpeedButton15")->SetEnabled(true);
  f.ComboBox8->SetText("../client@exemple.fr");
  f.Edit9->SetText("Atelier");
  c<TSpeedButton>("SpeedButton8")->Click();
  EXPECT_EQ(panneau().NMSMTP1.PostMessage.Subject, "");
  EXPECT_EQ(f.Edit11->Text(), "3/12/2026");
  EXPECT_FALSE(c<TControl>("SpeedButton7")->Enabled());
  EXPECT_FALSE(c<TControl>("SpeedButton15")->Enabled());
  EXPECT_EQ(f.Edit9->Text(), "");
  EXPECT_EQ(f.ComboBox8->Text(), "");
  // The slash of the typed recipient becomes an underscore, so the name cannot lead out of its
  // folder. Its date is 21/12/2026 and not the 3/12/2026 standing in Edit11.
  EXPECT_EQ(f.nom_zip_message, ".._client@exemple.fr_21_12-2026_9_5.zip");
  EXPECT_EQ(c<TLabel>("Label12")->Caption(), "Déconnecté");
  EXPECT_EQ(c<TLabel>("Label23")->Caption(), "0");
  EXPECT_FALSE(c<TControl>("ProgressBar3")->Visible());
}

}  // namespace

namespace {

// Either missing header stops the progress (the send's own, Timer5 and
// ProgressBar3) and asks only for what is missing.
TEST_F(MailBrisane, AMissingHeaderStopsTheProgressAndAsksForItsAddress) {
  TForm1& f = demarre_brisane();
  (void)f;
  const struct {
    int type;
    const char* titre;
  } cas[] = {{hiFromAddress, "Adresse d'expédition manquante"}, {hiToAddress, "Adresse de destination manquante"}};
  for (const auto& k : cas) {
    // Called directly to start the progress without any server; the ASSERT after it makes sure
    // there is something to stop.
    panneau().NMSMTP1SendStart(nullptr);
    ASSERT_TRUE(panneau().Timer5->Enabled());
    // Built by hand, since this dialog needs a typed text as its answer and not only a button.
    ScriptedResponder::Expectation e;
    e.kinds = {DialogKind::InputBox};
    e.title = k.titre;
    e.answer.result = mrOk;
    e.answer.text = "saisi@exemple.fr";
    repondeur.Expect(e);
    bool traite = false;
    // The handler answers through the traite reference, which must come back true once an address
    // was given.
    panneau().NMSMTP1HeaderIncomplete(nullptr, traite, k.type);
    EXPECT_TRUE(traite);
    EXPECT_FALSE(panneau().Timer5->Enabled());
    EXPECT_FALSE(c<TControl>("ProgressBar3")->Enabled());
    EXPECT_EQ(c<TProgressBar>("ProgressBar3")->Position(), 0);
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
  // Looked at after both rounds: the second question has not replaced the sender, and each answer
  // went into its own field, the recipient as a list of one.
  EXPECT_EQ(panneau().NMSMTP1.PostMessage.FromAddress, "saisi@exemple.fr");
  EXPECT_EQ(panneau().NMSMTP1.PostMessage.ToAddress, std::vector<std::string>{"saisi@exemple.fr"});
}

}  // namespace
