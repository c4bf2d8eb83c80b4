#pragma once
// What the accessory and fabric banks build alike: the fixed dialog frame, the
// preview, the list of files with its hint, the horizontal scroller and the
// buttons. Each window passes where and what.
#include "family/Langues.h"
#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"

namespace gavrel {

inline const ostrel::Texte3 kEcritureImpossible{
    "Le choix n'a pas pu être écrit dans donnees.inf.", "The choice could not be written to donnees.inf.",
    "La scelta non ha potuto essere scritta in donnees.inf."};

// A bank window: centred, fixed border, no title-bar buttons.
template <class F>
void cadre_banque(F* f, const char* nom, const char* titre) {
  f->SetName(nom);
  f->SetCaption(titre);
  f->SetBorderStyle(bsSingle);
  f->SetBorderIcons(0);
  f->SetPosition(poScreenCenter);
}

template <class F>
TImage* apercu_banque(F* f, int l, int t, int w, int h) {
  return ostrel::cree<TImage>(f, f, "Image1", l, t, w, h);
}

template <class F>
void liste_banque(F* f, int l, int t, int w, int h) {
  f->ListBox1 = ostrel::cree<TListBox>(f, f, "ListBox1", l, t, w, h);
  f->ListBox1->SetShowHint(true);
  f->ListBox1->OnClick = [f](TObject* s) { f->ListBox1Click(s); };
}

// The scroller through the bank, 0 to 500.
template <class F>
void defileur_banque(F* f, int l, int t) {
  f->UpDown1 = ostrel::cree<TUpDown>(f, f, "UpDown1", l, t, 40, 20);
  f->UpDown1->SetOrientation(udHorizontal);
  f->UpDown1->SetMin(0);
  f->UpDown1->SetMax(500);
  f->UpDown1->OnClick = [f](TObject* s, TUDBtnType b) { f->UpDown1Click(s, b); };
}

inline TSpeedButton* bouton_banque(TForm* f, const char* nom, int x, int y, int w, const char* texte,
                                   bool actif) {
  auto* b = ostrel::bouton(f, f, nom, x, y, w, 22, texte);
  b->SetShowHint(true);
  b->SetEnabled(actif);
  return b;
}

}  // namespace gavrel
