// Aide > "Démo vidéo": the demonstration page of the web site, after the
// changed drawing is offered for saving.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "editor/EtatEditeur.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;

namespace {

class DemoVideo : public ostrel_test::FenetreTest {
 protected:
  void TearDown() override {
    ::unsetenv("OSTREL_SITE_WEB");
    FenetreTest::TearDown();
  }
  std::vector<std::vector<std::string>> lancements() const {
    std::vector<std::vector<std::string>> v;
    for (const auto& c : lanceur.calls) v.push_back(c.argv);
    return v;
  }
};

TEST_F(DemoVideo, TheMenuOpensTheDemonstrationPageOfTheWebSite) {
  TForm1& f = demarre();
  auto* article = dynamic_cast<TMenuItem*>(f.FindComponent("Dmovido1"));
  ASSERT_NE(article, nullptr);
  lanceur.calls.clear();
  UserInput::ClickMenuItem(article);
  ::setenv("OSTREL_SITE_WEB", "http://atelier.test/", 1);
  // A changed drawing is offered for saving first; the page opens all the same.
  image_modifiee = 1;
  repondeur.ExpectMessage("Message de Ostrel", "Le dessin en cours a été modifié.\nVoulez vous l'enregistrer ?\n",
                          IDNO);
  UserInput::ClickMenuItem(article);
  EXPECT_EQ(lancements(), (std::vector<std::vector<std::string>>{
                              {"xdg-open", "https://www.velmora.example/demo_video.php"},
                              {"xdg-open", "http://atelier.test/demo_video.php"}}));
  EXPECT_EQ(image_modifiee, 0);
}

}  // namespace
