// The main window's controls as the user sees them at the sizes of common
// screens: two controls apart in the designed window stay apart, and a control
// inside its page stays inside, on every page and in every language.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "shell/Globales.h"
#include "tests/support/FenetreTest.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

bool se_coupent(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool dedans(const TRect& r, const TControl& parent) {
  return r.Left >= 0 && r.Top >= 0 && r.Right <= parent.ClientWidth() &&
         r.Bottom <= parent.ClientHeight();
}

// Every placed control the window shows (or shows with its page), by name.
std::vector<TControl*> places(TForm1& f) {
  std::vector<TControl*> v;
  for (int i = 0; i < f.ComponentCount(); ++i) {
    auto* c = dynamic_cast<TControl*>(f.Components(i));
    if (!c || !c->Parent() || c->Align() != alNone || c->Name().empty()) continue;
    bool vu = true;
    for (const TControl* p = c; p && p != &f; p = p->Parent())
      if (!dynamic_cast<const TTabSheet*>(p) && !p->Visible()) vu = false;
    if (vu && c->Width() > 0 && c->Height() > 0) v.push_back(c);
  }
  return v;
}

struct Releve {
  std::set<std::pair<std::string, std::string>> couples;  // overlapping siblings
  std::set<std::string> dehors;                            // outside their parent
};

Releve releve(TForm1& f) {
  Releve r;
  const std::vector<TControl*> v = places(f);
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!dedans(v[i]->BoundsRect(), *v[i]->Parent())) r.dehors.insert(v[i]->Name());
    for (std::size_t j = i + 1; j < v.size(); ++j)
      if (v[i]->Parent() == v[j]->Parent() && se_coupent(v[i]->BoundsRect(), v[j]->BoundsRect())) {
        std::string a = v[i]->Name(), b = v[j]->Name();
        if (b < a) std::swap(a, b);
        r.couples.insert({a, b});
      }
  }
  return r;
}

class Chevauchements : public FenetreTest {
 protected:
  // The window at outer width `largeur` with its photo box `h` high: the designed window.
  void taille_dessin(TForm1& f) {
    f.SetBounds(0, 0, 1018, f.Height());
    const int reste = f.Height() - f.ScrollBox5->Height();
    f.SetBounds(0, 0, 1018, 621 + reste);
  }
};

TEST_F(Chevauchements, ControlsApartInTheDesignStayApartFromTheSmallestWindowToFullHd) {
  TForm1& f = demarre();
  f.Show();
  for (const auto& [langue, clic] : std::vector<std::pair<int, void (TForm1::*)(TObject*)>>{
           {0, &TForm1::Francais1Click}, {1, &TForm1::Anglais1Click}, {2, &TForm1::Italien1Click}}) {
    (f.*clic)(nullptr);
    ASSERT_EQ(langue_interface, langue);
    taille_dessin(f);
    const Releve dessin = releve(f);
    struct Taille {
      int largeur, hauteur;
      const char* nom;
    };
    for (const Taille t : {Taille{200, 200, "minimum"}, Taille{1024, 735, "start"},
                           Taille{1280, 740, "1280x800"}, Taille{1366, 708, "1366x768"},
                           Taille{1920, 1020, "1920x1080"}}) {
      f.SetBounds(0, 0, t.largeur, t.hauteur);
      const Releve r = releve(f);
      const std::string ou = std::string(t.nom) + " language " + std::to_string(langue);
      for (const auto& c : r.couples)
        EXPECT_TRUE(dessin.couples.count(c)) << c.first << " covers " << c.second << " at " << ou;
      for (const std::string& n : r.dehors)
        EXPECT_TRUE(dessin.dehors.count(n)) << n << " leaves its parent at " << ou;
    }
  }
}

TEST_F(Chevauchements, TheArchiveDatesStayBesideTheirLabelsInEveryLanguageAndSize) {
  TForm1& f = demarre();
  f.Show();
  auto* cree = dynamic_cast<TControl*>(f.FindComponent("Label114"));
  auto* date = dynamic_cast<TControl*>(f.FindComponent("Label117"));
  auto* cree_contenu = dynamic_cast<TControl*>(f.FindComponent("Label115"));
  auto* date_contenu = dynamic_cast<TControl*>(f.FindComponent("Label116"));
  ASSERT_TRUE(cree && date && cree_contenu && date_contenu);
  // The language table's places, as the designed window has them.
  const int ecart_dessin[] = {479 - 400, 500 - 400, 484 - 400};
  for (const auto& [langue, clic] : std::vector<std::pair<int, void (TForm1::*)(TObject*)>>{
           {0, &TForm1::Francais1Click}, {1, &TForm1::Anglais1Click}, {2, &TForm1::Italien1Click}}) {
    for (const TPoint t : {TPoint{1920, 1020}, TPoint{1280, 740}}) {
      f.SetBounds(0, 0, t.x, t.y);
      // The switch at this size, then a resize: the dates follow their labels both ways.
      (f.*clic)(nullptr);
      const std::string ou = std::to_string(t.x) + " language " + std::to_string(langue);
      EXPECT_EQ(date->Left() - cree->Left(), ecart_dessin[langue]) << ou;
      EXPECT_EQ(date_contenu->Left() - cree_contenu->Left(), ecart_dessin[langue]) << ou;
      f.SetBounds(0, 0, t.x - 100, t.y);
      EXPECT_EQ(date->Left() - cree->Left(), ecart_dessin[langue]) << ou << " narrower";
    }
  }
}

}  // namespace
