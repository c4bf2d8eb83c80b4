/*
 * Builds the help window and, last in the constructor, sends its browser to the page for the
 * current language and topic. Both globals are read just once, there, so the topic must be set
 * before the window is built; changing it later loads nothing.
 */
#include "shell/TForm12.h"

#include "family/AdressesSite.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "family/Ressource.h"

namespace ostrel {

TForm12* Form12 = nullptr;

TForm12::TForm12(TComponent* Owner) : TForm(Owner) {
  {
    TFormResourceGuard building(this);
    SetName("Form12");
    SetCaption("Help Ostrel");
    SetClientSize(900, 640);
    SetPosition(poScreenCenter);
    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    Close1 = article(this, MainMenu1->Items(), "Close1", "Close");
    Close1->OnClick = [this](TObject* s) { Close1Click(s); };
    SetMenu(MainMenu1);
    // The bounds equal the client size, and alClient then makes the browser follow the window.
    CppWebBrowser1 = cree<TCppWebBrowser>(this, this, "CppWebBrowser1", 0, 0, 900, 640);
    CppWebBrowser1->SetAlign(alClient);
    Edit1 = cree<TEdit>(this, this, "Edit1", 0, 0, 121, 21);
    Edit1->SetVisible(false);
  }
  // Topics without a page ask for the empty address, which shows nothing.
  CppWebBrowser1->Navigate(adresse_page_aide(langue_interface, sujet_aide));
}

void TForm12::Close1Click(TObject*) { Close(); }

}  // namespace ostrel
