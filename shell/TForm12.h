#pragma once
// The help window: a browser on the help page of the topic in sujet_aide,
// in the interface language; loaded in the background when it is built.
#include "platform/browser/CppWebBrowser.h"
#include "platform/vcl/Vcl.h"

namespace ostrel {

class TForm12 : public TForm {
 public:
  explicit TForm12(TComponent* Owner);

  TCppWebBrowser* CppWebBrowser1 = nullptr;
  TEdit* Edit1 = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* Close1 = nullptr;

  void Close1Click(TObject* Sender);
};

extern TForm12* Form12;

}  // namespace ostrel
