// A changed drawing is never lost nor written over another file: every
// command that leaves it (workbook, year, photo turn, sibling program, memory
// restart) asks first and stops when the user kept it without a saved file;
// a photo opened from its thumbnail is the drawing's file whatever the
// thumbnails do afterwards; the save dialog asks before it replaces a file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/UserInput.h"
#include "platform/win32/CommandLine.h"
#include "platform/win32/Memory.h"
#include "tests/workbooks/projets/ProjetsTest.h"
#include "workbooks/EtatClasseurs.h"

namespace fs = std::filesystem;
using namespace ostrel;
using namespace ostrel_test;

namespace {

const std::string question = "Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n";
const std::string echec = "Le dessin n'a pas pu être enregistré :\n";
constexpr TColor jaune = RGB(255, 255, 0);

// How the user answers the save question, and whether the drawing is then kept
// in the view without a saved file (the command must stop).
enum class Reponse { Non, OuiEnregistre, OuiSansNom, OuiEchec };
struct Cas {
  const char* nom;
  Reponse reponse;
  bool garde;
};
const Cas cas_reponses[] = {{"No", Reponse::Non, false},
                            {"Yes, saved", Reponse::OuiEnregistre, false},
                            {"Yes, name dialog cancelled", Reponse::OuiSansNom, true},
                            {"Yes, the save fails", Reponse::OuiEchec, true}};

class GardeDessin : public ProjetsTest {
 protected:
  void TearDown() override {
    win32::SetMemoryStatusForTests(nullptr);
    win32::SetProgramArgumentsForTests(nullptr);
    ProjetsTest::TearDown();
  }
  fs::path classeur() const { return annee() / "Printemps2026"; }
  fs::path robe() const { return dossier / "robe.bmp"; }

  // Photos of the year's own workbook and of a second one, as files on disk.
  void photos() {
    ecrit_image(annee() / "a.jpg", 40, 30, rouge);
    ecrit_image(annee() / "b.jpg", 40, 30, bleu);
    ecrit_image(annee() / "c.bmp", 40, 30, vert);
    ecrit_image(classeur() / "d.bmp", 20, 20, bleu);
  }
  std::map<fs::path, std::vector<std::uint8_t>> contenus() {
    std::map<fs::path, std::vector<std::uint8_t>> m;
    for (const auto& e : fs::recursive_directory_iterator(dossier / "Images"))
      if (e.is_regular_file()) m[e.path()] = lit(e.path());
    return m;
  }
  void ouvre(const fs::path& p) {
    repondeur.ExpectOpenFile(p.string());
    UserInput::ClickMenuItem(f().Ouvrir1);
  }

  // A changed drawing in the view, set up for the answer, and the answer scripted.
  void dessin_change(Reponse r) {
    prepare_dessin(r);
    repond(r);
  }
  void prepare_dessin(Reponse r) {
    ecrit_image(robe(), 30, 20, rouge);
    if (r != Reponse::OuiSansNom) ouvre(robe());
    dessine(jaune);
    if (r == Reponse::OuiEchec) {
      // Something now stands where the drawing's file was that no picture can replace.
      fs::remove(robe());
      fs::create_directory(robe());
    }
  }
  void repond(Reponse r) {
    repondeur.ExpectMessage(question, r == Reponse::Non ? IDNO : IDYES);
    if (r == Reponse::OuiSansNom) repondeur.ExpectSaveFile("");
    if (r == Reponse::OuiEchec) repondeur.ExpectMessage(echec + robe().string(), IDOK);
  }
  void verifie_dessin(const Cas& c) {
    EXPECT_EQ(image_modifiee, c.garde ? 1 : 0) << c.nom;
    if (c.garde) {
      EXPECT_EQ(f().Image1->Canvas()->Pixels(2, 2), jaune) << c.nom;
    }
    if (c.reponse == Reponse::OuiEnregistre) {
      EXPECT_EQ(lit_image(robe()).Canvas()->Pixels(2, 2), jaune) << c.nom;
    }
    if (c.reponse == Reponse::Non) {
      EXPECT_EQ(lit_image(robe()).Canvas()->Pixels(2, 2), rouge) << c.nom;
    }
  }
};

TEST_F(GardeDessin, AWorkbookIsOpenedOnlyWhenTheDrawingWasSavedOrGivenUp) {
  for (const Cas& c : cas_reponses) {
    photos();
    demarre();
    const auto avant = contenus();
    dessin_change(c.reponse);
    UserInput::ChooseRow(f().ListBox2, 1);
    verifie_dessin(c);
    EXPECT_EQ(f().ListBox2->ItemIndex(), c.garde ? 0 : 1) << c.nom;
    EXPECT_EQ(f().ComboBox5->ItemIndex(), c.garde ? 0 : 1) << c.nom;
    EXPECT_EQ(dossier_contenu, (c.garde ? annee() : classeur()).string()) << c.nom;
    EXPECT_EQ(contenus(), avant) << c.nom;  // no photo of either workbook was written
    EXPECT_EQ(selection_classeur_en_cours, 0) << c.nom;
    fenetre.reset();
    fs::remove_all(robe());
  }
}

TEST_F(GardeDessin, TheYearChangesOnlyWhenTheDrawingWasSavedOrGivenUp) {
  fs::create_directories(dossier / "Images" / "2025");
  for (const Cas& c : cas_reponses) {
    photos();
    demarre();
    const auto avant = contenus();
    dessin_change(c.reponse);
    UserInput::ChooseItem(f().ComboBox3, f().ComboBox3->Items()->IndexOf("2025"));
    verifie_dessin(c);
    EXPECT_EQ(annee_courante, c.garde ? "2026" : "2025") << c.nom;
    EXPECT_EQ(f().ComboBox3->Text(), c.garde ? "2026" : "2025") << c.nom;
    EXPECT_EQ(contenus(), avant) << c.nom;
    fenetre.reset();
    fs::remove_all(robe());
  }
}

TEST_F(GardeDessin, APhotoOpenedFromItsThumbnailIsTheDrawingsFileWhateverTheThumbnailsDo) {
  photos();
  demarre();
  f().SpeedButton1305Click(nullptr);  // the photo page's refresh
  f().attend_vignettes();
  ASSERT_EQ(f().vignettes_photos.size(), 3u);
  f().double_clic_vignette(f().vignettes_photos[0]);
  ASSERT_EQ(projet_courant, "a.jpg");
  dessine(jaune);
  const auto autres = [&] {
    auto m = contenus();
    m.erase(annee() / "a.jpg");
    return m;
  };
  const auto avant = autres();
  // Another pass over the thumbnails: each photo is read again, the last one last.
  f().SpeedButton1305Click(nullptr);
  f().attend_vignettes();
  EXPECT_EQ(projet_courant, "a.jpg");
  EXPECT_EQ(f().Caption(), "a.jpg");

  // The save dialog proposes the drawing's own file, never the last photo read.
  repondeur.ExpectSaveFile("");
  UserInput::ClickMenuItem(f().SauverSous1);
  ASSERT_FALSE(repondeur.Requests().empty());
  EXPECT_EQ(repondeur.Requests().back().defaultText, (annee() / "a.jpg").string());
  EXPECT_EQ(image_modifiee, 1);

  // Yes at the next switch writes the photo it came from, and no other.
  repondeur.ExpectMessage(question, IDYES);
  repondeur.ExpectMessage(question_photo(annee() / "a.jpg", 40, 30, 40, 30), IDYES);
  repondeur.ExpectOpenFile("");
  UserInput::ClickMenuItem(f().Ouvrir1);
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_TRUE(proche(lit_image(annee() / "a.jpg").Canvas()->Pixels(4, 4), jaune));
  EXPECT_EQ(autres(), avant);
}

TEST_F(GardeDessin, ADoubleClickedPhotoReplacesTheDrawingOnlyWhenItWasSavedOrGivenUp) {
  for (const Cas& c : cas_reponses) {
    photos();
    demarre();
    f().SpeedButton1305Click(nullptr);
    f().attend_vignettes();
    ASSERT_EQ(f().vignettes_photos.size(), 3u);
    const auto avant = contenus();
    dessin_change(c.reponse);
    const std::string nom_avant = projet_courant, fichier_avant = fichier_du_dessin;
    UserInput::DoubleClick(f().vignettes_photos[1]);
    verifie_dessin(c);
    EXPECT_EQ(contenus(), avant) << c.nom;
    if (c.garde) {
      EXPECT_EQ(projet_courant, nom_avant) << c.nom;
      EXPECT_EQ(fichier_du_dessin, fichier_avant) << c.nom;
    } else {
      EXPECT_EQ(projet_courant, "b.jpg") << c.nom;
      EXPECT_EQ(fichier_du_dessin, (annee() / "b.jpg").string()) << c.nom;
      EXPECT_TRUE(proche(f().Image1->Canvas()->Pixels(2, 2), bleu)) << c.nom;
    }
    fenetre.reset();
    fs::remove_all(robe());
  }
}

TEST_F(GardeDessin, TheSaveCommandsOfTheProjetMenuWorkOnceTheDrawingChanged) {
  ecrit_image(robe(), 30, 20, rouge);
  demarre();
  ouvre(robe());
  dessine(jaune);
  EXPECT_TRUE(f().Sauver1->Enabled());
  EXPECT_TRUE(f().SauverSous1->Enabled());
  UserInput::ClickMenuItem(f().Sauver1);
  EXPECT_EQ(image_modifiee, 0);
  EXPECT_EQ(lit_image(robe()).Canvas()->Pixels(2, 2), jaune);

  dessine(bleu);
  repondeur.ExpectSaveFile((dossier / "copie.bmp").string());
  UserInput::ClickMenuItem(f().SauverSous1);
  EXPECT_EQ(lit_image(dossier / "copie.bmp").Canvas()->Pixels(2, 2), bleu);
  EXPECT_EQ(projet_courant, (dossier / "copie.bmp").string());
}

TEST_F(GardeDessin, TheSaveDialogAsksBeforeItReplacesAFileInTheInterfaceLanguage) {
  struct Langue {
    int langue;
    const char* titre;
    const char* texte;
  };
  const Langue langues[] = {
      {0, "Confirmer l'enregistrement", "autre.bmp existe déjà.\nVoulez-vous le remplacer ?"},
      {1, "Confirm Save As", "autre.bmp already exists.\nDo you want to replace it?"},
      {2, "Conferma salvataggio", "autre.bmp esiste già.\nVolete sostituirlo?"}};
  const fs::path autre = dossier / "autre.bmp";
  for (const Langue& l : langues) {
    ecrit_image(autre, 12, 12, rouge);
    demarre();
    langue_interface = l.langue;
    dessine(jaune);
    // The name typed (with or without its extension) is taken: No shows the dialog
    // again, and giving up there leaves the file whole and the drawing changed.
    for (const fs::path& tape : {autre, dossier / "autre"}) {
      repondeur.ExpectSaveFile(tape.string(), kBitmaps);
      repondeur.ExpectMessage(l.titre, l.texte, IDNO);
      repondeur.ExpectSaveFile("");
      UserInput::ClickMenuItem(f().SauverSous1);
      EXPECT_EQ(lit_image(autre).Canvas()->Pixels(2, 2), rouge) << l.langue << " " << tape;
      EXPECT_EQ(image_modifiee, 1) << l.langue;
    }
    // Yes replaces it.
    repondeur.ExpectSaveFile(autre.string());
    repondeur.ExpectMessage(l.titre, l.texte, IDYES);
    UserInput::ClickMenuItem(f().SauverSous1);
    EXPECT_EQ(lit_image(autre).Canvas()->Pixels(2, 2), jaune) << l.langue;
    EXPECT_EQ(image_modifiee, 0) << l.langue;
    fenetre.reset();
  }
}

TEST_F(GardeDessin, ANewNameIsTakenWithoutAQuestion) {
  demarre();
  dessine(jaune);
  repondeur.ExpectSaveFile((dossier / "neuf").string(), kBitmaps);
  UserInput::ClickMenuItem(f().SauverSous1);
  EXPECT_EQ(lit_image(dossier / "neuf.bmp").Canvas()->Pixels(2, 2), jaune);
}

TEST_F(GardeDessin, TurningThePhotoOfAChangedDrawingOffersToSaveItFirst) {
  const std::string gauche =
      "Etes vous sûre de vouloir faire tourner cette photo de 90° vers la gauche, cela peut prendre "
      "plusieurs secondes selon la taille du fichier?";
  // The drawing came from the photo: Yes saves it there, and the turn turns what was drawn.
  ecrit_image(annee() / "p.bmp", 30, 20, rouge);
  demarre();
  f().SpeedButton1305Click(nullptr);  // the photo page's refresh
  f().attend_vignettes();
  ASSERT_EQ(f().vignettes_photos.size(), 1u);
  f().double_clic_vignette(f().vignettes_photos[0]);
  ASSERT_EQ(fichier_du_dessin, (annee() / "p.bmp").string());
  dessine(jaune);
  repondeur.ExpectMessage("Photo-> p.bmp", gauche, IDYES);
  repondeur.ExpectMessage(question, IDYES);
  repondeur.ExpectMessage(question_photo(annee() / "p.bmp", 30, 20, 30, 20), IDYES);
  f().SpeedButton64Click(nullptr);
  TBitmap tournee = lit_image(annee() / "p.bmp");
  EXPECT_EQ(tournee.Width(), 20);
  EXPECT_EQ(tournee.Height(), 30);
  EXPECT_EQ(tournee.Canvas()->Pixels(3, 3), jaune);
  EXPECT_EQ(image_modifiee, 0);

  // Another drawing: a drawing kept unsaved stops the turn, the photo and the
  // drawing stay as they are; No gives the drawing up and the turn goes on.
  for (const Cas& c : cas_reponses) {
    if (c.reponse == Reponse::OuiEnregistre) continue;
    ecrit_image(annee() / "p.bmp", 30, 20, rouge);
    fenetre.reset();
    demarre();
    prepare_dessin(c.reponse);
    const auto photo = lit(annee() / "p.bmp");
    repondeur.ExpectMessage("Photo-> p.bmp", gauche, IDYES);
    repond(c.reponse);
    f().SpeedButton64Click(nullptr);
    verifie_dessin(c);
    if (c.garde) {
      EXPECT_EQ(lit(annee() / "p.bmp"), photo) << c.nom;
    } else {
      EXPECT_EQ(lit_image(annee() / "p.bmp").Width(), 20) << c.nom;
      EXPECT_EQ(f().Image1->Picture()->Width(), 20) << c.nom;
      EXPECT_EQ(projet_courant, "p.bmp") << c.nom;
    }
    EXPECT_TRUE(f().SpeedButton64->Enabled()) << c.nom;
    fs::remove_all(robe());
  }
}

// --- Sibling programs and the memory restart ---------------------------------

const std::string question_fermeture =
    "Pour économiser les ressources système de ce poste,\nle programme appelant doit être "
    "fermé pour libérer\nses ressources, voulez vous quitter ce programme\npour accéder au "
    "suivant ?";
const std::string alerte =
    "Plus de 50% de la mémoire vive disponible sur votre poste a été utilisée,Ostrel doit être "
    "initialisé afin de libérer la mémoire utilisée!\n";

class GardeDessinProgrammes : public GardeDessin {
 protected:
  void ecrit_prog(int slot, const std::string& ligne) {
    std::vector<std::uint8_t> r(2872, 0);
    std::memcpy(r.data() + 260 * slot, ligne.data(), ligne.size());
    ecrit(dossier / "prog.inf", r);
  }
};

TEST_F(GardeDessinProgrammes, ASiblingProgramStartsAfterTheSaveQuestionAndAKeptDrawingKeepsTheWindow) {
  for (const int fermer : {IDNO, IDYES}) {
    for (const Cas& c : cas_reponses) {
      ecrit_prog(2, "/bin/true");
      demarre();
      f().Show();
      lanceur.calls.clear();
      prepare_dessin(c.reponse);
      repondeur.ExpectMessage(question_fermeture, fermer);
      repond(c.reponse);
      f().CrationdeTissu1Click(f().CrationdeTissu1);
      const std::string quoi = std::string(c.nom) + (fermer == IDYES ? ", close" : ", stay");
      verifie_dessin(c);
      // The program starts in every case; only a drawing saved or given up lets the window close.
      ASSERT_EQ(lanceur.calls.size(), 1u) << quoi;
      EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{"/bin/true"})) << quoi;
      EXPECT_EQ(f().Visible(), fermer == IDNO || c.garde) << quoi;
      if (c.garde) {
        // The drawing is given up for the test's own close.
        image_modifiee = retouche_en_attente = 0;
      }
      fenetre.reset();
      fs::remove_all(robe());
    }
  }
}

TEST_F(GardeDessinProgrammes, TheMemoryRestartStartsNothingWhenTheCloseIsRefused) {
  ecrit_image(classeur() / "d.bmp", 20, 20, bleu);
  for (const Cas& c : cas_reponses) {
    demarre();
    lanceur.calls.clear();
    prepare_dessin(c.reponse);
    win32::SetMemoryStatusForTests([] { return std::uint64_t{100000000}; });
    repondeur.ExpectMessage("Message de Ostrel", alerte, IDOK);
    // The close asks about the drawing.
    repond(c.reponse);
    UserInput::ChooseRow(f().ListBox2, 1);
    verifie_dessin(c);
    if (c.garde) {
      EXPECT_TRUE(lanceur.calls.empty()) << c.nom;
      EXPECT_EQ(f().ListBox2->ItemIndex(), 0) << c.nom;
      image_modifiee = retouche_en_attente = 0;
    } else {
      ASSERT_EQ(lanceur.calls.size(), 1u) << c.nom;
      EXPECT_EQ(lanceur.calls[0].argv, (std::vector<std::string>{win32::OwnExecutable(), "--relance-memoire"}))
          << c.nom;
    }
    EXPECT_EQ(dossier_contenu, annee().string()) << c.nom;  // the workbook was not opened
    EXPECT_EQ(memoire_saturee, 0) << c.nom;
    win32::SetMemoryStatusForTests(nullptr);
    fenetre.reset();
    fs::remove_all(robe());
  }
}

TEST_F(GardeDessinProgrammes, AProgramStartedByTheRestartWarnsAndGoesOn) {
  ecrit_image(classeur() / "d.bmp", 20, 20, bleu);
  const std::vector<std::string> arguments = {"--relance-memoire"};
  win32::SetProgramArgumentsForTests(&arguments);
  demarre();
  listes_au_rappel[0] = 1;
  lanceur.calls.clear();
  win32::SetMemoryStatusForTests([] { return std::uint64_t{100000000}; });
  // Once when the workbook is opened, once before its photo is read.
  repondeur.ExpectMessage("Message de Ostrel", alerte, IDOK);
  repondeur.ExpectMessage("Message de Ostrel", alerte, IDOK);
  UserInput::ChooseRow(f().ListBox2, 1);
  f().attend_vignettes();
  EXPECT_TRUE(lanceur.calls.empty());
  EXPECT_EQ(dossier_contenu, classeur().string());
  EXPECT_EQ(memoire_saturee, 0);
  EXPECT_EQ(f().vignettes_photos.size(), 1u);
}

}  // namespace
