// The collection edition's window variants: its icons and filters, its title and
// wording, its about box and settings window, its collection deletion and drive box.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "archive/TextesArchives.h"
#include "editions/brisane/VariantesBrisane.h"
#include "family/CarnetClients.h"
#include "family/Messages.h"
#include "family/TextesEdition.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TForm2.h"
#include "shell/TForm7.h"
#include "tests/editions/BrisaneTest.h"
#include "tests/support/FichiersTest.h"
#include "workbooks/TextesClasseurs.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

// Fixture that lets a test plant a client book on disk before the window starts, so that the start
// itself picks up the volume index under test.
class VariantesBrisane : public ostrel_test::BrisaneTest {
 protected:
  // A clients.inf of this edition's layout with the attachment-volume index given.
  void clients_avec_volume(std::int32_t indice) {
    // The buffer has the full size of a collection book, and the bytes outside the index stay
    // zero.
    std::vector<std::uint8_t> o(CarnetClients::TailleCollection, 0);
    // The index goes in as four bytes at offset 4392, low byte first: 6 becomes 06 00 00 00.
    for (int k = 0; k < 4; ++k) o[4392 + k] = static_cast<std::uint8_t>(indice >> (8 * k));
    ecrit(dossier / "clients.inf", o);
  }
};

// A plain TEST is enough, since the icon depends on the name and the list alone. Case counts in
// the first list, where "photo.jpg" gives 9 but "photo.JPG" 4, while the mail list gives 9 for
// both. "page.html" ends in "tml", so it gets 4 where "page.htm" gets 14. "ab" is shorter than
// three characters and must still give an icon, 4 in both lists.
TEST(IconesBrisane, TheLastThreeCharactersChooseTheIconOfEachList) {
  const struct {
    const char* ligne;
    int autres_fichiers, fichiers_mail;
  } cas[] = {{"photo.JPG", 4, 9}, {"photo.jpg", 9, 9}, {"clip.MOV", 4, 1}, {"clip.avi", 4, 1},
             {"page.html", 4, 4}, {"page.htm", 14, 4}, {"maquette.psd", 9, 9}, {"note.txt", 10, 10},
             {"boite.msg", 4, 4}, {"ab", 4, 4}, {"dossier.zip", 7, 7}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    EXPECT_EQ(icone_brisane(c.ligne, ListeIcones::AutresFichiers), c.autres_fichiers);
    EXPECT_EQ(icone_brisane(c.ligne, ListeIcones::FichiersMail), c.fichiers_mail);
  }
}

TEST_F(VariantesBrisane, EachFilterSetsTheMaskOfBothWorkstationLists) {
  TForm1& f = demarre_brisane();
  const std::map<std::string, std::string> attendus = {
      {"Tous1", "*.*"},
      {"Imagesbmp1", "*.bmp"},
      {"Imagesjpg1", "*.jpg"},
      {"Imagesbmpjpg1", "*.bmp;*.jpg"},
      {"Vidomovavimpg1", "*.mov;*.avi;*.mpg"},
      {"Officedocxlsppt1", "*.doc;*.rtf;*.xls;*.ppt"},
      {"Adobepsdpddai1", "*.psd;*.pdd;*.ai"},
      {"Internethtmhtmlaspphpjspjscss1", "*.htm;*.html;*.asp;*.php;*.jsp;*.js;*.css"},
      {"Autrespdfziprarphpjspjscss1", "*.pdf;*.zip;*.rar;*.php;*.jsp;*.js;*.css"}};
  // Taken before the first click, to prove at the end that no filter reaches this third list.
  const std::string poste = f.FileListBox4->Mask();
  // The map runs in alphabetical order, not as written: "Tous1" comes eighth, after
  // "*.doc;*.rtf;*.xls;*.ppt" was set. As the nine masks all differ, a click that did nothing
  // would leave the previous mask and fail.
  for (const auto& [commande, masque] : attendus) {
    SCOPED_TRACE(commande);
    auto* item = dynamic_cast<TMenuItem*>(f.FindComponent(commande));
    // The cast gives null for a missing component as well as for one of another type; the test
    // stops here rather than click on null.
    ASSERT_NE(item, nullptr);
    UserInput::ClickMenuItem(item);
    EXPECT_EQ(f.FileListBox2->Mask(), masque);
    EXPECT_EQ(f.FileListBox3->Mask(), masque);
  }
  EXPECT_EQ(f.FileListBox4->Mask(), poste);
}

TEST_F(VariantesBrisane, TheWindowSpeaksOfCollectionsAndNamesTheEditionInEachLanguage) {
  // Made before the start; this single "Collection_" folder is the 1 in the tab captions below.
  fs::create_directories(dossier / "Images" / "2026" / "Collection_ete");
  TForm1& f = demarre_brisane();
  const struct {
    // The menu handlers are held as member pointers, so that one loop can switch the same window
    // through the three languages.
    void (TForm1::*langue)(TObject*);
    const char *titre, *onglet, *a_propos, *mot_passe;
  } cas[] = {{&TForm1::Anglais1Click, "BRISANE version 1.6", "1 Collections created", "About BRISANE", "Password :"},
             {&TForm1::Italien1Click, "BRISANE versione 1.6", "1 Collezioni creato", "Ha proposito di BRISANE",
              "Parola d'ordine :"},
             {&TForm1::Francais1Click, "BRISANE version 1.6", "1 Collections créées", "A propos de BRISANE",
              "Mot Passe :"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    (f.*c.langue)(nullptr);
    // The captions are read only after this refresh, which follows the language handler.
    f.affiche_etat_fenetre(nullptr);
    EXPECT_EQ(f.Caption(), c.titre);
    EXPECT_EQ(f.TabSheet14->Caption(), c.onglet);
    EXPECT_EQ(f.AproposdeDax81->Caption(), c.a_propos);
    // Not in the table because the text is the same in the three languages: "Aucun" stays French.
    EXPECT_EQ(dynamic_cast<TLabel*>(f.FindComponent("Label100"))->Caption(), "Aucun");
    EXPECT_EQ(dynamic_cast<TLabel*>(f.FindComponent("Label30"))->Caption(), c.mot_passe);
  }
  // "Proportion 100%" sets the print proportion of its own.
  UserInput::ClickMenuItem(f.Proportion1001);
  // The neighbouring proportions are checked too, because the click must leave this one alone
  // marked among the three.
  EXPECT_TRUE(f.Proportion1001->Checked());
  EXPECT_FALSE(f.Proportion751->Checked());
  EXPECT_FALSE(f.Proportion1502->Checked());
  // What this edition lacks is not shown.
  EXPECT_FALSE(dynamic_cast<TTabSheet*>(f.FindComponent("TabSheet13"))->TabVisible());
  EXPECT_FALSE(f.CheckListBox3->Visible());
  EXPECT_FALSE(dynamic_cast<TControl*>(f.FindComponent("Label189"))->Visible());
}

TEST_F(VariantesBrisane, DeletingWithoutASelectedCollectionSaysSoUnderTheEditionsTitle) {
  TForm1& f = demarre_brisane();
  // -1 means no selection, the state that the first message is about.
  f.ListBox2->SetItemIndex(-1);
  // Each expected message is queued before the action that raises it, since the box is answered
  // while the handler is still running.
  repondeur.ExpectMessage("Message de BRISANE", "Aucune collection n'est sélectionnée dans la liste ?\n", IDOK);
  f.Supprimerlacollection1->OnClick(nullptr);
  // This title has a space at each end and the one before has none. The two forms are compared as
  // they are, so they must not be merged.
  repondeur.ExpectMessage(" Message de BRISANE ",
                          "Si le lecteur souhaité n'apparaît pas dans la liste,\nFermer BRISANE puis entrer à nouveau.",
                          IDOK);
  UserInput::Click(dynamic_cast<TControl*>(f.FindComponent("SpeedButton44")));
  // The family's titles and the window's own name the edition too, with their spacing.
  EXPECT_EQ(titre_edition(titre_message_espaces, 1), " Message of BRISANE ");
  // This title names Velmora and keeps that name: the edition's own is not put in its place. The
  // second argument is the language, 1 giving English and 2 Italian.
  EXPECT_EQ(titre_edition(titre_message_velmora_it, 2), " Messaggio di Velmora ");
  // One change of year raises both this message and the next, so both are queued before the
  // handler is called.
  repondeur.ExpectMessage("Message de BRISANE", "Année de classeur non trouvée\n", IDOK);
  repondeur.ExpectMessage("Message de BRISANE", "Aucune archive trouvée pour l'année sélectionnée!\n", IDOK);
  // The index is set first and the handler then called by hand, because it works on the selected
  // year.
  f.ComboBox7->SetItemIndex(f.ComboBox7->Items()->IndexOf("2024"));
  f.ComboBox7Change(nullptr);
}

TEST_F(VariantesBrisane, ACollectionListsAtMost499FilesAndSaysWhy) {
  const fs::path collection = dossier / "Images" / "2026" / "Collection_pleine";
  // 505 files are six more than the limit, so the list has to stop while files remain. They are
  // written before the start, so the collection can be found by name in ComboBox5 afterwards.
  for (int k = 0; k < 505; ++k) ostrel_test::FichiersTest::ecrit_texte(collection / ("doc" + std::to_string(k) + ".txt"), "x");
  TForm1& f = demarre_brisane();
  listes_au_rappel = {1, 1, 1};
  f.ComboBox5->SetItemIndex(f.ComboBox5->Items()->IndexOf("Collection_pleine"));
  repondeur.ExpectMessage(" Message de BRISANE ", "Capacité de 499 fichiers maximum par collection sur cette version!",
                          IDOK);
  f.liste_fichiers_classeur();
  // Exactly 499 of the 505 are listed: going over the limit shortens the list and does not empty
  // it.
  EXPECT_EQ(f.ListBox7->Items()->Count(), 499);
}

// The stored index is kept (the main build would cut it to 2), so the warning can show.
TEST_F(VariantesBrisane, TheSettingsWindowOffersFiveAndWarnsWhileALargerVolumeIsStored) {
  // The two rows sit on either side of the limit: 5 is the last index without a warning and 6 the
  // first with one.
  const struct {
    std::int32_t indice;
    bool avertit;
  } cas[] = {{5, false}, {6, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.indice);
    // The book is rewritten and the window started again in each round, so the index comes from
    // the file and not from the round before.
    clients_avec_volume(c.indice);
    demarre_brisane();
    EXPECT_EQ(limite_pieces_jointes, c.indice);
    // Set before the form is built, because its captions are expected in English from the start.
    langue_interface = 1;
    TForm2 reglages(Application);
    // With "5" as the only choice, a stored 6 cannot be shown in the list; item 0 is selected in
    // both rounds and only the warning tells them apart.
    ASSERT_EQ(reglages.ComboBox1->Items()->Count(), 1);
    EXPECT_EQ(reglages.ComboBox1->Items()->Strings(0), "5");
    EXPECT_EQ(reglages.ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(reglages.Caption(), " Parameters of BRISANE ");
    // The tick is fired by hand, so the test does not wait for the timer.
    reglages.Timer1->OnTimer(nullptr);
    EXPECT_EQ(reglages.Label11->Visible(), c.avertit);
    if (c.avertit) {
      EXPECT_EQ(reglages.Label11->Caption(), "voluminous joined Piece (Risk of blockage)");
    }
    // The list's change tests the stored index, not the selection.
    reglages.ComboBox1->OnChange(reglages.ComboBox1);
    EXPECT_EQ(reglages.Label11->Visible(), c.avertit);
    reglages.SpeedButton3Click(nullptr);
    // The click has put the stored index to 0, so the same OnChange that kept the warning for 6
    // now hides it, with the list itself untouched.
    EXPECT_EQ(limite_pieces_jointes, 0);
    reglages.ComboBox1->OnChange(reglages.ComboBox1);
    EXPECT_FALSE(reglages.Label11->Visible());
    // The language is a global that outlives the form, so it goes back to 0 for what runs next.
    langue_interface = 0;
  }
}

// The about box on the real modal path: a timer reads and closes it.
TEST_F(VariantesBrisane, TheAboutBoxIsBuiltAtEachOpeningInTheLanguageOfTheMoment) {
  // With a responder in place the box would not take its real modal path, so it is removed here
  // and put back once the three openings are done.
  DialogResponder* repondeur_avant = GetDialogResponder();
  SetDialogResponder(nullptr);
  TForm1& f = demarre_brisane();
  f.Show();
  std::vector<std::vector<std::string>> lus;
  auto* minuterie = new TTimer(&f);
  minuterie->SetInterval(20);
  minuterie->OnTimer = [&](TObject*) {
    // Ticks also come before the box exists or while it is not yet modal; those are skipped, as
    // Form7 may still be null.
    if (!Form7 || !Form7->Visible() || !WidgetProbe::WindowModal(Form7)) return;
    auto texte = [](const char* nom) { return dynamic_cast<TControl*>(Form7->FindComponent(nom))->Caption(); };
    // The order of these five captions is that of the columns in the expected rows.
    lus.push_back({Form7->Caption(), texte("Label1"), texte("Label5"), texte("SpeedButton1"), texte("Label16")});
    EXPECT_FALSE(dynamic_cast<TControl*>(Form7->FindComponent("Label17"))->Visible());
    // Closing the box from inside the tick ends the modal loop and lets the menu click below
    // return.
    UserInput::Click(Form7->SpeedButton1);
  };
  minuterie->SetEnabled(true);
  for (void (TForm1::*langue)(TObject*) : {&TForm1::Francais1Click, &TForm1::Anglais1Click, &TForm1::Italien1Click}) {
    (f.*langue)(nullptr);
    UserInput::ClickMenuItem(f.AproposdeDax81);
  }
  // The handler holds references to locals of this test, so the timer is stopped before they go
  // away.
  minuterie->SetEnabled(false);
  SetDialogResponder(repondeur_avant);
  const std::vector<std::vector<std::string>> attendus = {
      {"A propos de BRISANE de VELMORA", "BRISANE de Velmora", "Version 1.6.1", "Fermer",
       "Chaque collection est composée de trois classeurs :"},
      {"About BRISANE of VELMORA ", "BRISANE of Velmora ", "Version 1.6.1", "Close",
       "Every collection is composed of three folders :"},
      {"Ha proposito di Brisane di Velmora", "BRISANE di VELMORA ", "Version 1.6.1", " Chiudere ",
       "Ogni collezione è composta di tre raccoglitori: "}};
  // Comparing the whole list also checks the number of readings, one for each opening, in the
  // order French, English, Italian.
  EXPECT_EQ(lus, attendus);
  // The main window takes clicks again.
  EXPECT_TRUE(f.Visible());
}

}  // namespace

namespace {

// Titles a handler builds at run time name the edition as its fixed titles do;
// the main build's stay its own.
TEST_F(VariantesBrisane, TitlesBuiltAtRunTimeNameTheEdition) {
  // In Italian the first title is translated but the rename title stays English, in the main build
  // and the edition alike; only the name in it changes.
  const struct {
    bool brisane;
    int langue;
    const char* collection;  // an empty collection name refused
    const char* renommage;   // an archive rename that failed
  } cas[] = {
      {false, 2, " Notizia di Ostrel", "Information of Ostrel"},
      {true, 2, " Notizia di BRISANE", "Information of BRISANE"},
      {true, 1, "Information of BRISANE", "Information of BRISANE"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.collection);
    TForm1& f = c.brisane ? demarre_brisane() : demarre();
    langue_interface = c.langue;
    f.Edit4->SetText("");
    // Only the title is spelled out in the table. The text comes from the shared wording, passed
    // through the edition and then chosen by language.
    repondeur.ExpectMessage(c.collection, choisit(texte_edition(textes_classeurs::nom_vide), c.langue), IDOK);
    f.SpeedButton1810Click(nullptr);
    // With the list emptied and a name that stands for no archive, the rename has nothing to work
    // on and must fail.
    f.CheckListBox1->Items()->Clear();
    f.Edit17->SetText("Archive_absente");
    repondeur.ExpectMessage(c.renommage, textes_archives::renommage_echoue, IDOK);
    f.SpeedButton36Click(nullptr);
    // Checked in each round, so that a message which was not shown cannot be carried over to the
    // next row.
    EXPECT_EQ(repondeur.Pending(), 0u);
  }
}

}  // namespace

namespace {

// Timer3 leaves the workstation tab's send button alone, whatever the main
// window's first step would make of it, and keeps the rest of its states.
TEST_F(VariantesBrisane, Timer3LeavesTheWorkstationSendButtonAlone) {
  const fs::path poste = racine / "poste";
  // Three files, so that index 2 further down selects a real one.
  for (const char* n : {"a.txt", "b.txt", "c.txt"}) ostrel_test::FichiersTest::ecrit_texte(poste / n, "x");
  TForm1& f = demarre_brisane();
  auto* envoi_poste = dynamic_cast<TControl*>(f.FindComponent("SpeedButton132"));
  auto* pages = dynamic_cast<TPageControl*>(f.FindComponent("PageControl7"));
  auto* fichiers = dynamic_cast<TFileListBox*>(f.FindComponent("FileListBox4"));
  ASSERT_TRUE(envoi_poste && pages && fichiers);
  ASSERT_TRUE(fichiers->SetDirectory(poste.string()));
  f.CheckListBox2->Items()->Clear();
  f.CheckListBox2->Items()->Add("robe.jpg");
  // The main window disables it on the workstation page and enables it with a chosen file.
  pages->SetActivePage(dynamic_cast<TTabSheet*>(f.FindComponent("TabSheet12")));
  // Both states are tried: a tick that disables the button fails the first round, and one that
  // enables it fails the second. SpeedButton11 follows the selection in CheckListBox2, which
  // proves that the tick did its other work.
  for (bool actif : {true, false}) {
    envoi_poste->SetEnabled(actif);
    f.CheckListBox2->SetItemIndex(actif ? 0 : -1);
    f.Timer3->OnTimer(nullptr);
    EXPECT_EQ(envoi_poste->Enabled(), actif);
    EXPECT_EQ(dynamic_cast<TControl*>(f.FindComponent("SpeedButton11"))->Enabled(), actif);
  }
  // Any page but the workstation one will do: the second if that one comes first, otherwise the
  // first.
  pages->SetActivePage(pages->Pages(0) == f.FindComponent("TabSheet12") ? pages->Pages(1) : pages->Pages(0));
  fichiers->SetItemIndex(2);
  // A file is chosen and the button starts disabled, the case where the main window's step would
  // enable it.
  envoi_poste->SetEnabled(false);
  f.Timer3->OnTimer(nullptr);
  EXPECT_FALSE(envoi_poste->Enabled());
}

}  // namespace
