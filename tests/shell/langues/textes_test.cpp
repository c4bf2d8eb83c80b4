// The main window's text tables: every named control exists and shows its
// text in each language, the language commands, the placed controls, the
// rows that follow the state, and the two counts a switch refreshes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"
#include "shell/TextesInterface.h"
#include "tests/shell/langues/LanguesTest.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/TablesNoms.h"

using namespace ostrel;

namespace {

// Any value other than 0 and 1 gives the Italian text. The result is null where the row leaves
// that language out, so callers test it before use.
const char* en_langue(const Texte3& t, int langue) {
  return langue == 0 ? t.fr : langue == 1 ? t.en : t.it;
}

// What the widget shows for a row: the menu's action text, the control's
// accessible name (its caption) or its accessible description (its hint).
std::string lu(TForm1& f, const LigneTexte& l) {
  // Menu items are tried first because they are not controls. A name that fits neither kind yields
  // "<absent>", which shows up as a readable mismatch and not as a crash.
  TComponent* c = f.FindComponent(l.cible);
  if (auto* m = dynamic_cast<TMenuItem*>(c))
    return l.propriete == Propriete::Legende ? WidgetProbe::MenuItemText(m) : m->Hint();
  auto* k = dynamic_cast<TControl*>(c);
  if (!k) return "<absent>";
  return l.propriete == Propriete::Legende ? WidgetProbe::AccessibleName(k)
                                           : WidgetProbe::AccessibleDescription(k);
}

// Null when the name is unknown or the component is of another type. The callers use the result at
// once, so the name and the type must both match the main window.
template <class T>
T* nomme(TForm1& f, const char* nom) {
  return dynamic_cast<T*>(f.FindComponent(nom));
}

// A snapshot of what the tables govern, keyed by control and property, such as "Label143.caption"
// or "Label80.left". The project types are keyed by position, so an item added twice gives extra
// keys and two snapshots differ.
std::map<std::string, std::string> releve(TForm1& f) {
  std::map<std::string, std::string> r;
  for (const LigneTexte& l : textes_form1())
    r[std::string(l.cible) + (l.propriete == Propriete::Legende ? ".caption" : ".hint")] = lu(f, l);
  for (const LignePlace& p : places_form1())
    r[std::string(p.cible) + ".left"] = std::to_string(nomme<TControl>(f, p.cible)->Left());
  auto* types = nomme<TComboBox>(f, "ComboBox1");
  for (int i = 0; i < types->Items()->Count(); ++i)
    r["ComboBox1." + std::to_string(i)] = types->Items()->Strings(i);
  return r;
}

class Textes : public ostrel_test::LanguesTest {};
// The start tests take the language as a parameter, which needs a fixture of its own; the TEST_F
// tests keep the plain one.
class TextesAuDemarrage : public ostrel_test::LanguesTest,
                          public ::testing::WithParamInterface<int> {};

TEST_P(TextesAuDemarrage, EveryRowOfTheTablesReachesItsControlInTheStartLanguage) {
  const int langue = GetParam();
  TForm1& f = demarre_en(langue);
  for (const LigneTexte& l : textes_form1()) {
    ASSERT_NE(f.FindComponent(l.cible), nullptr) << l.cible;
    // A row the language leaves out shows what the table run before it set:
    // French after English at a French start, French before Italian.
    const char* attendu = en_langue(l.texte, langue);
    // At a French start English is the one fallback: a row with Italian text alone is skipped
    // below.
    if (!attendu && langue == 0) attendu = l.texte.en;
    // For example SpeedButton33 has no Italian caption, so an Italian start must show the French
    // "Rappel".
    if (!attendu && langue == 2) attendu = l.texte.fr;
    // Nothing is expected of a row that has no text in this language nor in its fallback, which
    // includes each row English leaves out.
    if (!attendu) continue;
    EXPECT_EQ(lu(f, l), attendu) << l.cible << (l.propriete == Propriete::Legende ? " caption" : " hint");
  }
  EXPECT_EQ(langue_interface, langue);
  // A start leaves in the store the language it was given, even when it passes through another
  // table on the way.
  EXPECT_EQ(langue_du_store(), langue);
  EXPECT_EQ(f.Francais1->Checked(), langue == 0);
  EXPECT_EQ(f.Anglais1->Checked(), langue == 1);
  EXPECT_EQ(f.Italien1->Checked(), langue == 2);
}

INSTANTIATE_TEST_SUITE_P(Langues, TextesAuDemarrage, ::testing::Values(0, 1, 2));

TEST_F(Textes, EachLanguageCommandWritesItsLanguageAndChecksItsItemAlone) {
  TForm1& f = demarre_en(0);
  using Commande = void (TForm1::*)(TObject*);
  // Each language is reached from another one, and French is also chosen while current: a command
  // that toggled its check mark would clear it there.
  const std::pair<Commande, int> cas[] = {{&TForm1::Italien1Click, 2},
                                          {&TForm1::Anglais1Click, 1},
                                          {&TForm1::Francais1Click, 0},
                                          {&TForm1::Francais1Click, 0},  // the current one again
                                          {&TForm1::Anglais1Click, 1},
                                          {&TForm1::Italien1Click, 2}};
  for (const auto& [commande, langue] : cas) {
    (f.*commande)(nullptr);
    EXPECT_EQ(langue_interface, langue);
    EXPECT_EQ(langue_du_store(), langue);
    // The three marks are compared together, so a mark left on the previous language fails as well
    // as a missing one.
    const std::vector<bool> coches = {f.Francais1->Checked(), f.Anglais1->Checked(),
                                      f.Italien1->Checked()};
    EXPECT_EQ(coches, (std::vector<bool>{langue == 0, langue == 1, langue == 2})) << langue;
  }
  // These three languages have a menu item but no texts, so no command may enable or check them.
  for (TMenuItem* m : {f.Allemand1, f.Espagnol1, f.Chinois1}) {
    EXPECT_FALSE(m->Enabled()) << m->Name();
    EXPECT_FALSE(m->Checked()) << m->Name();
  }
}

TEST_F(Textes, ASwitchRewritesTheWindowAtOnceAndKeepsWhatItsTableLeavesOut) {
  TForm1& f = demarre_en(0);
  f.Italien1Click(nullptr);
  EXPECT_EQ(WidgetProbe::MenuItemText(f.Langue1), "Lingue");
  EXPECT_EQ(WidgetProbe::AccessibleName(nomme<TControl>(f, "TabSheet2")), " Spedizione per Smalto ");
  // Rows the Italian table does not set show the French table's text.
  EXPECT_EQ(WidgetProbe::AccessibleName(nomme<TControl>(f, "SpeedButton33")), "Rappel");
  // Hints follow the same rule as captions: this one is still French under Italian.
  EXPECT_EQ(nomme<TControl>(f, "SpeedButton124")->Hint(),
            "Supprimer le fichier sélectionné de l'archive en cours");
  f.Anglais1Click(nullptr);
  EXPECT_EQ(WidgetProbe::MenuItemText(f.A1), "Help");
  // The hint is still Italian after the English switch. What a control shows can therefore depend
  // on the languages chosen before, not just on the current one.
  EXPECT_EQ(nomme<TControl>(f, "SpeedButton70")->Hint(),
            "Accesso allo schienale di questo raccoglitore ");
  EXPECT_EQ(nomme<TControl>(f, "SpeedButton81")->Hint(), "Exit of Ostrel ");
  // Two exit buttons whose English hints differ by the spaces around the text; both are compared
  // exactly.
  EXPECT_EQ(nomme<TControl>(f, "SpeedButton14")->Hint(), " Exit of Ostrel ");
  f.Francais1Click(nullptr);
  // English left over: the French table sets no caption for this label.
  EXPECT_EQ(nomme<TControl>(f, "Label143")->Caption(), "Index/File");
  EXPECT_EQ(nomme<TControl>(f, "SpeedButton30")->Hint(), "Sortie de Ostrel");
}

TEST_F(Textes, RunningATableTwiceLeavesTheWindowAsRunningItOnce) {
  TForm1& f = demarre_en(1);
  // Each language is applied on top of the one before, so the reference is taken after its first
  // run. A position computed from the control's current place, or list items added without
  // clearing, would make the second snapshot differ.
  for (int langue : {0, 1, 2}) {
    // Calls the table function directly, without the menu command around it.
    textes_interface(f, langue);
    const auto une_fois = releve(f);
    textes_interface(f, langue);
    EXPECT_EQ(releve(f), une_fois) << langue;
  }
}

TEST_F(Textes, TheWorkbookCountAfterASwitchIsTheListingsCountNotTheListsItems) {
  TForm1& f = demarre_en(0);
  for (const char* nom : {"Printemps2026", "Automne2026"}) f.ListBox2->Items()->Add(nom);
  // The two sources must disagree for this test to mean anything: a caption beginning with 3 would
  // have been counted from the list.
  nombre_classeurs = 2;  // ListBox2 holds three items with "Utilisateur"
  const std::pair<void (TForm1::*)(TObject*), const char*> cas[] = {
      {&TForm1::Francais1Click, "2 classeurs créées"},
      {&TForm1::Anglais1Click, "2 workbook created"},
      {&TForm1::Italien1Click, "2 Raccoglitore creato"}};
  for (const auto& [commande, legende] : cas) {
    (f.*commande)(nullptr);
    EXPECT_EQ(f.TabSheet14->Caption(), legende);
    EXPECT_EQ(f.Label82->Caption(), "2");
  }
  // Zero uses the same wording as other counts, unlike the content tabs, which have a sentence of
  // their own for none.
  nombre_classeurs = 0;
  f.Francais1Click(nullptr);
  EXPECT_EQ(f.TabSheet14->Caption(), "0 classeurs créées");
  EXPECT_EQ(f.Label82->Caption(), "0");
}

TEST_F(Textes, ASwitchKeepsTheVisibleTabsOfTheContentBrowser) {
  TForm1& f = demarre_en(0);
  // Unchecked first, because the standard mode would hide the tab by itself and mask what the
  // settings do.
  nomme<TMenuItem>(f, "Standard1")->SetChecked(false);
  // The middle entry is the one for TabSheet19. The tab is then hidden by hand, and the switch
  // must not bring it back while it rewrites the caption.
  onglets_visibles = {1, 0, 1};  // the settings hide the videos tab
  f.TabSheet19->SetTabVisible(false);
  f.Anglais1Click(nullptr);
  EXPECT_FALSE(f.TabSheet19->TabVisible());
  // Changing the settings does not touch the tab; the switch that follows applies them.
  onglets_visibles = {1, 1, 1};
  f.Francais1Click(nullptr);
  EXPECT_TRUE(f.TabSheet19->TabVisible());
  // The standard display mode hides it whatever the settings say.
  nomme<TMenuItem>(f, "Standard1")->SetChecked(true);
  f.Italien1Click(nullptr);
  EXPECT_FALSE(f.TabSheet19->TabVisible());
}

TEST_F(Textes, PlacedControlsFollowTheLanguageAndTheWindowWidth) {
  TForm1& f = demarre_en(0);
  // The expected positions below hold for this width alone, hence the check that the window really
  // took it.
  f.SetBounds(f.Left(), f.Top(), 1000, f.Height());
  ASSERT_EQ(f.Width(), 1000);
  // Label24 is placed after this text, so its length has to be known: four characters.
  nomme<TLabel>(f, "Label23")->SetCaption("1234");
  // label116 is the position the date would have with its "Créé le" label at 400. The archive
  // column moves, so the test takes 400 off and compares distances: 79 in French, 100 in English,
  // 84 in Italian.
  struct Cas {
    void (TForm1::*commande)(TObject*);
    int label80, label54, label11, label194, label116;
  };
  // (1000 - 1018) / 5 is -3, not -4.
  // Label54 moves with its caption Label46.
  const Cas cas[] = {{&TForm1::Francais1Click, 509, 573, 46, 115, 479},
                     {&TForm1::Anglais1Click, 493, 553, 46, 99, 500},
                     {&TForm1::Italien1Click, 533, 587, 30, 131, 484}};
  for (const Cas& c : cas) {
    (f.*c.commande)(nullptr);
    // The same place in all three languages; it depends on the window's width and not on the text.
    EXPECT_EQ(nomme<TControl>(f, "Label43")->Left(), 461);
    EXPECT_EQ(nomme<TControl>(f, "Label80")->Left(), c.label80);
    EXPECT_EQ(nomme<TControl>(f, "Label54")->Left(), c.label54);
    EXPECT_EQ(nomme<TControl>(f, "Label11")->Left(), c.label11);
    EXPECT_EQ(nomme<TControl>(f, "Label194")->Left(), c.label194);
    // The archive dates keep the language's distance to their "Créé le" labels,
    // which move with the archive column.
    EXPECT_EQ(nomme<TControl>(f, "Label116")->Left() - nomme<TControl>(f, "Label115")->Left(),
              c.label116 - 400);
    EXPECT_EQ(nomme<TControl>(f, "Label117")->Left() - nomme<TControl>(f, "Label114")->Left(),
              c.label116 - 400);
    // -18 / 20 is cut towards zero, so the width adds nothing; rounding down would give 127.
    EXPECT_EQ(nomme<TControl>(f, "Label23")->Left(), 128);  // (1000 - 1018) / 20 is 0
    // 128 for Label23, 4 for each of the four characters of "1234", then 15: 159.
    EXPECT_EQ(nomme<TControl>(f, "Label24")->Left(), 128 + 4 * 4 + 15);
    // Tied to the memo's right edge, so it is computed from the memo's present bounds and not from
    // a fixed number.
    EXPECT_EQ(f.SpeedButton39->Left(), f.Memo4->Left() + f.Memo4->Width() - 80);
  }
}

TEST_F(Textes, TheEnglishSwitchMovesTheRecallWindowsProjectNameAndTheOthersPutItBack) {
  TForm1& f = demarre_en(2);
  auto* nom = nomme<TControl>(f, "Label69");
  // The usual place is measured at the Italian start rather than written down, so the test holds
  // if the design moves the label.
  const int place = nom->Left();
  f.Anglais1Click(nullptr);
  EXPECT_EQ(nom->Left(), 52);
  f.Francais1Click(nullptr);
  EXPECT_EQ(nom->Left(), place);
  // English again first: without it the label would already be in place and the Italian switch
  // would prove nothing.
  f.Anglais1Click(nullptr);
  f.Italien1Click(nullptr);
  EXPECT_EQ(nom->Left(), place);
}

TEST_F(Textes, TheProjectTypeListHoldsFiveItemsTheFirstSelected) {
  TForm1& f = demarre_en(0);
  const std::pair<void (TForm1::*)(TObject*), std::vector<std::string>> cas[] = {
      {&TForm1::Francais1Click,
       {"Tous les Projets", "Type homme", "Type femme", "Type enfant", "Sans mannequin"}},
      {&TForm1::Anglais1Click,
       {" All Projects ", " Type man ", " Type woman ", " Type child ", " Without model "}},
      {&TForm1::Italien1Click,
       {" Tutti i Progetti ", " Tipo uomo ", " Tipo donna ", " Tipo bambino ", " Senza modello "}}};
  for (const auto& [commande, items] : cas) {
    // Selects another item before each switch, so that finding 0 afterwards shows the command
    // reset it.
    f.ComboBox1->SetItemIndex(3);
    (f.*commande)(nullptr);
    std::vector<std::string> vus;
    for (int i = 0; i < f.ComboBox1->Items()->Count(); ++i)
      vus.push_back(f.ComboBox1->Items()->Strings(i));
    // The whole list is compared, so items left from the previous language or added twice fail
    // here. The spaces in the English and Italian items count.
    EXPECT_EQ(vus, items);
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 0);
  }
}

TEST_F(Textes, ContentTabsShowTheCountsOfTheListedWorkbook) {
  TForm1& f = demarre_en(0);
  // One count of none, one of many and one of exactly one. Zero has its own sentence, while 1
  // keeps the plural, as in "1 Fichiers trouvés."
  nb_videos = 0;
  nb_photos = 12;
  nb_autres = 1;
  f.Francais1Click(nullptr);
  EXPECT_EQ(f.TabSheet19->Caption(), " Aucune Vidéo trouvée.");
  EXPECT_EQ(f.TabSheet21->Caption(), "12 Photos trouvées.");
  EXPECT_EQ(f.TabSheet8->Caption(), "1 Fichiers trouvés.");
  // The counts are plain globals; the captions take up the new values at the next switch.
  nb_photos = 0;
  nb_videos = 3;
  f.Italien1Click(nullptr);
  EXPECT_EQ(f.TabSheet19->Caption(), "3 Videi trovati.");
  EXPECT_EQ(f.TabSheet21->Caption(), "Nessuna foto trovata.");
  f.Anglais1Click(nullptr);
  EXPECT_EQ(f.TabSheet8->Caption(), "1 Files found.");
}

TEST_F(Textes, ThePlayerGroupFollowsThePlayerChoiceAndTheLanguage) {
  TForm1& f = demarre_en(2);
  // The player's name comes from this choice and the words before it from the language. The choice
  // also decides the list of file types on CheckBox4: the one for 3 is longer than the one for 1.
  choix_lecteur_video = 3;
  f.Italien1Click(nullptr);
  EXPECT_EQ(f.GroupBox1->Caption(), "Lettore in corso-> VLC Média Player ");
  f.Francais1Click(nullptr);
  EXPECT_EQ(f.GroupBox1->Caption(), " Lecteur en cours-> VLC Média Player ");
  EXPECT_EQ(f.CheckBox4->Caption(), "RAW, MOV, AVI, MPG, MPEG, WMV..");
  choix_lecteur_video = 1;
  f.Anglais1Click(nullptr);
  EXPECT_EQ(f.GroupBox1->Caption(), "Reader in progress-> VISIONNEUSE ");
  EXPECT_EQ(f.CheckBox4->Caption(), "AVI, MPG, MPEG, WMV");
  choix_lecteur_video = 7;  // a choice no player has leaves both
  f.Francais1Click(nullptr);
  // The window is now French, yet the caption keeps its English words: with no player to name, the
  // whole text is left alone.
  EXPECT_EQ(f.GroupBox1->Caption(), "Reader in progress-> VISIONNEUSE ");
}

TEST_F(Textes, TheQualityWordFollowsTheJpegQualityChoice) {
  TForm1& f = demarre_en(0);
  auto* qualite = nomme<TComboBox>(f, "ComboBox9");
  auto* mot = nomme<TLabel>(f, "Label41");
  // With nothing selected there is no quality to name, so the switch must leave the word as it
  // was. The marker text shows whether it was touched.
  qualite->SetItemIndex(-1);
  mot->SetCaption("inchangé");
  f.Anglais1Click(nullptr);
  EXPECT_EQ(mot->Caption(), "inchangé");
  struct Cas {
    int indice;
    const char *fr, *en, *it;
  };
  // The eight positions fall into three bands: 0 and 1 high, 2 to 5 average, 6 and 7 low. The
  // cases take both ends of each band, where a wrong limit would show.
  const Cas cas[] = {{0, "(Haute)", "(High)", "(Alta)"},     {1, "(Haute)", "(High)", "(Alta)"},
                     {2, "(Moyenne)", "(Average)", "(Media)"}, {5, "(Moyenne)", "(Average)", "(Media)"},
                     {6, "(Basse)", "(Bass)", "(Basso)"},     {7, "(Basse)", "(Bass)", "(Basso)"}};
  for (const Cas& c : cas) {
    qualite->SetItemIndex(c.indice);
    f.Francais1Click(nullptr);
    EXPECT_EQ(mot->Caption(), c.fr) << c.indice;
    f.Anglais1Click(nullptr);
    EXPECT_EQ(mot->Caption(), c.en) << c.indice;
    f.Italien1Click(nullptr);
    EXPECT_EQ(mot->Caption(), c.it) << c.indice;
  }
}

TEST_F(Textes, TheArchiveCountCarriesItsWordInEachLanguage) {
  TForm1& f = demarre_en(0);
  // Set before the switch, which is what writes the label.
  nombre_archives = 3;
  f.Anglais1Click(nullptr);
  EXPECT_EQ(nomme<TLabel>(f, "Label97")->Caption(), "3 Archive (s)");
  f.Italien1Click(nullptr);
  EXPECT_EQ(nomme<TLabel>(f, "Label97")->Caption(), "3 Archivio (s)");
}

TEST_F(Textes, TheMenuCaptionsAreTheSameEightySixItemsInEveryLanguage) {
  // Every menu row of each language names an item of the window's menus, and
  // each language sets all of them.
  TForm1& f = demarre_en(0);
  // A row counts when its target is a menu item and it has text in the language. A new menu text
  // therefore needs all three languages, and 86 has to be raised with it.
  for (int langue : {0, 1, 2}) {
    int menus = 0;
    for (const LigneTexte& l : textes_form1())
      if (dynamic_cast<TMenuItem*>(f.FindComponent(l.cible)) && en_langue(l.texte, langue)) ++menus;
    EXPECT_EQ(menus, 86) << langue;
  }
}

TEST_F(Textes, AFrenchStartShowsWhatTheEnglishSwitchThenTheFrenchOneShow) {
  TForm1& anglais = demarre_en(1);
  anglais.Francais1Click(nullptr);
  // Read before the second start, so the first window is not needed any more once the other one is
  // built.
  const auto apres_les_deux = releve(anglais);
  const auto au_demarrage = releve(demarre_en(0));
  // With equal sizes, a row found in one snapshot and not in the other cannot go unnoticed among
  // the texts compared below.
  ASSERT_EQ(au_demarrage.size(), apres_les_deux.size());
  // The texts; some lefts follow what the start itself writes (the size figure).
  for (const auto& [ligne, texte] : apres_les_deux)
    if (!ligne.ends_with(".left")) {
      EXPECT_EQ(au_demarrage.at(ligne), texte) << ligne;
    }
}

// A French start passes through the English switch: what the French table
// does not set keeps its English text, and the store ends in French.
TEST_F(Textes, AFrenchStartKeepsWhatTheEnglishPassLeftAndStoresFrench) {
  TForm1& f = demarre_en(0);
  EXPECT_EQ(langue_du_store(), 0);
  EXPECT_TRUE(f.Francais1->Checked());
  EXPECT_FALSE(f.Anglais1->Checked());
  // One control left in English beside a menu in French: both passes ran, in that order.
  EXPECT_EQ(nomme<TControl>(f, "Label143")->Caption(), "Index/File");
  EXPECT_EQ(WidgetProbe::MenuItemText(f.Langue1), "Langues");
}

}  // namespace
