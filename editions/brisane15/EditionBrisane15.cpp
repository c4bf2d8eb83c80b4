#include "editions/brisane15/EditionBrisane15.h"

#include "editions/brisane/EditionBrisane.h"
#include "editions/brisane15/ArchivesBrisane15.h"
#include "editions/brisane15/CollectionsBrisane15.h"
#include "editions/brisane15/FtpBrisane15.h"
#include "editions/brisane15/MailBrisane15.h"
#include "editions/brisane15/PlacesBrisane15.h"
#include "editions/brisane15/StoresBrisane15.h"
#include "family/Ressource.h"
#include "pellago/Pellago.h"
#include "platform/vcl/Vcl.h"
#include "quindel/Quindel.h"
#include "shell/AppelLibrairie.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

void applique_formulaire(TForm1& f) {
  // The archive tab has no "Ajout", "Retrait" or rebuild: an opened archive is never written back.
  delete trouve_si<TSpeedButton>(&f, "SpeedButton125");
  delete trouve_si<TSpeedButton>(&f, "SpeedButton124");
  delete trouve_si<TSpeedButton>(&f, "SpeedButton126");
  f.SpeedButton125 = f.SpeedButton124 = f.SpeedButton126 = nullptr;
  if (f.Transfertdarchive1) f.Transfertdarchive1->SetEnabled(true);
  // The picture tab's button saves; the help is the menu item's alone.
  if (auto* b = trouve_si<TSpeedButton>(&f, "SpeedButton103")) b->OnClick = [&f](TObject* s) { f.Sauver1Click(s); };
}

// The steps of the later build and this build's stores, before this build's handlers.
void (*apres_stores)(TForm1&) = nullptr;

}  // namespace

void applique_brisane15(TForm1& f) {
  if (apres_stores) apres_stores(f);
  applique_formulaire(f);
  applique_mail_brisane15(f);
  applique_collections_brisane15(f);
  applique_archives_brisane15(f);
  applique_ftp_brisane15(f);
}

const DescriptionEdition& edition_brisane15() {
  static const DescriptionEdition description = [] {
    // The later build's description, with this build's stores, start-up and form.
    DescriptionEdition d = edition_brisane();
    complete_description_brisane15(d);
    apres_stores = d.apres_ressource;
    d.apres_ressource = &applique_brisane15;
    d.places = places_brisane15();
    return d;
  }();
  entrees_librairies.pellago = &::pellago;
  entrees_librairies.quindel = &::quindel;
  return description;
}

}  // namespace ostrel
