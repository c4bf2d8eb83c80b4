// The large-volume window: its work folder on absolute paths, the packages cut
// from the attachments, and one numbered message per package sent to a
// loopback server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "family/Langues.h"
#include "mail/TForm10.h"
#include "platform/zipkit/Zip.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/ServeurSmtp.h"

namespace fs = std::filesystem;
using namespace ostrel;

namespace {

class GrosEnvoi : public ::testing::Test {
 protected:
  void SetUp() override {
    racine = fs::temp_directory_path() / ("gros_envoi_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(racine);
    fs::create_directories(racine / "programme");
    fs::create_directories(racine / "pieces");
    ancien = dossier_installation;
    ancienne_langue = langue_interface;
    dossier_installation = (racine / "programme").string();
    langue_interface = 0;
  }
  void TearDown() override {
    dossier_installation = ancien;
    langue_interface = ancienne_langue;
    fs::remove_all(racine);
  }
  // Incompressible bytes, so that the sizes in the packages are the files' own.
  std::string piece(const std::string& nom, std::size_t octets) {
    std::mt19937 g(static_cast<unsigned>(octets + nom.size()));
    std::string s(octets, '\0');
    for (auto& c : s) c = static_cast<char>(g());
    const fs::path p = racine / "pieces" / nom;
    std::ofstream(p, std::ios::binary) << s;
    return p.string();
  }
  static std::vector<std::string> entrees(const fs::path& zip) {
    std::vector<std::string> noms;
    zipkit::HZIP z = zipkit::ouvre_zip_lecture(zip.string());
    if (!z) return noms;
    zipkit::EntreeZip t;
    zipkit::lit_entree_zip(z, -1, &t);
    for (int i = 0; i < t.index; ++i) {
      zipkit::EntreeZip e;
      zipkit::lit_entree_zip(z, i, &e);
      EXPECT_EQ(zipkit::controle_entree_zip(z, i), zipkit::ZR_OK);
      noms.push_back(e.nom);
    }
    zipkit::ferme_zip_lecture(z);
    return noms;
  }
  fs::path liste(const TForm10& f) const { return fs::path(f.dossier_liste_archives()); }

  fs::path racine;
  std::string ancien;
  std::int32_t ancienne_langue = 0;
};

TEST_F(GrosEnvoi, TheWorkFolderIsAbsoluteAndMadeBelowTheProgramFolder) {
  TForm10 f(nullptr);
  ASSERT_TRUE(f.prepare_dossier_travail());
  EXPECT_TRUE(fs::path(f.dossier_envoi()).is_absolute());
  EXPECT_TRUE(fs::is_directory(f.dossier_envoi()));
  EXPECT_TRUE(fs::is_directory(f.dossier_liste_archives()));
  // Nothing is left in the program folder itself but the work folder's tree.
  for (const auto& e : fs::directory_iterator(racine / "programme")) EXPECT_EQ(e.path().filename(), "Archives_R");
}

TEST_F(GrosEnvoi, PackagesCloseBeforeTheFileThatWouldCarryThemOverTheLimit) {
  struct Cas {
    std::vector<std::size_t> tailles;
    std::vector<std::vector<std::string>> paquets;
  };
  const std::vector<Cas> cas = {
      {{3000000, 3000000, 3000000}, {{"a0.bin"}, {"a1.bin"}, {"a2.bin"}}},
      {{2000000, 2000000, 2000000}, {{"a0.bin", "a1.bin"}, {"a2.bin"}}},
      {{7000000, 100000}, {{"a0.bin"}, {"a1.bin"}}},
      {{100000}, {{"a0.bin"}}},
  };
  for (const auto& c : cas) {
    TForm10 f(nullptr);
    ASSERT_TRUE(f.prepare_dossier_travail());
    std::vector<std::string> fichiers;
    for (std::size_t i = 0; i < c.tailles.size(); ++i) fichiers.push_back(piece("a" + std::to_string(i) + ".bin", c.tailles[i]));
    f.remplit_dossier(fichiers);
    ASSERT_EQ(f.construit_paquets(5000 * 1000), static_cast<int>(c.paquets.size()));
    for (std::size_t p = 0; p < c.paquets.size(); ++p)
      EXPECT_EQ(entrees(liste(f) / ("document_" + std::to_string(p + 1) + ".zip")), c.paquets[p]);
    EXPECT_FALSE(fs::exists(liste(f) / ("document_" + std::to_string(c.paquets.size() + 1) + ".zip")));
    EXPECT_FALSE(fs::exists(fs::path(f.dossier_envoi()) / "document_1.zip"));
    EXPECT_EQ(f.ListBox13->Items()->Count(), static_cast<int>(c.paquets.size()));
    fs::remove_all(racine / "pieces");
    fs::create_directories(racine / "pieces");
  }
}

TEST_F(GrosEnvoi, AnArchiveIsUnpackedWhateverItsNameAndItsSubFoldersAreSent) {
  const std::string a = piece("a.txt", 1000);
  const std::string b = piece("b.txt", 1000);
  const fs::path archive = racine / "pieces" / "lot.dat";
  zipkit::HZIP w = zipkit::cree_zip(archive.string());
  ASSERT_NE(w, nullptr);
  zipkit::ajoute_fichier_zip(w, "a.txt", a);
  zipkit::ajoute_fichier_zip(w, "sous/b.txt", b);
  ASSERT_EQ(zipkit::ferme_zip_ecriture(w), zipkit::ZR_OK);
  const std::string zip_de_nom = piece("zipper.txt", 500);  // "zip" in the name, not an archive
  TForm10 f(nullptr);
  ASSERT_TRUE(f.prepare_dossier_travail());
  f.remplit_dossier({archive.string(), zip_de_nom, (racine / "absent.txt").string()});
  ASSERT_EQ(f.construit_paquets(5000 * 1000), 1);
  EXPECT_EQ(entrees(liste(f) / "document_1.zip"), (std::vector<std::string>{"a.txt", "sous/b.txt", "zipper.txt"}));
}

class GrosEnvoiSmtp : public GrosEnvoi {
 protected:
  void prepare(TForm10& f, const ostrel_test::ServeurSmtp& s) {
    ASSERT_TRUE(f.prepare_dossier_travail());
    f.remplit_dossier({piece("a.bin", 3000000), piece("b.bin", 3000000), piece("c.bin", 3000000)});
    ASSERT_EQ(f.construit_paquets(5000 * 1000), 3);
    f.message.expediteur = "moi@atelier.fr";
    f.message.destinataires = {"client@maison.fr"};
    f.message.objet = "Collection";
    f.message.corps = {"Bonjour"};
    f.IdSMTP1->Host = "127.0.0.1";
    f.IdSMTP1->Port = s.port();
    f.IdSMTP1->AllowPlainLogin = true;
    f.IdSMTP1->Connect();
  }
};

TEST_F(GrosEnvoiSmtp, ThreePackagesGoAsThreeNumberedMessages) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm10 f(nullptr);
  prepare(f, serveur);
  EXPECT_TRUE(f.SpeedButton133->Enabled());
  f.SpeedButton133Click(nullptr);
  EXPECT_EQ(f.paquets_envoyes, 3);
  EXPECT_TRUE(f.SpeedButton133->Enabled());
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(recus[i].sujet, "Collection (" + std::to_string(i + 1) + "/3)");
    ASSERT_EQ(recus[i].noms_pieces.size(), 1u);
    EXPECT_EQ(recus[i].noms_pieces[0], "document_" + std::to_string(i + 1) + ".zip");
    EXPECT_EQ(recus[i].destinataires, std::vector<std::string>{"client@maison.fr"});
  }
}

TEST_F(GrosEnvoiSmtp, AfterALostConnectionEachRemainingPackageIsSkippedWithTheMessage) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm10 f(nullptr);
  prepare(f, serveur);
  EXPECT_EQ(f.envoie_paquet(1), 0);
  f.IdSMTP1->Disconnect();  // the connection is lost
  ScriptedResponder repondeur;
  repondeur.ExpectMessage("Vous devez vous connecter avant d'envoyer votre message", IDOK);
  repondeur.ExpectMessage("Vous devez vous connecter avant d'envoyer votre message", IDOK);
  EXPECT_EQ(f.envoie_paquet(2), 1);
  EXPECT_EQ(f.envoie_paquet(3), 1);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(f.IdSMTP1->Connected());  // never reconnected behind the user's back
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_EQ(recus[0].sujet, "Collection (1/3)");
}

class GrosEnvoiFenetre : public ostrel_test::FenetreTest {
 protected:
  template <class T>
  T* c(const char* nom) {
    return dynamic_cast<T*>(fenetre->FindComponent(nom));
  }
};

TEST_F(GrosEnvoiFenetre, AnOverweightMailIsHandedToTheWindowAndGoesAsPackages) {
  ostrel_test::ServeurSmtp serveur(racine / "smtp");
  ASSERT_TRUE(serveur.pret());
  TForm1& f = demarre();
  c<TCheckBox>("CheckBox5")->SetChecked(true);
  f.CheckBox5Click(nullptr);
  c<TEdit>("Edit8")->SetText("127.0.0.1");
  c<TEdit>("Edit22")->SetText(std::to_string(serveur.port()));
  c<TCheckBox>("CheckBox12")->SetChecked(false);
  f.Edit5->SetText("moi");
  f.Edit21->SetText("secret");
  f.ComboBox8->SetText("client@exemple.fr");
  f.ComboBox11->SetText("atelier@exemple.fr");
  c<TEdit>("Edit10")->SetText("Collection");
  f.Memo4->Lines()->Add("Bonjour,");
  f.SpeedButton10Click(nullptr);
  ASSERT_TRUE(f.IdSMTP1->Connected());
  limite_pieces_jointes = 0;
  fs::create_directories(racine / "pieces");
  for (const char* nom : {"a.bin", "b.bin"}) {
    std::mt19937 g(nom[0]);
    std::string octets(3000000, '\0');
    for (auto& o : octets) o = static_cast<char>(g());
    std::ofstream(racine / "pieces" / nom, std::ios::binary) << octets;
  }
  f.SpeedButton39Click(nullptr);
  f.ajoute_piece((racine / "pieces" / "a.bin").string(), true);
  f.ajoute_piece((racine / "pieces" / "b.bin").string(), true);
  repondeur.Expect({{DialogKind::MessageBox}, std::string(" Message de Ostrel "), std::nullopt, {IDYES}, nullptr});
  bool connecte_pendant = true;
  repondeur.ExpectShowModal("Form10", [&](TCustomForm* boite) {
    auto* f10 = dynamic_cast<TForm10*>(boite);
    ASSERT_NE(f10, nullptr);
    connecte_pendant = f.IdSMTP1->Connected();
    f10->SpeedButton138Click(nullptr);
    EXPECT_EQ(f10->nombre_paquets, 2);
    f10->SpeedButton134Click(nullptr);
    f10->SpeedButton133Click(nullptr);
    f10->SpeedButton135Click(nullptr);
  });
  f.SpeedButton7Click(nullptr);
  EXPECT_EQ(repondeur.Pending(), 0u);
  EXPECT_FALSE(connecte_pendant);  // the main window's client let go first
  const auto recus = serveur.messages();
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[0].sujet, "Collection (1/2)");
  EXPECT_EQ(recus[1].sujet, "Collection (2/2)");
  EXPECT_EQ(recus[0].destinataires, std::vector<std::string>{"client@exemple.fr"});
}

}  // namespace
