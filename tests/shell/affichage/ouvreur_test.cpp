// A command that hands a document or an address to the desktop, when the
// desktop's opener is not installed: the user is told, in their language,
// which package to install.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Launch.h"
#include "tests/shell/langues/LanguesTest.h"

using namespace ostrel;

namespace {

// PATH is narrowed to one folder of the test, where a test may write its own xdg-open script, so
// the opener installed on the machine plays no part. A launcher double records starts and decides
// whether they fail and with which exit status; one test puts the real launcher back. The expected
// messages are queued in repondeur, and an empty queue afterwards proves that they were shown.
class Ouvreur : public ostrel_test::LanguesTest {
 protected:
  void SetUp() override {
    // The base comes first, because racine and the doubles are used just below.
    LanguesTest::SetUp();
    // getenv returns null when the variable is not set, and its text may change with setenv, so it
    // is copied into a string first.
    if (const char* p = std::getenv("PATH")) ancien_path = p;
    chemin = racine / "bin";
    std::filesystem::create_directories(chemin);
    ::setenv("PATH", chemin.c_str(), 1);
    lanceur.failStarts = true;  // as the real launcher does for a program it cannot find
  }
  // PATH belongs to the whole process, so it is put back for the tests that follow in it.
  void TearDown() override {
    ::setenv("PATH", ancien_path.c_str(), 1);
    LanguesTest::TearDown();
  }
  std::string ancien_path;
  std::filesystem::path chemin;
};

TEST_F(Ouvreur, TheSiteLinkTellsWhichPackageToInstallInEachLanguage) {
  TForm1& f = demarre_en(0);
  struct Cas {
    // The language is changed through the menu's own handler, called directly with no sender.
    void (TForm1::*langue)(TObject*);
    const char *titre, *texte;
  };
  const Cas cas[] = {
      {&TForm1::Francais1Click, "Message de Ostrel",
       "Le programme « xdg-open », qui ouvre les documents, les dossiers et les adresses "
       "Internet, n'est pas installé.\nInstallez le paquet « xdg-utils » (par exemple : sudo "
       "apt-get install xdg-utils), puis recommencez."},
      {&TForm1::Anglais1Click, "Message of Ostrel",
       "The program \"xdg-open\", which opens documents, folders and Internet addresses, is not "
       "installed.\nInstall the package \"xdg-utils\" (for example: sudo apt-get install "
       "xdg-utils), then try again."},
      {&TForm1::Italien1Click, "Messaggio di Ostrel",
       "Il programma « xdg-open », che apre i documenti, le cartelle e gli indirizzi Internet, "
       "non è installato.\nInstallate il pacchetto « xdg-utils » (per esempio: sudo apt-get "
       "install xdg-utils), poi riprovate."},
  };
  for (const Cas& c : cas) {
    (f.*c.langue)(nullptr);
    // Queued before the click, since the message is shown and answered while Click() runs.
    repondeur.ExpectMessage(c.titre, c.texte, IDOK);
    f.EmailVELMORA1->Click();
  }
  EXPECT_EQ(repondeur.Pending(), 0u);
  // An ASSERT, because the next line reads the first request and must not run on an empty list.
  ASSERT_EQ(repondeur.Requests().size(), 3u);
  // The mask 0xF0 keeps the icon bits of the message box flags, where a warning is 0x30; the
  // button bits are left out.
  EXPECT_EQ(repondeur.Requests()[0].flags & 0xF0, MB_ICONWARNING);
}

TEST_F(Ouvreur, AnOpenedDocumentTellsItToo) {
  demarre_en(0);
  const std::string document = (dossier / "robe.pdf").string();
  std::ofstream(document) << "%PDF";
  repondeur.ExpectMessage("Message de Ostrel",
                          "Le programme « xdg-open », qui ouvre les documents, les dossiers et les "
                          "adresses Internet, n'est pas installé.\nInstallez le paquet « xdg-utils » "
                          "(par exemple : sudo apt-get install xdg-utils), puis recommencez.",
                          IDOK);
  // ShellExecute reports success by a value above 32, so 32 or less means that nothing was
  // started.
  EXPECT_LE(win32::ShellExecute("open", document, "", "", win32::SW_SHOWNORMAL), 32);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

// The launcher still fails here, but an executable xdg-open is found in PATH. The failure is
// therefore not put down to a missing package, and the user gets no message about installing one.
TEST_F(Ouvreur, AnOpenerThatIsInstalledButFailsIsNoMissingPackage) {
  demarre_en(0);
  const std::filesystem::path ouvreur = chemin / "xdg-open";
  std::ofstream(ouvreur) << "#!/bin/sh\nexit 0\n";
  ::chmod(ouvreur.c_str(), 0755);
  // The call still returns a failure value: the absence of a message does not hide it from the
  // caller.
  EXPECT_LE(win32::ShellExecute("open", "https://atelier.test/", "", "", win32::SW_SHOWNORMAL), 32);
  EXPECT_TRUE(repondeur.Requests().empty());
}

TEST_F(Ouvreur, AStartedOpenerSaysNothing) {
  TForm1& f = demarre_en(1);
  // Replaces the setting of SetUp, so the start succeeds and is recorded in lanceur.calls.
  lanceur.failStarts = false;
  f.EmailVELMORA1->Click();
  EXPECT_TRUE(repondeur.Requests().empty());
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv[0], "xdg-open");
}

// The opener starts well and fails later, so the message comes after the click has returned,
// unlike that of a missing package.
TEST_F(Ouvreur, AnOpenerThatEndsOnAnErrorSaysSoWithItsExitStatusInEachLanguage) {
  TForm1& f = demarre_en(0);
  lanceur.failStarts = false;
  std::filesystem::create_directories(dossier / "Expeditions");
  std::filesystem::create_directories(dossier / "Images" / "2026");
  struct Cas {
    void (TForm1::*langue)(TObject*);
    // The status is 3, 4, then 3 again, so a message with a fixed number would fail in English.
    int code;
    const char *titre, *texte;
  };
  const Cas cas[] = {
      {&TForm1::Francais1Click, 3, "Message de Ostrel",
       "Le programme « xdg-open », qui ouvre les documents, les dossiers et les adresses Internet, "
       "s'est arrêté sur une erreur (code de sortie 3) : aucun programme du bureau n'a pu ouvrir "
       "ce document, ce dossier ou cette adresse.\nInstallez un programme qui l'ouvre (un "
       "gestionnaire de fichiers pour un dossier, un navigateur pour une page), puis recommencez."},
      {&TForm1::Anglais1Click, 4, "Message of Ostrel",
       "The program \"xdg-open\", which opens documents, folders and Internet addresses, stopped "
       "on an error (exit status 4): no program of the desktop could open this document, folder or "
       "address.\nInstall a program that opens it (a file manager for a folder, a web browser for "
       "a page), then try again."},
      {&TForm1::Italien1Click, 3, "Messaggio di Ostrel",
       "Il programma « xdg-open », che apre i documenti, le cartelle e gli indirizzi Internet, si è "
       "fermato su un errore (codice di uscita 3): nessun programma del desktop ha potuto aprire "
       "questo documento, questa cartella o questo indirizzo.\nInstallate un programma che lo "
       "apra (un gestore di file per una cartella, un browser per una pagina), poi riprovate."},
  };
  for (const Cas& c : cas) {
    (f.*c.langue)(nullptr);
    lanceur.exitStatus = c.code;
    // Two buttons in three languages make the six requests counted after the loops.
    for (const char* bouton : {"SpeedButton46", "SpeedButton70"}) {
      repondeur.ExpectMessage(c.titre, c.texte, IDOK);
      dynamic_cast<TControl*>(f.FindComponent(bouton))->Click();
      UserInput::Wait(20);  // the opener's end is told from the event loop
      EXPECT_EQ(repondeur.Pending(), 0u) << bouton;
    }
  }
  ASSERT_EQ(repondeur.Requests().size(), 6u);
  EXPECT_EQ(repondeur.Requests()[0].flags & 0xF0, MB_ICONWARNING);
  lanceur.exitStatus = 0;  // a success says nothing
  f.SpeedButton46->Click();
  UserInput::Wait(20);
  // Still six: the seventh click, with status 0, added no message.
  EXPECT_EQ(repondeur.Requests().size(), 6u);
}

TEST_F(Ouvreur, TheRealOpenerEndingOnAnErrorIsToldOnTheEventThread) {
  demarre_en(1);
  // A null launcher gives back the real starting of processes, so the script written below is
  // truly run.
  win32::SetLauncherForTests(nullptr);
  const std::filesystem::path ouvreur = chemin / "xdg-open";
  // The interpreter is named by its full path and exit is built into the shell, so the script runs
  // although PATH holds nothing else.
  std::ofstream(ouvreur) << "#!/bin/sh\nexit 3\n";
  ::chmod(ouvreur.c_str(), 0755);
  repondeur.ExpectMessage(
      "Message of Ostrel",
      "The program \"xdg-open\", which opens documents, folders and Internet addresses, stopped on "
      "an error (exit status 3): no program of the desktop could open this document, folder or "
      "address.\nInstall a program that opens it (a file manager for a folder, a web browser for a "
      "page), then try again.",
      IDOK);
  // Above 32, because the start itself succeeds; the script's status 3 is known only once it has
  // ended.
  EXPECT_GT(win32::ShellExecute("open", dossier.string(), "", "", win32::SW_SHOWNORMAL), 32);
  // Waits for at most 200 turns of 10 ms, about two seconds, and stops as soon as the message has
  // been answered. Each wait lets the event loop run, which the message needs.
  for (int i = 0; i < 200 && repondeur.Pending() > 0; ++i) UserInput::Wait(10);
  // The double is put back before the last check, so a failure there does not leave the real
  // launcher in place.
  win32::SetLauncherForTests(&lanceur);
  EXPECT_EQ(repondeur.Pending(), 0u);
}

}  // namespace
