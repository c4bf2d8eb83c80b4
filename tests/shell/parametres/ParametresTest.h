#pragma once
// The settings window opened from Outils > "Paramètres" in a real program folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/vcl/UserInput.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/WidgetProbe.h"
#include "shell/TForm1.h"
#include "shell/TForm2.h"
#include "tests/support/FenetreTest.h"

namespace ostrel_test {

class ParametresTest : public FenetreTest {
 protected:
  // Opens the window from the menu; `fn` acts on it while it is shown.
  void ouvre(ostrel::TForm1& f, std::function<void(ostrel::TForm2&)> fn) {
    repondeur.ExpectShowModal("Form2", [fn](TCustomForm* vue) {
      auto* p = dynamic_cast<ostrel::TForm2*>(vue);
      ASSERT_NE(p, nullptr);
      fn(*p);
    });
    auto* item = dynamic_cast<TMenuItem*>(f.FindComponent("Paramtre1"));
    ASSERT_NE(item, nullptr);
    item->Click();
  }
  template <class T>
  static T* c(TComponent& p, const char* nom) {
    auto* x = dynamic_cast<T*>(p.FindComponent(nom));
    EXPECT_NE(x, nullptr) << nom;
    return x;
  }
  static void clique(TComponent& p, const char* nom) { UserInput::Click(c<TSpeedButton>(p, nom)); }
  std::string dossier_config() const { return (racine / "config" / "ostrel").string(); }
};

}  // namespace ostrel_test
