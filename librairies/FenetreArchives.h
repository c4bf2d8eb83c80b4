#pragma once
// The window both libraries open: "Import / Export", maximise only and centred
// on the desktop, closed through its own handlers, with the import and export
// tabs on one page control that fills it. Each library builds its tabs.
#include "family/Ressource.h"
#include "platform/vcl/Vcl.h"

namespace lib_commun {

template <class F>
void cree_cadre_archives(F* f, int largeur, int hauteur) {
  f->SetName("Form1");
  f->SetCaption("Import / Export");
  // Maximise only, without the system menu: the window is left through its
  // menu and its exit buttons.
  f->SetBorderIcons(biMaximize);
  f->SetPosition(poDesktopCenter);
  f->SetClientSize(largeur, hauteur);
  f->SetShowHint(true);
  f->OnClose = [f](TObject* s, TCloseAction& a) { f->FormClose(s, a); };
  f->OnCloseQuery = [f](TObject* s, bool& c) { f->FormCloseQuery(s, c); };
}

template <class F>
void cree_onglets_archives(F* f, int largeur, int hauteur) {
  f->PageControl1 = ostrel::cree<TPageControl>(f, f, "PageControl1", 0, 0, largeur, hauteur);
  f->PageControl1->SetAlign(alClient);
  f->TabSheet2 = ostrel::composant<TTabSheet>(f, "TabSheet2");
  f->TabSheet2->SetPageControl(f->PageControl1);
  f->TabSheet2->SetCaption("Importation");
  f->TabSheet1 = ostrel::composant<TTabSheet>(f, "TabSheet1");
  f->TabSheet1->SetPageControl(f->PageControl1);
  f->TabSheet1->SetCaption("Exportation");
}

}  // namespace lib_commun
