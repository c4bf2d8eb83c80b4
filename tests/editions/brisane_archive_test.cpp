// The collection edition's archive page in a real program folder: "Retrait" in
// the folder where the open archive was unpacked, a collection's archive reported
// as packed, and the arrows over the collection list.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "archive/EtatArchives.h"
#include "archive/TForm5.h"
#include "platform/vcl/FileListBox.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/zipkit/Zip.h"
#include "shell/EtatFenetre.h"
#include "shell/TForm1.h"
#include "tests/editions/BrisaneTest.h"
#include "tests/support/FichiersTest.h"

namespace fs = std::filesystem;
using namespace ostrel;
using ostrel_test::FichiersTest;

namespace {

void cree_zip(const fs::path& archive, const std::map<std::string, std::string>& entrees, const fs::path& brouillon) {
  fs::create_directories(archive.parent_path());
  fs::create_directories(brouillon);
  zipkit::HZIP zip = zipkit::cree_zip(archive.string());
  ASSERT_NE(zip, nullptr);
  for (const auto& [nom, octets] : entrees) {
    FichiersTest::ecrit_texte(brouillon / nom, octets);
    ASSERT_EQ(zipkit::ajoute_fichier_zip(zip, nom, (brouillon / nom).string()), zipkit::ZR_OK);
  }
  ASSERT_EQ(zipkit::ferme_zip_ecriture(zip), zipkit::ZR_OK);
}

int nombre_entrees(const fs::path& archive) {
  zipkit::HZIP zip = zipkit::ouvre_zip_lecture(archive.string());
  if (!zip) return -1;
  zipkit::EntreeZip e;
  zipkit::lit_entree_zip(zip, -1, &e);
  zipkit::ferme_zip_lecture(zip);
  return e.index;
}

class ArchivesBrisane : public ostrel_test::BrisaneTest {
 protected:
  void SetUp() override {
    BrisaneTest::SetUp();
    reinitialise_etat_archives();
  }
  TForm1& ouvre_page() {
    TForm1& f = demarre_brisane();
    f.PageControl2->SetActivePage(f.TabSheet5);
    return f;
  }
};

// An archive of an earlier year is unpacked under the calendar year: "Retrait"
// deletes there, and nothing of the same name in the chosen year's folder.
TEST_F(ArchivesBrisane, RetraitDeletesWhereTheOpenArchiveWasUnpackedAfterAYearChange) {
  cree_zip(dossier / "Archives_E" / "2025" / "ancienne.zip", {{"a.txt", "a"}, {"b.txt", "b"}}, racine / "brouillon");
  fs::create_directories(dossier / "Images" / "2025");
  TForm1& f = ouvre_page();
  f.ComboBox7->SetItemIndex(f.ComboBox7->Items()->IndexOf("2025"));
  f.ComboBox7Change(nullptr);
  const int i = f.CheckListBox1->Items()->IndexOf("ancienne.zip");
  ASSERT_GE(i, 0);
  f.CheckListBox1->SetItemIndex(i);
  f.CheckListBox1->OnDblClick(f.CheckListBox1);
  const fs::path travail = dossier / "Archives_R" / "2026" / "temp";
  ASSERT_TRUE(fs::exists(travail / "b.txt"));
  ASSERT_EQ(f.ListBox6->Items()->Count(), 2);
  const fs::path leurre = dossier / "Archives_R" / "2025" / "temp" / "b.txt";
  FichiersTest::ecrit_texte(leurre, "un autre fichier");

  f.PageControl6->SetActivePage(f.TabSheet11);
  f.ListBox6->SetItemIndex(f.ListBox6->Items()->IndexOf("b.txt"));
  f.Timer6->OnTimer(nullptr);
  ASSERT_TRUE(f.SpeedButton124->Enabled());
  UserInput::Click(f.SpeedButton124);

  EXPECT_FALSE(fs::exists(travail / "b.txt"));
  EXPECT_TRUE(fs::exists(travail / "a.txt"));
  EXPECT_TRUE(fs::exists(leurre));
  EXPECT_EQ(f.ListBox6->Items()->Count(), 1);
  EXPECT_EQ(f.Label105->Caption(), "1");
  EXPECT_EQ(archive_modifiee, 1);
}

// The double-click opens as the main window's does, but writes no information
// line and selects the "-> Autre" page's first file, not the content's first entry.
TEST_F(ArchivesBrisane, OpeningAnArchiveSelectsTheFirstOtherFileAndNoContentEntry) {
  cree_zip(dossier / "Archives_E" / "2026" / "courante.zip", {{"a.txt", "a"}, {"b.txt", "b"}}, racine / "brouillon");
  const fs::path autres = racine / "autres";
  FichiersTest::ecrit_texte(autres / "modele.txt", "m");
  FichiersTest::ecrit_texte(autres / "patron.txt", "p");
  TForm1& f = ouvre_page();
  ASSERT_TRUE(f.FileListBox3->SetDirectory(autres.string()));
  ASSERT_EQ(f.FileListBox3->Items()->Count(), 2);
  f.FileListBox3->SetItemIndex(-1);
  f.Label189->SetCaption("témoin");
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("courante.zip"));
  f.CheckListBox1->OnDblClick(f.CheckListBox1);
  ASSERT_EQ(f.ListBox6->Items()->Count(), 2);
  EXPECT_EQ(f.Label113->Caption(), "Archive-> courante.zip");
  EXPECT_EQ(f.FileListBox3->ItemIndex(), 0);
  EXPECT_EQ(f.ListBox6->SelCount(), 0);
  EXPECT_EQ(f.Label189->Caption(), "témoin");
}

TEST_F(ArchivesBrisane, RetraitStaysDisabledOnTheCollectionPage) {
  cree_zip(dossier / "Archives_E" / "2026" / "courante.zip", {{"a.txt", "a"}}, racine / "brouillon");
  TForm1& f = ouvre_page();
  f.CheckListBox1->SetItemIndex(f.CheckListBox1->Items()->IndexOf("courante.zip"));
  f.CheckListBox1->OnDblClick(f.CheckListBox1);
  f.PageControl6->SetActivePage(f.TabSheet10);
  f.ListBox6->SetItemIndex(0);
  f.Timer6->OnTimer(nullptr);
  EXPECT_FALSE(f.SpeedButton124->Enabled());
  // A click on the content list changes nothing.
  const std::string avant = f.Label105->Caption();
  f.ListBox6->OnClick(f.ListBox6);
  EXPECT_EQ(f.Label105->Caption(), avant);
}

// "Créer" packs the whole collection folder: the box reports what it packs,
// whatever is checked in the mail list.
TEST_F(ArchivesBrisane, ACollectionOfTwelveFilesWithThreeUncheckedReportsAndPacksAllTwelve) {
  const fs::path collection = dossier / "Images" / "2026" / "Collection_hiver";
  for (int k = 0; k < 12; ++k) FichiersTest::ecrit_texte(collection / ("f" + std::to_string(k) + ".txt"), std::string(3000, 'x'));
  TForm1& f = ouvre_page();
  const int i = f.ListBox5->Items()->IndexOf("Collection_hiver");
  ASSERT_GE(i, 0);
  f.ListBox5->SetItemIndex(i);
  f.ListBox5->OnClick(f.ListBox5);
  ASSERT_EQ(f.CheckListBox2->Items()->Count(), 12);
  for (int k = 0; k < 3; ++k) f.CheckListBox2->SetChecked(k, false);
  auto* total_mail = dynamic_cast<TLabel*>(f.FindComponent("Label23"));
  const std::string poids_mail = total_mail->Caption();

  repondeur.ExpectShowModal("Form5", [](TCustomForm* boite) {
    auto* f5 = dynamic_cast<TForm5*>(boite);
    ASSERT_NE(f5, nullptr);
    EXPECT_EQ(f5->Label11->Caption(), "Collection_hiver.zip");
    EXPECT_EQ(f5->Label8->Caption(), "12");
    EXPECT_EQ(infos_archive.volume_ko, 36);
    f5->SpeedButton1Click(nullptr);
  });
  repondeur.ExpectMessage("L'archivage de ce classeur a été effectué avec succès !\n");
  UserInput::Click(f.SpeedButton23);
  EXPECT_EQ(nombre_entrees(dossier / "Archives_E" / "2026" / "Collection_hiver.zip"), 12);
  // The mail tab's own total is left as it was.
  EXPECT_EQ(total_mail->Caption(), poids_mail);
}

TEST_F(ArchivesBrisane, TheArrowsGoBackToTheFirstCollectionAtOrBeyondTheCount) {
  for (const char* c : {"Collection_alpha", "Collection_beta"}) fs::create_directories(dossier / "Images" / "2026" / c);
  TForm1& f = ouvre_page();
  ASSERT_EQ(f.ListBox5->Items()->Count(), 3);  // with "Utilisateur"
  f.UpDown4->SetPosition(2);
  UserInput::ClickArrow(f.UpDown4, btNext);
  EXPECT_EQ(f.ListBox5->ItemIndex(), 0);
  EXPECT_EQ(f.Label92->Caption(), "Utilisateur");

  // A year with fewer collections: a position left past the list goes to the first.
  f.UpDown4->SetPosition(7);
  f.UpDown4->OnClick(f.UpDown4, btNext);
  EXPECT_EQ(f.UpDown4->Position(), 0);
  EXPECT_EQ(f.ListBox5->ItemIndex(), 0);
  f.UpDown4->SetPosition(1);
  f.UpDown4->OnClick(f.UpDown4, btNext);
  EXPECT_EQ(f.ListBox5->ItemIndex(), 1);
  EXPECT_EQ(f.Label92->Caption(), "Collection_alpha");
}

}  // namespace
