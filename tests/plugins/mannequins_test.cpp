// The mannequin bank through the host: Man.bmp and the 284-byte record for
// each bank, the type filter, the picture libraries of our own.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "platform/vcl/ResourceBitmap.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Library.h"
#include "tests/plugins/DossierHote.h"
#include "tests/plugins/Hote.h"
#include "tests/plugins/Outils.h"
#include "tests/support/ScriptedResponder.h"

namespace {

// Runs the bank against a temporary folder. Helpers prepare the input files, then a test queues
// its dialog steps, calls the export and compares donnees.inf and Man.bmp with what Resultat and
// Modele build.
class Mannequins : public testing::Test {
 protected:
  DossierHote dossier;
  Hote hote{"libFerlin.so"};
  void SetUp() override { ASSERT_TRUE(hote.Charge()) << hote.Erreur(); }
  // Each picture gets a different pattern argument, 40 for the first name, 50 for the second and
  // so on, so the bytes of Man.bmp tell which one was saved.
  void Personnels(const std::vector<std::string>& noms) {
    dossier.Dossier("Mannequins");
    int i = 0;
    for (const std::string& n : noms) EcritMotif(dossier / ("Mannequins/" + n), 40 + 10 * i++, 90);
  }
  // The language is the first integer of a 40-byte record. It has to be written before the export
  // is called, since the texts are checked as soon as the dialog shows.
  void Langue(std::int32_t l) {
    auto r = Record(40);
    PoseEntier(r, 0, l);
    dossier.Ecrit("pstat7.000", r);
  }
  // Picture `numero` of one of our picture libraries, as the bank shows it.
  static TBitmap Modele(const char* bibliotheque, int numero) {
    // Keeps the library loaded for the whole function; the lookup below depends on it.
    Hote images(bibliotheque);
    EXPECT_TRUE(images.Charge()) << images.Erreur();
    // RTLD_NOLOAD returns a handle only if the library is already in the process, so this finds
    // the copy the host loaded and never brings in another. The handle still counts as a
    // reference, which dlclose gives back.
    void* module = ::dlopen((DossierBibliotheques() + "/" + bibliotheque).c_str(), RTLD_NOW | RTLD_NOLOAD);
    TBitmap b;
    LoadBitmapResource(&b, module, numero);
    ::dlclose(module);
    return b;
  }
  // Turns a picture into its saved bytes, so that one comparison covers size and pixels. The copy
  // is what gets saved, as the argument is const.
  static std::vector<std::uint8_t> Octets(const TBitmap& b) {
    std::vector<std::uint8_t> o;
    TBitmap(b).SaveToStream(o);
    return o;
  }
  // The 284-byte answer: model number at offset 0, bank at offset 4, file name at offset 20. The
  // other bytes stay as Record made them, so comparing whole records also checks that nothing else
  // was written.
  static std::vector<std::uint8_t> Resultat(std::int32_t numero, std::int32_t banque, const std::string& nom) {
    auto r = Record(284);
    PoseEntier(r, 0, numero);
    PoseEntier(r, 4, banque);
    PoseTexte(r, 20, nom);
    return r;
  }
  static void Clique(TCustomForm* f, const char* nom) { UserInput::Click(Composant<TControl>(f, nom)); }
  static std::string Texte_(TCustomForm* f, const char* nom) { return Composant<TControl>(f, nom)->Caption(); }
};

// The bank opens on Personnel, entry 2 of ComboBox1, with both files counted. Filter entry 1 keeps
// robe_150.bmp and drops jupe_210.bmp.
TEST_F(Mannequins, TheTypeFilterAndOkHandBackAPersonnelModel) {
  Personnels({"robe_150.bmp", "jupe_210.bmp"});
  ScriptedResponder script;
  script.ExpectShowModal("Form3", [](TCustomForm* f) {
    EXPECT_EQ(Composant<TComboBox>(f, "ComboBox1")->ItemIndex(), 2);
    EXPECT_EQ(Texte_(f, "Label4"), "2");
    UserInput::ChooseItem(Composant<TComboBox>(f, "ComboBox3"), 1);
    EXPECT_EQ(Texte_(f, "Label4"), "1");
    EXPECT_EQ(Texte_(f, "Label2"), "robe_150.bmp");
    Clique(f, "SpeedButton2");
  });
  ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
  // The number handed back, 150, is the one that ends the file name.
  EXPECT_EQ(dossier.Lit("donnees.inf"), Resultat(150, 2, "robe_150.bmp"));
  TBitmap attendu;
  // 40 is the pattern of the first name given to Personnels; jupe_210.bmp would have 50.
  DessineMotif(attendu, 40, 90);
  EXPECT_EQ(Octets(LitImage(dossier / "Man.bmp")), Octets(attendu));
}

// A damaged picture listed first is said and left out; the bank opens on the next one.
TEST_F(Mannequins, AnUnreadablePictureIsSaidAndLeftOutAndTheBankOpens) {
  Personnels({"robe_150.bmp"});
  // The file has the two letters that begin a bitmap and nothing valid after them, so it is listed
  // by its name but fails when read.
  dossier.Ecrit("Mannequins/a_110.bmp", {'B', 'M', 'x', 'x'});
  ScriptedResponder script;
  // Queued ahead of the form because the message comes while the bank is opening. Messages raised
  // from inside the dialog are queued after it.
  script.ExpectMessage("Cette image des mannequins ne peut pas être lue ; elle est laissée de côté :\na_110.bmp",
                       IDOK);
  script.ExpectShowModal("Form3", [](TCustomForm* f) {
    EXPECT_EQ(Texte_(f, "Label4"), "1");
    EXPECT_EQ(Texte_(f, "Label2"), "robe_150.bmp");
    Clique(f, "SpeedButton2");
  });
  ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
  EXPECT_EQ(dossier.Lit("donnees.inf"), Resultat(150, 2, "robe_150.bmp"));
}

// The arrows go round in both directions: back from model 1 gives 18, "Garçon Profil1", and
// forward from 18 gives 1. Two more steps reach model 3, the number written to the record.
TEST_F(Mannequins, ClassiqueWrapsAroundItsEighteenModelsAndOkSavesTheOneShown) {
  Personnels({"robe_150.bmp"});
  ScriptedResponder script;
  script.ExpectShowModal("Form3", [](TCustomForm* f) {
    UserInput::ChooseItem(Composant<TComboBox>(f, "ComboBox1"), 0);
    EXPECT_EQ(Texte_(f, "Label2"), "Homme Face1");
    EXPECT_EQ(Texte_(f, "Label4"), "18");
    auto* fleches = Composant<TUpDown>(f, "UpDown1");
    UserInput::ClickArrow(fleches, btPrev);
    EXPECT_EQ(Texte_(f, "Label2"), "Garçon Profil1");
    UserInput::ClickArrow(fleches, btNext);
    EXPECT_EQ(Texte_(f, "Label2"), "Homme Face1");
    UserInput::ClickArrow(fleches, btNext);
    UserInput::ClickArrow(fleches, btNext);
    EXPECT_EQ(Texte_(f, "Label2"), "Homme Face2");
    // This choice changes the library the saved picture comes from: the checks below find model 3
    // of libsardoun1.so, not of libtolbec.so.
    UserInput::Click(Composant<TControl>(f, "RadioButton6"));  // Plein
    Clique(f, "SpeedButton2");
  });
  ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
  // The name of the Personnel picture shown at opening stays in its slot.
  EXPECT_EQ(dossier.Lit("donnees.inf"), Resultat(3, 0, "robe_150.bmp"));
  const TBitmap man = LitImage(dossier / "Man.bmp");
  EXPECT_EQ(Octets(man), Octets(Modele("libsardoun1.so", 3)));
  // Without this check the previous one would also pass if both libraries held the same picture.
  EXPECT_NE(Octets(man), Octets(Modele("libtolbec.so", 3)));
}

// Unlike Classique, the lower end does not wrap: back from 1 stays on 1, while forward from 2
// returns to 1.
TEST_F(Mannequins, ModernReachesOnlyItsTwoModels) {
  ScriptedResponder script;
  script.ExpectShowModal("Form3", [](TCustomForm* f) {
    UserInput::ChooseItem(Composant<TComboBox>(f, "ComboBox1"), 1);
    EXPECT_EQ(Texte_(f, "Label4"), "2");
    auto* fleches = Composant<TUpDown>(f, "UpDown1");
    UserInput::ClickArrow(fleches, btPrev);  // down from 1 stays on 1
    EXPECT_EQ(Texte_(f, "Label2"), "Homme Face");
    UserInput::ClickArrow(fleches, btNext);
    EXPECT_EQ(Texte_(f, "Label2"), "Femme Face");
    UserInput::ClickArrow(fleches, btNext);  // up from 2 returns to 1
    EXPECT_EQ(Texte_(f, "Label2"), "Homme Face");
    UserInput::ClickArrow(fleches, btNext);
    Clique(f, "SpeedButton2");
  });
  ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
  // The second model is written as 42 with bank 1, though its picture is number 2 in its library.
  // The name is empty because no Personnel picture was ever shown.
  EXPECT_EQ(dossier.Lit("donnees.inf"), Resultat(42, 1, ""));
  EXPECT_EQ(Octets(LitImage(dossier / "Man.bmp")), Octets(Modele("libsardoun3.so", 2)));
}

// A first run ended by OK sets the state that both ways of cancelling must keep.
TEST_F(Mannequins, AnnulAndTheCloseBoxWriteZeroAndKeepTheLastOk) {
  ScriptedResponder ok;
  ok.ExpectShowModal("Form3", [](TCustomForm* f) {
    UserInput::ChooseItem(Composant<TComboBox>(f, "ComboBox1"), 1);
    Clique(f, "SpeedButton2");
  });
  ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
  const auto man = dossier.Lit("Man.bmp");
  for (bool boite : {false, true}) {
    ScriptedResponder script;
    script.ExpectShowModal("Form3", [&](TCustomForm* f) {
      // The bank is changed before cancelling, yet the record below still has bank 1 from the last
      // OK: only the model number goes to 0.
      UserInput::ChooseItem(Composant<TComboBox>(f, "ComboBox1"), 0);
      if (boite)
        UserInput::CloseBox(f);
      else
        Clique(f, "SpeedButton1");
    });
    ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
    EXPECT_EQ(dossier.Lit("donnees.inf"), Resultat(0, 1, "")) << boite;
    // Man.bmp must stay byte for byte the one saved by the last OK.
    EXPECT_EQ(dossier.Lit("Man.bmp"), man);
  }
}

TEST_F(Mannequins, ANameNotEndingInANumberIsReportedAndTheDialogStays) {
  // Only x_7.bmp is listed. Man.bmp, in either case of its letters, and prov.bmp are working files
  // and are left out.
  Personnels({"x_7.bmp", "Man.BMP", "man.bmp", "prov.bmp"});
  ScriptedResponder script;
  script.ExpectShowModal("Form3", [](TCustomForm* f) {
    // Neither the tile nor the result is offered.
    EXPECT_EQ(Texte_(f, "Label4"), "1");
    UserInput::ChooseItem(Composant<TComboBox>(f, "ComboBox3"), 1);  // type 7 is no man's
    EXPECT_EQ(Texte_(f, "Label4"), "0");
    EXPECT_FALSE(Composant<TControl>(f, "SpeedButton2")->Enabled());
    UserInput::ChooseItem(Composant<TComboBox>(f, "ComboBox3"), 0);
    // The name fails at OK, not when it is shown. The dialog stays open after the error, which is
    // why the next step can still press SpeedButton1.
    Clique(f, "SpeedButton2");
    Clique(f, "SpeedButton1");
  });
  script.Expect({{DialogKind::Exception}, std::nullopt, std::nullopt, {IDOK}, nullptr});
  ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
  EXPECT_EQ(Entier(dossier.Lit("donnees.inf"), 0), 0);
  EXPECT_EQ(script.Pending(), 0u);
}

// With no Personnel picture there is nothing to hand back, so OK is disabled, but the view is not
// left blank: it shows the first Classique model.
TEST_F(Mannequins, AnEmptyFolderShowsClassiqueOneWithOkDisabled) {
  ScriptedResponder script;
  script.ExpectShowModal("Form3", [](TCustomForm* f) {
    EXPECT_EQ(Texte_(f, "Label4"), "0");
    EXPECT_FALSE(Composant<TControl>(f, "SpeedButton2")->Enabled());
    TBitmap vue(*Composant<TImage>(f, "Image1")->Picture()->Bitmap());
    EXPECT_EQ(Octets(vue), Octets(Modele("libtolbec.so", 1)));
    Clique(f, "SpeedButton1");
  });
  ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
  // The language file did not exist before; opening the bank creates it with a default 40-byte
  // record.
  EXPECT_EQ(dossier.Lit("pstat7.000"), Record(40));
}

// Language 7 is not a known one and shows the texts designed into the form, which differ from the
// French of language 0: "Models" against "Modeles". Language 3 has its own title but keeps the
// designed filter text.
TEST_F(Mannequins, TextsInFourLanguages) {
  struct Cas {
    int langue;
    const char *titre, *annul, *filtre;
  };
  for (const Cas& c : {Cas{0, "Banque des Modeles", "Annul", "Tous les Projets"},
                       Cas{1, " Bank of the Models ", "Cancel", "All Projects"},
                       Cas{2, "Banca di Modelli", " Annul ", " Tutti i Progetti "},
                       Cas{3, "Banco de Modelos", "Cancelación", "Tous les types"},
                       Cas{7, "Banque des Models", "Annul", "Tous les types"}}) {
    Langue(c.langue);
    ScriptedResponder script;
    script.ExpectShowModal("Form3", [&](TCustomForm* f) {
      EXPECT_EQ(f->Caption(), c.titre);
      EXPECT_EQ(Texte_(f, "SpeedButton1"), c.annul);
      // Entry 0 of the filter is the one that keeps every type.
      EXPECT_EQ(Composant<TComboBox>(f, "ComboBox3")->Items()->Strings(0), c.filtre);
      Clique(f, "SpeedButton1");
    });
    ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
  }
}

TEST_F(Mannequins, NamesGoBackInTheWesternCodePageAndOneItCannotHoldIsRefused) {
  const std::string accent = "robe_été_150.bmp";
  // The three escaped bytes are one character in UTF-8, and Windows-1252 has no place for it.
  const std::string hors = "kimono_\xe7\xb5\xb9_320.bmp";
  Personnels({accent, hors});
  ScriptedResponder script;
  script.ExpectShowModal("Form3", [&](TCustomForm* f) {
    auto* filtre = Composant<TComboBox>(f, "ComboBox3");
    UserInput::ChooseItem(filtre, 3);  // the child's model only
    EXPECT_EQ(Texte_(f, "Label2"), hors);  // kept whole
    // This OK is refused with the message queued below and leaves the dialog open, so the next
    // steps can choose another model.
    Clique(f, "SpeedButton2");
    UserInput::ChooseItem(filtre, 1);
    EXPECT_EQ(Texte_(f, "Label2"), accent);
    Clique(f, "SpeedButton2");
  });
  script.ExpectMessage("Information de Ostrel",
                       "Le nom de ce mannequin ne peut pas être rendu au programme de dessin :\n" + hors, IDOK);
  ASSERT_TRUE(hote.Appelle("Donemannequin", dossier.racine));
  // Each é, two bytes in UTF-8, goes back as the single byte E9. The escapes end where they should
  // because neither "t" nor "_" is a hexadecimal digit.
  EXPECT_EQ(dossier.Lit("donnees.inf"), Resultat(150, 2, "robe_\xe9t\xe9_150.bmp"));
}

// Pictures are numbered from 1 without gaps, and the number just after the last must throw instead
// of giving an empty bitmap.
TEST(ImagesMannequins, EachLibraryExportsNumberedBitmapsOfOurOwn) {
  struct Cas {
    const char* bibliotheque;
    int nombre;
  };
  for (const Cas& c : {Cas{"libtolbec.so", 18}, Cas{"libsardoun1.so", 18}, Cas{"libsardoun3.so", 2}}) {
    // RTLD_LOCAL keeps each library's symbols to itself; they all export the same name, and dlsym
    // must find the one of this module.
    void* module = ::dlopen((DossierBibliotheques() + "/" + c.bibliotheque).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << c.bibliotheque;
    EXPECT_NE(::dlsym(module, kBitmapExport), nullptr);
    for (int n = 1; n <= c.nombre; ++n) {
      TBitmap b;
      LoadBitmapResource(&b, module, n);
      EXPECT_EQ(b.Width(), 200);
      EXPECT_EQ(b.Height(), 450);
    }
    TBitmap absent;
    EXPECT_THROW(LoadBitmapResource(&absent, module, c.nombre + 1), EInvalidGraphic);
    ::dlclose(module);
  }
}

TEST(ImagesMannequins, PictureLibrariesAreLoadedFromThePlugInsFolderOnly) {
  DossierHote dossier;
  // A library of the same name in the host's folder is never taken.
  dossier.Ecrit("libtolbec.so", {'n', 'o', 't', ' ', 'E', 'L', 'F'});
  // A second decoy under the Windows name, in case the name is looked up before it is turned into
  // a library file name.
  dossier.Ecrit("tolbec.dll", {'M', 'Z'});
  // Makes the folder of decoys the current one, so a search there would find them and fail the
  // test.
  std::filesystem::current_path(dossier.racine);
  Hote ferlin("libFerlin.so");
  void* dans_ferlin = ferlin.Export("Donemannequin");
  ASSERT_NE(dans_ferlin, nullptr);
  EXPECT_EQ(win32::ModuleFolder(dans_ferlin), DossierBibliotheques());
  // The second argument is an address inside the plug-in. It tells which module is asking, and the
  // picture library is searched for beside that module.
  win32::HMODULE images = win32::LoadLibrary("tolbec.dll", dans_ferlin);
  ASSERT_NE(images, nullptr);
  TBitmap b;
  LoadBitmapResource(&b, images, 1);
  EXPECT_EQ(b.Width(), 200);
  win32::FreeLibrary(images);
  // Beside the test program there is none, whatever the current folder holds.
  static const char ici = 0;
  EXPECT_EQ(win32::LoadLibrary("tolbec.dll", &ici), nullptr);
  // The name gets "lib" in front and ".so" in place of the extension, whatever the case of the
  // extension. The case of the name itself is kept.
  EXPECT_EQ(win32::LibraryFileName("SARDOUN1.DLL"), "libSARDOUN1.so");
}

}  // namespace
