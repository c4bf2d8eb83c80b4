#pragma once
// What the display tests walk: the program's windows, built and shown in one
// of the three languages, and every state of their pages (each page of each
// page control shown in turn, with the pages that hold it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "shell/Globales.h"
#include "shell/TForm13.h"
#include "shell/TForm2.h"
#include "shell/TForm7.h"
#include "tests/shell/langues/LanguesTest.h"

namespace ostrel_test {

inline const char* const noms_langues[3] = {"français", "anglais", "italien"};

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

class FenetresTest : public LanguesTest {
 protected:
  // The main window started in `langue`, shown.
  ostrel::TForm1& principale(int langue) {
    ostrel::TForm1& f = demarre_en(langue);
    f.Show();
    Application->ProcessMessages();
    return f;
  }
  // A window built after the main one, in the interface language, shown.
  template <class T>
  std::unique_ptr<T> fenetre(int langue) {
    ostrel::langue_interface = langue;
    std::unique_ptr<T> f(NewForm<T>(Application));
    f->Show();
    Application->ProcessMessages();
    return f;
  }
};

}  // namespace ostrel_test
