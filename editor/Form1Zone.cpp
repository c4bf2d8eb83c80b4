// Zone selection, the zone tool modes, and the attenuation and decolouring that
// work on the zone.
#include <algorithm>

#include "editor/EtatEditeur.h"
#include "editor/LignesPixels.h"
#include "editor/TextesZones.h"
#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// Cursor ids of the cursors loaded at start.
constexpr int curseur_14 = 23, curseur_15 = 24, curseur_19 = 28, curseur_22 = 51;

// Whitens (x, y) and (x - 2, y) for x by 4 from `debut` while below `fin`.
void attenue_ligne(LignesPixels& p, int y, int debut, int fin) {
  // From 0 to 12, x takes 0, 4 and 8: columns 0, 2, 4, 6 and 8 go white, and -2 is dropped by
  // LignesPixels. The callers take every second row, so about one pixel in four is whitened.
  for (int x = debut; x < fin; x += 4) {
    p.blanc(x, y);
    p.blanc(x - 2, y);
  }
}

}  // namespace

void TForm1::zone_vide() {
  recree(image_zone);
  delete bitmap_zone;
  bitmap_zone = new TBitmap;
  image_zone->Picture()->SetBitmap(bitmap_zone);
}

void TForm1::curseur_zone(int curseur) {
  Image1->SetCursor(curseur);
  curseur_outil = curseur;
}

bool TForm1::zone_placee() {
  // Tool 32 alone counts as a placed zone: the free-form tool 65 gets the message too, whereas
  // attenuation and DcolorationImage1Click test both codes themselves.
  if (code_outil == 32) return true;
  message_langue(texte_aucune_zone, titre_message_espaces_partout, MB_OK | MB_ICONINFORMATION);
  return false;
}

// ---- Whole picture and empty zone.

void TForm1::Slectionneztoutelimage1Click(TObject*) {
  reinit_canevas_selection_totale();
  mode_zone = 0;
  recree(image_copie_vue);
  prend(image_copie_vue, Image1);
  recree(image_reference);
  prend(image_reference, Image1);
  image_modifiee = 1;
  // A request left pending would let a bar's Change event reach defile, which shifts the offsets
  // and ends tool 32.
  defilement_demande = 0;
  code_outil = 32;
  zone_blanchie = 0;
  const int w = largeur_dessin, h = hauteur_dessin;
  origine_x = origine_y = 0;
  decalage_vue_x = decalage_vue_y = 0;
  bitmap_zone->SetSize(w, h);
  image_zone->Picture()->SetBitmap(bitmap_zone);
  // The zone takes the whole drawing when image_travail exists, as Image1 may show just a part of
  // it.
  prend(image_zone, image_travail ? image_travail : Image1);
  image_zone->SetTransparent(false);
  // Zone columns are held 92 to the right of the picture's, and the pixel loops subtract it again:
  // for a width of 470 the bounds are 92 and 562, read back as 0 and 470.
  zone_gauche = 92, zone_haut = 0, zone_droite = w + 92, zone_bas = h;
  zone_libre_premiere = 0;
  prend(image_reference, Image1);
  if (!image_texte) reinit_canevas_selection();
  prend(image_texte, Image1);
  image_texte->Canvas()->FillRect(Rect(0, 0, largeur_dessin, hauteur_dessin));
  // The repaint is left to the next regle_en_attente or regle_outils_defilement, which clear this
  // flag.
  rafraichir_vue = 1;
  curseur_zone(curseur_14);
}

void TForm1::Slectiondetoutelimage1Click(TObject* Sender) { Slectionneztoutelimage1Click(Sender); }

void TForm1::Zonerectangulaire3Click(TObject* Sender) {
  // The commit may still lay the previous zone from image_zone, which zone_vide then discards, so
  // it comes first. code_outil becomes 32 afterwards, because the commit reads 32 as a zone
  // waiting to be laid.
  valide_superpositions(Sender);
  curseur_zone(curseur_19);
  zone_vide();
  mode_zone = 0;
  repeint_fenetre();
  prend(image_copie_vue, Image1);
  code_outil = 32;
  zone_blanchie = 0;
}

void TForm1::Zonepupliquer1Click(TObject* Sender) { Zonerectangulaire3Click(Sender); }

// ---- Free-form zone.

void TForm1::Zonequelconque1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Zonequelconque1Click);
  etape_zone = 2;
  valide_superpositions(Sender);
  curseur_zone(curseur_22);
  prend(image_copie_vue, Image1);
  zone_vide();
  code_outil = 65;
  mode_zone = 3;
}

void TForm1::Zonequelconque3Click(TObject* Sender) {
  valide_superpositions(Sender);
  recree(image_reference);
  prend(image_reference, Image1);
  copie_vue_arriere(540, 430);
  recree(image_copie_vue);
  prend(image_copie_vue, Image1);
  zone_vide();
  // Mode 3 is set with no tool armed, unlike Zonequelconque1Click and its code 65; attenuation
  // then offers to treat the whole picture.
  code_outil = 0;
  mode_zone = 3;
  Image1->SetCursor(crHandPoint);
}

// ---- Duplicate and move modes.

void TForm1::mode_zone_outil(std::uint8_t code, int curseur, std::uint8_t mode) {
  // Callers run valide_superpositions first: the old zone and tool code are overwritten here, and
  // the snapshot has to hold the settled view.
  curseur_zone(curseur);
  prend(image_copie_vue, Image1);
  zone_vide();
  code_outil = code;
  mode_zone = mode;
}

void TForm1::Dupliquerlazonerectangulaire1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Dupliquerlazonerectangulaire1Click);
  valide_superpositions(Sender);
  mode_zone_outil(30, curseur_15, 0);
}

void TForm1::Dupliquerlecontenudelazonerectangulaire1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Dupliquerlecontenudelazonerectangulaire1Click);
  valide_superpositions(Sender);
  mode_zone_outil(30, curseur_15, 0);
}

void TForm1::Dupliquerlecontenudelazone1Click(TObject* Sender) {
  valide_superpositions(Sender);
  mode_zone_outil(30, curseur_15, 0);
}

void TForm1::Dupliquerlazonerectangulaire2Click(TObject* Sender) {
  valide_superpositions(Sender);
  mode_zone_outil(30, curseur_14, 0);
}

// Arms the same state as Dupliquerlazonerectangulaire2Click, code 30, mode 0 and curseur_14, so a
// change to what tool 30 does reaches the move and duplicate commands alike.
void TForm1::Dplacerlazone1Click(TObject* Sender) {
  valide_superpositions(Sender);
  mode_zone_outil(30, curseur_14, 0);
}

void TForm1::Dplacerlecontenudelazone1Click(TObject* Sender) {
  valide_superpositions(Sender);
  mode_zone_outil(30, curseur_14, 0);
}

// The free-form commands have a code each, 61 to 64; mode 3 goes with 61 and 63, mode 0 with 62
// and 64.
void TForm1::Dupliquerlazonequelconque1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::Dupliquerlazonequelconque1Click);
  valide_superpositions(Sender);
  mode_zone_outil(61, curseur_22, 3);
}

void TForm1::Dupliquerlecontenudelazonequelconque1Click(TObject* Sender) {
  valide_superpositions(Sender);
  mode_zone_outil(62, curseur_22, 0);
}

void TForm1::Dplacerlazonequelconque1Click(TObject* Sender) {
  valide_superpositions(Sender);
  mode_zone_outil(63, curseur_22, 3);
}

void TForm1::Dplacerlecontenudelazonequelconque1Click(TObject* Sender) {
  valide_superpositions(Sender);
  mode_zone_outil(64, curseur_15, 0);
}

// ---- Transfer modes: undo puts image_reception back.

void TForm1::mode_transfert(std::uint8_t code) {
  // The copies are taken before the repaint, so they hold the view as it was until then;
  // image_reception is created on first use.
  prend(image_reference, Image1);
  if (!image_reception) reinit_canevas_reception();
  prend(image_reception, Image1);
  prend(image_copie_vue, Image1);
  code_outil = code;
  // A starting frame 100 wide and 200 high; less the offset of 92, it covers picture columns 88 to
  // 188.
  zone_gauche = 180, zone_haut = 100, zone_droite = 280, zone_bas = 300;
  repeint_fenetre();
}

void TForm1::SpeedButton34Click(TObject*) { mode_transfert(67); }
void TForm1::SpeedButton38Click(TObject*) { mode_transfert(68); }
void TForm1::SpeedButton67Click(TObject*) { mode_transfert(69); }

void TForm1::SpeedButton61Click(TObject* Sender) { valide_superpositions(Sender); }
void TForm1::SpeedButton63Click(TObject* Sender) { valide_superpositions(Sender); }

void TForm1::oneentire1Click(TObject*) {}
void TForm1::Contenuedelazone1Click(TObject*) {}
void TForm1::Proportiondelagrandissement1Click(TObject*) {}
void TForm1::ModeZonecomplte1Click(TObject*) {}
void TForm1::Modecontenudelazone1Click(TObject*) {}

void TForm1::RadioButton18Click(TObject* Sender) { Slectionneztoutelimage1Click(Sender); }
void TForm1::RadioButton20Click(TObject* Sender) { Zonequelconque1Click(Sender); }

// ---- Attenuation and decolouring.

void TForm1::attenuation(TObject* Sender) {
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  recree(image_reference);
  prend(image_reference, Image1);
  // With no zone selected the whole picture is treated, once the user agrees; on another answer
  // nothing is whitened.
  if (code_outil != 32 && code_outil != 65) {
    zone_bas = Image1->Picture()->Height();
    zone_gauche = 92;
    zone_droite = Image1->Picture()->Width() + 92;
    if (message_langue(texte_attenuer_tout, titre_message, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    zone_haut = 0, zone_bas = hauteur_dessin, zone_gauche = 92, zone_droite = largeur_dessin + 92;
    Image1->SetCursor(curseur_14);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetPosition(0);
    ProgressBar1->SetMax(hauteur_dessin);
    ProgressBar1->SetVisible(true);
    // Both objects hold pointers into the rows, so neither picture may be resized or replaced
    // inside the loop. A null image counts as 0 x 0 and its writes are dropped.
    LignesPixels vue(Image1);
    LignesPixels dessin(image_travail);
    for (int y = zone_haut; y < zone_bas; y += 2) {
      attenue_ligne(vue, y, zone_gauche - 92, zone_droite - 92);
      attenue_ligne(dessin, y, zone_gauche - 92, zone_droite - 92);
      ProgressBar1->StepIt();
    }
    ProgressBar1->SetVisible(false);
  }
  zone_transfert = 1;
  if (code_outil == 32) {
    LignesPixels vue(Image1);
    for (int y = zone_haut; y < zone_bas; y += 2) attenue_ligne(vue, y, zone_gauche - 92, zone_droite - 92);
  } else if (code_outil == 65) {
    ProgressBar1->SetMin(0);
    ProgressBar1->SetPosition(0);
    ProgressBar1->SetMax(std::max(0, zone_libre_derniere - zone_libre_premiere + 1));
    ProgressBar1->SetVisible(true);
    LignesPixels vue(Image1);
    // One left and one right bound per row, without the offset of 92 that rectangular zones carry;
    // the shorter table limits the loop.
    const int lignes = static_cast<int>(std::min(zone_libre_gauche.size(), zone_libre_droite.size()));
    for (int y = std::max(0, zone_libre_premiere); y <= zone_libre_derniere && y < lignes; y += 2) {
      attenue_ligne(vue, y, zone_libre_gauche[y], zone_libre_droite[y]);
      ProgressBar1->StepIt();
    }
    ProgressBar1->SetVisible(false);
    zone_libre_glissee = 0;
    repeint_fenetre();
  }
}

void TForm1::Attnuationdescouleurs2Click(TObject* Sender) { attenuation(Sender); }
void TForm1::AttenuationoftheColors1Click(TObject* Sender) { attenuation(Sender); }

void TForm1::DcolorationImage1Click(TObject* Sender) {
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  if (code_outil != 32 && code_outil != 65) {
    message_langue(texte_aucune_zone, titre_message_espaces_partout, MB_OK | MB_ICONINFORMATION);
    return;
  }
  recree(image_reference);
  prend(image_reference, Image1);
  zone_transfert = 1;
  LignesPixels vue(Image1);
  auto decolore = [&vue](int y, int debut, int fin) {
    for (int x = std::max(0, debut); x < fin && x < vue.largeur(); ++x) {
      const TColor c = vue.couleur(x, y);
      // Black and white are kept by exact match: a near black such as 0x010101 goes white. Rows
      // past the picture's end come back as clInvalid and are left alone.
      if (c != 0 && c != clWhite && c != clInvalid) vue.blanc(x, y);
    }
  };
  if (code_outil == 32) {
    // zone_bas is exclusive, whereas zone_libre_derniere below is itself the last row treated.
    for (int y = std::max(0, zone_haut); y < zone_bas && y < vue.hauteur(); ++y)
      decolore(y, zone_gauche - 92, zone_droite - 92);
    return;
  }
  const int lignes = static_cast<int>(std::min(zone_libre_gauche.size(), zone_libre_droite.size()));
  for (int y = std::max(0, zone_libre_premiere); y <= zone_libre_derniere && y < lignes; ++y)
    decolore(y, zone_libre_gauche[y], zone_libre_droite[y]);
  zone_libre_glissee = 0;
  repeint_fenetre();
}

}  // namespace ostrel
