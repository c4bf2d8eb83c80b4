// The main window's component tree: every component is created by one slice
// only; a second creation of a name, or a slice looking up a component that
// is not built yet, stops the building with the name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/vcl/Vcl.h"
#include "family/Ressource.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

namespace ostrel_test {
namespace {

std::string en_minuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The message of the logic error `faire` throws, or "" when it throws none.
std::string erreur_de(const std::function<void()>& faire) {
  try {
    faire();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

class RessourceFenetre : public FenetreTest {};

TEST_F(RessourceFenetre, AStartBuildsEveryNamedComponentOnce) {
  ostrel::TForm1* f = nullptr;
  const std::string erreur = erreur_de([&] { f = &demarre(); });
  ASSERT_EQ(erreur, "");
  // Names compare without regard to case, as FindComponent does.
  std::set<std::string> vus;
  for (int i = 0; i < f->ComponentCount(); ++i) {
    const std::string nom = f->Components(i)->Name();
    if (nom.empty()) continue;
    EXPECT_TRUE(vus.insert(en_minuscules(nom)).second) << nom << " is there twice";
  }
  // Components that several slices use, built once and found by all of them.
  for (const char* nom : {"Collection1", "Slectiondunecollection1", "Label69", "SpeedButton1820",
                          "SpeedButton104", "Fichiers2", "Nouveau2"})
    EXPECT_NE(f->FindComponent(nom), nullptr) << nom;
}

struct Cas {
  const char* genre;
  std::function<void(TForm&, const char*)> cree;
};

TEST(RessourceOutils, ASecondCreationOfANameFailsAndNamesIt) {
  const Cas cas[] = {
      {"control",
       [](TForm& fiche, const char* nom) { ostrel::cree<TLabel>(&fiche, &fiche, nom, 0, 0, 40, 13); }},
      {"tab sheet",
       [](TForm& fiche, const char* nom) {
         auto* pages = dynamic_cast<TPageControl*>(fiche.FindComponent("Pages"));
         ostrel::feuille(&fiche, pages, nom, "Page");
       }},
      {"menu item",
       [](TForm& fiche, const char* nom) {
         auto* menu = dynamic_cast<TMainMenu*>(fiche.FindComponent("Menu"));
         ostrel::article(&fiche, menu->Items(), nom, "Article");
       }},
      {"dialog",
       [](TForm& fiche, const char* nom) { ostrel::composant<TColorDialog>(&fiche, nom); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.genre);
    TForm fiche(nullptr);
    ostrel::cree<TPageControl>(&fiche, &fiche, "Pages", 0, 0, 200, 200);
    ostrel::composant<TMainMenu>(&fiche, "Menu");
    EXPECT_EQ(erreur_de([&] { c.cree(fiche, "Nom1"); }), "");
    const int avant = fiche.ComponentCount();
    // The same name in another case is the same name.
    EXPECT_EQ(erreur_de([&] { c.cree(fiche, "NOM1"); }), "component created twice: NOM1");
    EXPECT_EQ(fiche.ComponentCount(), avant);
  }
}

TEST(RessourceOutils, ALookUpFindsWhatIsBuiltAndFailsOnWhatIsNot) {
  TForm fiche(nullptr);
  auto* etiquette = ostrel::cree<TLabel>(&fiche, &fiche, "Label1", 0, 0, 40, 13);
  EXPECT_EQ(ostrel::trouve<TLabel>(&fiche, "Label1"), etiquette);
  EXPECT_EQ(ostrel::trouve<TControl>(&fiche, "label1"), etiquette);
  EXPECT_EQ(erreur_de([&] { ostrel::trouve<TLabel>(&fiche, "Label2"); }),
            "component not built yet: Label2");
  // A component of another kind under that name is not the one asked for.
  EXPECT_EQ(erreur_de([&] { ostrel::trouve<TSpeedButton>(&fiche, "Label1"); }),
            "component not built yet: Label1");
}

}  // namespace
}  // namespace ostrel_test
