// The help window: the page and anchor of each topic in each language,
// fetched from a local web server in the background; its own error page when
// the site cannot be reached; the openers and the F1 key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/WidgetProbe.h"
#include "platform/vcl/Vcl.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm12.h"
#include "tests/shell/langues/LanguesTest.h"
#include "tests/support/ServeurHttp.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

constexpr int kAttente = 15000;  // the most a local page may take to come in

// No server is started here and OSTREL_SITE_AIDE is not set: each test points it at its own
// server, a refused port or a made-up host before it builds a window or starts the program.
class Aide : public ostrel_test::LanguesTest {
 protected:
  void SetUp() override {
    LanguesTest::SetUp();
    site = racine / "site";
    fs::create_directories(site / "help");
    // Two pages serve three languages: help_1.htm for languages 1 and 2, help_2.htm for language
    // 0. Their titles differ, so the loaded text tells which one came in.
    page(site / "help" / "help_1.htm", "Ostrel help in English");
    page(site / "help" / "help_2.htm", "Aide de Ostrel en français");
  }
  void TearDown() override {
    ::unsetenv("OSTREL_SITE_AIDE");
    LanguesTest::TearDown();
  }
  // The stream is closed when the function returns, so the file is complete on disk before a
  // server reads it.
  static void page(const fs::path& p, const std::string& titre) {
    std::ofstream f(p);
    f << "<html><head><meta charset=\"utf-8\"></head><body><h1>" << titre << "</h1>";
    // These six names are the anchors the topic table below expects after the #; a topic without
    // an anchor opens the top of the page.
    for (const char* ancre : {"telecharger_classeur", "archiver_classeur", "creer_classeur",
                              "expedier_classeur", "expedier_gros_classeur", "connexion_mail"})
      f << "<h2><a name=\"" << ancre << "\">" << ancre << "</a></h2><p>...</p>";
    f << "</body></html>";
  }
  // Both globals are set before the form is built because its constructor already picks the page
  // from them. The caller's unique_ptr deletes the form, so each turn of a loop begins with a new
  // one. The globals keep their last values afterwards.
  std::unique_ptr<TForm12> fenetre_aide(int langue, int sujet) {
    langue_interface = langue;
    sujet_aide = sujet;
    return std::unique_ptr<TForm12>(NewForm<TForm12>(Application));
  }
  fs::path site;
};

TEST_F(Aide, EachTopicLoadsThePageOfItsLanguageAtItsAnchor) {
  // Declared ahead of the windows, so it is destroyed after them and still answers while a window
  // is open.
  ostrel_test::ServeurHttp serveur(site);
  ASSERT_GT(serveur.port(), 0);
  ::setenv("OSTREL_SITE_AIDE", ("http://" + serveur.hote()).c_str(), 1);
  struct Cas {
    int langue, sujet;
    const char *page, *ancre, *titre;
  };
  const Cas cas[] = {
      {1, 6, "help_1.htm", "#archiver_classeur", "Ostrel help in English"},
      {2, 6, "help_1.htm", "#archiver_classeur", "Ostrel help in English"},
      {0, 6, "help_2.htm", "#archiver_classeur", "Aide de Ostrel en français"},
      {0, 1, "help_2.htm", "", "Aide de Ostrel en français"},
      {1, 1, "help_1.htm", "", "Ostrel help in English"},
      {2, 5, "help_1.htm", "#telecharger_classeur", "Ostrel help in English"},
      {0, 7, "help_2.htm", "#creer_classeur", "Aide de Ostrel en français"},
      {1, 8, "help_1.htm", "#expedier_classeur", "Ostrel help in English"},
      {0, 9, "help_2.htm", "#expedier_gros_classeur", "Aide de Ostrel en français"},
      {2, 10, "help_1.htm", "#connexion_mail", "Ostrel help in English"},
  };
  for (const Cas& c : cas) {
    auto aide = fenetre_aide(c.langue, c.sujet);
    // The address is compared before any waiting, since it is known as soon as the constructor
    // returns; the text below needs the finished page.
    EXPECT_EQ(aide->CppWebBrowser1->LocationURL(),
              "http://" + serveur.hote() + "/help/" + c.page + c.ancre);
    ASSERT_TRUE(aide->CppWebBrowser1->WaitLoaded(kAttente));
    EXPECT_FALSE(aide->CppWebBrowser1->ShowsErrorPage()) << aide->CppWebBrowser1->ErrorText();
    EXPECT_NE(aide->CppWebBrowser1->DocumentText().find(c.titre), std::string::npos)
        << c.langue << " " << c.sujet;
  }
}

TEST_F(Aide, TopicsWithoutAPageShowNothing) {
  ::setenv("OSTREL_SITE_AIDE", "127.0.0.1:1", 1);
  // 2, 3 and 4 are the gap among the topics that have a page, 0 and 11 lie just outside 1 to 10.
  // The site refuses connections, so a request sent by mistake would show up as a busy control, an
  // address or an error page.
  for (int sujet : {2, 3, 4, 0, 11}) {
    auto aide = fenetre_aide(0, sujet);
    EXPECT_EQ(aide->CppWebBrowser1->LocationURL(), "");
    EXPECT_FALSE(aide->CppWebBrowser1->Busy());
    EXPECT_EQ(aide->CppWebBrowser1->DocumentText(), "");
    EXPECT_FALSE(aide->CppWebBrowser1->ShowsErrorPage());
  }
}

TEST_F(Aide, AnUnreachableSiteShowsTheControlsOwnErrorPageAndNoMessage) {
  // The port is picked at run time and no server is started on it, so the connection fails without
  // leaving the machine. The host is given without a scheme here.
  const std::string hote = "127.0.0.1:" + std::to_string(ostrel_test::ServeurHttp::port_libre());
  ::setenv("OSTREL_SITE_AIDE", hote.c_str(), 1);
  auto aide = fenetre_aide(1, 6);
  // A failed load also ends the wait with true; ShowsErrorPage is what separates it from a page
  // that came in.
  ASSERT_TRUE(aide->CppWebBrowser1->WaitLoaded(kAttente));
  EXPECT_TRUE(aide->CppWebBrowser1->ShowsErrorPage());
  const std::string texte = aide->CppWebBrowser1->DocumentText();
  EXPECT_NE(texte.find("This page cannot be displayed"), std::string::npos) << texte;
  // The error page names the address that was asked for, with the topic's page in it.
  EXPECT_NE(texte.find(hote + "/help/help_1.htm"), std::string::npos) << texte;
  // The failure stays inside the browser control: no dialog reached the test responder.
  EXPECT_TRUE(repondeur.Requests().empty());
}

TEST_F(Aide, AMissingPageShowsTheErrorPageToo) {
  // Language 2 reads help_1.htm, so this is the page the window asks for. The server itself still
  // runs, which makes this a page that is not found rather than a site that is not reached.
  fs::remove(site / "help" / "help_1.htm");
  ostrel_test::ServeurHttp serveur(site);
  ASSERT_GT(serveur.port(), 0);
  ::setenv("OSTREL_SITE_AIDE", ("http://" + serveur.hote()).c_str(), 1);
  auto aide = fenetre_aide(2, 1);
  ASSERT_TRUE(aide->CppWebBrowser1->WaitLoaded(kAttente));
  EXPECT_TRUE(aide->CppWebBrowser1->ShowsErrorPage());
}

TEST_F(Aide, TheWindowReturnsBeforeThePageIsIn) {
  ostrel_test::ServeurHttp serveur(site);
  ASSERT_GT(serveur.port(), 0);
  ::setenv("OSTREL_SITE_AIDE", ("http://" + serveur.hote()).c_str(), 1);
  auto aide = fenetre_aide(0, 1);
  // This has to come first, straight after construction: once WaitLoaded has run, the control is
  // no longer loading.
  EXPECT_TRUE(aide->CppWebBrowser1->Busy());  // the constructor only asked for it
  // The window's title and its Close item are in English although the language is 0 and the page
  // itself is French.
  EXPECT_EQ(WidgetProbe::WindowTitle(aide.get()), "Help Ostrel");
  EXPECT_EQ(aide->Close1->Caption(), "Close");
  EXPECT_TRUE(aide->CppWebBrowser1->WaitLoaded(kAttente));
}

TEST_F(Aide, EveryOpenerShowsAFreshHelpWindowOnItsTopic) {
  ::setenv("OSTREL_SITE_AIDE", "aide.test", 1);
  TForm1& f = demarre_en(1);
  auto* outlook = dynamic_cast<TControl*>(f.FindComponent("Panel18"));
  // Shown by hand so that the openers that hide it can be told from those that leave it alone; the
  // end of each turn shows it again for the next case.
  outlook->SetVisible(true);
  struct Cas {
    const char* ouvre;
    std::string adresse;
    bool cache_import;  // the Outlook import's "Annuler" and the help menu share one handler
  };
  const std::vector<Cas> cas = {
      {"Accslaide1", "https://aide.test/help/help_1.htm", true},
      {"SpeedButton103", "https://aide.test/help/help_1.htm", true},
      {"SpeedButton129", "https://aide.test/help/help_1.htm#telecharger_classeur", false},
      {"SpeedButton128", "https://aide.test/help/help_1.htm#archiver_classeur", false},
      {"SpeedButton1371", "https://aide.test/help/help_1.htm#creer_classeur", false},
      {"SpeedButton25", "https://aide.test/help/help_1.htm#expedier_classeur", false},
      {"SpeedButton1340", "https://aide.test/help/help_1.htm#connexion_mail", false},
      {"FormHelp", "", false},
  };
  std::vector<TCustomForm*> fenetres;
  for (const Cas& c : cas) {
    // Queued before the opener runs, because the callback is called while that opener is showing
    // its window. Capturing c by reference is enough, since the opener returns within the same
    // turn.
    repondeur.ExpectShowModal("Form12", [&](TCustomForm* vue) {
      auto* aide = dynamic_cast<TForm12*>(vue);
      ASSERT_NE(aide, nullptr);
      EXPECT_EQ(aide->CppWebBrowser1->LocationURL(), c.adresse) << c.ouvre;
      // While a help window is shown, the global points to it and not to a window built earlier.
      EXPECT_EQ(Form12, aide);
      EXPECT_EQ(outlook->Visible(), !c.cache_import) << c.ouvre;
      int ouvertes = 0;  // each opening builds its own and frees it: one at a time
      for (TCustomForm* w : AllForms()) ouvertes += w->Name() == "Form12";
      EXPECT_EQ(ouvertes, 1);
      fenetres.push_back(vue);
    });
    // FormHelp is a method of the main window and not a component, so FindComponent cannot supply
    // it.
    if (std::string(c.ouvre) == "FormHelp") {
      f.FormHelp(nullptr);  // topic 2: a window without a page
    } else {
      TComponent* o = f.FindComponent(c.ouvre);
      // The openers are of two kinds, menu items and controls, with no common Click to call.
      if (auto* m = dynamic_cast<TMenuItem*>(o))
        m->Click();
      else
        dynamic_cast<TControl*>(o)->Click();
    }
    outlook->SetVisible(true);
  }
  // Each opener showed one window. The pointers are just counted, as their windows are freed by
  // now.
  EXPECT_EQ(fenetres.size(), cas.size());
  EXPECT_EQ(Form12, nullptr);  // back to the window built at start (none here)
}

TEST_F(Aide, TheF1KeyOpensTheHelpOnThePhotoTopicWhateverTheModifiers) {
  ::setenv("OSTREL_SITE_AIDE", "aide.test", 1);
  TForm1& f = demarre_en(0);
  for (TShiftState modificateurs : {TShiftState(0), TShiftState(ssCtrl), TShiftState(ssShift)}) {
    repondeur.ExpectShowModal("Form12", [](TCustomForm* vue) {
      EXPECT_EQ(dynamic_cast<TForm12*>(vue)->CppWebBrowser1->LocationURL(),
                "https://aide.test/help/help_2.htm#creer_classeur");
    });
    UserInput::Key(f.ListBox2, VK_F1, modificateurs);
    // The topic stays in the global after the window closes, so from the second turn on this alone
    // would not prove that the key opened anything; the empty queue checked at the end does.
    EXPECT_EQ(sujet_aide, 7);
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
}

TEST_F(Aide, AKeyTypedInTheHelpWindowThenCloseLeavesNoHelpWindow) {
  ::setenv("OSTREL_SITE_AIDE", "127.0.0.1:1", 1);
  TForm1& f = demarre_en(0);
  DialogResponder* repondeur_test = GetDialogResponder();
  SetDialogResponder(nullptr);  // the real modal window, as the user meets it
  int fermees = 0;
  // Created before the key is sent, because that call does not return until the modal window
  // closes; the ticks arrive inside its message loop.
  auto* minuterie = new TTimer(&f);
  minuterie->SetInterval(10);
  minuterie->OnTimer = [&](TObject*) {
    // The tag marks a window already dealt with, so a later tick skips it. A window opened anew
    // lacks the mark and is counted again.
    if (!Form12 || Form12->Tag() == 34 || !Form12->Visible()) return;
    Form12->SetTag(34);  // this one is being closed
    if (++fermees < 3) {  // past that, only closes what keeps coming back
      // Typed into the browser control itself. If F1 here opened another help window, fermees
      // would go past 1.
      UserInput::Key(Form12->CppWebBrowser1, 'A', 0, "a");
      UserInput::Key(Form12->CppWebBrowser1, VK_F1);
    }
    UserInput::ClickMenuItem(Form12->Close1);
  };
  UserInput::Key(f.ListBox2, VK_F1);
  SetDialogResponder(repondeur_test);
  // The timer's handler refers to locals of this test, so it goes before they do.
  delete minuterie;
  EXPECT_EQ(fermees, 1);
  EXPECT_EQ(Form12, nullptr);
  EXPECT_FALSE(WidgetProbe::AnyWindowModal());
}

}  // namespace
