// The drawing tools: each one settles what is pending, then only chooses a tool
// code and a cursor for the view (no operation draws with them). Also erase all,
// the two mirrors and the other picture actions that no control reaches.
#include <algorithm>

#include "editor/EtatEditeur.h"
#include "editor/OutilsEditeur.h"
#include "editor/TextesEditeur.h"
#include "family/Messages.h"
#include "platform/vcl/Vcl.h"
#include "platform/win32/Files.h"
#include "shell/Globales.h"
#include "shell/TForm1.h"

namespace ostrel {

namespace {

// One bit per step, numbered from 1: etape(1) is 1, etape(3) is 4, steps 1 to 4 together make 15
// and all five make 31.
constexpr unsigned etape(int n) { return 1u << (n - 1); }
constexpr unsigned etapes_1_a_4 = etape(1) | etape(2) | etape(3) | etape(4);
constexpr unsigned toutes_etapes = etapes_1_a_4 | etape(5);

// An absent image gives a null graphic, so the callers can pass a member that has not been created
// yet.
const TGraphic* graphique(TImage* image) { return image ? image->Picture()->Graphic() : nullptr; }

}  // namespace

// Runs the requested steps in a fixed order, whatever the order of the bits in the call. Steps 3
// and 5 depend on the tool being left, and step 5 can reset code_outil, so a caller sets its new
// tool code only after its last call.
void TForm1::preambule_outil(unsigned etapes) {
  // Step 1 lays the pending buffer into the whole drawing, its corner 100 left of and 300 above
  // the click. With view offsets 50 and 20 and a click at (200, 400), it lands at (150, 120). The
  // flag drops even when there is no image_travail.
  if ((etapes & etape(1)) && tampon_en_attente == 1) {
    if (image_travail)
      image_travail->Canvas()->Draw(decalage_vue_x + point_clic_x - 100, decalage_vue_y + point_clic_y - 300,
                                    graphique(image_tampon));
    tampon_en_attente = 0;
  }
  // Step 2 does the same for the pending zone, but with its corner exactly on the click point.
  if ((etapes & etape(2)) && zone_en_attente == 1) {
    if (image_travail)
      image_travail->Canvas()->Draw(decalage_vue_x + point_clic_x, decalage_vue_y + point_clic_y,
                                    graphique(image_zone));
    zone_en_attente = 0;
  }
  // Step 3 has no pending flag: it draws each time it is asked for while the rectangle zone tool
  // is still selected and zoom is off. Changing code_outil beforehand would lose the zone.
  if ((etapes & etape(3)) && code_outil == outil::zone_rectangle && mode_zoom == 0 && image_travail)
    image_travail->Canvas()->Draw(origine_x + decalage_vue_x, origine_y + decalage_vue_y, graphique(image_zone));
  if ((etapes & etape(4)) && rafraichir_vue == 1) {
    rafraichir_vue = 0;
    repeint_fenetre();
  }
  // Step 5 closes the text entry. The tool is set to none here, which would undo a tool code
  // chosen before this step.
  if ((etapes & etape(5)) && edit->Visible()) {
    edit->SetVisible(false);
    code_outil = outil::aucun;
    affiche_texte_memo();
  }
}

// ---- Pencils and erasers.

void TForm1::crayon(int curseur) {
  // Steps 1 to 4 run under the old cursor and tool, step 5 once the new cursor is in place. The
  // tool code comes last because step 5 may have cleared it.
  preambule_outil(etapes_1_a_4);
  Image1->SetCursor(curseur);
  curseur_crayon = curseur;
  preambule_outil(etape(5));
  code_outil = outil::crayon;
}

void TForm1::Diamtre1mm1Click(TObject*) { crayon(outil::curseur::crayon_1); }
void TForm1::Diamtre2mm1Click(TObject*) { crayon(outil::curseur::crayon_2); }
void TForm1::Diamtre3mm1Click(TObject*) { crayon(outil::curseur::crayon_3); }
// From 4 to 7 mm the entries share one cursor, so crayon receives the same value for all four.
void TForm1::Diamtre4mm2Click(TObject*) { crayon(outil::curseur::crayon_4); }
void TForm1::Diamtre5mm2Click(TObject*) { crayon(outil::curseur::crayon_4); }
void TForm1::Diamtre6mm2Click(TObject*) { crayon(outil::curseur::crayon_4); }
void TForm1::Diamtre7mm2Click(TObject*) { crayon(outil::curseur::crayon_4); }
void TForm1::Diamtre1mm2Click(TObject*) { crayon(outil::curseur::crayon_1); }
void TForm1::Diamtre2mm2Click(TObject*) { crayon(outil::curseur::crayon_2); }
void TForm1::Diamtre3mm2Click(TObject*) { crayon(outil::curseur::crayon_3); }

void TForm1::gomme(int curseur) {
  // Unlike the pencil, step 4 waits until the eraser cursor is set, so any repaint happens with
  // the new cursor. curseur_crayon is left alone and still names the last pencil.
  preambule_outil(etape(1) | etape(2) | etape(3));
  Image1->SetCursor(curseur);
  preambule_outil(etape(4) | etape(5));
  code_outil = outil::gomme;
}

void TForm1::Accslagommede4mm1Click(TObject*) { gomme(outil::curseur::gomme_4mm); }
void TForm1::Accslagommede8mm1Click(TObject*) { gomme(outil::curseur::gomme_8mm); }

// ---- Magnifier, zone placement and the other tools.

void TForm1::Loupe1Click(TObject*) {
  // Recorded before the checks, so it changes even when the magnifier is refused.
  position_loupe = ScrollBar1->Position();
  // Refused only when both sides exceed 650: a drawing of 800 x 600 is accepted, one of 800 x 700
  // is not.
  if (largeur_dessin > 650 && hauteur_dessin > 650) {
    win32::SetCurrentDir(dossier_installation);
    message_langue(texte_loupe_format, titre_message_espaces_partout, MB_OK | MB_ICONINFORMATION);
    return;
  }
  win32::SetCurrentDir(dossier_installation);
  enregistre_repetition(&TForm1::Loupe1Click);
  if (mode_loupe == 1) {
    message_langue(texte_loupe_deja, titre_message, MB_OK | MB_ICONINFORMATION);
    return;
  }
  preambule_outil(etape(1) | etape(2) | etape(3));
  Image1->SetCursor(outil::curseur::loupe);
  preambule_outil(etape(4) | etape(5));
  // Raised only after the steps above, because step 3 lays the zone only while mode_zoom is 0.
  mode_zoom = mode_loupe = 1;
  recree(image_reference);
  prend(image_reference, Image1);
  code_outil = outil::loupe;
}

void TForm1::SpeedButton89Click(TObject* Sender) {
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  valide_superpositions(Sender);
  // The pending zone has to be laid now, since image_zone is emptied just below.
  preambule_outil(etape(2) | etape(5));
  Image1->SetCursor(outil::curseur::zone);
  if (image_zone) {
    recree(image_zone);
    // bitmap_zone is a raw owning pointer, so it is deleted and replaced in one go and never left
    // dangling.
    delete bitmap_zone;
    bitmap_zone = new TBitmap;
  }
  mode_zone = 0;
  repeint_fenetre();
  // Taken after the repaint, so the copy matches what the view then holds.
  if (image_copie_vue) prend(image_copie_vue, Image1);
  code_outil = outil::zone_rectangle;
}

void TForm1::Slectiondupinceau1Click(TObject*) {
  code_outil = outil::pinceau;
  Image1->SetCursor(curseur_pinceau);
  // style_hachure holds a TBrushStyle as a number, and it reaches the view's brush at the moment
  // the tool is chosen.
  Image1->Canvas()->Brush()->SetStyle(static_cast<TBrushStyle>(style_hachure));
}

void TForm1::SpeedButton1Click(TObject*) {
  code_outil = outil::outil_27;
  Image1->SetCursor(outil::curseur::outil_27);
}

void TForm1::point_a_gommer(TObject*) {
  code_outil = outil::point_gomme;
  if (!image_zone) recree(image_zone);
  // The zone image and its bitmap are created on first use and kept; the 16 x 16 size and the
  // POINTC picture are applied again on each call.
  if (!bitmap_zone) bitmap_zone = new TBitmap;
  bitmap_zone->SetSize(16, 16);
  image_zone->Picture()->SetBitmap(bitmap_zone);
  image_zone->SetTransparent(true);
  image_zone->Picture()->Bitmap()->LoadFromResourceName(HInstance, "POINTC");
  Image1->SetCursor(outil::curseur::pointe);
}

void TForm1::Gommage_suivant_zone(TObject*) {
  Image1->SetCursor(outil::curseur::gommage_zone);
  code_outil = outil::gommage_zone;
}

void TForm1::Slectiondunepolicedecaractre1Click(TObject*) {
  enregistre_repetition(&TForm1::Slectiondunepolicedecaractre1Click);
  // Step 5 is left out so that an open text entry stays open while its font is chosen.
  preambule_outil(etape(1) | etape(2) | etape(4));
  // Noted before the dialog opens, to give the focus back to the entry afterwards, whether the
  // dialog was accepted or cancelled.
  const bool saisie = edit->Visible();
  FontDialog1->Font()->Assign(attributs_selection_texte());
  if (FontDialog1->Execute()) {
    // An accepted font goes both to the text attributes and to the canvas of image_texte, which is
    // created if needed. Cancelling changes neither.
    attributs_selection_texte()->Assign(FontDialog1->Font());
    if (!image_texte) reinit_canevas_selection();
    image_texte->Canvas()->Font()->Assign(FontDialog1->Font());
  }
  if (saisie) edit->SetFocus();
}

void TForm1::SlectiondunNouveaucrayon1Click(TObject*) {
  enregistre_repetition(&TForm1::SlectiondunNouveaucrayon1Click);
}

void TForm1::SpeedButton148Click(TObject* Sender) {
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  // Settles everything pending without choosing a tool; the current one stays, unless step 5
  // closes a text entry and sets it to none.
  preambule_outil(toutes_etapes);
}

void TForm1::SpeedButton149Click(TObject* Sender) { SpeedButton148Click(Sender); }

void TForm1::SpeedButton97Click(TObject* Sender) {
  if (mode_loupe == 1) SpeedButton140Click(Sender);
}

void TForm1::Gonflements2Click(TObject*) { recree(image_texte, 640, 640); }

// Recalls the second memo with the opening frames turned off.
void TForm1::Image6MouseDown(TObject*, TMouseButton, TShiftState, int, int) { rappel_memo(2, false); }

void TForm1::Simple1Click(TObject*) {}
void TForm1::Double1Click(TObject*) {}
void TForm1::Symtrique1Click(TObject*) {}
void TForm1::Remplissagezonefermes1Click(TObject*) {}
void TForm1::Remplissagezonesouvertes1Click(TObject*) {}
void TForm1::RadioButton19Click(TObject*) {}

// ---- Erase all.

void TForm1::EffacementdetoutelImage1Click(TObject* Sender) {
  enregistre_repetition(&TForm1::EffacementdetoutelImage1Click, EffacementdetoutelImage1->Caption());
  // Done before the question, so the overlays are settled even if the user answers no.
  valide_superpositions(Sender);
  TBrush* pinceau = Image1->Canvas()->Brush();
  // This is the colour of the dialog, not the brush's present one; the brush gets it after the
  // fill.
  const TColor gardee = ColorDialog1->Color();
  const int reponse = langue_interface == 3
                          ? message_langue(texte_effacer_tout_es, titre_effacer_tout_es, MB_YESNO | MB_ICONQUESTION)
                          : message_langue(texte_effacer_tout, titre_messaggio_espaces, MB_YESNO | MB_ICONQUESTION);
  if (reponse != IDYES) return;
  image_modifiee = 1;
  // The undo snapshot is the picture before the erase, as for every other tool.
  recree(image_reference);
  prend(image_reference, Image1);
  // For language 1 the brush keeps its style during the fill, and style_hachure returns to 0 at
  // the end.
  if (langue_interface != 1) pinceau->SetStyle(bsSolid);
  pinceau->SetColor(clWhite);
  // The whole view, even where it is larger than the window: the save writes all of it.
  const TGraphic* vue = Image1->Picture()->Graphic();
  Image1->Canvas()->FillRect(Rect(0, 0, std::max(ClientWidth(), vue ? vue->Width() : 0),
                                  std::max(ClientHeight(), vue ? vue->Height() : 0)));
  pinceau->SetColor(gardee);
  if (image_copie_vue) prend(image_copie_vue, Image1);
  if (langue_interface != 1) SpeedButton64->SetEnabled(false);
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  decalage_zoom_x = decalage_zoom_y = decalage_vue_x = decalage_vue_y = 0;
  // For language 1 a displayed mannequin comes back over the white page. image_copie_vue was taken
  // earlier and keeps the erased view without it.
  if (langue_interface == 1 && numero_mannequin_affiche > 0 && image_mannequin) prend(Image1, image_mannequin);
  // The larger of the recorded size and the real picture is cleared on each side: 470 recorded and
  // 600 real clears 600, so no strip of the old drawing remains.
  if (image_travail)
    peint_blanc(image_travail, Rect(0, 0, std::max(largeur_dessin, image_travail->Picture()->Width()),
                                    std::max(hauteur_dessin, image_travail->Picture()->Height())));
  if (langue_interface == 1) style_hachure = 0;
}

// ---- Mirrors and the other picture actions.

void TForm1::SpeedButton156Click(TObject* Sender) {
  // The magnifier is closed before the snapshot, so the snapshot holds the view it leaves.
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  recree(image_reference);
  prend(image_reference, Image1);
  image_modifiee = 1;
  if (!image_restitution) recree(image_restitution);
  prend(image_restitution, Image1);
  annulation_faite = 1;
  // Pixels outside the view match nothing and writes there are dropped.
  TCanvas* vue = Image1->Canvas();
  // Mirrors the left half onto the right, in place: column 240 goes to 241 and column 1 to 480.
  // Sources stop at 240 and targets start at 241, so no pixel is read after being written. In a
  // view 470 wide, columns 1 to 11 would land at 470 or beyond and are dropped.
  for (int x = 240; x >= 1; --x)
    for (int y = 0; y <= 649; ++y) {
      const TColor c = vue->Pixels(x, y);
      if (c != clInvalid) vue->SetPixel(481 - x, y, c);
    }
}

void TForm1::SpeedButton390Click(TObject* Sender) {
  // Here the snapshot comes before the magnifier is closed and the overlays are settled, so it
  // holds the view as it was at the click.
  recree(image_reference);
  prend(image_reference, Image1);
  image_modifiee = 1;
  if (mode_loupe == 1) SpeedButton140Click(Sender);
  valide_superpositions(Sender);
  if (!image_texte) reinit_canevas_selection();
  peint_blanc(image_texte, Rect(0, 0, 650, 526));
  // The source: the view as it is now, on a 470 x 650 white page.
  TBitmap source;
  source.Canvas()->Brush()->SetColor(clWhite);
  source.SetSize(470, 650);
  source.Canvas()->Draw(0, 0, Image1->Picture()->Graphic());
  ProgressBar1->SetPosition(0);
  ProgressBar1->SetMax(hauteur_dessin);
  ProgressBar1->SetVisible(true);
  // The mirrored picture is built in image_texte; this method writes nothing of it into the view.
  TCanvas* cible = image_texte->Canvas();
  for (int y = 0; y <= 648; ++y) {
    // Column 0 goes to 469 and column 468 to 1. The bounds leave out source column 469 and row
    // 649.
    for (int x = 0; x <= 468; ++x) {
      const TColor c = source.Canvas()->Pixels(x, y);
      // Black pixels are not copied: the canvas keeps what it has there, which is white within the
      // area painted above.
      if (c != clBlack) cible->SetPixel(469 - x, y, c);
    }
    ProgressBar1->SetPosition(ProgressBar1->Position() + 1);
  }
  ProgressBar1->SetVisible(false);
  // The text tool is selected once image_texte holds the mirrored picture.
  code_outil = outil::texte;
  Image1->SetCursor(outil::curseur::crayon_2);
  curseur_crayon = outil::curseur::crayon_2;
}

void TForm1::SpeedButton139Click(TObject* Sender) {
  valide_superpositions(Sender);
  code_outil = outil::outil_42;
  Image1->SetCursor(outil::curseur::pointe);
  // The cursor is also remembered in curseur_outil, apart from the pencil's curseur_crayon.
  curseur_outil = outil::curseur::pointe;
}

void TForm1::SpeedButton233Click(TObject* Sender) {
  valide_superpositions(Sender);
  code_outil = outil::outil_36;
  Image1->SetCursor(outil::curseur::pointe);
  curseur_outil = outil::curseur::pointe;
}

void TForm1::Image8Mouseown(TObject*, TMouseButton, TShiftState, int, int) {
  win32::SetCurrentDir(dossier_installation);
  // The chosen colour goes where the current tool needs it. The numbered tools share one routine,
  // while drops and airbrush each keep their own colour and also recolour the buffer. With any
  // other tool the click changes no colour.
  switch (code_outil) {
    case 2: case 24: case 25: case 26: case 27: case 28: case 29: applique_couleur_choisie(); break;
    case outil::goutte:
      couleur_gouttes = couleur_choisie;
      colore_tampon(couleur_choisie);
      break;
    case outil::aerographe:
      couleur_aerographe = couleur_choisie;
      colore_tampon(couleur_choisie);
      break;
    default: break;
  }
}

void TForm1::SpeedButton135Click(TObject*) {}
void TForm1::SpeedButton136Click(TObject*) {}
void TForm1::TrackBar4Change(TObject*) {}
void TForm1::SpeedButton560Click(TObject*) {}
void TForm1::SpeedButton660Click(TObject*) {}

}  // namespace ostrel
