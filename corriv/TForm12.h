#pragma once
// The mail tool's help window: the help page of its topic in the interface language.
#include "platform/browser/CppWebBrowser.h"
#include "platform/vcl/Vcl.h"

namespace corriv {

class TForm12 : public TForm {
 public:
  TForm12(TComponent* Owner, int langue, int sujet);

  TCppWebBrowser* CppWebBrowser1 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;

  void SpeedButton1Click(TObject* Sender);
};

}  // namespace corriv
