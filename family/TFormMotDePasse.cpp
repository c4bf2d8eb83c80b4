/*
 * Builds a small modal dialog with a masked edit box and runs it from a static function. The
 * dialog lives on that function's stack, so the typed text is copied out before it returns.
 */
#include "family/TFormMotDePasse.h"

#include "family/Ressource.h"

namespace ostrel {

TFormMotDePasse::TFormMotDePasse(TComponent* Owner, const std::string& titre, const std::string& invite)
    : TForm(Owner) {
  TFormResourceGuard building(this);
  SetName("FormMotDePasse");
  SetCaption(titre);
  SetClientSize(360, 120);
  SetPosition(poScreenCenter);
  Label1 = cree<TLabel>(this, this, "Label1", 12, 12, 336, 20);
  Label1->SetCaption(invite);
  Edit1 = cree<TEdit>(this, this, "Edit1", 12, 40, 336, 24);
  Edit1->SetPasswordChar('*');
  Button1 = cree<TButton>(this, this, "Button1", 172, 80, 84, 28);
  Button1->SetCaption("OK");
  // A modal result on a button ends ShowModal with that value, so no click handler is needed.
  Button1->SetModalResult(mrOk);
  Button2 = cree<TButton>(this, this, "Button2", 264, 80, 84, 28);
  Button2->SetCaption("Cancel");
  Button2->SetModalResult(mrCancel);
}

bool TFormMotDePasse::demande(const std::string& titre, const std::string& invite, std::string& valeur) {
  TFormMotDePasse boite(Application, titre, invite);
  // Closing the window by its frame also counts as a cancel; OK on an empty box returns true with
  // an empty `valeur`.
  if (boite.ShowModal() != mrOk) return false;
  valeur = boite.Edit1->Text();
  return true;
}

}  // namespace ostrel
