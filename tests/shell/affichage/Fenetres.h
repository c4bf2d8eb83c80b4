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

// Runs `regarde` once for the window as it opens, then once per page.
inline void chaque_page(TCustomForm& f, const std::function<void(const std::string&)>& regarde) {
  Application->ProcessMessages();
  regarde("à l'ouverture");
  for (TTabSheet* page : composants<TTabSheet>(f)) {
    if (!page->TabVisible() || !page->PageControl()) continue;
    montre_page(page);
    regarde("page " + page->Name());
  }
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
