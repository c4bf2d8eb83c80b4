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
#include "tests/support/MiseEnPage.h"

namespace ostrel_test {

inline const char* const noms_langues[3] = {"français", "anglais", "italien"};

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
