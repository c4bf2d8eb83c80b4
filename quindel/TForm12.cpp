/*
 * Opens the help page of a topic: adresse_aide builds the address from language and topic, and the
 * constructor navigates there once its controls exist.
 */
#include "quindel/TForm12.h"

#include "family/Langues.h"
#include "family/Ressource.h"
#include "family/AdressesSite.h"

namespace lib_quindel {

std::string adresse_aide(std::int32_t langue, std::int32_t sujet) {
  const char* ancre = sujet == 2 ? "#import_collection" : sujet == 3 ? "#export_collection" : "";
  // Trailing slashes are stripped so that the join gives just one. Language 0 with topic 3 ends in
  // /help/help_2.htm#export_collection; topic 1 gets no anchor.
  std::string base = ostrel::adresse_site_aide();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + (langue == 0 ? "/help/help_2.htm" : "/help/help_1.htm") + ancre;
}

TForm12::TForm12(TComponent* Owner, const EtatQuindel& e) : TForm(Owner) {
  {
    TFormResourceGuard building(this);
    SetName("Form12");
    SetCaption("Aide");
    SetClientSize(900, 640);
    SetPosition(poScreenCenter);
    CppWebBrowser1 = ostrel::cree<TCppWebBrowser>(this, this, "CppWebBrowser1", 0, 0, 900, 600);
    SpeedButton1 = ostrel::cree<TSpeedButton>(this, this, "SpeedButton1", 8, 608, 90, 26);
    SpeedButton1->SetCaption("Close");
    SpeedButton1->OnClick = [this](TObject*) { Close(); };
  }
  CppWebBrowser1->Navigate(adresse_aide(ostrel::langue_interface, e.sujet_aide));
}

}  // namespace lib_quindel
