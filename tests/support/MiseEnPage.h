#pragma once
// The layout of a window as the user sees it, measured with the real font
// metrics: every caption inside its control, every captioned control inside
// its parent, and no label over or under another control. The views walked:
// the window as it opens, each page of each page control, each floating panel.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"

namespace ostrel_test {

// The components of a form of a given class, in the order of creation.
template <class T>
std::vector<T*> composants(const TComponent& f) {
  std::vector<T*> out;
  for (int i = 0; i < f.ComponentCount(); ++i)
    if (auto* c = dynamic_cast<T*>(f.Components(i))) out.push_back(c);
  return out;
}

inline TTabSheet* feuille_englobante(const TControl* c) {
  for (TWinControl* p = c->Parent(); p; p = p->Parent())
    if (auto* s = dynamic_cast<TTabSheet*>(p)) return s;
  return nullptr;
}

// Shows the page and the pages that hold it.
inline void montre_page(TTabSheet* page) {
  for (TTabSheet* s = page; s; s = feuille_englobante(s))
    if (s->PageControl()) s->PageControl()->SetActivePage(s);
  Application->ProcessMessages();
}

inline bool ancetre(const TControl* parent, const TControl* c) {
  for (const TControl* p = c->Parent(); p; p = p->Parent())
    if (p == parent) return true;
  return false;
}

// The floating panels and windows: hidden by design, shown by their commands
// over the page that holds them.
inline std::vector<TWinControl*> flottants(const TCustomForm& f) {
  std::vector<TWinControl*> out;
  for (TWinControl* c : composants<TWinControl>(f))
    if (!c->Visible() && (dynamic_cast<TPanel*>(c) || dynamic_cast<TPageControl*>(c)))
      out.push_back(c);
  return out;
}

// What a view shows: the whole window, or one floating panel over it.
using Regard = std::function<void(const std::string& ou, const TControl* panneau)>;

// Runs `regarde` for the window as it opens, once per page, then for each
// floating panel shown on its page (once per page of a floating page control).
inline void chaque_vue(TCustomForm& f, const Regard& regarde) {
  Application->ProcessMessages();
  regarde("à l'ouverture", nullptr);
  for (TTabSheet* page : composants<TTabSheet>(f)) {
    if (!page->TabVisible() || !page->PageControl()) continue;
    montre_page(page);
    regarde("page " + page->Name(), nullptr);
  }
  for (TWinControl* panneau : flottants(f)) {
    if (TTabSheet* page = feuille_englobante(panneau)) montre_page(page);
    panneau->SetVisible(true);
    Application->ProcessMessages();
    regarde(panneau->Name(), panneau);
    for (TTabSheet* page : composants<TTabSheet>(f))
      if (ancetre(panneau, page)) {
        montre_page(page);
        regarde(panneau->Name() + " page " + page->Name(), panneau);
      }
    panneau->SetVisible(false);
  }
}

// The controls a view shows.
inline std::vector<TControl*> montres(const TCustomForm& f, const TControl* panneau) {
  std::vector<TControl*> out;
  for (TControl* c : composants<TControl>(f))
    if (WidgetProbe::OnScreen(c) && (!panneau || ancetre(panneau, c))) out.push_back(c);
  return out;
}

// Where the design puts a label over another control on purpose: the label,
// then the control it lies on.
inline const std::set<std::pair<std::string, std::string>> superpositions_voulues = {};

inline bool se_coupent(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

inline std::string rect(const TRect& r) {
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

// The faults of every view of the window, empty when there are none.
inline std::string fautes_de_mise_en_page(TCustomForm& f) {
  Releve releve;
  chaque_vue(f, [&](const std::string& ou, const TControl* panneau) { releve(f, ou, panneau); });
  return releve.liste();
}

// Chooses each language of the window's menu ("Franais1", "Anglais1",
// "Italien1", as the family's windows name them) and checks every view.
inline void verifie_chaque_langue_du_menu(TCustomForm& f) {
  for (const char* article : {"Franais1", "Anglais1", "Italien1"}) {
    auto* choix = dynamic_cast<TMenuItem*>(f.FindComponent(article));
    ASSERT_NE(choix, nullptr) << article;
    UserInput::ClickMenuItem(choix);
    const std::string fautes = fautes_de_mise_en_page(f);
    EXPECT_TRUE(fautes.empty()) << f.Name() << " after " << article << ":" << fautes;
  }
}

}  // namespace ostrel_test
