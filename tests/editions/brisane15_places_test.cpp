// The controls the earlier collection build places otherwise, after each
// language command, beside the main build's and the later build's places.
#include <gtest/gtest.h>

#include <string>

#include "editions/brisane/EditionBrisane.h"
#include "platform/vcl/MenuItem.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"
#include "tests/editions/Brisane15Test.h"

using namespace ostrel;

namespace {

int caracteres(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

class PlacesBrisane15 : public ostrel_test::Brisane15Test {
 protected:
  // The three commands as the menu runs them, each with its language.
  template <class Verifie>
  void apres_chaque_langue(TForm1& f, Verifie verifie) {
    const std::pair<TMenuItem*, int> commandes[] = {{f.Anglais1, 1}, {f.Francais1, 0}, {f.Italien1, 2}, {f.Anglais1, 1}};
    for (const auto& [menu, langue] : commandes) {
      menu->Click();
      SCOPED_TRACE(langue);
      verifie(langue);
    }
  }
};

TEST_F(PlacesBrisane15, RetraitFollowsTheAttachmentLineAndTheProjectNameMovesInEnglish) {
  TForm1& f = demarre15();
  auto* nom = controle<TControl>("Label69");
  auto* pieces = controle<TLabel>("Label119");
  apres_chaque_langue(f, [&](int langue) {
    EXPECT_EQ(f.SpeedButton39->Left(), 4 * caracteres(pieces->Caption()) + 159) << pieces->Caption();
    if (langue == 1) {
      EXPECT_EQ(nom->Left(), 52);
    }
  });
  // Characters, not bytes; also when the line changes before the next command.
  pieces->SetCaption("...");
  f.Francais1->Click();
  EXPECT_EQ(f.SpeedButton39->Left(), 171);
  pieces->SetCaption("Pièce jointe : 2 fichier (s)");
  f.Francais1->Click();
  EXPECT_EQ(f.SpeedButton39->Left(), 4 * 28 + 159);
  // A resize keeps it there: the row is this build's, not the main window's.
  f.SetWidth(f.Width() + 40);
  EXPECT_EQ(f.SpeedButton39->Left(), 4 * 28 + 159);
}

TEST_F(PlacesBrisane15, TheMainAndTheLaterBuildKeepTheirPlaces) {
  for (bool brisane : {false, true}) {
    SCOPED_TRACE(brisane ? "brisane" : "ostrel");
    TForm1& f = brisane ? demarre(edition_brisane()) : demarre();
    auto* nom = controle<TControl>("Label69");
    const int dessin = nom->Left();
    apres_chaque_langue(f, [&](int langue) {
      EXPECT_EQ(f.SpeedButton39->Left(), f.Memo4->Left() + f.Memo4->Width() - 80);
      EXPECT_EQ(nom->Left(), langue == 1 ? 52 : dessin);
    });
  }
}

}  // namespace
