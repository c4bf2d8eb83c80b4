// The earlier build of the collection edition on its one record collect94.bin:
// what its start makes, what its language commands and close write, and what
// "Restauration" brings back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "editions/brisane/EditionBrisane.h"
#include "editions/brisane15/Construction15.h"
#include "editions/brisane15/EditionBrisane15.h"
#include "editions/brisane15/StoresBrisane15.h"
#include "family/ChampSecret.h"
#include "mail/Courrier.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "platform/win32/Paths.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm2.h"
#include "shell/stores/FichierCollect94.h"
#include "tests/support/FenetreTest.h"
#include "workbooks/NomClasseur.h"
#include "workbooks/TForm6.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Every start of this edition goes through etat_collect94 and the two record files, so the fixture
// clears that state itself and gives both paths and an integer reader to the tests.
class StoresBrisane15 : public ostrel_test::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    // This state lives outside the fixture, so what one test leaves in it would reach the next one
    // if it were not emptied here.
    etat_collect94 = {};
  }
  TForm1& demarre15() {
    // Emptied again before each start: in a test that starts twice, the second window can then
    // only know what the record file brings back, not what memory still held.
    etat_collect94 = {};
    return demarre(edition_brisane15());
  }
  static fs::path courant() { return fs::path(win32::ConfigFolder()) / "collect94.bin"; }
  static fs::path ancien() { return fs::path(win32::ConfigFolder()) / "collect94_old.bin"; }
  // Four bytes, lowest first: 02 00 00 00 gives 2. Nothing checks the length, so offset + 3 must
  // lie inside the vector; the tests that read several fields assert the size first.
  static std::int32_t entier_a(const std::vector<std::uint8_t>& o, std::size_t offset) {
    return static_cast<std::int32_t>(o[offset] | o[offset + 1] << 8 | o[offset + 2] << 16 | o[offset + 3] << 24);
  }
};

// The start is written out here instead of going through demarre15(), because the two form
// pointers have to be null beforehand for their state afterwards to prove anything.
TEST_F(StoresBrisane15, AFirstStartMakesOneFrenchRecordAndNoneOfTheMainBuildsStoresOrWindows) {
  // The checks below look for files under dossier, so the process has to stand in that folder
  // before anything starts; the ASSERT ends the test if it does not.
  ASSERT_EQ(::chdir(dossier.c_str()), 0);
  reinitialise_globales();
  reinitialise_etat_fenetre();
  etat_collect94 = {};
  Form6 = nullptr;
  Form10 = nullptr;
  // The stores are chosen before the windows are created, the same order as in the collection
  // edition's own start test.
  applique_stores(edition_brisane15());
  fenetre.reset(cree_fenetres_demarrage(edition_brisane15()));
  // The size follows from the fields read in the next test: the last block begins at 16420 and
  // holds 16 slots of 260 bytes, and 16420 + 4160 = 20580.
  EXPECT_EQ(taille(courant()), 20580);
  // The first integer of the record is the language: 0 for French, 1 for English, 2 for Italian.
  EXPECT_EQ(entier_a(lit(courant()), 0), 0);
  EXPECT_EQ(Form6, nullptr);
  EXPECT_EQ(Form10, nullptr);
  EXPECT_STREQ(edition_brisane15().demarrage.titre, "BRISANE v1.5");
  for (const char* absent : {"Sauvegardes", "Mails", "historique", "historique.inf", "collection.inf"})
    EXPECT_FALSE(fs::exists(dossier / absent)) << absent;
  EXPECT_FALSE(fs::exists(reglages()));
  // The close hook, without ending the application (the window is its main form).
  TCloseAction action = caHide;
  fenetre->OnClose(fenetre.get(), action);
  fenetre.reset();
  // The close leaves the current file and the old one byte for byte equal, which is what
  // "Restauration" relies on later.
  EXPECT_EQ(lit(courant()), lit(ancien()));
  EXPECT_EQ(taille(dossier / "clients.inf"), 7532);
  // Looked at a second time because the close writes files too; "Sauvegardes" and "Mails" are only
  // checked before it.
  for (const char* absent : {"historique", "historique.inf", "collection.inf"})
    EXPECT_FALSE(fs::exists(dossier / absent)) << absent;
}

TEST_F(StoresBrisane15, ItalianARecipientAndAServerReachBothGenerationsAtClose) {
  TForm1& f = demarre15();
  f.Italien1->OnClick(f.Italien1);
  // Read before any close: the language command itself has already written the current file.
  EXPECT_EQ(entier_a(lit(courant()), 0), 2);
  // Standing for the recipient and server commands of the mail and FTP tabs.
  historique_destinataires[3] = "anne@exemple.fr";
  serveurs_ftp[2] = "ftp.exemple.fr";
  utilisateurs_ftp[2] = "atelier";
  mots_de_passe_ftp[2] = "s3cret-ftp";
  ferme();

  const std::vector<std::uint8_t> o = lit(courant());
  // An ASSERT, since the reads below index straight into these bytes.
  ASSERT_EQ(o.size(), 20580u);
  EXPECT_EQ(o, lit(ancien()));
  EXPECT_EQ(entier_a(o, 0), 2);
  // Slot 3 of the block at 3932, so byte 4712. The server, user and password blocks follow the
  // same rule at slot 2, for example 8100 + 520 = 8620 for the server.
  EXPECT_EQ(texte_a(o, 3932 + 260 * 3), "anne@exemple.fr");
  EXPECT_EQ(texte_a(o, 8100 + 260 * 2), "ftp.exemple.fr");
  EXPECT_EQ(texte_a(o, 12260 + 260 * 2), "atelier");
  const std::string slot = texte_a(o, 16420 + 260 * 2);
  // The password must not be readable in its slot, while mot_de_passe_du_champ still has to give
  // it back from the same text; both halves are needed.
  EXPECT_EQ(slot.find("s3cret-ftp"), std::string::npos);
  EXPECT_EQ(mot_de_passe_du_champ(slot), "s3cret-ftp");

  // The next start shows them.
  TForm1& g = demarre15();
  EXPECT_EQ(langue_interface, 2);
  ASSERT_EQ(g.ComboBox8->Items()->Count(), 1);
  EXPECT_EQ(g.ComboBox8->Items()->Strings(0), "anne@exemple.fr");
  EXPECT_EQ(g.ComboBox8->Hint(), "");
  EXPECT_EQ(g.slot_destinataire(0), 3);
}

TEST_F(StoresBrisane15, RestorationAfterALanguageChangeBringsBackTheLanguageOfTheLastClose) {
  // This first session ends with a close, so both generations hold Italian and the server of slot
  // 1. The next session changes only the current one.
  demarre15().Italien1->OnClick(nullptr);
  serveurs_ftp[1] = "ftp.exemple.fr";
  utilisateurs_ftp[1] = "atelier";
  mots_de_passe_ftp[1] = "s3cret-ftp";
  ferme();

  TForm1& f = demarre15();
  f.Francais1->OnClick(nullptr);
  // The current file already says French here, so the Italian found after the restoration can only
  // come from the old generation.
  EXPECT_EQ(entier_a(lit(courant()), 0), 0);
  // Emptied in memory only, so that the server name shown below must have been read back.
  serveurs_ftp[1].clear();
  TForm2 r(Application);
  EXPECT_TRUE(r.SpeedButton55->Enabled());
  EXPECT_FALSE(r.TabSheet5->TabVisible());
  // Queued before the click, because the question is asked inside OnClick.
  repondeur.ExpectMessage("Message de BRISANE",
                          "Etes vous sûre de vouloir restaurer les derniers paramètres\nenregistrés, avant la "
                          "dernière fermeture de BRISANE ?\n",
                          IDYES);
  r.SpeedButton55->OnClick(nullptr);
  EXPECT_EQ(langue_interface, 2);
  // The window's fields count from 0 and the slots used here from 1: field 0 shows
  // serveurs_ftp[1].
  EXPECT_EQ(r.serveurs[0]->Text(), "ftp.exemple.fr");
  EXPECT_EQ(r.utilisateurs[0]->Text(), "atelier");
  EXPECT_EQ(r.mots_de_passe[0]->Text(), "");
  // The stored password stands behind the empty field.
  EXPECT_EQ(mots_de_passe_ftp[1], "s3cret-ftp");
}

TEST_F(StoresBrisane15, RestorationAnsweredNoChangesNothing) {
  // English also decides the wording of the question below, and the value 1 must survive the
  // answer "No".
  demarre15().Anglais1->OnClick(nullptr);
  TForm2 r(Application);
  repondeur.ExpectMessage("Message of BRISANE ",
                          "Are you sure to want to restore the last parameters\ndone  record, before the last "
                          "closing of BRISANE? \n ",
                          IDNO);
  r.SpeedButton55->OnClick(nullptr);
  EXPECT_EQ(langue_interface, 1);
}

TEST_F(StoresBrisane15, InTwentyTwentySixBothYearListsSelectTheYearAndItsFoldersExist) {
  // The clock is set before the start, since the start fills the year lists and makes the folders
  // of that year.
  regle_horloge(2026, 3, 14, 10, 0);
  TForm1& f = demarre15();
  for (TComboBox* l : {f.ComboBox3, f.ComboBox7}) {
    ASSERT_GE(l->ItemIndex(), 0);
    EXPECT_EQ(l->Items()->Strings(l->ItemIndex()), "2026");
    // The selected year is also the last line, so neither list runs past the current year.
    EXPECT_EQ(l->Items()->Strings(l->Items()->Count() - 1), "2026");
  }
  // This build sets no year label.
  for (const char* l : {"Label124", "Label4"}) EXPECT_EQ(dynamic_cast<TLabel*>(f.FindComponent(l))->Caption(), "") << l;
  for (const char* d : {"Images/2026", "Archives_E/2026", "Archives_R/2026"})
    EXPECT_TRUE(fs::is_directory(dossier / d)) << d;
}

// The settings command through the real modal window: "Restauration" usable,
// no clean-up page; the main window takes clicks again afterwards.
TEST_F(StoresBrisane15, TheSettingsWindowOpensModallyWithRestorationAndWithoutCleanUps) {
  DialogResponder* repondeur_avant = GetDialogResponder();
  // Without a responder the window opens in its real modal loop instead of being answered by the
  // test; the former responder is put back after the command.
  SetDialogResponder(nullptr);
  TForm1& f = demarre15();
  f.Show();
  int vus = 0;
  auto* minuterie = new TTimer(&f);
  minuterie->SetInterval(20);
  minuterie->OnTimer = [&](TObject*) {
    // The timer may tick before the window exists or while it is not yet modal; those ticks are
    // passed over.
    if (!Form2 || !Form2->Visible() || !WidgetProbe::WindowModal(Form2)) return;
    ++vus;
    EXPECT_TRUE(Form2->SpeedButton55->Enabled());
    EXPECT_FALSE(Form2->TabSheet5->TabVisible());
    // This click is what closes the window. Without it the menu command below would never return,
    // as it waits for the modal loop to end.
    UserInput::Click(Form2->SpeedButton16);
  };
  minuterie->SetEnabled(true);
  auto* reglages = dynamic_cast<TMenuItem*>(f.FindComponent("Paramtre1"));
  ASSERT_NE(reglages, nullptr);
  UserInput::ClickMenuItem(reglages);
  // Stopped as soon as the command returns: the callback holds references to locals of this test.
  minuterie->SetEnabled(false);
  SetDialogResponder(repondeur_avant);
  // Exactly one tick found the modal window, so it opened once and the first click closed it.
  EXPECT_EQ(vus, 1);
  EXPECT_EQ(Form2, nullptr);
  EXPECT_TRUE(f.Visible());
}

// Each language command puts "Retrait" after the characters of Label119; the
// French command keeps the repeat button, the Italian one too.
TEST_F(StoresBrisane15, TheLanguageCommandsPlaceRetraitAndTheItalianOneLeavesTheFrenchOnTheRepeatButton) {
  TForm1& f = demarre15();
  auto* texte = dynamic_cast<TLabel*>(f.FindComponent("Label119"));
  ASSERT_NE(texte, nullptr);
  // Italian comes last on purpose, which is why the language is 2 after the loop.
  for (TMenuItem* langue : {f.Anglais1, f.Francais1, f.Italien1}) {
    langue->OnClick(nullptr);
    // The position follows the caption's length, 4 per character after a fixed 159: a count of 10
    // puts the button at 199.
    EXPECT_EQ(f.SpeedButton39->Left(), 4 * longueur_caracteres(texte->Caption()) + 159) << langue->Name();
  }
  EXPECT_EQ(langue_interface, 2);
  auto* repete = dynamic_cast<TSpeedButton*>(f.FindComponent("SpeedButton65"));
  ASSERT_NE(repete, nullptr);
  // Pressed while Italian is current, the repeat button still runs the French command.
  repete->OnClick(nullptr);
  EXPECT_EQ(langue_interface, 0);
}

// The canvas bank lists at most 100 pictures; a collection shows at most 100
// files, and says so.
TEST_F(StoresBrisane15, TheCanvasBankAndACollectionKeepThisBuildsLimits) {
  regle_horloge(2026, 3, 14, 10, 0);
  fs::create_directories(dossier / "Canvas");
  // Numbers from 1000 keep the names equally long, so their text order is their number order and
  // "toile1000.bmp" comes first.
  for (int k = 0; k < 150; ++k) ecrit(dossier / "Canvas" / ("toile" + std::to_string(1000 + k) + ".bmp"), {0});
  fs::create_directories(dossier / "Images" / "2026");
  for (int k = 0; k < 120; ++k) ecrit(dossier / "Images" / "2026" / ("notes" + std::to_string(1000 + k) + ".txt"), {0});
  // Expected before the start, because the 120 files lie in the year's own folder and the message
  // comes during the start.
  repondeur.ExpectMessage(" Message de BRISANE", "Capacité de 100 fichiers maximum par collection sur cette version!",
                          IDOK);
  TForm1& f = demarre15();
  auto* banque = dynamic_cast<TListBox*>(f.FindComponent("ListBox8"));
  ASSERT_NE(banque, nullptr);
  EXPECT_FALSE(banque->Visible());
  // 150 pictures were written; the list stops at 100.
  EXPECT_EQ(banque->Items()->Count(), 100);
  EXPECT_EQ(banque->Items()->Strings(0), "toile1000.bmp");
}

TEST(CompteMannequinsBrisane15, EachKindCountsTheNamesThatSayIt) {
  struct Cas {
    std::vector<std::string> noms;
    int hommes, femmes, enfants;
  };
  const Cas cas[] = {
      {{}, 0, 0, 0},
      {{"Homme_101.bmp", "Femme_201.bmp", "Enfant_301.jpg", "Femme_202.bmp"}, 1, 2, 1},
      {{"robe.bmp", "homme.bmp"}, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    // The capital matters: "homme.bmp" counts for nothing, whereas "Homme_101.bmp" counts as one
    // man.
    const CompteMannequins m = compte_projets_mannequin(c.noms);
    EXPECT_EQ(m.hommes, c.hommes);
    EXPECT_EQ(m.femmes, c.femmes);
    EXPECT_EQ(m.enfants, c.enfants);
  }
}

// The stored user name reaches the login field only when it was remembered.
TEST_F(StoresBrisane15, TheLoginFieldShowsTheStoredUserOnlyWhenRemembered) {
  for (const std::int32_t memorise : {0, 1}) {
    std::vector<std::uint8_t> carnet(7532, 0);
    const std::string nom = "atelier";
    // The rest of the buffer is zero, so the name ends by itself after its last letter. The flag
    // at 4396 is the only difference between the two rounds.
    std::copy(nom.begin(), nom.end(), carnet.begin() + 3004);
    carnet[4396] = static_cast<std::uint8_t>(memorise);
    ecrit(dossier / "clients.inf", carnet);
    TForm1& f = demarre15();
    EXPECT_EQ(f.Edit5->Text(), memorise == 1 ? "atelier" : "") << memorise;
    EXPECT_EQ(f.CheckBox1->Checked(), memorise == 1) << memorise;
    // The window goes before the next round writes clients.inf again and starts anew.
    fenetre.reset();
  }
}

// The picture tab's "Sauver" is usable exactly while the drawing holds changes,
// and runs the Projet menu's "Sauver"; the Projet entries are enabled.
TEST_F(StoresBrisane15, SauverFollowsTheModifiedFlagAndTheProjetEntriesAreEnabled) {
  TForm1& f = demarre15();
  auto* sauver = dynamic_cast<TControl*>(f.FindComponent("SpeedButton103"));
  ASSERT_NE(sauver, nullptr);
  // First 1, then 0, so the button is seen both switched on and switched off. The timer's handler
  // is called directly instead of waiting for a tick.
  for (const std::int32_t modifie : {1, 0}) {
    image_modifiee = modifie;
    f.Timer4->OnTimer(nullptr);
    EXPECT_EQ(sauver->Enabled(), modifie == 1) << modifie;
  }
  for (TMenuItem* m : {f.Sauver1, f.SauverSous1, f.Nouveau1}) EXPECT_TRUE(m->Enabled()) << m->Name();
}

// "Accès à l'aide" opens the help at topic 7, from the program folder.
TEST_F(StoresBrisane15, TheHelpMenuItemOpensTopicSeven) {
  TForm1& f = demarre15();
  int sujet = 0;
  // The topic is read while the help window is up, inside the callback, and stays 0 if the window
  // never opens.
  repondeur.ExpectShowModal("Form12", [&](TCustomForm*) { sujet = sujet_aide; });
  f.Accslaide1->OnClick(nullptr);
  EXPECT_EQ(sujet, 7);
}

}  // namespace
