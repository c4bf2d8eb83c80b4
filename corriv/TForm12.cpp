/*
 * Builds a help window in code: a browser above a button that closes the form, with the page
 * chosen from the language and topic given at construction.
 */
#include "corriv/TForm12.h"

#include "corriv/Fournisseurs.h"
#include "family/Ressource.h"

namespace corriv {

using ostrel::cree;

TForm12::TForm12(TComponent* Owner, int langue, int sujet) : TForm(Owner) {
  {
    TFormResourceGuard building(this);
    SetName("Form12");
    SetCaption("Aide");
    SetClientSize(447, 406);
    SetPosition(poScreenCenter);
    SetBorderIcons(0);
    CppWebBrowser1 = cree<TCppWebBrowser>(this, this, "CppWebBrowser1", 8, 8, 430, 329);
    SpeedButton1 = cree<TSpeedButton>(this, this, "SpeedButton1", 176, 352, 97, 33);
    SpeedButton1->SetCaption("Close");
    SpeedButton1->SetFlat(true);
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  }
  // Comes after the guard's scope has ended, when both controls exist.
  CppWebBrowser1->Navigate(adresse_aide_corriv(langue, sujet));
}

void TForm12::SpeedButton1Click(TObject*) { Close(); }

}  // namespace corriv
