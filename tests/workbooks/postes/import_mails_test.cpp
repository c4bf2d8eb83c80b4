// The received-mail import in a real program folder: the staging folder is
// emptied and opened, its files are copied into the selected workbook, ZIP
// archives (some of them hostile) are unpacked first, and every question is answered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/platform/zipkit/RawZip.h"
#include "tests/support/FenetreTest.h"
#include "workbooks/EtatClasseurs.h"
#include "workbooks/TablesNoms.h"

namespace fs = std::filesystem;
using namespace ostrel;
using zipkit_test::RawEntry;
using zipkit_test::WriteRawZip;

namespace {

const char* const fichier_existe = "Ce fichier éxiste déjà, voulez vous le remplacer?";
const char* const termine = "L'importation des fichiers a été effectuée avec succès .\n";
const char* const rien =
    "Aucun fichier à importer du dossier temporaire 'temp' qui se trouve dans la barre des taches ! "
    "\nVeuillez glisser les pièces jointes à importer de votre Mail vers le dossier 'temp' puis cliquer "
    "sur importer.";

std::string zip_en_memoire(const std::vector<RawEntry>& entrees, const fs::path& scratch) {
  WriteRawZip(scratch.string(), entrees);
  std::ifstream f(scratch, std::ios::binary);
  std::string octets{std::istreambuf_iterator<char>(f), {}};
  fs::remove(scratch);
  return octets;
}

class ImportMails : public ostrel_test::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    reinitialise_etat_classeurs();
    reinitialise_tables_noms();
    annee = dossier / "Images" / "2026";
    classeur = annee / "Printemps2026";
    fs::create_directories(classeur);
    temp = dossier / "Archives_R" / "2026" / "temp";
    fs::create_directories(temp);
  }
  // The start empties the shared work folder (the archive page's year refresh):
  // what a test put there stands for a mail dropped after it, so it is kept aside.
  TForm1& demarre_garde_temp() {
    const fs::path cote = temp.string() + ".avant";
    const bool rempli = fs::exists(temp);
    if (rempli) fs::rename(temp, cote);
    TForm1& f = demarre();
    if (rempli) {
      fs::remove_all(temp);
      fs::rename(cote, temp);
    }
    return f;
  }
  TForm1& demarre_sur_classeur() {
    TForm1& f = demarre_garde_temp();
    f.ListBox2->SetItemIndex(1);
    EXPECT_EQ(f.ListBox2->Items()->Strings(1), "Printemps2026");
    return f;
  }
  static void touche(const fs::path& p, const std::string& contenu = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contenu;
  }
  // The message of the archives kept whole, whatever its text (the test reads it afterwards).
  void attend_archives_gardees() {
    ScriptedResponder::Expectation gardee;
    gardee.kinds = {DialogKind::MessageBox};
    gardee.title = "Message de Ostrel";
    gardee.answer.result = IDOK;
    repondeur.Expect(gardee);
  }
  static std::string contenu(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  fs::path annee, classeur, temp;
};

TEST_F(ImportMails, FilesAreCopiedArchivesUnpackedAndAFileSeenAgainIsAskedFor) {
  touche(temp / "a.jpg", "photo a");
  WriteRawZip((temp / "b.zip").string(), {{"c.pdf", "document c"}});
  touche(temp / "prov.bmp", "prov");
  TForm1& f = demarre_sur_classeur();
  f.Panel18->SetVisible(true);
  // After the archive the folder is listed again: a.jpg is met a second time.
  repondeur.ExpectMessage("a.jpg", fichier_existe, IDNO);
  repondeur.ExpectMessage("Message de Ostrel", termine, IDOK);
  f.SpeedButton1010Click(f.SpeedButton1010);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(contenu(classeur / "a.jpg"), "photo a");
  EXPECT_EQ(contenu(classeur / "c.pdf"), "document c");
  EXPECT_FALSE(fs::exists(classeur / "prov.bmp"));
  EXPECT_FALSE(fs::exists(temp / "b.zip"));
  // What was copied stays in the staging folder.
  EXPECT_TRUE(fs::exists(temp / "a.jpg"));
  EXPECT_TRUE(fs::exists(temp / "c.pdf"));
  EXPECT_FALSE(f.Panel18->Visible());
  EXPECT_FALSE(f.ProgressBar11->Visible());
}

// A link dropped into the staging folder ("photo.jpg -> ~/.ssh/id_rsa") is not
// a received file: it is never copied as the file it names, and it is named.
TEST_F(ImportMails, ALinkInTheStagingFolderIsSkippedAndNamed) {
  const fs::path cle = racine / "ssh" / "id_rsa";
  touche(cle, "-----BEGIN OPENSSH PRIVATE KEY-----");
  touche(temp / "robe.jpg", "photo");
  fs::create_symlink(cle, temp / "photo.jpg");
  fs::create_symlink(racine / "nulle-part", temp / "absent.pdf");
  TForm1& f = demarre_sur_classeur();
  repondeur.ExpectMessage("Message de Ostrel",
                          "Ces liens ne sont pas copiés : ils désignent un fichier situé ailleurs, qui n'a pas été "
                          "choisi :\nabsent.pdf\nphoto.jpg\n",
                          IDOK);
  repondeur.ExpectMessage("Message de Ostrel", termine, IDOK);
  f.SpeedButton1010Click(f.SpeedButton1010);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(contenu(classeur / "robe.jpg"), "photo");
  EXPECT_FALSE(fs::exists(fs::symlink_status(classeur / "photo.jpg")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(classeur / "absent.pdf")));
}

TEST_F(ImportMails, YesReplacesTheWorkbookFileAndCancelStopsAtOnce) {
  touche(temp / "a.txt", "nouveau a");
  touche(temp / "b.txt", "nouveau b");
  touche(temp / "c.txt", "nouveau c");
  touche(classeur / "a.txt", "ancien a");
  touche(classeur / "b.txt", "ancien b");
  TForm1& f = demarre_sur_classeur();
  f.Panel18->SetVisible(true);
  repondeur.ExpectMessage("a.txt", fichier_existe, IDYES);
  repondeur.ExpectMessage("b.txt", fichier_existe, IDCANCEL);
  f.SpeedButton1010Click(f.SpeedButton1010);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(contenu(classeur / "a.txt"), "nouveau a");
  EXPECT_EQ(contenu(classeur / "b.txt"), "ancien b");
  EXPECT_FALSE(fs::exists(classeur / "c.txt"));
  // Silent: no message, the panel stays for another try.
  EXPECT_TRUE(f.Panel18->Visible());
  EXPECT_FALSE(f.ProgressBar11->Visible());
  // No temporary file of the replace is left beside the workbook's files.
  int fichiers = 0;
  for (const auto& e : fs::directory_iterator(classeur)) fichiers += e.is_regular_file();
  EXPECT_EQ(fichiers, 2);
}

TEST_F(ImportMails, AHostileArchiveWritesNothingOutsideTheStagingFolderAndIsKept) {
  const std::string interieure = zip_en_memoire({{"d.txt", "dans l'archive interieure"}}, racine / "i.zip");
  WriteRawZip((temp / "evil.zip").string(),
              {{"../ostrel-hors-1.txt", "1"},
               {"/tmp/ostrel-hors-2.txt", "2"},
               {"C:\\ostrel-hors-3.txt", "3"},
               {"a\\..\\..\\ostrel-hors-4.txt", "4"},
               zipkit_test::Link("lien-passwd", "/etc/passwd"),
               {"photos\\a.jpg", "photo rangee"},
               {"evil.zip", "je remplace l'archive"},
               {"inner.zip", interieure},
               {"e.txt", "e"}});
  TForm1& f = demarre_sur_classeur();
  f.Panel18->SetVisible(true);
  // e.txt, copied in the second pass, is met again after the inner archive.
  repondeur.ExpectMessage("e.txt", fichier_existe, IDNO);
  attend_archives_gardees();
  repondeur.ExpectMessage("Message de Ostrel", termine, IDOK);
  f.SpeedButton1010Click(f.SpeedButton1010);
  EXPECT_EQ(repondeur.Pending(), 0u);

  // The refused entries are named; the archive that held them stays as it was.
  const std::string texte = repondeur.Requests().at(1).text;
  EXPECT_NE(texte.find("evil.zip"), std::string::npos) << texte;
  for (const char* refuse : {"ostrel-hors-1.txt", "ostrel-hors-2.txt", "ostrel-hors-3.txt",
                             "ostrel-hors-4.txt", "lien-passwd", "evil.zip"})
    EXPECT_NE(texte.find(refuse), std::string::npos) << refuse;
  EXPECT_NE(contenu(temp / "evil.zip"), "je remplace l'archive");
  EXPECT_TRUE(fs::exists(temp / "evil.zip"));

  for (const fs::path& hors : {dossier / "Archives_R" / "2026" / "ostrel-hors-1.txt",
                               fs::path("/tmp/ostrel-hors-2.txt"), fs::path("/ostrel-hors-3.txt"),
                               dossier / "Archives_R" / "ostrel-hors-4.txt"})
    EXPECT_FALSE(fs::exists(hors)) << hors;
  for (const auto& e : fs::recursive_directory_iterator(racine)) {
    const std::string nom = e.path().filename().string();
    EXPECT_EQ(nom.find("ostrel-hors"), std::string::npos) << e.path();
    EXPECT_NE(nom, "lien-passwd") << e.path();
  }
  // Windows separators are folders; the nested archive was unpacked in its turn and removed.
  EXPECT_EQ(contenu(temp / "photos" / "a.jpg"), "photo rangee");
  EXPECT_FALSE(fs::exists(temp / "inner.zip"));
  EXPECT_EQ(contenu(classeur / "d.txt"), "dans l'archive interieure");
  EXPECT_EQ(contenu(classeur / "e.txt"), "e");
  EXPECT_FALSE(fs::exists(classeur / "evil.zip"));
  EXPECT_FALSE(fs::exists(classeur / "inner.zip"));
}

TEST_F(ImportMails, ArchivesThatHoldEachOtherEndTheImport) {
  // a.zip holds b.zip, which holds a.zip again: each is opened once in a run.
  const std::string a_interieure = zip_en_memoire({{"fin.txt", "fin"}}, racine / "a2.zip");
  const std::string b = zip_en_memoire({{"a.zip", a_interieure}}, racine / "b.zip");
  WriteRawZip((temp / "a.zip").string(), {{"b.zip", b}});
  TForm1& f = demarre_sur_classeur();
  repondeur.ExpectMessage("Message de Ostrel", termine, IDOK);
  f.SpeedButton1010Click(f.SpeedButton1010);
  EXPECT_EQ(repondeur.Pending(), 0u);
  // The a.zip that came out of b.zip is not opened again: it stays, and is not copied.
  EXPECT_TRUE(fs::exists(temp / "a.zip"));
  EXPECT_FALSE(fs::exists(temp / "b.zip"));
  EXPECT_FALSE(fs::exists(temp / "fin.txt"));
  EXPECT_FALSE(fs::exists(classeur / "a.zip"));
}

TEST_F(ImportMails, NestedArchivesShareOneBudgetSoNestingMultipliesNothing) {
  // Two archives inside a received one, each declaring 600 MiB: neither is
  // large alone, together they pass 1 GB at far more than ten times what came in.
  auto declare_600_mio = [&](const std::string& nom) {
    std::string octets = zip_en_memoire({{nom + ".txt", "abc"}}, racine / (nom + ".zip"));
    const std::size_t central = octets.find("PK\x01\x02");
    const std::uint32_t taille = 600u << 20;
    for (int k = 0; k < 4; ++k) octets[central + 24 + k] = static_cast<char>((taille >> (8 * k)) & 0xFF);
    return octets;
  };
  WriteRawZip((temp / "recu.zip").string(),
              {{"inner1.zip", declare_600_mio("inner1")}, {"inner2.zip", declare_600_mio("inner2")}});
  const std::string inner2 = declare_600_mio("inner2");
  TForm1& f = demarre_sur_classeur();
  repondeur.ExpectMessage("Message de Ostrel",
                          "L'archive « inner2.zip » (1 Mo) déclare 630 Mo une fois décompressée,\nplus de dix fois "
                          "sa taille.\nVoulez-vous la décompresser ?",
                          IDNO);
  attend_archives_gardees();  // inner1.zip, whose entry holds less than it declares
  repondeur.ExpectMessage("Message de Ostrel", termine, IDOK);
  f.SpeedButton1010Click(f.SpeedButton1010);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_NE(repondeur.Requests().at(1).text.find("inner1.zip"), std::string::npos);
  // The declined archive stays packed in the staging folder, as a kept one does.
  EXPECT_EQ(contenu(temp / "inner2.zip"), inner2);
  EXPECT_FALSE(fs::exists(classeur / "inner2.zip"));
  EXPECT_FALSE(fs::exists(temp / "inner2.txt"));
  EXPECT_FALSE(fs::exists(classeur / "inner2.txt"));
  EXPECT_FALSE(fs::exists(temp / "inner1.txt"));
}

TEST_F(ImportMails, AReceivedArchiveTheDiskCannotHoldIsNamedAndLeftPacked) {
  WriteRawZip((temp / "gros.zip").string(), {{"a.txt", std::string(1000, 'a')}});
  TForm1& f = demarre_sur_classeur();
  win32::FakeFreeSpaceForTests(zipkit::kMargeExtraction + 999);
  repondeur.ExpectMessage("Message de Ostrel",
                          "L'archive « gros.zip » n'est pas décompressée :\nses fichiers déclarent 1 Mo, plus que la "
                          "place libre du disque (68 Mo).\n",
                          IDOK);
  repondeur.ExpectMessage("Message de Ostrel", termine, IDOK);
  f.SpeedButton1010Click(f.SpeedButton1010);
  win32::FakeFreeSpaceForTests(-1);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(fs::exists(temp / "a.txt"));
  EXPECT_TRUE(fs::exists(temp / "gros.zip"));
  EXPECT_FALSE(fs::exists(classeur / "a.txt"));
}

TEST_F(ImportMails, OnlyANamedArchiveThatOpensIsUnpackedAndUtilisateurMeansTheYearFolder) {
  // An office file is an archive too, but its name does not say zip: it is copied whole.
  WriteRawZip((temp / "rapport.docx").string(), {{"word/document.xml", "<w/>"}});
  touche(temp / "zipper.txt", "pas une archive");
  const std::string docx = contenu(temp / "rapport.docx");
  TForm1& f = demarre_garde_temp();
  f.ListBox2->SetItemIndex(0);
  repondeur.ExpectMessage("Message de Ostrel", termine, IDOK);
  f.SpeedButton1010Click(f.SpeedButton1010);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(contenu(annee / "rapport.docx"), docx);
  EXPECT_EQ(contenu(annee / "zipper.txt"), "pas une archive");
  EXPECT_FALSE(fs::exists(temp / "word"));
  EXPECT_FALSE(fs::exists(classeur / "zipper.txt"));
}

TEST_F(ImportMails, AStagingFolderWithOnlyProvBmpHasNothingToImport) {
  touche(temp / "prov.bmp", "prov");
  TForm1& f = demarre_sur_classeur();
  f.Panel18->SetVisible(true);
  repondeur.ExpectMessage("Message de Ostrel", rien, IDOK);
  f.SpeedButton1010Click(f.SpeedButton1010);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_TRUE(f.Panel18->Visible());
  EXPECT_FALSE(fs::exists(classeur / "prov.bmp"));
}

TEST_F(ImportMails, TheStartEmptiesTheStagingFolderOpensItStartsTheMailProgramAndAsksForThePanel) {
  const fs::path courrier = racine / "outils" / "mon courrier";
  touche(courrier, "#!/bin/sh\n");
  fs::permissions(courrier, fs::perms::owner_all);
  ::setenv("OSTREL_PROGRAMME_MAIL", courrier.c_str(), 1);
  TForm1& f = demarre_sur_classeur();
  touche(temp / "vieux.jpg");
  touche(temp / "prov.bmp");
  touche(temp / "garde" / "dedans.txt");
  lanceur.calls.clear();
  ScriptedResponder::Expectation methode;
  methode.kinds = {DialogKind::MessageBox};
  methode.title = "Message de Ostrel";
  methode.answer.result = IDNO;
  // No leaves everything as it was.
  repondeur.Expect(methode);
  f.SpeedButton1101Click(f.SpeedButton1101);
  EXPECT_TRUE(fs::exists(temp / "vieux.jpg"));
  EXPECT_TRUE(lanceur.calls.empty());
  EXPECT_EQ(demande_panneau_outlook, 0);

  methode.answer.result = IDYES;
  repondeur.Expect(methode);
  f.SpeedButton1101Click(f.SpeedButton1101);
  ::unsetenv("OSTREL_PROGRAMME_MAIL");
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(repondeur.Requests().back().text.rfind("Réception de pièce jointe via Outlook\nMéthode :\n", 0), 0u);
  EXPECT_EQ(repondeur.Requests().back().flags & MB_YESNO, MB_YESNO);
  EXPECT_FALSE(fs::exists(temp / "vieux.jpg"));
  EXPECT_TRUE(fs::exists(temp / "prov.bmp"));
  EXPECT_TRUE(fs::exists(temp / "garde" / "dedans.txt"));
  ASSERT_EQ(lanceur.calls.size(), 2u);
  EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{"xdg-open", temp.string()}));
  EXPECT_EQ(lanceur.calls[1].argv, (std::vector<std::string>{courrier.string()}));
  EXPECT_EQ(win32::GetCurrentDir(), dossier.string());

  // The panel waits for the timer's step.
  EXPECT_EQ(demande_panneau_outlook, 1);
  EXPECT_FALSE(f.Panel18->Visible());
  f.affiche_panneau_import_outlook();
  EXPECT_EQ(demande_panneau_outlook, 0);
  EXPECT_TRUE(f.Panel18->Visible());
  EXPECT_EQ(f.Panel18->Left(), 240);
  EXPECT_EQ(f.Panel18->Top(), 352);
  EXPECT_EQ(f.Panel18->Width(), 393);
  EXPECT_EQ(f.Panel18->Height(), 210);
  // Once shown, a later step leaves a closed panel closed.
  f.Panel18->SetVisible(false);
  f.affiche_panneau_import_outlook();
  EXPECT_FALSE(f.Panel18->Visible());
}

TEST_F(ImportMails, WithoutAMailProgramSettingNothingIsStarted) {
  ::unsetenv("OSTREL_PROGRAMME_MAIL");
  TForm1& f = demarre_sur_classeur();
  lanceur.calls.clear();
  ScriptedResponder::Expectation methode;
  methode.kinds = {DialogKind::MessageBox};
  methode.answer.result = IDYES;
  repondeur.Expect(methode);
  f.SpeedButton1101Click(f.SpeedButton1101);
  ASSERT_EQ(lanceur.calls.size(), 1u);
  EXPECT_EQ(lanceur.calls[0].argv[0], "xdg-open");
  EXPECT_EQ(demande_panneau_outlook, 1);
}

TEST_F(ImportMails, AStagingFolderThatCannotBeMadeEmptiesListsAndDeletesNothing) {
  fs::remove_all(dossier / "Archives_R" / "2026");
  touche(dossier / "Archives_R" / "2026", "un fichier a la place de l'annee");
  touche(dossier / "Archives_R" / "garde.txt");
  TForm1& f = demarre_sur_classeur();
  lanceur.calls.clear();
  ScriptedResponder::Expectation methode;
  methode.kinds = {DialogKind::MessageBox};
  methode.answer.result = IDYES;
  repondeur.Expect(methode);
  repondeur.ExpectMessage("Message de Ostrel",
                          "Le dossier de réception 'temp' n'a pas pu être créé :\nrien n'a été importé.\n", IDOK);
  f.SpeedButton1101Click(f.SpeedButton1101);
  EXPECT_TRUE(lanceur.calls.empty());
  EXPECT_EQ(demande_panneau_outlook, 0);
  repondeur.ExpectMessage("Message de Ostrel", rien, IDOK);
  f.SpeedButton1010Click(f.SpeedButton1010);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_EQ(contenu(dossier / "Archives_R" / "2026"), "un fichier a la place de l'annee");
  EXPECT_TRUE(fs::exists(dossier / "Archives_R" / "garde.txt"));
}

}  // namespace
