// The small windows built at start and their openers: the about box, the
// large-picture window, the web site link, the information request by mail
// and the printer choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Printers.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm13.h"
#include "shell/TForm7.h"
#include "shell/TextesForm7.h"
#include "tests/shell/langues/LanguesTest.h"

using namespace ostrel;

namespace {

class Fenetres : public ostrel_test::LanguesTest {
 protected:
  // The environment belongs to the whole process: an address left set would reach the tests that
  // expect the default one.
  void TearDown() override {
    ::unsetenv("OSTREL_SITE_WEB");
    ::unsetenv("OSTREL_MAIL_INFORMATION");
    LanguesTest::TearDown();
  }
  // Keeps just the argument lists, in launch order, so one comparison catches a wrong, missing or
  // extra launch.
  std::vector<std::vector<std::string>> lancements() const {
    std::vector<std::vector<std::string>> v;
    for (const auto& c : lanceur.calls) v.push_back(c.argv);
    return v;
  }
};

// nom must name a control of the form: the cast gives null for anything else.
std::string texte_de(TForm& f, const char* nom) {
  return WidgetProbe::AccessibleName(dynamic_cast<TControl*>(f.FindComponent(nom)));
}

TEST_F(Fenetres, TheAboutBoxTakesTheInterfaceLanguageWhenItIsBuilt) {
  for (int langue : {0, 1, 2}) {
    langue_interface = langue;
    std::unique_ptr<TForm7> boite(NewForm<TForm7>(Application));
    // A row without a target holds the window's title; the others name the control that shows the
    // text.
    for (const TexteFenetre& t : textes_form7()) {
      const char* attendu = choisit(t.texte, langue);
      if (!t.cible)
        EXPECT_EQ(WidgetProbe::WindowTitle(boite.get()), attendu) << langue;
      else
        EXPECT_EQ(texte_de(*boite, t.cible), attendu) << t.cible << " " << langue;
    }
    // These two labels read the same in all three languages.
    EXPECT_EQ(texte_de(*boite, "Label2"), "INTRODUCTION :");
    EXPECT_EQ(texte_de(*boite, "Label8"), "Compil du (19/04/2015)");
  }
  langue_interface = 2;
  std::unique_ptr<TForm7> italienne(NewForm<TForm7>(Application));
  // The loop compares the window with the program's own table; this literal also pins the wording,
  // with its surrounding spaces.
  EXPECT_EQ(italienne->SpeedButton1->Caption(), " Chiudere ");
}

TEST_F(Fenetres, AnUnknownLanguageLeavesTheSmallWindowsDesignedTexts) {
  // 5 is outside 0 to 2, so no row applies and the designed texts stay. For the large-picture
  // window the empty hint proves it: French has the same "Fermer" but sets a hint.
  langue_interface = 5;
  std::unique_ptr<TForm7> boite(NewForm<TForm7>(Application));
  EXPECT_EQ(WidgetProbe::WindowTitle(boite.get()), "A propos de Ostrel de VELMORA");
  EXPECT_EQ(boite->SpeedButton1->Caption(), "Fermer");
  std::unique_ptr<TForm13> grande(NewForm<TForm13>(Application));
  EXPECT_EQ(grande->SpeedButton1->Caption(), "Fermer");
  EXPECT_EQ(grande->SpeedButton1->Hint(), "");
}

TEST_F(Fenetres, TheLargePictureWindowTakesTheInterfaceLanguage) {
  struct Cas {
    int langue;
    const char *legende, *bouton, *bulle;
  };
  // The spaces around the Italian texts are part of them and are compared exactly.
  const Cas cas[] = {
      {0, "Fenêtre de visualisation grand format", "Fermer", "Fermer cette fenêtre"},
      {1, "Window of visualization big format", "Close", "Close this window"},
      {2, " Finestra di visualizzazione delle memorizzazioni ", " Chiudere ",
       " Chiudere questa finestra "}};
  for (const Cas& c : cas) {
    langue_interface = c.langue;
    std::unique_ptr<TForm13> f(NewForm<TForm13>(Application));
    EXPECT_EQ(WidgetProbe::WindowTitle(f.get()), c.legende);
    EXPECT_EQ(WidgetProbe::AccessibleName(f->SpeedButton1), c.bouton);
    EXPECT_EQ(WidgetProbe::ToolTip(f->SpeedButton1), c.bulle);
    // Building the window does not show it.
    EXPECT_FALSE(f->Visible());
  }
}

TEST_F(Fenetres, TheWindowsBuiltAfterTheMainWindowTalkItsStartLanguage) {
  // langue_interface is not touched here: the start reads 1 from the settings store, and the
  // windows built afterwards take it from there.
  demarre_en(1);
  std::unique_ptr<TForm13> grande(NewForm<TForm13>(Application));
  std::unique_ptr<TForm7> boite(NewForm<TForm7>(Application));
  EXPECT_EQ(grande->SpeedButton1->Caption(), "Close");
  EXPECT_EQ(WidgetProbe::WindowTitle(boite.get()), "About Ostrel of VELMORA ");
}

TEST_F(Fenetres, TheHelpMenuOpensAFreshAboutBoxInTheCurrentLanguage) {
  TForm1& f = demarre_en(0);
  // The program starts in French, so an English box shows that the language is read when the box
  // is built, not when the program starts.
  f.Anglais1Click(nullptr);
  std::vector<TCustomForm*> vues;
  // Both expectations are queued first; each click uses up one.
  for (int fois = 0; fois < 2; ++fois)
    repondeur.ExpectShowModal("Form7", [&](TCustomForm* boite) {
      vues.push_back(boite);
      EXPECT_EQ(WidgetProbe::WindowTitle(boite), "About Ostrel of VELMORA ");
      EXPECT_EQ(Form7, boite);
    });
  f.AproposdeDax81->Click();
  f.AproposdeDax81->Click();
  ASSERT_EQ(vues.size(), 2u);
  EXPECT_EQ(Form7, nullptr);  // back to the one built at start (none in this test)
}

TEST_F(Fenetres, TheSiteLinkHandsTheWebAddressToTheDesktop) {
  TForm1& f = demarre_en(0);
  // The variable is still unset, so this click gives the built-in address. The next one gives the
  // new value without a restart: it is read at each click.
  f.EmailVELMORA1->Click();
  ::setenv("OSTREL_SITE_WEB", "http://atelier.test/", 1);
  retouche_en_attente = 0;
  f.EmailVELMORA1->Click();
  EXPECT_EQ(lancements(), (std::vector<std::vector<std::string>>{
                              {"xdg-open", "https://www.velmora.example"},
                              {"xdg-open", "http://atelier.test/"}}));
  // Opening the link leaves the process in the working folder the test began in.
  EXPECT_EQ(std::filesystem::current_path(), dossier);
}

TEST_F(Fenetres, TheInformationRequestIsTheSameMailLinkInEveryLanguage) {
  ::setenv("OSTREL_MAIL_INFORMATION", "contact@atelier.test", 1);
  TForm1& f = demarre_en(0);
  for (auto commande : {&TForm1::Francais1Click, &TForm1::Anglais1Click, &TForm1::Italien1Click}) {
    (f.*commande)(nullptr);
    f.Emaildemandedinformation1->Click();
  }
  // Subject and body stay French in every language. Spaces are written as %20, while the
  // apostrophe and the final colon are left as they are.
  const std::vector<std::string> lien = {
      "xdg-open", "mailto:contact@atelier.test?subject=Demande%20d'information&body=Votre%20demande%20:"};
  EXPECT_EQ(lancements(), (std::vector<std::vector<std::string>>(3, lien)));
}

TEST_F(Fenetres, ThePrinterChosenInTheSetUpDialogBecomesTheApplicationsPrinter) {
  TForm1& f = demarre_en(0);
  // Emptied so that the name found later can have come from the dialog alone.
  Printer()->SetPrinterName("");
  // Accepts a printer setup dialog and no other kind; the answer's text is the printer the user
  // would have picked.
  auto choix = [](int resultat, const char* imprimante) {
    ScriptedResponder::Expectation e;
    e.kinds = {DialogKind::PrinterSetup};
    e.answer.result = resultat;
    e.answer.text = imprimante;
    return e;
  };
  repondeur.Expect(choix(mrOk, "Atelier-A3"));
  f.Slectionduneimprimante1->Click();
  EXPECT_EQ(Printer()->PrinterName(), "Atelier-A3");
  // The cancelled answer still carries a name, so a handler that ignored the result would switch
  // to "Bureau" and fail below.
  repondeur.Expect(choix(mrCancel, "Bureau"));
  f.Slectionduneimprimante1->Click();
  EXPECT_EQ(Printer()->PrinterName(), "Atelier-A3");  // cancelling changes nothing
  // Stops here if a dialog is missing, as the next line reads the second request.
  ASSERT_EQ(repondeur.Requests().size(), 2u);
  EXPECT_EQ(repondeur.Requests()[1].defaultText, "Atelier-A3");  // the dialog opens on it
}

}  // namespace
