// The earlier collection build's mail panel: a send that succeeds is shown in
// the status text and the bar, and nothing of it is recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editions/brisane/PanneauMailBrisane.h"
#include "family/Langues.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/editions/Brisane15Test.h"
#include "tests/support/ServeurSmtp.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Sends one message in each of three interface languages to an SMTP server run by the test, then
// checks that the panel reports success while the history stays untouched. Each round starts a new
// window, fills in the fields, selects a collection, connects with SpeedButton10 and sends with
// SpeedButton7. One server serves all the rounds and gathers their messages. The environment
// variable that redirects the preset is set before the first start.
constexpr int PresetEssai = 3;  // its host setting pointed at the test server

class MailBrisane15 : public ostrel_test::Brisane15Test {
 protected:
  // The variable belongs to the whole process, so it is removed here, even when an ASSERT ended
  // the test early, and later tests do not inherit it.
  void TearDown() override {
    ::unsetenv(("OSTREL_SMTP_" + std::to_string(PresetEssai)).c_str());
    Brisane15Test::TearDown();
  }
};

TEST_F(MailBrisane15, ASuccessfulSendShowsItsStatusAndBarAndRecordsNothing) {
  // Made before the start so that ListBox3 can list it; its single file gives the count of 1
  // checked below.
  const fs::path collection = dossier / "Images" / "2026" / "Printemps_2026";
  fs::create_directories(collection);
  std::ofstream(collection / "robe.txt") << "robe";
  ostrel_test::OptionsServeurSmtp o;
  // These must match what is typed into ComboBox11 and Edit5.
  o.utilisateur = "atelier@exemple.fr";
  o.mot_de_passe = "secret";
  o.identification_en_clair = true;
  ostrel_test::ServeurSmtp serveur(racine / "smtp", o);
  ASSERT_TRUE(serveur.pret());
  ::setenv(("OSTREL_SMTP_" + std::to_string(PresetEssai)).c_str(), ("127.0.0.1:" + std::to_string(serveur.port())).c_str(),
           1);

  const struct {
    int langue;
    const char* statut;
  } cas[] = {{0, "Message expédié avec Succès"}, {1, "Message dispatched successfully"}, {2, "Messaggio spedito con Successo"}};
  for (const auto& c : cas) {
    TForm1& f = demarre15();
    // Set after the start, which reinitialises the globals.
    langue_interface = c.langue;
    controle<TComboBox>("ComboBox4")->SetItemIndex(PresetEssai);
    f.Edit5->SetText("secret");
    f.ComboBox11->SetText("atelier@exemple.fr");
    f.ComboBox8->SetText("client@exemple.fr");
    f.Edit9->SetText("Atelier");
    f.Memo4->SetText("Bonjour");
    const int i = f.ListBox3->Items()->IndexOf("Printemps_2026");
    // Rejects both a missing collection, -1, and the list's first line, 0.
    ASSERT_GT(i, 0);
    f.ListBox3->SetItemIndex(i);
    f.ListBox3Click(nullptr);
    ASSERT_EQ(f.CheckListBox2->Items()->Count(), 1);
    clique("SpeedButton10");
    PanneauMailBrisane& p = *panneau_mail_brisane(f);
    ASSERT_TRUE(p.NMSMTP1.Connected());
    const std::string date = f.Edit11->Text();
    // Whatever the start left of the history file, the send leaves it so.
    const fs::path historique = dossier / "historique";
    const bool existait = fs::exists(historique);
    // Without a file, avant is an empty value of the same type and is not compared.
    const auto avant = existait ? lit(historique) : decltype(lit(historique)){};

    clique("SpeedButton7");
    EXPECT_EQ(repondeur.Pending(), 0u);
    EXPECT_EQ(controle<TLabel>("Label55")->Caption(), c.statut);
    EXPECT_FALSE(p.Timer5->Enabled());
    EXPECT_EQ(controle<TProgressBar>("ProgressBar3")->Position(), 0);
    EXPECT_TRUE(controle<TControl>("SpeedButton7")->Enabled());
    // No history entry, no sent-messages line, no store, and the date field as it was.
    for (int e = 0; e < ListeHistorique::NombreEntrees; ++e) {
      EXPECT_TRUE(liste_historique.destinataires_envoi[e].empty()) << e;
      EXPECT_TRUE(liste_historique.noms_envoi[e].empty()) << e;
    }
    if (auto* envoyes = controle<TComboBox>("ComboBox13")) {
      EXPECT_EQ(envoyes->Items()->Count(), 0);
    }
    EXPECT_EQ(f.Edit11->Text(), date);
    EXPECT_EQ(fs::exists(historique), existait);
    if (existait) {
      EXPECT_TRUE(lit(historique) == avant);
    }
  }
  // One message for each language, with none lost or sent twice.
  EXPECT_EQ(serveur.messages().size(), 3u);
}

}  // namespace
