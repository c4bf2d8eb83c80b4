// The clean-ups of the settings window: carried out after "Sauvegarder", dropped
// however else the window goes; and the window shown for real.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/vcl/DialogService.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TextesForm2.h"
#include "family/ListesCollection.h"
#include "tests/shell/parametres/ParametresTest.h"

using namespace ostrel;
namespace fs = std::filesystem;

namespace {

// Cleaning works in two stages: the window notes each confirmed request in nettoyage_demande, and
// the deletions follow only once SpeedButton3 has saved. Leaving the window otherwise resets the
// requests and deletes nothing. The tests fill globals, lists and a folder after the start, make
// the requests while the window is open, then check memory, widgets and files. The recipients'
// menu item takes a shorter path and deletes as soon as it is answered Yes.
class Nettoyage : public ostrel_test::ParametresTest {
 protected:
  // Recipients, sent mails, sent files and FTP servers to clean.
  void remplit(TForm1& f) {
    for (int k = 1; k <= 3; ++k) {
      adresses_destinataires[k] = "d" + std::to_string(k) + "@exemple.test";
      societes_destinataires[k] = "Societe " + std::to_string(k);
      // The list receives the same entries as the globals, so a clean-up that empties only one of
      // them is noticed.
      f.ComboBox8->Items()->Add(adresses_destinataires[k]);
    }
    liste_historique.destinataires_envoi[4] = "d4@exemple.test";
    liste_historique.noms_envoi[4] = "Maison";
    liste_historique.pieces_envoi[4][0] = "robe.jpg";
    f.ComboBox13->Items()->Add("Maison [Expédié le 1/1/2026]");
    serveurs_ftp[3] = "ftp.trois.test";
    fs::create_directories(dossier / "Expeditions");
    // Two files with different fates: the clean-up removes the zip and leaves prov.bmp.
    ecrit(dossier / "Expeditions" / "envoi.zip", {'P', 'K'});
    ecrit(dossier / "Expeditions" / "prov.bmp", {'B', 'M'});
  }
  // Ticks all four boxes and says Yes to each question.
  void demande_tout(TForm2& p) {
    // This button is a toggle: a second press would untick the boxes again.
    clique(p, "SpeedButton56");
    // The answers are queued before the click, in the order the questions come, because the click
    // asks them all before it returns.
    for (int r = 0; r < 4; ++r) repondeur.ExpectMessage(questions_nettoyage[r].fr, IDYES);
    clique(p, "SpeedButton57");
    EXPECT_EQ(nettoyage_demande, (std::array<std::int32_t, 4>{1, 1, 1, 1}));
  }
};

TEST_F(Nettoyage, SauvegarderFaitChaqueNettoyageConfirmeSansRienDemanderDePlus) {
  TForm1& f = demarre();
  remplit(f);
  ouvre(f, [&](TForm2& p) {
    for (TCheckBox* b : {p.CheckBox10, p.CheckBox11, p.CheckBox13, p.CheckBox14})
      EXPECT_TRUE(b->Enabled());
    demande_tout(p);
    EXPECT_EQ(adresses_destinataires[1], "d1@exemple.test");  // nothing yet
    clique(p, "SpeedButton3");
  });
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The whole range is checked, not just the three slots that were filled.
  for (int k = 1; k < 100; ++k) {
    EXPECT_EQ(adresses_destinataires[k], "") << k;
    EXPECT_EQ(societes_destinataires[k], "") << k;
  }
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 0);
  // The hint and the count label must follow at once, without a restart.
  EXPECT_EQ(f.ComboBox8->Hint(), "0 destinataire enregistré");
  EXPECT_EQ(f.Label192->Caption(), "[0]");
  EXPECT_EQ(liste_historique.destinataires_envoi[4], "");
  EXPECT_EQ(liste_historique.pieces_envoi[4][0], "");
  EXPECT_EQ(f.ComboBox13->Items()->Count(), 0);
  EXPECT_EQ(serveurs_ftp[3], "");
  EXPECT_FALSE(fs::exists(dossier / "Expeditions" / "envoi.zip"));
  EXPECT_TRUE(fs::exists(dossier / "Expeditions" / "prov.bmp"));
  // Back to zero, so a later save does not clean again.
  EXPECT_EQ(nettoyage_demande, (std::array<std::int32_t, 4>{0, 0, 0, 0}));

  ferme();
  const auto collection = lit(dossier / "collection.inf");
  for (int j = 1; j < 100; ++j) {
    // Two tables of 100 entries of 260 bytes, one after the other: 3900 + 26000 = 29900. Entry 3
    // of the first starts at 4680.
    EXPECT_EQ(texte_a(collection, 3900 + 260 * j), "") << j;
    EXPECT_EQ(texte_a(collection, 29900 + 260 * j), "") << j;
  }
  const auto historique = lit(dossier / "historique.inf");
  EXPECT_EQ(texte_a(historique, 67608 + 260 * 4), "");
  // Each mail has 67600 bytes for its attachments, 260 names of 260 bytes, so the first name of
  // mail 4 is at 405608 + 270400 = 676008.
  EXPECT_EQ(texte_a(historique, 405608 + 67600 * 4), "");
}

TEST_F(Nettoyage, LaCaseDeFermetureDeLaFenetreVautFermer) {
  TForm1& f = demarre();
  remplit(f);
  ouvre(f, [&](TForm2& p) {
    EXPECT_FALSE(WidgetProbe::HasCloseButton(&p));
    demande_tout(p);
    UserInput::CloseBox(&p);  // where the window manager still closes it
  });
  // The confirmed requests are dropped with the window; the data checked next must all be as
  // remplit() left it.
  EXPECT_EQ(nettoyage_demande, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(adresses_destinataires[2], "d2@exemple.test");
  EXPECT_EQ(liste_historique.destinataires_envoi[4], "d4@exemple.test");
  EXPECT_EQ(serveurs_ftp[3], "ftp.trois.test");
  EXPECT_TRUE(fs::exists(dossier / "Expeditions" / "envoi.zip"));
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 3);
}

TEST_F(Nettoyage, LeMenuDuDestinataireDemandeEtNeFaitRienSurNon) {
  TForm1& f = demarre();
  remplit(f);
  auto* item = c<TMenuItem>(f, "Supprimerlhistoriquedesdestinataires1");
  repondeur.ExpectMessage("Voulez vous supprimer l'historique des destinataires ?", IDNO);
  // One answer is queued per click, so the refusal is checked before the Yes is given.
  item->Click();
  EXPECT_EQ(adresses_destinataires[1], "d1@exemple.test");
  repondeur.ExpectMessage("Voulez vous supprimer l'historique des destinataires ?", IDYES);
  item->Click();
  EXPECT_EQ(adresses_destinataires[1], "");
  EXPECT_EQ(f.ComboBox8->Items()->Count(), 0);
}

// Shown for real: no responder answers the showing; a timer acts on the window.
TEST_F(Nettoyage, LaFenetreOuverteVraimentSeFermeEtLaFenetrePrincipaleRepondEncore) {
  TForm1& f = demarre();
  f.Show();
  struct Cas {
    const char* bouton;  // nullptr: the window manager's close
    std::int32_t photos_attendues;
    bool destinataires_effaces;
  } cas[] = {{"SpeedButton16", 2, false}, {nullptr, 2, false}, {"SpeedButton3", 0, true}};
  for (const Cas& k : cas) {
    const std::string nom = k.bouton ? k.bouton : "close box";
    // Set again in each pass, since the saving case changes them. The timer picks item 0, so 2
    // afterwards means discarded and 0 means saved.
    limite_photos = 2;
    adresses_destinataires[1] = "d1@exemple.test";
    nettoyage_demande = {1, 0, 0, 0};  // as a confirmed request leaves it
    TTimer minuteur(nullptr);
    minuteur.SetInterval(50);
    bool fait = false;
    // The call that opens the window does not return until it closes, so the test can act on it
    // only from an event that fires meanwhile.
    minuteur.OnTimer = [&](TObject*) {
      // A tick that comes too early does nothing and leaves the work to the next one.
      if (!Form2 || !Form2->Visible()) return;
      // Stopped before the click, so no second tick acts on a window that is closing.
      minuteur.SetEnabled(false);
      Form2->ComboBox6->SetItemIndex(0);
      if (k.bouton)
        UserInput::Click(c<TSpeedButton>(*Form2, k.bouton));
      else
        UserInput::CloseBox(Form2);
      fait = true;
    };
    minuteur.SetEnabled(true);
    DialogResponder* avant = GetDialogResponder();
    // With no responder the window is really shown. The previous one is put back straight after,
    // for the rest of the test.
    SetDialogResponder(nullptr);
    f.Paramtre1Click(nullptr);
    SetDialogResponder(avant);
    // Shows that the window was closed by the timer's action.
    EXPECT_TRUE(fait) << nom;
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(limite_photos, k.photos_attendues) << nom;
    EXPECT_EQ(adresses_destinataires[1].empty(), k.destinataires_effaces) << nom;
    EXPECT_EQ(nettoyage_demande, (std::array<std::int32_t, 4>{0, 0, 0, 0})) << nom;
    // The main window takes input again.
    EXPECT_FALSE(WidgetProbe::BlockedByModal(&f)) << nom;
    bool recu = false;
    f.ComboBox12->Items()->Clear();
    f.ComboBox12->Items()->Add("ftp.clic.test");
    // The handler notes in this pass's own variable that the choice reached the main window.
    f.ComboBox12->OnSelect = [&](TObject*) { recu = true; };
    UserInput::ChooseItem(f.ComboBox12, 0);
    EXPECT_TRUE(recu) << nom;
  }
}

}  // namespace
