// The working-state reset the window runs at every change of context, and
// the window title.
#include "editor/EtatEditeur.h"
#include "family/Ressource.h"
#include "family/TextesEdition.h"
#include "editor/EtatSuperpositions.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/EtatFenetre.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"
#include "shell/TextesForm1.h"
#include "workbooks/Classeurs.h"

namespace ostrel {

void TForm1::affiche_etat_fenetre(TObject* Sender) {
  if (auto* apercu = trouve_si<TPageControl>(this, "PageControl3")) apercu->SetVisible(false);

  numero_mannequin = numero_mannequin_affiche = 0;
  modele_en_cours = 0;
  nombre_superpositions = 0;
  image_modifiee = 0;
  retouche_en_attente = 0;
  mode_zoom = mode_loupe = 0;
  code_outil = 0;
  mode_zone = etape_zone = 0;
  tampon_en_attente = zone_en_attente = 0;
  image_reduite = 0;

  if (auto* envoi = trouve_si<TSpeedButton>(this, "SpeedButton12")) envoi->SetEnabled(true);
  Image1->SetCursor(crDefault);
  if (auto* destinataire = trouve_si<TLabel>(this, "Label13")) destinataire->SetVisible(true);
  CheckBox4->SetEnabled(false);

  win32::SetCurrentDir(dossier_installation);
  if (image_vetement && win32::FileExists("vetement1.bmp")) {
    try {
      charge_dans(image_vetement, "vetement1.bmp");
    } catch (const std::exception&) {
      // A damaged garment picture leaves the one there was.
    }
  }

  // Another language value leaves both texts as they are.
  const bool langue_connue = langue_interface >= 0 && langue_interface <= 2;
  if (langue_connue)
    if (auto* mot = trouve_si<TLabel>(this, "Label100")) mot->SetCaption(choisit(texte_edition(mot_etat_fenetre), langue_interface));
  projet_courant.clear();
  if (langue_connue) SetCaption(choisit(texte_edition(titre_fenetre), langue_interface));
  PageControl13->SetActivePage(TabSheet14);
}

}  // namespace ostrel
