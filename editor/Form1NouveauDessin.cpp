// The new drawing: what is pending is settled, the editor goes back to its start
// state and the view gets a blank 470 x 650 page.
#include "editor/EtapesVoisines.h"
#include "editor/EtatEditeur.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

void TForm1::SpeedButton101Click(TObject* Sender) {
  regle_en_attente();
  Image1->SetCursor(crHandPoint);
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  copie_vue_arriere(ClientWidth(), ClientHeight());
  // A changed drawing is saved or given up first; a save that fails keeps it.
  if (!etape_sauvegarde_projet(Sender)) return;

  // The exchange record keeps the old drawing's size and kind only until the new one's replace them.
  donnees_echange.set_langue(langue_interface);
  donnees_echange.set_mode(largeur_dessin);
  donnees_echange.set_hauteur_page(hauteur_dessin);
  donnees_echange.set_type_page(format_dessin);
  donnees_echange.set_mode(470);
  donnees_echange.set_hauteur_page(650);
  donnees_echange.set_type_page(5);
  donnees_echange.set_copie_langue(langue_interface);
  largeur_dessin = 470;
  hauteur_dessin = 650;
  format_dessin = 5;

  numero_mannequin = numero_mannequin_affiche = 0;
  ScrollBar2->SetVisible(false);
  ScrollBar1->SetVisible(false);
  ScrollBar2->SetPosition(0);
  ScrollBar1->SetPosition(0);
  decalage_zoom_x = decalage_zoom_y = decalage_vue_x = decalage_vue_y = 0;
  image_modifiee = 0;
  vue_modifiee = 0;
  projet_courant.clear();
  tampon_en_attente = zone_en_attente = mode_loupe = mode_zoom = annulation_faite = 0;
  code_outil = mode_zone = 0;
  memo_en_attente = 0;

  win32::SetCurrentDir(dossier_installation);
  if (win32::FileExists("vetement.bmp")) {
    try {
      charge_dans(image_vetement, "vetement.bmp");
    } catch (const std::exception&) {
      // A damaged garment picture leaves the one there was.
    }
  }

  win32::SetCurrentDir(dossier_installation);
  {
    TBitmap page;
    page.SetSize(470, 650);
    Image1->Picture()->SetBitmap(&page);
  }
  projet_courant.clear();
  image_modifiee = 0;
  Image1->SetHeight(650);
  Image1->SetWidth(470);
  format_dessin = 5;
  mode_zoom = mode_loupe = 0;
  peint_blanc(Image1, Rect(0, 0, 650, 650));
  largeur_dessin = 470;
  hauteur_dessin = 650;
  if (image_travail) peint_blanc(image_travail, Rect(0, 0, 650, 650));

  tampon_vierge(Sender);
}

}  // namespace ostrel
