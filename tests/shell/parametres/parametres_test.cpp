// The settings window: opened from Outils > "Paramètres", saved or closed, and
// what the main window does after it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TForm2.h"
#include "shell/TextesForm2.h"
#include "family/CarnetClients.h"
#include "tests/shell/parametres/ParametresTest.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;

namespace {

// The settings window copies the globals into its fields on opening; SpeedButton3 copies the
// fields back and refreshes the main window, while SpeedButton16 discards them. The tests set
// globals between the start and the opening, act on the fields, then check the globals, the main
// window and, after ferme(), the bytes of clients.inf. Expected dialogs must be queued before the
// click that raises them. The clique() here hides the inherited one and calls Click() directly, so
// that a disabled button also responds.
class Parametres : public ostrel_test::ParametresTest {
 protected:
  // These tests press the buttons from code, enabled or not.
  static void clique(TForm2& p, const char* nom) { c<TSpeedButton>(p, nom)->Click(); }
};

TEST_F(Parametres, LaFenetreMontreLesGlobalesEtLesMotsDePasseMasques) {
  TForm1& f = demarre();
  // The list has three items, so 7 is shown as its last index, 2.
  limite_pieces_jointes = 7;  // out of range in the store: shown clamped
  limite_photos = 3;
  // The three flags go in order to CheckBox3, CheckBox4 and CheckBox5.
  onglets_visibles = {1, 0, 1};
  // These go to CheckBox6, CheckBox7 and CheckBox8 in the same way.
  listes_au_rappel = {0, 1, 0};
  recadrage_automatique = 1;
  // A value without a button of its own falls back to RadioButton1.
  choix_lecteur_video = 9;  // unknown: the viewer stays selected
  serveurs_ftp[1] = "ftp.exemple.test";
  utilisateurs_ftp[1] = "jean";
  mots_de_passe_ftp[1] = "Secret";
  mots_de_passe_ftp[14] = "Quatorze";
  ouvre(f, [&](TForm2& p) {
    EXPECT_EQ(p.ComboBox1->ItemIndex(), 2);
    EXPECT_EQ(p.ComboBox6->ItemIndex(), 3);
    EXPECT_TRUE(p.CheckBox3->Checked());
    EXPECT_FALSE(p.CheckBox4->Checked());
    EXPECT_TRUE(p.CheckBox5->Checked());
    EXPECT_FALSE(p.CheckBox6->Checked());
    EXPECT_TRUE(p.CheckBox7->Checked());
    EXPECT_TRUE(p.CheckBox1->Checked());
    EXPECT_TRUE(p.RadioButton1->Checked());
    EXPECT_TRUE(p.Label11->Visible());
    EXPECT_EQ(p.PageControl1->ActivePage(), p.TabSheet3);
    EXPECT_EQ(c<TEdit>(p, "serveur1")->Text(), "ftp.exemple.test");
    EXPECT_EQ(c<TEdit>(p, "utilisateur1")->Text(), "jean");
    // A stored password is never put into its field: the empty field stands for it.
    EXPECT_EQ(c<TEdit>(p, "MaskEdit1")->Text(), "");
    EXPECT_EQ(c<TEdit>(p, "MaskEdit14")->Text(), "");
    EXPECT_EQ(c<TEdit>(p, "MaskEdit1")->TextHint(), "(enregistré, inchangé)");
    EXPECT_EQ(c<TEdit>(p, "MaskEdit2")->TextHint(), "");
    for (TEdit* e : p.mots_de_passe) {
      // A zero character means that the field shows its text in clear; any other masks it.
      EXPECT_NE(e->PasswordChar(), '\0');
      // Searched without its first letter, so that "Secret" and "secret" are both caught.
      EXPECT_EQ(e->Hint().find("ecret"), std::string::npos);
    }
    for (TSpeedButton* t : p.tests) EXPECT_TRUE(t->Enabled());
    EXPECT_FALSE(p.SpeedButton55->Enabled());
    p.CheckBox9->SetChecked(true);
    for (TEdit* e : p.mots_de_passe) {
      EXPECT_EQ(e->PasswordChar(), '\0');
      EXPECT_EQ(e->Text(), "");  // "Afficher" shows no stored password
    }
    // Unticking must put the mask back on every row.
    p.CheckBox9->SetChecked(false);
    for (TEdit* e : p.mots_de_passe) EXPECT_NE(e->PasswordChar(), '\0');
    clique(p, "SpeedButton16");
  });
  // The global pointer is null again once the window has gone, which other code can test to know
  // whether it is open.
  EXPECT_EQ(Form2, nullptr);
}

TEST_F(Parametres, SauvegarderEcritLesGlobalesJusquAClientsInf) {
  TForm1& f = demarre();
  // The starting values differ from those chosen in the window, so an unchanged global cannot pass
  // for a saved one.
  limite_photos = 0;
  onglets_visibles = {1, 1, 1};
  const std::string programme = (dossier / "editeur.exe").string();
  ecrit(dossier / "editeur.exe", {'M', 'Z'});
  ouvre(f, [&](TForm2& p) {
    p.ComboBox1->SetItemIndex(1);
    p.ComboBox6->SetItemIndex(4);
    p.CheckBox3->SetChecked(false);
    p.CheckBox5->SetChecked(false);
    p.CheckBox1->SetChecked(true);
    p.CheckBox8->SetChecked(false);
    // Queued first, because the click opens the file dialog and waits for its answer.
    repondeur.ExpectOpenFile(programme);
    clique(p, "SpeedButton8");  // "Recherche" of row 3
    // The array counts from 0, so row 3 is element 2.
    EXPECT_EQ(p.programmes[2]->Text(), programme);
    EXPECT_EQ(p.ComboBox1->Items()->Count(), 3);
    // The closing blank is deliberate: the text must be stored untrimmed.
    p.ComboBox4->SetText("BMP ");
    c<TEdit>(p, "serveur14")->SetText("ftp.quatorze.test");
    c<TEdit>(p, "utilisateur14")->SetText("u14");
    c<TEdit>(p, "MaskEdit14")->SetText("MotDePasse");
    c<TEdit>(p, "serveur1")->SetText("ftp.un.test");
    c<TEdit>(p, "MaskEdit1")->SetText("ABC");
    clique(p, "SpeedButton3");
  });
  // The list index is itself the stored value: item 1 gives 1, and item 4 of ComboBox6 gives 4.
  EXPECT_EQ(limite_pieces_jointes, 1);
  EXPECT_EQ(limite_photos, 4);
  // Only the first and third boxes were unticked, so the middle flag keeps its 1.
  EXPECT_EQ(onglets_visibles, (std::array<std::int32_t, 3>{0, 1, 0}));
  EXPECT_EQ(recadrage_automatique, 1);
  // CheckBox8 is the third of its group, hence element 2.
  EXPECT_EQ(listes_au_rappel[2], 0);
  EXPECT_EQ(programmes_par_type[2], programme);
  EXPECT_EQ(programmes_par_type[0], " ");  // the field's design blank, stored as it stands
  EXPECT_EQ(programmes_par_type[10], "BMP ");
  EXPECT_EQ(serveurs_ftp[14], "ftp.quatorze.test");
  EXPECT_EQ(utilisateurs_ftp[14], "u14");
  EXPECT_EQ(mots_de_passe_ftp[14], "MotDePasse");
  EXPECT_EQ(mots_de_passe_ftp[1], "ABC");  // row 1 keeps the case too
  // The visible tabs follow at once, and the FTP list of the main window.
  EXPECT_FALSE(f.TabSheet21->TabVisible());
  // The middle flag is the one still set, and this is the tab that follows it.
  EXPECT_TRUE(f.TabSheet19->TabVisible());
  EXPECT_FALSE(f.TabSheet8->TabVisible());
  bool liste = false;
  // Several servers are saved, so the name is looked for at any position.
  for (int i = 0; i < f.ComboBox12->Items()->Count(); ++i)
    liste |= f.ComboBox12->Items()->Strings(i) == "ftp.quatorze.test";
  EXPECT_TRUE(liste);

  ferme();
  const auto octets = lit(dossier / "clients.inf");
  // The offsets come from the layout of this edition, not from numbers fixed in the test.
  const auto& d = DispositionClients::pour(Edition::Classeur);
  // Stops the test here if the file is too short, since the copies below would read past its end.
  ASSERT_GE(octets.size(), d.taille);
  std::int32_t photos = 0, visibles[3] = {};
  // Copied byte by byte into integers, as an offset in the buffer need not be aligned. The three
  // flags take 12 bytes.
  std::memcpy(&photos, octets.data() + d.limite_photos, 4);
  std::memcpy(visibles, octets.data() + d.onglets_visibles, 12);
  EXPECT_EQ(photos, 4);
  EXPECT_EQ(visibles[0], 0);
  EXPECT_EQ(visibles[1], 1);
  // Entries are 260 bytes long, so element 2 begins 520 bytes into the table.
  EXPECT_EQ(texte_a(octets, d.programmes_par_type + 2 * 260), programme);
}

TEST_F(Parametres, FermerNeChangeRienSaufLeLecteurChoisi) {
  TForm1& f = demarre();
  limite_photos = 2;
  onglets_visibles = {1, 1, 1};
  programmes_par_type[0] = "ancien";
  // The test creates no file at this path; the picker's choice is stored all the same.
  const std::string vlc = (dossier / "vlc.exe").string();
  ouvre(f, [&](TForm2& p) {
    p.ComboBox6->SetItemIndex(0);
    p.CheckBox3->SetChecked(false);
    // This empties the field alone; the global must still hold "ancien" after closing.
    clique(p, "SpeedButton35");  // clears row 1
    c<TEdit>(p, "serveur2")->SetText("ftp.nouveau.test");
    p.CheckBox10->SetChecked(true);
    repondeur.ExpectMessage(questions_nettoyage[0].fr, IDYES);
    clique(p, "SpeedButton57");
    // The request is noted while the window is open, so the zeros found later show that closing
    // dropped it.
    EXPECT_EQ(nettoyage_demande[0], 1);
    repondeur.ExpectOpenFile(vlc);
    clique(p, "SpeedButton5");  // the VLC picker writes at once
    clique(p, "SpeedButton16");
  });
  EXPECT_EQ(limite_photos, 2);
  EXPECT_EQ(onglets_visibles, (std::array<std::int32_t, 3>{1, 1, 1}));
  EXPECT_EQ(programmes_par_type[0], "ancien");
  // The server typed in row 2 never leaves the window.
  EXPECT_EQ(serveurs_ftp[2], "");
  EXPECT_EQ(nettoyage_demande, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  // The one change that survives, because the picker wrote to the global without waiting for a
  // save.
  EXPECT_EQ(chemin_vlc, vlc);
  EXPECT_TRUE(f.TabSheet21->TabVisible());
}

TEST_F(Parametres, SupprimerSArreteAuPremierNon) {
  TForm1& f = demarre();
  ouvre(f, [&](TForm2& p) {
    clique(p, "SpeedButton56");  // ticks the four boxes
    EXPECT_TRUE(p.CheckBox13->Checked());
    // CheckBox12 is not one of the four boxes that the button ticks.
    EXPECT_FALSE(p.CheckBox12->Checked());
    EXPECT_TRUE(p.SpeedButton57->Enabled());
    repondeur.ExpectMessage(questions_nettoyage[0].fr, IDYES);
    // Only two questions are queued for four ticked boxes: the No ends the round, the third and
    // fourth are not asked, and the earlier Yes stands.
    repondeur.ExpectMessage(questions_nettoyage[1].fr, IDNO);
    clique(p, "SpeedButton57");
    EXPECT_EQ(nettoyage_demande, (std::array<std::int32_t, 4>{1, 0, 0, 0}));
    clique(p, "SpeedButton56");  // unticks them
    EXPECT_FALSE(p.CheckBox10->Checked());
    // With no box ticked there is nothing to ask, so the button is disabled.
    EXPECT_FALSE(p.SpeedButton57->Enabled());
    clique(p, "SpeedButton3");
  });
  EXPECT_EQ(nettoyage_demande, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(Parametres, LesTextesSuiventLaLangue) {
  struct Cas {
    std::int32_t langue;
    const char *titre, *sauver, *onglet, *cadrage;
  } cas[] = {
      {0, "Paramètres de Ostrel", "Sauvegarder", "Outil FTP", "Cadrage"},
      {1, " Parameters of Ostrel ", "Protect", "Tool FTP ", "Cadrage"},
      {2, " Parametri di Ostrel ", "Salvaguardare", "Attrezzo FTP ", "Inquadratura"},
  };
  // Only the running application is needed here, as the window is built directly and not opened
  // from the menu.
  demarre();
  for (const Cas& k : cas) {
    // Set before the window is built, because its texts are chosen during construction.
    langue_interface = k.langue;
    // A new window for each language, destroyed at the end of the pass. Captions are compared
    // exactly, with their leading and closing blanks.
    TForm2 p(Application);
    EXPECT_EQ(p.Caption(), k.titre);
    EXPECT_EQ(p.SpeedButton3->Caption(), k.sauver);
    EXPECT_EQ(p.TabSheet4->Caption(), k.onglet);
    EXPECT_EQ(c<TLabel>(p, "Label7")->Caption(), k.cadrage);
    // This text and "Test" are the same in all three languages.
    EXPECT_EQ(c<TLabel>(p, "Label3")->Caption(), "MB");
    EXPECT_EQ(p.tests[0]->Caption(), "Test");
  }
}

TEST_F(Parametres, LeLecteurLeVidageDUneLigneEtLeCreneau15) {
  TForm1& f = demarre();
  const std::string vlc = (dossier / "vlc.exe").string();
  // One player exists on disk and the other does not, which decides whether each button is
  // enabled.
  ecrit(dossier / "vlc.exe", {'M', 'Z'});
  chemin_vlc = vlc;
  chemin_quicktime = (dossier / "absent.exe").string();
  choix_lecteur_video = 3;
  serveurs_ftp[1] = "ftp.un.test";
  serveurs_ftp[2] = "ftp.deux.test";
  utilisateurs_ftp[2] = "deux";
  // Slot 15 is filled to check that saving carries it through unchanged and that the main window
  // still lists it.
  serveurs_ftp[15] = "ftp.quinze.test";
  ouvre(f, [&](TForm2& p) {
    EXPECT_TRUE(p.RadioButton3->Checked());
    EXPECT_FALSE(p.RadioButton1->Checked());
    EXPECT_TRUE(p.RadioButton3->Enabled());
    EXPECT_FALSE(p.RadioButton2->Enabled());
    std::filesystem::remove(vlc);
    // The handler is called directly, so the test does not have to wait for the timer to notice
    // the removal.
    p.Timer1->OnTimer(p.Timer1);  // the player vanished: its button turns disabled
    EXPECT_FALSE(p.RadioButton3->Enabled());
    clique(p, "SpeedButton26");  // clears row 1 only
    EXPECT_EQ(c<TEdit>(p, "serveur1")->Text(), "");
    // The next row must be untouched by the clearing of row 1.
    EXPECT_EQ(c<TEdit>(p, "serveur2")->Text(), "ftp.deux.test");
    clique(p, "SpeedButton3");
  });
  EXPECT_EQ(choix_lecteur_video, 3);  // still selected although disabled
  EXPECT_EQ(serveurs_ftp[1], "");
  EXPECT_EQ(utilisateurs_ftp[2], "deux");
  EXPECT_EQ(serveurs_ftp[15], "ftp.quinze.test");
  std::vector<std::string> liste;
  for (int i = 0; i < f.ComboBox12->Items()->Count(); ++i)
    liste.push_back(f.ComboBox12->Items()->Strings(i));
  // The list follows slot order and skips empty slots: slot 1 was just cleared, so slots 2 and 15
  // are all that remain.
  EXPECT_EQ(liste, (std::vector<std::string>{"ftp.deux.test", "ftp.quinze.test"}));
  // The main window's texts follow the player selected, here number 3.
  EXPECT_EQ(f.GroupBox1->Caption(), " Lecteur en cours-> VLC Média Player ");
  EXPECT_EQ(f.CheckBox4->Caption(), "RAW, MOV, AVI, MPG, MPEG, WMV..");
}

TEST_F(Parametres, LeNettoyageDesServeursSeFaitApresSauvegarder) {
  TForm1& f = demarre();
  serveurs_ftp[3] = "ftp.trois.test";
  ouvre(f, [&](TForm2& p) {
    p.CheckBox11->SetChecked(true);
    // CheckBox11 is the second box, so it raises question 1 alone; the unticked boxes ask nothing.
    repondeur.ExpectMessage(questions_nettoyage[1].fr, IDYES);
    clique(p, "SpeedButton57");
    EXPECT_EQ(serveurs_ftp[3], "ftp.trois.test");  // nothing cleared while the window is open
    clique(p, "SpeedButton3");
  });
  // Cleared by the time the window call returns, and the list of the main window with it.
  EXPECT_EQ(serveurs_ftp[3], "");
  EXPECT_EQ(f.ComboBox12->Items()->Count(), 0);
  EXPECT_EQ(nettoyage_demande, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  // Filled again so that a request left over from the first opening would be seen to clear it.
  serveurs_ftp[3] = "ftp.trois.test";
  ouvre(f, [&](TForm2& p) { clique(p, "SpeedButton3"); });  // a second opening clears nothing
  EXPECT_EQ(serveurs_ftp[3], "ftp.trois.test");
}

}  // namespace

// What a screen reader's "activate" ticks is what "Sauvegarder" stores, as a
// mouse click does; each change fires the box's event once.
TEST_F(Parametres, UneCaseCocheeParLAccessibiliteEstEnregistreeCochee) {
  TForm1& f = demarre();
  // All the boxes activated below must start unticked, and CheckBox3 must start ticked so that it
  // can be unticked.
  recadrage_automatique = 0;
  onglets_visibles = {1, 0, 1};
  listes_au_rappel = {0, 0, 0};
  ouvre(f, [&](TForm2& p) {
    int clics = 0;
    // The counter is on CheckBox1 alone, so four activations must give one click and not four.
    p.CheckBox1->OnClick = [&](TObject*) { ++clics; };
    for (TCheckBox* b : {p.CheckBox1, p.CheckBox4, p.CheckBox6, p.CheckBox8}) {
      ASSERT_FALSE(b->Checked()) << b->Name();
      UserInput::AccessibleActivate(b);
      EXPECT_TRUE(b->Checked()) << b->Name();
    }
    EXPECT_EQ(clics, 1);
    // The same action works as a toggle, so a ticked box becomes unticked.
    UserInput::AccessibleActivate(p.CheckBox3);  // and unticked the same way
    EXPECT_FALSE(p.CheckBox3->Checked());
    clique(p, "SpeedButton3");
  });
  EXPECT_EQ(recadrage_automatique, 1);
  ferme();
  const auto octets = lit(dossier / "clients.inf");
  const auto& d = DispositionClients::pour(Edition::Classeur);
  ASSERT_GE(octets.size(), d.taille);
  // Reads one 32-bit value at a byte offset; the size check above keeps the reads within the file.
  const auto entier = [&](std::size_t o) {
    std::int32_t v = 0;
    std::memcpy(&v, octets.data() + o, 4);
    return v;
  };
  EXPECT_EQ(entier(d.recadrage_automatique), 1);
  // The flags began as 1, 0, 1; CheckBox3 was unticked and CheckBox4 ticked, which gives 0, 1, 1.
  // Each flag is 4 bytes after the one before.
  EXPECT_EQ(entier(d.onglets_visibles), 0);
  EXPECT_EQ(entier(d.onglets_visibles + 4), 1);
  EXPECT_EQ(entier(d.onglets_visibles + 8), 1);
  // From 0, 0, 0 the first and third were ticked and CheckBox7 was left alone, which gives 1, 0,
  // 1.
  EXPECT_EQ(entier(d.listes_au_rappel), 1);
  EXPECT_EQ(entier(d.listes_au_rappel + 4), 0);
  EXPECT_EQ(entier(d.listes_au_rappel + 8), 1);
}
