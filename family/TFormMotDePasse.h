#pragma once
// The input box of a new password after a refused login: like the password
// field, it masks what is typed. The mail tool and the collection edition ask with it.
#include <string>

#include "platform/vcl/Vcl.h"

namespace ostrel {

class TFormMotDePasse : public TForm {
 public:
  TFormMotDePasse(TComponent* Owner, const std::string& titre, const std::string& invite);

  TLabel* Label1 = nullptr;
  TEdit* Edit1 = nullptr;
  TButton *Button1 = nullptr, *Button2 = nullptr;

  // False when cancelled; `valeur` then keeps what it held.
  static bool demande(const std::string& titre, const std::string& invite, std::string& valeur);
};

}  // namespace ostrel
