/*
 * Builds a help window whose browser fills the client area, then opens the page for the interface
 * language and the state's topic. The caller must set sujet_aide before constructing it, since the
 * topic is read once, here.
 */
#include "pellago/TForm12.h"

#include "family/Langues.h"
#include "family/Ressource.h"
#include "family/AdressesSite.h"

namespace lib_pellago {

using ostrel::article;
using ostrel::composant;
using ostrel::cree;

TForm12::TForm12(TComponent* Owner, const EtatPellago& e) : TForm(Owner) {
  {
    // The guard's block ends before Navigate, so the page is requested after the form's
    // construction is complete.
    TFormResourceGuard building(this);
    SetName("Form12");
    SetCaption("Aide");
    SetClientSize(900, 640);
    SetPosition(poScreenCenter);
    MainMenu1 = composant<TMainMenu>(this, "MainMenu1");
    Close1 = article(this, MainMenu1->Items(), "Close1", "Close");
    Close1->OnClick = [this](TObject*) { Close(); };
    SetMenu(MainMenu1);
    CppWebBrowser1 = cree<TCppWebBrowser>(this, this, "CppWebBrowser1", 0, 0, 900, 640);
    CppWebBrowser1->SetAlign(alClient);
  }
  // A topic without a page asks for the empty address, which shows nothing.
  CppWebBrowser1->Navigate(ostrel::adresse_page_aide(ostrel::langue_interface, e.sujet_aide));
}

}  // namespace lib_pellago
