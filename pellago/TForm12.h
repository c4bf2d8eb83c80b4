#pragma once
// The library's own help window: a browser on the help page of its topic.
#include "platform/browser/CppWebBrowser.h"
#include "platform/vcl/Vcl.h"
#include "pellago/Etat.h"

namespace lib_pellago {

class TForm12 : public TForm {
 public:
  TForm12(TComponent* Owner, const EtatPellago& e);
  TCppWebBrowser* CppWebBrowser1 = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* Close1 = nullptr;
};

}  // namespace lib_pellago
