// One level of undo and its restore, as buttons and as menu items.
#include "editor/EtatEditeur.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

// The view is saved in image_restitution before it is overwritten, and annulation_faite then
// allows one restore. The two buttons swap their enabled state, so undo and restore take turns.
void TForm1::SpeedButton18Click(TObject* Sender) {
  if (image_modifiee == 0) return;
  SpeedButton114->SetEnabled(true);
  SpeedButton18->SetEnabled(false);
  prend(image_restitution, Image1);
  annulation_faite = 1;
  // The snapshot depends on the tool: image_reception for tool 30, image_reference outside a
  // zone's first step, else the transformed zone. The middle case returns early and so keeps the
  // current tool and cursor.
  if (code_outil == 30) {
    prend(Image1, image_reception);
  } else if (etape_zone != 1) {
    prend(Image1, image_reference);
    return;
  } else {
    // image_copie_vue is filled first because the view is then copied from it, not from
    // image_transformation directly.
    if (image_transformation && image_copie_vue) prend(image_copie_vue, image_transformation);
    prend(Image1, image_copie_vue);
    etape_zone = 0;
  }
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
}

void TForm1::Effacerladerniermodification1Click(TObject* Sender) {
  // Recorded before the test below, so the command can be repeated even if there was nothing to
  // undo this time.
  enregistre_repetition(&TForm1::Effacerladerniermodification1Click,
                        Effacerladerniermodification1->Caption());
  if (image_modifiee == 0) return;
  prend(image_restitution, Image1);
  annulation_faite = 1;
  // For these three tools the snapshot also goes into image_reference, so a later undo that reads
  // it finds the same picture as the view.
  if (code_outil == 67 || code_outil == 68 || code_outil == 69) {
    prend(Image1, image_reception);
    prend(image_reference, image_reception);
    return;
  }
  if (rafraichir_vue == 1) {
    rafraichir_vue = 0;
    repeint_fenetre();
  }
  // What is pending is dropped, not laid.
  tampon_en_attente = 0;
  zone_en_attente = 0;
  // A text still being typed is closed and its tool dropped; with code_outil now 0, the general
  // case further down puts image_reference back unless the magnifier is on.
  if (edit->Visible()) {
    edit->SetVisible(false);
    code_outil = 0;
    affiche_texte_memo();
  }
  if (mode_loupe == 1 && image_reference) {
    prend(image_reference, image_copie_vue);
    if (!image_zoom) recree(image_zoom);
    if (!bitmap_zoom) {
      bitmap_zoom = new TBitmap;
      bitmap_zoom->SetSize(640, 640);
    }
    image_zoom->Picture()->SetBitmap(bitmap_zoom);
    // A 640 x 320 piece of the drawing is enlarged twice. With offsets 100 and 50, the drawing's
    // point (110, 60) lands at (10, 10) in the zoom bitmap and at (20, 20) on the view.
    image_zoom->Canvas()->CopyRect(Rect(0, 0, 640, 320), image_reference->Canvas(),
                                   Rect(decalage_zoom_x, decalage_zoom_y, decalage_zoom_x + 640,
                                        decalage_zoom_y + 320));
    Image1->Canvas()->StretchDraw(Rect(0, 0, 1280, 1280), image_zoom->Picture()->Graphic());
    return;
  }
  if (code_outil == 65) {
    prend(Image1, image_texte);
    repeint_fenetre();
    return;
  }
  if (code_outil == 30) {
    prend(Image1, image_reception);
  } else if (code_outil == 32 && etape_zone == 1) {
    prend(Image1, image_transformation);
    etape_zone = 0;
    return;
  } else if (code_outil != 32 || zone_pivotee == 1) {
    // Taken for the tools not handled above and for a zone that was rotated; image_copie_vue
    // follows the view so that the two stay equal.
    prend(Image1, image_reference);
    if (image_copie_vue) prend(image_copie_vue, image_reference);
    return;
  } else {
    // A placed zone: the first undo whitens it, the next puts the snapshot back.
    if (zone_blanchie == 0) {
      // Zone abscissas are counted 92 pixels to the right of the picture, ordinates are not: a
      // zone from 92 to 289 whitens columns 0 to 197.
      peint_blanc(Image1, Rect(zone_gauche - 92, zone_haut, zone_droite - 92, zone_bas));
      copie_vue_entiere_arriere();
      rafraichir_vue = 0;
      zone_blanchie = 1;
    } else {
      prend(Image1, image_reference);
      copie_vue_entiere_arriere();
      zone_blanchie = 0;
    }
    // Both undo steps end by dropping the zone's picture: image and bitmap are renewed, so the old
    // content can't be laid again.
    recree(image_zone);
    delete bitmap_zone;
    bitmap_zone = new TBitmap;
    image_zone->Picture()->SetBitmap(bitmap_zone);
    return;
  }
  // Only the tool 30 case gets this far; the other branches have returned and kept their tool.
  code_outil = 0;
  Image1->SetCursor(crHandPoint);
}

void TForm1::SpeedButton114Click(TObject* Sender) {
  // The buttons change only after a real restore; without an undo before it, the click has no
  // effect.
  if (!restitution()) return;
  SpeedButton114->SetEnabled(false);
  SpeedButton18->SetEnabled(true);
}

void TForm1::RestitutiondelEffacement1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::RestitutiondelEffacement1Click, RestitutiondelEffacement1->Caption());
  restitution();
}

// Puts back the view saved by the last undo and reports whether it did. The flag is cleared at the
// end, so a second call returns false until another undo sets it.
bool TForm1::restitution() {
  if (annulation_faite != 1) return false;
  // In this format the undone view becomes the reference, so that undoing again after the restore
  // can return to it.
  if (format_dessin == 1 && image_reference) prend(image_reference, Image1);
  prend(Image1, image_restitution);
  if (image_copie_vue) prend(image_copie_vue, image_restitution);
  // The whole restored view goes back into the drawing, not a 540 x 430 piece of it.
  const int w = image_restitution ? image_restitution->Picture()->Width() : 0;
  const int h = image_restitution ? image_restitution->Picture()->Height() : 0;
  // The view's size, moved by the scroll offsets: offsets 10 and 20 with a 600 x 500 view give the
  // rectangle from (10, 20) to (610, 520).
  rect_source_vue = Rect(decalage_vue_x, decalage_vue_y, decalage_vue_x + w, decalage_vue_y + h);
  // Copied one to one, source and target both w x h, hence only when no zoom changes the scale
  // between view and drawing.
  if (mode_zoom == 0 && image_travail && image_restitution)
    image_travail->Canvas()->CopyRect(rect_source_vue, image_restitution->Canvas(), Rect(0, 0, w, h));
  annulation_faite = 0;
  return true;
}

}  // namespace ostrel
