#pragma once
// The library's help window: a browser on the collection help page of its topic.
#include "platform/browser/CppWebBrowser.h"
#include "platform/vcl/Vcl.h"
#include "quindel/Etat.h"

namespace lib_quindel {

class TForm12 : public TForm {
 public:
  TForm12(TComponent* Owner, const EtatQuindel& e);
  TCppWebBrowser* CppWebBrowser1 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
};

// The page of a topic: 1 the page itself, 2 collection import, 3 collection export.
std::string adresse_aide(std::int32_t langue, std::int32_t sujet);

}  // namespace lib_quindel
