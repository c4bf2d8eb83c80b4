// The layout of every window in each language, measured with the real font
// metrics: no caption is wider than its control, and no label lies over or
// under another control the user sees.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/UserInput.h"
#include "tests/shell/affichage/Fenetres.h"

using namespace ostrel;
using namespace ostrel_test;

namespace {

// Where the design puts a label over another control on purpose: the label,
// then the control it lies on.
const std::set<std::pair<std::string, std::string>> superpositions_voulues = {};

bool se_coupent(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::string rect(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + " " +
         std::to_string(r.Right - r.Left) + "x" + std::to_string(r.Bottom - r.Top) + ")";
}

class Releve {
 public:
  // The faults of the window as it shows now; with a `panneau`, only those
  // among the controls of that floating panel. Each is kept once.
  void operator()(const TCustomForm& f, const std::string& ou, const TControl* panneau = nullptr) {
    const std::vector<TControl*> vus = montres(f, panneau);
    ou_ = ou;
    for (TControl* c : vus) legende(c);
    for (TControl* l : vus)
      if (dynamic_cast<TLabel*>(l) && !l->Caption().empty()) etiquette(l, vus);
  }
  std::string liste() const {
    std::string s;
    for (const std::string& e : ordre_) s += "\n  " + e;
    return s;
  }
  bool vide() const { return ordre_.empty(); }

 private:
  void note(const std::string& s) {
    if (fautes_.insert(s).second) ordre_.push_back(s + "  [" + ou_ + "]");
  }
  // The caption fits its control, and the control its parent.
  void legende(TControl* c) {
    const TPoint besoin = WidgetProbe::CaptionExtent(c);
    const TRect g = WidgetProbe::Geometry(c);
    const std::string nom = c->Name() + " \"" + c->Caption() + "\"";
    if (besoin.x > g.Right - g.Left)
      note(nom + " needs " + std::to_string(besoin.x) + " px, has " + std::to_string(g.Right - g.Left));
    if (besoin.y > g.Bottom - g.Top)
      note(nom + " needs " + std::to_string(besoin.y) + " px of height, has " +
           std::to_string(g.Bottom - g.Top));
    if ((besoin.x > 0 || dynamic_cast<TLabel*>(c)) && !c->Caption().empty() && c->Parent()) {
      const TRect p = WidgetProbe::Geometry(c->Parent());
      if (g.Left < 0 || g.Top < 0 || g.Right > p.Right - p.Left || g.Bottom > p.Bottom - p.Top)
        note(nom + " " + rect(g) + " runs out of " + c->Parent()->Name() + " " +
             std::to_string(p.Right - p.Left) + "x" + std::to_string(p.Bottom - p.Top));
    }
  }
  // The label lies over or under no other control it is not on.
  void etiquette(TControl* l, const std::vector<TControl*>& vus) {
    const TRect a = WidgetProbe::WindowGeometry(l);
    for (TControl* c : vus) {
      if (c == l || ancetre(c, l) || dynamic_cast<TTabSheet*>(c)) continue;
      if (superpositions_voulues.count({l->Name(), c->Name()})) continue;
      const TRect b = WidgetProbe::WindowGeometry(c);
      if (!se_coupent(a, b)) continue;
      // A pair of labels is told once.
      if (dynamic_cast<TLabel*>(c) && !c->Caption().empty() && c->Name() < l->Name()) continue;
      note(l->Name() + " \"" + l->Caption() + "\" " + rect(a) + " overlaps " + c->Name() + " " +
           rect(b));
    }
  }

  std::string ou_;
  std::set<std::string> fautes_;
  std::vector<std::string> ordre_;
};

class MiseEnPage : public FenetresTest {
 protected:
  void verifie(TCustomForm& f, int langue) {
    Releve releve;
    chaque_vue(f, [&](const std::string& ou, const TControl* panneau) { releve(f, ou, panneau); });
    EXPECT_TRUE(releve.vide()) << f.Name() << " in " << noms_langues[langue] << ":" << releve.liste();
  }
};

TEST_F(MiseEnPage, TheInterfaceFontIsTheOneTheLayoutIsMeasuredWith) {
  EXPECT_EQ(WidgetProbe::InterfaceFontFamily(), "DejaVu Sans");
}

TEST_F(MiseEnPage, NoCaptionIsCutAndNoLabelOverlapsInTheMainWindow) {
  for (int langue : {0, 1, 2}) verifie(principale(langue), langue);
}

TEST_F(MiseEnPage, ALanguageChosenFromTheMenuLaysOutAsAtTheStart) {
  ostrel::TForm1& f = principale(0);
  const std::pair<TMenuItem*, int> choix[] = {
      {f.Anglais1, 1}, {f.Italien1, 2}, {f.Francais1, 0}, {f.Anglais1, 1}, {f.Francais1, 0}};
  for (const auto& [article, langue] : choix) {
    UserInput::ClickMenuItem(article);
    Application->ProcessMessages();
    verifie(f, langue);
  }
}

TEST_F(MiseEnPage, NoCaptionIsCutAndNoLabelOverlapsInTheOtherWindows) {
  for (int langue : {0, 1, 2}) {
    verifie(*fenetre<TForm2>(langue), langue);
    verifie(*fenetre<TForm7>(langue), langue);
    verifie(*fenetre<TForm13>(langue), langue);
  }
}

}  // namespace
